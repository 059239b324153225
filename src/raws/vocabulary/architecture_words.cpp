#include "raws/vocabulary/architecture_words.h"

#include <algorithm>
#include <cstddef>
#include <limits>

namespace {

constexpr std::array<const char *, ARCHITECTURE_ELEMENT_COUNT> architecture_element_names = {
    "paved outdoor area", "uneven pillars", "square of pillars",  "pillars on the perimeter",
    "upper floors",       "lower floors",   "water pool",         "lava pool",
    "stagnant pool",      "open structure", "paved indoor areas", "detailed surfaces",
};

struct architecture_leaning_rowst {
    int16_t sphere, leaning, reason;
    int32_t sign;
};

// (sphere, leaning, reason, sign), each sphere's entries together in the
// order they are appended.
constexpr architecture_leaning_rowst architecture_leaning_rows[] = {
    {2, 9, 2, +1},                                                      // ART
    {3, 10, 0, +1},                                                     // BALANCE
    {7, 12, 0, +1},                                                     // BOUNDARIES
    {8, 5, 0, +1},   {8, 1, 0, -1},                                     // CAVERNS
    {9, 2, 4, -1},   {9, 10, 4, -1},  {9, 11, 0, +1},                   // CHAOS
    {12, 6, 0, +1},                                                     // COASTS
    {18, 5, 2, +1},  {18, 13, 0, +1},                                   // DARKNESS
    {19, 4, 2, +1},  {19, 3, 2, +1},                                    // DAWN
    {20, 4, 2, +1},  {20, 3, 2, +1},                                    // DAY
    {22, 2, 4, -1},  {22, 10, 4, -1}, {22, 11, 0, +1},                  // DEFORMITY
    {23, 9, 2, +1},                                                     // DEPRAVITY
    {24, 2, 0, +1},                                                     // DISCIPLINE
    {25, 8, 2, +1},                                                     // DISEASE
    {27, 4, 2, +1},  {27, 3, 2, +1},                                    // DUSK
    {29, 5, 2, +1},  {29, 1, 2, -1},  {29, 0, 2, -1},                   // EARTH
    {36, 6, 3, +1},                                                     // FISH
    {37, 6, 3, +1},                                                     // FISHING
    {40, 0, 0, +1},  {40, 1, 0, +1},  {40, 4, 0, +1},  {40, 12, 0, +1}, // FORTRESSES
    {41, 3, 0, +1},                                                     // FREEDOM
    {54, 6, 0, +1},                                                     // LAKES
    {55, 2, 0, +1},                                                     // LAWS
    {57, 3, 2, +1},  {57, 14, 0, +1},                                   // LIGHT
    {58, 4, 2, +1},  {58, 3, 2, +1},                                    // LIGHTNING
    {69, 3, 2, +1},                                                     // MIST
    {70, 4, 2, +1},  {70, 3, 2, +1},                                    // MOON
    {71, 4, 0, +1},                                                     // MOUNTAINS
    {72, 8, 2, +1},                                                     // MUCK
    {75, 1, 4, -1},  {75, 0, 4, -1},  {75, 3, 2, +1},                   // NATURE
    {76, 3, 2, +1},                                                     // NIGHT
    {79, 6, 0, +1},                                                     // OCEANS
    {80, 2, 0, +1},                                                     // ORDER
    {81, 9, 0, +1},                                                     // PAINTING
    {84, 1, 2, -1},  {84, 0, 2, -1},                                    // PLANTS
    {87, 3, 2, +1},                                                     // RAIN
    {88, 4, 2, +1},  {88, 3, 2, +1},                                    // RAINBOWS
    {92, 6, 0, +1},                                                     // RIVERS
    {98, 3, 2, +1},                                                     // SEASONS
    {100, 4, 2, +1}, {100, 3, 2, +1},                                   // SKY
    {103, 4, 2, +1}, {103, 3, 2, +1},                                   // STARS
    {104, 4, 2, +1}, {104, 3, 2, +1},                                   // STORMS
    {107, 4, 2, +1}, {107, 3, 2, +1},                                   // SUN
    {110, 4, 2, +1}, {110, 3, 2, +1},                                   // THUNDER
    {115, 1, 4, -1}, {115, 0, 4, -1},                                   // TREES
    {118, 3, 2, +1},                                                    // TWILIGHT
    {121, 7, 0, +1},                                                    // VOLCANOS
    {123, 6, 2, +1},                                                    // WATER
    {125, 4, 2, +1}, {125, 3, 2, +1},                                   // WEATHER
    {126, 4, 2, +1}, {126, 3, 2, +1},                                   // WIND
};

} // namespace

void architectural_element_name(int16_t element, std::string &out) {
    if (element >= 0 && element < ARCHITECTURE_ELEMENT_COUNT)
        out = architecture_element_names[static_cast<size_t>(element)];
    else
        out = "no architectural element";
}

void architectural_element_leanings(int16_t element, std::vector<int16_t> &leanings) {
    leanings.clear();
    switch (element) {
    case 0:
        leanings = {0};
        break;
    case 1:
        leanings = {11};
        break;
    case 2:
        leanings = {2, 10};
        break;
    case 3:
        leanings = {12};
        break;
    case 4:
        leanings = {4};
        break;
    case 5:
        leanings = {5};
        break;
    case 6:
        leanings = {6};
        break;
    case 7:
        leanings = {7};
        break;
    case 8:
        leanings = {8};
        break;
    case 9:
        leanings = {3};
        break;
    case 10:
        leanings = {1};
        break;
    case 11:
        leanings = {9};
        break;
    default:
        break;
    }
}

void sphere_architecture_leanings(int16_t sphere, std::vector<int16_t> &leanings, std::vector<int16_t> &reasons,
                                  std::vector<int32_t> &signs) {
    for (const architecture_leaning_rowst &row : architecture_leaning_rows) {
        if (row.sphere != sphere)
            continue;
        leanings.push_back(row.leaning);
        reasons.push_back(row.reason);
        signs.push_back(row.sign);
    }
}

void sum_architecture_leanings(std::array<int32_t, ARCHITECTURE_LEANING_COUNT> &sums,
                               const std::array<int32_t, ARCHITECTURE_SPHERE_COUNT> &weights) {
    // Summed wide so that extreme weights saturate instead of wrapping.
    std::array<int64_t, ARCHITECTURE_LEANING_COUNT> wide{};
    for (const architecture_leaning_rowst &row : architecture_leaning_rows)
        wide[static_cast<size_t>(row.leaning)] += int64_t{row.sign} * weights[static_cast<size_t>(row.sphere)];
    for (size_t i = 0; i < sums.size(); ++i)
        sums[i] = static_cast<int32_t>(
            std::clamp<int64_t>(wide[i], std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}
