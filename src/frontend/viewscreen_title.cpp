#include "frontend/viewscreen_title.h"

#include "interface/interface_key.h"
#include "platform/platform_host.h"
#include "platform/screen_state.h"
#include "platform/sound.h"
#include "platform/tile_pages.h"

#include <string>

void viewscreen_titlest::feed_input(const interface_key_set &keys) {
    if (keys.count(interface_key::LEAVESCREEN))
        request_close();
}

void viewscreen_titlest::logic_step() {
    ++frames;
    // Stand-in: the title loads the graphics of the default raws once, on the
    // simulation thread; the arena's loading stages (its stage 18, with the
    // arena's raw folder) and the world creation screen replace this call.
    if (!graphics_loaded) {
        graphics_loaded = true;
        graphics_raws_load("raw/");
    }
    platform_host.clear_flag(HOST_FLAG_RUN_FREE);
    platform_host.set_flag(HOST_FLAG_RENDER);
    // While the title shows, the title song plays (nothing while sound is off).
    sound_play_song(sound_song_title);
}

void viewscreen_titlest::render_screen() {
    screen_clear_rect(0, screen_state.columns - 1, 0, screen_state.rows - 1);
    screen_state.fg = 7;
    screen_state.bg = 0;
    screen_state.bright = 1;
    const std::string title = "Kravmor";
    screen_state.cursor_x = (screen_state.columns - static_cast<int32_t>(title.size())) / 2;
    screen_state.cursor_y = 2;
    screen_add_string(title);
}
