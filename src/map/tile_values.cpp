#include "map/tile_values.h"

#include "map/map_block.h"
#include "map/tile_lookups.h"

namespace {
constexpr uint32_t liquid_depth_mask = 7;
} // namespace

int16_t get_tiletype_at(int16_t x, int16_t y, int16_t z) {
    local_blockst *block = get_map_block(x, y, z);
    return block ? block->tiletype[x & 15][y & 15] : 0;
}

int32_t block_tile_liquid_level(const local_blockst &block, int16_t x, int16_t y) {
    return static_cast<int32_t>(block.designation[x & 15][y & 15] & liquid_depth_mask);
}

int32_t get_tile_liquid_level(int16_t x, int16_t y, int16_t z) {
    local_blockst *block = get_map_block(x, y, z);
    return block ? block_tile_liquid_level(*block, x, y) : 0;
}

int32_t get_tile_temperature(int16_t x, int16_t y, int16_t z) {
    // Block temperatures are refreshed by the map's temperature pass once it
    // exists; until then the stored values are current.
    local_blockst *block = get_map_block(x, y, z);
    return block ? block->temperature[x & 15][y & 15] : 0;
}

#include "core/random.h"
#include "world/region.h"
#include "world/world.h"

int32_t get_tile_layer_material(int16_t x, int16_t y, int16_t z) {
    if (local_blockst *block = get_map_block(x, y, z)) {
        int16_t tx = x & 15, ty = y & 15;
        int32_t layer = static_cast<int32_t>((block->designation[tx][ty] >> 10) & 15);
        int16_t sx = 0, sy = 0;
        block->get_region_coords(sx, sy, tx, ty);
        if (world.region) {
            world_squarest *square = world.region->square_at(sx, sy);
            if (square && square->geology_index >= 0 &&
                static_cast<size_t>(square->geology_index) < world.region->geology.size()) {
                const world_geologyst &geology = *world.region->geology[static_cast<size_t>(square->geology_index)];
                if (static_cast<size_t>(layer) < geology.layers.size())
                    return geology.layers[static_cast<size_t>(layer)]->mat_index;
            }
        }
    }
    size_t count = world.inorganic_materials.size();
    return count >= 2 ? static_cast<int32_t>(random_below(static_cast<uint32_t>(count))) : 0;
}

bool map_tile_is_above_column_level(int16_t x, int16_t y, int16_t z) {
    if (get_map_block(x, y, z))
        return false;
    if (x < 0 || y < 0)
        return false;
    local_columnst *column = loaded_map.column_at(x / 16, y / 16);
    return column && z + loaded_map.map_origin[2] > column->column_level;
}
