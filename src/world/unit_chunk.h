#pragma once
// Unit chunks: offloaded units, 100 to a chunk file ("unit-" chunk ".dat"),
// each slot with the unit and the items it carried. The world's unit-chunk
// list owns the chunks read into memory; a chunk owns what its slots hold.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "units/units_fwd.h"

struct itemst;

struct unit_chunk_slotst {
    unit_chunk_slotst();
    ~unit_chunk_slotst();
    unit_chunk_slotst(unit_chunk_slotst &&) noexcept;
    unit_chunk_slotst &operator=(unit_chunk_slotst &&) noexcept;

    std::vector<std::unique_ptr<itemst>> items;
    std::unique_ptr<unitst> unit;
};

struct unit_chunkst {
    unit_chunkst();
    ~unit_chunkst();

    int32_t id = -1;
    std::array<unit_chunk_slotst, 100> slots;
};

// Deletes the items and the unit still in the slot (0-99; others are ignored).
void unit_chunk_release_slot(unit_chunkst &chunk, int32_t slot);
// Takes the chunk out of the world's list and deletes it; a chunk the list
// does not hold (or null) is left alone.
void unit_chunk_delete(unit_chunkst *chunk);
