#include "core/skill_labor.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace {

struct skill_labor_pairst {
    int16_t skill;
    int16_t labor;
};

// Ascending by skill; a skill not listed trains no labour.
constexpr skill_labor_pairst skill_labor_table[] = {
    {0, 0},
    {1, 10},
    {2, 11},
    {3, 12},
    {4, 13},
    {5, 15},
    {6, 16},
    {7, 43},
    {8, 26},
    {9, 42},
    {10, 24},
    {11, 25},
    {12, 28},
    {13, 32},
    {14, 29},
    {15, 30},
    {16, 33},
    {17, 34},
    {18, 35},
    {19, 36},
    {20, 37},
    {21, 38},
    {22, 39},
    {23, 40},
    {24, 41},
    {25, 45},
    {26, 56},
    {27, 46},
    {28, 47},
    {29, 48},
    {30, 50},
    {31, 51},
    {32, 52},
    {33, 53},
    {34, 49},
    {35, 55},
    {36, 27},
    {37, 54},
    {47, 57},
    {48, 58},
    {49, 59},
    {55, 60},
    {57, 44},
    {58, 14},
    {59, 21},
    {60, 17},
    {61, 18},
    {62, 19},
    {63, 20},
    {65, 64},
    {66, 62},
    {67, 31},
    {68, 61},
    {69, 63},
    {70, 65},
    {109, 66},
    {110, 67},
    {111, 68},
    {112, 69},
    {113, 70},
    {114, 71},
    {115, 72},
    {117, 78},
    {133, 81},
    {134, 82},
};

} // namespace

int32_t skill_to_labor(int16_t skill) {
    const auto *end = std::end(skill_labor_table);
    const auto *at = std::lower_bound(std::begin(skill_labor_table), end, skill,
                                      [](const skill_labor_pairst &p, int16_t s) { return p.skill < s; });
    return at != end && at->skill == skill ? at->labor : -1;
}
