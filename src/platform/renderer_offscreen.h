#pragma once
// Draws the screen arrays that the screens drew into a surface of its own, for image exports
// and pixel checks. It reads screen_state's arrays and owns none.

#include <cstdint>
#include <string>

#include "platform/renderer_2d.h"

class renderer_offscreen : public renderer_2d_base {
public:
    // A surface of columns x rows tiles of the font in use.
    renderer_offscreen(int32_t columns, int32_t rows);
    ~renderer_offscreen() override;

    bool init_video_mode(int32_t width, int32_t height) override;

    // Draws every tile and the TrueType texts into the surface.
    void draw();
    // Draws the whole screen grid into the surface with screen tile (i, j) at tile
    // (tile_x + i, tile_y + j), leaving the rest of the picture as it was (exports of maps
    // larger than the screen draw them a screen at a time). What falls outside is clipped.
    void render_grid_at(int32_t tile_x, int32_t tile_y);
    bool save_bmp(const std::string &path);
    // Pixel (x, y) as red | green << 8 | blue << 16 | alpha << 24.
    uint32_t pixel(int32_t x, int32_t y);
    int32_t surface_width() const;
    int32_t surface_height() const;
};
