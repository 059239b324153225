#pragma once
// Block square events: small 16 x 16 layers of the things only some blocks
// hold (veins, ice, world constructions, spatter, grass, tracks, designation
// priorities). The eight kinds are a closed family, made and read by their
// type code. Tile index k = (x & 15) * 16 + (y & 15); bit masks of 16 rows
// use row y, bit x.

#include <array>
#include <cstdint>
#include <memory>

#include "map/map_fwd.h"

class compressed_filest;

inline constexpr int16_t block_event_mineral = 0;
inline constexpr int16_t block_event_frozen_liquid = 1;
inline constexpr int16_t block_event_world_construction = 2;
inline constexpr int16_t block_event_material_spatter = 3;
inline constexpr int16_t block_event_grass = 4;
inline constexpr int16_t block_event_spoor = 5;
inline constexpr int16_t block_event_item_spatter = 6;
inline constexpr int16_t block_event_designation_priority = 7;
inline constexpr int16_t block_event_type_count = 8;

inline constexpr uint16_t block_event_no_temperature = 60001;

struct block_square_eventst {
    virtual ~block_square_eventst() = default;
    virtual int16_t get_type() const = 0;
    virtual bool write_save(compressed_filest &file) const = 0;
    // The version is passed on; no kind reads differently by it.
    virtual bool read_save(compressed_filest &file, int32_t version) = 0;
    virtual bool is_empty() const = 0;
    // Spatter kinds drop the tile's amount out of their temperature range.
    virtual void remove_amount_at(int16_t /*x*/, int16_t /*y*/, uint16_t /*temperature*/) {}
};

struct block_square_event_mineralst final : block_square_eventst {
    int32_t inorganic_id = -1; // set by whoever makes the event
    std::array<uint16_t, 16> tile_bitmask{};
    int32_t flags = 0;
    int16_t get_type() const override { return block_event_mineral; }
    bool write_save(compressed_filest &file) const override;
    bool read_save(compressed_filest &file, int32_t version) override;
    bool is_empty() const override;
};

struct block_square_event_frozen_liquidst final : block_square_eventst {
    std::array<int16_t, 256> tiles{};       // the tile type under the ice, 0 none
    std::array<uint8_t, 256> liquid_type{}; // 1 magma, 0 water
    int16_t get_type() const override { return block_event_frozen_liquid; }
    bool write_save(compressed_filest &file) const override;
    bool read_save(compressed_filest &file, int32_t version) override;
    bool is_empty() const override;
};

struct block_square_event_world_constructionst final : block_square_eventst {
    int32_t construction_id = -1;
    std::array<uint16_t, 16> tile_bitmask{};
    int16_t get_type() const override { return block_event_world_construction; }
    bool write_save(compressed_filest &file) const override;
    bool read_save(compressed_filest &file, int32_t version) override;
    bool is_empty() const override;
};

struct block_square_event_material_spatterst final : block_square_eventst {
    int16_t mat_type = -1;
    int32_t mat_index = -1;
    int16_t mat_state = -1;
    std::array<uint8_t, 256> amount{};
    uint16_t min_temp = block_event_no_temperature;
    uint16_t max_temp = block_event_no_temperature;
    int16_t get_type() const override { return block_event_material_spatter; }
    bool write_save(compressed_filest &file) const override;
    bool read_save(compressed_filest &file, int32_t version) override;
    bool is_empty() const override;
    void remove_amount_at(int16_t x, int16_t y, uint16_t temperature) override;
};

struct block_square_event_grassst final : block_square_eventst {
    int32_t plant_index = -1;
    std::array<uint8_t, 256> amount{}; // 0 to 100
    int16_t get_type() const override { return block_event_grass; }
    bool write_save(compressed_filest &file) const override;
    bool read_save(compressed_filest &file, int32_t version) override;
    bool is_empty() const override;
};

// Spoor flags: 0x1 a track lies on the tile; bits 1-4 the direction of the
// move; 0x20 and 0x80 / 0x100 as the caller gives them (both on a muddled
// track). Kind 3 is a muddled track; kinds 1-3 are wiped by spatter and cleaning.
inline constexpr uint16_t spoor_flag_present = 0x1;
inline constexpr uint16_t spoor_flag_caller = 0x20;
inline constexpr uint8_t spoor_kind_muddled = 3;

// One track: what the adder writes into a tile.
struct spoor_entryst {
    uint16_t flags = 0;
    uint8_t kind = 0;
    int32_t value_a = 0;
    int32_t value_b = 0;
    int32_t value_c = 0;
};

struct block_square_event_spoorst final : block_square_eventst {
    struct tilest {
        uint16_t flags = 0;
        uint8_t kind = 0;
        int32_t value_a = 0;
        int32_t value_b = 0;
        int32_t value_c = 0;
        int32_t time = 0; // fine time since the event's base
    };
    std::array<tilest, 256> tile{};
    int32_t base_year = -1;
    int32_t base_tick = -1;
    int16_t get_type() const override { return block_event_spoor; }
    bool write_save(compressed_filest &file) const override;
    bool read_save(compressed_filest &file, int32_t version) override;
    bool is_empty() const override;
};

struct block_square_event_item_spatterst final : block_square_eventst {
    int16_t item_type = -1;
    int16_t item_subtype = -1;
    int16_t mat_type = -1;
    int32_t mat_index = -1;
    int32_t variant = -1;
    std::array<int32_t, 256> amount{};
    std::array<uint8_t, 256> countdown{};
    uint16_t min_temp = block_event_no_temperature;
    uint16_t max_temp = block_event_no_temperature;
    int16_t get_type() const override { return block_event_item_spatter; }
    bool write_save(compressed_filest &file) const override;
    bool read_save(compressed_filest &file, int32_t version) override;
    bool is_empty() const override;
    void remove_amount_at(int16_t x, int16_t y, uint16_t temperature) override;
};

struct block_square_event_designation_priorityst final : block_square_eventst {
    std::array<int32_t, 256> priority{};
    int16_t get_type() const override { return block_event_designation_priority; }
    bool write_save(compressed_filest &file) const override;
    bool read_save(compressed_filest &file, int32_t version) override;
    bool is_empty() const override;
};

// A new event of the type with its defaults; null for a type outside 0-7.
std::unique_ptr<block_square_eventst> block_square_event_create(int16_t type);
// Reads the uint16 type code and makes the event (the caller then reads it).
// An unknown code leaves the stream unreadable: it is reported as a damaged
// file and the result is null.
std::unique_ptr<block_square_eventst> block_square_event_read_new(compressed_filest &file);
// The smallest saved event with its type code, for checking counts.
inline constexpr int64_t block_event_min_saved_bytes = 2 + 4 + 32;

// ---- finding events (last ones searched from the end, first ones from the start)

block_square_event_mineralst *map_block_find_mineral_at(local_blockst &block, int16_t x, int16_t y);
block_square_event_world_constructionst *map_block_find_world_construction_at(local_blockst &block, int16_t x,
                                                                              int16_t y);
bool map_block_has_world_construction(const local_blockst &block);
block_square_event_frozen_liquidst *map_block_find_frozen_liquid(local_blockst &block);
block_square_event_grassst *map_block_find_grass_at(local_blockst &block, int16_t x, int16_t y);
block_square_event_spoorst *map_block_find_spoor_at(local_blockst &block, int16_t x, int16_t y);
block_square_event_material_spatterst *map_block_find_material_spatter(local_blockst &block, int16_t mat_type,
                                                                       int32_t mat_index, int16_t mat_state);
block_square_event_item_spatterst *map_block_find_item_spatter(local_blockst &block, int16_t item_type,
                                                               int16_t item_subtype, int16_t mat_type,
                                                               int32_t mat_index, int32_t variant);
block_square_event_designation_priorityst *map_block_find_designation_priority(local_blockst &block);
bool map_block_has_material_spatter_at(const local_blockst &block, int16_t x, int16_t y);

// ---- changing events

// The tile joins the vein of (inorganic_id, flags) and leaves every other vein.
void map_block_add_mineral_tile(local_blockst &block, int16_t x, int16_t y, int32_t inorganic_id, int32_t flags);
// Writes the new tile type; the ice event keeps the type first frozen under it.
void map_block_set_frozen_tile(local_blockst &block, int16_t x, int16_t y, int16_t tiletype);
void map_block_set_grass(local_blockst &block, int16_t x, int16_t y, int32_t plant_index, uint8_t amount);
// Every grass on the tile grows by 25, up to 100.
void map_block_grow_grass_at(local_blockst &block, int16_t x, int16_t y);
// Leaves a track on the tile; may muddle an existing one. Draws random words.
int32_t map_block_add_spoor(local_blockst &block, int16_t x, int16_t y, const spoor_entryst &track);
// Returns the part of amount that did not fit (the tile holds at most 255).
int32_t map_block_add_material_spatter(local_blockst &block, int16_t x, int16_t y, int16_t mat_type, int32_t mat_index,
                                       int16_t mat_state, int32_t amount, bool touch);
// As above, but a full tile wraps into 100-199 instead of overflowing.
void map_block_add_material_spatter_wrapping(local_blockst &block, int16_t x, int16_t y, int16_t mat_type,
                                             int32_t mat_index, int16_t mat_state, int32_t amount, bool touch);
// Returns the part of amount that did not fit (the tile holds at most 10,000).
int32_t map_block_add_item_spatter(local_blockst &block, int16_t x, int16_t y, int16_t item_type, int16_t item_subtype,
                                   int16_t mat_type, int32_t mat_index, int32_t variant, int32_t amount);
// Empties both spatter kinds on the tile and wipes its kind 1-3 tracks.
void map_block_clear_spatter_at(local_blockst &block, int16_t x, int16_t y);

// ---- what the shared tile helpers read

// A tile's leading material spatter: the first spatter event of its block
// with an amount on the tile.
struct top_spatterst {
    int16_t mat_type = -1; // -1 when none
    int32_t mat_index = -1;
    int16_t mat_state = -1;
    int32_t amount = 0;
};

// The fine time tracks are aged by: (year x 403,200 + year tick) x 144 plus
// the adventurer tick counter.
int64_t map_spoor_fine_time(int32_t year, int32_t year_tick);
// Stand-in: the adventure state's tick counter, read by the spoor clock; 0
// until the adventure state keeps it.
extern int32_t adventure_tick_counter;
