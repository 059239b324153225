#include "platform/sdl_input.h"

#include "interface/input_timeline.h"
#include "interface/macro.h"

#include <SDL.h>

namespace {

uint32_t sdl_ticks() {
    return SDL_GetTicks();
}

} // namespace

bool sdl_event_to_input_event(const SDL_Event &event, input_eventst &out) {
    out = input_eventst{};
    switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        out.type = event.type == SDL_KEYDOWN ? INPUT_EVENT_KEY_DOWN : INPUT_EVENT_KEY_UP;
        out.sym = static_cast<int32_t>(event.key.keysym.sym);
        out.scancode = event.key.keysym.scancode;
        out.unicode = event.type == SDL_KEYDOWN ? event.key.keysym.unicode : 0;
        return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        out.type = event.type == SDL_MOUSEBUTTONDOWN ? INPUT_EVENT_MOUSE_DOWN : INPUT_EVENT_MOUSE_UP;
        out.button = event.button.button;
        return true;
    case SDL_QUIT:
        out.type = INPUT_EVENT_QUIT;
        return true;
    default:
        return false;
    }
}

bool sdl_event_feed_input(const SDL_Event &event, uint32_t now) {
    input_eventst input;
    if (!sdl_event_to_input_event(event, input))
        return false;
    key_event_to_input(input, now);
    return true;
}

void sdl_input_install() {
    input_tick_reader = sdl_ticks;
}
