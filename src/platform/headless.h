#pragma once
// Running the game without a window: a renderer that draws nothing, scripted
// interface keys, and a session that runs simulation frames on the calling
// thread and reads the top screen's grid back as text. Used by the kvscreen
// tool, by screen tests, and (scripted keys) by the game itself for tests.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "interface/interface_key_set.h"
#include "platform/code_page_437.h"
#include "platform/renderer.h"

// Keeps the screen arrays at a fixed grid (or one fitted to the window with an
// 8 x 12 tile) and draws nothing.
class renderer_headless : public renderer {
public:
    explicit renderer_headless(int32_t columns = 80, int32_t rows = 25);

    void update_tile(int32_t x, int32_t y) override {}
    void update_all() override {}
    void render() override {}
    void resize(int32_t width, int32_t height) override;
    void grid_resize(int32_t columns, int32_t rows) override;
    bool get_mouse_tile(int32_t &x, int32_t &y) override { return false; }

private:
    int32_t fixed_columns_;
    int32_t fixed_rows_;
};

// Scripted keys: "TOKEN,TOKEN@500,..." — interface key tokens, each its own
// input event, due at the start plus the optional delay in milliseconds.
// Unknown tokens are reported on standard error and skipped.
struct scripted_keyst {
    uint32_t due = 0;
    interface_key key{};
};
std::vector<scripted_keyst> script_keys_parse(const std::string &text, uint32_t start);
// The game reads KV_SCRIPT_KEYS at start (for tests of the whole program).
void script_keys_schedule_from_env(uint32_t start);
void script_keys_schedule(const std::vector<scripted_keyst> &keys);
bool script_keys_due(uint32_t now);
// Puts the due keys on the input timeline; only while the simulation thread
// is held (or not running).
void script_keys_deliver(uint32_t now);

void append_utf8(std::string &out, char32_t code_point);

class headless_sessionst {
public:
    // Makes the folder the working folder and starts the game in it on this
    // thread (no simulation thread, no window). Returns false when the folder
    // cannot be entered.
    bool start(const std::string &work_dir, int32_t columns = 80, int32_t rows = 25);
    ~headless_sessionst();

    // Each key by token, as its own input event due now; false when a token is unknown.
    bool send_keys(const std::vector<std::string> &tokens);
    // Runs up to n frames; stops early when the program ends. Frames run.
    int32_t run_frames(int32_t n);
    bool ended() const { return ended_; }

    // Draws the top screen and returns its grid, one line per row, trailing
    // blanks cut; with colour, ANSI colour escapes around each run.
    std::string grid_text(bool colour = false);
    // Draws the top screen and saves its grid as a BMP picture, one tile of the windowed tile
    // sheet (data/art, as init.txt names it) per grid tile. False, with a message on stderr,
    // when the tile sheet cannot be read or the file cannot be written.
    bool write_bmp(const std::string &path);

private:
    bool ended_ = false;
    bool started_ = false;
    bool tiles_loaded_ = false;
};
