#include "platform/truetype.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "platform/init_options.h"
#include "platform/platform_host.h"
#include "platform/texture_store.h"
#include "support/temp_dir.h"

namespace {

// Pixel widths the layout tests measure with, in place of a font.
std::map<std::string, int32_t> fake_widths;
int32_t fake_measure(const std::string &text) {
    auto found = fake_widths.find(text);
    return found != fake_widths.end() ? found->second : static_cast<int32_t>(text.size()) * 8;
}

class TtfLayout : public ::testing::Test {
protected:
    void SetUp() override {
        ttf_cache_flush();
        ttf_pending_text.clear();
        fake_widths.clear();
        ttf_measure_hook = fake_measure;
        ttf_state.tile_width = 8;
        ttf_state.tile_height = 12;
        ttf_state.em_width = 8;
    }
    void TearDown() override {
        ttf_measure_hook = nullptr;
        ttf_cache_flush();
        ttf_pending_text.clear();
    }
    static ttf_layoutst lay_out(const std::string &text, uint8_t fg, uint8_t justify) {
        ttf_pending_text = {{text, fg, 0, 0}};
        ttf_layoutst layout = ttf_layout_text(justify);
        ttf_pending_text.clear();
        return layout;
    }
};

} // namespace

TEST(TtfKeyHash, SumsFnvOfEachRunWithItsColoursAndTheJustification) {
    ttf_layout_keyst key;
    key.runs = {{"a", 1, 2, 1}, {"", 0, 0, 0}};
    key.justification = 1;
    // FNV-1a of "a" is 0xE40C292C; of nothing, the offset basis.
    uint32_t expected = 0xE40C292Cu + 1 + 32 + 256;
    expected += 0x811C9DC5u;
    expected += 1;
    EXPECT_EQ(ttf_text_key_hash(key), expected);
    key.justification = 2;
    EXPECT_EQ(ttf_text_key_hash(key), expected + 1);
    EXPECT_EQ(ttf_text_key_hash(ttf_layout_keyst{}), 0u);
}

TEST(TtfCodePage, MapsSymbolsBoxesAndBlank) {
    std::string text = {'\0', '\x01', 'A', '\xB3', '\xFF', '\x7F', '\x09'};
    std::u16string wide = cp437_to_ucs2(text);
    ASSERT_EQ(wide.size(), text.size());
    EXPECT_EQ(wide[0], u' ');
    EXPECT_EQ(wide[1], 0x263A);
    EXPECT_EQ(wide[2], u'A');
    EXPECT_EQ(wide[3], 0x2502);
    EXPECT_EQ(wide[4], 0x00A0);
    EXPECT_EQ(wide[5], 0x2302);
    EXPECT_EQ(wide[6], 0x25CB);
    EXPECT_EQ(wide.c_str()[wide.size()], 0);
}

TEST(TtfTabStop, MovesToTheNextStopPlusTwo) {
    struct tab_case {
        int32_t t, width, expected;
    };
    const tab_case cases[] = {
        {0, 16, 18},  {1, 16, 18},  {7, 16, 18},  {16, 16, 18},
        {17, 16, 34}, {18, 16, 34}, {40, 16, 50}, {5, 0, 7}, // a font without "M": no division by zero
    };
    for (const tab_case &c : cases)
        EXPECT_EQ(ttf_next_tab_stop(c.t, c.width), c.expected) << c.t << "/" << c.width;
}

TEST_F(TtfLayout, SameRunsShareAHandleOtherColoursOrJustificationDoNot) {
    ttf_layoutst first = lay_out("Hello", 7, 0);
    EXPECT_GE(first.handle, 2);
    EXPECT_EQ(ttf_state.render_queue.size(), 1u);
    ttf_layoutst again = lay_out("Hello", 7, 0);
    EXPECT_EQ(again.handle, first.handle);
    EXPECT_EQ(ttf_state.render_queue.size(), 1u); // measured and queued once
    ttf_layoutst coloured = lay_out("Hello", 4, 0);
    EXPECT_EQ(coloured.handle, first.handle + 1);
    ttf_layoutst centred = lay_out("Hello", 7, 1);
    EXPECT_EQ(centred.handle, first.handle + 2);
    EXPECT_EQ(ttf_state.render_queue.size(), 3u);

    // A flush forgets the layouts but never reuses a handle.
    ttf_cache_flush();
    EXPECT_TRUE(ttf_state.render_queue.empty());
    ttf_layoutst after = lay_out("Hello", 7, 0);
    EXPECT_EQ(after.handle, first.handle + 3);
}

TEST_F(TtfLayout, HandlesStayWithinThreeBytes) {
    ttf_state.last_handle = ttf_max_handle - 1;
    EXPECT_EQ(lay_out("top", 7, 0).handle, ttf_max_handle);
    EXPECT_EQ(lay_out("wrapped", 7, 0).handle, 2);
    EXPECT_EQ(lay_out("top", 7, 0).handle, ttf_max_handle); // still cached
}

TEST_F(TtfLayout, TabCountsOneTileAndMovesToItsStop) {
    fake_widths["a"] = 7;
    fake_widths["b"] = 7;
    ttf_pending_text = {{"a\tb", 7, 0, 0}};
    ttf_layoutst layout = ttf_layout_text(0);
    EXPECT_EQ(layout.tile_span, 3);
    ASSERT_EQ(ttf_state.render_queue.size(), 1u);
    const ttf_render_jobst &job = ttf_state.render_queue.back();
    ASSERT_EQ(job.pieces.size(), 3u);
    EXPECT_EQ(job.pieces[0].text, "a");
    EXPECT_TRUE(job.pieces[1].is_tab_marker());
    EXPECT_EQ(job.pieces[2].text, "b");
    EXPECT_EQ(job.pixel_width, 3 * 8);
    EXPECT_EQ(ttf_next_tab_stop(7, 16), 18);
}

TEST_F(TtfLayout, JustificationSplitsTheOffsetIntoTilesAndPixels) {
    struct justify_case {
        const char *text;
        int32_t pixels;
        uint8_t justify;
        int32_t tile_offset, pixel_offset;
    };
    const justify_case cases[] = {
        {"abcde", 36, 0, 0, 0},  // left: no offset
        {"abcde", 36, 1, 0, 6},  // (5 - 4.5) / 2 + 0.5 for an odd count = 0.75 tile
        {"abcd", 28, 1, 0, 2},   // (4 - 3.5) / 2 = 0.25 tile
        {"abcd", 42, 2, 0, -2},  // 4 - 5.25 = -1.25: -1 + 0.001 truncates to 0, -0.25 tile
        {"abcdef", 20, 2, 3, 4}, // 6 - 2.5 = 3.5
        {"wide", 80, 1, -2, 0},  // (4 - 10) / 2 = -3: -3 + 0.001 truncates to -2
    };
    for (const justify_case &c : cases) {
        SCOPED_TRACE(c.text);
        fake_widths[c.text] = c.pixels;
        ttf_pending_text = {{c.text, static_cast<uint8_t>(c.pixels & 7), 0, 0}};
        ttf_layoutst layout = ttf_layout_text(c.justify);
        ttf_pending_text.clear();
        EXPECT_EQ(layout.tile_offset, c.tile_offset);
        EXPECT_EQ(layout.tile_span, static_cast<int32_t>(std::string(c.text).size()));
        EXPECT_EQ(ttf_state.render_queue.back().pixel_offset, c.pixel_offset);
    }
}

TEST_F(TtfLayout, WidthInTilesRoundsUp) {
    fake_widths["seventeen"] = 17;
    EXPECT_EQ(ttf_text_width_tiles("seventeen"), 3);
    fake_widths["sixteen"] = 16;
    EXPECT_EQ(ttf_text_width_tiles("sixteen"), 2);
    fake_widths["none"] = 0;
    EXPECT_EQ(ttf_text_width_tiles("none"), 0);
}

TEST(TtfSurface, UnknownHandleGivesNothingAndSaysSo) {
    ttf_cache_flush();
    testing::internal::CaptureStdout();
    EXPECT_EQ(ttf_text_surface_get(999999), nullptr);
    EXPECT_EQ(ttf_text_surface_get(999999), nullptr);
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out, "Missing/broken TTF handle: 999999\nMissing/broken TTF handle: 999999\n");
}

namespace {

class TtfFont : public ::testing::Test {
protected:
    void SetUp() override {
        const std::filesystem::path font = std::filesystem::path(KV_GAME_DIR) / "data/art/font.ttf";
        if (!std::filesystem::exists(font))
            GTEST_SKIP() << "no font at " << font;
        work = std::make_unique<ScopedWorkDir>();
        std::filesystem::create_directories("data/art");
        std::filesystem::copy_file(font, "data/art/font.ttf");
        for (int i = 0; i < 16; i++)
            for (int k = 0; k < 3; k++)
                platform_host.palette[i][k] = 0.0f;
        platform_host.palette[1][2] = 1.0f;                                                                // blue
        platform_host.palette[15][0] = platform_host.palette[15][1] = platform_host.palette[15][2] = 1.0f; // white
        init_txt_options = init_txt_optionsst{};
        ttf_pending_text.clear();
    }
    void TearDown() override {
        ttf_state_teardown();
        ttf_pending_text.clear();
        init_txt_options = init_txt_optionsst{};
        work.reset();
    }
    std::unique_ptr<ScopedWorkDir> work;
};

} // namespace

TEST_F(TtfFont, LoadsTheLargestSizeThatFitsTheTile) {
    ASSERT_TRUE(ttf_load_font(12, 8));
    EXPECT_NE(ttf_state.font, nullptr);
    EXPECT_EQ(ttf_state.tile_width, 8);
    EXPECT_EQ(ttf_state.tile_height, 12);
    EXPECT_GT(ttf_state.em_width, 0);
    EXPECT_LE(ttf_state.em_width, 12);

    // A taller tile takes a larger size: "M" grows.
    int32_t small_em = ttf_state.em_width;
    ASSERT_TRUE(ttf_load_font(24, 12));
    EXPECT_GT(ttf_state.em_width, small_em);
}

TEST_F(TtfFont, TileTooSmallForAnySizeMeansNoFont) {
    testing::internal::CaptureStdout();
    EXPECT_FALSE(ttf_load_font(0, 8));
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("No font found!\n"), std::string::npos);
    EXPECT_EQ(ttf_state.font, nullptr);
    init_txt_options.truetype = 1;
    EXPECT_FALSE(ttf_wanted());
}

TEST_F(TtfFont, WantedFollowsTheOptionAndTheTileHeight) {
    ASSERT_TRUE(ttf_load_font(14, 8));
    struct option_case {
        int32_t truetype, size;
        bool wanted;
    };
    const option_case cases[] = {{0, 0, false}, {1, 0, true}, {2, 14, true}, {2, 10, true}, {2, 15, false}};
    for (const option_case &c : cases) {
        init_txt_options.truetype = c.truetype;
        init_txt_options.truetype_size = c.size;
        EXPECT_EQ(ttf_wanted(), c.wanted) << c.truetype << "/" << c.size;
    }
}

TEST_F(TtfFont, RendersTheTextOnItsBackgroundToTheRightEdge) {
    ASSERT_TRUE(ttf_load_font(12, 8));
    ttf_pending_text = {{"Hi", 7, 1, 1}};
    ttf_layoutst layout = ttf_layout_text(0);
    ttf_pending_text.clear();
    EXPECT_EQ(layout.tile_span, 2);

    SDL_Surface *picture = ttf_text_surface_get(layout.handle);
    ASSERT_NE(picture, nullptr);
    EXPECT_TRUE(ttf_state.render_queue.empty());
    uint32_t right = surface_pixel_rgba(picture, 15, 11);
    EXPECT_EQ(right & 0xFFFFFF, 0xFF0000u) << std::hex << right; // blue ground: red | green << 8 | blue << 16
    bool white_found = false;
    for (int y = 0; y < 12; y++)
        for (int x = 0; x < 16; x++)
            if ((surface_pixel_rgba(picture, x, y) & 0xFFFFFF) == 0xFFFFFFu)
                white_found = true;
    EXPECT_TRUE(white_found);

    // Drawn again before a flush: the same picture.
    ttf_pending_text = {{"Hi", 7, 1, 1}};
    EXPECT_EQ(ttf_layout_text(0).handle, layout.handle);
    ttf_pending_text.clear();
    EXPECT_EQ(ttf_text_surface_get(layout.handle), picture);

    // Loading the font again drops every picture.
    ASSERT_TRUE(ttf_load_font(12, 8));
    testing::internal::CaptureStdout();
    EXPECT_EQ(ttf_text_surface_get(layout.handle), nullptr);
    testing::internal::GetCapturedStdout();
}
