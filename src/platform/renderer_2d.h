#pragma once
// The SDL 2D renderers: each tile becomes a small pre-coloured picture blitted onto an SDL
// surface. renderer_2d draws into the window; renderer_offscreen (renderer_offscreen.h) into a
// surface of its own for image exports.

#include <cstdint>
#include <map>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/renderer.h"

struct SDL_Surface;

// Texture index, then foreground and background red, green, blue.
using tile_keyst = std::tuple<int32_t, float, float, float, float, float, float>;

class renderer_2d_base : public renderer {
public:
    SDL_Surface *window_surface = nullptr;          // not owned for the window (SDL frees it)
    std::map<tile_keyst, SDL_Surface *> tile_cache; // owned coloured pictures
    int32_t font_tile_width = 8;
    int32_t font_tile_height = 12;
    int32_t requested_columns = 0;
    int32_t requested_rows = 0;
    int32_t tile_width = 8;
    int32_t tile_height = 12;
    int32_t origin_x = 0;
    int32_t origin_y = 0;
    std::vector<std::pair<SDL_Surface *, std::pair<int32_t, int32_t>>> ttf_blits; // surfaces not owned
    grid_zoomst zoom_state;

    renderer_2d_base() = default;
    ~renderer_2d_base() override;

    void update_tile(int32_t x, int32_t y) override;
    void update_all() override;
    void render() override;
    void set_fullscreen() override;
    void zoom(int32_t command) override;
    void resize(int32_t width, int32_t height) override;
    void grid_resize(int32_t columns, int32_t rows) override;
    bool get_mouse_tile(int32_t &x, int32_t &y) override;
    // Opens or changes the window; false when SDL refuses the mode.
    virtual bool init_video_mode(int32_t width, int32_t height);

    // The cached coloured picture for a tile, made on first use.
    SDL_Surface *tile_surface(const tile_keyst &key, bool scaled);
    // Chooses the tile size for a wished grid and rebuilds the grid from it.
    void resize_tiles(int32_t columns, int32_t rows);

protected:
    // The font tile of the present mode (the large font full screen), at least 1 x 1.
    static void font_tile_size(int32_t &w, int32_t &h);
    void free_tile_cache();
    // Pointer position in window pixels.
    virtual void read_pointer(int32_t &x, int32_t &y);
};

class renderer_2d : public renderer_2d_base {
public:
    // Opens the window, or exits the program when no mode can be had.
    renderer_2d();
};

// Starts and stops SDL video for programs and tests that have no platform host running.
bool sdl_video_start();
void sdl_video_stop();
// Pixel (x, y) of the renderer's surface as red | green << 8 | blue << 16 | alpha << 24.
uint32_t renderer_2d_pixel(const renderer_2d_base &r, int32_t x, int32_t y);
int32_t renderer_2d_surface_width(const renderer_2d_base &r);

// TrueType pictures and font loading, installed by the TrueType module; null: no TrueType.
extern SDL_Surface *(*renderer_2d_ttf_surface_hook)(int32_t handle);
extern bool (*renderer_2d_ttf_load_font_hook)(int32_t tile_height, int32_t tile_width);
