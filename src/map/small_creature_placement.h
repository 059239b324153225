#pragma once
// The small creatures that come onto the map with a site or a region tile:
// webs, vermin colonies and swarms (worldst::place_small_creatures).

#include <cstdint>

// Stand-in: the world tick's worldst::get_square_feature_indices replaces
// this. It gives the map feature (index in its world square's list) and the
// underground layer of a square; null answers -1, -1.
extern void (*small_creature_square_indices)(int16_t x, int16_t y, int16_t z, int16_t &feature, int32_t &layer);

// Squares a web cluster keeps from the low and the high edges of its area.
inline constexpr int32_t small_creature_web_low_margin = 2;
inline constexpr int32_t small_creature_web_high_margin = 3;
// Colonies (flag 0x04) and swarms (flag 0x02) keep this many squares from
// their own kind, counted as the largest of the three coordinate distances.
inline constexpr int32_t small_creature_group_spacing = 20;
