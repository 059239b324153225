// The program entry: starts SDL, the simulation thread, the option files, the
// key table and bindings, then hands over to the platform host.

#include "platform/entry.h"

#include <SDL.h>
#include <signal.h>

#include <thread>

#include "interface/input_timeline.h"
#include "interface/interface_key_table.h"
#include "interface/key_binding.h"
#include "interface/macro.h"
#include "map/map_life_cycle.h"
#include "platform/file_damage.h"
#include "platform/init_options.h"
#include "platform/platform_host.h"
#include "platform/platform_os.h"
#include "platform/process_priority.h"
#include "platform/renderer.h"
#include "platform/screen_stack.h"
#include "platform/screen_state.h"
#include "platform/texture_store.h"

std::string rebuild_command_line(int argc, char **argv) {
    std::string line;
    for (int i = 1; i < argc; ++i) {
        if (!argv[i] || argv[i][0] == '\0')
            continue;
        if (argv[i][0] == '-') {
            line += argv[i];
        } else {
            line += '"';
            line += argv[i];
            line += '"';
        }
        line += ' ';
    }
    return line;
}

uint32_t timer_period_acquire(bool (*begin)(uint32_t period_ms)) {
    uint32_t period = 1;
    while (!begin(period))
        ++period;
    return period;
}

void platform_install_input_clock() {
    input_tick_reader = platform_ticks;
    input_sim_frame_count_reader = [] { return platform_host.read_sim_frame_count(); };
}

void platform_read_init_txt(bool started_with_arguments) {
    // The reader fills plain flags; both threads read the host's copies.
    bool fullscreen = platform_host.fullscreen;
    init_txt_hostst host;
    host.palette = &platform_host.palette;
    host.fullscreen = &fullscreen;
    host.fps_display = &screen_state.show_fps;
    host.actions.set_fps = [](int32_t cap) { platform_host.set_fps(cap); };
    host.actions.set_gfps = [](int32_t rate) { platform_host.set_gfps(rate); };
    host.actions.set_priority = [](process_priority_class cls) { set_process_priority(cls); };
    read_init_txt(started_with_arguments, host);
    platform_host.fullscreen = fullscreen;
}

namespace {

void entry_stop_signal_handler(int number) {
    stop_signal_received.store(number);
}

void entry_install_stop_signal(int number) {
    struct sigaction current {};
    if (sigaction(number, nullptr, &current) != 0 || current.sa_handler == SIG_IGN)
        return;
    struct sigaction action {};
    action.sa_handler = entry_stop_signal_handler;
    sigemptyset(&action.sa_mask);
    // One signal asks; a second one, should the first not get through, ends
    // the program the default way.
    action.sa_flags = SA_RESTART | SA_RESETHAND;
    sigaction(number, &action, nullptr);
}

} // namespace

void platform_install_stop_signals() {
    entry_install_stop_signal(SIGINT);
    entry_install_stop_signal(SIGTERM);
}

namespace {

// Ends a simulation thread that is still waiting for its first frames: with
// no screen on the stack its first frame ends the game.
void stop_waiting_simulation(std::thread &simulation) {
    if (!simulation.joinable())
        return;
    if (game_running.load() != 0) {
        screen_stack.clear();
        platform_host.control_channel.push({CONTROL_RESUME, 0});
        platform_host.control_channel.push({CONTROL_ADD_FRAMES, 1});
    }
    simulation.join();
}

// A display server that has just seen a client go (Xvfb in particular) may
// refuse the next connection for a moment, so the video start is retried.
bool start_video() {
    for (int attempt = 0; attempt < 5; ++attempt) {
        if (attempt > 0)
            SDL_Delay(100);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0)
            return true;
    }
    return false;
}

int sdl_failure(std::thread &simulation) {
    show_fatal_message("SDL initialization failure", SDL_GetError());
    stop_waiting_simulation(simulation);
    return 1;
}

} // namespace

int kv_main(int argc, char **argv) {
    // Before any thread or file: a damaged save file is shown in a box.
    install_file_damage_handler();
    platform_install_stop_signals();
    std::thread simulation;
    if (SDL_Init(SDL_INIT_TIMER | SDL_INIT_NOPARACHUTE) != 0)
        return sdl_failure(simulation);
    platform_host.main_thread_id = std::this_thread::get_id();
    platform_install_input_clock();
    // Every change of the texture store reaches the main thread, which
    // rebuilds the OpenGL texture catalog when it next serves the replies.
    texture_store.on_change = [] { platform_host.reply_channel.push({REPLY_RESET_TEXTURES, 0, 0}); };
    // The map code kills, destroys and announces through one record; the real services go in before play.
    map_life_cycle_install();
    simulation = std::thread(simulation_thread_entry, nullptr);

    platform_read_init_txt(argc > 1);
    if (!start_video())
        return sdl_failure(simulation);
    uint32_t period = timer_period_acquire(platform_timer_period_begin);
    interface_key_table_init();
    // There are no built-in bindings: without the file the program ends after
    // the reader's box, with a failure code rather than an abort.
    if (!key_binding_load("data/init/interface.txt", false)) {
        SDL_Quit();
        platform_timer_period_end(period);
        stop_waiting_simulation(simulation);
        return 1;
    }

    int result = platform_host.run(rebuild_command_line(argc, argv));

    SDL_Quit();
    platform_timer_period_end(period);
    stop_waiting_simulation(simulation);
    return result;
}
