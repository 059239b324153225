#pragma once
// What every fuzz target shares: a scratch working folder for the whole run
// (logs, saves and input files land there, never in the tree), the input
// written where the reader expects a file, and handlers that let a damaged
// file be reported and the run go on instead of exiting or asking a question.

#include <cstddef>
#include <cstdint>
#include <string>

namespace fuzz_support {

// Once per process (later calls do nothing): makes and enters the scratch
// folder and installs the quiet handlers.
void start();
// Writes the bytes to a file below the scratch folder, making its folders.
void write_input(const std::string &relative, const uint8_t *data, size_t size);
// Removes the logs the last input wrote, so they never grow over a long run.
void clean_logs();
// Once per process: builds the interface key table that bindings and macros name.
void ensure_key_table();

// Reads little-endian values off the front of an input, for targets that take
// a choice or two before the file bytes. Missing bytes read as zero.
struct input_cursor {
    const uint8_t *data;
    size_t size;
    uint8_t take_byte();
};

} // namespace fuzz_support
