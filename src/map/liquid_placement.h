#pragma once
// Placing water and magma on a tile (local_blockst::set_tile_liquid and what
// it sets off: the deep-liquid bit, connectivity, wake-up, pressure,
// temperatures, water and magma arriving, magma meeting water), and the
// pressure marks of full liquid bodies.

#include <cstdint>

struct local_blockst;
struct itemst;

inline constexpr uint32_t designation_deep_liquid = 0x4000000;
inline constexpr uint32_t designation_pressure = 0x8000000;
// A natural wall that liquid drains into (an outlet of a spread).
inline constexpr uint32_t designation_drains = 0x400000;

// The tile's temperature target at rest, without magma beside it.
uint16_t liquid_resting_temperature_target(const local_blockst &block, int16_t x, int16_t y);
// Whether magma at this temperature burns the item (corpses by their
// creature's fire immunity, creature and plant materials unless safe, ...).
bool liquid_magma_burns_item(const itemst &item);
// The connectivity notices, skipped while a full recomputation is pending.
void liquid_notice_impassable(int16_t x, int16_t y, int16_t z);
void liquid_notice_walkable(int16_t x, int16_t y, int16_t z);

// Pressure marks of the body the last spread reached (its flood marks equal
// the stamp), starting at the tile.
void liquid_pressure_mark(local_blockst &block, int16_t x, int16_t y, int32_t stamp);
// Clears the pressure bit of every tile of the liquid body at or above the
// tile's level. Keeps visit marks of its own, so it may run inside a spread.
void liquid_pressure_clear(local_blockst &block, int16_t x, int16_t y);
