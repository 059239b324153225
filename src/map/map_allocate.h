#pragma once
// Making the blocks and columns of the loaded local map, and the spatter
// settling that adding spatter asks for.

#include <cstdint>

// Settling spatter on a square (core/natural_floor.cpp).
void settle_spatter_at(int16_t x, int16_t y, int16_t z);
