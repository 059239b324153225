#include "platform/movie.h"

#include <zlib.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "core/compressed_file.h"
#include "core/folders.h"
#include "platform/renderer.h"
#include "platform/screen_state.h"
#include "platform/sound.h"

int32_t movie_format_version = 10001;

namespace {

void put32(uint8_t *out, int32_t value) {
    compressed_filest::encode_le(out, value);
}

int32_t get32(const uint8_t *in) {
    return compressed_filest::decode_le<int32_t>(in);
}

bool write32(std::FILE *file, int32_t value) {
    uint8_t bytes[4];
    put32(bytes, value);
    return std::fwrite(bytes, 1, 4, file) == 4;
}

// A movie that cannot be right is refused: playback ends and the reason goes
// to the standard error stream. The game in play is not ended for it.
void report_damaged_movie(const std::string &path, const char *reason) {
    std::fprintf(stderr, "%s (%s: %s)\n", compressed_file_damage_message, path.c_str(), reason);
}

struct scoped_file {
    std::FILE *file = nullptr;
    explicit scoped_file(std::FILE *f) : file(f) {}
    ~scoped_file() {
        if (file)
            std::fclose(file);
    }
    scoped_file(const scoped_file &) = delete;
    scoped_file &operator=(const scoped_file &) = delete;
};

bool read_at(std::FILE *file, int64_t position, void *dest, size_t n) {
    if (std::fseek(file, static_cast<long>(position), SEEK_SET) != 0)
        return false;
    return std::fread(dest, 1, n, file) == n;
}

} // namespace

movie_statest::movie_statest() {
    movie_clear_sound_table();
}

void movie_statest::allocate_buffers() {
    if (!movie_frame_buffer)
        movie_frame_buffer = std::make_unique<uint8_t[]>(movie_frame_buffer_size);
    if (!movie_compressed_buffer)
        movie_compressed_buffer = std::make_unique<uint8_t[]>(movie_compressed_buffer_size);
}

void movie_statest::movie_clear_sound_table() {
    for (auto &row : movie_sound_table)
        row.fill(-1);
}

void movie_statest::movie_start_recording() {
    movie_recording = true;
    movie_frame_delay = 0;
    movie_delay_countdown = 0;
    movie_first_chunk = true;
    movie_chunk_length = 0;
    movie_file_position = 0;
    movie_buffer_used = 0;
    // The first captured frame fixes the recording's grid.
    movie_columns = 0;
    movie_rows = 0;
}

void movie_statest::movie_rewind() {
    movie_recording = false;
    movie_chunk_length = 0;
    movie_file_position = 0;
    movie_buffer_used = 0;
}

void movie_statest::movie_restore_fps() {
    if (movie_saved_fps == 0)
        return;
    if (movie_host_hooks.set_fps)
        movie_host_hooks.set_fps(movie_saved_fps);
    // Cleared, so that the next movie saves the cap in force when it starts.
    movie_saved_fps = 0;
}

bool movie_statest::movie_capture_frame(bool flush) {
    if (!movie_recording)
        return false;

    bool capture;
    if (movie_delay_countdown > 0) {
        if (!flush) {
            --movie_delay_countdown;
            return false;
        }
        capture = false;
    } else if (!flush) {
        movie_delay_countdown = movie_frame_delay;
        capture = true;
    } else {
        capture = movie_delay_countdown == 0;
    }

    const screen_statest &ss = screen_state;
    if (!ss.chars || ss.columns <= 0 || ss.rows <= 0)
        capture = false;

    // A movie has one grid size for all its frames. The size is checked before
    // anything is copied: a grid that changed mid-recording ends the recording
    // with the frames taken so far, rather than writing past the buffer or
    // mixing frame sizes in one file.
    bool grid_changed = false;
    if (capture) {
        if (movie_columns == 0) {
            movie_columns = ss.columns;
            movie_rows = ss.rows;
        } else if (ss.columns != movie_columns || ss.rows != movie_rows) {
            capture = false;
            grid_changed = true;
        }
    }
    const int32_t tiles = movie_columns * movie_rows;
    const int32_t frame_bytes = 2 * tiles;

    if (capture) {
        allocate_buffers();
        if (movie_buffer_used + frame_bytes > movie_frame_buffer_size) {
            movie_write_chunk();
            movie_buffer_used = 0;
        }
        uint8_t *out = movie_frame_buffer.get() + movie_buffer_used;
        const uint8_t *tile = ss.chars;
        for (int32_t i = 0; i < tiles; ++i, tile += 4) {
            out[i] = tile[0];
            out[tiles + i] = movie_colour_byte(tile[1], tile[2], tile[3]);
        }
        movie_buffer_used += frame_bytes;
    }

    if (grid_changed || flush || movie_buffer_used + frame_bytes >= movie_frame_buffer_size) {
        const int32_t size = movie_write_chunk();
        movie_buffer_used = 0;
        if (grid_changed || size > movie_max_file_size) {
            movie_recording = false;
            movie_chunk_length = 0;
            movie_file_position = 0;
            return true;
        }
    }
    return false;
}

int32_t movie_statest::movie_write_chunk() {
    const int32_t n = std::min(movie_buffer_used, movie_frame_buffer_size);
    // Nothing captured: no empty chunk, and no header without a grid size.
    if (n <= 0 || movie_columns <= 0 || movie_rows <= 0)
        return 0;
    allocate_buffers();

    z_stream z{};
    if (deflateInit(&z, 9) != Z_OK) {
        report_compressed_file_damage();
        movie_recording = false;
        return 0;
    }
    z.next_in = movie_frame_buffer.get();
    z.avail_in = static_cast<uInt>(n);
    z.next_out = movie_compressed_buffer.get();
    z.avail_out = static_cast<uInt>(movie_compressed_buffer_size);
    int rc = Z_OK;
    while (z.avail_in > 0 && z.avail_out > 0) {
        rc = deflate(&z, Z_NO_FLUSH);
        if (rc != Z_OK)
            break;
    }
    if (rc == Z_OK) {
        do
            rc = deflate(&z, Z_FINISH);
        while (rc == Z_OK && z.avail_out > 0);
    }
    const int32_t length = static_cast<int32_t>(z.total_out);
    deflateEnd(&z);
    if (rc != Z_STREAM_END) {
        // 800,000 bytes always fit in 1,000,000 at level 9; only a broken
        // zlib gets here.
        report_compressed_file_damage();
        movie_recording = false;
        return 0;
    }
    if (length == 0)
        return 0;

    if (movie_first_chunk)
        std::remove(movie_file_name.c_str());
    scoped_file file(std::fopen(movie_file_name.c_str(), "ab"));
    if (!file.file) {
        movie_recording = false;
        movie_first_chunk = false;
        return 0;
    }
    bool ok = true;
    if (movie_first_chunk) {
        ok = write32(file.file, movie_format_version) && write32(file.file, movie_columns) &&
             write32(file.file, movie_rows) && write32(file.file, movie_frame_delay) &&
             write32(file.file, static_cast<int32_t>(movie_sound_names.size()));
        for (const std::string &name : movie_sound_names) {
            char field[movie_sound_name_field] = {};
            std::memcpy(field, name.data(), std::min<size_t>(name.size(), movie_sound_name_field - 1));
            ok = ok && std::fwrite(field, 1, sizeof field, file.file) == sizeof field;
        }
        uint8_t table[movie_sound_table_size];
        uint8_t *at = table;
        for (const auto &row : movie_sound_table)
            for (int32_t index : row) {
                put32(at, index);
                at += 4;
            }
        ok = ok && std::fwrite(table, 1, sizeof table, file.file) == sizeof table;
    }
    ok = ok && write32(file.file, length) &&
         std::fwrite(movie_compressed_buffer.get(), 1, length, file.file) == static_cast<size_t>(length);
    ok = ok && std::fflush(file.file) == 0;
    const long size = ok ? std::ftell(file.file) : -1;
    std::fclose(file.file);
    file.file = nullptr;
    movie_first_chunk = false;
    // A chunk that did not reach the disk whole ends the recording instead of
    // being counted as written.
    if (!ok || size <= 0) {
        movie_recording = false;
        return 0;
    }
    return static_cast<int32_t>(std::min<long>(size, INT32_MAX));
}

void movie_statest::end_playback(bool &is_playing) {
    is_playing = false;
    if (movie_host_hooks.release_grid)
        movie_host_hooks.release_grid();
    movie_restore_fps();
}

void movie_statest::movie_read_chunk(int32_t &data_end, bool &is_playing) {
    scoped_file file(std::fopen(movie_file_name.c_str(), "rb"));
    if (!file.file) {
        end_playback(is_playing);
        return;
    }
    int64_t file_size = -1;
    if (std::fseek(file.file, 0, SEEK_END) == 0)
        file_size = std::ftell(file.file);
    if (file_size < 0 || movie_file_position < 0 || movie_file_position >= file_size) {
        end_playback(is_playing);
        return;
    }
    int64_t position = movie_file_position;

    if (position == 0) {
        // The whole header is read and checked before anything is applied.
        uint8_t head[movie_header_size];
        if (!read_at(file.file, 0, head, sizeof head)) {
            report_damaged_movie(movie_file_name, "short header");
            end_playback(is_playing);
            return;
        }
        const int32_t version = get32(head);
        const int32_t columns = get32(head + 4);
        const int32_t rows = get32(head + 8);
        const int32_t delay = get32(head + 12);
        if (columns < GRID_MIN_COLUMNS || columns > GRID_MAX_COLUMNS || rows < GRID_MIN_ROWS || rows > GRID_MAX_ROWS ||
            delay < 0 || delay > movie_max_frame_delay) {
            report_damaged_movie(movie_file_name, "grid size or frame delay out of range");
            end_playback(is_playing);
            return;
        }
        position = movie_header_size;
        std::vector<std::string> names;
        std::array<std::array<int32_t, movie_sound_channels>, movie_sound_rows> table;
        for (auto &row : table)
            row.fill(-1);
        if (version >= movie_version_sounds) {
            uint8_t word[4];
            if (!read_at(file.file, position, word, 4)) {
                report_damaged_movie(movie_file_name, "short header");
                end_playback(is_playing);
                return;
            }
            const int32_t count = get32(word);
            if (count < 0 || count > movie_max_sounds ||
                position + 4 + int64_t{count} * movie_sound_name_field + movie_sound_table_size > file_size) {
                report_damaged_movie(movie_file_name, "sound count out of range");
                end_playback(is_playing);
                return;
            }
            position += 4;
            for (int32_t i = 0; i < count; ++i) {
                char field[movie_sound_name_field];
                if (!read_at(file.file, position, field, sizeof field)) {
                    report_damaged_movie(movie_file_name, "short header");
                    end_playback(is_playing);
                    return;
                }
                const void *end = std::memchr(field, 0, sizeof field);
                if (!end) {
                    report_damaged_movie(movie_file_name, "unterminated sound name");
                    end_playback(is_playing);
                    return;
                }
                names.emplace_back(field, static_cast<const char *>(end) - field);
                position += movie_sound_name_field;
            }
            uint8_t raw[movie_sound_table_size];
            if (!read_at(file.file, position, raw, sizeof raw)) {
                report_damaged_movie(movie_file_name, "short header");
                end_playback(is_playing);
                return;
            }
            const uint8_t *at = raw;
            for (auto &row : table)
                for (int32_t &index : row) {
                    index = get32(at);
                    at += 4;
                }
            position += movie_sound_table_size;
        }

        movie_columns = columns;
        movie_rows = rows;
        if (movie_host_hooks.override_grid)
            movie_host_hooks.override_grid(columns, rows);
        if (movie_saved_fps == 0 && movie_host_hooks.fps_cap)
            movie_saved_fps = movie_host_hooks.fps_cap();
        if (movie_host_hooks.set_fps)
            movie_host_hooks.set_fps(100);
        movie_frame_delay = delay;
        movie_delay_countdown = delay;
        movie_sound_names = std::move(names);
        movie_sound_table = table;
        movie_file_position = static_cast<int32_t>(position);
        for (size_t i = 0; i < movie_sound_names.size(); ++i) {
            // A name that would lead out of the sound folder is not loaded.
            if (is_plain_name(movie_sound_names[i]))
                sound_load_slot("data/sound/" + movie_sound_names[i] + ".ogg", static_cast<int32_t>(i));
        }
        if (version > movie_format_version) {
            end_playback(is_playing);
            return;
        }
        if (position >= file_size) {
            // A header without chunks: nothing to show.
            end_playback(is_playing);
            return;
        }
    }

    if (movie_columns <= 0 || movie_rows <= 0) {
        // The header was never read for this file.
        end_playback(is_playing);
        return;
    }
    uint8_t word[4];
    if (!read_at(file.file, position, word, 4)) {
        report_damaged_movie(movie_file_name, "short chunk length");
        end_playback(is_playing);
        return;
    }
    const int32_t length = get32(word);
    if (length < 1 || length > movie_compressed_buffer_size || position + 4 + length > file_size ||
        position + 4 + length > INT32_MAX) {
        report_damaged_movie(movie_file_name, "chunk length out of range");
        end_playback(is_playing);
        return;
    }
    allocate_buffers();
    if (!read_at(file.file, position + 4, movie_compressed_buffer.get(), static_cast<size_t>(length))) {
        report_damaged_movie(movie_file_name, "short chunk");
        end_playback(is_playing);
        return;
    }
    movie_chunk_length = length;
    movie_file_position = static_cast<int32_t>(position + 4 + length);

    z_stream z{};
    if (inflateInit(&z) != Z_OK) {
        report_damaged_movie(movie_file_name, "zlib failed to start");
        end_playback(is_playing);
        return;
    }
    z.next_in = movie_compressed_buffer.get();
    z.avail_in = static_cast<uInt>(length);
    z.next_out = movie_frame_buffer.get();
    z.avail_out = static_cast<uInt>(movie_frame_buffer_size);
    int rc = Z_OK;
    while (rc == Z_OK && z.avail_out > 0 && z.avail_in > 0)
        rc = inflate(&z, Z_NO_FLUSH);
    // A stream that ends exactly at a full buffer needs one more call to say so.
    if (rc == Z_OK && z.avail_out == 0 && z.avail_in > 0) {
        uint8_t probe;
        z.next_out = &probe;
        z.avail_out = 1;
        rc = inflate(&z, Z_NO_FLUSH);
        if (rc == Z_OK && z.avail_out == 0)
            rc = Z_BUF_ERROR; // more than a buffer's worth
    }
    const int64_t inflated = static_cast<int64_t>(z.total_out);
    inflateEnd(&z);
    const int64_t frame_bytes = 2 * int64_t{movie_columns} * movie_rows;
    if (rc != Z_STREAM_END || inflated > movie_frame_buffer_size || inflated % frame_bytes != 0) {
        report_damaged_movie(movie_file_name, "chunk does not inflate to whole frames");
        end_playback(is_playing);
        return;
    }
    movie_buffer_used = 0;
    data_end = static_cast<int32_t>(inflated);
}
