#pragma once
// Screen movies (.cmv): the recorder that captures the grid's characters and
// colours once per simulation frame, and the chunk reader the movie player
// uses. The state lives in the screen stack, which derives from movie_statest.
//
// File layout, every integer int32 little-endian:
//   version, columns, rows, frame delay (each frame shows delay + 1 frames);
//   from version 10001: sound count S, S names in 50-byte zero-terminated
//   fields, then the sound table, 200 rows of 16 sound indexes (-1 none);
//   then chunks to the end of the file: compressed length L and L bytes of
//   one zlib stream that inflates to whole frames, at most 800,000 bytes.
// A frame of C x R tiles is C*R characters followed by C*R colour bytes, both
// column by column like the grid (colour byte: fg | bg << 3 | 64 when bright).

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// Written into new movies; newer movies are not played. Game start-up sets it.
extern int32_t movie_format_version;
// First version with the sound section.
inline constexpr int32_t movie_version_sounds = 10001;

inline constexpr int32_t movie_frame_buffer_size = 800000;
inline constexpr int32_t movie_compressed_buffer_size = 1000000;
// A recording whose file grows past this stops by itself.
inline constexpr int32_t movie_max_file_size = 5000000;
inline constexpr int32_t movie_sound_rows = 200;
inline constexpr int32_t movie_sound_channels = 16;
inline constexpr int32_t movie_sound_name_field = 50;
// A movie names at most as many sounds as there are sound slots.
inline constexpr int32_t movie_max_sounds = 1000;
// Longest frame delay a movie may ask for (the recorder writes 0).
inline constexpr int32_t movie_max_frame_delay = 10000;
inline constexpr int32_t movie_header_size = 16;
inline constexpr int32_t movie_sound_table_size = movie_sound_rows * movie_sound_channels * 4;

inline constexpr const char *movie_folder = "data/movies";
// The active record: recordings go here, the player plays it.
inline constexpr const char *movie_active_record = "data/movies/last_record.cmv";

// What the recorder and the reader ask of the platform host. The defaults
// (defined with the movie screen, viewscreen_movieplayer.cpp) go to the
// platform host; tests put their own in. The frame-rate cap is whole
// frames a second.
struct movie_host_hooksst {
    void (*override_grid)(int32_t columns, int32_t rows) = nullptr;
    void (*release_grid)() = nullptr;
    void (*set_fps)(int32_t cap) = nullptr;
    int32_t (*fps_cap)() = nullptr;
};
extern movie_host_hooksst movie_host_hooks;

// Colour byte of one tile of a frame.
inline uint8_t movie_colour_byte(uint8_t fg, uint8_t bg, uint8_t brightness) {
    return static_cast<uint8_t>((fg & 7) | (bg & 7) << 3 | (brightness != 0 ? 64 : 0));
}

class movie_statest {
public:
    movie_statest();
    movie_statest(const movie_statest &) = delete;
    movie_statest &operator=(const movie_statest &) = delete;

    // Called once per simulation frame of a screen that allows movies (and
    // with flush when recording must end now). True when the recording
    // stopped by itself (file too large, grid size changed) and the movie
    // screen should open.
    bool movie_capture_frame(bool flush);
    // Appends the buffered frames as one chunk (with the header first for a
    // new recording). The file's size afterwards, 0 when nothing was written.
    int32_t movie_write_chunk();
    // Reads the next chunk (and the header first when at the start of the
    // file) into the frame buffer. Ends playback (is_playing false, grid
    // released, frame-rate cap restored) at the end of the file, on a file
    // that cannot be read, a newer version or a damaged file.
    void movie_read_chunk(int32_t &data_end, bool &is_playing);

    // Starts a new recording into movie_file_name from the next frame.
    void movie_start_recording();
    // Back to the start of the active movie, not recording.
    void movie_rewind();
    // Puts back the frame-rate cap saved when a movie started, once.
    void movie_restore_fps();
    void movie_clear_sound_table();

    // The frame-rate cap in force before the playing movie changed it; 0 none.
    int32_t movie_saved_fps = 0;
    bool movie_recording = false;
    // Recording: buffered bytes. Playing: the current frame's offset.
    int32_t movie_buffer_used = 0;
    // Recording: frames skipped between captures. Playing: extra frames each
    // movie frame stays on screen.
    int32_t movie_frame_delay = 0;
    int32_t movie_delay_countdown = 0;
    std::vector<std::string> movie_sound_names;
    std::array<std::array<int32_t, movie_sound_channels>, movie_sound_rows> movie_sound_table;
    // Allocated on first use, then kept: no allocation per frame.
    std::unique_ptr<uint8_t[]> movie_frame_buffer;
    std::unique_ptr<uint8_t[]> movie_compressed_buffer;
    // Compressed length of the chunk last read; 0 before the first.
    int32_t movie_chunk_length = 0;
    // Where the next read starts in the movie file.
    int32_t movie_file_position = 0;
    // The header of a new recording is still to be written.
    bool movie_first_chunk = false;
    std::string movie_file_name;
    // Grid of the recording (fixed by its first frame) or of the movie read;
    // 0 while unknown.
    int32_t movie_columns = 0;
    int32_t movie_rows = 0;

private:
    void allocate_buffers();
    void end_playback(bool &is_playing);
};
