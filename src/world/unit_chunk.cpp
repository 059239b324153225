#include "world/unit_chunk.h"

#include "items/item.h"
#include "units/unit.h"
#include "world/world.h"

unit_chunk_slotst::unit_chunk_slotst() = default;
unit_chunk_slotst::~unit_chunk_slotst() = default;
unit_chunk_slotst::unit_chunk_slotst(unit_chunk_slotst &&) noexcept = default;
unit_chunk_slotst &unit_chunk_slotst::operator=(unit_chunk_slotst &&) noexcept = default;

unit_chunkst::unit_chunkst() = default;
unit_chunkst::~unit_chunkst() = default;

void unit_chunk_release_slot(unit_chunkst &chunk, int32_t slot) {
    if (slot < 0 || slot >= static_cast<int32_t>(chunk.slots.size()))
        return;
    unit_chunk_slotst &entry = chunk.slots[static_cast<size_t>(slot)];
    entry.items.clear();
    entry.unit.reset();
}

void unit_chunk_delete(unit_chunkst *chunk) {
    if (chunk == nullptr)
        return;
    for (size_t i = world.unit_chunks.size(); i-- > 0;)
        if (world.unit_chunks[i].get() == chunk) {
            std::unique_ptr<unit_chunkst> owned = std::move(world.unit_chunks[i]);
            world.unit_chunks.erase(world.unit_chunks.begin() + static_cast<std::ptrdiff_t>(i));
            std::erase(world.unit_chunks.save, chunk);
            return;
        }
}
