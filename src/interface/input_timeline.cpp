#include "interface/input_timeline.h"

#include "interface/interface_key.h"
#include "interface/macro.h"
#include "platform/init_options.h"

#include <algorithm>
#include <cmath>

uint8_t modifier_state = 0;
std::set<key_bindingst> held_bindings;
int32_t input_event_serial = 0;
std::set<input_timeline_entryst> input_timeline;
bool binding_capture_on = false;
std::vector<key_bindingst> captured_bindings;
int32_t (*input_sim_frame_count_reader)() = nullptr;

namespace {

bool is_modifier_key(int32_t sym) {
    return sym >= 303 && sym <= 308;
}

bool is_key_event(const input_eventst &e) {
    return e.type == INPUT_EVENT_KEY_DOWN || e.type == INPUT_EVENT_KEY_UP;
}

} // namespace

bool operator<(const input_timeline_entryst &a, const input_timeline_entryst &b) {
    if (a.time != b.time)
        return a.time < b.time;
    if (a.serial != b.serial)
        return a.serial < b.serial;
    if (a.repeat != b.repeat)
        return a.repeat < b.repeat;
    if (a.key != b.key)
        return a.key < b.key;
    if (a.repeats != b.repeats)
        return a.repeats < b.repeats;
    return a.from_macro < b.from_macro;
}

int32_t input_current_sim_frame() {
    return input_sim_frame_count_reader ? input_sim_frame_count_reader() : 0;
}

void track_modifier_keys(const input_eventst &event) {
    if (!is_key_event(event))
        return;
    uint8_t bit = 0;
    switch (event.sym) {
    case 303:
    case 304:
        bit = MODIFIER_SHIFT;
        break;
    case 305:
    case 306:
        bit = MODIFIER_CTRL;
        break;
    case 307:
    case 308:
        bit = MODIFIER_ALT;
        break;
    default:
        return;
    }
    if (event.type == INPUT_EVENT_KEY_DOWN)
        modifier_state |= bit;
    else
        modifier_state &= static_cast<uint8_t>(~bit);
}

interface_key_set keys_bound_to(const key_bindingst &binding) {
    interface_key_set keys;
    auto [first, last] = key_bindings.equal_range(binding);
    for (auto it = first; it != last; ++it)
        keys.insert(it->second);
    return keys;
}

void apply_binding_change(const binding_changest &change, uint32_t now) {
    if (binding_capture_on && !change.release) {
        captured_bindings.push_back(change.binding);
        input_timeline.insert({REPEAT_NOT, interface_key::KEYBINDING_COMPLETE, 0, change.serial,
                               static_cast<int32_t>(now), input_current_sim_frame(), false});
        return;
    }
    interface_key_set keys = keys_bound_to(change.binding);
    if (change.release) {
        // A key pressed and released before the fetch is still delivered once;
        // a held key stops repeating at once.
        std::vector<input_timeline_entryst> downgraded;
        for (auto it = input_timeline.begin(); it != input_timeline.end();) {
            if (!keys.count(it->key)) {
                ++it;
                continue;
            }
            if (it->repeats == 0) {
                input_timeline_entryst copy = *it;
                copy.repeat = REPEAT_NOT;
                downgraded.push_back(copy);
            }
            it = input_timeline.erase(it);
        }
        input_timeline.insert(downgraded.begin(), downgraded.end());
        return;
    }
    int32_t frame = input_current_sim_frame();
    for (interface_key k : keys) {
        auto mode = key_repeat_modes.find(k);
        input_timeline.insert({mode == key_repeat_modes.end() ? REPEAT_NOT : mode->second, k, 0, change.serial,
                               static_cast<int32_t>(now), frame, false});
    }
}

void key_event_to_input(const input_eventst &event, uint32_t now) {
    track_modifier_keys(event);
    std::vector<binding_changest> changes;

    if (is_key_event(event) && is_modifier_key(event.sym)) {
        // Held inputs are released and pressed again under the new modifiers;
        // characters are not pressed again.
        for (const key_bindingst &held : held_bindings) {
            changes.push_back({true, held, ++input_event_serial});
            if (held.kind != BINDING_CHARACTER && !binding_capture_on) {
                key_bindingst again = held;
                again.modifiers = modifier_state;
                changes.push_back({false, again, ++input_event_serial});
            }
        }
    } else if (event.type == INPUT_EVENT_QUIT) {
        input_timeline.insert(
            {REPEAT_NOT, interface_key::OPTIONS, 0, ++input_event_serial, static_cast<int32_t>(now), 0, false});
    } else {
        if (event.type == INPUT_EVENT_KEY_UP) {
            // Whatever character the key typed, its release ends it.
            for (const key_bindingst &held : held_bindings)
                if (held.kind == BINDING_CHARACTER && held.scancode == event.scancode)
                    changes.push_back({true, held, ++input_event_serial});
        }
        int32_t s = ++input_event_serial;
        bool release = event.type == INPUT_EVENT_KEY_UP || event.type == INPUT_EVENT_MOUSE_UP;
        if (event.type == INPUT_EVENT_MOUSE_DOWN || event.type == INPUT_EVENT_MOUSE_UP) {
            changes.push_back({release, key_bindingst::mouse_button(event.button, modifier_state), s});
        } else {
            changes.push_back({release, key_bindingst::sdl_key(event.sym, modifier_state, event.scancode), s});
            if (event.type == INPUT_EVENT_KEY_DOWN && event.unicode != 0 && modifier_state < MODIFIER_CTRL)
                changes.push_back({false, key_bindingst::character(event.unicode, event.scancode), s});
        }
    }

    for (const binding_changest &change : changes) {
        if (change.release)
            held_bindings.erase(change.binding);
        else
            held_bindings.insert(change.binding);
        apply_binding_change(change, now);
    }
}

void input_clear() {
    input_timeline.clear();
    held_bindings.clear();
    modifier_state = 0;
    input_event_serial = 0;
}

interface_key_set input_get_frame_keys(uint32_t now) {
    interface_key_set result;
    if (input_timeline.empty() || static_cast<uint32_t>(input_timeline.begin()->time) > now)
        return result;

    const int32_t t0 = input_timeline.begin()->time;
    const int32_t s0 = input_timeline.begin()->serial;
    const int32_t frame_now = input_current_sim_frame();

    // Take the event's entries off first: a repeat due at once (a delay that
    // truncates to 0) must wait for the next call, not be visited again here.
    std::vector<input_timeline_entryst> due;
    while (!input_timeline.empty() && input_timeline.begin()->time == t0 && input_timeline.begin()->serial == s0) {
        due.push_back(*input_timeline.begin());
        input_timeline.erase(input_timeline.begin());
    }

    bool from_macro_seen = false;
    for (const input_timeline_entryst &e : due) {
        from_macro_seen |= e.from_macro;
        // The first repeat waits until the press is three simulation frames old.
        if (!(e.repeats == 1 && e.frame > frame_now - 3))
            result.insert(e.key);

        if (e.repeat == REPEAT_NOT)
            continue;
        input_timeline_entryst next = e;
        next.repeats = e.repeats + 1;
        if (e.repeat == REPEAT_SLOW && e.repeats == 0) {
            next.time = static_cast<int32_t>(now + static_cast<uint32_t>(init_txt_options.hold_ms));
        } else {
            double accel = 1.0;
            if (e.repeats >= init_txt_options.repeat_accel_start)
                accel = std::min(static_cast<double>(init_txt_options.repeat_accel_limit),
                                 std::sqrt(e.repeats + 1 - init_txt_options.repeat_accel_start + 16.0) - 3.0);
            double when = static_cast<double>(now) + init_txt_options.repeat_ms / accel;
            next.time = static_cast<int32_t>(static_cast<int64_t>(when));
        }
        input_timeline.insert(next);
    }

    if (macro_recording_on && !from_macro_seen) {
        interface_key_set recorded = result;
        recorded.erase(interface_key::RECORD_MACRO);
        recorded.erase(interface_key::PLAY_MACRO);
        recorded.erase(interface_key::SAVE_MACRO);
        recorded.erase(interface_key::LOAD_MACRO);
        if (!recorded.empty())
            recorded_macro.push_back(recorded);
    }
    return result;
}
