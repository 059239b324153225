#pragma once
// After a map change near buildings: the requests that raise the building
// handler's bridge and machine flags, and the bridge support check the
// building tick then runs (members of worldst).

#include <cstdint>

#include "buildings/buildings_fwd.h"

inline constexpr int16_t bridge_flag_remove = 0x8;
inline constexpr int16_t bridge_flag_anchored = 0x10;

// Stand-in: building_bridgest::update_anchor of the building code replaces
// this seam; null leaves the anchored bit as it is.
extern void (*bridge_update_anchor_seam)(building_bridgest &bridge);
