// The simulation thread: it blocks on the control channel until frames are
// owed, runs them through the screen stack, answers pauses and render requests,
// and ends with the quit reply.

#include <algorithm>

#include "platform/platform_host.h"
#include "platform/platform_os.h"
#include "platform/renderer.h"
#include "platform/screen_stack.h"
#include "platform/truetype.h"

namespace {

uint32_t render_counter = 0;

void render_step() {
    platform_hostst &host = platform_host;
    if (host.renderer)
        host.renderer->swap_arrays();
    ++render_counter;
    // TrueType pictures are cached per text; the cache is emptied every 1,800
    // drawn frames so that texts no longer shown do not pile up.
    if (render_counter % 1800 == 0)
        ttf_cache_flush();
    draw_top_screen();
    host.clear_flag(HOST_FLAG_RENDER);
    fps_counter_tick(host.gfx_frame_times, host.gfx_frame_time_sum, host.gfx_last_tick, host.gfx_fps);
}

bool frames_can_run(const platform_hostst &host) {
    return !host.sim_paused && (host.frames_owed > 0 || host.has_flag(HOST_FLAG_RUN_FREE));
}

} // namespace

void simulation_handle_control(const control_messagest &message) {
    platform_hostst &host = platform_host;
    switch (message.code) {
    case CONTROL_PAUSE:
        host.sim_paused = true;
        host.reply_channel.push({REPLY_DONE, 0, 0});
        break;
    case CONTROL_RESUME:
        host.sim_paused = false;
        host.frames_owed = 0;
        break;
    case CONTROL_RENDER:
        if (host.has_flag(HOST_FLAG_RENDER))
            render_step();
        host.reply_channel.push({REPLY_DONE, 0, 0});
        break;
    case CONTROL_ADD_FRAMES: {
        // Never owe more than three seconds' worth at the thread's own cap.
        uint64_t limit = 3u * static_cast<uint64_t>(std::max<int32_t>(host.sim_own_fps_cap, 1));
        uint64_t owed =
            static_cast<uint64_t>(host.frames_owed) + static_cast<uint64_t>(std::max<int32_t>(message.value, 0));
        host.frames_owed = static_cast<uint32_t>(std::min(owed, limit));
        break;
    }
    case CONTROL_SET_FPS:
        host.sim_own_fps_cap = message.value;
        break;
    default:
        break;
    }
}

void simulation_loop() {
    platform_hostst &host = platform_host;
    host.sim_paused = false;
    host.frames_owed = 0;
    host.sim_own_fps_cap = 100;
    render_counter = 0;
    for (;;) {
        // Every queued message is handled before a frame runs; a thread with
        // nothing to do only ever blocks here.
        for (;;) {
            control_messagest message;
            if (!frames_can_run(host)) {
                host.control_channel.wait_pop(message);
            } else if (!host.control_channel.try_pop(message)) {
                break;
            }
            simulation_handle_control(message);
        }
        if (run_simulation_frame())
            break;
        host.sim_count_lock.wait();
        ++host.sim_frame_count;
        host.sim_count_lock.post();
        if (host.frames_owed > 0)
            --host.frames_owed;
        fps_counter_tick(host.sim_frame_times, host.sim_frame_time_sum, host.sim_last_tick, host.sim_fps);
    }
    host.reply_channel.push({REPLY_QUIT, 0, 0});
}

int simulation_thread_entry(void *) {
    simulation_loop();
    return 0;
}
