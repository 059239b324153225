#include "interface/screen_border.h"

#include "interface/macro.h"
#include "platform/screen_stack.h"
#include "platform/screen_state.h"

#include <cstring>
#include <string>

void draw_screen_border(const char *title, int8_t layout, const char *title_colours) {
    screen_statest &ss = screen_state;
    const int32_t columns = ss.columns, rows = ss.rows;
    if (ss.chars)
        std::memset(ss.chars, 0, static_cast<size_t>(columns) * rows * 4);
    if (ss.texpos)
        std::memset(ss.texpos, 0, static_cast<size_t>(columns) * rows * sizeof(int32_t));

    if (game_mode == 0 && layout != -1) {
        ss.fg = 0;
        ss.bg = 0;
        ss.bright = 1;
        for (int32_t y = 0; y < rows; ++y) {
            const bool full_row = y == 0 || y == rows - 1;
            for (int32_t x = 0; x < columns; ++x) {
                if (!full_row && x != 0 && x != columns - 1)
                    continue;
                ss.cursor_x = x;
                ss.cursor_y = y;
                screen_add_char(219, 1);
            }
        }
    }

    if (title) {
        std::string text(title);
        if (static_cast<int32_t>(text.size()) > columns - 2)
            text.resize(columns > 2 ? columns - 2 : 0);
        const int32_t length = static_cast<int32_t>(text.size());
        ss.cursor_x = (columns - 1) / 2 - (length - 1) / 2;
        ss.cursor_y = 0;
        if (game_mode == 0 && title_colours) {
            std::string colours(title_colours, std::min(std::strlen(title_colours), text.size()));
            screen_add_coloured_chars(text.c_str(), colours.c_str());
        } else {
            if (game_mode == 0) {
                ss.fg = 0;
                ss.bg = 7;
                ss.bright = 0;
            } else {
                ss.fg = 7;
                ss.bg = 0;
                ss.bright = 1;
            }
            screen_add_string(text, TEXT_LEFT, 0);
        }
    }

    if (screen_stack.movie_recording && input_ticks() % 1000 < 500) {
        ss.cursor_x = columns - 3;
        ss.cursor_y = rows - 1;
        ss.fg = 4;
        ss.bg = 4;
        ss.bright = 1;
        screen_add_string("REC", TEXT_LEFT, 0);
    }
}
