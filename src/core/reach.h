#pragma once
// Reachability without a path search: whether a unit can get to a rectangle
// or a building, and which tile it should walk to. A tile is reachable when
// it lies in the walkable group of the target tile (the unit's own). Checks
// answer true or false; the matching search, called once the check passed,
// writes the tile to walk to (-30000 for none).
//
// Three shapes: the ring (the tiles beside the rectangle on its four sides,
// corners excluded), the grown box (the rectangle widened by one tile on
// every side, interior included) and a building's footprint (its room
// extents mask when it has one, else its rectangle). Bounds are inclusive.

#include <cstdint>

struct buildingst;

bool ring_has_standable_tile(int16_t x1, int16_t x2, int16_t y1, int16_t y2, int16_t z);
bool reach_check_line(int16_t x1, int16_t x2, int16_t y1, int16_t y2, int16_t z, int16_t tx, int16_t ty, int16_t tz,
                      bool avoid_class1);
// The nearest qualifying ring tile, ties to the earlier in ring order, tiles of
// building class 1 only when nothing else qualifies. Nothing found: out x and
// out y -30000, out z untouched.
void reach_search_line(int16_t x1, int16_t x2, int16_t y1, int16_t y2, int16_t z, int16_t &out_x, int16_t &out_y,
                       int16_t &out_z, int16_t tx, int16_t ty, int16_t tz, bool avoid_class1);
bool reach_check_box(int16_t x1, int16_t x2, int16_t y1, int16_t y2, int16_t z, int16_t tx, int16_t ty, int16_t tz);
// The nearest grown-box tile, ties to the first in x-major order; -30000 in all three when none.
void reach_search_area(int16_t x1, int16_t x2, int16_t y1, int16_t y2, int16_t z, int16_t &out_x, int16_t &out_y,
                       int16_t &out_z, int16_t tx, int16_t ty, int16_t tz);
bool reach_check_area(const buildingst &building, int16_t tx, int16_t ty, int16_t tz, bool require_free);
// A random qualifying footprint tile. After a bounded number of draws the
// footprint is scanned in order; when no tile qualifies all three outputs are -30000.
void reach_search_region(const buildingst &building, int16_t &out_x, int16_t &out_y, int16_t &out_z, int16_t tx,
                         int16_t ty, int16_t tz, bool require_free);
bool reach_check_footprint_edge(const buildingst &building, int16_t tx, int16_t ty, int16_t tz);

// Random draws reach_search_region makes before it scans the footprint.
inline constexpr int32_t reach_region_draw_limit = 1000;
