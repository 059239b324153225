#pragma once
// Seeds: a stack of one plant's seeds (the class is in item_kinds.h).

#include <cstdint>

#include "items/item_kinds.h"

inline constexpr int16_t item_seeds_first_plant_material = 419;

// A new stack of one seed, filed in worldst::items.
item_seedsst *item_seed_new();
