#include "platform/platform_host.h"

#include <GL/glew.h>
#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "interface/input_timeline.h"
#include "platform/game_startup.h"
#include "platform/headless.h"
#include "platform/init_options.h"
#include "platform/platform_os.h"
#include "platform/renderer.h"
#include "platform/renderer_factory.h"
#include "platform/screen_stack.h"
#include "platform/screen_state.h"
#include "platform/sdl_input.h"
#include "platform/sound.h"
#include "platform/texture_catalog.h"
#include "platform/truetype.h"
#include "platform/window_event.h"

platform_hostst platform_host;
std::atomic<int32_t> game_running{1};

platform_hostst::platform_hostst() = default;
platform_hostst::~platform_hostst() = default;

int32_t platform_hostst::read_sim_frame_count() {
    sim_count_lock.wait();
    int32_t count = sim_frame_count;
    sim_count_lock.post();
    return count;
}

int32_t platform_hostst::read_gfx_frame_count() {
    gfx_count_lock.wait();
    int32_t count = gfx_frame_count;
    gfx_count_lock.post();
    return count;
}

void platform_hostst::set_fps(int32_t cap) {
    if (on_main_thread()) {
        // 0 means no cap; a negative cap would never earn a frame, so it is
        // taken as the slowest real cap.
        int32_t value = cap == 0 ? FPS_UNCAPPED : std::max<int32_t>(cap, 1);
        fps_cap = static_cast<float>(value);
        control_channel.push({CONTROL_SET_FPS, value});
        control_channel.push({CONTROL_RESUME, 0});
    } else {
        sim_paused = true;
        reply_channel.push({REPLY_SET_FPS, cap, 0});
        request_done.wait();
    }
}

void platform_hostst::set_gfps(int32_t rate) {
    if (on_main_thread()) {
        // A negative rate would make the pacing sleep negative (and huge).
        gfps = static_cast<float>(rate == 0 ? 50 : std::max<int32_t>(rate, 1));
    } else {
        reply_channel.push({REPLY_SET_GFPS, rate, 0});
        request_done.wait();
    }
}

void platform_hostst::override_grid(int32_t columns, int32_t rows) {
    if (on_main_thread()) {
        grid_overrides.emplace_back(screen_state.columns, screen_state.rows);
        if (renderer)
            renderer->grid_resize(columns, rows);
    } else {
        reply_channel.push({REPLY_PUSH_GRID, columns, rows});
        request_done.wait();
    }
}

void platform_hostst::release_grid() {
    if (on_main_thread()) {
        // The saved sizes are dropped, not restored: the grid is fitted to
        // the window again.
        if (!grid_overrides.empty()) {
            grid_overrides.clear();
            post_render_command(RENDER_FIT_GRID);
        }
    } else {
        reply_channel.push({REPLY_RELEASE_GRID, 0, 0});
        request_done.wait();
    }
}

void platform_hostst::post_render_command(int32_t command) {
    render_commands.push(command);
}

void platform_hostst::async_wait() {
    if (game_running.load() == 0)
        return;
    bool reset = false;
    for (;;) {
        replyst reply;
        reply_channel.wait_pop(reply);
        switch (reply.code) {
        case REPLY_QUIT:
            game_running = 0;
            return;
        case REPLY_DONE:
            if (reset) {
                std::printf("Resetting textures\n");
                std::fflush(stdout);
                if (texture_reset_handler)
                    texture_reset_handler();
            }
            return;
        case REPLY_SET_FPS:
            set_fps(reply.a);
            request_done.post();
            break;
        case REPLY_SET_GFPS:
            set_gfps(reply.a);
            request_done.post();
            break;
        case REPLY_PUSH_GRID:
            override_grid(reply.a, reply.b);
            request_done.post();
            break;
        case REPLY_RELEASE_GRID:
            release_grid();
            request_done.post();
            break;
        case REPLY_RESET_TEXTURES:
            reset = true;
            break;
        default:
            std::printf("EMERGENCY: Unknown case in async_wait\n");
            std::fflush(stdout);
            std::abort();
        }
    }
}

void fps_counter_tick(std::deque<int32_t> &window, int32_t &sum, int32_t &last_tick, int32_t &rate) {
    while (window.size() > 50 && sum > 10000) {
        sum -= window.front();
        window.pop_front();
    }
    uint32_t now = platform_ticks();
    int32_t duration = static_cast<int32_t>(now - static_cast<uint32_t>(last_tick));
    window.push_back(duration);
    sum += duration;
    last_tick = static_cast<int32_t>(now);
    if (sum != 0)
        rate = static_cast<int32_t>(static_cast<uint32_t>(window.size()) * 1000u / static_cast<uint32_t>(sum));
}

namespace {

// A graphics frame may start when the GPU has finished the last presented one.
bool frame_fence_passed(void *fence) {
    if (!fence)
        return true;
    return glClientWaitSync(static_cast<GLsync>(fence), 0, 0) == GL_ALREADY_SIGNALED;
}

} // namespace

void platform_hostst::pace_frames() {
    uint32_t now = platform_ticks();
    uint32_t elapsed = now - last_pace_tick;
    // A long stall or a wrap of the counter counts as one second at most.
    uint32_t dt = elapsed >= 1000 ? 1000 : elapsed;
    last_pace_tick = now;

    float cap = fps_cap.load();
    float rate = gfps.load();
    sim_credit += cap * static_cast<float>(dt) / 1000.0f;
    gfx_credit += static_cast<float>(dt) * rate / 1000.0f;
    if (gfx_credit > 3.0f)
        gfx_credit = 3.0f;

    if (sim_credit >= 1.0f) {
        int32_t frames = static_cast<int32_t>(sim_credit);
        sim_credit -= static_cast<float>(frames);
        control_channel.push({CONTROL_ADD_FRAMES, frames});
    }

    if (gfx_credit >= 1.0f && frame_fence_passed(frame_fence)) {
        control_channel.push({CONTROL_RENDER, 0});
        async_wait();
        if (renderer) {
            renderer->display();
            renderer->render();
        }
        gfx_count_lock.wait();
        ++gfx_frame_count;
        gfx_count_lock.post();
        gfx_credit -= 1.0f;
    }

    if (gfx_credit < 1.0f && rate > 0.0f)
        platform_sleep(static_cast<uint32_t>((1.0f - gfx_credit) / rate * 1000.0f));
}

namespace {

// The renderer named by the display flags of init.txt.
std::unique_ptr<::renderer> create_renderer_for_options() {
    return create_renderer_from_options();
}

bool mouse_off() {
    return (init_txt_options.input_flags & INIT_INPUT_FLAG_MOUSE_OFF) != 0;
}

window_eventst to_window_event(const SDL_Event &event) {
    window_eventst out;
    switch (event.type) {
    case SDL_ACTIVEEVENT:
        out.type = WINDOW_EVENT_ACTIVE;
        out.became_visible = (event.active.state & SDL_APPACTIVE) && event.active.gain;
        break;
    case SDL_MOUSEMOTION:
        out.type = WINDOW_EVENT_MOUSE_MOTION;
        break;
    case SDL_VIDEORESIZE:
        out.type = WINDOW_EVENT_RESIZE;
        out.width = event.resize.w;
        out.height = event.resize.h;
        break;
    case SDL_VIDEOEXPOSE:
        out.type = WINDOW_EVENT_EXPOSE;
        break;
    default:
        if (sdl_event_to_input_event(event, out.input))
            out.type = WINDOW_EVENT_INPUT;
        break;
    }
    return out;
}

} // namespace

void platform_hostst::show_system_cursor(bool shown) {
    SDL_ShowCursor(shown ? 1 : 0);
    system_cursor_shown = shown;
}

void platform_hostst::handle_window_event(const window_eventst &event, uint32_t now) {
    switch (event.type) {
    case WINDOW_EVENT_ACTIVE:
        input_clear();
        if (event.became_visible) {
            set_flag(HOST_FLAG_RENDER);
            ++screen_state.full_redraw_count;
        }
        break;
    case WINDOW_EVENT_MOUSE_MOTION:
        last_mouse_move = now;
        if (!(init_txt_options.input_flags & INIT_INPUT_FLAG_MOUSE_PICTURE))
            show_system_cursor(true);
        break;
    case WINDOW_EVENT_RESIZE:
        if (!fullscreen && renderer)
            renderer->resize(event.width, event.height);
        break;
    case WINDOW_EVENT_EXPOSE:
        ++screen_state.full_redraw_count;
        set_flag(HOST_FLAG_RENDER);
        break;
    case WINDOW_EVENT_INPUT:
        switch (event.input.type) {
        case INPUT_EVENT_KEY_DOWN:
            if (now - last_mouse_move > 5000)
                show_system_cursor(false);
            key_event_to_input(event.input, now);
            break;
        case INPUT_EVENT_KEY_UP:
        case INPUT_EVENT_QUIT: // closing the window becomes the OPTIONS key
            key_event_to_input(event.input, now);
            break;
        case INPUT_EVENT_MOUSE_DOWN:
        case INPUT_EVENT_MOUSE_UP: {
            if (mouse_off())
                break;
            bool pressed = event.input.type == INPUT_EVENT_MOUSE_DOWN;
            if (event.input.button == SDL_BUTTON_LEFT) {
                mouse_left_click = pressed;
                mouse_left_held = pressed;
            } else if (event.input.button == SDL_BUTTON_RIGHT) {
                mouse_right_click = pressed;
                mouse_right_held = pressed;
            } else {
                key_event_to_input(event.input, now); // middle button and wheel
            }
            break;
        }
        }
        break;
    case WINDOW_EVENT_OTHER:
        break;
    }
}

void platform_hostst::quiet_simulation(bool &quiet) {
    // Input, window events, the mouse and the renderer are touched only while
    // the simulation thread is held; once per pass is enough.
    if (quiet)
        return;
    control_channel.push({CONTROL_PAUSE, 0});
    async_wait();
    quiet = true;
}

void platform_hostst::carry_out_render_commands(bool &quiet) {
    int32_t command = 0;
    while (render_commands.try_pop(command)) {
        // A movie holds the grid: zoom and full-screen requests are dropped.
        if (!grid_overrides.empty())
            continue;
        quiet_simulation(quiet);
        if (!renderer)
            continue;
        if (command == RENDER_TOGGLE_FULLSCREEN)
            renderer->set_fullscreen();
        else
            renderer->zoom(command);
    }
}

void platform_hostst::track_mouse_tile(bool &quiet) {
    if (mouse_off())
        return;
    int32_t x = -1, y = -1;
    bool inside = false;
    if ((SDL_GetAppState() & SDL_APPMOUSEFOCUS) && renderer)
        inside = renderer->get_mouse_tile(x, y);
    if (x != screen_state.mouse_x || y != screen_state.mouse_y || inside != mouse_in_grid) {
        quiet_simulation(quiet);
        screen_state.mouse_x = x;
        screen_state.mouse_y = y;
        mouse_in_grid = inside;
    }
}

int platform_hostst::run(std::string line) {
    command_line = std::move(line);
    sim_count_lock.wait();
    sim_frame_count = 0;
    sim_count_lock.post();
    gfx_count_lock.wait();
    gfx_frame_count = 0;
    gfx_count_lock.post();
    if (!game_startup())
        return 1;
    renderer = create_renderer_for_options();
    texture_reset_handler = texture_catalog_reset;
    SDL_EnableUNICODE(1);
    script_keys_schedule_from_env(platform_ticks());
    main_loop();
    renderer.reset();
    ttf_state_teardown();
    sound_shutdown();
    return 0;
}

std::atomic<int32_t> stop_signal_received{0};
static_assert(std::atomic<int32_t>::is_always_lock_free, "set from a signal handler");

void platform_close_for_stop_signal() {
    // An empty stack ends the simulation thread at its next frame anyway.
    if (viewscreenst *top = screen_stack.top())
        top->close_state = CLOSE_PROGRAM;
}

void platform_hostst::main_loop() {
    show_system_cursor(false);
    if (renderer) {
        SDL_Surface *surface = SDL_GetVideoSurface();
        renderer->resize(surface ? surface->w : 0, surface ? surface->h : 0);
    }
    last_mouse_move = 0;
    while (game_running.load() != 0) {
        uint32_t now = platform_ticks();
        bool quiet = false;
        carry_out_render_commands(quiet);

        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            quiet_simulation(quiet);
            handle_window_event(to_window_event(event), now);
        }

        track_mouse_tile(quiet);

        if (script_keys_due(now)) {
            quiet_simulation(quiet);
            script_keys_deliver(now);
        }

        if (stop_signal_received.exchange(0) != 0) {
            quiet_simulation(quiet);
            platform_close_for_stop_signal();
        }

        if (quiet)
            control_channel.push({CONTROL_RESUME, 0});
        pace_frames();
        sound_update(); // does nothing while sound is off
    }
}
