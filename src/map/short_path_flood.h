#pragma once
// The directions moving liquid leaves on the squares it passes (members of
// worldst: short_path_flood, mark_flow_between, get_flow_direction).
//
// The flow word of a square: bits 0-2 the countdown of the last marked move
// (7 when marked), bits 3-5 that move's direction, bits 6-9 the short-path
// flood's direction back towards its parent square, bits 10-15 the flood
// distance from its source (0-63).

#include <cstddef>
#include <cstdint>

inline constexpr uint16_t flow_countdown_mask = 0x7;
inline constexpr uint16_t flow_move_mask = 0x38;
inline constexpr int32_t flow_move_shift = 3;
inline constexpr uint16_t flow_direction_mask = 0x3C0;
inline constexpr int32_t flow_direction_shift = 6;
inline constexpr int32_t flow_distance_shift = 10;
inline constexpr int32_t flow_distance_far = 63;

// Flood direction codes.
inline constexpr uint16_t flow_direction_down = 8;
inline constexpr uint16_t flow_direction_source = 9;

inline constexpr int16_t short_path_flood_source_ticks = 10000;
inline constexpr size_t short_path_flood_source_limit = 1000;

// One tick of the recent-source list: every entry ages, those at 0 leave.
void short_path_flood_age_sources();
// The flood direction code whose step is (dx, dy), each -1 to 1; 0 for (0, 0).
uint16_t flow_direction_code(int32_t dx, int32_t dy);
