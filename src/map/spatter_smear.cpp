// Spatter carried from one square to the next by something passing through.
#include <cstddef>

#include "map/block_events.h"
#include "map/map_block.h"
#include "map/tile_lookups.h"
#include "map/tile_tests.h"
#include "world/world.h"

void worldst::smear_spatter(int16_t fx, int16_t fy, int16_t fz, int16_t tx, int16_t ty, int16_t tz) {
    local_blockst *to = get_map_block(tx, ty, tz);
    // No destination block: nothing could land, so the source keeps its spatter.
    if (to == nullptr || local_blockst_can_hold_at(*to, tx, ty, false, false, false, false, 0))
        return;
    local_blockst *from = get_map_block(fx, fy, fz);
    if (from == nullptr)
        return;
    const size_t k = static_cast<size_t>(map_tile_index(fx, fy));
    // By index: adding at the destination may append events to this very block.
    for (size_t i = from->block_events.size(); i-- > 0;) {
        block_square_eventst *ev = from->block_events[i].get();
        if (ev == nullptr || ev->get_type() != block_event_material_spatter)
            continue;
        auto &s = static_cast<block_square_event_material_spatterst &>(*ev);
        if (s.mat_state != 1 && s.mat_state != 3 && s.mat_state != 4)
            continue;
        if (s.amount[k] <= 99)
            continue;
        const int16_t type = s.mat_type, state = s.mat_state;
        const int32_t index = s.mat_index;
        const int32_t left_over = add_spatter_at_counted(tx, ty, tz, type, index, state, 25, true);
        // Re-read: the add may have grown the event list.
        auto &src = static_cast<block_square_event_material_spatterst &>(*from->block_events[i]);
        src.amount[k] = static_cast<uint8_t>(src.amount[k] - (25 - left_over));
    }
}
