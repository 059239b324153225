#pragma once
// The base of every screen. Screens form one chain above a root screen; only
// the top screen runs its logic, takes input and is drawn. A screen closes
// itself only by setting close_state; the simulation frame unlinks and
// deletes it once it is the top screen.

#include <cstdint>

#include "interface/interface_key_set.h"

class viewscreenst {
public:
    viewscreenst() = default;
    viewscreenst(const viewscreenst &) = delete;
    viewscreenst &operator=(const viewscreenst &) = delete;

    // One key group per call; the set may be empty when only a mouse click came.
    virtual void feed_input(const interface_key_set &keys) {}
    virtual void logic_step() {}
    virtual void render_screen() {}
    virtual void resize(int32_t width, int32_t height) {}
    // Opens the help page of the current game mode.
    virtual void open_help();
    // Movie recording and the MOVIES key are allowed on this screen.
    virtual bool movies_okay() { return true; }
    // 0 not an options screen; see the OPTIONS key in the simulation frame.
    virtual int8_t options_role() { return 0; }
    virtual bool is_main_game_screen() { return false; }
    virtual ~viewscreenst() = default;
    // A claimed key goes to feed_input instead of its global action.
    virtual bool claims_key(interface_key key);

    viewscreenst *child = nullptr;  // next screen up, null for the top screen
    viewscreenst *parent = nullptr; // screen below; the root for the bottom screen
    // 0 open, 1 end the program, 2 remove this screen, 3 unwind to the bottom screen.
    int8_t close_state = 0;
    bool options_requested = false;
};

enum close_state_value : int8_t {
    CLOSE_NONE = 0,
    CLOSE_PROGRAM = 1,
    CLOSE_SCREEN = 2,
    CLOSE_TO_BOTTOM = 3,
};
