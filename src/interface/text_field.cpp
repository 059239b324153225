#include "interface/text_field.h"

#include "interface/interface_key.h"
#include "interface/interface_key_table.h"
#include "platform/screen_state.h"

#include <algorithm>

void text_entry_fieldst::feed(const interface_key_set &keys) {
    if (keys.count(interface_key::STRING_A000) && !text.empty())
        text.pop_back();
    for (auto it = keys.upper_bound(interface_key::STRING_A000); it != keys.end() && *it <= interface_key::STRING_A255;
         ++it) {
        if (!edited) {
            edited = true;
            text.clear();
        }
        text += static_cast<char>(interface_key_char_code(*it));
    }
}

void text_entry_fieldst::render(int32_t x2, int32_t y1, int32_t y2) const {
    screen_clear_rect(4, x2, y1, y2);
    screen_statest &ss = screen_state;
    ss.cursor_x = 4;
    ss.cursor_y = y1;
    ss.fg = 7;
    ss.bg = 0;
    ss.bright = edited ? 1 : 0;
    const int64_t start = std::max<int64_t>(0, static_cast<int64_t>(text.size()) - x2 + 3);
    screen_add_string(std::string_view(text).substr(static_cast<size_t>(start)), TEXT_LEFT, 0);
}
