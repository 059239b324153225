#pragma once
// The abstract renderer and the screen arrays it owns. The simulation thread draws a frame into
// the current arrays (through screen_statest); the main thread's renderer redraws only the tiles
// that differ from the previous frame. Concrete renderers: renderer_2d.h, renderer_offscreen.h
// and the OpenGL family. No SDL here.

#include <cstdint>

// What one tile resolves to.
struct tile_infost {
    bool textured = true;          // false: texture_or_handle is a TrueType handle
    int32_t texture_or_handle = 0; // texture store index, or TrueType handle
    float fg[3] = {1.0f, 1.0f, 1.0f};
    float bg[3] = {0.0f, 0.0f, 0.0f};
};

// One frame's six per-tile arrays, stored column by column: tile (x, y) is element x * rows + y.
struct screen_arrayst {
    uint8_t *chars = nullptr;       // 4 bytes a tile: character (cp437), foreground, background, brightness
    int32_t *texpos = nullptr;      // texture index, 0 none
    uint8_t *tint = nullptr;        // not 0: texture drawn in the tile's own colours
    uint8_t *recolour = nullptr;    // not 0: texture drawn in recolour_fg/recolour_bg; wins over tint
    uint8_t *recolour_fg = nullptr; // palette index 0-15
    uint8_t *recolour_bg = nullptr; // palette index 0-15
};

// Brightness byte values with a special meaning.
constexpr uint8_t TILE_TRUETYPE_START = 255;   // the other three bytes hold a 24-bit TrueType handle
constexpr uint8_t TILE_TRUETYPE_COVERED = 254; // drawn as a blank black tile

// Grid limits every renderer keeps.
constexpr int32_t GRID_MIN_COLUMNS = 80;
constexpr int32_t GRID_MAX_COLUMNS = 256;
constexpr int32_t GRID_MIN_ROWS = 25;
constexpr int32_t GRID_MAX_ROWS = 256;

// The grid-size rule shared by the 2D and OpenGL families: natural grid from the window and the
// font tile, a zoom offset the player changes, and an adjustment that keeps the grid in limits.
struct grid_zoomst {
    int32_t zoom_offset = 0;
    int32_t zoom_adjust = 0;
    int32_t natural_columns = 1;
    int32_t natural_rows = 1;
    int32_t font_tile_width = 8;
    int32_t font_tile_height = 12;

    // Window of width x height pixels with this font tile.
    void set_natural(int32_t width, int32_t height, int32_t tile_width, int32_t tile_height);
    // The grid for the present offset and adjustment, before the limits.
    void grid(int32_t &columns, int32_t &rows) const;
    // The same, clamped to 80-256 x 25-256.
    void limited_grid(int32_t &columns, int32_t &rows) const;
    // Sets the adjustment so that the grid stays inside the limits where it can.
    void fit();
    // Applies a zoom command (0 in, 1 out, 2 reset, 3 nothing, 4 fit) with the given step.
    // Returns true when the renderer must apply the grid written to columns, rows; false when a
    // step could not change the grid (the offset is then put back).
    bool zoom(int32_t command, int32_t step, int32_t &columns, int32_t &rows);
};

class renderer {
public:
    screen_arrayst current;  // the frame being drawn / just drawn; published in screen_statest
    screen_arrayst previous; // the frame before it

    renderer() = default;
    renderer(const renderer &) = delete;
    renderer &operator=(const renderer &) = delete;
    virtual ~renderer(); // frees the twelve arrays

    virtual void update_tile(int32_t x, int32_t y) = 0;          // redraw one tile from the current arrays
    virtual void update_all() = 0;                               // clear the picture, redraw every tile
    virtual void render() = 0;                                   // present the frame
    virtual void set_fullscreen() {}                             // apply the host's fullscreen flag
    virtual void zoom(int32_t command) {}                        // 0 in, 1 out, 2 reset, 3 nothing, 4 fit
    virtual void resize(int32_t width, int32_t height) = 0;      // window size in pixels
    virtual void grid_resize(int32_t columns, int32_t rows) = 0; // use this grid from now on
    virtual bool get_mouse_tile(int32_t &x, int32_t &y) = 0;     // false outside the grid
    virtual bool uses_opengl() { return false; }

    // Frees the arrays, allocates them anew (zero-filled) for columns x rows tiles and publishes
    // them in screen_statest and the grid size in the options. Raises full_redraw_count.
    void allocate_screen_arrays(int32_t columns, int32_t rows);
    void free_screen_arrays();
    // Simulation thread, at the start of a render request: current and previous exchange buffers.
    void swap_arrays();
    // Difference pass: update_tile for each changed tile, or update_all while a full redraw is due.
    void display();
    tile_infost get_tile_info(int32_t x, int32_t y) const;

    int32_t array_columns() const { return columns_; }
    int32_t array_rows() const { return rows_; }

protected:
    // Shared full-screen switch of the 2D and OpenGL families; present_width/height is the
    // window's size now, remembered as the windowed size when going full screen.
    void apply_fullscreen_flag(int32_t present_width, int32_t present_height);

    // A renderer that only reads arrays someone else owns (the off-screen renderer) clears this.
    bool owns_arrays_ = true;
    int32_t columns_ = 0;
    int32_t rows_ = 0;
};

// Message box plus the same line on standard error. Does not end the program.
void show_fatal_message(const char *title, const char *text);
