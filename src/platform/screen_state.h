#pragma once
// The one drawing state of every screen: cursor, current colours, clip rectangle and the screen
// arrays the renderer published (renderer.h). The text and frame primitives below write into it;
// they run on the simulation thread while a screen renders.

#include <atomic>
#include <cstdint>
#include <string>
#include <string_view>

struct map_viewportst;

struct screen_statest {
    int32_t cursor_x = 0;
    int32_t cursor_y = 0;
    uint8_t fg = 0;     // 0-7
    uint8_t bg = 0;     // 0-7
    uint8_t bright = 0; // 0 or 1: adds 8 to the foreground when drawn

    // The renderer's six current arrays, column by column (tile (x, y) at x * rows + y).
    uint8_t *chars = nullptr; // 4 bytes a tile: character, foreground, background, brightness
    int32_t *texpos = nullptr;
    uint8_t *tint = nullptr;
    uint8_t *recolour = nullptr;
    uint8_t *recolour_fg = nullptr;
    uint8_t *recolour_bg = nullptr;

    // Inclusive clip rectangle; the whole grid after every allocation.
    int32_t clip_x1 = 0;
    int32_t clip_x2 = -1;
    int32_t clip_y1 = 0;
    int32_t clip_y2 = -1;

    // While above 0 the next difference pass redraws every tile. Both threads change it.
    std::atomic<int16_t> full_redraw_count{0};
    int32_t columns = 0;
    int32_t rows = 0;
    uint8_t *chars_end = nullptr; // one past the character array

    // Tile under the mouse, written by the main loop (-1 when none).
    int32_t mouse_x = -1;
    int32_t mouse_y = -1;
    // Texture store index of the mouse cursor picture (-1 until loaded).
    int32_t mouse_cursor_texture = -1;

    bool show_fps = false; // FPS:YES in init.txt
};

extern screen_statest screen_state;

// Text modes of screen_add_string.
enum : uint8_t {
    TEXT_LEFT = 0,
    TEXT_CENTRE = 1,
    TEXT_RIGHT = 2,
    TEXT_APPEND = 3,    // add to the pending TrueType text without placing it
    TEXT_TILE_ONLY = 4, // never use TrueType
};

// Prints text (cp437 bytes) at the cursor in the current colours. width 0: no limit.
void screen_add_string(std::string_view text, uint8_t mode = TEXT_LEFT, int32_t width = 0);
// text and colours are of equal length; colour byte: fg bits 0-2, bg bits 3-5, bright bit 6.
void screen_add_coloured_chars(const char *text, const char *colours);
// Writes one character at the cursor (inside the clip rectangle only), then moves cursor_x by step.
void screen_add_char(uint8_t c, int8_t step = 1);
void screen_clear_rect(int32_t x1, int32_t x2, int32_t y1, int32_t y2);
void screen_clip_rect_set(int32_t x1, int32_t x2, int32_t y1, int32_t y2);
void screen_draw_frame(int32_t x1, int32_t x2, int32_t y1, int32_t y2, bool double_line, bool clear_inside);
void screen_draw_blank_border(int32_t x1, int32_t x2, int32_t y1, int32_t y2);
void screen_cursor_anchor(int16_t dy, int16_t dx, const map_viewportst &viewport);
void screen_shade_tile(int32_t x, int32_t y, int32_t kind);
void screen_set_tile_texture(int32_t texture, uint8_t tint);
void screen_set_tile_texture_recoloured(int32_t texture, uint8_t fg, uint8_t bg);
void fps_overlay_find_place(int32_t length);

// Hooks the TrueType text module installs (whether it is in use is core's truetype_in_use()).
// Without them the tile font is used.
struct screen_text_hooksst {
    // Adds one run in the given colours to the pending TrueType text.
    void (*truetype_append)(std::string_view run, uint8_t fg, uint8_t bg, uint8_t bright) = nullptr;
    // Lays out the pending runs with the justification, empties them; gives the handle, the
    // offset in tiles from the cursor and the number of tiles the text spans.
    void (*truetype_layout)(uint8_t justify, int32_t &handle, int32_t &offset, int32_t &span) = nullptr;
};
extern screen_text_hooksst screen_text_hooks;
