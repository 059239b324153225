#pragma once
// The A* machinery shared by the tile path searches of the local map (unit
// paths, track routes). Searches run backwards, from the walk's goal towards
// its start, so every closed square's path code points one step closer to the
// goal and the path reads forwards from the start.
//
// Per square: the flood mark holds the cost so far (the search's stamp plus
// the step costs), the path code holds base + d while open and base + 48 + d
// once closed, d being the direction of the step from its parent (below).
// Codes under the base belong to older searches, so nothing is cleared
// between searches. The open set is the binary heap of map_scratch.

#include <cstdint>
#include <vector>

#include "map/map_scratch.h"

inline constexpr int32_t path_cost_straight = 256;
inline constexpr int32_t path_cost_diagonal = 362;
inline constexpr int32_t path_cost_jump = 768;
inline constexpr uint16_t path_code_closed = 48;
inline constexpr uint16_t path_code_base_step = 160;
inline constexpr uint16_t path_code_base_limit = 60000;
inline constexpr int32_t path_direction_count = 42;
inline constexpr uint32_t path_mask_traffic = 0x100;
inline constexpr uint32_t path_mask_ignore_terrain = 0x1000000;

// Direction numbers: 0-25 the steps to the 26 neighbours, 26-41 the jumps of
// two squares on one level.
struct path_stepst {
    int8_t dx, dy, dz;
};
// The step from the parent to a square reached by direction d (d 0-41).
const path_stepst &path_direction_step(int32_t d);
// The direction of a step, -1 when the table has none.
int32_t path_direction_of(int32_t dx, int32_t dy, int32_t dz, bool jump);

// The open set (map_scratch's heap): slot 0 has the single child slot 1,
// slot i >= 1 the children 2i and 2i + 1; ordered by f. A full set drops the push.
void path_open_set_push(int16_t x, int16_t y, int16_t z, int32_t f, int32_t h);
void path_open_set_remove_at(int32_t slot);
void path_open_set_remove_square(int16_t x, int16_t y, int16_t z);
// Copies the top into out and removes it; false when the set is empty.
bool path_open_set_pop(map_open_entryst &out);

inline int32_t path_distance_estimate(int32_t dx, int32_t dy, int32_t dz) {
    const int32_t a = dx < 0 ? -dx : dx, b = dy < 0 ? -dy : dy, c = dz < 0 ? -dz : dz;
    const int32_t lo = a < b ? a : b;
    int32_t hi = a > b ? a : b;
    if (c > hi)
        hi = c;
    return 106 * lo + 256 * hi;
}

int32_t path_step_cost(int16_t from_x, int16_t from_y, int16_t from_z, int16_t to_x, int16_t to_y, int16_t to_z,
                       uint32_t mask, bool jump, bool double_vertical);
void set_tile_path_code(int16_t x, int16_t y, int16_t z, uint16_t code);

// The head of every search: a new stamp and code base, an empty open set,
// and the first square (the walk's goal) pushed with the estimate towards the
// walk's start. Returns the code base. The caller holds a fill guard on slot 0
// with a stamp.
uint16_t path_search_begin(int16_t goal_x, int16_t goal_y, int16_t goal_z, int16_t start_x, int16_t start_y,
                           int16_t start_z);

// Reads a finished search's path from start to goal (every square after the
// start) into the lists. A path longer than a frontier slot is walked a second
// time straight into the lists. False, lists untouched, when the codes break
// off at a square this search did not reach or at a code naming no direction.
bool path_read_back(map_coordst start, map_coordst goal, uint16_t base, std::vector<int16_t> &path_x,
                    std::vector<int16_t> &path_y, std::vector<int16_t> &path_z);
