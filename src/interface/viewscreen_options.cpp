#include "interface/viewscreen_options.h"

#include "interface/interface_key.h"
#include "interface/keybinding_screen.h"
#include "platform/platform_host.h"
#include "platform/screen_state.h"

namespace {

void add_centred(const std::string &text, int32_t row) {
    screen_state.cursor_x = (screen_state.columns - static_cast<int32_t>(text.size())) / 2;
    screen_state.cursor_y = row;
    screen_add_string(text);
}

} // namespace

const char *options_entry_text(viewscreen_optionst::option_kind kind) {
    switch (kind) {
    case viewscreen_optionst::OPTION_KEY_BINDINGS:
        return "Key Bindings";
    case viewscreen_optionst::OPTION_QUIT:
        return "Quit";
    }
    return "";
}

viewscreen_optionst::viewscreen_optionst() : options{OPTION_KEY_BINDINGS, OPTION_QUIT} {}

void viewscreen_optionst::feed_input(const interface_key_set &keys) {
    int32_t count = static_cast<int32_t>(options.size());
    if (keys.count(interface_key::LEAVESCREEN) || keys.count(interface_key::OPTIONS)) {
        close_state = 2;
        return;
    }
    if (keys.count(interface_key::STANDARDSCROLL_UP))
        selected = (selected + count - 1) % count;
    if (keys.count(interface_key::STANDARDSCROLL_DOWN))
        selected = (selected + 1) % count;
    if (keys.count(interface_key::SELECT)) {
        switch (options[selected]) {
        case OPTION_KEY_BINDINGS:
            new KeybindingScreen(); // adds itself above the menu
            break;
        case OPTION_QUIT:
            close_state = 1;
            break;
        }
    }
}

void viewscreen_optionst::logic_step() {
    platform_host.set_flag(HOST_FLAG_RENDER);
}

void viewscreen_optionst::render_screen() {
    screen_clear_rect(0, screen_state.columns - 1, 0, screen_state.rows - 1);
    screen_state.fg = 7;
    screen_state.bg = 0;
    screen_state.bright = 1;
    add_centred("Options", 1);
    for (size_t i = 0; i < options.size(); ++i) {
        bool is_selected = static_cast<int32_t>(i) == selected;
        screen_state.fg = 7;
        screen_state.bg = is_selected ? 1 : 0;
        screen_state.bright = is_selected ? 1 : 0;
        add_centred(options_entry_text(options[i]), 4 + static_cast<int32_t>(i) * 2);
    }
}
