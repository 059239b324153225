#include "world/unit_slots.h"

unit_slot_tablest::unit_slot_tablest()
    : unit_relation_cache(std::make_unique<std::array<int32_t, unit_slot_count * unit_slot_count>>()) {
    unit_relation_cache->fill(-1);
}

int32_t unit_slot_tablest::slot_table_find_free() {
    // A stored -1 (full table) would read byte -1 on the first scan: search
    // the whole table from 0 instead.
    int32_t start = next_free < 0 || next_free >= unit_slot_count ? 0 : next_free;
    for (int32_t i = start; i < unit_slot_count; ++i) {
        if (!in_use[i])
            return next_free = i;
    }
    for (int32_t i = 0; i < start; ++i) {
        if (!in_use[i])
            return next_free = i;
    }
    return next_free = -1;
}

int32_t unit_slot_tablest::take_slot() {
    // -1 means full: freeing a slot finds it again, so no scan here.
    if (next_free < 0)
        return -1;
    if (next_free >= unit_slot_count || in_use[next_free]) {
        if (slot_table_find_free() < 0)
            return -1;
    }
    int32_t slot = next_free;
    for (int32_t other = 0; other < unit_slot_count; ++other) {
        relation(slot, other) = -1;
        relation(other, slot) = -1;
    }
    in_use[slot] = 1;
    slot_table_find_free();
    return slot;
}

void unit_slot_tablest::release_slot(int32_t slot) {
    if (slot < 0 || slot >= unit_slot_count)
        return;
    in_use[slot] = 0;
    if (next_free == -1)
        slot_table_find_free();
}

void unit_slot_tablest::reset() {
    in_use.fill(0);
    unit_relation_cache->fill(-1);
    next_free = 0;
}
