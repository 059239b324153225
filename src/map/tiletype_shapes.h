#pragma once
// More tile type families: the remaining material groups, fortifications,
// floor surfaces, climbing, two sets the adventure screens use, and the
// directions a track tile connects. Codes outside 0-694 give false or 0.

#include <cstdint>

bool tiletype_is_fortification(int16_t tiletype);
bool tiletype_is_material_group_b(int16_t tiletype);
bool tiletype_is_material_group_c(int16_t tiletype);
bool tiletype_is_material_group_d(int16_t tiletype);
bool tiletype_is_floor_surface(int16_t tiletype);
bool tiletype_in_adventure_set_a(int16_t tiletype);
bool tiletype_in_adventure_set_b(int16_t tiletype);
bool tiletype_is_climbable(int16_t tiletype);

// Track direction bits.
inline constexpr uint32_t track_dir_a = 0x40000;  // bit 18
inline constexpr uint32_t track_dir_b = 0x80000;  // bit 19
inline constexpr uint32_t track_dir_c = 0x100000; // bit 20
inline constexpr uint32_t track_dir_d = 0x200000; // bit 21

// The directions the track connects (a single end counts as its straight
// line); 0 for a tile that is not a track.
uint32_t track_shape_directions(int16_t tiletype);
// The straight axis of the shape when it has one, else all four bits; 0 for
// a tile that is not a track.
uint32_t track_shape_axes(int16_t tiletype);
