#include "raws/vocabulary/creature_forms.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "core/random.h"

namespace {

std::vector<int16_t> creature_forms_test_ranges(std::initializer_list<std::pair<int16_t, int16_t>> ranges) {
    std::vector<int16_t> out;
    for (const auto &[first, last] : ranges)
        for (int16_t f = first; f <= last; ++f)
            out.push_back(f);
    return out;
}

int32_t creature_forms_test_bits(std::initializer_list<int> bits) {
    uint32_t v = 0;
    for (int b : bits)
        v |= 1u << b;
    return static_cast<int32_t>(v);
}

} // namespace

TEST(CreatureForms, SpotValues) {
    struct casest {
        int16_t form;
        const char *name;
        uint8_t tile;
        int32_t min_size;
        int16_t layout, animal_class, front, rear;
        int32_t flags;
        int32_t weight;
    };
    const casest cases[] = {
        {0, "blob", 'B', 70000, 0, 7, -1, -1, creature_forms_test_bits({20}), 1000},
        {1, "humanoid", 'H', 70000, 11, 7, -1, -1, 0, 1000},
        {2, "quadruped", 'Q', 70000, 9, 7, -1, -1, creature_forms_test_bits({31}), 1000},
        {14, "mantis", 'I', 70000, 9, 1, -1, -1, creature_forms_test_bits({0, 2, 18, 31}), 22},
        {53, "lobster", 157, 70000, 6, 1, -1, -1, creature_forms_test_bits({9, 10}), 250},
        {69, "lizard", 'L', 70000, 9, 4, 4, 4, creature_forms_test_bits({10, 21, 26}), 198},
        {87, "theropod", 'T', 2000000, 11, 5, 4, 4, creature_forms_test_bits({10, 21}), 250},
        {138, "oriole", 'O', 70000, 12, 6, -1, 3, creature_forms_test_bits({13, 14, 27}), 13},
        {188, "ape", 'A', 200000, 13, 0, 5, 5, creature_forms_test_bits({23, 26}), 14},
        {211, "walrus", 'W', 2000000, 8, 0, -1, -1, creature_forms_test_bits({15, 26}), 14},
        {213, "elephant", 'E', 7000000, 9, 0, -1, -1, creature_forms_test_bits({10, 16, 26}), 14},
        {234, "bull", 'B', 1500000, 9, 0, -1, -1, creature_forms_test_bits({10, 24, 26}), 14},
    };
    for (const casest &c : cases) {
        random_creature_formst f;
        random_creature_form_set(f, c.form);
        EXPECT_EQ(f.form, c.form);
        EXPECT_EQ(f.name, c.name) << c.form;
        EXPECT_EQ(f.tile, c.tile) << c.form;
        EXPECT_EQ(f.min_body_size, c.min_size) << c.form;
        EXPECT_EQ(f.layout, c.layout) << c.form;
        EXPECT_EQ(f.animal_class, c.animal_class) << c.form;
        EXPECT_EQ(f.front_digits, c.front) << c.form;
        EXPECT_EQ(f.rear_digits, c.rear) << c.form;
        EXPECT_EQ(f.flags, c.flags) << c.form;
        EXPECT_EQ(random_creature_form_weight(c.form), c.weight) << c.form;
    }

    int32_t total = 0;
    for (int16_t f = 0; f < random_creature_form_count; ++f)
        total += random_creature_form_weight(f);
    EXPECT_EQ(total, 13372);
}

TEST(CreatureForms, OutOfRangeKeepsDefaults) {
    for (int16_t form : {int16_t{-1}, int16_t{235}, int16_t{-32768}}) {
        random_creature_formst f;
        random_creature_form_set(f, form);
        EXPECT_EQ(f.name, "");
        EXPECT_EQ(f.flags, 0);
        EXPECT_EQ(f.min_body_size, 1);
        EXPECT_EQ(f.animal_class, 7);
        EXPECT_EQ(f.tile, 'C');
        EXPECT_EQ(random_creature_form_weight(form), 0);
        EXPECT_FALSE(random_creature_form_is_four_legged(form));
    }
}

TEST(CreatureForms, Candidates) {
    const random_creature_contextst vile_excluded{1};
    const random_creature_contextst vile_allowed{0};
    std::vector<int16_t> forms;
    std::vector<int32_t> weights;

    random_creature_form_candidates(forms, weights, false, true, nullptr, true);
    EXPECT_EQ(forms, creature_forms_test_ranges(
                         {{69, 75}, {83, 83}, {166, 191}, {194, 200}, {202, 210}, {212, 221}, {223, 234}}));
    const auto heaviest = std::max_element(weights.begin(), weights.end());
    EXPECT_EQ(forms[static_cast<size_t>(heaviest - weights.begin())], 69);
    EXPECT_EQ(*heaviest, 198);

    // Basic forms are not four-legged, allowed or not.
    random_creature_form_candidates(forms, weights, true, true, nullptr, false);
    EXPECT_EQ(std::count_if(forms.begin(), forms.end(), [](int16_t f) { return f <= 2; }), 0);
    EXPECT_EQ(forms.front(), 63);

    random_creature_form_candidates(forms, weights, true, false, nullptr, false);
    EXPECT_EQ(forms.size(), 235u);
    random_creature_form_candidates(forms, weights, true, false, &vile_allowed, false);
    EXPECT_EQ(forms.size(), 235u);
    random_creature_form_candidates(forms, weights, true, false, &vile_excluded, false);
    for (int16_t gone : {0, 47, 59, 77, 109, 115})
        EXPECT_EQ(std::count(forms.begin(), forms.end(), gone), 0) << gone;
    EXPECT_EQ(forms.size(), 235u - 31u);
    random_creature_form_candidates(forms, weights, false, false, nullptr, true);
    EXPECT_EQ(forms.size(), 235u - 3u - 30u);
    EXPECT_EQ(forms.front(), 3);
}

TEST(CreatureForms, PickDrawsOnceByWeight) {
    const random_creature_contextst vile_excluded{1};
    std::vector<int16_t> forms;
    std::vector<int32_t> weights;
    random_creature_form_candidates(forms, weights, true, false, &vile_excluded, false);
    for (uint32_t seed : {1u, 77u, 123456u}) {
        random_push_seed(seed);
        const int32_t want = random_weighted_index(weights);
        const uint32_t after = random_next();
        random_pop();

        random_push_seed(seed);
        const auto got = random_creature_form_pick(true, false, &vile_excluded, false);
        EXPECT_EQ(random_next(), after) << "one weighted draw, no more";
        random_pop();
        ASSERT_NE(got, nullptr);
        EXPECT_EQ(got->form, forms[static_cast<size_t>(want)]) << seed;
        EXPECT_FALSE(random_creature_form_is_vile(got->form));
        random_creature_formst expect;
        random_creature_form_set(expect, got->form);
        EXPECT_EQ(got->name, expect.name);
        EXPECT_EQ(got->flags, expect.flags);
    }
}
