#pragma once
// The biome of a world square.

#include <cstdint>
#include <vector>

// Biome type (0-29 or 36-41) of world square (x, y); callers keep x and y
// inside the world. Stand-in: a fixed grid set by whoever needs one (all
// temperate grassland until set); the world generator's biome query, worked out
// from elevation, rainfall, drainage, salinity and latitude, replaces it.
int32_t world_get_square_biome(int32_t x, int32_t y);
// Row-major biomes of a width x height grid; squares outside it answer 18.
void world_square_biome_standin_set(int32_t width, int32_t height, std::vector<int32_t> biomes);
