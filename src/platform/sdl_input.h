#pragma once
// The SDL edge of the input layer: turns SDL events into the plain input events
// of interface/input_timeline.h, and gives the input layer SDL's tick counter.

#include <cstdint>

union SDL_Event;
struct input_eventst;

// False for events that carry no input (motion, activation, resize and the like).
bool sdl_event_to_input_event(const SDL_Event &event, input_eventst &out);
// Converts and passes the event to key_event_to_input; false when it was none of ours.
bool sdl_event_feed_input(const SDL_Event &event, uint32_t now);
// Points the input layer's tick reader at SDL_GetTicks.
void sdl_input_install();
