#include "map/map_scratch.h"

#include <cassert>

#include "world/world.h"

map_scratchst::map_scratchst() {
    for (auto &s : slots)
        s = std::make_unique<map_coordst[]>(map_flood_slot_entries);
    open_set = std::make_unique<map_open_entryst[]>(map_open_set_entries);
}

map_scratchst &map_scratch_get() {
    if (!world.map_scratch)
        world.map_scratch = std::make_unique<map_scratchst>();
    return *world.map_scratch;
}

int32_t map_take_stamp(int32_t step, int32_t restart, int32_t below) {
    map_scratchst &scratch = map_scratch_get();
    if (world.flood_counter >= map_flood_mark_limit)
        world.flood_marks_stale = true;
    if (!world.flood_marks_stale) {
        int64_t next = int64_t{world.flood_counter} + step;
        const int64_t above = int64_t{scratch.highest_mark} + 1 + below;
        if (next < above)
            next = above;
        if (next >= map_flood_mark_limit)
            world.flood_marks_stale = true;
        else
            world.flood_counter = static_cast<int32_t>(next);
    }
    if (world.flood_marks_stale) {
        world.clear_flood_marks();
        world.flood_marks_stale = false;
        scratch.highest_mark = 0;
        world.flood_counter = restart;
    }
    scratch.note_mark(world.flood_counter);
    return world.flood_counter;
}

map_fill_guard::map_fill_guard(uint8_t slot_mask, bool takes_stamp) : slot_mask_(slot_mask), takes_stamp_(takes_stamp) {
    map_scratchst &scratch = map_scratch_get();
    assert(scratch.may_start(slot_mask, takes_stamp) && "a fill took a slot or stamp that a running fill holds");
    scratch.slots_held = static_cast<uint8_t>(scratch.slots_held | slot_mask);
    if (takes_stamp)
        ++scratch.stamps_held;
}

map_fill_guard::~map_fill_guard() {
    map_scratchst &scratch = map_scratch_get();
    scratch.slots_held = static_cast<uint8_t>(scratch.slots_held & ~slot_mask_);
    if (takes_stamp_)
        --scratch.stamps_held;
}
