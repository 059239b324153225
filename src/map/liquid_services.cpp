#include "map/liquid_services.h"

#include <cstdlib>
#include <string>

#include "core/logs.h"
#include "core/save_helpers.h"
#include "map/map_block.h"
#include "map/tile_lookups.h"
#include "units/unit.h"
#include "world/world.h"

liquid_services_hooksst liquid_services_hooks;

int32_t world_to_tile_temperature(int32_t world_temperature) {
    const int32_t t = world_temperature * 3 / 4;
    return t < -10000 ? 0 : t + 10000;
}

void mark_level_temperature_dirty(int32_t z) {
    if (world.level_flags && z >= 0 && z < loaded_map.map_size[2])
        world.level_flags[static_cast<size_t>(z)] |= 5;
}

unitst *find_unit_of_histfig(int32_t figure_id) {
    if (figure_id < 0)
        return nullptr;
    for (const auto &u : world.units)
        if (u && u->hist_figure_id == figure_id)
            return u.get();
    return nullptr;
}

void worldst::wake_liquids_at(int16_t x, int16_t y, int16_t z) {
    local_blockst *b = map_block_at_tile(x, y, z);
    if (!b)
        return;
    b->flags |= 0xC;
    // Neighbours across a block edge wake too: a spread may continue there.
    const int32_t lx = x & 15, ly = y & 15;
    for (int32_t dx = -1; dx <= 1; ++dx)
        for (int32_t dy = -1; dy <= 1; ++dy)
            for (int32_t dz = -1; dz <= 1; ++dz) {
                const bool crosses = (dx < 0 && lx == 0) || (dx > 0 && lx == 15) || (dy < 0 && ly == 0) ||
                                     (dy > 0 && ly == 15) || dz != 0;
                if (!crosses)
                    continue;
                if (local_blockst *n = map_block_at_tile(x + dx, y + dy, z + dz))
                    n->flags |= 0xC;
            }
}

void worldst::update_column(int16_t x, int16_t y) {
    if (x < 0 || y < 0 || x >= loaded_map.map_size[0] || y >= loaded_map.map_size[1]) {
        errorlog_string("column update out of bounds: " + std::to_string(x) + "," + std::to_string(y) + " " +
                        std::to_string(16 * loaded_map.grid_x) + "," + std::to_string(16 * loaded_map.grid_y));
        return;
    }
    if (local_columnst *c = loaded_map.column_at(x >> 4, y >> 4)) {
        if (c->flags.byte_count() == 0)
            flagarray_allocate(c->flags, 1);
        flagarray_set(c->flags, 0);
        world.column_update_flags |= 1;
    }
}

int16_t worldst::get_column_height(int16_t x, int16_t y) const {
    if (x < 0 || y < 0 || x >= loaded_map.map_size[0] || y >= loaded_map.map_size[1])
        return -30000;
    const local_columnst *c = loaded_map.column_at(x >> 4, y >> 4);
    if (!c)
        return -30000;
    return static_cast<int16_t>(c->column_height[map_tile_index(x, y)] - loaded_map.map_origin[2]);
}

void worldst::add_mist_at(int16_t x, int16_t y, int16_t z, int32_t kind, int32_t density) {
    if (liquid_services_hooks.add_mist_at)
        liquid_services_hooks.add_mist_at(x, y, z, kind, density);
}
