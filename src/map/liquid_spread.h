#pragma once
// Spreading poured water and magma through connected space, the pressure of
// full bodies, and the current that carries light items and small creatures
// (members of local_blockst and worldst; the pressure walks are in
// map/liquid_placement.h).

#include <cstdint>

// The force of a current over liquid of this depth: units up to that body size are carried.
int32_t liquid_current_force(uint32_t depth);
