#pragma once
// The screen stack and the simulation frame: linking screens in, closing them,
// the per-frame logic and key handling with the global keys, and drawing the
// top screen with its overlays. All of it runs on the simulation thread (and on
// the main thread during start-up, before the simulation thread runs).

#include <cstdint>
#include <string>

#include "interface/interface_key_set.h"
#include "platform/movie.h"
#include "platform/viewscreen.h"

enum screen_add_mode : int8_t {
    SCREEN_ADD_BEFORE = 0, // take the reference's place (no reference: top)
    SCREEN_ADD_AFTER = 1,  // directly above the reference (no reference: top)
    SCREEN_ADD_TOP = 2,
    SCREEN_ADD_BOTTOM = 3, // directly above the root
};

// The movie recorder's and player's state is the stack's own (movie.h).
class screen_stackst : public movie_statest {
public:
    screen_stackst() = default;
    ~screen_stackst(); // deletes the remaining screens, bottom first
    screen_stackst(const screen_stackst &) = delete;
    screen_stackst &operator=(const screen_stackst &) = delete;

    // The last screen of the chain, or null when the stack is empty.
    viewscreenst *top() const;
    viewscreenst *bottom() const { return root.child; }
    bool empty() const { return root.child == nullptr; }
    // Deletes every screen (tests and shutdown).
    void clear();

    viewscreenst root; // never drawn, never runs logic
    // Bit 0: the next frame skips its input step once (adventure mode).
    int32_t skip_input_once = 0;
};

extern screen_stackst screen_stack;

// 0 while a colony or another non-adventure game is played, 1 in adventure
// mode, other values outside a game.
extern int32_t game_mode;
// Set to 1 whenever a screen is deleted during a colony game; the colony
// screen rebuilds its views from them.
extern uint8_t colony_refresh_flags[2];

// The repeat prefix of the global keys: on, and the digits typed so far.
extern bool repeat_prefix_on;
extern std::string repeat_prefix_digits;

void screen_stack_add(viewscreenst *screen, int8_t mode, viewscreenst *reference = nullptr);
void screen_stack_insert_before(viewscreenst *screen, viewscreenst *reference);
void screen_stack_insert_after(viewscreenst *screen, viewscreenst *reference);
// Unlinks a screen from the chain and deletes it.
void screen_stack_remove(viewscreenst *screen);
void screen_stack_unwind_to_bottom();

// One simulation frame; true when the program is to end.
bool run_simulation_frame();
// Draws the top screen into the screen arrays, with the overlays.
void draw_top_screen();

// Where the simulation frame takes its key groups from; the input layer by
// default. Tests and scripted runs may replace it (null restores).
using frame_key_fetch_fn = interface_key_set (*)(uint32_t now);
void screen_stack_set_key_fetch(frame_key_fetch_fn fetch);
