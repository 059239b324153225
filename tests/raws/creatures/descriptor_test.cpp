#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <set>

#include "core/random.h"
#include "platform/platform_host.h"
#include "raws/creatures/descriptor.h"
#include "support/raw_text.h"
#include "raws/language/language_raws.h"
#include "raws/loader/raw_lint.h"
#include "raws/loader/raw_store.h"
#include "world/world.h"

using Lines = std::vector<std::string>;

namespace {

// Sixteen display colours of our own: dark hues at half strength, bright ones
// at full, two greys.
const float descriptor_test_palette[16][3] = {
    {0, 0, 0},     {0, 0, .5f},        {0, .5f, 0},     {0, .5f, .5f}, {.5f, 0, 0}, {.5f, 0, .5f},
    {.5f, .5f, 0}, {.75f, .75f, .75f}, {.5f, .5f, .5f}, {0, 0, 1},     {0, 1, 0},   {0, 1, 1},
    {1, 0, 0},     {1, 0, 1},          {1, 1, 0},       {1, 1, 1},
};

struct DescriptorTest : ::testing::Test {
    ScopedWorkDir dir;
    float saved[16][3];
    void SetUp() override {
        std::memcpy(saved, platform_host.palette, sizeof saved);
        std::memcpy(platform_host.palette, descriptor_test_palette, sizeof saved);
    }
    void TearDown() override {
        std::memcpy(platform_host.palette, saved, sizeof saved);
        world.raws.descriptors = {};
        world.raws.language.words.clear();
    }
    descriptor_raw_groupst &store() { return world.raws.descriptors; }
};

} // namespace

TEST_F(DescriptorTest, EveryColourMakesItsOwnPattern) {
    descriptor_parse_object(raw_test_file("[OBJECT:DESCRIPTOR_COLOR]\n[COLOR:INK][NAME:ink][RGB:0:0:0]"));
    ASSERT_EQ(store().colors.size(), 1u);
    ASSERT_EQ(store().patterns.size(), 1u);
    const descriptor_patternst &mono = *store().patterns[0];
    EXPECT_EQ(mono.id, "INK");
    EXPECT_EQ(mono.pattern_type, 0);
    EXPECT_EQ(mono.color_tokens, Lines{"INK"});
    descriptors_finalize();
    EXPECT_EQ(mono.color_ids, std::vector<int16_t>{0});
    EXPECT_TRUE(mono.color_tokens.empty());
    EXPECT_EQ(store().colors[0]->display_fore, 0); // black shows bright
    EXPECT_EQ(store().colors[0]->display_bright, 1);
    EXPECT_EQ(raw_test_log_lines(dir), Lines{});
}

TEST_F(DescriptorTest, RgbFields) {
    struct Case {
        const char *token;
        float r, g, b;
    } cases[] = {
        {"[RGB:300:-5:128]", 1, 0, 128 / 255.0f},
        {"[RGB:255:0:102]", 1, 0, 0.4f},
        {"[RGB:10:20]", 0.2f, 0.2f, 0.2f}, // two fields: unchanged
        {"[RGB:10::20]", 0.2f, 0.2f, 0.2f},
    };
    for (const Case &c : cases) {
        store() = {};
        descriptor_parse_object(raw_test_file(std::string("[COLOR:C][RGB:51:51:51]") + c.token));
        const descriptor_colorst &color = *store().colors.at(0);
        EXPECT_FLOAT_EQ(color.red, c.r) << c.token;
        EXPECT_FLOAT_EQ(color.green, c.g) << c.token;
        EXPECT_FLOAT_EQ(color.blue, c.b) << c.token;
    }
}

TEST_F(DescriptorTest, ShapeTokens) {
    struct Case {
        const char *tokens;
        int tile;
    } cases[] = {
        {"[TILE:'*']", '*'}, {"[TILE:7]", 7}, {"[TILE:']", 9}, {"[TILE:300]", 44}, {"[TILE]", 9},
    };
    for (const Case &c : cases) {
        store() = {};
        descriptor_parse_object(raw_test_file(std::string("[SHAPE:S][TILE:9]") + c.tokens));
        EXPECT_EQ(store().shapes.at(0)->tile, c.tile) << c.tokens;
    }
    store() = {};
    descriptor_parse_object(
        raw_test_file("[SHAPE:STAR][NAME:star:stars][NAME:lonely][ADJ:starry][ADJ:pointed][GEMS_USE_ADJ_NOUN]"
                      "[GEMS_USE_NOUN][WORD:STAR][WORD:NOWORD][GLOW]"));
    const descriptor_shapest &shape = *store().shapes.at(0);
    EXPECT_EQ(shape.name_singular, "star");
    EXPECT_EQ(shape.name_plural, "stars");
    EXPECT_EQ(shape.adjectives, (Lines{"starry", "pointed"}));
    EXPECT_EQ(shape.gem_flags, 5);
    EXPECT_TRUE(store().patterns.empty());
    auto word = std::make_unique<word_defst>();
    word->id = "STAR";
    world.raws.language.words.push_back(std::make_unique<word_defst>());
    world.raws.language.words.push_back(std::move(word));
    descriptors_finalize();
    EXPECT_EQ(shape.word_ids, std::vector<int32_t>{1}); // the unknown word is dropped quietly
    EXPECT_TRUE(shape.word_tokens.empty());
    descriptors_finalize();
    EXPECT_EQ(shape.word_ids, std::vector<int32_t>{1});
    EXPECT_EQ(raw_test_log_lines(dir), Lines{"STAR:Unrecognized Shape Token: GLOW"});
}

TEST_F(DescriptorTest, PaletteMatching) {
    struct Case {
        int r, g, b;
        int fore, bright;
    } cases[] = {
        {128, 128, 128, 0, 1}, // grey: the dark grey entry
        {192, 192, 192, 7, 0}, // grey: the light grey entry
        {0, 0, 0, 0, 1},       // black shows bright
        {200, 40, 40, 4, 1},   // chromatic: bright red, never a grey
        {240, 200, 200, 4, 1}, // rounds to white, kept red by dropping the weak channels
        {10, 10, 40, 1, 0},    // dark, chromatic by its blue: dark blue, not black
        {255, 255, 254, 7, 1}, // near white
    };
    for (const Case &c : cases) {
        store() = {};
        descriptor_parse_object(raw_test_file("[COLOR:C][RGB:" + std::to_string(c.r) + ":" + std::to_string(c.g) + ":" +
                                              std::to_string(c.b) + "]"));
        descriptors_finalize();
        const descriptor_colorst &color = *store().colors.at(0);
        EXPECT_EQ(color.display_fore, c.fore) << c.r << "," << c.g << "," << c.b;
        EXPECT_EQ(color.display_bright, c.bright) << c.r << "," << c.g << "," << c.b;
    }
}

TEST_F(DescriptorTest, ChromaticColoursNeverMatchTheGreys) {
    for (int r = 0; r < 256; r += 15)
        for (int g = 0; g < 256; g += 15)
            for (int b = 0; b < 256; b += 15) {
                descriptor_colorst color;
                color.red = r / 255.0f;
                color.green = g / 255.0f;
                color.blue = b / 255.0f;
                color.finalize();
                const int index = color.display_fore + 8 * color.display_bright; // black shows as 8
                const bool chromatic = std::abs(r - g) >= 26 || std::abs(b - g) >= 26 || std::abs(r - b) >= 26;
                if (chromatic) {
                    EXPECT_TRUE(index != 7 && index != 8 && index != 15) << r << "," << g << "," << b;
                }
            }
}

TEST_F(DescriptorTest, PatternTokensAndMissingColours) {
    descriptor_parse_object(raw_test_file("[COLOR:AMBER][COLOR:COAL]\n"
                                          "[COLOR_PATTERN:BANDS][PATTERN:STRIPES][CP_COLOR:AMBER:FOG:COAL]\n"
                                          "[COLOR_PATTERN:ODD][PATTERN:NONE][CP_COLOR:AMBER::COAL][SHADE]"));
    ASSERT_EQ(store().patterns.size(), 4u); // two one-colour patterns first
    const descriptor_patternst &bands = *store().patterns[2];
    const descriptor_patternst &odd = *store().patterns[3];
    EXPECT_EQ(bands.pattern_type, 1);
    EXPECT_EQ(bands.color_tokens, (Lines{"AMBER", "FOG", "COAL"}));
    EXPECT_EQ(odd.pattern_type, -1);
    EXPECT_EQ(odd.color_tokens, Lines{"AMBER"}); // an empty field ends the list
    descriptors_finalize();
    EXPECT_EQ(bands.color_ids, (std::vector<int16_t>{0, 1}));
    EXPECT_EQ(raw_test_log_lines(dir),
              (Lines{"Unrecognized Pattern Token: NONE", "ODD:Unrecognized Colored Pattern Token: SHADE"}));
}

TEST_F(DescriptorTest, EmptyIdsLeaveNothingCurrent) {
    descriptor_parse_object(raw_test_file("[COLOR:RUST][NAME:rust]\n"
                                          "[COLOR:][NAME:oops][RGB:1:2:3]\n"
                                          "[SHAPE:ORB][SHAPE:][TILE:5]\n"
                                          "[COLOR_PATTERN:P][COLOR_PATTERN][CP_COLOR:RUST]\n"
                                          "[COLOR:RUST2][BOGUS]"));
    ASSERT_EQ(store().colors.size(), 2u);
    EXPECT_EQ(store().colors[0]->name, "rust");
    EXPECT_EQ(store().colors[0]->red, 0);
    EXPECT_EQ(store().shapes.at(0)->tile, 0);
    EXPECT_TRUE(store().patterns.at(1)->color_tokens.empty());
    EXPECT_EQ(raw_test_log_lines(dir), (Lines{"COLOR with an empty token: ignored until the next object",
                                              "SHAPE with an empty token: ignored until the next object",
                                              "COLOR_PATTERN with an empty token: ignored until the next object",
                                              "RUST2:Unrecognized Color Token: BOGUS"}));
}

TEST_F(DescriptorTest, RepeatedTokens) {
    descriptor_parse_object(raw_test_file("[COLOR:RUST][NAME:old][COLOR:RUST][NAME:new]\n"
                                          "[SHAPE:ORB][TILE:1][SHAPE:ORB][TILE:2]"));
    ASSERT_EQ(store().colors.size(), 1u);
    EXPECT_EQ(store().colors[0]->name, "new");
    EXPECT_EQ(store().patterns.size(), 1u);
    ASSERT_EQ(store().shapes.size(), 1u);
    EXPECT_EQ(store().shapes[0]->tile, 1); // the refused repeat had nothing current
    EXPECT_EQ(raw_test_log_lines(dir), (Lines{"Duplicate Object: color RUST", "Duplicate Object: shape ORB"}));
}

TEST_F(DescriptorTest, PickPair) {
    int16_t a = 5, b = 5;
    descriptor_colors_pick_pair(a, b);
    EXPECT_EQ(a, -1);
    EXPECT_EQ(b, -1);
    descriptor_parse_object(raw_test_file("[COLOR:ONE]"));
    descriptor_colors_pick_pair(a, b);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 0);

    // Two colours of one display colour: both, in either order.
    descriptor_parse_object(raw_test_file("[COLOR:TWO]"));
    random_seed_from_clock(7);
    std::set<std::pair<int16_t, int16_t>> seen;
    for (int i = 0; i < 50; ++i) {
        descriptor_colors_pick_pair(a, b);
        seen.insert({a, b});
    }
    EXPECT_EQ(seen, (std::set<std::pair<int16_t, int16_t>>{{0, 1}, {1, 0}}));

    // With several display colours the pair always differs on the display.
    descriptor_parse_object(raw_test_file("[COLOR:R][RGB:255:0:0][COLOR:G][RGB:0:255:0][COLOR:G2][RGB:0:250:0]"));
    descriptors_finalize();
    for (int i = 0; i < 100; ++i) {
        descriptor_colors_pick_pair(a, b);
        const auto &x = *store().colors.at(a), &y = *store().colors.at(b);
        EXPECT_NE(x.display_fore * 2 + x.display_bright, y.display_fore * 2 + y.display_bright);
    }
}

TEST_F(DescriptorTest, LintPlacesTheEmptyIdLine) {
    raw_lint_line_numbers = true;
    raw_current_line_numbers = {0, 4, 9};
    descriptor_parse_object(raw_test_file("[COLOR:A]\n[SHAPE]"));
    raw_lint_line_numbers = false;
    raw_current_line_numbers.clear();
    EXPECT_EQ(raw_test_log_lines(dir), Lines{"SHAPE with an empty token: ignored until the next object (line 9)"});
}
