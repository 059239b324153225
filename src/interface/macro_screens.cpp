#include "interface/macro_screens.h"

#include "interface/interface_key.h"
#include "interface/macro.h"
#include "platform/platform_host.h"
#include "platform/screen_state.h"

#include <algorithm>

MacroScreenLoad::MacroScreenLoad() {
    menu.clear();
    const std::vector<std::string> names = macro_list_files();
    width = 10;
    if (names.empty()) {
        menu.add("No macros!", "");
        height = 1;
    } else {
        height = static_cast<int32_t>(names.size());
    }
    for (const std::string &name : names) {
        width = std::max<uint32_t>(width, static_cast<uint32_t>(name.size()));
        menu.add(name, name);
    }
    platform_host.set_flag(HOST_FLAG_RENDER);
}

void MacroScreenLoad::feed_input(const interface_key_set &keys) {
    platform_host.set_flag(HOST_FLAG_RENDER);
    if (keys.count(interface_key::SELECT)) {
        const std::string name = menu.rows.empty() ? std::string() : menu.selected_value();
        if (!name.empty())
            macro_activate(name);
        close_state = CLOSE_SCREEN;
    } else if (keys.count(interface_key::LEAVESCREEN)) {
        close_state = CLOSE_SCREEN;
    } else {
        menu.feed(keys);
        if (keys.count(interface_key::OPTIONS))
            close_state = CLOSE_SCREEN;
    }
}

void MacroScreenLoad::render_screen() {
    if (parent)
        parent->render_screen();
    screen_statest &ss = screen_state;
    const int32_t columns = ss.columns, rows = ss.rows;
    const int32_t w = static_cast<int32_t>(std::min<uint32_t>(width, 1u << 20));
    const int32_t left = std::max(0, columns / 2 - (w + 2) / 2);
    const int32_t right = std::min(columns - 1, left + w + 1);
    const int32_t top = std::max(0, rows / 2 - (height + 2) / 2);
    const int32_t bottom = std::min(rows - 1, top + height + 1);
    ss.fg = 0;
    ss.bg = 3;
    ss.bright = 1;
    screen_draw_blank_border(left, right, top, bottom);
    menu.render(left + 1, right - 1, top + 1, bottom - 1);
}

void MacroScreenSave::feed_input(const interface_key_set &keys) {
    platform_host.set_flag(HOST_FLAG_RENDER);
    name_entry.feed(keys);
    if (keys.count(interface_key::SELECT)) {
        const std::string name = name_entry.text;
        if (!name.empty())
            macro_store(name);
        close_state = CLOSE_SCREEN;
    } else if (keys.count(interface_key::OPTIONS)) {
        close_state = CLOSE_SCREEN;
    }
}

void MacroScreenSave::render_screen() {
    if (parent)
        parent->render_screen();
    screen_statest &ss = screen_state;
    const int32_t columns = ss.columns, rows = ss.rows;
    ss.fg = 0;
    ss.bg = 3;
    ss.bright = 1;
    screen_draw_blank_border(3, columns - 4, rows / 2 - 1, rows / 2 + 1);
    name_entry.render(columns - 5, rows / 2, rows / 2);
}
