#pragma once
// The single-square questions of building placement, farm plots, roads,
// constructions and cave-ins (members of worldst): reasons use the placement
// reason codes of the building code.

#include <cstdint>

inline constexpr int16_t placement_ok = 0;
inline constexpr int16_t placement_blocked = 6;
inline constexpr int16_t placement_building_present = 12;
inline constexpr int16_t placement_too_close_to_edge = 14;
inline constexpr int16_t placement_needs_soil_or_mud = 20;
inline constexpr int16_t placement_needs_soil = 21;

// A natural floor a construction may stand on.
bool tiletype_is_buildable_floor(int16_t tiletype);
