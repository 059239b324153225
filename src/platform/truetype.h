// TrueType text over the tile grid: runs of coloured text are laid out as one picture,
// known by a handle that the screen writers store in the tiles it covers.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

struct SDL_Surface;
struct _TTF_Font;

// One run of text in one colour. fg, bg and bright all 255 with empty text is a tab marker.
struct ttf_runst {
    std::string text; // code page 437
    uint8_t fg = 0;
    uint8_t bg = 0;
    uint8_t bright = 0;

    bool is_tab_marker() const { return fg == 255 && bg == 255 && bright == 255 && text.empty(); }
    bool operator==(const ttf_runst &) const = default;
};

struct ttf_layout_keyst {
    std::vector<ttf_runst> runs;
    uint8_t justification = 0; // 0 left, 1 centred, 2 right

    bool operator==(const ttf_layout_keyst &) const = default;
};

uint32_t ttf_text_key_hash(const ttf_layout_keyst &key);

struct ttf_layout_key_hasher {
    size_t operator()(const ttf_layout_keyst &key) const { return ttf_text_key_hash(key); }
};

struct ttf_layoutst {
    int32_t handle = 0;
    int32_t tile_offset = 0; // columns from the cursor to the first tile
    int32_t tile_span = 0;   // tiles covered, a tab counting as one
};

struct ttf_render_jobst {
    int32_t handle = 0;
    std::vector<ttf_runst> pieces; // tab markers included
    int32_t height = 0;
    int32_t pixel_offset = 0;
    int32_t pixel_width = 0;
};

struct ttf_surface_deleter {
    void operator()(SDL_Surface *s) const;
};
using ttf_surface_ptr = std::unique_ptr<SDL_Surface, ttf_surface_deleter>;

constexpr int32_t ttf_max_handle = 0xFFFFFF;

struct ttf_statest {
    _TTF_Font *font = nullptr;
    int32_t last_handle = 1; // handles start at 2 and must fit in 24 bits
    int32_t tile_width = 0;
    int32_t tile_height = 0;
    double tab_factor = 2.0;
    int32_t em_width = 8;
    std::unordered_map<ttf_layout_keyst, ttf_layoutst, ttf_layout_key_hasher> layout_cache{8};
    std::unordered_map<int32_t, ttf_surface_ptr> surface_cache{8};
    std::vector<ttf_render_jobst> render_queue;

    ~ttf_statest();
};

extern ttf_statest ttf_state;

// Runs appended by the screen writers since the last layout.
extern std::vector<ttf_runst> ttf_pending_text;

// Opens data/art/font.ttf at the largest point size (20 down to 1) whose height fits the tile.
bool ttf_load_font(int32_t tile_height, int32_t tile_width);

// Lays out ttf_pending_text; the caller empties it afterwards.
ttf_layoutst ttf_layout_text(uint8_t justification);

// Replaces the font's pixel measure of a text (tests lay out without a font); null: the font's.
extern int32_t (*ttf_measure_hook)(const std::string &text);

// Width of the text in tiles, rounded up.
int32_t ttf_text_width_tiles(const std::string &text);

// Each code page 437 byte as its Unicode code point (0 as a blank, 1-31 and 127 as the code
// page's symbols).
std::u16string cp437_to_ucs2(const std::string &text);

// Renders the queued layouts, then returns the picture of the handle or null.
SDL_Surface *ttf_text_surface_get(int32_t handle);

void ttf_cache_flush();
void ttf_state_teardown();

// Next tab stop after pixel position t, for a stop distance of stop_width pixels.
int32_t ttf_next_tab_stop(int32_t t, int32_t stop_width);

// A font is open and the truetype option asks for it at the tile height the font was loaded
// for. Installed as truetype_in_use's hook (core/string_helpers.h).
bool ttf_wanted();

// Points the screen writers', the 2D renderers' and the string helpers' TrueType hooks at this
// module. Done when the renderer is created.
void ttf_install_screen_hooks();
