#pragma once
// Walkable groups: every square a walker (movement mask 0x901020) can stand
// on carries a group number, equal for two squares exactly when single
// steps lead from one to the other; 0 is not walkable. Groups and the next
// number are int32 and never saved; the 30,000 numbers a local update may
// hand out before a full recomputation is asked for stay as they were.

#include <cstdint>

inline constexpr int32_t map_walkable_group_limit = 30000;

// Rebuilds every group from scratch (frontier slots 0 and 1, a stamp).
void map_connectivity_recompute();
// Recomputes when the groups have been marked dirty.
void map_connectivity_lazy_check();
// Gives the square a group and spreads it over all it connects to (slots 2
// and 3, no stamp). Not forced: the smallest neighbouring group the square
// can step into, else a fresh number. Forced: always a fresh number.
void map_connectivity_update(int16_t x, int16_t y, int16_t z, bool forced);
// Regroups a box (bounds inclusive): each connected piece gets one fresh number.
void map_connectivity_update_box(int16_t x1, int16_t x2, int16_t y1, int16_t y2, int16_t z1, int16_t z2);
// Forced regrouping of the 3 x 3 x 3 cube around the square.
void map_connectivity_update_around(int16_t x, int16_t y, int16_t z);
// A walkable ramp in the 3 x 3 squares under (x, y) on level z - 1.
bool map_has_walkable_ramp_below(int16_t x, int16_t y, int16_t z);

// Plain accessors: nothing, or 0, outside the map. The reader recomputes first
// when the groups are dirty.
void map_set_walkable_group(int16_t x, int16_t y, int16_t z, int32_t group);
int32_t get_tile_walkable_group(int16_t x, int16_t y, int16_t z);
