#pragma once
// The map viewport record: which part of the local map a screen rectangle shows.

#include <cstdint>
#include <vector>

struct map_viewportst {
    uint8_t layout = 1; // 1 upright, 3 turned half round, 0 and 2 quarter turns
    // Screen bounds; right and bottom lie one past the last column and row used.
    int16_t left = 0;
    int16_t top = 0;
    int16_t right = 0;
    int16_t bottom = 0;
    // Map position shown at the origin.
    int16_t origin_x = -30000;
    int16_t origin_y = -30000;
    int16_t origin_z = -30000;
    // Per screen cell of the view rectangle, row by row: bit 0
    // a building drawn there, bit 1 an item; and the tint kind of squares
    // under the adventurer's shade (0 none).
    std::vector<uint8_t> cell_bits;
    uint8_t tint = 0;
};
