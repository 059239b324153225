#include "map/map_allocate.h"

#include <algorithm>
#include <memory>

#include "map/map_block.h"
#include "map/tile_lookups.h"
#include "world/world.h"

namespace {

int16_t map_allocate_world_square(int32_t tile, int32_t origin) {
    return static_cast<int16_t>((tile / 48 + origin) / 16);
}

} // namespace

void worldst::allocate_map_blocks(int32_t bx1, int32_t bx2, int32_t by1, int32_t by2, int32_t z1, int32_t z2) {
    local_map_gridst &map = loaded_map;
    for (int32_t bx = std::max(bx1, 0); bx <= bx2 && bx < map.grid_x; ++bx)
        for (int32_t by = std::max(by1, 0); by <= by2 && by < map.grid_y; ++by) {
            local_columnst *column = map.column_at(bx, by);
            if (!column) {
                auto made = std::make_unique<local_columnst>();
                made->x = static_cast<int16_t>(bx * map_block_size);
                made->y = static_cast<int16_t>(by * map_block_size);
                made->world_square_x = map_allocate_world_square(made->x, map.map_origin[0]);
                made->world_square_y = map_allocate_world_square(made->y, map.map_origin[1]);
                column = made.get();
                columns.push_back(std::move(made));
                map.set_column(bx, by, column);
            }
            for (int32_t z = std::max(z1, 0); z <= z2 && z < map.grid_z; ++z) {
                if (map.block_at(bx, by, z))
                    continue;
                auto block = std::make_unique<local_blockst>();
                block->x = column->x;
                block->y = column->y;
                block->z = static_cast<int16_t>(z);
                block->world_square_x = column->world_square_x;
                block->world_square_y = column->world_square_y;
                local_blockst_clear(*block);
                map.set_block(bx, by, z, block.get());
                blocks.push_back(std::move(block));
            }
        }
}

void worldst::ensure_block_at(int16_t x, int16_t y, int16_t z) {
    // Stand-in: makes the missing block as an empty cleared one; the world
    // tick's block maker fills it (and the levels around it) from the
    // world's data.
    if (x < 0 || y < 0 || z < 0)
        return;
    const int32_t bx = x / map_block_size, by = y / map_block_size;
    allocate_map_blocks(bx, bx, by, by, z, z);
}
