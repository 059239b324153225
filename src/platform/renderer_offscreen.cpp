#include "platform/renderer_offscreen.h"

#include <SDL.h>

#include <algorithm>

#include "platform/init_options.h"
#include "platform/platform_host.h"
#include "platform/screen_state.h"
#include "platform/texture_store.h"

renderer_offscreen::renderer_offscreen(int32_t columns, int32_t rows) {
    font_tile_size(font_tile_width, font_tile_height);
    tile_width = font_tile_width;
    tile_height = font_tile_height;
    origin_x = 0;
    origin_y = 0;
    requested_columns = columns;
    requested_rows = rows;
    init_video_mode(columns * tile_width, rows * tile_height);
    // Read the screens' arrays in place. Their layout is the published grid's, so that is the
    // size used to index them, whatever size was asked for the picture.
    owns_arrays_ = false;
    current.chars = screen_state.chars;
    current.texpos = screen_state.texpos;
    current.tint = screen_state.tint;
    current.recolour = screen_state.recolour;
    current.recolour_fg = screen_state.recolour_fg;
    current.recolour_bg = screen_state.recolour_bg;
    columns_ = std::min(columns, screen_state.columns);
    rows_ = screen_state.rows;
}

renderer_offscreen::~renderer_offscreen() {
    if (window_surface != nullptr)
        SDL_FreeSurface(window_surface);
    window_surface = nullptr;
}

bool renderer_offscreen::init_video_mode(int32_t width, int32_t height) {
    if (window_surface != nullptr)
        SDL_FreeSurface(window_surface);
    window_surface = SDL_CreateRGBSurface(SDL_SWSURFACE, std::max(width, 1), std::max(height, 1), 32, 0x00FF0000,
                                          0x0000FF00, 0x000000FF, 0);
    return window_surface != nullptr;
}

void renderer_offscreen::draw() {
    update_all();
    render();
}

void renderer_offscreen::render_grid_at(int32_t tile_x, int32_t tile_y) {
    const int32_t saved_x = origin_x, saved_y = origin_y;
    origin_x = tile_x * tile_width;
    origin_y = tile_y * tile_height;
    {
        texture_store_guard guard(texture_store.lock);
        for (int32_t x = 0; x < array_columns(); ++x)
            for (int32_t y = 0; y < array_rows(); ++y)
                update_tile(x, y);
    }
    origin_x = saved_x;
    origin_y = saved_y;
    render(); // the TrueType texts gathered above, at their places
}

bool renderer_offscreen::save_bmp(const std::string &path) {
    return window_surface != nullptr && SDL_SaveBMP(window_surface, path.c_str()) == 0;
}

uint32_t renderer_offscreen::pixel(int32_t x, int32_t y) {
    return surface_pixel_rgba(window_surface, x, y);
}

int32_t renderer_offscreen::surface_width() const {
    return window_surface != nullptr ? window_surface->w : 0;
}
int32_t renderer_offscreen::surface_height() const {
    return window_surface != nullptr ? window_surface->h : 0;
}
