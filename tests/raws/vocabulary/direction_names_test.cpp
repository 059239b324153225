#include "raws/vocabulary/direction_names.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

TEST(DirectionNames, CompassWordsAppendToTheCallersText) {
    struct casest {
        int16_t tx, ty, tz;
        const char *want;
    };
    const casest cases[] = {
        {4, 4, 3, "(NW/Below"}, {6, 4, 5, "(NE"},    {4, 6, 7, "(SW/Above"}, {6, 6, 5, "(SE"},
        {4, 5, 5, "(West"},     {6, 5, 5, "(East"},  {5, 4, 5, "(North"},    {5, 6, 6, "(South/Above"},
        {5, 5, 4, "(Below"},    {5, 5, 9, "(Above"}, {5, 5, 5, "(Here"},     {4, 5, 2, "(West/Below"},
    };
    for (const casest &c : cases) {
        std::string text = "(";
        direction_name(5, 5, 5, c.tx, c.ty, c.tz, text);
        EXPECT_EQ(text, c.want) << c.tx << "," << c.ty << "," << c.tz;
    }
}

TEST(DirectionNames, GoodsCategoriesAndTradeFilterOrder) {
    struct namest {
        int16_t category;
        const char *want;
    };
    const namest names[] = {{0, "Leather"}, {58, "Cloth (Yarn)"}, {62, "Sheet"},   {63, "Cups/Mugs/Goblets"},
                            {64, "kept"},   {-1, "kept"},         {-32768, "kept"}};
    for (const namest &n : names) {
        std::string text = "kept";
        goods_category_name(text, n.category);
        EXPECT_EQ(text, n.want) << n.category;
    }

    const int16_t filters[][2] = {{0, -1},  {1, 0},   {4, 58},  {5, 3},   {33, 55}, {44, 56}, {47, 59},
                                  {50, 57}, {55, 51}, {56, 49}, {64, 63}, {65, -1}, {-1, -1}};
    for (const auto &f : filters)
        EXPECT_EQ(trade_filter_goods_category(f[0]), f[1]) << f[0];
    // Every category is offered exactly once.
    bool seen[64] = {};
    for (int16_t p = 1; p <= 64; ++p) {
        int16_t c = trade_filter_goods_category(p);
        ASSERT_TRUE(c >= 0 && c < 64) << p;
        EXPECT_FALSE(seen[c]) << c;
        seen[c] = true;
    }
}

TEST(DirectionNames, BookkeeperLevelsAndThresholds) {
    const int32_t levels[][2] = {{-5, 0},   {99, 0},    {100, 1},   {999, 1},    {1000, 2},
                                 {9999, 2}, {10000, 3}, {99999, 3}, {100000, 4}, {2000000000, 4}};
    for (const auto &l : levels)
        EXPECT_EQ(bookkeeper_precision_level(l[0]), l[1]) << l[0];
    const int32_t thresholds[][2] = {{0, 0}, {1, 100}, {2, 1000}, {3, 10000}, {4, 100000}, {5, 0}, {-1, 0}};
    for (const auto &t : thresholds)
        EXPECT_EQ(bookkeeper_precision_threshold(t[0]), t[1]) << t[0];
    // Each level begins where its threshold says.
    for (int32_t level = 1; level <= 4; ++level) {
        EXPECT_EQ(bookkeeper_precision_level(bookkeeper_precision_threshold(level)), level);
        EXPECT_EQ(bookkeeper_precision_level(bookkeeper_precision_threshold(level) - 1), level - 1);
    }
}

TEST(DirectionNames, RoundToPrecision) {
    struct casest {
        int32_t value, points, wide, want;
        uint8_t approximate;
    };
    constexpr int32_t max = std::numeric_limits<int32_t>::max();
    constexpr int32_t min = std::numeric_limits<int32_t>::min();
    const casest cases[] = {
        {12345, 500, 0, 12000, 1},
        {12345, 500, 1, 12350, 1}, // remainder 5 of 10 rounds up
        {-12345, 500, 0, -12000, 1},
        {10, 50, 0, 10, 0}, // exactly 10^1
        {100, 50, 0, 100, 1},
        {150, 50, 0, 200, 1},
        {99, 50, 0, 100, 1},
        {5, 0, 0, 5, 0},
        {0, 0, 0, 0, 0},
        {1234567, 100, 1, 1235000, 1},
        {1234567, 100000, 0, 1234567, 0},
        {-7, 100000, 1, -7, 0},
        {1234567, 99999, 0, 1235000, 1},
        {1234567, 1000, 2, 1230000, 1}, // only 1 widens
        {9999, 0, 0, 10000, 1},
        {max, 0, 0, 2000000000, 1},
        {min, 0, 0, -2000000000, 1},
        {max, 5000, 0, max, 1}, // 2,150,000,000 would not fit
        {min, 5000, 0, min, 1},
    };
    for (const casest &c : cases) {
        uint8_t approximate = 7;
        EXPECT_EQ(round_to_precision(c.value, c.points, c.wide, approximate), c.want)
            << c.value << " " << c.points << " " << c.wide;
        EXPECT_EQ(approximate, c.approximate) << c.value << " " << c.points << " " << c.wide;
    }
}
