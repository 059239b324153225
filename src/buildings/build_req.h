#pragma once
// Choosing a building to place: the items it needs, the items that could
// satisfy each need, and the tile-by-tile check of the planned footprint with
// the reasons that stop the placement. One global object, reset whenever the
// player picks a building type.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "jobs/job.h"

struct itemst;

// Which world item list a requirement searches.
namespace build_req_list {
inline constexpr int32_t by_item_type = 0; // the list of the requirement's item type
inline constexpr int32_t in_play = 1;      // every item in play
inline constexpr int32_t weapons_and_trap_components = 2;
inline constexpr int32_t upright_weapons = 3;
inline constexpr int32_t instruments = 4;
} // namespace build_req_list

// Condition bits of job_itemst, by word, that the requirement table uses.
namespace build_req_flag {
inline constexpr int32_t empty = 1 << 10;                  // first word
inline constexpr int32_t screw = 1 << 5;                   // second word
inline constexpr int32_t buildmat = 1 << 6;                // second word
inline constexpr int32_t fire_build_safe = 1 << 7;         // second word
inline constexpr int32_t magma_build_safe = 1 << 8;        // second word
inline constexpr int32_t worthless_stone_only = 1 << 11;   // second word
inline constexpr int32_t can_use_artifact = 1 << 13;       // second word
inline constexpr int32_t not_contain_barrel_item = 1 << 27; // second word
} // namespace build_req_flag

// Tile codes of the placement grid; below 4 is accepted.
inline constexpr int32_t build_req_code_blocking = 1;
inline constexpr int32_t build_req_code_left_out = 4;
inline constexpr int32_t build_req_grid_side = 31;

struct build_requirementst {
    job_itemst item;
    int32_t search_list = build_req_list::by_item_type;
    std::vector<itemst *> candidates;      // borrowed
    std::vector<uint8_t> candidate_scratch;
    std::vector<int32_t> candidate_areas; // walkable group of each candidate's tile
    std::vector<uint8_t> candidate_marks;
    int16_t quantity = 1;
    int16_t upper_count = 0; // 0: exactly the quantity
    int32_t chosen_count = 0;
};

// An item choice offered while the items are picked; the colony screen fills the list.
struct build_req_choicest {
    virtual ~build_req_choicest() = default;
};

struct buildreqst {
    std::vector<std::unique_ptr<build_requirementst>> requirements;
    std::vector<std::unique_ptr<build_req_choicest>> choices;
    int32_t building_type = -1;
    int16_t building_subtype = -1;
    int32_t custom_id = -1;
    // 1 choosing the location, 0 some requirement lacks items, 2 choosing items.
    int32_t state = 1;
    int16_t current_requirement = 0;
    int16_t choice_cursor = 0;
    uint8_t display_toggle = 1;
    std::vector<std::string> reasons;  // block the placement
    std::vector<std::string> warnings; // shown, never block
    // Index (x - x1) * 31 + (y - y1).
    std::array<int32_t, build_req_grid_side * build_req_grid_side> tile_codes{};

    // Placement options the colony screen edits.
    int16_t choice_requirement = -1;
    int32_t creature_weight_min = 5000;
    int32_t creature_weight_max = 200000; // no upper limit
    uint8_t water_min = 1, water_max = 7, magma_min = 1, magma_max = 7;
    int32_t track_weight_min = 1;
    int32_t track_weight_max = 2000; // no upper limit
    // Bit 0 creatures, 1 water, 2 magma, 3 citizens too, 4 resets, 5 track carts.
    int32_t trigger_flags = 16;
    std::vector<int16_t> min_weight_races;
    std::vector<int16_t> max_weight_races;
    int32_t friction = 50000;
    int32_t dump_flags = 0;
    int32_t dump_x = 0, dump_y = 0;
    int32_t roller_speed = 50000;

    virtual ~buildreqst() = default;

    // Resets for a newly chosen type (as the colony screen does) without
    // building the requirement list.
    void reset(int32_t type, int16_t subtype, int32_t custom);
    virtual void check_placement();
    void get_centre_tile(int32_t &x, int32_t &y) const;
    void clear_requirements();
    // Frees everything the object owns.
    void release();
};

// The global object: made by build_req_start_up, freed by build_req_shut_down.
extern buildreqst *buildreq;
void build_req_start_up();
void build_req_shut_down();

// Rebuilds the requirement list of the global object for its type, collects
// candidates and runs the placement check when every requirement can be met.
void build_requirements_list();

// Stand-in: the colony main screen's placement state (map cursor and
// direction) replaces this; the placement size is placement_in_progress's.
struct colony_placement_statest {
    int32_t cursor_x = -30000;
    int32_t cursor_y = -30000;
    int32_t cursor_z = -30000;
    int8_t direction = 0; // 0-3, -1 none
};
extern colony_placement_statest colony_placement_state;

// Stand-in: the colony main screen's choice of a building type replaces this
// (it resets the global object, starting it first if needed, then lists the
// requirements).
void choose_building_type(int32_t type, int16_t subtype, int32_t custom_id);

// Whether the passing footprint tiles of the planned building fall apart
// into more than one 8-connected group.
bool placement_tiles_disconnected();
// Whether some tile of the ring around the box (corners left out) is
// passable for an ordinary walker.
bool footprint_ring_passable(int32_t x1, int32_t x2, int32_t y1, int32_t y2, int32_t z);
// 6 impassable, ramp or blocked by a building; 21 unfit for a road; 0 fit.
int32_t check_road_tile(int16_t x, int16_t y, int16_t z, bool dirt);
// 6 impassable, ramp or blocked by a building; 0 farmable; 20 otherwise.
int32_t farm_tile_problem(int16_t x, int16_t y, int16_t z);
// Soil floor tiles, or a tile carrying mud.
bool tile_is_farmable(int16_t x, int16_t y, int16_t z);

// Stand-in: the job item search replaces these three: a linear filter of
// the world's items by type, subtype, material and the BUILDMAT, EMPTY,
// WORTHLESS_STONE_ONLY and CAN_USE_ARTIFACT conditions (the other
// conditions are not tested).
void job_item_search_collect(const job_itemst &item, int32_t search_list, std::vector<itemst *> &out);
itemst *job_item_search_first(const job_itemst &item, int32_t search_list);
// Stand-in: the count, then the item token (or "building material").
void job_item_condition_text(const job_itemst &item, std::string &out, int32_t quantity);

// Stand-in: the item code's subtype lookup replaces this.
int16_t item_get_subtype(const itemst &item);
