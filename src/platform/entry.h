#pragma once
// The program entry and the small pieces of it worth checking on their own.

#include <cstdint>
#include <string>

int kv_main(int argc, char **argv);

// The command line handed to the game: each argument after the program name
// followed by one blank; options (leading "-") as they are, anything else in
// double quotes, nothing escaped; empty arguments are left out.
std::string rebuild_command_line(int argc, char **argv);

// Asks for timer periods 1, 2, 3, ... until one is accepted; returns it.
uint32_t timer_period_acquire(bool (*begin)(uint32_t period_ms));

// Start-up steps shared with the headless driver.
// Points the input layer's clock and frame count at the host's.
void platform_install_input_clock();
// Reads init.txt and colors.txt into the options and the host.
void platform_read_init_txt(bool started_with_arguments);

// SIGINT and SIGTERM end the program cleanly: the handler only records the
// signal (stop_signal_received) and the main loop closes the program. A signal
// ignored when the program started (a background job's SIGINT) stays ignored;
// a second signal of the same kind ends the program at once. Installed before
// SDL starts its video, which then leaves both signals alone.
void platform_install_stop_signals();
