#include "world/world_square_biome.h"

#include <cstddef>
#include <utility>

namespace {
constexpr int32_t world_square_biome_standin_default = 18; // GRASSLAND_TEMPERATE
int32_t world_square_biome_width = 0;
int32_t world_square_biome_height = 0;
std::vector<int32_t> world_square_biome_grid;
} // namespace

int32_t world_get_square_biome(int32_t x, int32_t y) {
    if (x < 0 || y < 0 || x >= world_square_biome_width || y >= world_square_biome_height)
        return world_square_biome_standin_default;
    return world_square_biome_grid[static_cast<size_t>(y) * static_cast<size_t>(world_square_biome_width) +
                                   static_cast<size_t>(x)];
}

void world_square_biome_standin_set(int32_t width, int32_t height, std::vector<int32_t> biomes) {
    if (width < 0 || height < 0 || biomes.size() != static_cast<size_t>(width) * static_cast<size_t>(height)) {
        width = height = 0;
        biomes.clear();
    }
    world_square_biome_width = width;
    world_square_biome_height = height;
    world_square_biome_grid = std::move(biomes);
}
