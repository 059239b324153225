#pragma once
// Map blocks and block columns of the loaded local map, with their save
// layout. A block is 16 x 16 tiles of one z level; a column the same tiles
// over every level. Every per-tile layer is a flat 256-entry array indexed
// map_tile_index(x, y) = (x & 15) * 16 + (y & 15), x major.
//
// Construction sets the defaults (the layers are then cleared by
// local_blockst_clear or filled by read_save); destruction frees what the
// record owns. Operations on blocks and columns are free functions in the
// map/ headers by topic: map_burrows.h, block_events.h, map_allocate.h.

#include "map/map_fwd.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/save_helpers.h"
#include "map/block_events.h"

class compressed_filest;
struct flowst;
struct plantst;

inline constexpr int32_t map_block_tiles = 256;

inline constexpr int32_t map_tile_index(int32_t x, int32_t y) {
    return ((x & 15) << 4) | (y & 15);
}

// Block flags.
inline constexpr uint32_t block_flag_designated = 0x1;
inline constexpr uint32_t block_flag_update_temperature = 0x2;
inline constexpr uint32_t block_flag_item_spatter = 0x100;
inline constexpr uint32_t block_flag_material_spatter = 0x200;

// Designation word bits.
inline constexpr uint32_t designation_liquid_depth = 0x7;
inline constexpr uint32_t designation_hidden = 0x200;
inline constexpr uint32_t designation_magma = 0x200000;
// Occupancy word bits.
inline constexpr uint32_t occupancy_spoor = 0x400000;

// Saves up to this version predate the block flag for material spatter.
inline constexpr int32_t block_save_version_before_spatter_flag = 1459;

// Which tiles of one block belong to one burrow: row y holds bit x.
struct burrow_maskst {
    int32_t burrow_id = -1;
    std::array<uint16_t, 16> rows{};
};

// Four decoration points of one z level of a column.
struct ground_markst {
    std::array<int16_t, 4> mark_x{};
    std::array<int16_t, 4> mark_y{};
    std::array<uint8_t, 4> mark_char{};
};

// One vertical run of supporting tiles on one tile of a column.
inline constexpr int16_t cave_column_no_rectangle = 30000;
struct cave_columnst {
    int16_t z1 = 0;
    int16_t z2 = 0;
    int16_t rectangle = cave_column_no_rectangle;
    uint8_t flags = 0; // 0x01 the opening tile fails the material test; 0x02 tile type 259 at the bottom

    bool write_save(compressed_filest &file) const;
    bool read_save(compressed_filest &file);
};

// Neighbouring runs of one column that start on the same level.
struct cave_column_rectanglest {
    int32_t weight = 0;
    int16_t x1 = 0, y1 = 0, x2 = 0, y2 = 0; // inclusive tiles inside the column
    int16_t z = 0;
    // Block-column x, y and rectangle index of every rectangle it touches.
    std::vector<int16_t> neighbour_x;
    std::vector<int16_t> neighbour_y;
    std::vector<int16_t> neighbour_index;
    int32_t flags = 0; // not saved: 0x01 supported, 0x02 and 0x04 the run flags it carries

    bool write_save(compressed_filest &file) const;
    bool read_save(compressed_filest &file);
};

struct local_blockst {
    local_blockst();
    ~local_blockst();
    local_blockst(const local_blockst &) = delete;
    local_blockst &operator=(const local_blockst &) = delete;

    uint32_t flags = 0;
    std::vector<std::unique_ptr<block_square_eventst>> block_events; // in the order added
    std::vector<std::unique_ptr<burrow_maskst>> burrow_masks;        // from the list head
    int32_t local_feature = -1;
    int32_t global_feature = -1;
    int32_t third_index = -1;
    int16_t feature_tag = 0; // not saved
    int32_t change_counter = 0;
    int32_t mark_value = 0;
    std::vector<int32_t> item_ids;
    std::vector<flowst *> flows; // not owned
    int32_t fourth_index = -1;   // not saved
    uint32_t flags2 = 0;         // not saved
    // Map coordinates of the block's first tile (x and y are multiples of 16).
    int16_t x = 0;
    int16_t y = 0;
    int16_t z = 0;
    int16_t world_square_x = 0;
    int16_t world_square_y = 0;

    int16_t tiletype[map_block_tiles] = {};
    // Low three bits the liquid depth, bits 10-13 the geological layer,
    // bits 17-20 the region offset number, bit 21 magma.
    uint32_t designation[map_block_tiles] = {};
    // Low three bits the building occupancy class.
    uint32_t occupancy[map_block_tiles] = {};
    uint8_t tile_memory[map_block_tiles] = {};
    int32_t flood_mark[map_block_tiles] = {}; // not saved
    uint16_t path_code[map_block_tiles] = {}; // not saved, not cleared
    // Walkable group numbers are int32 so that they cannot wrap; not saved.
    int32_t walkable_group[map_block_tiles] = {};
    int16_t flood_label[map_block_tiles] = {};
    uint16_t temperature[map_block_tiles] = {};
    uint16_t temperature_target[map_block_tiles] = {};
    int16_t aux_layer[map_block_tiles] = {};
    uint16_t liquid_flow[map_block_tiles] = {};
    // World-square offsets that designation bits 17-20 select: code mod 3
    // moves x (0 west, 2 east), code / 3 moves y (0 north, 2 south).
    uint8_t region_offset[9] = {};

    // The world square that holds tile (tx, ty) of this block (0-15 each),
    // clamped to the world.
    void get_region_coords(int16_t &square_x, int16_t &square_y, int16_t tx, int16_t ty) const;

    // Liquid placement and spreading (map/liquid_placement.cpp, map/liquid_spread.cpp)
    int32_t pressure_clear_mark[map_block_tiles] = {}; // not saved: the visits of the pressure clear
    // kind: 0 water or designation_magma.
    void set_tile_liquid(int16_t x, int16_t y, uint8_t depth, uint32_t kind);
    void water_arrives(int16_t x, int16_t y);
    void magma_arrives(int16_t x, int16_t y);
    void magma_heat_around(int16_t x, int16_t y, bool also_current);
    void liquid_to_stone(int16_t x, int16_t y);
    uint8_t spread_water(int16_t x, int16_t y, uint8_t amount, bool upward);
    uint8_t spread_magma(int16_t x, int16_t y, uint8_t amount, bool upward);
    void push_with_current(int16_t x, int16_t y);

    // with_extra_layers: the game save of the local map (true) or a site file (false).
    bool write_save(compressed_filest &file, bool with_extra_layers) const;
    // Into a constructed block whose layers the caller has cleared. A damaged
    // stream (unknown event type, impossible count) is reported; false.
    bool read_save(compressed_filest &file, int32_t version, bool with_extra_layers);
};

struct local_columnst {
    local_columnst();
    ~local_columnst();
    local_columnst(const local_columnst &) = delete;
    local_columnst &operator=(const local_columnst &) = delete;

    int16_t column_a = 99;
    int16_t column_b = 1;
    int16_t column_c = 1;
    std::vector<std::unique_ptr<ground_markst>> ground_marks; // one per level from ground_marks_z
    int16_t ground_marks_z = -30000;                          // -30000: no records yet
    // Per tile, the runs from the list head.
    std::array<std::vector<cave_columnst>, map_block_tiles> cave_columns;
    std::vector<std::unique_ptr<cave_column_rectanglest>> cave_rectangles;
    int16_t lowest_level = 0;
    flagarrayst flags; // one zero byte at first; bit 0 asks for the cave rebuild
    int16_t column_height[map_block_tiles] = {};
    int16_t x = 0;
    int16_t y = 0;
    int16_t unset_value = 0; // nothing sets it
    int16_t world_square_x = 0;
    int16_t world_square_y = 0;
    std::vector<plantst *> plants; // not owned

    // The world z level that the below- and above-column tests compare tiles
    // against (map/tile_lookups.h); not saved.
    int16_t column_level = 0;

    // with_cave_data: the game save (true) or a site file (false).
    bool write_save(compressed_filest &file, bool with_cave_data) const;
    bool read_save(compressed_filest &file, bool with_cave_data);
};

// Tile type 32 (open space) everywhere and every other cleared layer 0;
// path codes and the block-wide fields stay.
void local_blockst_clear(local_blockst &block);
// Forgets what the player saw: tile memory 0, designation bits 0x20, 0x40
// and 0x80 cleared and the hidden bit set on every tile.
void local_blockst_hide_all(local_blockst &block);

// Fills the four points from random words.
void ground_mark_construct(ground_markst &mark);
// Makes sure a record exists for every level from z1 to z2.
void local_columnst_extend_ground_marks(local_columnst &column, int16_t z1, int16_t z2);
