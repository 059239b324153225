#pragma once
// The room a building makes: the squares reachable from it within a number
// of flood levels, bounded by walls, closed doors and (for furniture) open
// sky. worldst::size_room leaves them in the two lists below.

#include <cstdint>
#include <vector>

extern int16_t room_flood_radius; // flood levels; the caller sets it (0 to 30)
extern int16_t room_flood_level;  // the z of the last sizing
extern std::vector<int16_t> room_flood_x;
extern std::vector<int16_t> room_flood_y;
