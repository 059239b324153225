#pragma once
// The first screen of the game. For now a title line; leaving it ends the
// program, and the options key opens the options menu above it.

#include "platform/viewscreen.h"

class viewscreen_titlest : public viewscreenst {
public:
    void feed_input(const interface_key_set &keys) override;
    void logic_step() override;
    void render_screen() override;
    // The title is always on its main page, where the options menu may open.
    bool claims_key(interface_key key) override { return false; }

    // Ends the program at the next frame, as leaving the screen does.
    void request_close() { close_state = 1; }

    // Logic steps run so far.
    int32_t frames = 0;
    // The graphics raws of the default raw folder have been loaded.
    bool graphics_loaded = false;
};
