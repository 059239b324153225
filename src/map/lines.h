#pragma once
// Straight lines of map squares: sight, missile flight, and plain 3-D and
// 2-D lines. Each routine writes the squares it passes into a coordinate
// buffer the caller passes; by default the world's line buffer, which no
// flood fill or path read-back uses, so a line drawn while a fill runs cannot
// disturb the fill's frontier. The buffer's size is the line's length.
//
// Stepping: the axis of the largest difference (ties go to x, then y) takes
// one step each time, the minor axes follow by error sums (16-bit as the map
// coordinates are), and the line ends exactly at the second point.

#include <cstdint>
#include <vector>

#include "map/map_scratch.h"

using map_line_buffert = std::vector<map_coordst>;

// The world's line buffer (callers that read "the shared line" read it here).
map_line_buffert &map_line_buffer();

// Vision bits: 1 normal eyes (magma of depth 7 blocks), 2 blind (nothing is seen).
inline constexpr int32_t line_vision_normal = 1;
inline constexpr int32_t line_vision_blind = 2;

// True when nothing blocks sight from the first point to the second, or the
// line leaves the map first. The first point is written but not tested; the
// second is tested but not written.
bool line_of_sight_3d(int16_t x1, int16_t y1, int16_t z1, int16_t x2, int16_t y2, int16_t z2, int32_t vision,
                      map_line_buffert &out = map_line_buffer());
// True when a missile may fly the line. extend runs one square past the
// target; a step limit of 0 or more replaces the count (-1 none). Mode 1 uses
// the object passage test and stops at fortifications from the second step;
// modes below 1 the tile and building test.
bool line_of_fire_3d(int16_t x1, int16_t y1, int16_t z1, int16_t x2, int16_t y2, int16_t z2, bool check, bool extend,
                     int32_t step_limit, int8_t mode, map_line_buffert &out = map_line_buffer());
// The whole line, both ends included; always true.
bool line_step_3d(int16_t x1, int16_t y1, int16_t z1, int16_t x2, int16_t y2, int16_t z2,
                  map_line_buffert &out = map_line_buffer());
// The same on one level: z is written as 0.
bool line_step_2d(int16_t x1, int16_t y1, int16_t x2, int16_t y2, map_line_buffert &out = map_line_buffer());
