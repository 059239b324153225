// The SDL 2D renderer under the dummy video driver, and the off-screen renderer's pixels.
#include "platform/init_options.h"
#include "platform/platform_host.h"
#include "platform/renderer_2d.h"
#include "platform/renderer_offscreen.h"
#include "platform/screen_grid.h"
#include "platform/screen_state.h"
#include "platform/texture_store.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

namespace {

uint8_t channel(uint32_t rgba, int k) {
    return (rgba >> (8 * k)) & 0xFF;
}

// Palette entries that are whole bytes.
uint8_t palette_byte(int index, int k) {
    return static_cast<uint8_t>((index * 37 + k * 71 + 20) % 256);
}

void expect_colour(uint32_t rgba, int index, const char *where) {
    for (int k = 0; k < 3; ++k)
        EXPECT_NEAR(channel(rgba, k), palette_byte(index, k), 1) << where << " channel " << k;
}

class DrawFixture : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        texture_store_clear();
        int32_t tw, th;
        texture_store_load_tileset(std::string(KV_GAME_DIR) + "/data/art/curses_640x300.png",
                                   init_txt_options.small_font, 16, 16, tw, th);
        init_txt_options.small_font_tile_width = tw;
        init_txt_options.small_font_tile_height = th;
        init_txt_options.windowed_width = 640;
        init_txt_options.windowed_height = 300;
        init_txt_options.zoom_speed = 10;
        init_txt_options.clear_display_flag(INIT_DISPLAY_FLAG_GRAPHICS);
        platform_host.fullscreen = false;
        for (int i = 0; i < 16; ++i)
            for (int k = 0; k < 3; ++k)
                platform_host.palette[i][k] = palette_byte(i, k) / 255.0f;
    }
    void TearDown() override { texture_store_clear(); }
};

// A 2D renderer whose pointer position and refused modes the test decides.
class test_renderer_2d : public renderer_2d {
public:
    int32_t pointer_x = 0, pointer_y = 0;
    int32_t refuse_width = -1;
    bool init_video_mode(int32_t width, int32_t height) override {
        if (width == refuse_width)
            return false;
        return renderer_2d::init_video_mode(width, height);
    }

protected:
    void read_pointer(int32_t &x, int32_t &y) override {
        x = pointer_x;
        y = pointer_y;
    }
};

} // namespace

class Renderer2D : public DrawFixture {
protected:
    void SetUp() override {
        DrawFixture::SetUp();
        ASSERT_TRUE(sdl_video_start());
    }
    void TearDown() override {
        sdl_video_stop();
        DrawFixture::TearDown();
    }
};

TEST_F(Renderer2D, DrawsTextIntoTheWindowUnderTheDummyDriver) {
    test_renderer_2d r;
    r.resize(640, 300);
    EXPECT_EQ(screen_state.columns, 80);
    EXPECT_EQ(screen_state.rows, 25);
    EXPECT_EQ(r.tile_width, 8);
    EXPECT_EQ(r.tile_height, 12);
    EXPECT_EQ(r.origin_x, 0);
    EXPECT_EQ(r.origin_y, 0);

    r.swap_arrays();
    screen_state.fg = 4;
    screen_state.bg = 1;
    screen_state.bright = 1;
    screen_state.cursor_x = 10;
    screen_state.cursor_y = 3;
    const char block[] = {static_cast<char>(219), ' ', 0};
    screen_add_string(block);
    r.display();
    r.render();
    // The full block is all foreground (4 + 8 bright), the blank all background.
    expect_colour(renderer_2d_pixel(r, 10 * 8 + 3, 3 * 12 + 5), 12, "block");
    expect_colour(renderer_2d_pixel(r, 11 * 8 + 3, 3 * 12 + 5), 1, "blank");

    // Only the changed tile is drawn again in the next frame.
    r.swap_arrays();
    screen_state.cursor_x = 10;
    screen_state.cursor_y = 3;
    screen_state.fg = 2;
    screen_state.bright = 0;
    screen_add_string(block);
    r.display();
    r.render();
    expect_colour(renderer_2d_pixel(r, 10 * 8 + 3, 3 * 12 + 5), 2, "block redrawn");
}

TEST_F(Renderer2D, LargeFontTileGivesClampedGridAndCentredOrigin) {
    init_txt_options.small_font_tile_width = 16;
    init_txt_options.small_font_tile_height = 24;
    test_renderer_2d r;
    r.resize(640, 300);
    EXPECT_EQ(r.zoom_state.zoom_adjust, 44);
    EXPECT_EQ(r.tile_width, 7);
    EXPECT_EQ(r.tile_height, 10);
    EXPECT_EQ(screen_state.columns, 91);
    EXPECT_EQ(screen_state.rows, 30);
    EXPECT_EQ(r.origin_x, 1);
    EXPECT_EQ(r.origin_y, 0);
}

TEST_F(Renderer2D, ZoomAndResizeKeepTheGridInLimits) {
    test_renderer_2d r;
    r.resize(640, 300);
    r.zoom(0); // in, at the minimum: nothing changes
    EXPECT_EQ(r.zoom_state.zoom_offset, 0);
    EXPECT_EQ(screen_state.columns, 80);
    for (int i = 0; i < 40; ++i) {
        r.zoom(1);
        EXPECT_GE(screen_state.columns, 80);
        EXPECT_LE(screen_state.columns, 256);
        EXPECT_GE(screen_state.rows, 25);
        EXPECT_LE(screen_state.rows, 256);
    }
    r.zoom(2);
    EXPECT_EQ(r.zoom_state.zoom_offset, 0);
    EXPECT_EQ(screen_state.columns, 80);
    EXPECT_EQ(screen_state.rows, 25);
    for (auto [w, h] : {std::pair{200, 100}, std::pair{1920, 1080}, std::pair{3000, 3000}, std::pair{641, 301}}) {
        r.resize(w, h);
        EXPECT_GE(screen_state.columns, 80) << w << "x" << h;
        EXPECT_LE(screen_state.columns, 256) << w << "x" << h;
        EXPECT_GE(screen_state.rows, 25) << w << "x" << h;
        EXPECT_LE(screen_state.rows, 256) << w << "x" << h;
        EXPECT_EQ(init_txt_options.grid_columns, screen_state.columns);
    }
}

TEST_F(Renderer2D, GridResizeToPresentSizeOnlyForcesRedraw) {
    test_renderer_2d r;
    r.resize(640, 300);
    uint8_t *chars = screen_state.chars;
    screen_state.full_redraw_count = 0;
    r.grid_resize(80, 25);
    EXPECT_EQ(screen_state.chars, chars);
    EXPECT_EQ(screen_state.full_redraw_count.load(), 1);
    EXPECT_TRUE(platform_host.has_flag(HOST_FLAG_RENDER));
}

TEST_F(Renderer2D, FailedModeChangeKeepsTheOldWindow) {
    test_renderer_2d r;
    r.resize(640, 300);
    r.refuse_width = 7777;
    r.resize(7777, 500);
    ASSERT_NE(r.window_surface, nullptr);
    EXPECT_EQ(renderer_2d_surface_width(r), 640);
    EXPECT_EQ(screen_state.columns, 80);
    // Drawing still works.
    r.swap_arrays();
    screen_add_string("ok");
    r.display();
    r.render();
}

TEST_F(Renderer2D, MouseTileIsBoundedByTheAllocatedGrid) {
    test_renderer_2d r;
    r.resize(640, 300);
    r.zoom(1); // tiles 6 x 10: the grid drawn is larger than the one last requested
    ASSERT_GT(r.array_columns(), r.requested_columns);
    int32_t x = -1, y = -1;
    r.pointer_x = r.origin_x + (r.array_columns() - 1) * r.tile_width;
    r.pointer_y = r.origin_y + (r.array_rows() - 1) * r.tile_height;
    EXPECT_TRUE(r.get_mouse_tile(x, y));
    EXPECT_EQ(x, r.array_columns() - 1);
    EXPECT_EQ(y, r.array_rows() - 1);

    // A grid asked for beyond the allocated one (an override while the window is small).
    r.requested_columns = 200;
    r.pointer_x = r.origin_x + r.array_columns() * r.tile_width;
    EXPECT_FALSE(r.get_mouse_tile(x, y));
    r.pointer_x = r.origin_x - 1;
    EXPECT_FALSE(r.get_mouse_tile(x, y));
}

TEST_F(Renderer2D, FullscreenSwitchRemembersTheWindowSize) {
    test_renderer_2d r;
    r.resize(800, 360);
    init_txt_options.fullscreen_width = 1024;
    init_txt_options.fullscreen_height = 768;
    platform_host.fullscreen = true;
    r.set_fullscreen();
    EXPECT_EQ(init_txt_options.windowed_width, 800);
    EXPECT_EQ(init_txt_options.windowed_height, 360);
    EXPECT_EQ(renderer_2d_surface_width(r), 1024);
    platform_host.fullscreen = false;
    r.set_fullscreen();
    EXPECT_EQ(renderer_2d_surface_width(r), 800);
}

class OffscreenRenderer : public DrawFixture {};

TEST_F(OffscreenRenderer, DrawsKnownTilesInPlaceAndColour) {
    test_screen_grid grid(80, 25);
    screen_state.fg = 6;
    screen_state.bg = 2;
    screen_state.bright = 0;
    screen_state.cursor_x = 5;
    screen_state.cursor_y = 7;
    const char text[] = {static_cast<char>(219), ' ', static_cast<char>(220), 0};
    screen_add_string(text);

    renderer_offscreen r(80, 25);
    EXPECT_EQ(r.surface_width(), 640);
    EXPECT_EQ(r.surface_height(), 300);
    r.draw();
    expect_colour(r.pixel(5 * 8, 7 * 12), 6, "full block, first pixel");
    expect_colour(r.pixel(5 * 8 + 7, 7 * 12 + 11), 6, "full block, last pixel");
    expect_colour(r.pixel(6 * 8 + 4, 7 * 12 + 6), 2, "blank");
    expect_colour(r.pixel(7 * 8 + 4, 7 * 12 + 2), 2, "lower half block, top");
    expect_colour(r.pixel(7 * 8 + 4, 7 * 12 + 9), 6, "lower half block, bottom");
    expect_colour(r.pixel(0, 0), 0, "untouched tile"); // character 0 on colour 0

    ScopedWorkDir dir;
    ASSERT_TRUE(r.save_bmp("export.bmp"));
    const std::string bmp = dir.read("export.bmp");
    ASSERT_GT(bmp.size(), 640u * 300u * 3u);
    EXPECT_EQ(bmp.substr(0, 2), "BM");
}

TEST_F(OffscreenRenderer, GridDrawnAtATileOffsetLeavesTheRestOfThePicture) {
    test_screen_grid grid(80, 25);
    screen_state.fg = 6;
    screen_state.bg = 2;
    screen_state.bright = 0;
    screen_state.cursor_x = 1;
    screen_state.cursor_y = 2;
    const char block[] = {static_cast<char>(219), 0};
    screen_add_string(block);

    // A picture twice the screen each way, drawn as its lower right quarter.
    renderer_offscreen r(160, 50);
    ASSERT_EQ(r.surface_width(), 1280);
    ASSERT_EQ(r.surface_height(), 600);
    r.render_grid_at(80, 25);
    expect_colour(r.pixel((80 + 1) * 8 + 3, (25 + 2) * 12 + 5), 6, "block at its offset");
    expect_colour(r.pixel((80 + 2) * 8 + 3, (25 + 2) * 12 + 5), 0, "next tile, colour 0");
    EXPECT_EQ(r.pixel(1 * 8 + 3, 2 * 12 + 5) & 0xFFFFFF, 0u) << "the top left quarter is not drawn";

    // A piece reaching past the picture is clipped; the earlier piece stays.
    r.render_grid_at(150, 40);
    expect_colour(r.pixel((150 + 1) * 8 + 3, (40 + 2) * 12 + 5), 6, "block of the clipped piece");
    expect_colour(r.pixel((80 + 1) * 8 + 3, (25 + 2) * 12 + 5), 6, "block of the first piece");
}

TEST_F(OffscreenRenderer, TextTilesShowGlyphsOverBackground) {
    test_screen_grid grid(80, 25);
    screen_state.fg = 7;
    screen_state.bg = 1;
    screen_state.bright = 1;
    screen_add_string("A");
    renderer_offscreen r(80, 25);
    r.draw();
    int fg = 0, bg = 0;
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 8; ++x) {
            const uint32_t p = r.pixel(x, y);
            if (channel(p, 0) == palette_byte(15, 0))
                ++fg;
            if (channel(p, 0) == palette_byte(1, 0))
                ++bg;
        }
    EXPECT_GT(fg, 8);
    EXPECT_GT(bg, 30);
}
