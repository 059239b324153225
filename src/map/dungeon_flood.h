#pragma once
// How deep inside a site every reachable square lies: a breadth-first flood
// from the open air on the border of the site's rectangle, walking as a
// creature would, labels each square it reaches with 2 + (wave / 10) (1 for
// the seeds) in the blocks' flood labels, and counts the squares per label.

#include <array>
#include <cstdint>

// [0] squares reached, [1] subterranean ones among them, [2] unused,
// [label + 2] squares per label 1-19999.
inline constexpr int32_t dungeon_flood_result_size = 20002;
inline constexpr int16_t dungeon_flood_label_max = 19999;
using dungeon_flood_resultst = std::array<int32_t, dungeon_flood_result_size>;
