#pragma once
// The platform host: the one object that owns the window's renderer, the three
// channels between the main thread and the simulation thread, frame pacing,
// the frame-rate counters, grid-size overrides, the command line, the palette,
// the mouse state and the host flags.

#include <atomic>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <thread>
#include <utility>

#include "platform/message_channel.h"
#include "platform/text_files.h"

class renderer;
struct window_eventst;

// Main thread to simulation thread.
struct control_messagest {
    int32_t code = 0;
    int32_t value = 0;
};

enum control_code : int32_t {
    CONTROL_PAUSE = 0,
    CONTROL_RESUME = 1,
    CONTROL_RENDER = 2,
    CONTROL_ADD_FRAMES = 3,
    CONTROL_SET_FPS = 4,
};

// Simulation thread (and the texture store) to main thread.
struct replyst {
    int32_t code = 0;
    int32_t a = 0;
    int32_t b = 0;
};

enum reply_code : int32_t {
    REPLY_QUIT = 0,
    REPLY_DONE = 1,
    REPLY_SET_FPS = 2,
    REPLY_SET_GFPS = 3,
    REPLY_PUSH_GRID = 4,
    REPLY_RELEASE_GRID = 5,
    REPLY_RESET_TEXTURES = 6,
};

// Render commands, simulation thread to main thread; the zoom ones go to the
// renderer's zoom with the same number.
enum render_command : int32_t {
    RENDER_ZOOM_IN = 0,
    RENDER_ZOOM_OUT = 1,
    RENDER_ZOOM_RESET = 2,
    RENDER_TOGGLE_FULLSCREEN = 3,
    RENDER_FIT_GRID = 4,
};

enum host_flag : int32_t {
    HOST_FLAG_RENDER = 0x1,   // the next render request draws the top screen
    HOST_FLAG_RUN_FREE = 0x2, // frames run without waiting for credit
};

// 1,048,576 frames a second stands for "no cap".
constexpr int32_t FPS_UNCAPPED = 1048576;

class platform_hostst {
public:
    platform_hostst();
    ~platform_hostst();
    platform_hostst(const platform_hostst &) = delete;
    platform_hostst &operator=(const platform_hostst &) = delete;

    // Main thread: one-time start-up, renderer choice, main loop. Exit code.
    int run(std::string command_line);
    void main_loop();
    // Main thread, with the simulation thread held: acts on one window event
    // of the main loop's pass that began at now.
    void handle_window_event(const window_eventst &event, uint32_t now);
    // Parts of one main-loop pass; quiet tells whether the simulation thread
    // is already held in this pass.
    void quiet_simulation(bool &quiet);
    void carry_out_render_commands(bool &quiet);
    void track_mouse_tile(bool &quiet);
    // Shows or hides the system mouse cursor.
    void show_system_cursor(bool shown);
    // One pacing step: credit simulation frames, maybe draw a graphics frame,
    // sleep until the next graphics frame is due.
    void pace_frames();
    // Main thread only: serves the simulation thread's replies until a done
    // or a quit.
    void async_wait();

    // Callable from either thread; off the main thread they become requests
    // that the main thread serves in its next async_wait.
    void set_fps(int32_t cap);
    void set_gfps(int32_t rate);
    void override_grid(int32_t columns, int32_t rows);
    void release_grid();
    void post_render_command(int32_t command);

    bool on_main_thread() const { return std::this_thread::get_id() == main_thread_id; }

    void set_flag(int32_t flag) { flags.fetch_or(flag); }
    void clear_flag(int32_t flag) { flags.fetch_and(~flag); }
    bool has_flag(int32_t flag) const { return (flags.load() & flag) != 0; }

    // Shared by both threads: whole-value stores only.
    std::atomic<bool> fullscreen{false};
    std::deque<std::pair<int32_t, int32_t>> grid_overrides;
    std::unique_ptr<::renderer> renderer;

    // Frame-rate counters: simulation window on the simulation thread, the
    // graphics window in the render step (also the simulation thread).
    int32_t sim_fps = 0;
    int32_t gfx_fps = 0;
    std::deque<int32_t> sim_frame_times;
    std::deque<int32_t> gfx_frame_times;
    int32_t sim_frame_time_sum = 0;
    int32_t gfx_frame_time_sum = 0;
    int32_t sim_last_tick = 0;
    int32_t gfx_last_tick = 0;

    // Written by the main thread, read by the simulation thread for the FPS
    // keys and the FPS overlay.
    std::atomic<float> fps_cap{100.0f};
    std::atomic<float> gfps{20.0f};

    // Main thread: the tick of the last mouse movement and whether the system
    // cursor is shown.
    uint32_t last_mouse_move = 0;
    bool system_cursor_shown = true;

    // Pacing state, main thread.
    uint32_t last_pace_tick = 0;
    float sim_credit = 0.0f;
    float gfx_credit = 0.0f;

    // Simulation thread.
    uint32_t frames_owed = 0;
    bool sim_paused = false;
    int32_t sim_own_fps_cap = 100; // the thread's own copy of the cap

    message_channelst<control_messagest> control_channel;
    message_channelst<replyst> reply_channel;
    message_channelst<int32_t> render_commands;
    platform_semaphore request_done{0};

    std::thread::id main_thread_id = std::this_thread::get_id();
    std::string command_line;
    float palette[16][3] = {};
    // The speech files and other "@" line files, registered at start-up.
    text_file_list text_files;

    std::atomic<int32_t> flags{0};
    std::atomic<bool> mouse_left_click{false};
    std::atomic<bool> mouse_right_click{false};
    std::atomic<bool> mouse_left_held{false};
    std::atomic<bool> mouse_right_held{false};
    std::atomic<bool> mouse_in_grid{false};

    // Called on the main thread when the simulation thread reported a change
    // of the texture store: the OpenGL catalog is uploaded again.
    void (*texture_reset_handler)() = nullptr;

    // GL fence after the last presented frame (a GLsync), or null.
    void *frame_fence = nullptr;

    platform_semaphore sim_count_lock{1};
    int32_t sim_frame_count = 0;
    platform_semaphore gfx_count_lock{1};
    int32_t gfx_frame_count = 0;

    int32_t read_sim_frame_count();
    int32_t read_gfx_frame_count();
};

extern platform_hostst platform_host;

// 1 at start; set to 0 only by the quit reply. The main loop runs while it is not 0.
extern std::atomic<int32_t> game_running;

// The number of a SIGINT or SIGTERM received and not yet acted on, else 0.
// Set by the signal handler; the main loop closes the program at its next pass.
extern std::atomic<int32_t> stop_signal_received;
// With the simulation thread held: asks the top screen to end the program, as
// a screen closing with state 1 does, so the usual quit path joins the threads.
void platform_close_for_stop_signal();

// Records one frame in a frame-time window and recomputes its rate: the average
// over the last 10 seconds, taken over at least the last 51 frames.
void fps_counter_tick(std::deque<int32_t> &window, int32_t &sum, int32_t &last_tick, int32_t &rate);

// The simulation thread: blocks until frames are owed, runs them, answers
// render requests, and ends with the quit reply when the screen stack says so.
void simulation_loop();
// Applies one control message on the simulation thread.
void simulation_handle_control(const control_messagest &message);
int simulation_thread_entry(void *);
