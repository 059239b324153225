#pragma once
// A scrolling one-column menu: numbered rows with a text and a value, one
// selected row moved by the scroll keys, drawn into a rectangle of the grid so
// that the selected row stays in view. Row numbers may have gaps; a gap shows
// as an empty line.

#include "interface/interface_key.h"
#include "interface/interface_key_set.h"
#include "platform/screen_state.h"

#include <cstdint>
#include <iterator>
#include <map>
#include <string>
#include <utility>

template <typename T> class list_menust {
public:
    list_menust() { clear(); }

    void clear() {
        selection = 0;
        rows.clear();
        page_size = 10;
        no_highlight = false;
        row_colours.clear();
    }

    void add(const std::string &text, const T &value) {
        int32_t n = rows.empty() ? 0 : rows.rbegin()->first + 1;
        rows[n] = {text, value};
    }

    void set(int32_t row, const std::string &text, const T &value) { rows[row] = {text, value}; }

    const T &selected_value() const { return rows.at(selection).second; }

    void remove_selected() {
        auto it = rows.find(selection);
        if (it == rows.end())
            return;
        auto candidate = std::next(it);
        if (candidate == rows.end())
            candidate = it == rows.begin() ? rows.end() : std::prev(it);
        int32_t next_selection = candidate == rows.end() ? selection : candidate->first;
        rows.erase(it);
        if (!rows.empty())
            selection = next_selection;
    }

    // One step wraps at either end; a longer step (a page) wraps only when it
    // starts on the end row it moves past.
    void scroll(int32_t n) {
        if (n == 0 || rows.empty())
            return;
        auto it = rows.find(selection);
        if (it == rows.end())
            it = rows.begin();
        const int32_t count = n < 0 ? -n : n;
        for (int32_t i = 0; i < count; ++i) {
            if (n < 0) {
                if (it == rows.begin()) {
                    selection = i == 0 ? rows.rbegin()->first : it->first;
                    return;
                }
                --it;
            } else {
                ++it;
                if (it == rows.end()) {
                    selection = i == 0 ? rows.begin()->first : rows.rbegin()->first;
                    return;
                }
            }
        }
        selection = it->first;
    }

    void feed(const interface_key_set &keys) {
        if (rows.empty())
            return;
        if (keys.count(interface_key::STANDARDSCROLL_UP))
            scroll(-1);
        if (keys.count(interface_key::STANDARDSCROLL_DOWN))
            scroll(1);
        if (keys.count(interface_key::STANDARDSCROLL_PAGEUP))
            scroll(-(page_size / 2));
        if (keys.count(interface_key::STANDARDSCROLL_PAGEDOWN))
            scroll(page_size / 2);
    }

    // Draws into columns x1..x2 and rows y1..y2, inclusive.
    void render(int32_t x1, int32_t x2, int32_t y1, int32_t y2) {
        screen_clear_rect(x1, x2, y1, y2);
        const int32_t height = y2 - y1 + 1;
        const int32_t width = x2 - x1 + 1;
        page_size = height;
        if (rows.empty() || height < 1 || width < 1)
            return;

        // The view moves by half pages. A one-row rectangle has no half page:
        // it moves a row at a time, so the selected row is shown (a step of 0
        // would never end).
        int32_t offset = 0;
        const int32_t half = height / 2;
        const int32_t step = half > 0 ? half : 1;
        const int32_t last = rows.rbegin()->first;
        if (half < selection) {
            while (height + offset < last + 1) {
                offset += step;
                if (offset + half >= selection)
                    break;
            }
        }

        screen_statest &ss = screen_state;
        for (auto it = rows.lower_bound(offset); it != rows.end() && it->first - offset < height; ++it) {
            const int32_t r = it->first;
            ss.cursor_x = x1;
            ss.cursor_y = y1 + r - offset;
            auto colour = row_colours.find(r);
            if (colour != row_colours.end()) {
                ss.fg = static_cast<uint8_t>(colour->second.first);
                ss.bg = static_cast<uint8_t>(colour->second.second);
            } else {
                ss.fg = 7;
                ss.bg = 0;
            }
            ss.bright = (r == selection && !no_highlight) ? 1 : 0;
            const std::string &text = it->second.first;
            screen_add_string(text.size() > static_cast<size_t>(width) ? text.substr(0, width) : text, TEXT_LEFT, 0);
        }
    }

    std::map<int32_t, std::pair<std::string, T>> rows;
    int32_t selection = 0;
    int32_t page_size = 10;
    bool no_highlight = false;
    std::map<int32_t, std::pair<int32_t, int32_t>> row_colours;
};
