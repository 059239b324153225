#pragma once
// After a map change near buildings: the requests that raise the building
// handler's bridge and machine flags, and the bridge support check the
// building tick then runs (members of worldst); the world construction that
// passes through a square.

#include <cstdint>

#include "buildings/buildings_fwd.h"

struct buildingst;

inline constexpr int16_t bridge_flag_remove = 0x8;
inline constexpr int16_t bridge_flag_anchored = 0x10;

// Stand-in: building_bridgest::update_anchor of the building code replaces
// this seam; null leaves the anchored bit as it is.
extern void (*bridge_update_anchor_seam)(building_bridgest &bridge);

// Every square of the building's rectangle on its level has a standable tile
// (a missing block counts as tile 0).
bool building_is_fully_standable(const buildingst &building);

// buildingst::remove_from_world (quiet, announce) under the map code's name.
void building_remove_from_world(buildingst &building, int32_t a, int32_t b);
