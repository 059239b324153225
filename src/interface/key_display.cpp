#include "interface/key_display.h"

#include "interface/key_binding.h"
#include "platform/screen_state.h"

void screen_print_key_binding(interface_key key, uint8_t mode) {
    screen_statest &ss = screen_state;
    const uint8_t fg = ss.fg, bg = ss.bg, bright = ss.bright;
    ss.fg = 2;
    ss.bg = 0;
    ss.bright = 1;
    screen_add_string(binding_display_name(key), mode, 0);
    ss.fg = fg;
    ss.bg = bg;
    ss.bright = bright;
}
