#pragma once
// One cell of the world's index over blocks of 16 x 16 world squares: which
// river point and which underground region point lies on each square, so
// that they can be found without scanning the world's lists.

#include <array>
#include <cstdint>
#include <memory>
#include <utility>

struct region_index_cell {
    int16_t block_x = 0;
    int16_t block_y = 0;
    // (river index, point index) per square, entry (x & 15) * 16 + (y & 15);
    // -1, -1 when none. Made with the first river point.
    std::unique_ptr<std::array<std::pair<int16_t, int16_t>, 256>> river_points;
    // (underground region index, point index) per square and depth 0-4,
    // entry (x & 15) * 80 + (y & 15) * 5 + depth. Made with the first point.
    std::unique_ptr<std::array<std::pair<int32_t, int32_t>, 1280>> layer_points;

    // Enters the point of world.region's river at its square (a later point
    // on the same square wins) and returns the grid. A river or point that
    // the world does not hold changes nothing.
    std::array<std::pair<int16_t, int16_t>, 256> &set_river_point(int32_t river_index, int32_t point_index);
    // The same for an underground region's point at the region's depth.
    std::array<std::pair<int32_t, int32_t>, 1280> &set_layer_point(int32_t region_index, int32_t point_index);
};
