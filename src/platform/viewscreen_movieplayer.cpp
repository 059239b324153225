#include "platform/viewscreen_movieplayer.h"

#include <algorithm>

#include "core/folders.h"
#include "interface/interface_key.h"
#include "interface/key_display.h"
#include "interface/screen_border.h"
#include "interface/text_entry.h"
#include "platform/movie.h"
#include "platform/platform_host.h"
#include "platform/screen_stack.h"
#include "platform/screen_state.h"
#include "platform/sound.h"

namespace {

constexpr int32_t list_page_size = 21;
constexpr int32_t name_entry_max = 39;
// Letters, blank, digits and the further characters.
constexpr int32_t name_entry_flags = STRING_ENTRY_LETTERS | STRING_ENTRY_SPACE | STRING_ENTRY_DIGITS | STRING_ENTRY_ALL;

bool has(const interface_key_set &keys, interface_key key) {
    return keys.count(key) != 0;
}

// The list cursor rule of the file list (flags 0): single steps wrap, page
// steps stop at the ends unless they land exactly one page past one.
bool list_scroll_keys(const interface_key_set &keys, int32_t &cursor, int32_t last, int32_t page) {
    const int32_t before = cursor;
    bool single = false;
    if (has(keys, interface_key::STANDARDSCROLL_UP)) {
        --cursor;
        single = true;
    }
    if (has(keys, interface_key::STANDARDSCROLL_DOWN)) {
        ++cursor;
        single = true;
    }
    if (has(keys, interface_key::STANDARDSCROLL_PAGEUP))
        cursor -= page;
    if (has(keys, interface_key::STANDARDSCROLL_PAGEDOWN))
        cursor += page;
    if (single || cursor == -page || cursor == last + page) {
        if (cursor > last)
            cursor = 0;
        else if (cursor < 0)
            cursor = last;
    }
    cursor = std::clamp(cursor, 0, std::max(last, 0));
    return cursor != before;
}

// The recorder and the reader reach the platform host through these.
void host_override_grid(int32_t columns, int32_t rows) {
    platform_host.override_grid(columns, rows);
}
void host_release_grid() {
    platform_host.release_grid();
}
void host_set_fps(int32_t cap) {
    platform_host.set_fps(cap);
}
int32_t host_fps_cap() {
    return static_cast<int32_t>(platform_host.fps_cap.load());
}

} // namespace

// Installed before main runs; tests may put their own in.
movie_host_hooksst movie_host_hooks{host_override_grid, host_release_grid, host_set_fps, host_fps_cap};

void movie_capture_frame(bool flush) {
    // A flush comes from the MOVIES key, which opens the screen itself, or
    // from the end of the program.
    if (screen_stack.movie_capture_frame(flush) && !flush)
        movie_open_player();
}

viewscreen_movieplayerst *movie_open_player() {
    auto *screen = new viewscreen_movieplayerst();
    screen_stack_add(screen, SCREEN_ADD_TOP);
    return screen;
}

viewscreen_movieplayerst::viewscreen_movieplayerst() {
    screen_stack.movie_file_name = movie_active_record;
    if (movie_host_hooks.release_grid)
        movie_host_hooks.release_grid();
    screen_stack.movie_restore_fps();
    screen_stack.movie_rewind();
    screen_stack.movie_sound_names.clear();
    screen_stack.movie_clear_sound_table();
}

void viewscreen_movieplayerst::stop_playing() {
    is_playing = false;
    if (movie_host_hooks.release_grid)
        movie_host_hooks.release_grid();
    screen_stack.movie_restore_fps();
    screen_stack.movie_rewind();
    data_end = 0;
    advance_pending = false;
}

void viewscreen_movieplayerst::open_help() {
    if (!is_playing)
        viewscreenst::open_help();
}

void viewscreen_movieplayerst::logic_step() {
    platform_host.set_flag(HOST_FLAG_RENDER);
    platform_host.clear_flag(HOST_FLAG_RUN_FREE);

    movie_statest &movie = screen_stack;
    if (!autoplay_file.empty() && autoplay && !is_playing && !autoplay_started) {
        is_playing = true;
        autoplay_started = true;
        movie.movie_file_name = autoplay_file;
        movie.movie_rewind();
        data_end = 0;
        advance_pending = false;
    }
    if (!is_playing) {
        if (autoplay_started && close_state == CLOSE_NONE) {
            // The movie's grid and frame-rate cap go with it, so the screens
            // after the intro get the window's grid and the player's cap.
            stop_playing();
            close_state = CLOSE_SCREEN;
        }
        return;
    }

    const int32_t tiles = screen_state.columns * screen_state.rows;
    if (tiles <= 0)
        return;
    const int32_t frame_bytes = 2 * tiles;
    // The frame shown last step has had its time: move on. Advancing here,
    // not after the frame was chosen, shows every frame of a chunk (the first
    // one included) for exactly delay + 1 steps.
    if (advance_pending) {
        movie.movie_buffer_used += frame_bytes;
        advance_pending = false;
    }
    if (movie.movie_chunk_length == 0 || movie.movie_buffer_used >= data_end) {
        // Past a chunk that was not full, the movie is over. This end keeps
        // the movie's grid and cap until the screen is left.
        if (movie.movie_chunk_length != 0 && data_end + frame_bytes < movie_frame_buffer_size) {
            is_playing = false;
            return;
        }
        movie.movie_read_chunk(data_end, is_playing);
        if (!is_playing)
            return;
        if (data_end == 0) {
            is_playing = false;
            return;
        }
    }

    if (movie.movie_delay_countdown == movie.movie_frame_delay) {
        // First showing of this frame: start its sounds.
        const int32_t row = movie.movie_buffer_used / frame_bytes;
        if (row < movie_sound_rows) {
            const int32_t names = static_cast<int32_t>(movie.movie_sound_names.size());
            for (int32_t c = 0; c < movie_sound_channels; ++c) {
                const int32_t s = movie.movie_sound_table[row][c];
                if (s >= 0 && s < names && s < sound_slot_count)
                    sound_play_slot(s, c);
            }
        }
    }
    if (movie.movie_delay_countdown <= 0) {
        movie.movie_delay_countdown = movie.movie_frame_delay;
        advance_pending = true;
    } else {
        --movie.movie_delay_countdown;
    }
}

void viewscreen_movieplayerst::render_screen() {
    if (close_state != CLOSE_NONE || (!is_playing && autoplay))
        return;
    screen_statest &ss = screen_state;
    const movie_statest &movie = screen_stack;
    if (!autoplay_started)
        draw_screen_border("  Moving Records  ", 0);

    if (is_playing) {
        if (movie.movie_chunk_length == 0 || !movie.movie_frame_buffer)
            return;
        draw_screen_border(nullptr, -1);
        const int32_t tiles = ss.columns * ss.rows;
        if (tiles <= 0)
            return;
        int32_t j = movie.movie_buffer_used;
        if (j >= movie_frame_buffer_size - 2 * tiles)
            j = movie_frame_buffer_size - 4 * tiles;
        const uint8_t *buffer = movie.movie_frame_buffer.get();
        for (int32_t x = 0; x < ss.columns; ++x) {
            for (int32_t y = 0; y < ss.rows; ++y, ++j) {
                ss.cursor_x = x;
                ss.cursor_y = y;
                const uint8_t b = buffer[j + tiles];
                ss.fg = b & 7;
                ss.bg = (b >> 3) & 7;
                ss.bright = b & 64;
                screen_add_char(buffer[j]);
            }
        }
        return;
    }

    if (is_choosing) {
        const int32_t count = static_cast<int32_t>(file_names.size());
        const int32_t first = list_cursor / list_page_size * list_page_size;
        for (int32_t i = first; i < count && i < first + list_page_size; ++i) {
            ss.cursor_x = 2;
            ss.cursor_y = 2 + i - first;
            ss.fg = 7;
            ss.bg = 0;
            ss.bright = i == list_cursor ? 1 : 0;
            screen_add_string(file_names[i]);
        }
        return;
    }

    ss.fg = 7;
    ss.bg = 0;
    ss.bright = 1;
    const struct {
        interface_key key;
        const char *text;
    } lines[] = {
        {interface_key::MOVIE_RECORD, ": Start recording (active record is erased, stops when you return here)"},
        {interface_key::MOVIE_PLAY, ": Play the active moving record"},
        {interface_key::MOVIE_SAVE, ": Save the active moving record (you will be prompted for a name)"},
        {interface_key::MOVIE_LOAD, ": Load a moving record"},
    };
    int32_t y = 2;
    for (const auto &line : lines) {
        ss.cursor_x = 2;
        ss.cursor_y = y++;
        screen_print_key_binding(line.key);
        screen_add_string(line.text);
    }
    if (is_naming) {
        ss.cursor_x = 2;
        ss.cursor_y = 10;
        screen_add_string("Name: " + name_entry);
    }
}

void viewscreen_movieplayerst::feed_input(const interface_key_set &given) {
    interface_key_set keys = given;
    movie_statest &movie = screen_stack;

    if (has(keys, interface_key::LEAVESCREEN)) {
        keys.clear();
        if (is_playing) {
            stop_playing();
            sound_stop_all();
        } else if (is_naming) {
            is_naming = false;
        } else if (is_choosing) {
            is_choosing = false;
        } else {
            stop_playing();
            close_state = CLOSE_SCREEN;
        }
        return;
    }

    if (is_naming) {
        string_entry_apply_keys(name_entry, name_entry_max, name_entry_flags, keys);
        if (has(keys, interface_key::SELECT)) {
            // The name must stay a file inside the movie folder; anything
            // else leaves the prompt open for another name.
            if (is_plain_name(name_entry)) {
                const std::string target = std::string(movie_folder) + "/" + name_entry + ".cmv";
                if (target != movie.movie_file_name)
                    copy_save_file(movie.movie_file_name, target);
                is_naming = false;
            }
        }
        return;
    }

    if (is_choosing) {
        const int32_t count = static_cast<int32_t>(file_names.size());
        if (has(keys, interface_key::SELECT) && list_cursor >= 0 && list_cursor < count) {
            const std::string source = std::string(movie_folder) + "/" + file_names[list_cursor];
            if (source != movie.movie_file_name)
                copy_save_file(source, movie.movie_file_name);
            is_choosing = false;
        }
        list_scroll_keys(keys, list_cursor, count - 1, list_page_size);
        return;
    }

    if (is_playing)
        return;
    if (has(keys, interface_key::MOVIE_RECORD)) {
        stop_playing();
        movie.movie_start_recording();
        close_state = CLOSE_SCREEN;
    }
    if (has(keys, interface_key::MOVIE_PLAY)) {
        is_playing = true;
        movie.movie_rewind();
        data_end = 0;
        advance_pending = false;
    }
    if (has(keys, interface_key::MOVIE_SAVE)) {
        name_entry.clear();
        is_naming = true;
    }
    if (has(keys, interface_key::MOVIE_LOAD)) {
        list_cursor = 0;
        file_names.clear();
        list_files(std::string(movie_folder) + "/*.cmv", file_names);
        if (!file_names.empty())
            is_choosing = true;
    }
}
