#pragma once
// The look list: everything on one square of the local map, in the fixed
// order the look and select commands step through (worldst::build_look_list_at),
// and the colony's choice of the map point nearest the cursor.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

struct unitst;
struct itemst;
struct buildingst;
struct vermin_groupst;
struct flowst;
struct campfirest;
struct firest;
struct block_square_event_spoorst;

enum look_entry_kind : int16_t {
    look_item = 0,
    look_square = 1,
    look_creature = 2,
    look_building = 3,
    look_vermin = 4,
    look_flow = 5,
    look_campfire = 6,
    look_spatter = 7,
    look_building_item = 8,
    look_fire = 9,
    look_water = 10,
    look_magma = 11,
    look_track = 12,
};

// One entry; the fields that count depend on the kind. The pointers are
// borrowed from their world lists.
struct look_entryst {
    int16_t kind = look_square;
    unitst *unit = nullptr;
    itemst *item = nullptr; // kinds 0 and 8
    buildingst *building = nullptr;
    vermin_groupst *vermin = nullptr;
    flowst *flow = nullptr;
    campfirest *campfire = nullptr;
    firest *fire = nullptr;
    block_square_event_spoorst *spoor = nullptr;
    // Spatter: item type -1 for a material spatter; state 0 for an item spatter.
    int16_t item_type = -1;
    int16_t item_subtype = -1;
    int16_t mat_type = -1;
    int32_t mat_index = -1;
    int16_t mat_state = 0;
    uint8_t size_class = 0; // 1 below 50, 2 for 50-99, 3 for 100 or more
    // Water: depth 1-7, +8 for designation bit 31, +16 for bit 30. Magma: depth.
    uint8_t depth = 0;
    int16_t x = 0, y = 0, z = 0; // a track's square
};

extern std::vector<std::unique_ptr<look_entryst>> look_list;
extern int32_t look_cursor;

// The size class of a spatter amount.
uint8_t look_spatter_size_class(int32_t amount);

// Stand-in: map_viewport_contains of the interface code (the adventure
// view's test that the square is on screen) replaces this hook; unset, every
// square counts as in view.
extern std::function<bool(int16_t x, int16_t y, int16_t z)> look_viewport_contains_hook;

// Picks the colony map point nearest (x, y, z) by the largest axis
// difference (ties go to the higher index) and wraps its text into the
// colony's text lines, 28 characters wide.
void colony_select_nearest_point(int16_t x, int16_t y, int16_t z);
