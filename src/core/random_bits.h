#pragma once
// A random pick among the set bits of a mask.

#include <cstdint>

// One of the set bits as a single-bit value, chosen uniformly from the
// generator stack; 0 for an empty mask. A mask of one bit draws nothing.
uint32_t random_set_bit(uint32_t mask);
