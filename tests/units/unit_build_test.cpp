#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <string>

#include "units/unit_build.h"

namespace {

using bshape = body_build_shape;
using bclass = body_build_class;

body_build_measurest unit_build_test_m(int32_t value, int32_t deviation) {
    return {true, value, deviation};
}

const body_build_measurest unit_build_test_absent{};

} // namespace

TEST(UnitBuildTest, ClassesTakeTheFirstRuleThatHolds) {
    struct casest {
        int32_t muscle, fat;
        bclass expected;
    };
    const casest cases[] = {
        {75, 74, bclass::HUGE_MUSCLE},
        {74, 75, bclass::HUGE_FAT},
        {75, 75, bclass::HUGE_MUSCLE_AND_FAT},
        {24, 24, bclass::NONE},
        {-24, -24, bclass::NONE},
        {25, 25, bclass::MUSCULAR_AND_FAT},
        {25, 0, bclass::MUSCULAR},
        {0, 25, bclass::FAT},
        {-75, -74, bclass::NO_MUSCLE},
        {-74, -75, bclass::NO_FAT},
        {-75, -75, bclass::NO_MUSCLE_NO_FAT},
        {-25, -25, bclass::WEAK_AND_SKINNY},
        {50, 50, bclass::VERY_MUSCULAR},
        {25, 50, bclass::VERY_FAT},
        {-50, -50, bclass::VERY_WEAK},
        {-49, -50, bclass::VERY_SKINNY},
        {-25, 0, bclass::WEAK},
        {0, -25, bclass::SKINNY},
        {50, -80, bclass::VERY_MUSCULAR},
        {-80, 30, bclass::NO_MUSCLE},
    };
    for (const casest &c : cases)
        EXPECT_EQ(get_body_build_class(c.muscle, c.fat), c.expected) << c.muscle << " " << c.fat;
}

TEST(UnitBuildTest, VolumeBandsIncludeTheirBounds) {
    // Height alone varies; broadness and length stay at 100.
    struct casest {
        int32_t height;
        bshape expected;
    };
    const casest cases[] = {
        {150, bshape::GIGANTIC},  {149, bshape::VERY_LARGE}, {125, bshape::VERY_LARGE}, {110, bshape::LARGE},
        {109, bshape::AVERAGE},   {91, bshape::AVERAGE},     {90, bshape::SMALL},       {76, bshape::SMALL},
        {75, bshape::VERY_SMALL}, {51, bshape::VERY_SMALL},  {50, bshape::TINY},        {0, bshape::TINY},
        {-1, bshape::TINY},
    };
    for (const casest &c : cases) {
        EXPECT_EQ(
            choose_body_shape(unit_build_test_m(c.height, 0), unit_build_test_m(100, 0), unit_build_test_m(100, 0)),
            c.expected)
            << c.height;
        // Without broadness the product is of two values over 100.
        EXPECT_EQ(choose_body_shape(unit_build_test_m(c.height, 0), unit_build_test_absent, unit_build_test_m(100, 0)),
                  c.expected)
            << c.height;
    }
}

TEST(UnitBuildTest, VolumeIsFormedInSixtyFourBits) {
    // 2,000,000 cubed overflows 32 bits many times; the product must stay
    // positive and gigantic, and a negative product is tiny.
    EXPECT_EQ(
        choose_body_shape(unit_build_test_m(2000000, 0), unit_build_test_m(2000000, 0), unit_build_test_m(2000000, 0)),
        bshape::GIGANTIC);
    EXPECT_EQ(choose_body_shape(unit_build_test_m(-200, 0), unit_build_test_m(100, 0), unit_build_test_m(100, 0)),
              bshape::TINY);
}

TEST(UnitBuildTest, PairsAndSingleMeasures) {
    const auto &none = unit_build_test_absent;
    auto m = [](int32_t d) { return unit_build_test_m(100 + d, d); };
    EXPECT_EQ(choose_body_shape(m(10), m(-10), none), bshape::LANKY);
    EXPECT_EQ(choose_body_shape(none, m(-10), m(10)), bshape::LONG_AND_SLIM);
    EXPECT_EQ(choose_body_shape(m(50), m(50), none), bshape::GIGANTIC);
    EXPECT_EQ(choose_body_shape(m(-50), m(-50), none), bshape::TINY);
    EXPECT_EQ(choose_body_shape(m(60), m(20), none), bshape::LARGE);
    EXPECT_EQ(choose_body_shape(m(-10), m(10), none), bshape::STOUT);
    EXPECT_EQ(choose_body_shape(none, m(10), m(-10)), bshape::STOUT);
    EXPECT_EQ(choose_body_shape(none, m(-10), m(-10)), bshape::SMALL);
    EXPECT_EQ(choose_body_shape(m(0), m(25), none), bshape::VERY_BROAD);
    EXPECT_EQ(choose_body_shape(m(30), m(5), none), bshape::VERY_TALL);
    EXPECT_EQ(choose_body_shape(none, m(5), m(-50)), bshape::INCREDIBLY_SHORT_BODIED);
    EXPECT_EQ(choose_body_shape(m(-10), none, none), bshape::SHORT);
    EXPECT_EQ(choose_body_shape(m(-9), none, none), bshape::AVERAGE);
    EXPECT_EQ(choose_body_shape(m(-25), none, none), bshape::VERY_SHORT);
    EXPECT_EQ(choose_body_shape(m(-50), none, none), bshape::INCREDIBLY_SHORT);
    EXPECT_EQ(choose_body_shape(none, none, m(25)), bshape::VERY_LONG);
    EXPECT_EQ(choose_body_shape(none, m(-50), none), bshape::INCREDIBLY_THIN);
    EXPECT_EQ(choose_body_shape(none, none, none), bshape::NONE);
}

TEST(UnitBuildTest, PhraseTableIsFullOfPredicates) {
    int32_t cells = 0;
    for (int32_t s = 0; s < body_build_shape_count; ++s)
        for (int32_t c = 0; c < body_build_column_count; ++c) {
            const char *p = unit_build_phrases[s][c];
            ASSERT_NE(p, nullptr) << s << " " << c;
            const size_t n = std::strlen(p);
            ASSERT_GT(n, 0u) << s << " " << c;
            EXPECT_NE(p[n - 1], '.') << p;
            EXPECT_NE(p[n - 1], ' ') << p;
            for (size_t i = 0; i < n; ++i)
                EXPECT_FALSE(std::isupper(static_cast<unsigned char>(p[i]))) << p;
            ++cells;
        }
    EXPECT_EQ(cells, 476);
}

TEST(UnitBuildTest, DescribeBuildPicksTheCell) {
    struct casest {
        bshape shape;
        int32_t muscle, fat;
        const char *expected;
    };
    const casest cases[] = {
        {bshape::TINY, 0, 50, "is tiny yet very fat"},
        {bshape::GIGANTIC, 75, 75, "is gigantic with huge muscles and hanging rolls of lard"},
        {bshape::VERY_LARGE, 30, 30, "is very large, fat and muscular"},
        {bshape::AVERAGE, 0, 0, "is average in size"},
        {bshape::INCREDIBLY_BROAD, 50, 0, "is has large muscles on a incredibly broad body"},
        {bshape::INCREDIBLY_THIN, 0, -50, "has an extremely thin body with very litte fat on it"},
        {bshape::THIN, 25, 0, "is wiry"},
        {bshape::VERY_SHORT, 30, 0, "is very short with well-defined muscular"},
        {bshape::SHORT_BODIED, -25, -25, "is weak, skinny and short"},
        {bshape::TINY, 0, -25, "is incredibly small and skinny"},
        {bshape::TINY, 0, 0, "is tiny"},
    };
    for (const casest &c : cases) {
        std::string text = "old";
        unit_describe_build(text, static_cast<int32_t>(c.shape), c.muscle, c.fat);
        EXPECT_EQ(text, c.expected);
    }
    for (int32_t bad : {-1, 28, 1000}) {
        std::string text = "kept";
        unit_describe_build(text, bad, 0, 0);
        EXPECT_EQ(text, "kept");
        unit_build_size_word(text, bad, 0, 0);
        EXPECT_EQ(text, "kept");
    }
}

TEST(UnitBuildTest, SizeWords) {
    struct casest {
        bshape shape;
        int32_t muscle, fat;
        const char *expected;
    };
    const casest cases[] = {
        {bshape::GIGANTIC, -80, -80, "gigantic"},
        {bshape::VERY_LARGE, 0, 80, "very large"},
        {bshape::LARGE, 80, 0, "muscular"},
        {bshape::STOUT, 0, 80, "obese"},
        {bshape::STOUT, 0, 50, "fat"},
        {bshape::STOUT, -25, 0, "frail"},
        {bshape::STOUT, 0, -80, "skinny"},
        {bshape::STOUT, 0, -50, "thin"},
        {bshape::STOUT, 0, 25, "chubby"},
        {bshape::STOUT, 0, -25, "slim"},
        {bshape::LANKY, 80, 80, "big"},
        {bshape::LANKY, 0, 0, "lanky"},
        {bshape::INCREDIBLY_TALL, 30, 30, "towering"},
        {bshape::SHORT, -80, -80, "short"},
        {bshape::AVERAGE, -80, -80, "scrawny"},
        {bshape::AVERAGE, -30, -30, "skinny"},
        {bshape::AVERAGE, 30, 30, "big"},
        {bshape::TINY, 0, 0, "tiny"},
    };
    for (const casest &c : cases) {
        std::string text = "old";
        unit_build_size_word(text, static_cast<int32_t>(c.shape), c.muscle, c.fat);
        EXPECT_EQ(text, c.expected) << static_cast<int>(c.shape);
    }
    std::string text = "kept";
    unit_build_size_word(text, static_cast<int32_t>(bshape::AVERAGE), 0, 0);
    EXPECT_EQ(text, "kept");
}
