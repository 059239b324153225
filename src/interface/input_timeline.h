#pragma once
// Turns keyboard and mouse events into interface keys due at given moments, and
// hands the simulation, event by event, the keys that are due. Key presses put
// their bound keys on the timeline; repeating keys put themselves back each time
// they are delivered until their input is released.
//
// The main thread calls input_event_to_keys / input_clear only while the
// simulation thread is paused; the simulation thread calls input_get_frame_keys.
// No lock guards this state: the pause protocol gives each thread its turn.
// Repeat timing comes from the init.txt options (init_txt_options).

#include "interface/interface_key_set.h"
#include "interface/key_binding.h"

#include <cstdint>
#include <set>
#include <vector>

// The input event, as the platform layer hands it over (no SDL types here).
enum input_event_type : int32_t {
    INPUT_EVENT_KEY_DOWN,
    INPUT_EVENT_KEY_UP,
    INPUT_EVENT_MOUSE_DOWN,
    INPUT_EVENT_MOUSE_UP,
    INPUT_EVENT_QUIT, // the window was closed
};

struct input_eventst {
    input_event_type type = INPUT_EVENT_KEY_DOWN;
    int32_t sym = 0;      // SDL 1.2 key code, key events
    uint8_t scancode = 0; // hardware scancode, key events
    uint16_t unicode = 0; // translated character, key-down events; 0 for none
    uint8_t button = 0;   // mouse events
};

struct input_timeline_entryst {
    int32_t repeat = REPEAT_NOT;
    interface_key key{};
    int32_t repeats = 0; // deliveries so far
    int32_t serial = 0;  // the input event that scheduled it
    int32_t time = 0;    // due time, SDL ticks
    int32_t frame = 0;   // simulation frame of the press; no part in the ordering
    bool from_macro = false;
};
bool operator<(const input_timeline_entryst &a, const input_timeline_entryst &b);

// One press or release while an event is processed.
struct binding_changest {
    bool release = false;
    key_bindingst binding;
    int32_t serial = 0;
};

extern uint8_t modifier_state;
extern std::set<key_bindingst> held_bindings;
extern int32_t input_event_serial;
extern std::set<input_timeline_entryst> input_timeline;
extern bool binding_capture_on;
extern std::vector<key_bindingst> captured_bindings;

// Reads the simulation frame count (the host installs it; tests set their own).
// Without one the count is 0.
extern int32_t (*input_sim_frame_count_reader)();
int32_t input_current_sim_frame();

void key_event_to_input(const input_eventst &event, uint32_t now);
void track_modifier_keys(const input_eventst &event);
void apply_binding_change(const binding_changest &change, uint32_t now);
interface_key_set keys_bound_to(const key_bindingst &binding);
void input_clear();
// The keys of the next due event, or an empty set when nothing is due.
interface_key_set input_get_frame_keys(uint32_t now);
