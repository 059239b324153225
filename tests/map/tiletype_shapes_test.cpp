#include "map/tiletype_shapes.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

namespace {

using predicate = bool (*)(int16_t);

// Every code 0-694 and a few outside: true exactly on the listed ranges.
void expect_set(predicate test, std::initializer_list<std::pair<int, int>> ranges, const char *name) {
    for (int t = -2; t <= 700; ++t) {
        bool inside = false;
        for (auto [a, b] : ranges)
            inside = inside || (t >= a && t <= b);
        EXPECT_EQ(test(static_cast<int16_t>(t)), inside) << name << " " << t;
    }
    EXPECT_FALSE(test(-30000)) << name;
}

} // namespace

TEST(TiletypeShapes, PredicateSets) {
    expect_set(tiletype_is_fortification, {{65, 65}, {322, 323}, {356, 356}, {432, 432}, {490, 490}},
               "fortification");
    expect_set(tiletype_is_material_group_b,
               {{36, 38}, {44, 44}, {80, 80}, {234, 234}, {265, 283}, {322, 322}, {324, 327}, {336, 339},
                {399, 399}, {405, 408}, {530, 544}, {620, 634}},
               "group b");
    expect_set(tiletype_is_material_group_c,
               {{45, 45}, {61, 63}, {81, 81}, {235, 235}, {284, 302}, {323, 323}, {328, 331}, {340, 343},
                {400, 400}, {409, 412}, {545, 559}, {635, 649}},
               "group c");
    expect_set(tiletype_is_material_group_d,
               {{46, 46}, {58, 60}, {82, 82}, {236, 236}, {413, 445}, {560, 574}, {650, 664}}, "group d");
    expect_set(tiletype_is_floor_surface,
               {{19, 19}, {43, 47}, {238, 240}, {254, 258}, {332, 355}, {383, 386}, {390, 397}, {401, 412},
                {437, 440}, {442, 445}, {515, 589}},
               "floor surface");
    expect_set(tiletype_in_adventure_set_a, {{2, 3}, {89, 90}, {361, 368}, {465, 472}}, "adventure a");
    expect_set(tiletype_in_adventure_set_b, {{257, 257}, {261, 261}, {348, 355}}, "adventure b");
    expect_set(tiletype_is_climbable,
               {{65, 65}, {74, 74}, {79, 83}, {92, 92}, {118, 126}, {132, 132}, {158, 166}, {172, 174},
                {215, 215}, {261, 261}, {265, 331}, {356, 360}, {413, 436}, {446, 464}, {490, 510}},
               "climbable");
}

TEST(TiletypeShapes, EdgesNamedForTheSets) {
    EXPECT_FALSE(tiletype_is_fortification(321));
    EXPECT_FALSE(tiletype_is_fortification(324));
    EXPECT_TRUE(tiletype_is_fortification(322));
    EXPECT_TRUE(tiletype_is_fortification(323));
    EXPECT_FALSE(tiletype_in_adventure_set_b(347));
    EXPECT_TRUE(tiletype_in_adventure_set_b(348));
    EXPECT_TRUE(tiletype_in_adventure_set_b(355));
}

TEST(TiletypeShapes, TrackShapesInEveryGroup) {
    struct Shape {
        int k;
        uint32_t directions, axes;
    } shapes[] = {
        {0, 0xC0000, 0xC0000},     {1, 0xC0000, 0xC0000},     {2, 0x300000, 0x300000},   {3, 0x300000, 0x300000},
        {4, 0xC0000, 0xC0000},     {5, 0x140000, 0x3C0000},   {6, 0x240000, 0x3C0000},   {7, 0x180000, 0x3C0000},
        {8, 0x280000, 0x3C0000},   {9, 0x300000, 0x300000},   {10, 0x1C0000, 0x3C0000},  {11, 0x2C0000, 0x3C0000},
        {12, 0x340000, 0x3C0000},  {13, 0x380000, 0x3C0000},  {14, 0x3C0000, 0x3C0000},
    };
    for (int group = 0; group < 12; ++group)
        for (const Shape &s : shapes) {
            int16_t t = static_cast<int16_t>(515 + group * 15 + s.k);
            EXPECT_EQ(track_shape_directions(t), s.directions) << t;
            EXPECT_EQ(track_shape_axes(t), s.axes) << t;
        }
    EXPECT_EQ(track_shape_directions(515), 0xC0000u);
    EXPECT_EQ(track_shape_directions(694), 0x3C0000u);
    for (int16_t t : {int16_t(514), int16_t(695), int16_t(0), int16_t(-1), int16_t(32767)}) {
        EXPECT_EQ(track_shape_directions(t), 0u) << t;
        EXPECT_EQ(track_shape_axes(t), 0u) << t;
    }
}
