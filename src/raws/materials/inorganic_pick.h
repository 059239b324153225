#pragma once
// Choosing inorganics: the least-used stone for a new layer and random stones
// by their flags. Every choice among n candidates takes one draw (none for 0
// or 1 candidates) and candidates stand in index order, so a pushed seed
// repeats the choice.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

struct inorganic_rawst;

// Required and forbidden flags; only the first count entries of each list are
// read (a count of 0 or less skips the list, counts past 10 read 10).
struct inorganic_flag_filterst {
    std::array<int32_t, 10> required_inorganic_flags{};
    std::array<int32_t, 10> required_material_flags{};
    std::array<int32_t, 10> forbidden_inorganic_flags{};
    std::array<int32_t, 10> forbidden_material_flags{};
    int32_t required_inorganic_count = 0;
    int32_t required_material_count = 0;
    int32_t forbidden_inorganic_count = 0;
    int32_t forbidden_material_count = 0;
};

// The stone of the layer type whose use counter for the region kind (kinds
// 2-5 the second counter, others the first) is lowest, at random among equals;
// its counter then rises by one (up to 1000). -1 when no stone forms such
// layers.
int16_t inorganic_raws_pick_least_used(int32_t layer_type, int32_t region_kind);

// Among the inorganics that have inorganic flag a and material flag b (-1
// skips the test) and lack inorganic flag c and material flag d (a negative
// flag skips the test), one at random; -1 when none does.
int32_t pick_random_raw_by_flags(int32_t a, int32_t b, int32_t c, int32_t d);
// The same over a list of one's own.
int32_t pick_random_raw_by_flags(const std::vector<std::unique_ptr<inorganic_rawst>> &inorganics, int32_t a, int32_t b,
                                 int32_t c, int32_t d);

// A low-value inorganic that is not SPECIAL and whose material has the flag;
// -1 when none does.
int32_t pick_random_raw_with_flag(int32_t material_flag);

// An inorganic that passes the filter; -1 when none does.
int32_t inorganic_raws_pick_by_filter(const inorganic_flag_filterst &filter);
