#include "platform/screen_stack.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/announcements.h"
#include "core/string_helpers.h"
#include "core/viewscreen_textviewer.h"
#include "interface/input_timeline.h"
#include "interface/interface_key.h"
#include "interface/macro.h"
#include "interface/macro_screens.h"
#include "interface/viewscreen_options.h"
#include "platform/init_options.h"
#include "platform/platform_host.h"
#include "platform/platform_os.h"
#include "platform/screen_state.h"
#include "platform/viewscreen_movieplayer.h"
#include "world/world.h"

screen_stackst screen_stack;
int32_t game_mode = -1;
uint8_t colony_refresh_flags[2] = {0, 0};
bool repeat_prefix_on = false;
std::string repeat_prefix_digits;

namespace {

// TOGGLE_TTF: 0 (or anything unknown) becomes 1, 1 becomes 0, and the size
// threshold (2) becomes the opposite of what is shown now.
void toggle_truetype_setting() {
    int32_t &setting = init_txt_options.truetype;
    if (setting == 1)
        setting = 0;
    else if (setting == 2)
        setting = truetype_in_use() ? 0 : 1;
    else
        setting = 1;
    ++screen_state.full_redraw_count;
}

frame_key_fetch_fn key_fetch = nullptr;

interface_key_set fetch_frame_keys(uint32_t now) {
    if (key_fetch)
        return key_fetch(now);
    return input_get_frame_keys(now);
}

bool has_key(const interface_key_set &keys, interface_key key) {
    return keys.count(key) != 0;
}

bool claimed(viewscreenst *screen, interface_key key) {
    return screen->claims_key(key);
}

void restart_sim_fps_counter() {
    platform_hostst &host = platform_host;
    host.sim_frame_times.clear();
    host.sim_frame_time_sum = 0;
    host.sim_last_tick = static_cast<int32_t>(platform_ticks());
    host.sim_fps = static_cast<int32_t>(host.fps_cap.load());
}

// Unlinks and deletes the screen; reports whether `watched` was the one deleted.
void unlink_and_delete(viewscreenst *screen) {
    if (game_mode == 0) {
        colony_refresh_flags[0] = 1;
        colony_refresh_flags[1] = 1;
    }
    if (screen->parent)
        screen->parent->child = screen->child;
    if (screen->child)
        screen->child->parent = screen->parent;
    delete screen;
}

enum class group_result { next_group, end_input };

// OPTIONS: hand the request to the lowest screen with an options role, or open
// the options menu when none has one.
group_result handle_options_key(viewscreenst *top) {
    viewscreenst *owner = nullptr;
    for (viewscreenst *s = &screen_stack.root; s; s = s->child) {
        if (s->options_role() != 0) {
            owner = s;
            break;
        }
    }
    if (!owner) {
        screen_stack_add(new viewscreen_optionst(), SCREEN_ADD_TOP);
        return group_result::next_group;
    }
    bool top_deleted = false;
    owner->options_requested = true;
    while (owner->child) {
        viewscreenst *above = owner->child;
        if (above->options_role() == 2) {
            above->options_requested = true;
            owner->options_requested = false;
            break;
        }
        if (above == top)
            top_deleted = true;
        unlink_and_delete(above);
    }
    return top_deleted ? group_result::end_input : group_result::next_group;
}

int32_t digits_value(const std::string &digits) {
    return static_cast<int32_t>(std::strtol(digits.c_str(), nullptr, 10));
}

group_result handle_key_group(viewscreenst *top, interface_key_set &keys) {
    platform_hostst &host = platform_host;
    int32_t repeat = 1;

    if (has_key(keys, interface_key::OPTIONS) && !claimed(top, interface_key::OPTIONS)) {
        keys.clear();
        return handle_options_key(top);
    }
    if (has_key(keys, interface_key::MOVIES) && !claimed(top, interface_key::MOVIES) && top->movies_okay()) {
        if (screen_stack.movie_recording)
            movie_capture_frame(true);
        screen_stack.movie_rewind();
        movie_open_player();
    }
    if (has_key(keys, interface_key::HELP) && !claimed(top, interface_key::HELP))
        top->open_help();
    if (has_key(keys, interface_key::PREFIX)) {
        repeat_prefix_on = !repeat_prefix_on;
        repeat_prefix_digits.clear();
    }
    if (repeat_prefix_on) {
        bool digit_seen = false;
        for (int32_t d = 0; d <= 9; ++d) {
            auto key = static_cast<interface_key>(static_cast<int32_t>(interface_key::STRING_A048) + d);
            if (has_key(keys, key)) {
                repeat_prefix_digits.push_back(static_cast<char>('0' + d));
                if (digits_value(repeat_prefix_digits) > 99)
                    repeat_prefix_digits = "99";
                digit_seen = true;
                break;
            }
        }
        if (digit_seen) {
            keys.clear();
        } else if (!repeat_prefix_digits.empty()) {
            repeat = digits_value(repeat_prefix_digits);
            repeat_prefix_digits.clear();
            repeat_prefix_on = false;
        }
    }
    if (has_key(keys, interface_key::TOGGLE_TTF))
        toggle_truetype_setting();
    if (has_key(keys, interface_key::ZOOM_IN))
        host.post_render_command(RENDER_ZOOM_IN);
    if (has_key(keys, interface_key::ZOOM_OUT))
        host.post_render_command(RENDER_ZOOM_OUT);
    if (has_key(keys, interface_key::ZOOM_RESET))
        host.post_render_command(RENDER_ZOOM_RESET);
    if (has_key(keys, interface_key::RECORD_MACRO)) {
        if (macro_recording_on) {
            macro_recording_on = false;
        } else {
            recorded_macro.clear();
            macro_recording_on = true;
        }
    }
    if (has_key(keys, interface_key::PLAY_MACRO)) {
        for (int32_t i = 0; i < repeat; ++i)
            macro_play();
    }
    if (has_key(keys, interface_key::SAVE_MACRO)) {
        auto *save = new MacroScreenSave();
        host.set_flag(HOST_FLAG_RENDER);
        screen_stack_add(save, SCREEN_ADD_TOP);
    }
    if (has_key(keys, interface_key::LOAD_MACRO))
        screen_stack_add(new MacroScreenLoad(), SCREEN_ADD_TOP);

    for (int32_t i = 0; i < repeat; ++i)
        top->feed_input(keys);

    // These three reach the screen first, but it cannot claim them.
    if (keys.erase(interface_key::TOGGLE_FULLSCREEN)) {
        host.fullscreen = !host.fullscreen.load();
        host.render_commands.push(RENDER_TOGGLE_FULLSCREEN);
    }
    if (keys.erase(interface_key::FPS_UP)) {
        int32_t cap = static_cast<int32_t>(host.fps_cap.load());
        host.set_fps(cap + (cap + 9) / 10);
        restart_sim_fps_counter();
    }
    if (keys.erase(interface_key::FPS_DOWN)) {
        int32_t cap = static_cast<int32_t>(host.fps_cap.load());
        host.set_fps(cap - (cap + 8) / 10);
        restart_sim_fps_counter();
    }
    return group_result::next_group;
}

void write_overlay(int32_t x, int32_t y, uint8_t fg, uint8_t bg, const std::string &text) {
    screen_state.cursor_x = x;
    screen_state.cursor_y = y;
    screen_state.fg = fg;
    screen_state.bg = bg;
    screen_state.bright = 1;
    screen_add_string(text);
}

} // namespace

void viewscreenst::open_help() {
    // Page 33 replaces 12 while game_kind is 3; that global does not exist yet.
    open_help_from_text_page(12);
}

bool viewscreenst::claims_key(interface_key key) {
    return key == interface_key::OPTIONS;
}

screen_stackst::~screen_stackst() {
    clear();
}

viewscreenst *screen_stackst::top() const {
    viewscreenst *s = root.child;
    if (!s)
        return nullptr;
    while (s->child)
        s = s->child;
    return s;
}

void screen_stackst::clear() {
    while (root.child)
        unlink_and_delete(root.child);
}

static viewscreenst *top_or_root() {
    viewscreenst *top = screen_stack.top();
    return top ? top : &screen_stack.root;
}

void screen_stack_insert_before(viewscreenst *screen, viewscreenst *reference) {
    if (!reference) {
        screen_stack_insert_after(screen, nullptr);
        return;
    }
    screen->child = reference;
    screen->parent = reference->parent;
    if (reference->parent)
        reference->parent->child = screen;
    reference->parent = screen;
}

void screen_stack_insert_after(viewscreenst *screen, viewscreenst *reference) {
    if (!reference)
        reference = top_or_root();
    screen->child = reference->child;
    screen->parent = reference;
    if (reference->child)
        reference->child->parent = screen;
    reference->child = screen;
}

void screen_stack_add(viewscreenst *screen, int8_t mode, viewscreenst *reference) {
    screen_state.full_redraw_count += 2;
    switch (mode) {
    case SCREEN_ADD_BEFORE:
        screen_stack_insert_before(screen, reference);
        break;
    case SCREEN_ADD_AFTER:
        screen_stack_insert_after(screen, reference);
        break;
    case SCREEN_ADD_BOTTOM: {
        viewscreenst *old_bottom = screen_stack.root.child;
        screen->child = old_bottom;
        screen->parent = &screen_stack.root;
        if (old_bottom)
            old_bottom->parent = screen;
        screen_stack.root.child = screen;
        break;
    }
    default:
        screen_stack_insert_after(screen, nullptr);
        break;
    }
    if (game_mode == 0)
        announcement_display_reset(world.announcements);
}

void screen_stack_remove(viewscreenst *screen) {
    unlink_and_delete(screen);
}

void screen_stack_unwind_to_bottom() {
    viewscreenst *s = screen_stack.top();
    while (s && s != &screen_stack.root && s != screen_stack.root.child) {
        viewscreenst *below = s->parent;
        unlink_and_delete(s);
        s = below;
    }
}

void screen_stack_set_key_fetch(frame_key_fetch_fn fetch) {
    key_fetch = fetch;
}

bool run_simulation_frame() {
    viewscreenst *top = screen_stack.top();
    if (!top)
        return true;
    switch (top->close_state) {
    case CLOSE_NONE:
        break;
    case CLOSE_PROGRAM:
        movie_capture_frame(true);
        return true;
    case CLOSE_SCREEN:
        if (top->movies_okay())
            movie_capture_frame(false);
        unlink_and_delete(top);
        return false;
    case CLOSE_TO_BOTTOM:
        if (top->movies_okay())
            movie_capture_frame(false);
        screen_stack_unwind_to_bottom();
        return false;
    default:
        // Left open and idle: no logic, no input.
        return false;
    }

    top->logic_step();
    if (top->movies_okay())
        movie_capture_frame(false);

    uint32_t now = platform_ticks();
    for (;;) {
        // A screen added above, or a close, ends this frame's input.
        if (top->child || top->close_state != CLOSE_NONE)
            return false;
        if (screen_stack.skip_input_once & 1) {
            screen_stack.skip_input_once &= ~1;
            return false;
        }
        interface_key_set keys = fetch_frame_keys(now);
        if (keys.empty()) {
            if (platform_host.mouse_left_click || platform_host.mouse_right_click)
                top->feed_input(keys);
            return false;
        }
        if (handle_key_group(top, keys) == group_result::end_input)
            return false;
    }
}

void draw_top_screen() {
    viewscreenst *top = screen_stack.top();
    if (!top)
        return;
    if (top->close_state == CLOSE_NONE) {
        top->render_screen();
    } else {
        // A closing screen shows a blank grid.
        size_t tiles = static_cast<size_t>(screen_state.columns) * static_cast<size_t>(screen_state.rows);
        if (screen_state.chars && tiles > 0) {
            std::memset(screen_state.chars, 0, tiles * 4);
            std::memset(screen_state.texpos, 0, tiles * sizeof(int32_t));
        }
    }

    uint32_t t = platform_ticks() % 1000;
    if (macro_recording_on && t > 500)
        write_overlay(20, 0, 4, 1, "REC");
    if (platform_ticks() <= macro_end_time && t <= 500)
        write_overlay(20, 0, 2, 1, "PLAY");
    if (repeat_prefix_on)
        write_overlay(20, 0, 3, 1, "#" + repeat_prefix_digits);
    if (screen_state.show_fps) {
        platform_hostst &host = platform_host;
        int32_t sim = host.sim_frame_times.size() >= 50 ? host.sim_fps : static_cast<int32_t>(host.fps_cap.load());
        int32_t gfx = host.gfx_frame_times.size() >= 50 ? host.gfx_fps : static_cast<int32_t>(host.gfps.load());
        char text[64];
        std::snprintf(text, sizeof text, "FPS: %3d (%d)", sim, gfx);
        std::string line(text);
        screen_state.fg = 7;
        screen_state.bg = 3;
        screen_state.bright = 1;
        fps_overlay_find_place(static_cast<int32_t>(line.size()));
        screen_add_string(line);
    }
}
