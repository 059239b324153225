#pragma once
// The world creation screen. STAND-IN until world generation exists: it only
// answers a "-gen" command line run (the parameter-set message) and ends the
// program, as the finished screen does after exporting the world.

#include <cstdint>

#include "platform/viewscreen.h"

class viewscreen_new_regionst : public viewscreenst {
public:
    explicit viewscreen_new_regionst(int32_t mode);

    void logic_step() override;
    void render_screen() override;

    int32_t mode = 0;
    bool command_line_handled = false;
};
