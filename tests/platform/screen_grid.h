#pragma once
// A screen grid for tests: zeroed arrays published in screen_state without a renderer.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/screen_state.h"

class test_screen_grid {
public:
    test_screen_grid(int32_t columns, int32_t rows)
        : chars_(static_cast<size_t>(columns) * rows * 4), texpos_(static_cast<size_t>(columns) * rows),
          tint_(columns * rows), recolour_(columns * rows), recolour_fg_(columns * rows), recolour_bg_(columns * rows) {
        screen_statest &ss = screen_state;
        ss.chars = chars_.data();
        ss.texpos = texpos_.data();
        ss.tint = tint_.data();
        ss.recolour = recolour_.data();
        ss.recolour_fg = recolour_fg_.data();
        ss.recolour_bg = recolour_bg_.data();
        ss.columns = columns;
        ss.rows = rows;
        ss.chars_end = chars_.data() + chars_.size();
        ss.clip_x1 = 0;
        ss.clip_x2 = columns - 1;
        ss.clip_y1 = 0;
        ss.clip_y2 = rows - 1;
        ss.cursor_x = ss.cursor_y = 0;
        ss.fg = 7;
        ss.bg = 0;
        ss.bright = 0;
    }
    ~test_screen_grid() {
        screen_statest &ss = screen_state;
        ss.chars = ss.chars_end = nullptr;
        ss.texpos = nullptr;
        ss.tint = ss.recolour = ss.recolour_fg = ss.recolour_bg = nullptr;
        ss.columns = ss.rows = 0;
    }

    const uint8_t *tile(int32_t x, int32_t y) const { return &chars_[(static_cast<size_t>(x) * rows() + y) * 4]; }
    int32_t texpos(int32_t x, int32_t y) const { return texpos_[x * rows() + y]; }
    int32_t rows() const { return screen_state.rows; }
    // Row y as text: character 0 shows as '.', others as themselves.
    std::string row_text(int32_t y, int32_t from = 0, int32_t count = -1) const {
        std::string s;
        const int32_t end = count < 0 ? screen_state.columns : from + count;
        for (int32_t x = from; x < end; ++x) {
            uint8_t c = tile(x, y)[0];
            s.push_back(c == 0 ? '.' : static_cast<char>(c));
        }
        return s;
    }

private:
    std::vector<uint8_t> chars_;
    std::vector<int32_t> texpos_;
    std::vector<uint8_t> tint_, recolour_, recolour_fg_, recolour_bg_;
};
