#pragma once
// The first screen of the game. For now a title line; leaving it ends the
// program.

#include "platform/viewscreen.h"

class viewscreen_titlest : public viewscreenst {
public:
    void feed_input(const interface_key_set &keys) override;
    void logic_step() override;
    void render_screen() override;

    // Ends the program at the next frame, as leaving the screen does.
    void request_close() { close_state = 1; }

    // Logic steps run so far.
    int32_t frames = 0;
};
