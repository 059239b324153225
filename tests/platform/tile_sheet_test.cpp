// The tile sheet the build makes: text glyphs share one baseline, descenders go below it, and
// the capitals use the height of the tile.

#include <gtest/gtest.h>

#include <string>

#include "platform/texture_store.h"

namespace {

class TileSheet : public ::testing::Test {
protected:
    void SetUp() override {
        texture_store_clear();
        int32_t w = 0, h = 0;
        texture_store_load_tileset(std::string(KV_GAME_DIR) + "/data/art/curses_640x300.png", tiles, 16, 16, w, h);
        ASSERT_EQ(w, 8);
        ASSERT_EQ(h, 12);
    }
    void TearDown() override { texture_store_clear(); }

    // First and last rows with ink, or -1.
    int top(char c) const { return ink_row(c, 0, 1); }
    int bottom(char c) const { return ink_row(c, 11, -1); }
    int ink_row(char c, int from, int step) const {
        for (int y = from; y >= 0 && y < 12; y += step)
            for (int x = 0; x < 8; ++x)
                if ((texture_pixel_rgba(tiles[static_cast<uint8_t>(c)], x, y) >> 24) >= 128)
                    return y;
        return -1;
    }
    int32_t tiles[256] = {};
};

TEST_F(TileSheet, GlyphsSitOnOneBaselineWithRoomForDescenders) {
    const int baseline = bottom('A');
    for (char c : {'H', 'x', 'n', 'a', '1'})
        EXPECT_EQ(bottom(c), baseline) << c;
    for (char c : {'g', 'p', 'y', 'j'})
        EXPECT_GT(bottom(c), baseline) << c;
    EXPECT_LE(bottom('g'), 11);
    // Capitals stand taller than small letters and fill most of the tile above the baseline.
    EXPECT_LT(top('H'), top('x'));
    EXPECT_GE(baseline - top('H') + 1, 7);
    EXPECT_LE(top('H'), 2);
    // Punctuation keeps its place: a point on the baseline, an apostrophe at the top.
    EXPECT_EQ(bottom('.'), baseline);
    EXPECT_LE(top('\''), top('H'));
}

} // namespace
