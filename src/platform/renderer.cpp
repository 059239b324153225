#include "platform/renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

#include "platform/init_options.h"
#include "platform/platform_host.h"
#include "platform/screen_state.h"

renderer::~renderer() {
    free_screen_arrays();
}

namespace {

void free_set(screen_arrayst &a) {
    delete[] a.chars;
    delete[] a.texpos;
    delete[] a.tint;
    delete[] a.recolour;
    delete[] a.recolour_fg;
    delete[] a.recolour_bg;
    a = screen_arrayst{};
}

void allocate_set(screen_arrayst &a, size_t tiles) {
    a.chars = new uint8_t[tiles * 4]();
    a.texpos = new int32_t[tiles]();
    a.tint = new uint8_t[tiles]();
    a.recolour = new uint8_t[tiles]();
    a.recolour_fg = new uint8_t[tiles]();
    a.recolour_bg = new uint8_t[tiles]();
}

void publish(const screen_arrayst &a, int32_t columns, int32_t rows) {
    screen_statest &ss = screen_state;
    ss.chars = a.chars;
    ss.texpos = a.texpos;
    ss.tint = a.tint;
    ss.recolour = a.recolour;
    ss.recolour_fg = a.recolour_fg;
    ss.recolour_bg = a.recolour_bg;
    ss.chars_end = a.chars == nullptr ? nullptr : a.chars + static_cast<size_t>(columns) * rows * 4;
}

void renderer_set_colour(float out[3], int index) {
    const float *c = platform_host.palette[index & 15];
    out[0] = c[0];
    out[1] = c[1];
    out[2] = c[2];
}

} // namespace

void renderer::free_screen_arrays() {
    if (owns_arrays_) {
        // Unpublish first, so no writer is left pointing at freed memory.
        if (screen_state.chars == current.chars)
            publish(screen_arrayst{}, 0, 0);
        free_set(current);
        free_set(previous);
    } else {
        current = screen_arrayst{};
        previous = screen_arrayst{};
    }
    columns_ = 0;
    rows_ = 0;
}

void renderer::allocate_screen_arrays(int32_t columns, int32_t rows) {
    free_screen_arrays();
    owns_arrays_ = true;
    const size_t tiles = static_cast<size_t>(std::max(columns, 0)) * std::max(rows, 0);
    allocate_set(current, tiles);
    allocate_set(previous, tiles);
    columns_ = columns;
    rows_ = rows;
    publish(current, columns, rows);
    screen_statest &ss = screen_state;
    ss.full_redraw_count.fetch_add(1);
    ss.clip_x1 = 0;
    ss.clip_x2 = columns - 1;
    ss.clip_y1 = 0;
    ss.clip_y2 = rows - 1;
    ss.columns = columns;
    ss.rows = rows;
    init_txt_options.grid_columns = columns;
    init_txt_options.grid_rows = rows;
}

void renderer::swap_arrays() {
    std::swap(current, previous);
    publish(current, columns_, rows_);
}

void renderer::display() {
    screen_statest &ss = screen_state;
    if (ss.full_redraw_count.load() != 0) {
        update_all();
    } else if (current.chars != nullptr && previous.chars != nullptr) {
        // The arrays are the ones allocated; never walk past them even if the published size
        // disagrees.
        const int32_t columns = std::min(init_txt_options.grid_columns, columns_);
        const int32_t rows = rows_;
        const bool graphics = init_txt_options.display_flag(INIT_DISPLAY_FLAG_GRAPHICS);
        for (int32_t x = 0; x < columns; ++x) {
            for (int32_t y = 0; y < rows; ++y) {
                const size_t i = static_cast<size_t>(x) * rows + y;
                bool differs = std::memcmp(current.chars + i * 4, previous.chars + i * 4, 4) != 0;
                if (!differs && graphics)
                    differs = current.texpos[i] != previous.texpos[i] || current.tint[i] != previous.tint[i] ||
                              current.recolour[i] != previous.recolour[i] ||
                              current.recolour_fg[i] != previous.recolour_fg[i] ||
                              current.recolour_bg[i] != previous.recolour_bg[i];
                if (differs)
                    update_tile(x, y);
            }
        }
    }
    int16_t count = ss.full_redraw_count.load();
    while (count > 0 && !ss.full_redraw_count.compare_exchange_weak(count, static_cast<int16_t>(count - 1))) {
    }
}

tile_infost renderer::get_tile_info(int32_t x, int32_t y) const {
    tile_infost info;
    if (current.chars == nullptr || x < 0 || y < 0 || x >= columns_ || y >= rows_) {
        info.texture_or_handle = 0;
        return info;
    }
    const size_t i = static_cast<size_t>(x) * rows_ + y;
    const uint8_t *t = current.chars + i * 4;
    const uint8_t c = t[0], f = t[1], b = t[2], r = t[3];
    if (r == TILE_TRUETYPE_START) {
        info.textured = false;
        info.texture_or_handle = c | f << 8 | b << 16;
        return info;
    }
    int character, fg_index, bg_index;
    if (r == TILE_TRUETYPE_COVERED) {
        character = 32;
        fg_index = 0;
        bg_index = 0;
    } else {
        character = c;
        fg_index = (r != 0 ? f + 8 : f) % 16;
        bg_index = b % 16;
    }
    if (init_txt_options.display_flag(INIT_DISPLAY_FLAG_GRAPHICS) && current.texpos[i] != 0) {
        info.texture_or_handle = current.texpos[i];
        if (current.recolour[i] != 0) {
            renderer_set_colour(info.fg, current.recolour_fg[i]);
            renderer_set_colour(info.bg, current.recolour_bg[i]);
        } else if (current.tint[i] != 0) {
            renderer_set_colour(info.fg, fg_index);
            renderer_set_colour(info.bg, bg_index);
        } // else: the texture in its own colours on black (the defaults)
        return info;
    }
    info.texture_or_handle =
        platform_host.fullscreen ? init_txt_options.large_font[character] : init_txt_options.small_font[character];
    renderer_set_colour(info.fg, fg_index);
    renderer_set_colour(info.bg, bg_index);
    return info;
}

void renderer::apply_fullscreen_flag(int32_t present_width, int32_t present_height) {
    if (platform_host.fullscreen) {
        init_txt_options.windowed_width = present_width;
        init_txt_options.windowed_height = present_height;
        resize(init_txt_options.fullscreen_width, init_txt_options.fullscreen_height);
    } else {
        resize(init_txt_options.windowed_width, init_txt_options.windowed_height);
    }
}

// Grid-size rule.

void grid_zoomst::set_natural(int32_t width, int32_t height, int32_t tile_width, int32_t tile_height) {
    font_tile_width = std::max(tile_width, 1);
    font_tile_height = std::max(tile_height, 1);
    natural_columns = std::max(1, width / font_tile_width);
    natural_rows = std::max(1, height / font_tile_height);
}

void grid_zoomst::grid(int32_t &columns, int32_t &rows) const {
    if (font_tile_width < font_tile_height) {
        columns = natural_columns + zoom_offset + zoom_adjust;
        rows = static_cast<int32_t>(static_cast<double>(columns) / natural_columns * natural_rows);
    } else {
        rows = natural_rows + zoom_offset + zoom_adjust;
        columns = static_cast<int32_t>(static_cast<double>(rows) / natural_rows * natural_columns);
    }
}

void grid_zoomst::limited_grid(int32_t &columns, int32_t &rows) const {
    grid(columns, rows);
    columns = std::clamp(columns, GRID_MIN_COLUMNS, GRID_MAX_COLUMNS);
    rows = std::clamp(rows, GRID_MIN_ROWS, GRID_MAX_ROWS);
}

void grid_zoomst::fit() {
    zoom_adjust = 0;
    int32_t c, r;
    grid(c, r);
    while (c < GRID_MIN_COLUMNS || r < GRID_MIN_ROWS) {
        ++zoom_adjust;
        grid(c, r);
    }
    while (c > GRID_MAX_COLUMNS || r > GRID_MAX_ROWS) {
        --zoom_adjust;
        grid(c, r);
    }
}

bool grid_zoomst::zoom(int32_t command, int32_t step, int32_t &columns, int32_t &rows) {
    int32_t before_c, before_r;
    limited_grid(before_c, before_r);
    const int32_t old_offset = zoom_offset;
    switch (command) {
    case 0:
        zoom_offset -= step;
        break;
    case 1:
        zoom_offset += step;
        break;
    case 2:
        zoom_offset = 0;
        fit();
        break;
    case 4:
        fit();
        break;
    default:
        break;
    }
    limited_grid(columns, rows);
    if (columns == before_c && rows == before_r && (command == 0 || command == 1)) {
        zoom_offset = old_offset;
        return false;
    }
    return true;
}
