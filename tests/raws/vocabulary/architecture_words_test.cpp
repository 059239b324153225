#include "raws/vocabulary/architecture_words.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

TEST(ArchitectureWords, ElementNamesAndTheirLeanings) {
    struct casest {
        int16_t element;
        const char *name;
        std::vector<int16_t> leanings;
    };
    const casest cases[] = {
        {0, "paved outdoor area", {0}},       {1, "uneven pillars", {11}},
        {2, "square of pillars", {2, 10}},    {3, "pillars on the perimeter", {12}},
        {9, "open structure", {3}},           {10, "paved indoor areas", {1}},
        {11, "detailed surfaces", {9}},       {12, "no architectural element", {}},
        {-1, "no architectural element", {}},
    };
    for (const casest &c : cases) {
        std::string text = "old";
        architectural_element_name(c.element, text);
        EXPECT_EQ(text, c.name) << c.element;
        std::vector<int16_t> leanings = {99, 98};
        architectural_element_leanings(c.element, leanings);
        EXPECT_EQ(leanings, c.leanings) << c.element;
    }
}

TEST(ArchitectureWords, SphereEntriesAppendInOrder) {
    struct casest {
        int16_t sphere;
        std::vector<int16_t> leanings, reasons;
        std::vector<int32_t> signs;
    };
    const casest cases[] = {
        {2, {9}, {2}, {1}},                              // ART
        {9, {2, 10, 11}, {4, 4, 0}, {-1, -1, 1}},        // CHAOS
        {29, {5, 1, 0}, {2, 2, 2}, {1, -1, -1}},         // EARTH
        {40, {0, 1, 4, 12}, {0, 0, 0, 0}, {1, 1, 1, 1}}, // FORTRESSES
        {75, {1, 0, 3}, {4, 4, 2}, {-1, -1, 1}},         // NATURE
        {126, {4, 3}, {2, 2}, {1, 1}},                   // WIND
        {0, {}, {}, {}},                                 // AGRICULTURE has none
        {130, {}, {}, {}},
        {-1, {}, {}, {}},
    };
    for (const casest &c : cases) {
        std::vector<int16_t> leanings = {-7}, reasons = {-7};
        std::vector<int32_t> signs = {-7};
        sphere_architecture_leanings(c.sphere, leanings, reasons, signs);
        std::vector<int16_t> want_leanings = {-7}, want_reasons = {-7};
        std::vector<int32_t> want_signs = {-7};
        want_leanings.insert(want_leanings.end(), c.leanings.begin(), c.leanings.end());
        want_reasons.insert(want_reasons.end(), c.reasons.begin(), c.reasons.end());
        want_signs.insert(want_signs.end(), c.signs.begin(), c.signs.end());
        EXPECT_EQ(leanings, want_leanings) << c.sphere;
        EXPECT_EQ(reasons, want_reasons) << c.sphere;
        EXPECT_EQ(signs, want_signs) << c.sphere;
    }
}

TEST(ArchitectureWords, LeaningSums) {
    using weightst = std::array<int32_t, ARCHITECTURE_SPHERE_COUNT>;
    using sumst = std::array<int32_t, ARCHITECTURE_LEANING_COUNT>;
    struct casest {
        std::vector<std::pair<int, int32_t>> weights;
        sumst want;
    };
    constexpr int32_t max = std::numeric_limits<int32_t>::max();
    const casest cases[] = {
        {{{9, 100}, {80, 100}}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -100, 100, 0, 0, 0}}, // CHAOS and ORDER
        {{{40, 100}}, {100, 100, 0, 0, 100, 0, 0, 0, 0, 0, 0, 0, 100, 0, 0}},        // FORTRESSES
        {{{40, -100}}, {-100, -100, 0, 0, -100, 0, 0, 0, 0, 0, 0, 0, -100, 0, 0}},
        {{{0, 100}, {2, 0}}, {}}, // no entries; weight 0
        // Two sky spheres at the top of the range saturate rather than wrap.
        {{{19, max}, {20, max}}, {0, 0, 0, max, max, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const casest &c : cases) {
        weightst weights{};
        for (const auto &[sphere, weight] : c.weights)
            weights[static_cast<size_t>(sphere)] = weight;
        sumst sums;
        sums.fill(55);
        sum_architecture_leanings(sums, weights);
        EXPECT_EQ(sums, c.want);
    }
}
