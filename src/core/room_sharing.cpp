#include "core/room_sharing.h"

#include <algorithm>
#include <climits>
#include <string>

#include "buildings/building.h"
#include "buildings/building_handler.h"
#include "core/logs.h"
#include "map/map_block.h"
#include "map/map_scratch.h"
#include "map/tile_lookups.h"
#include "world/world.h"

void room_sharing_update() {
    const auto &all = world.buildings->all_buildings;
    const auto n = static_cast<int32_t>(all.size());
    // Owner stamps run from C to C + n - 1. The stamp allocator is told the
    // highest one, so the next stamp of any fill starts above every owner
    // mark however many buildings there are.
    const int32_t c = map_take_stamp(map_stamp_step_fill, 1);
    const int64_t highest = int64_t{c} + (n > 0 ? n - 1 : 0);
    map_scratch_get().note_mark(static_cast<int32_t>(std::min<int64_t>(highest, INT32_MAX)));
    for (int32_t i = n - 1; i >= 0; --i) {
        buildingst &b = *all[static_cast<size_t>(i)];
        if (!b.is_room || b.room_extents.empty())
            continue;
        if (b.room_height <= 0) {
            b.flags &= ~building_flag_room_shared;
            continue;
        }
        bool alone = true;
        for (int32_t dy = 0; dy < b.room_height; ++dy)
            for (int32_t dx = 0; dx < b.room_width; ++dx) {
                const size_t at = static_cast<size_t>(dy) * static_cast<size_t>(b.room_width) + static_cast<size_t>(dx);
                if (at >= b.room_extents.size() || b.room_extents[at] != room_extent_interior)
                    continue;
                const int32_t x = b.room_x + dx, y = b.room_y + dy;
                local_blockst *block = map_block_at_tile(x, y, b.z);
                const int32_t m = block ? block->flood_mark[map_tile_index(x, y)] : 0;
                if (m >= c) {
                    b.flags |= building_flag_room_shared;
                    const int64_t other = int64_t{m} - c;
                    if (other < 0 || other >= n)
                        errorlog_string("ROOM SHARING INDEX OUT OF BOUNDS: " + std::to_string(m) + " " +
                                        std::to_string(c) + " " + std::to_string(n));
                    else
                        all[static_cast<size_t>(other)]->flags |= building_flag_room_shared;
                    alone = false;
                }
                if (block)
                    block->flood_mark[map_tile_index(x, y)] = c + i;
            }
        if (alone)
            b.flags &= ~building_flag_room_shared;
    }
}
