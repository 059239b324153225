#include "frontend/viewscreen_new_region.h"

#include <cstdio>
#include <string>

#include "core/logs.h"
#include "platform/command_line_options.h"
#include "platform/platform_host.h"
#include "platform/screen_state.h"

viewscreen_new_regionst::viewscreen_new_regionst(int32_t mode) : mode(mode) {}

void viewscreen_new_regionst::logic_step() {
    platform_host.set_flag(HOST_FLAG_RENDER);
    if (command_line_handled)
        return;
    command_line_handled = true;
    const command_line_optionsst &options = command_line_options;
    if (options.world_number != -1 && options.parameter_set_title_given) {
        // No parameter sets are read yet, so a named one is never found.
        gamelog_string("Command Line: World generation parameter set " + options.parameter_set_title +
                       " not found -- using default.");
    }
    std::fprintf(stderr, "World generation is not available yet.\n");
    // The only screen of a command-line run: closing it ends the program.
    close_state = CLOSE_SCREEN;
}

void viewscreen_new_regionst::render_screen() {
    screen_clear_rect(0, screen_state.columns - 1, 0, screen_state.rows - 1);
    screen_state.fg = 7;
    screen_state.bg = 0;
    screen_state.bright = 1;
    const std::string text = "World generation is not available yet.";
    screen_state.cursor_x = (screen_state.columns - static_cast<int32_t>(text.size())) / 2;
    screen_state.cursor_y = 2;
    screen_add_string(text);
}
