// The distance flood from a building's footprint over the flood marks.

#include <algorithm>

#include "buildings/building.h"
#include "buildings/building_draw_view.h"
#include "buildings/building_map_queries.h"
#include "core/logs.h"
#include "map/map_block.h"
#include "map/map_scratch.h"
#include "map/tile_lookups.h"
#include "world/world.h"

namespace {

constexpr uint32_t level_map_movement = 0x901020;
constexpr uint32_t level_map_designation_stop = 1u << 26;

// Stand-in: local_blockst::tile_floodable of the map code replaces this:
// building occupancy classes 3, 4 and 6, designation bit 26, wall grates and
// vertical bars stop the flood.
bool level_map_floodable(const local_blockst &block, int32_t k, int16_t x, int16_t y, int16_t z) {
    if (block.designation[k] & level_map_designation_stop)
        return false;
    const uint32_t cls = block.occupancy[k] & 7;
    if (cls == 3 || cls == 4 || cls == 6)
        return false;
    return !building_wall_closed_at(x, y, z);
}

} // namespace

int32_t building_level_map(const buildingst &building) {
    map_fill_guard guard(0x3, true);
    map_scratchst &scratch = map_scratch_get();
    const int32_t base = map_take_stamp(map_stamp_step_fill, 1);
    map_coordst *current = scratch.slot(0);
    map_coordst *next = scratch.slot(1);
    int32_t current_count = 0;
    bool overflow_logged = false;
    auto overflow = [&] {
        if (!overflow_logged)
            errorlog("Building Level Map Overflow");
        overflow_logged = true;
    };

    const int16_t z = static_cast<int16_t>(building.z);
    building.for_each_footprint_tile([&](int32_t x, int32_t y) {
        local_blockst *b = map_block_at_tile(x, y, z);
        if (b == nullptr)
            return;
        const int32_t k = map_tile_index(x, y);
        if (b->flood_mark[k] >= base)
            return;
        if (current_count >= map_flood_slot_entries) {
            overflow();
            return;
        }
        b->flood_mark[k] = base;
        current[current_count++] = {static_cast<int16_t>(x), static_cast<int16_t>(y), z};
    });

    int32_t stamp = base;
    while (current_count > 0) {
        ++stamp;
        int32_t next_count = 0;
        for (int32_t i = 0; i < current_count; ++i) {
            const map_coordst from = current[i];
            const local_blockst *fb = map_block_at_tile(from.x, from.y, from.z);
            if (fb == nullptr)
                continue;
            const int32_t fk = map_tile_index(from.x, from.y);
            const uint32_t fd = fb->designation[fk];
            const int16_t from_type = fb->tiletype[fk];
            const int32_t from_magma = static_cast<int32_t>(fd & designation_magma);
            const uint8_t from_depth = static_cast<uint8_t>(fd & designation_liquid_depth);
            for (int32_t dz = -1; dz <= 1; ++dz)
                for (int32_t dx = -1; dx <= 1; ++dx)
                    for (int32_t dy = -1; dy <= 1; ++dy) {
                        if (dx == 0 && dy == 0 && dz == 0)
                            continue;
                        const int16_t nx = static_cast<int16_t>(from.x + dx);
                        const int16_t ny = static_cast<int16_t>(from.y + dy);
                        const int16_t nz = static_cast<int16_t>(from.z + dz);
                        local_blockst *nb = map_block_at_tile(nx, ny, nz);
                        if (nb == nullptr)
                            continue;
                        const int32_t nk = map_tile_index(nx, ny);
                        if (nb->flood_mark[nk] >= base)
                            continue;
                        if (!world.can_move_between_squares(from.x, from.y, from.z, nx, ny, nz, level_map_movement,
                                                            false, true, from_type, from_magma, from_depth))
                            continue;
                        if (!level_map_floodable(*nb, nk, nx, ny, nz))
                            continue;
                        if (next_count >= map_flood_slot_entries) {
                            overflow();
                            continue;
                        }
                        nb->flood_mark[nk] = stamp;
                        next[next_count++] = {nx, ny, nz};
                    }
        }
        if (next_count > 0)
            scratch.note_mark(stamp);
        std::swap(current, next);
        current_count = next_count;
    }
    return base;
}
