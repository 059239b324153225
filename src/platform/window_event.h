#pragma once
// A window-system event as the main loop acts on it, without SDL types, so the
// event handling can be driven directly (tests feed these).

#include <cstdint>

#include "interface/input_timeline.h"

enum window_event_type : int32_t {
    WINDOW_EVENT_OTHER,        // nothing to do
    WINDOW_EVENT_ACTIVE,       // focus, mouse focus or visibility changed
    WINDOW_EVENT_INPUT,        // key, mouse button or window close: see input
    WINDOW_EVENT_MOUSE_MOTION, // the pointer moved
    WINDOW_EVENT_RESIZE,       // the user resized the window
    WINDOW_EVENT_EXPOSE,       // the window must be drawn again
};

struct window_eventst {
    window_event_type type = WINDOW_EVENT_OTHER;
    input_eventst input;           // WINDOW_EVENT_INPUT
    bool became_visible = false;   // WINDOW_EVENT_ACTIVE: the application is shown again
    int32_t width = 0, height = 0; // WINDOW_EVENT_RESIZE, in pixels
};
