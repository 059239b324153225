#pragma once
// Making the blocks and columns of the loaded local map, and the spatter
// settling that adding spatter asks for.

#include <cstdint>

// Stand-in: settling spatter on a square (chasms, pits, ash and magma clear
// it; water records a wet position) comes with the natural-floor code; until
// then it does nothing.
void settle_spatter_at(int16_t x, int16_t y, int16_t z);
