#pragma once
// The options menu opened by the OPTIONS key when no screen of the stack takes
// the request itself. For now it offers the key bindings and quitting.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/viewscreen.h"

class viewscreen_optionst : public viewscreenst {
public:
    enum option_kind : int32_t { OPTION_KEY_BINDINGS, OPTION_QUIT };

    viewscreen_optionst();

    void feed_input(const interface_key_set &keys) override;
    void logic_step() override;
    void render_screen() override;

    std::vector<option_kind> options;
    int32_t selected = 0;
};

// Text of a menu entry.
const char *options_entry_text(viewscreen_optionst::option_kind kind);
