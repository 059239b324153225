#include "raws/vocabulary/sphere_ethics.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

TEST(SphereEthics, AffinityByPatternAndResponse) {
    struct casest {
        int16_t action, response, sphere;
        int32_t want;
    };
    const casest cases[] = {
        {8, 1, 1, -100},    {0, 13, 73, -100}, {0, 10, 73, -50},  {0, 3, 73, 0},
        {3, 1, 1, 0},       {12, 16, 73, 0},   {2, 9, 122, -100}, // torturing animals accepted: the animals sphere
                                                                  // opposes
        {8, 12, 1, 100},                                          // punished
        {8, 9, 1, 50},                                            // shunned
        {8, 4, 1, 0},                                             // neither
        {8, 0, 1, 0},                                             // not applicable
        {0, 1, 73, 100},                                          // killing members accepted: murder embodies it
        {0, 16, 73, 100},                                         // required
        {1, 14, 73, -100},                                        // capital punishment
        {1, 15, 73, -50},                                         // unthinkable
        {2, 11, 122, -100},                                       // war against enemies: punished
        {2, 10, 122, -100},                                       // condemned
        {2, 1, 122, 0},                                           // approved
        {3, 1, 1, 0},                                             // opposes mildly: approving is 0
        {21, 13, 36, 100},                                        // exile
        {4, 8, 84, 50},                                           // misguided
        {19, 1, 122, 100},                                        // trophy of war
        {20, 12, 122, 0},   {10, 1, 78, -100},                    // oath breaking accepted, oaths oppose
        {9, 1, 78, 0},                                            // treason does not concern oaths
        {11, 16, 56, 100},  {16, 1, 41, -100}, {12, 1, 73, 0},    // pair not listed
        {-1, 1, 73, 0},     {0, 1, -1, 0},     {0, 17, 73, 0},    // unknown response counts as neither
        {0, -1, 73, 0},
    };
    for (const casest &c : cases)
        EXPECT_EQ(ethic_sphere_affinity(c.action, c.response, c.sphere), c.want)
            << c.action << " " << c.response << " " << c.sphere;
}

TEST(SphereEthics, ExecutionWeightsAddUp) {
    using weightst = std::array<int32_t, DEATH_CAUSE_COUNT>;
    struct casest {
        std::vector<int16_t> spheres;
        std::vector<std::pair<int, int32_t>> want; // causes not named stay 0
    };
    const casest cases[] = {
        {{35}, {{34, -200}, {35, 200}}}, // FIRE
        {{35, 123}, {}},                 // FIRE and WATER cancel
        {{37}, {{34, 25}, {35, -50}}},   // FISHING
        {{68}, {{31, -200}, {32, 100}, {33, 100}, {34, 25}, {35, 50}, {36, 100}, {37, 15}, {38, 25}}},
        {{9, 80}, {{31, 100}, {32, 100}, {35, 50}}}, // CHAOS and ORDER
        {{100}, {{33, -100}, {34, -100}, {38, 50}}}, // SKY
        {{1, 48, 75}, {{36, 425}}},
        {{111, 111},
         {{31, -400}, {32, 200}, {33, 200}, {34, 50}, {35, 100}, {36, 200}, {37, 30}, {38, 50}}}, // ANIMALS, HUNTING,
                                                                                                  // NATURE
        {{0}, {}},
        {{130}, {}},
        {{-1}, {}},
    };
    for (const casest &c : cases) {
        weightst weights{};
        weights[0] = 7;
        for (int16_t sphere : c.spheres)
            execution_weights_by_sphere(weights, sphere);
        weightst want{};
        want[0] = 7;
        for (const auto &[cause, change] : c.want)
            want[static_cast<size_t>(cause)] = change;
        EXPECT_EQ(weights, want) << c.spheres.front();
    }
}

TEST(SphereEthics, PriestColours) {
    using colourt = std::pair<int16_t, int16_t>; // foreground, brightness
    struct casest {
        int16_t sphere;
        std::vector<colourt> want;
    };
    const casest cases[] = {
        {0, {{6, 0}, {2, 0}, {2, 1}}},
        {2, {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}}},
        {21, {{0, 1}}},
        {36, {{1, 1}, {1, 1}, {3, 1}, {3, 1}}}, // twice each, so each weighs double
        {66, {{7, 0}, {3, 1}, {6, 1}, {7, 1}}},
        {107, {{4, 1}, {6, 1}, {7, 1}}},
        {129, {{2, 1}, {7, 1}}},
        {130, {}},
        {-1, {}},
    };
    for (const casest &c : cases) {
        std::vector<int16_t> fg = {9}, bg = {9}, bright = {9};
        priest_colours_by_sphere(c.sphere, fg, bg, bright);
        ASSERT_EQ(fg.size(), c.want.size() + 1) << c.sphere;
        ASSERT_EQ(bg.size(), fg.size());
        ASSERT_EQ(bright.size(), fg.size());
        for (size_t i = 0; i < c.want.size(); ++i) {
            EXPECT_EQ(fg[i + 1], c.want[i].first) << c.sphere << " " << i;
            EXPECT_EQ(bg[i + 1], 0) << c.sphere << " " << i;
            EXPECT_EQ(bright[i + 1], c.want[i].second) << c.sphere << " " << i;
        }
    }
    // A deity's spheres are visited from the last to the first: DEATH then WAR.
    std::vector<int16_t> fg, bg, bright;
    priest_colours_by_sphere(21, fg, bg, bright);
    priest_colours_by_sphere(122, fg, bg, bright);
    EXPECT_EQ(fg, (std::vector<int16_t>{0, 4, 4}));
    EXPECT_EQ(bright, (std::vector<int16_t>{1, 0, 1}));

    // Every sphere offers something.
    for (int16_t sphere = 0; sphere < 130; ++sphere) {
        std::vector<int16_t> fg, bg, bright;
        priest_colours_by_sphere(sphere, fg, bg, bright);
        EXPECT_FALSE(fg.empty()) << sphere;
    }
}
