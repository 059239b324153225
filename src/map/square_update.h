#pragma once
// Changes to one map square or a box of them that go through the world
// object: the block wrappers (spoor, grass, ice, spatter, veins, layers),
// tile shape re-derivation in a box, column marks, material dust, and the
// sky exposure of a map column. The operations are members of worldst.

#include <cstdint>

// Designation bits the sky walk writes.
inline constexpr uint32_t designation_lit = 0x4000;
inline constexpr uint32_t designation_subterranean = 0x8000;
inline constexpr uint32_t designation_outside = 0x10000;
inline constexpr uint16_t temperature_beside_magma = 10075;

// Stand-in: the world generator's outdoor temperature of a square's world
// square (seasonal in colony mode, else current) replaces this seam; null
// leaves a newly exposed square's temperature target as it was.
extern bool (*square_outdoor_temperature_seam)(int16_t x, int16_t y, int16_t z, int32_t &temperature);
// Stand-in: the liquid code's local_blockst::magma_heat_around replaces this
// seam; null heats nothing.
extern void (*square_magma_heat_seam)(int16_t x, int16_t y, int16_t z);
// Stand-in: the world tick's flow_contact_burst replaces this seam; null
// hits nobody.
extern void (*square_flow_contact_seam)(int16_t x, int16_t y, int16_t z, int16_t mat_type, int32_t mat_index,
                                        uint16_t temperature);
