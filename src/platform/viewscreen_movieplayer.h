#pragma once
// The movie screen: starts a recording, plays the active movie, saves it under
// a name, loads a saved one; also plays the intro movies by itself (autoplay).
// The recorder and reader it drives are the screen stack's (movie.h).

#include <cstdint>
#include <string>
#include <vector>

#include "platform/viewscreen.h"

class viewscreen_movieplayerst : public viewscreenst {
public:
    viewscreen_movieplayerst();
    ~viewscreen_movieplayerst() override = default;

    void feed_input(const interface_key_set &keys) override;
    void logic_step() override;
    void render_screen() override;
    void resize(int32_t width, int32_t height) override {}
    void open_help() override;
    bool movies_okay() override { return false; }
    int8_t options_role() override { return is_playing ? 2 : 0; }
    bool is_main_game_screen() override { return false; }

    bool is_naming = false;   // the save prompt is open
    bool is_choosing = false; // the file list is open
    std::string name_entry;   // at most 39 characters
    std::string autoplay_file;
    bool is_playing = false;
    bool autoplay = false;
    bool autoplay_started = false;
    // Bytes of frame data from the chunk last read.
    int32_t data_end = 0;
    int32_t list_cursor = 0;
    std::vector<std::string> file_names;

    // The frame now shown has had its delay + 1 steps; the next step moves on.
    bool advance_pending = false;

private:
    void stop_playing();
};

// The recorder's per-frame call from the simulation frame; opens the movie
// screen when a recording stops by itself.
void movie_capture_frame(bool flush);
// Adds a new movie screen at the top of the stack.
viewscreen_movieplayerst *movie_open_player();
