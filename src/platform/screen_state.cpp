#include "platform/screen_state.h"

#include <algorithm>
#include <string>

#include "colony/map_viewport.h"
#include "core/string_helpers.h"

screen_statest screen_state;
screen_text_hooksst screen_text_hooks;

namespace {

screen_statest &ss = screen_state;

bool inside_clip(int32_t x, int32_t y) {
    return x >= ss.clip_x1 && x <= ss.clip_x2 && y >= ss.clip_y1 && y <= ss.clip_y2;
}

// Index of tile (x, y) in the column-by-column arrays, or -1 when outside the grid.
int32_t tile_index(int32_t x, int32_t y) {
    if (ss.chars == nullptr || x < 0 || y < 0 || x >= ss.columns || y >= ss.rows)
        return -1;
    return x * ss.rows + y;
}

// Writes a character in the given colours at (x, y) when it lies inside the clip rectangle and
// the character array; clears the tile's texture.
void put_tile(int32_t x, int32_t y, uint8_t c, uint8_t fg, uint8_t bg, uint8_t bright) {
    if (!inside_clip(x, y))
        return;
    int32_t i = tile_index(x, y);
    if (i < 0 || ss.chars + i * 4 + 4 > ss.chars_end)
        return;
    uint8_t *t = ss.chars + i * 4;
    t[0] = c;
    t[1] = fg;
    t[2] = bg;
    t[3] = bright;
    ss.texpos[i] = 0;
}

void put_char_at(int32_t x, int32_t y, uint8_t c) {
    ss.cursor_x = x;
    ss.cursor_y = y;
    screen_add_char(c, 1);
}

bool truetype_on(uint8_t mode) {
    return mode != TEXT_TILE_ONLY && screen_text_hooks.truetype_append != nullptr &&
           screen_text_hooks.truetype_layout != nullptr && truetype_in_use();
}

void truetype_output(std::string &text, uint8_t mode) {
    if (text.size() > 2 && text[0] == ':' && text[1] == ' ')
        text[1] = '\t';
    screen_text_hooks.truetype_append(text, ss.fg, ss.bg, ss.bright);
    if (mode == TEXT_APPEND)
        return;
    int32_t handle = 0, offset = 0, span = 0;
    screen_text_hooks.truetype_layout(mode, handle, offset, span);
    int32_t x = ss.cursor_x + offset;
    if (x + span >= ss.columns)
        span = ss.columns - x - 1;
    const int32_t y = ss.cursor_y;
    const uint8_t lo = handle & 0xFF, mid = (handle >> 8) & 0xFF, hi = (handle >> 16) & 0xFF;
    for (int32_t k = 0; k < span || k == 0; ++k) {
        int32_t i = tile_index(x + k, y);
        if (i >= 0) {
            uint8_t *t = ss.chars + i * 4;
            t[0] = lo;
            t[1] = mid;
            t[2] = hi;
            t[3] = k == 0 ? 255 : 254;
        }
        if (span <= 0)
            break;
    }
    ss.cursor_x = x + span;
}

} // namespace

void screen_add_char(uint8_t c, int8_t step) {
    put_tile(ss.cursor_x, ss.cursor_y, c, ss.fg, ss.bg, ss.bright);
    ss.cursor_x += step;
}

void screen_add_string(std::string_view text, uint8_t mode, int32_t width) {
    if (text.empty())
        return;
    std::string copy(text);
    if (width != 0)
        abbreviate_string_to_width(copy, width);
    if (truetype_on(mode)) {
        truetype_output(copy, mode);
        return;
    }
    for (size_t k = 0; k < copy.size(); ++k) {
        if (ss.cursor_x >= ss.columns)
            return;
        if (ss.cursor_x < 0) {
            // Characters left of column 0 are dropped; the rest starts at column 0.
            size_t skip = static_cast<size_t>(-static_cast<int64_t>(ss.cursor_x));
            if (k + skip >= copy.size())
                return;
            k += skip;
            ss.cursor_x = 0;
        }
        screen_add_char(static_cast<uint8_t>(copy[k]), 1);
    }
}

void screen_add_coloured_chars(const char *text, const char *colours) {
    if (text == nullptr || colours == nullptr)
        return;
    for (size_t k = 0; text[k] != 0 && colours[k] != 0; ++k) {
        if (ss.cursor_x >= ss.columns)
            return;
        if (ss.cursor_x < 0) {
            // Characters left of column 0 are dropped with their colours.
            size_t skip = static_cast<size_t>(-static_cast<int64_t>(ss.cursor_x));
            size_t n = 0;
            while (n < skip && text[k + n] != 0 && colours[k + n] != 0)
                ++n;
            if (n < skip || text[k + n] == 0 || colours[k + n] == 0)
                return;
            k += n;
            ss.cursor_x = 0;
        }
        const uint8_t c = static_cast<uint8_t>(colours[k]);
        ss.fg = c & 7;
        ss.bg = (c >> 3) & 7;
        ss.bright = (c >> 6) & 1;
        screen_add_char(static_cast<uint8_t>(text[k]), 1);
    }
}

void screen_clear_rect(int32_t x1, int32_t x2, int32_t y1, int32_t y2) {
    ss.fg = 0;
    ss.bg = 0;
    ss.bright = 0;
    for (int32_t x = std::max(x1, ss.clip_x1); x <= std::min(x2, ss.clip_x2); ++x)
        for (int32_t y = std::max(y1, ss.clip_y1); y <= std::min(y2, ss.clip_y2); ++y)
            put_tile(x, y, ' ', 0, 0, 0);
}

void screen_clip_rect_set(int32_t x1, int32_t x2, int32_t y1, int32_t y2) {
    ss.clip_x1 = std::max(0, x1);
    ss.clip_x2 = std::min(ss.columns - 1, x2);
    ss.clip_y1 = std::max(0, y1);
    ss.clip_y2 = std::min(ss.rows - 1, y2);
}

void screen_draw_frame(int32_t x1, int32_t x2, int32_t y1, int32_t y2, bool double_line, bool clear_inside) {
    if (x1 == x2 && y1 == y2) {
        put_char_at(x1, y1, 254);
        return;
    }
    if (x1 == x2) {
        for (int32_t y = y1 + 1; y <= y2 - 1; ++y)
            put_char_at(x1, y, 186);
        put_char_at(x1, y1, 210);
        put_char_at(x1, y2, 208);
        return;
    }
    if (y1 == y2) {
        for (int32_t x = x1 + 1; x <= x2 - 1; ++x)
            put_char_at(x, y1, 205);
        put_char_at(x1, y1, 198);
        put_char_at(x2, y1, 181);
        return;
    }
    const uint8_t horizontal = double_line ? 205 : 196;
    const uint8_t vertical = double_line ? 186 : 179;
    for (int32_t x = x1 + 1; x <= x2 - 1; ++x) {
        put_char_at(x, y1, horizontal);
        put_char_at(x, y2, horizontal);
    }
    for (int32_t y = y1 + 1; y <= y2 - 1; ++y) {
        put_char_at(x1, y, vertical);
        put_char_at(x2, y, vertical);
    }
    put_char_at(x1, y1, double_line ? 201 : 218);
    put_char_at(x2, y1, double_line ? 187 : 191);
    put_char_at(x1, y2, double_line ? 200 : 192);
    put_char_at(x2, y2, double_line ? 188 : 217);
    if (clear_inside)
        screen_clear_rect(x1 + 1, x2 - 1, y1 + 1, y2 - 1);
}

void screen_draw_blank_border(int32_t x1, int32_t x2, int32_t y1, int32_t y2) {
    for (int32_t x = x1; x <= x2; ++x) {
        put_tile(x, y1, ' ', ss.fg, ss.bg, ss.bright);
        put_tile(x, y2, ' ', ss.fg, ss.bg, ss.bright);
    }
    for (int32_t y = y1 + 1; y <= y2 - 1; ++y) {
        put_tile(x1, y, ' ', ss.fg, ss.bg, ss.bright);
        put_tile(x2, y, ' ', ss.fg, ss.bg, ss.bright);
    }
}

void screen_cursor_anchor(int16_t dy, int16_t dx, const map_viewportst &v) {
    switch (v.layout) {
    case 0:
        ss.cursor_x = v.right - 1 - dy;
        ss.cursor_y = v.top + dx;
        break;
    case 1:
        ss.cursor_x = v.left + dx;
        ss.cursor_y = v.top + dy;
        break;
    case 2:
        ss.cursor_x = v.left + dy;
        ss.cursor_y = v.bottom - 1 - dx;
        break;
    case 3:
        ss.cursor_x = v.right - 1 - dx;
        ss.cursor_y = v.bottom - 1 - dy;
        break;
    default:
        break;
    }
}

void screen_shade_tile(int32_t x, int32_t y, int32_t kind) {
    if (!inside_clip(x, y) || kind < 1 || kind > 4)
        return;
    int32_t i = tile_index(x, y);
    if (i < 0)
        return;
    uint8_t *t = ss.chars + i * 4;
    uint8_t f = t[1], b = t[2], r = t[3];
    if (kind == 4) {
        auto cool = [](uint8_t c) -> uint8_t {
            switch (c) {
            case 2:
                return 3;
            case 4:
            case 5:
            case 6:
                return 1;
            case 7:
                return 3;
            default:
                return c;
            }
        };
        b = cool(b);
        f = cool(f);
        if (f == b)
            f = 0;
        r = 0;
    } else {
        if (kind == 2) {
            if (b == 4 || b == 5)
                b = 6;
            if (f == 4 || f == 5)
                f = 6;
        } else if (kind == 3) {
            switch (b) {
            case 2:
                b = 3;
                break;
            case 4:
            case 5:
                b = 6;
                break;
            case 7:
                b = 3;
                break;
            default:
                break;
            }
            switch (f) {
            case 1:
                r = 0;
                break;
            case 2:
                f = 3;
                break;
            case 4:
            case 5:
                f = 6;
                break;
            case 7:
                f = 3;
                break;
            default:
                break;
            }
        }
        if (f != 7)
            r = 0;
        if (f == b && r == 0)
            f = 0;
    }
    // A shaded tile never turns into invisible black on black.
    if (f == 0 && b == 0 && r == 0)
        r = 1;
    t[1] = f;
    t[2] = b;
    t[3] = r;
}

void screen_set_tile_texture(int32_t texture, uint8_t tint) {
    if (!inside_clip(ss.cursor_x, ss.cursor_y))
        return;
    int32_t i = tile_index(ss.cursor_x, ss.cursor_y);
    if (i < 0)
        return;
    ss.texpos[i] = texture;
    ss.tint[i] = tint;
    ss.recolour[i] = 0;
}

void screen_set_tile_texture_recoloured(int32_t texture, uint8_t fg, uint8_t bg) {
    if (!inside_clip(ss.cursor_x, ss.cursor_y))
        return;
    int32_t i = tile_index(ss.cursor_x, ss.cursor_y);
    if (i < 0)
        return;
    ss.texpos[i] = texture;
    ss.tint[i] = 0;
    ss.recolour[i] = 1;
    ss.recolour_fg[i] = fg;
    ss.recolour_bg[i] = bg;
}

void fps_overlay_find_place(int32_t length) {
    static int32_t remembered = 25;
    auto is_free = [](int32_t x) {
        int32_t i = tile_index(x, 0);
        if (i < 0)
            return true;
        switch (ss.chars[i * 4]) {
        case 0:
        case 20:
        case 176:
        case 177:
        case 178:
        case 219:
        case 254:
        case 255:
            return true;
        default:
            return false;
        }
    };
    bool fits = true;
    for (int32_t x = remembered; x < remembered + length && x < ss.columns; ++x)
        if (!is_free(x))
            fits = false;
    if (!fits) {
        int32_t run = 0;
        for (int32_t c = 0; c < ss.columns; ++c) {
            run = is_free(c) ? run + 1 : 0;
            if (run > length + 2) {
                remembered = c - length - 1;
                break;
            }
        }
    }
    ss.cursor_x = remembered;
    ss.cursor_y = 0;
}
