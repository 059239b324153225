#pragma once
// Two pop-ups over whatever screen is open: choose a saved macro as the
// current one, or name the current macro and save it.

#include "interface/list_menu.h"
#include "interface/text_field.h"
#include "platform/viewscreen.h"

#include <cstdint>
#include <string>

class MacroScreenLoad : public viewscreenst {
public:
    // Reads the macro folder; the opener adds the screen to the stack.
    MacroScreenLoad();

    void feed_input(const interface_key_set &keys) override;
    void render_screen() override;
    int8_t options_role() override { return 1; }

    list_menust<std::string> menu;
    uint32_t width = 10;
    int32_t height = 1;
};

class MacroScreenSave : public viewscreenst {
public:
    void feed_input(const interface_key_set &keys) override;
    void render_screen() override;
    int8_t options_role() override { return 1; }

    text_entry_fieldst name_entry;
};
