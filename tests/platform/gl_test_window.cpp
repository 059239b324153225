#include "gl_test_window.h"

#include <cstdint>
#include <string>
#include <vector>

#include "platform/gl_probe.h"
#include "platform/init_options.h"
#include "platform/platform_host.h"
#include "platform/renderer.h"
#include "platform/renderer_factory.h"
#include "platform/screen_state.h"
#include "platform/texture_store.h"
#include "support/bmp24.h"
#include "support/temp_dir.h"

namespace gl_test {

namespace {

// Test palette: every channel 0, 128 or 255, so the read-back is easy to compare.
const int palette_table[16][3] = {
    {0, 0, 0},     {0, 0, 128},     {0, 128, 0},     {0, 128, 128},   {128, 0, 0}, {128, 0, 128},
    {128, 128, 0}, {192, 192, 192}, {128, 128, 128}, {0, 0, 255},     {0, 255, 0}, {0, 255, 255},
    {255, 0, 0},   {255, 0, 255},   {255, 255, 0},   {255, 255, 255},
};

struct model_tile {
    uint8_t ch = ' ', fg = 7, bg = 0, bright = 0;
};
std::vector<model_tile> model;
// Each test works in a folder of its own: tests run side by side.
std::unique_ptr<ScopedWorkDir> work;
int model_columns = 0, model_rows = 0;

// A 24-bit BMP font sheet: magenta is the transparent ground (the image has no alpha).
void write_font_sheet(const std::string &path) {
    write_bmp24(path, 16 * tile_w, 16 * tile_h, [](int x, int y) -> uint32_t {
        const int ch = (y / tile_h) * 16 + x / tile_w;
        const bool white = ch == glyph_solid || (ch == glyph_left_half && x % tile_w < tile_w / 2);
        return white ? 0xFFFFFF : 0xFF00FF;
    });
}

} // namespace

std::array<int, 3> palette_bytes(int index) {
    return {palette_table[index][0], palette_table[index][1], palette_table[index][2]};
}

bool start(const char *&why) {
    static std::string reason;
    work = std::make_unique<ScopedWorkDir>();
    if (!gl_probe_start_video(reason)) {
        why = reason.c_str();
        return false;
    }
    init_txt_options = init_txt_optionsst{};
    init_txt_options.windowed_width = 640;
    init_txt_options.windowed_height = 300;
    platform_host.fullscreen = false;
    platform_host.grid_overrides.clear();
    for (int i = 0; i < 16; i++)
        for (int k = 0; k < 3; k++)
            platform_host.palette[i][k] = palette_table[i][k] / 255.0f;

    texture_store_clear();
    const std::string sheet = "gl_test_font.bmp";
    write_font_sheet(sheet);
    texture_store_load_tileset(sheet, init_txt_options.small_font, 16, 16, init_txt_options.small_font_tile_width,
                               init_txt_options.small_font_tile_height);
    for (int i = 0; i < 256; i++)
        init_txt_options.large_font[i] = init_txt_options.small_font[i];
    init_txt_options.large_font_tile_width = init_txt_options.small_font_tile_width;
    init_txt_options.large_font_tile_height = init_txt_options.small_font_tile_height;
    screen_state.full_redraw_count = 0;
    return true;
}

void stop() {
    platform_host.renderer.reset();
    platform_host.frame_fence = nullptr;
    texture_store_clear();
    gl_probe_stop_video();
    work.reset();
}

renderer *make_renderer(int width, int height) {
    platform_host.renderer = create_renderer_from_options();
    renderer *r = platform_host.renderer.get();
    r->resize(width, height);
    model_reset(0);
    return r;
}

void model_reset(uint8_t bg) {
    model_columns = init_txt_options.grid_columns;
    model_rows = init_txt_options.grid_rows;
    model.assign(static_cast<size_t>(model_columns) * model_rows, model_tile{' ', 7, bg, 0});
}

void model_set(int x, int y, uint8_t ch, uint8_t fg, uint8_t bg, uint8_t bright) {
    model[static_cast<size_t>(x) * model_rows + y] = {ch, fg, bg, bright};
}

void frame(renderer *r) {
    r->swap_arrays();
    if (screen_state.columns == model_columns && screen_state.rows == model_rows) {
        for (size_t i = 0; i < model.size(); i++) {
            screen_state.chars[i * 4 + 0] = model[i].ch;
            screen_state.chars[i * 4 + 1] = model[i].fg;
            screen_state.chars[i * 4 + 2] = model[i].bg;
            screen_state.chars[i * 4 + 3] = model[i].bright;
        }
    }
    r->display();
    r->render();
}

std::array<int, 3> pixel(int px, int py) {
    uint8_t rgb[3] = {1, 2, 3};
    EXPECT_TRUE(gl_probe_read_pixel(px, py, rgb));
    return {rgb[0], rgb[1], rgb[2]};
}

std::array<int, 3> tile_centre(int x, int y) {
    return pixel(x * tile_w + tile_w / 2, y * tile_h + tile_h / 2);
}

void GlTest::SetUp() {
    const char *why = nullptr;
    if (!start(why))
        GTEST_SKIP() << why;
}

void GlTest::TearDown() {
    stop();
}

} // namespace gl_test
