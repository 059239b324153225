#pragma once
// The key binding and macro centre: change which inputs give which interface
// keys, how held keys repeat, and delete recorded macros. Changes act at once;
// "Save and exit" also writes the bindings file.

#include "interface/key_binding.h"
#include "interface/list_menu.h"
#include "platform/viewscreen.h"

#include <string>
#include <utility>
#include <vector>

// A row of the binding list: an action, or one existing binding.
struct binding_rowst {
    enum : int32_t { ADD = 0, DONT_REPEAT = 1, DELAYED_REPEAT = 2, IMMEDIATE_REPEAT = 3, BINDING = 4 };
    int32_t kind = ADD;
    key_bindingst binding; // for BINDING rows only
};

class KeybindingScreen : public viewscreenst {
public:
    enum : int32_t { MODE_MAIN = 0, MODE_KEYS = 1, MODE_BINDINGS = 2, MODE_MACROS = 3, MODE_CAPTURE = 4 };

    // Adds itself at the top of the screen stack.
    KeybindingScreen();

    void feed_input(const interface_key_set &keys) override;
    void logic_step() override;
    void render_screen() override;
    void resize(int32_t width, int32_t height) override {}
    void open_help() override {}
    bool movies_okay() override { return true; }
    int8_t options_role() override { return 2; }
    bool is_main_game_screen() override { return false; }

    int32_t mode = MODE_MAIN;
    list_menust<int32_t> main_menu;
    list_menust<interface_key> key_menu;
    list_menust<binding_rowst> binding_menu;
    list_menust<std::string> macro_menu;
    list_menust<int32_t> capture_menu;

private:
    void show_macro_list();
    void open_key_group(int32_t group);
    void refresh_binding_list();
    void render_key_page();
    interface_key selected_key() const;
};

// Ends a binding capture: the kind and display text of each captured binding.
std::vector<std::pair<int32_t, std::string>> binding_capture_finish();
// Binds every captured binding of the kind to the key.
void binding_add_captured(int32_t kind, interface_key key);
std::vector<key_bindingst> bindings_of_key(interface_key key);
// Removes the key's bindings equal to the binding, and its display text.
void binding_remove(interface_key key, const key_bindingst &binding);
