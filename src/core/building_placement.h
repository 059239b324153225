#pragma once
// Whether a building may stand on a square (the reason codes the planner
// shows), how far a building of a type reaches from its anchor square, and
// which building covers a square.

#include <cstdint>

struct buildingst;

// Reason codes of building_placement_check; 0 is placeable.
namespace placement_reason {
inline constexpr int32_t ok = 0;
inline constexpr int32_t anchored_on_edge = 5;
inline constexpr int32_t blocked = 6;
inline constexpr int32_t hidden = 7;
inline constexpr int32_t needs_wall = 8;
inline constexpr int32_t off_map = 9;
inline constexpr int32_t water = 10;
inline constexpr int32_t magma = 11;
inline constexpr int32_t building_present = 12;
inline constexpr int32_t must_be_inside = 13;
inline constexpr int32_t too_close_to_edge = 14;
inline constexpr int32_t must_be_outside = 15;
inline constexpr int32_t needs_open_space = 16;
inline constexpr int32_t surrounded_by_space = 17;
inline constexpr int32_t highest_level = 18;
inline constexpr int32_t construction_present = 19;
inline constexpr int32_t needs_soil_or_mud = 20;
inline constexpr int32_t needs_soil = 21;
} // namespace placement_reason

// The planner's text for a reason code; empty for 0 and unknown codes.
const char *placement_reason_text(int32_t reason);

// Stand-in: the colony main screen's placement in progress replaces this
// record; the planner and the site placer set it before they ask.
struct building_placement_in_progressst {
    int16_t type = -1;
    int16_t subtype = -1;
    int32_t custom_id = -1;
    int16_t width = 1; // buildings of free size
    int16_t height = 1;
};
extern building_placement_in_progressst placement_in_progress;

// Tile roles: 0 a plain square; 1, 2 and 5 may be open; 3 and 4 reached from
// a stair below (4 also open space over a stair).
int32_t building_placement_check(int16_t x, int16_t y, int16_t z, bool planning, int32_t tile_role, bool edge_rules,
                                 bool may_overlap_building);
int32_t door_wall_check(int16_t x, int16_t y, int16_t z);
int32_t floor_cover_check(int16_t x, int16_t y, int16_t z);
int32_t well_check(int16_t x, int16_t y, int16_t z);

// The building covering the square, the most recently listed first; null
// when none. Zones do not count.
buildingst *building_at(int16_t x, int16_t y, int16_t z);
// Forgets the square index of building_at; the building list's own changes
// (a building added or removed) are noticed without it, moving a listed
// building or changing its footprint mask is not.
void building_at_index_invalidate();

// Squares a building of the type reaches beyond its anchor towards x - 1,
// y - 1, x + 1 and y + 1.
void building_footprint(int16_t type, int16_t subtype, int32_t custom_id, int16_t &west, int16_t &north,
                        int16_t &east, int16_t &south);

// Stand-in: buildingst::occupies_tiles and buildingst::uses_footprint_mask of
// the building classes replace these two (every class but the zone occupies
// its tiles; zones, farm plots, roads and stockpiles use a footprint mask).
bool building_occupies_tiles(const buildingst &building);
bool building_uses_footprint_mask(const buildingst &building);
