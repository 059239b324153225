#include "colony/map_viewport.h"
#include "core/string_helpers.h"
#include "platform/screen_grid.h"
#include "platform/screen_state.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct string_case {
    const char *name;
    int32_t start_x;
    std::string text;
    std::string expected_row; // first 12 columns of row 0
    int32_t cursor_after;
};

} // namespace

TEST(ScreenAddString, ClipsAtGridEdgesAndMovesCursor) {
    // A 12 x 3 grid keeps the expected rows short.
    const std::vector<string_case> cases = {
        {"plain", 2, "abc", "..abc.......", 5},
        {"left of column 0 loses its first characters", -3, "abcdef", "def.........", 3},
        {"wholly left of the grid", -10, "abc", "............", -10},
        {"past the last column is cut", 9, "abcdef", ".........abc", 12},
        {"at the column count writes nothing", 12, "abc", "............", 12},
        {"empty text does nothing", 4, "", "............", 4},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        test_screen_grid grid(12, 3);
        screen_state.cursor_x = c.start_x;
        screen_state.cursor_y = 0;
        screen_add_string(c.text);
        EXPECT_EQ(grid.row_text(0), c.expected_row);
        EXPECT_EQ(grid.row_text(1), "............");
        EXPECT_EQ(screen_state.cursor_x, c.cursor_after);
    }
}

TEST(ScreenAddString, WritesCurrentColoursAndClearsTexture) {
    test_screen_grid grid(80, 25);
    screen_state.texpos[5 * 25 + 2] = 77;
    screen_state.cursor_x = 4;
    screen_state.cursor_y = 2;
    screen_state.fg = 4;
    screen_state.bg = 1;
    screen_state.bright = 1;
    screen_add_string("Hi!");
    EXPECT_EQ(grid.row_text(2, 4, 3), "Hi!");
    for (int32_t x = 4; x < 7; ++x) {
        EXPECT_EQ(grid.tile(x, 2)[1], 4);
        EXPECT_EQ(grid.tile(x, 2)[2], 1);
        EXPECT_EQ(grid.tile(x, 2)[3], 1);
    }
    EXPECT_EQ(grid.texpos(5, 2), 0);
    // Column-major storage: tile (x, y) at x * rows + y.
    EXPECT_EQ(screen_state.chars[(4 * 25 + 2) * 4], 'H');
}

TEST(ScreenAddString, WidthLimitShortensTheText) {
    test_screen_grid grid(20, 2);
    screen_add_string("xyzwvtsr", TEXT_LEFT, 5); // nothing to abbreviate: cut
    EXPECT_EQ(grid.row_text(0, 0, 8), "xyzwv...");
    EXPECT_EQ(screen_state.cursor_x, 5);
}

TEST(ScreenAddString, ClipRectangleLimitsTileOutput) {
    test_screen_grid grid(80, 25);
    screen_clip_rect_set(-5, 500, -5, 500);
    EXPECT_EQ(screen_state.clip_x1, 0);
    EXPECT_EQ(screen_state.clip_x2, 79);
    EXPECT_EQ(screen_state.clip_y1, 0);
    EXPECT_EQ(screen_state.clip_y2, 24);

    screen_clip_rect_set(3, 6, 1, 1);
    screen_state.cursor_x = 0;
    screen_state.cursor_y = 1;
    screen_add_string("0123456789");
    EXPECT_EQ(grid.row_text(1, 0, 10), "...3456...");
    EXPECT_EQ(screen_state.cursor_x, 10); // the cursor moves over clipped tiles too
    screen_state.cursor_x = 0;
    screen_state.cursor_y = 2;
    screen_add_string("0123456789");
    EXPECT_EQ(grid.row_text(2, 0, 10), "..........");
}

TEST(ScreenAddChar, StepMovesCursorEvenWhenClipped) {
    test_screen_grid grid(80, 25);
    screen_state.cursor_x = -1;
    screen_add_char('x', 1);
    EXPECT_EQ(screen_state.cursor_x, 0);
    screen_add_char('y', -1);
    EXPECT_EQ(grid.tile(0, 0)[0], 'y');
    EXPECT_EQ(screen_state.cursor_x, -1);
}

TEST(ScreenAddColouredChars, EachCharacterTakesItsColourByte) {
    test_screen_grid grid(10, 2);
    const char text[] = "abc";
    // a: fg 1 bg 2 not bright; b: fg 7 bg 0 bright; c: fg 4 bg 7 bright.
    const char colours[] = {static_cast<char>(1 | 2 << 3), static_cast<char>(7 | 1 << 6),
                            static_cast<char>(4 | 7 << 3 | 1 << 6), 0};
    screen_state.cursor_x = -1;
    screen_add_coloured_chars(text, colours);
    EXPECT_EQ(grid.row_text(0, 0, 3), "bc.");
    EXPECT_EQ(grid.tile(0, 0)[1], 7);
    EXPECT_EQ(grid.tile(0, 0)[3], 1);
    EXPECT_EQ(grid.tile(1, 0)[1], 4);
    EXPECT_EQ(grid.tile(1, 0)[2], 7);
    // The colours of the last character stay current.
    EXPECT_EQ(screen_state.fg, 4);
    EXPECT_EQ(screen_state.bg, 7);
    EXPECT_EQ(screen_state.bright, 1);
}

namespace {

struct frame_case {
    const char *name;
    int32_t x1, x2, y1, y2;
    bool double_line;
    std::vector<std::string> rows; // rows 0-4, columns 0-5; '.' untouched
};

std::string cp(std::initializer_list<int> codes) {
    std::string s;
    for (int c : codes)
        s.push_back(static_cast<char>(c));
    return s;
}

} // namespace

TEST(ScreenDrawFrame, LineCharactersByShape) {
    const char d = '.';
    const std::string dots(6, d);
    const std::vector<frame_case> cases = {
        {"single tile", 1, 1, 1, 1, false, {dots, cp({'.', 254, '.', '.', '.', '.'}), dots, dots, dots}},
        {"one column is always double",
         2,
         2,
         0,
         3,
         false,
         {cp({'.', '.', 210, '.', '.', '.'}), cp({'.', '.', 186, '.', '.', '.'}), cp({'.', '.', 186, '.', '.', '.'}),
          cp({'.', '.', 208, '.', '.', '.'}), dots}},
        {"one row is always double", 0, 4, 2, 2, false, {dots, dots, cp({198, 205, 205, 205, 181, '.'}), dots, dots}},
        {"single-line rectangle",
         1,
         4,
         1,
         3,
         false,
         {dots, cp({'.', 218, 196, 196, 191, '.'}), cp({'.', 179, '.', '.', 179, '.'}),
          cp({'.', 192, 196, 196, 217, '.'}), dots}},
        {"double-line rectangle",
         0,
         3,
         0,
         2,
         true,
         {cp({201, 205, 205, 187, '.', '.'}), cp({186, '.', '.', 186, '.', '.'}), cp({200, 205, 205, 188, '.', '.'}),
          dots, dots}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        test_screen_grid grid(80, 25);
        screen_draw_frame(c.x1, c.x2, c.y1, c.y2, c.double_line, false);
        for (int32_t y = 0; y < 5; ++y)
            EXPECT_EQ(grid.row_text(y, 0, 6), c.rows[y]) << "row " << y;
    }
}

TEST(ScreenDrawFrame, ClearInsideBlanksAndLeavesBlackColours) {
    test_screen_grid grid(80, 25);
    screen_state.cursor_x = 2;
    screen_state.cursor_y = 2;
    screen_add_string("xxxx");
    screen_state.fg = 6;
    screen_state.bg = 1;
    screen_state.bright = 1;
    screen_draw_frame(1, 6, 1, 3, false, true);
    EXPECT_EQ(grid.row_text(2, 1, 6), cp({179, ' ', ' ', ' ', ' ', 179}));
    EXPECT_EQ(grid.tile(1, 2)[1], 6); // the frame keeps the colours it was drawn in
    EXPECT_EQ(grid.tile(3, 2)[1], 0);
    EXPECT_EQ(screen_state.fg, 0);
    EXPECT_EQ(screen_state.bg, 0);
    EXPECT_EQ(screen_state.bright, 0);
    // The cursor stays one past the last corner written.
    EXPECT_EQ(screen_state.cursor_x, 7);
    EXPECT_EQ(screen_state.cursor_y, 3);
}

TEST(ScreenDrawFrame, FrameIsClipped) {
    test_screen_grid grid(80, 25);
    screen_clip_rect_set(2, 79, 0, 24);
    screen_draw_frame(0, 4, 0, 2, true, false);
    EXPECT_EQ(grid.row_text(0, 0, 6), cp({'.', '.', 205, 205, 187, '.'}));
    EXPECT_EQ(grid.row_text(1, 0, 6), cp({'.', '.', '.', '.', 186, '.'}));
}

TEST(ScreenClearRect, BlanksInsideClipWithBlackColours) {
    test_screen_grid grid(10, 4);
    screen_state.cursor_y = 1;
    screen_add_string("abcdefghij");
    screen_clip_rect_set(0, 5, 0, 3);
    screen_clear_rect(3, 8, 1, 1);
    EXPECT_EQ(grid.row_text(1), "abc   ghij");
    EXPECT_EQ(grid.tile(4, 1)[1], 0);
    EXPECT_EQ(screen_state.fg, 0);
}

TEST(ScreenDrawBlankBorder, BandInCurrentBackground) {
    test_screen_grid grid(10, 5);
    screen_state.bg = 2;
    screen_draw_blank_border(1, 4, 0, 3);
    EXPECT_EQ(grid.row_text(0, 0, 6), ".    .");
    EXPECT_EQ(grid.row_text(1, 0, 6), ". .. .");
    EXPECT_EQ(grid.row_text(1, 0, 6), ". .. .");
    EXPECT_EQ(grid.row_text(3, 0, 6), ".    .");
    EXPECT_EQ(grid.tile(1, 1)[2], 2);
}

TEST(ScreenCursorAnchor, PlacesCursorByViewportLayout) {
    struct anchor_case {
        uint8_t layout;
        int32_t x, y;
    };
    // Viewport 1..41 x 1..21; dy 2, dx 5.
    const anchor_case cases[] = {{0, 38, 6}, {1, 6, 3}, {2, 3, 15}, {3, 35, 18}, {7, 100, 100}};
    for (const auto &c : cases) {
        SCOPED_TRACE(static_cast<int>(c.layout));
        map_viewportst v;
        v.layout = c.layout;
        v.left = 1;
        v.top = 1;
        v.right = 41;
        v.bottom = 21;
        screen_state.cursor_x = 100;
        screen_state.cursor_y = 100;
        screen_cursor_anchor(2, 5, v);
        EXPECT_EQ(screen_state.cursor_x, c.x);
        EXPECT_EQ(screen_state.cursor_y, c.y);
    }
}

TEST(ScreenShadeTile, KindsRecolourTheTile) {
    struct shade_case {
        const char *name;
        int32_t kind;
        uint8_t f, b, r;
        uint8_t ef, eb, er;
    };
    const shade_case cases[] = {
        {"kind 1 never leaves black on black", 1, 0, 0, 0, 0, 0, 1},
        {"kind 1 drops brightness but not on grey", 1, 2, 0, 1, 2, 0, 0},
        {"kind 1 keeps bright grey", 1, 7, 0, 1, 7, 0, 1},
        {"kind 1 hides a foreground equal to the background", 1, 3, 3, 1, 0, 3, 0},
        {"kind 2 turns red and magenta brown", 2, 4, 5, 0, 0, 6, 0},
        {"kind 3 cools green, browns red", 3, 2, 4, 1, 3, 6, 0},
        {"kind 3 grey over green become equal cyan", 3, 7, 2, 1, 0, 3, 0},
        {"kind 3 blue loses brightness", 3, 1, 0, 1, 1, 0, 0},
        {"kind 4 red over brown", 4, 4, 6, 1, 0, 1, 0},
        {"kind 4 grey over green", 4, 7, 2, 1, 0, 3, 0},
        {"kind 5 does nothing", 5, 4, 6, 1, 4, 6, 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        test_screen_grid grid(80, 25);
        uint8_t *t = screen_state.chars + (3 * 25 + 4) * 4;
        t[1] = c.f;
        t[2] = c.b;
        t[3] = c.r;
        screen_shade_tile(3, 4, c.kind);
        EXPECT_EQ(t[1], c.ef);
        EXPECT_EQ(t[2], c.eb);
        EXPECT_EQ(t[3], c.er);
    }
}

TEST(ScreenShadeTile, OutsideClipUntouched) {
    test_screen_grid grid(80, 25);
    screen_clip_rect_set(10, 20, 0, 24);
    uint8_t *t = screen_state.chars + (3 * 25 + 4) * 4;
    screen_shade_tile(3, 4, 1);
    EXPECT_EQ(t[3], 0);
    screen_shade_tile(-1, 4, 1); // outside the grid: nothing, no crash
}

TEST(ScreenSetTileTexture, PlainAndRecolouredTextures) {
    test_screen_grid grid(80, 25);
    screen_state.cursor_x = 2;
    screen_state.cursor_y = 3;
    screen_set_tile_texture(42, 1);
    const int32_t i = 2 * 25 + 3;
    EXPECT_EQ(screen_state.texpos[i], 42);
    EXPECT_EQ(screen_state.tint[i], 1);
    EXPECT_EQ(screen_state.recolour[i], 0);
    screen_set_tile_texture_recoloured(43, 9, 2);
    EXPECT_EQ(screen_state.texpos[i], 43);
    EXPECT_EQ(screen_state.tint[i], 0);
    EXPECT_EQ(screen_state.recolour[i], 1);
    EXPECT_EQ(screen_state.recolour_fg[i], 9);
    EXPECT_EQ(screen_state.recolour_bg[i], 2);
    EXPECT_EQ(screen_state.cursor_x, 2);
    screen_clip_rect_set(5, 10, 5, 10);
    screen_set_tile_texture(99, 0);
    EXPECT_EQ(screen_state.texpos[i], 43);
}

TEST(FpsOverlayFindPlace, StartsAtColumn25AndMovesPastATitle) {
    test_screen_grid grid(80, 25);
    fps_overlay_find_place(10);
    EXPECT_EQ(screen_state.cursor_x, 25);
    EXPECT_EQ(screen_state.cursor_y, 0);
    screen_state.cursor_x = 20;
    screen_state.cursor_y = 0;
    screen_add_string(std::string(21, 'T')); // columns 20-40
    fps_overlay_find_place(10);
    EXPECT_EQ(screen_state.cursor_x, 1); // one column after the start of the first run of 13 free tiles
    fps_overlay_find_place(10);
    EXPECT_EQ(screen_state.cursor_x, 1);
}

namespace {

// A stand-in TrueType module recording what it is given.
struct fake_truetype {
    static inline bool on = true;
    static inline std::vector<std::string> runs;
    static inline std::vector<std::string> texts;
    static bool in_use() { return on; }
    static void append(std::string_view run, uint8_t, uint8_t, uint8_t) { runs.emplace_back(run); }
    static void layout(uint8_t, int32_t &handle, int32_t &offset, int32_t &span) {
        std::string all;
        for (auto &r : runs)
            all += r;
        texts.push_back(all);
        span = static_cast<int32_t>((all.size() + 1) / 2);
        runs.clear();
        handle = 0x123456;
        offset = 0;
    }
};

class TrueTypeText : public ::testing::Test {
protected:
    void SetUp() override {
        fake_truetype::runs.clear();
        fake_truetype::texts.clear();
        truetype_in_use_hook = &fake_truetype::in_use;
        screen_text_hooks.truetype_append = &fake_truetype::append;
        screen_text_hooks.truetype_layout = &fake_truetype::layout;
    }
    void TearDown() override {
        screen_text_hooks = screen_text_hooksst{};
        truetype_in_use_hook = nullptr;
    }
};

} // namespace

TEST_F(TrueTypeText, AppendThenPlaceMakesOneTextAtSecondCursor) {
    test_screen_grid grid(80, 25);
    screen_state.cursor_x = 3;
    screen_add_string("Hello ", TEXT_APPEND);
    EXPECT_EQ(screen_state.cursor_x, 3);
    EXPECT_TRUE(fake_truetype::texts.empty());
    screen_state.cursor_x = 10;
    screen_add_string("world!");
    ASSERT_EQ(fake_truetype::texts.size(), 1u);
    EXPECT_EQ(fake_truetype::texts[0], "Hello world!");
    EXPECT_EQ(grid.tile(10, 0)[0], 0x56);
    EXPECT_EQ(grid.tile(10, 0)[1], 0x34);
    EXPECT_EQ(grid.tile(10, 0)[2], 0x12);
    EXPECT_EQ(grid.tile(10, 0)[3], 255);
    for (int32_t x = 11; x < 16; ++x)
        EXPECT_EQ(grid.tile(x, 0)[3], 254);
    EXPECT_EQ(grid.tile(16, 0)[3], 0);
    EXPECT_EQ(screen_state.cursor_x, 16);
}

TEST_F(TrueTypeText, ColonBlankBecomesTabOnlyInTrueType) {
    test_screen_grid grid(80, 25);
    screen_add_string(": word");
    ASSERT_EQ(fake_truetype::texts.size(), 1u);
    EXPECT_EQ(fake_truetype::texts[0], ":\tword");
    fake_truetype::on = false;
    screen_state.cursor_x = 0;
    screen_state.cursor_y = 1;
    screen_add_string(": word");
    fake_truetype::on = true;
    EXPECT_EQ(grid.row_text(1, 0, 6), ": word");
}

TEST_F(TrueTypeText, ModeFourUsesTileFont) {
    test_screen_grid grid(80, 25);
    screen_add_string("tiles", TEXT_TILE_ONLY);
    EXPECT_TRUE(fake_truetype::texts.empty());
    EXPECT_EQ(grid.row_text(0, 0, 5), "tiles");
}

TEST_F(TrueTypeText, SpanIsCutBeforeTheLastColumn) {
    test_screen_grid grid(20, 2);
    screen_state.cursor_x = 15;
    screen_add_string("abcdefghijkl"); // span 6 from column 15
    EXPECT_EQ(grid.tile(15, 0)[3], 255);
    EXPECT_EQ(grid.tile(18, 0)[3], 254);
    EXPECT_EQ(grid.tile(19, 0)[3], 0);
    EXPECT_EQ(screen_state.cursor_x, 19);
}
