#pragma once
// A 16 x 16 per-tile record of 13 int32 layers, used by the adventure
// screens and by site realisation.

#include <array>
#include <cstdint>

inline constexpr int32_t tile_layer_count = 13;

struct tile_layers_16x16st {
    std::array<std::array<std::array<int32_t, tile_layer_count>, 16>, 16> tiles{}; // [x][y][layer]
};

// Every tile to -1, -1, -1, -1, 0, 1, -1, -1, -1, -1, 0, 1, 0.
void tile_layers_16x16_init(tile_layers_16x16st &record);
