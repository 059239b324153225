#include "interface/keybinding_screen.h"

#include "interface/input_timeline.h"
#include "interface/interface_key.h"
#include "interface/interface_key_table.h"
#include "interface/macro.h"
#include "interface/screen_border.h"
#include "platform/platform_host.h"
#include "platform/screen_stack.h"
#include "platform/screen_state.h"

#include <cstdio>
#include <iostream>

namespace {

// Row numbers of the binding list; rows 1 and 5 stay empty as separators.
constexpr int32_t first_repeat_row = 2;
constexpr int32_t first_binding_row = 6;

std::string hex_upper(int32_t value) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%X", static_cast<unsigned>(value));
    return buffer;
}

std::string binding_row_text(const key_bindingst &b) {
    switch (b.kind) {
    case BINDING_CHARACTER: {
        const int32_t c = static_cast<uint16_t>(b.value);
        if (c >= 33 && c <= 126)
            return "By letter: " + std::string(1, static_cast<char>(c));
        return "By letter: U+" + hex_upper(c);
    }
    case BINDING_SDL_KEY:
        return "By position: " + modifier_prefix_text(b.modifiers) + sdl_key_name_or_empty(b.value);
    default:
        return "Mouse: " + std::to_string(static_cast<uint8_t>(b.value));
    }
}

void put_text(int32_t x, int32_t y, uint8_t fg, uint8_t bg, uint8_t bright, const std::string &text) {
    screen_statest &ss = screen_state;
    ss.cursor_x = x;
    ss.cursor_y = y;
    ss.fg = fg;
    ss.bg = bg;
    ss.bright = bright;
    screen_add_string(text, TEXT_LEFT, 0);
}

} // namespace

std::vector<std::pair<int32_t, std::string>> binding_capture_finish() {
    binding_capture_on = false;
    std::vector<std::pair<int32_t, std::string>> out;
    for (const key_bindingst &b : captured_bindings)
        out.emplace_back(b.kind, key_binding_text(b));
    return out;
}

void binding_add_captured(int32_t kind, interface_key key) {
    for (const key_bindingst &b : captured_bindings) {
        if (b.kind != kind)
            continue;
        key_bindings.emplace(b, key);
        key_binding_text_add(key, key_binding_text(b));
    }
}

std::vector<key_bindingst> bindings_of_key(interface_key key) {
    std::vector<key_bindingst> out;
    for (const auto &[binding, k] : key_bindings)
        if (k == key)
            out.push_back(binding);
    return out;
}

void binding_remove(interface_key key, const key_bindingst &binding) {
    auto [first, last] = key_bindings.equal_range(binding);
    for (auto it = first; it != last;)
        it = it->second == key ? key_bindings.erase(it) : std::next(it);
    auto texts = key_binding_texts.find(key);
    if (texts != key_binding_texts.end()) {
        // Stored texts went through key_binding_text_add, which renames a blank and a tab.
        std::string text = key_binding_text(binding);
        if (text == " ")
            text = "Space";
        else if (text == "\t")
            text = "Tab";
        // Another binding of the key may show the same text (the SDL key a and the letter a).
        bool still_shown = false;
        for (const key_bindingst &other : bindings_of_key(key)) {
            std::string other_text = key_binding_text(other);
            if (other_text == " ")
                other_text = "Space";
            else if (other_text == "\t")
                other_text = "Tab";
            still_shown |= other_text == text;
        }
        if (!still_shown)
            texts->second.erase(text);
    }
}

KeybindingScreen::KeybindingScreen() {
    main_menu.clear();
    key_menu.clear();
    binding_menu.clear();
    macro_menu.clear();
    capture_menu.clear();
    screen_stack_add(this, SCREEN_ADD_TOP);
    mode = MODE_MAIN;
    main_menu.add("Macros", 0);
    for (int32_t g = 0; g < interface_key_group_count; ++g)
        main_menu.set(2 + g, interface_key_groups[g].name, 3 + g);
    main_menu.set(14, "Save and exit", 2);
    main_menu.add("Exit, discard changes when KV quits", 1);
    platform_host.set_flag(HOST_FLAG_RENDER);
}

interface_key KeybindingScreen::selected_key() const {
    return key_menu.rows.empty() ? interface_key::NONE : key_menu.selected_value();
}

void KeybindingScreen::show_macro_list() {
    mode = MODE_MACROS;
    macro_menu.clear();
    for (const std::string &name : macro_list_files())
        macro_menu.add(name, name);
    if (macro_menu.rows.empty())
        macro_menu.add("No macros!", "");
}

void KeybindingScreen::open_key_group(int32_t group) {
    if (group < 0 || group >= interface_key_group_count)
        return;
    mode = MODE_KEYS;
    key_menu.clear();
    const auto &g = interface_key_groups[group];
    for (int32_t k = static_cast<int32_t>(g.first); k <= static_cast<int32_t>(g.last); ++k) {
        if (k == static_cast<int32_t>(interface_key::NONE))
            continue;
        key_menu.add(interface_key_name_or_none(k), static_cast<interface_key>(k));
    }
    refresh_binding_list();
}

void KeybindingScreen::refresh_binding_list() {
    const int32_t remembered = binding_menu.selection;
    const interface_key key = selected_key();
    binding_menu.clear();
    binding_menu.add("Add binding", {binding_rowst::ADD, {}});
    binding_menu.set(first_repeat_row, "Don't repeat", {binding_rowst::DONT_REPEAT, {}});
    binding_menu.set(first_repeat_row + 1, "Delayed repeat", {binding_rowst::DELAYED_REPEAT, {}});
    binding_menu.set(first_repeat_row + 2, "Immediate repeat", {binding_rowst::IMMEDIATE_REPEAT, {}});
    auto mode_entry = key_repeat_modes.find(key);
    const int32_t repeat = mode_entry == key_repeat_modes.end() ? REPEAT_NOT : mode_entry->second;
    binding_menu.row_colours[first_repeat_row + repeat] = {4, 0};
    int32_t row = first_binding_row;
    for (const key_bindingst &b : bindings_of_key(key))
        binding_menu.set(row++, binding_row_text(b), {binding_rowst::BINDING, b});
    if (remembered < static_cast<int32_t>(binding_menu.rows.size()))
        binding_menu.selection = remembered;
}

void KeybindingScreen::logic_step() {
    // Keeps the held modifiers in the capture box current.
    if (mode == MODE_CAPTURE)
        platform_host.set_flag(HOST_FLAG_RENDER);
}

void KeybindingScreen::feed_input(const interface_key_set &keys) {
    using K = interface_key;
    platform_host.set_flag(HOST_FLAG_RENDER);

    if (keys.count(K::KEYBINDING_COMPLETE)) {
        auto captured = binding_capture_finish();
        if (captured.empty()) {
            std::cout << "No keys registered ?!\n" << std::flush;
            mode = MODE_BINDINGS;
            return;
        }
        capture_menu.clear();
        static const char *const prefixes[] = {"By letter: ", "By position: ", "Mouse button: "};
        for (const auto &[kind, text] : captured)
            capture_menu.add(std::string(kind >= 0 && kind <= 2 ? prefixes[kind] : "") + text, kind);
        return;
    }

    if (keys.count(K::STANDARDSCROLL_PAGEUP) || keys.count(K::STANDARDSCROLL_PAGEDOWN) ||
        keys.count(K::STANDARDSCROLL_UP) || keys.count(K::STANDARDSCROLL_DOWN)) {
        switch (mode) {
        case MODE_MAIN:
            main_menu.feed(keys);
            break;
        case MODE_KEYS:
            key_menu.feed(keys);
            refresh_binding_list();
            break;
        case MODE_BINDINGS:
            binding_menu.feed(keys);
            break;
        case MODE_MACROS:
            macro_menu.feed(keys);
            break;
        case MODE_CAPTURE:
            capture_menu.feed(keys);
            break;
        }
        return;
    }

    if (keys.count(K::STANDARDSCROLL_RIGHT) && mode == MODE_KEYS) {
        mode = MODE_BINDINGS;
        return;
    }
    if (keys.count(K::STANDARDSCROLL_RIGHT) && mode == MODE_MAIN) {
        const int32_t value = main_menu.selected_value();
        if (value == 0)
            show_macro_list();
        else if (value >= 3)
            open_key_group(value - 3);
        return;
    }
    if (keys.count(K::STANDARDSCROLL_LEFT) && (mode == MODE_BINDINGS || mode == MODE_KEYS || mode == MODE_MACROS)) {
        mode = mode == MODE_BINDINGS ? MODE_KEYS : MODE_MAIN;
        return;
    }

    if (keys.count(K::STRING_A000)) {
        if (mode == MODE_BINDINGS && !binding_menu.rows.empty()) {
            const binding_rowst &row = binding_menu.selected_value();
            if (row.kind == binding_rowst::BINDING) {
                binding_remove(selected_key(), row.binding);
                refresh_binding_list();
            }
        } else if (mode == MODE_MACROS && !macro_menu.rows.empty()) {
            const std::string name = macro_menu.selected_value();
            if (!name.empty()) {
                macro_delete(name);
                macro_menu.remove_selected();
                if (macro_menu.rows.empty())
                    macro_menu.add("No macros!", "");
            }
        }
        return;
    }

    if (keys.count(K::SELECT)) {
        if (mode == MODE_MAIN) {
            const int32_t value = main_menu.selected_value();
            if (value == 0) {
                show_macro_list();
            } else if (value == 2) {
                key_binding_save();
                close_state = CLOSE_SCREEN;
            } else if (value == 1) {
                close_state = CLOSE_SCREEN;
            } else if (value >= 3) {
                open_key_group(value - 3);
            }
        } else if (mode == MODE_BINDINGS && !binding_menu.rows.empty()) {
            const interface_key key = selected_key();
            switch (binding_menu.selected_value().kind) {
            case binding_rowst::ADD:
                binding_capture_on = true;
                captured_bindings.clear();
                mode = MODE_CAPTURE;
                break;
            case binding_rowst::DONT_REPEAT:
                key_repeat_modes[key] = REPEAT_NOT;
                refresh_binding_list();
                break;
            case binding_rowst::DELAYED_REPEAT:
                key_repeat_modes[key] = REPEAT_SLOW;
                refresh_binding_list();
                break;
            case binding_rowst::IMMEDIATE_REPEAT:
                key_repeat_modes[key] = REPEAT_FAST;
                refresh_binding_list();
                break;
            default:
                break;
            }
        } else if (mode == MODE_CAPTURE && !capture_menu.rows.empty()) {
            binding_add_captured(capture_menu.selected_value(), selected_key());
            mode = MODE_BINDINGS;
            refresh_binding_list();
        }
        return;
    }

    if (keys.count(K::LEAVESCREEN) || keys.count(K::OPTIONS)) {
        // Leaving the capture page also ends a capture still waiting for a key.
        if (mode == MODE_CAPTURE)
            binding_capture_on = false;
        mode = mode == MODE_CAPTURE ? MODE_BINDINGS : MODE_MAIN;
    }
}

void KeybindingScreen::render_key_page() {
    const int32_t columns = screen_state.columns, rows = screen_state.rows;
    draw_screen_border(binding_capture_on ? "Keybinding - currently registering new key" : "Keybinding", 0);
    put_text(6, 3, 4, 0, 1,
             "Select a binding, then press " + binding_display_name(interface_key::STRING_A000) + " to delete.");
    key_menu.render(6, columns / 2 - 1, 5, rows - 2);
    binding_menu.no_highlight = mode == MODE_KEYS || mode == MODE_CAPTURE;
    binding_menu.render(columns / 2 + 1, columns - 2, 5, rows - 2);
}

void KeybindingScreen::render_screen() {
    const int32_t columns = screen_state.columns, rows = screen_state.rows;
    switch (mode) {
    case MODE_MAIN:
        draw_screen_border("Key binding & macro center", 0);
        main_menu.render(6, columns - 3, 3, rows - 4);
        break;
    case MODE_KEYS:
    case MODE_BINDINGS:
        render_key_page();
        break;
    case MODE_MACROS:
        draw_screen_border("Macros", 0);
        put_text(3, 3, 4, 0, 1,
                 "Select a macro, then press " + binding_display_name(interface_key::STRING_A000) + " to delete.");
        macro_menu.render(6, columns - 2, 5, rows - 2);
        break;
    case MODE_CAPTURE: {
        render_key_page();
        const int32_t left = columns / 2 - 20, right = columns / 2 + 20, top = rows / 2 - 1;
        const int32_t bottom =
            binding_capture_on ? rows / 2 + 1 : top + static_cast<int32_t>(capture_menu.rows.size()) + 1;
        screen_clear_rect(left, right, top, bottom);
        screen_statest &ss = screen_state;
        ss.fg = 1;
        ss.bg = 1;
        ss.bright = 1;
        for (int32_t x = left; x <= right; ++x) {
            for (int32_t y : {top, bottom}) {
                ss.cursor_x = x;
                ss.cursor_y = y;
                screen_add_char(' ', 1);
            }
        }
        for (int32_t y = top + 1; y <= bottom - 1; ++y) {
            for (int32_t x : {left, right}) {
                ss.cursor_x = x;
                ss.cursor_y = y;
                screen_add_char(' ', 1);
            }
        }
        if (binding_capture_on) {
            put_text(left + 2, top + 1, 7, 0, 1, modifier_prefix_text(modifier_state));
        } else {
            capture_menu.render(left + 1, right - 1, top + 1, bottom - 1);
            put_text(left + 2, bottom, 7, 1, 1,
                     "Select binding, or press " + binding_display_name(interface_key::LEAVESCREEN) + " to abort");
        }
        break;
    }
    default:
        break;
    }
}
