#pragma once
// The OpenGL renderer: every tile is two triangles with a background colour, a foreground colour
// and texture coordinates into the one catalog texture. Four client-side arrays hold one entry
// per tile; the difference pass rewrites the changed tiles' entries and render draws them.
// The variants (renderer_opengl_variants.h) change how much is sent per frame.

#include <cstdint>

#include "platform/renderer.h"

struct SDL_Surface;

class renderer_opengl : public renderer {
public:
    renderer_opengl();
    ~renderer_opengl() override;

    void update_tile(int32_t x, int32_t y) override;
    void update_all() override;
    void render() override;
    void set_fullscreen() override;
    void zoom(int32_t command) override;
    void resize(int32_t width, int32_t height) override;
    void grid_resize(int32_t columns, int32_t rows) override;
    bool get_mouse_tile(int32_t &x, int32_t &y) override;
    bool uses_opengl() override { return true; }

    // Sets the GL attributes and the video mode; initialises GLEW for the new context.
    bool init_video_mode(int32_t width, int32_t height);

    int32_t viewport_x() const { return viewport_x_; }
    int32_t viewport_y() const { return viewport_y_; }
    int32_t viewport_width() const { return viewport_width_; }
    int32_t viewport_height() const { return viewport_height_; }
    SDL_Surface *window_surface() const { return window_surface_; }
    // Size of the video mode in force.
    int32_t window_width() const;
    int32_t window_height() const;
    // Drops and rebuilds the catalog (and what a variant keeps with it) in the present context.
    void reload_textures() {
        uninit_textures();
        init_textures();
    }
    // The tile under window pixel (px, py); false outside the grid's viewport.
    bool mouse_tile_at(int32_t px, int32_t py, int32_t &x, int32_t &y) const;

protected:
    // accum_bits: ask the window for an accumulation buffer.
    explicit renderer_opengl(bool accum_bits);

    virtual void allocate_arrays(int32_t tiles);
    virtual void init_textures();
    virtual void uninit_textures();
    virtual void draw_arrays(int32_t vertex_count);
    virtual void reshape();

    // Resizes the four arrays to this many tile entries, keeping what fits.
    void resize_tile_arrays(int32_t tiles);
    // The six vertices of tile (x, y) into vertex entry `entry`.
    void write_tile_vertices(int32_t x, int32_t y, int32_t entry);
    // The tile's colours and texture coordinates into entry `entry`; a TrueType tile is left alone.
    void write_tile_arrays(int32_t x, int32_t y, int32_t entry);
    // Two-pass draw (backgrounds, then textured foregrounds) of `tiles` entries from `first`,
    // pointing the vertex array at that entry first.
    void draw_tile_range(int32_t first, int32_t tiles);
    // The two passes over vertex_count vertices, colours and texture coordinates from entry
    // `first`; the vertex pointer is left as it is.
    void draw_passes(int32_t first, int32_t vertex_count);
    void write_all_vertices();
    void place_frame_fence();
    // Viewport and projection for the present grid.
    void set_viewport_and_projection();

    SDL_Surface *window_surface_ = nullptr;
    int32_t font_tile_width_ = 8;
    int32_t font_tile_height_ = 12;
    float *vertices_ = nullptr;  // per tile 6 vertices x (x, y)
    float *fg_colors_ = nullptr; // per tile 6 vertices x RGBA
    float *bg_colors_ = nullptr;
    float *tex_coords_ = nullptr; // per tile 6 vertices x (s, t)
    int32_t array_tiles_ = 0;     // entries the four arrays hold
    grid_zoomst zoom_;
    int32_t viewport_x_ = 0;
    int32_t viewport_y_ = 0;
    int32_t viewport_width_ = 0;
    int32_t viewport_height_ = 0;
    int32_t mode_width_ = 0; // size of the video mode in force
    int32_t mode_height_ = 0;
    bool mode_fullscreen_ = false; // the mode in force was set full screen
    bool want_accum_bits_ = false;
    bool fence_missing_reported_ = false;
};

// SDL_SetVideoMode, replaceable so that a refused video mode can be tested.
using gl_set_video_mode_fn = SDL_Surface *(*)(int width, int height, int bpp, uint32_t flags);
extern gl_set_video_mode_fn gl_set_video_mode;
