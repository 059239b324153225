#pragma once
// What the map's tile tests ask the building lists: whether a building of one
// kind list sits centred on a square in its closed (or finished) state.

#include <cstdint>

#include "buildings/building_handler.h"

// A building of list n (building_list::doors, hatches, floor_bars,
// floor_grates, vertical_bars, wall_grates or floodgates), searched from the
// end, is centred on (x, y, z) and closed: doors and hatches door flag 0x10,
// bars and grates gate flag 0x1, floodgates finished (build stage at its
// maximum). Any other list number answers false.
bool building_list_has_centre_at(int32_t list, int32_t x, int32_t y, int32_t z);

// A hatch, floor bars or a floor grate closes the square from below.
bool building_floor_closed_at(int32_t x, int32_t y, int32_t z);
// Vertical bars or a wall grate closes the square.
bool building_wall_closed_at(int32_t x, int32_t y, int32_t z);
