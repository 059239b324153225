#include "map/block_events.h"

#include "map/map_block.h"
#include "map/tile_lookups.h"
#include "simulation/calendar.h"
#include "world/world.h"

void block_set_spoor(local_blockst &block, int16_t x, int16_t y, const spoor_entryst &entry) {
    if (!block.spoor)
        block.spoor = std::make_unique<block_square_event_spoorst>();
    const int tx = x & 15, ty = y & 15;
    block.spoor->entries[static_cast<size_t>(tx)][static_cast<size_t>(ty)] = entry;
    block.spoor->marked[static_cast<size_t>(tx)] |= static_cast<uint16_t>(1u << ty);
    block.spoor->year = calendar_year;
    block.spoor->tick = calendar_year_tick;
}

top_spatterst worldst::get_top_spatter_at(int16_t x, int16_t y, int16_t z) const {
    top_spatterst top;
    const local_blockst *block = get_map_block(x, y, z);
    if (!block)
        return top;
    const size_t tx = static_cast<size_t>(x & 15), ty = static_cast<size_t>(y & 15);
    for (const auto &spatter : block->material_spatter) {
        if (!spatter || spatter->amount[tx][ty] == 0)
            continue;
        top.mat_type = spatter->mat_type;
        top.mat_index = spatter->mat_index;
        top.owner = spatter->owner;
        top.amount = spatter->amount[tx][ty];
        break;
    }
    return top;
}

void worldst::set_spoor_at(int16_t x, int16_t y, int16_t z, const spoor_entryst &entry) {
    if (local_blockst *block = get_map_block(x, y, z))
        block_set_spoor(*block, x, y, entry);
}
