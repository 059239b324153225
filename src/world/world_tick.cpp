// The per-tick local map update: the temperature steps of the awake levels,
// then the collapse check.
//
// Level wake word (world.level_flags, one per z): bit 0 the level is awake,
// bit 1 set while a pass finds it at rest, bit 2 something asked it to stay
// awake. Marks OR 5 into it.

#include <cstddef>
#include <cstdint>

#include "items/item_physics_standins.h"
#include "map/cave_in.h"
#include "map/map_block.h"
#include "map/tile_lookups.h"
#include "map/tile_temperature.h"
#include "platform/dinit_options.h"
#include "world/world.h"

namespace {

constexpr int32_t world_tick_level_awake = 0x1;
constexpr int32_t world_tick_level_at_rest = 0x2;
constexpr int32_t world_tick_level_keep_awake = 0x4;

} // namespace

// Stand-in: the world tick's full local map update replaces this. It will age
// the short-path flood's recent sources first, run the liquid step on the
// sample tiles of awake liquid blocks beside the temperature step (their block
// bits 2 and 3 keep the level awake), draw the next sample order and do the
// block housekeeping; here only the temperature steps and the collapse check
// run, in their places.
void worldst::update_local_map_timers() {
    // Items compare their once-per-tick mark with this count.
    world_frame_counter_advance();
    const local_map_gridst &map = loaded_map;
    if (map.block_grid.empty() || !level_flags)
        return;
    const bool temperature_on = dinit_options.has_game_flag(DINIT_GAME_FLAG_TEMPERATURE);
    const int32_t levels = map.grid_z;
    for (int32_t z = 0; z < levels; ++z) {
        int32_t &level = level_flags[static_cast<size_t>(z)];
        if (!(level & world_tick_level_awake))
            continue;
        level |= world_tick_level_at_rest;
        for (int32_t bx = 0; bx < map.grid_x; ++bx)
            for (int32_t by = 0; by < map.grid_y; ++by) {
                local_blockst *block = map.block_at(bx, by, z);
                if (block == nullptr || !temperature_on || !(block->flags & block_flag_update_temperature))
                    continue;
                local_blockst_update_temperatures(*block);
                if (block->flags & block_flag_update_temperature)
                    level &= ~world_tick_level_at_rest;
            }
        if ((level & (world_tick_level_at_rest | world_tick_level_keep_awake)) == world_tick_level_at_rest)
            level &= ~world_tick_level_awake;
    }
    for (int32_t z = 0; z < levels; ++z)
        level_flags[static_cast<size_t>(z)] &= ~(world_tick_level_at_rest | world_tick_level_keep_awake);
    check_cave_ins();
}

void worldst::check_cave_ins() {
    if (!dinit_options.has_game_flag(DINIT_GAME_FLAG_CAVEINS) || !(column_update_flags & 1))
        return;
    cave_in_check();
}
