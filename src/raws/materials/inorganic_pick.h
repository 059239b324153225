#pragma once
// Picking an inorganic at random by its flags and its material's flags.

#include <cstdint>
#include <memory>
#include <vector>

struct inorganic_rawst;

// Among the inorganics that have inorganic flag a and material flag b and lack
// inorganic flag c and material flag d (-1 skips a test), one uniformly at
// random (no draw when exactly one qualifies); -1 when none does.
// Stand-in: the inorganic queries of the materials code replace it.
int32_t pick_random_raw_by_flags(const std::vector<std::unique_ptr<inorganic_rawst>> &inorganics, int32_t a, int32_t b,
                                 int32_t c, int32_t d);
