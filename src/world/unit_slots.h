#pragma once
// The unit slot table: units that take part in pairwise relation queries hold
// one of 500 slots, and the relation between two slotted units is cached in a
// 500 x 500 table (-1: not computed yet).

#include <array>
#include <cstdint>
#include <memory>

inline constexpr int32_t unit_slot_count = 500;

struct unit_slot_tablest {
    unit_slot_tablest();

    std::array<uint8_t, unit_slot_count> in_use{};
    // Cell [slot of b * 500 + slot of a]. Held on the heap but allocated once
    // here, so play never allocates for it.
    std::unique_ptr<std::array<int32_t, unit_slot_count * unit_slot_count>> unit_relation_cache;
    int32_t next_free = 0; // -1 when every slot is taken

    // Recomputes next_free: the first free slot from the stored index to the
    // end, else from 0 up to it; -1 when the table is full. Returns it.
    int32_t slot_table_find_free();

    // Gives the next free slot to a unit: its row and column of the cache
    // become -1. Returns the slot, or -1 when the table is full.
    int32_t take_slot();
    // The slot's unit leaves play. Out-of-range slots are ignored.
    void release_slot(int32_t slot);
    // New game, embark, arena: every slot free, every cell -1, next free 0.
    void reset();

    int32_t &relation(int32_t slot_a, int32_t slot_b) {
        return (*unit_relation_cache)[static_cast<size_t>(slot_b) * unit_slot_count + static_cast<size_t>(slot_a)];
    }
};
