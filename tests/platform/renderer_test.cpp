// The renderer base: arrays, swap, difference pass, tile resolution, and the grid-size rule.
#include "platform/init_options.h"
#include "platform/platform_host.h"
#include "platform/renderer.h"
#include "platform/screen_state.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

namespace {

// Records what the difference pass asks for.
class recording_renderer : public renderer {
public:
    std::vector<std::pair<int32_t, int32_t>> updated;
    int full = 0;
    void update_tile(int32_t x, int32_t y) override { updated.emplace_back(x, y); }
    void update_all() override { ++full; }
    void render() override {}
    void resize(int32_t, int32_t) override {}
    void grid_resize(int32_t c, int32_t r) override { allocate_screen_arrays(c, r); }
    bool get_mouse_tile(int32_t &, int32_t &) override { return false; }
};

class RendererBase : public ::testing::Test {
protected:
    void SetUp() override {
        screen_state.full_redraw_count = 0;
        init_txt_options.clear_display_flag(INIT_DISPLAY_FLAG_GRAPHICS);
        platform_host.fullscreen = false;
        for (int i = 0; i < 16; ++i)
            for (int k = 0; k < 3; ++k)
                platform_host.palette[i][k] = static_cast<float>(i * 3 + k) / 100.0f;
        for (int c = 0; c < 256; ++c) {
            init_txt_options.small_font[c] = 1000 + c;
            init_txt_options.large_font[c] = 2000 + c;
        }
    }
    void TearDown() override { init_txt_options.clear_display_flag(INIT_DISPLAY_FLAG_GRAPHICS); }

    // Draws a frame the way a screen does: swap, then write every tile.
    static void draw_frame(recording_renderer &r, uint8_t c) {
        r.swap_arrays();
        for (int32_t x = 0; x < screen_state.columns; ++x) {
            screen_state.cursor_x = x;
            for (int32_t y = 0; y < screen_state.rows; ++y) {
                screen_state.cursor_y = y;
                screen_state.cursor_x = x;
                screen_add_char(c, 1);
            }
        }
    }
};

} // namespace

TEST_F(RendererBase, AllocationPublishesGridAndClip) {
    recording_renderer r;
    r.allocate_screen_arrays(80, 25);
    EXPECT_EQ(screen_state.columns, 80);
    EXPECT_EQ(screen_state.rows, 25);
    EXPECT_EQ(init_txt_options.grid_columns, 80);
    EXPECT_EQ(init_txt_options.grid_rows, 25);
    EXPECT_EQ(screen_state.clip_x2, 79);
    EXPECT_EQ(screen_state.clip_y2, 24);
    EXPECT_EQ(screen_state.chars, r.current.chars);
    EXPECT_EQ(screen_state.chars_end, r.current.chars + 80 * 25 * 4);
    EXPECT_EQ(screen_state.full_redraw_count.load(), 1);
    EXPECT_NE(r.previous.chars, r.current.chars);
}

TEST_F(RendererBase, SwapExchangesBuffersAndRepublishes) {
    recording_renderer r;
    r.allocate_screen_arrays(80, 25);
    uint8_t *first = r.current.chars, *second = r.previous.chars;
    r.swap_arrays();
    EXPECT_EQ(r.current.chars, second);
    EXPECT_EQ(r.previous.chars, first);
    EXPECT_EQ(screen_state.chars, second);
    EXPECT_EQ(screen_state.texpos, r.current.texpos);
    EXPECT_EQ(screen_state.chars_end, second + 80 * 25 * 4);
}

TEST_F(RendererBase, DifferencePassRedrawsOnlyChangedTiles) {
    recording_renderer r;
    r.allocate_screen_arrays(80, 25);
    // After an allocation the first pass redraws everything.
    r.display();
    EXPECT_EQ(r.full, 1);
    EXPECT_EQ(screen_state.full_redraw_count.load(), 0);

    draw_frame(r, 'a');
    draw_frame(r, 'a');
    r.updated.clear();
    r.display(); // the same frame twice: nothing to redraw
    EXPECT_TRUE(r.updated.empty());
    EXPECT_EQ(r.full, 1);

    draw_frame(r, 'a');
    screen_state.cursor_x = 3;
    screen_state.cursor_y = 7;
    screen_add_char('b', 1);
    screen_state.cursor_x = 0;
    screen_state.cursor_y = 1;
    screen_add_char('c', 1);
    r.display();
    // Storage order: column by column.
    EXPECT_EQ(r.updated, (std::vector<std::pair<int32_t, int32_t>>{{0, 1}, {3, 7}}));
}

TEST_F(RendererBase, TextureChangesCountOnlyWithGraphics) {
    recording_renderer r;
    r.allocate_screen_arrays(80, 25);
    r.display();
    draw_frame(r, 'a');
    draw_frame(r, 'a');
    screen_state.texpos[5 * 25 + 5] = 9;
    r.updated.clear();
    r.display();
    EXPECT_TRUE(r.updated.empty());
    init_txt_options.set_display_flag(INIT_DISPLAY_FLAG_GRAPHICS);
    r.display();
    EXPECT_EQ(r.updated, (std::vector<std::pair<int32_t, int32_t>>{{5, 5}}));
}

TEST_F(RendererBase, TileInfoResolution) {
    recording_renderer r;
    r.allocate_screen_arrays(80, 25);
    auto put = [&](int32_t x, int32_t y, uint8_t c, uint8_t f, uint8_t b, uint8_t br) {
        uint8_t *t = r.current.chars + (x * 25 + y) * 4;
        t[0] = c;
        t[1] = f;
        t[2] = b;
        t[3] = br;
    };
    auto colour_is = [&](const float c[3], int index) {
        return c[0] == platform_host.palette[index][0] && c[1] == platform_host.palette[index][1] &&
               c[2] == platform_host.palette[index][2];
    };
    put(0, 0, 'A', 7, 1, 1);
    tile_infost t = r.get_tile_info(0, 0);
    EXPECT_TRUE(t.textured);
    EXPECT_EQ(t.texture_or_handle, 1000 + 'A');
    EXPECT_TRUE(colour_is(t.fg, 15));
    EXPECT_TRUE(colour_is(t.bg, 1));

    put(1, 0, 'A', 12, 9, 1); // sums taken modulo 16
    t = r.get_tile_info(1, 0);
    EXPECT_TRUE(colour_is(t.fg, 4));
    EXPECT_TRUE(colour_is(t.bg, 9));

    put(2, 0, 'Q', 5, 3, 254); // covered by a TrueType text: blank black
    t = r.get_tile_info(2, 0);
    EXPECT_EQ(t.texture_or_handle, 1000 + 32);
    EXPECT_TRUE(colour_is(t.fg, 0));
    EXPECT_TRUE(colour_is(t.bg, 0));

    put(3, 0, 0x56, 0x34, 0x12, 255);
    t = r.get_tile_info(3, 0);
    EXPECT_FALSE(t.textured);
    EXPECT_EQ(t.texture_or_handle, 0x123456);

    platform_host.fullscreen = true;
    t = r.get_tile_info(0, 0);
    EXPECT_EQ(t.texture_or_handle, 2000 + 'A');
    platform_host.fullscreen = false;

    // Textures need the GRAPHICS flag.
    const int32_t i = 4 * 25;
    put(4, 0, 'x', 2, 3, 0);
    r.current.texpos[i] = 77;
    EXPECT_EQ(r.get_tile_info(4, 0).texture_or_handle, 1000 + 'x');
    init_txt_options.set_display_flag(INIT_DISPLAY_FLAG_GRAPHICS);
    t = r.get_tile_info(4, 0);
    EXPECT_EQ(t.texture_or_handle, 77);
    EXPECT_EQ(t.fg[0], 1.0f); // neither flag: own colours on black
    EXPECT_EQ(t.bg[2], 0.0f);
    r.current.tint[i] = 1;
    t = r.get_tile_info(4, 0);
    EXPECT_TRUE(colour_is(t.fg, 2));
    EXPECT_TRUE(colour_is(t.bg, 3));
    r.current.recolour[i] = 1; // wins over the tint
    r.current.recolour_fg[i] = 14;
    r.current.recolour_bg[i] = 6;
    t = r.get_tile_info(4, 0);
    EXPECT_TRUE(colour_is(t.fg, 14));
    EXPECT_TRUE(colour_is(t.bg, 6));
}

namespace {

struct zoom_case {
    const char *name;
    int32_t width, height, font_w, font_h;
    int32_t offset;  // starting zoom offset (after fitting)
    int32_t command; // -1: none, just fit
    bool applied;
    int32_t columns, rows;
    int32_t offset_after;
};

} // namespace

TEST(GridZoom, GridStaysInLimitsAndZoomStepsFollowTheRule) {
    const zoom_case cases[] = {
        {"natural 80 x 25", 640, 300, 8, 12, 0, -1, true, 80, 25, 0},
        {"small window grows until both minimums hold", 320, 120, 8, 12, 0, -1, true, 100, 25, 0},
        {"font wider than tall: rows lead", 640, 300, 16, 12, 0, -1, true, 80, 50, 0},
        {"huge window is capped keeping its aspect", 4000, 4000, 8, 12, 0, -1, true, 256, 170, 0},
        {"big font", 640, 300, 16, 24, 0, -1, true, 84, 25, 0},
        {"zoom in at the minimum changes nothing", 640, 300, 8, 12, 0, 0, false, 80, 25, 0},
        {"zoom out", 640, 300, 8, 12, 0, 1, true, 90, 28, 10},
        {"zoom in from wider", 1280, 600, 8, 12, 0, 0, true, 150, 46, -10},
        {"zoom in while rows still fall is applied", 1280, 300, 8, 12, 0, 0, true, 150, 25, -10},
        {"reset", 640, 300, 8, 12, 30, 2, true, 80, 25, 0},
        {"nothing (3) still applies", 640, 300, 8, 12, 0, 3, true, 80, 25, 0},
        {"fit keeps the offset", 640, 300, 8, 12, 20, 4, true, 100, 31, 20},
        {"zoom out past the cap both ways changes nothing", 4000, 6000, 8, 12, 0, 1, false, 256, 256, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        grid_zoomst z;
        z.set_natural(c.width, c.height, c.font_w, c.font_h);
        z.fit();
        z.zoom_offset = c.offset;
        int32_t columns = 0, rows = 0;
        bool applied = true;
        if (c.command < 0)
            z.limited_grid(columns, rows);
        else
            applied = z.zoom(c.command, 10, columns, rows);
        EXPECT_EQ(applied, c.applied);
        if (!applied)
            z.limited_grid(columns, rows);
        EXPECT_EQ(columns, c.columns);
        EXPECT_EQ(rows, c.rows);
        EXPECT_EQ(z.zoom_offset, c.offset_after);
        EXPECT_GE(columns, 80);
        EXPECT_LE(columns, 256);
        EXPECT_GE(rows, 25);
        EXPECT_LE(rows, 256);
    }
}

TEST(GridZoom, AnyWindowAndOffsetStaysInLimits) {
    for (int32_t w : {1, 100, 639, 640, 1920, 5000})
        for (int32_t h : {1, 50, 300, 1080, 5000})
            for (int32_t offset : {-500, -10, 0, 10, 500}) {
                grid_zoomst z;
                z.set_natural(w, h, 8, 12);
                z.fit();
                z.zoom_offset = offset;
                int32_t c, r;
                z.limited_grid(c, r);
                EXPECT_TRUE(c >= 80 && c <= 256 && r >= 25 && r <= 256) << w << "x" << h << " " << offset;
            }
}
