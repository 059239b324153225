#pragma once
// Per-tile events a map block may hold: the spoor creatures leave and the
// material spattered on its tiles. Only what the shared helpers use so far;
// the map code grows the same records.

#include <array>
#include <cstdint>

#include "map/map_fwd.h"

// Spoor flags: bit 1 always; 0x20 when the caller asks for it; the direction
// of travel in 0x02-0x1e; the age class in 0x80 and 0x100.
inline constexpr int32_t spoor_flag_present = 1;
inline constexpr int32_t spoor_flag_caller = 0x20;

// What one tile's spoor says.
struct spoor_entryst {
    int32_t flags = 0;
    int32_t caste_value = -1; // the caste's spoor record value (hard floors only)
    int32_t body_part = -1;   // the standing part that left it (hard floors only)
};

// The spoor of one block: one entry per tile, [x mod 16][y mod 16].
struct block_square_event_spoorst {
    std::array<std::array<spoor_entryst, 16>, 16> entries{};
    std::array<uint16_t, 16> marked{}; // bit y of marked[x]: the tile holds spoor
    int32_t year = -1;                 // when spoor was last left
    int32_t tick = -1;
};

// Material spattered over the tiles of one block.
struct block_square_event_material_spatterst {
    int16_t mat_type = -1;
    int32_t mat_index = -1;
    int32_t owner = -1;
    std::array<std::array<uint8_t, 16>, 16> amount{};
};

// A tile's leading spatter; mat_type -1 when it has none.
struct top_spatterst {
    int16_t mat_type = -1;
    int32_t mat_index = -1;
    int32_t owner = -1;
    int32_t amount = 0;
};

// Stores the entry for tile (x, y) of the block (low four bits count), marks
// the tile and stamps the current time; makes the block's spoor event when needed.
void block_set_spoor(local_blockst &block, int16_t x, int16_t y, const spoor_entryst &entry);
// worldst::get_top_spatter_at and worldst::set_spoor_at reach these through
// the tile's block (world/world.h).
