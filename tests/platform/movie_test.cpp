#include "platform/movie.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "movie_test_support.h"
#include "platform/screen_state.h"
#include "screen_grid.h"
#include "support/temp_dir.h"

namespace {

using namespace movie_test;

std::string no_sound_table() {
    return std::string(movie_sound_table_size, '\xff');
}

// What the host was asked to do.
struct host_log {
    std::vector<std::pair<int32_t, int32_t>> overrides;
    int32_t releases = 0;
    std::vector<int32_t> fps_sets;
    int32_t cap = 30;
};
host_log *active_log = nullptr;

class MovieTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories("data/movies");
        active_log = &log;
        movie_host_hooks.override_grid = [](int32_t c, int32_t r) { active_log->overrides.emplace_back(c, r); };
        movie_host_hooks.release_grid = [] { ++active_log->releases; };
        movie_host_hooks.set_fps = [](int32_t cap) {
            active_log->fps_sets.push_back(cap);
            active_log->cap = cap;
        };
        movie_host_hooks.fps_cap = [] { return active_log->cap; };
        movie.movie_file_name = movie_active_record;
    }
    void TearDown() override {
        movie_host_hooks = movie_host_hooksst{};
        active_log = nullptr;
    }

    // Records frames first..last-1 on the current grid, then flushes.
    void record(int32_t frames) {
        movie.movie_start_recording();
        for (int32_t f = 0; f < frames; ++f) {
            paint_frame(f);
            EXPECT_FALSE(movie.movie_capture_frame(false));
        }
        EXPECT_FALSE(movie.movie_capture_frame(true));
    }

    // Reads every chunk of the active movie; the frames in order.
    std::vector<std::string> read_frames() {
        std::vector<std::string> frames;
        movie_statest reader;
        reader.movie_file_name = movie.movie_file_name;
        bool playing = true;
        while (playing) {
            int32_t data_end = -1;
            reader.movie_read_chunk(data_end, playing);
            if (!playing)
                break;
            const int32_t frame = 2 * reader.movie_columns * reader.movie_rows;
            for (int32_t at = 0; at + frame <= data_end; at += frame)
                frames.emplace_back(reinterpret_cast<const char *>(reader.movie_frame_buffer.get()) + at, frame);
            chunk_sizes.push_back(data_end / frame);
        }
        return frames;
    }

    std::string file() const { return dir.read(movie_active_record); }
    void write_file(const std::string &bytes) const { dir.write(movie_active_record, bytes); }

    ScopedWorkDir dir;
    host_log log;
    movie_statest movie;
    std::vector<int32_t> chunk_sizes;
};

TEST_F(MovieTest, RecordingPlaysBackFrameForFrame) {
    test_screen_grid grid(80, 25);
    record(450);
    const std::vector<std::string> frames = read_frames();
    ASSERT_EQ(frames.size(), 451u); // the flush captures the last grid once more
    for (int32_t f = 0; f < 450; ++f)
        ASSERT_EQ(frames[f], expected_frame(f, 80, 25)) << "frame " << f;
    EXPECT_EQ(frames[450], expected_frame(449, 80, 25));
    // 199 frames fill an 80 x 25 chunk.
    EXPECT_EQ(chunk_sizes, (std::vector<int32_t>{199, 199, 53}));
    EXPECT_EQ(log.overrides, (std::vector<std::pair<int32_t, int32_t>>{{80, 25}}));
    // Cap saved, 100 while playing, put back at the end.
    EXPECT_EQ(log.fps_sets, (std::vector<int32_t>{100, 30}));
    EXPECT_EQ(log.releases, 1);
}

TEST_F(MovieTest, FirstChunkIsWrittenAfter199FramesBehindTheHeader) {
    test_screen_grid grid(80, 25);
    movie.movie_start_recording();
    for (int32_t f = 0; f < 198; ++f) {
        paint_frame(f);
        movie.movie_capture_frame(false);
    }
    EXPECT_FALSE(std::filesystem::exists(movie_active_record));
    paint_frame(198);
    movie.movie_capture_frame(false);
    const std::string bytes = file();
    ASSERT_GT(bytes.size(), 12824u);
    EXPECT_EQ(get32(bytes, 12820), static_cast<int32_t>(bytes.size()) - 12824);
    EXPECT_EQ(movie.movie_buffer_used, 0);
}

TEST_F(MovieTest, FileLayoutMatchesHandBuiltBytes) {
    test_screen_grid grid(80, 25);
    movie.movie_start_recording();
    movie.movie_sound_names = {"bell", std::string(60, 'x')};
    movie.movie_sound_table[0][3] = 1;
    movie.movie_sound_table[199][15] = 0;
    for (int32_t f = 0; f < 3; ++f) {
        paint_frame(f);
        movie.movie_capture_frame(false);
    }
    movie.movie_capture_frame(true);

    std::string frames =
        expected_frame(0, 80, 25) + expected_frame(1, 80, 25) + expected_frame(2, 80, 25) + expected_frame(2, 80, 25);
    std::string table;
    for (int32_t r = 0; r < 200; ++r)
        for (int32_t c = 0; c < 16; ++c)
            table += le32(r == 0 && c == 3 ? 1 : r == 199 && c == 15 ? 0 : -1);
    std::string bell = "bell" + std::string(46, '\0');
    // A long name keeps 49 characters and its terminating zero.
    std::string long_name = std::string(49, 'x') + '\0';
    const std::string chunk = zlib9(frames);
    const std::string expected = le32(10001) + le32(80) + le32(25) + le32(0) + le32(2) + bell + long_name + table +
                                 le32(static_cast<int32_t>(chunk.size())) + chunk;
    const std::string got = file();
    ASSERT_EQ(got.size(), expected.size());
    EXPECT_EQ(got.substr(0, 20 + 100 + 12800), expected.substr(0, 20 + 100 + 12800));
    EXPECT_EQ(inflate_all(got.substr(20 + 100 + 12800 + 4)), frames);
    EXPECT_EQ(got, expected);
}

TEST_F(MovieTest, ReaderTakesHandBuiltSoundSectionAndOldVersions) {
    test_screen_grid grid(80, 25);
    const std::string frame = expected_frame(5, 100, 40);
    std::string table;
    for (int32_t i = 0; i < 200 * 16; ++i)
        table += le32(i == 17 ? 1 : -1);
    const std::string chunk = zlib9(frame);
    write_file(le32(10001) + le32(100) + le32(40) + le32(2) + le32(2) + "drum" + std::string(46, '\0') + "bell" +
               std::string(46, '\0') + table + le32(static_cast<int32_t>(chunk.size())) + chunk);
    bool playing = true;
    int32_t data_end = 0;
    movie.movie_read_chunk(data_end, playing);
    ASSERT_TRUE(playing);
    EXPECT_EQ(data_end, 8000);
    EXPECT_EQ(movie.movie_sound_names, (std::vector<std::string>{"drum", "bell"}));
    EXPECT_EQ(movie.movie_sound_table[1][1], 1);
    EXPECT_EQ(movie.movie_sound_table[1][0], -1);
    EXPECT_EQ(movie.movie_frame_delay, 2);
    EXPECT_EQ(movie.movie_delay_countdown, 2);
    EXPECT_EQ(movie.movie_file_position, 20 + 100 + 12800 + 4 + static_cast<int32_t>(chunk.size()));
    EXPECT_EQ(log.overrides, (std::vector<std::pair<int32_t, int32_t>>{{100, 40}}));
    EXPECT_EQ(log.fps_sets, (std::vector<int32_t>{100}));

    // Version 9999 has no sound section: the first chunk starts at 16.
    const std::string old_chunk = zlib9(expected_frame(1, 80, 25));
    write_file(le32(9999) + le32(80) + le32(25) + le32(0) + le32(static_cast<int32_t>(old_chunk.size())) + old_chunk);
    movie_statest old;
    old.movie_file_name = movie_active_record;
    old.movie_sound_table[0][0] = 4;
    playing = true;
    old.movie_read_chunk(data_end, playing);
    ASSERT_TRUE(playing);
    EXPECT_EQ(data_end, 4000);
    EXPECT_EQ(old.movie_file_position, 16 + 4 + static_cast<int32_t>(old_chunk.size()));
    EXPECT_EQ(old.movie_sound_table[0][0], -1);
    EXPECT_TRUE(old.movie_sound_names.empty());
}

TEST_F(MovieTest, NewerVersionAppliesItsHeaderAndShowsNothing) {
    const std::string chunk = zlib9(expected_frame(0, 80, 25));
    write_file(le32(10002) + le32(90) + le32(30) + le32(0) + le32(0) + no_sound_table() +
               le32(static_cast<int32_t>(chunk.size())) + chunk);
    bool playing = true;
    int32_t data_end = -1;
    movie.movie_read_chunk(data_end, playing);
    EXPECT_FALSE(playing);
    EXPECT_EQ(data_end, -1);
    EXPECT_EQ(log.overrides, (std::vector<std::pair<int32_t, int32_t>>{{90, 30}}));
    EXPECT_EQ(log.fps_sets, (std::vector<int32_t>{100, 30}));
    EXPECT_EQ(log.releases, 1);
}

struct damaged_case {
    const char *name;
    std::function<std::string(const std::string &header, const std::string &chunk)> build;
};

class DamagedMovieTest : public MovieTest, public ::testing::WithParamInterface<damaged_case> {};

std::string header(int32_t columns, int32_t rows, int32_t delay = 0) {
    return le32(10001) + le32(columns) + le32(rows) + le32(delay) + le32(0) + no_sound_table();
}

std::string framed(const std::string &chunk) {
    return le32(static_cast<int32_t>(chunk.size())) + chunk;
}

const damaged_case damaged_cases[] = {
    {"too_few_columns", [](auto &, auto &c) { return header(79, 25) + framed(c); }},
    {"too_many_columns", [](auto &, auto &c) { return header(257, 25) + framed(c); }},
    {"huge_columns", [](auto &, auto &c) { return header(0x7fffffff, 25) + framed(c); }},
    {"negative_columns", [](auto &, auto &c) { return header(-80, 25) + framed(c); }},
    {"too_few_rows", [](auto &, auto &c) { return header(80, 24) + framed(c); }},
    {"too_many_rows", [](auto &, auto &c) { return header(80, 257) + framed(c); }},
    {"huge_grid", [](auto &, auto &c) { return header(65536, 65536) + framed(c); }},
    {"negative_delay", [](auto &, auto &c) { return header(80, 25, -1) + framed(c); }},
    {"short_header", [](auto &h, auto &) { return h.substr(0, 10); }},
    {"header_cut_in_table", [](auto &h, auto &) { return h.substr(0, 400); }},
    {"negative_sound_count",
     [](auto &, auto &c) {
         return le32(10001) + le32(80) + le32(25) + le32(0) + le32(-1) + no_sound_table() + framed(c);
     }},
    {"sound_count_past_slots",
     [](auto &, auto &c) {
         return le32(10001) + le32(80) + le32(25) + le32(0) + le32(1001) + std::string(1001 * 50, '\0') +
                no_sound_table() + framed(c);
     }},
    {"huge_sound_count",
     [](auto &, auto &c) {
         return le32(10001) + le32(80) + le32(25) + le32(0) + le32(0x7fffffff) + no_sound_table() + framed(c);
     }},
    {"sound_count_past_end_of_file",
     [](auto &, auto &c) {
         return le32(10001) + le32(80) + le32(25) + le32(0) + le32(300) + no_sound_table() + framed(c);
     }},
    {"unterminated_sound_name",
     [](auto &, auto &c) {
         return le32(10001) + le32(80) + le32(25) + le32(0) + le32(1) + std::string(50, 'x') + no_sound_table() +
                framed(c);
     }},
    {"zero_chunk_length", [](auto &h, auto &c) { return h + le32(0) + c; }},
    {"negative_chunk_length", [](auto &h, auto &c) { return h + le32(-5) + c; }},
    {"chunk_length_past_buffer", [](auto &h, auto &c) { return h + le32(1000001) + c + std::string(1000001, 0); }},
    {"chunk_length_past_end_of_file",
     [](auto &h, auto &c) { return h + le32(static_cast<int32_t>(c.size()) + 1) + c; }},
    {"chunk_length_cut", [](auto &h, auto &) { return h + std::string("\x10\x00", 2); }},
    {"chunk_not_zlib", [](auto &h, auto &) { return h + framed(std::string(300, '\x55')); }},
    {"chunk_cut_short",
     [](auto &h, auto &c) {
         const std::string cut = c.substr(0, c.size() / 2);
         return h + framed(cut);
     }},
    {"chunk_not_whole_frames", [](auto &h, auto &) { return h + framed(zlib9(std::string(3999, 'a'))); }},
    {"chunk_past_frame_buffer", [](auto &h, auto &) { return h + framed(zlib9(std::string(804000, 'a'))); }},
};

TEST_P(DamagedMovieTest, IsRefusedWithoutTouchingTheGrid) {
    test_screen_grid grid(80, 25);
    const std::string good_chunk = zlib9(expected_frame(0, 80, 25) + expected_frame(1, 80, 25));
    write_file(GetParam().build(header(80, 25), good_chunk));
    bool playing = true;
    int32_t data_end = -1;
    movie.movie_read_chunk(data_end, playing);
    EXPECT_FALSE(playing);
    EXPECT_EQ(data_end, -1);
    // The cap in force before is back, and nothing is left saved.
    EXPECT_EQ(log.cap, 30);
    EXPECT_EQ(movie.movie_saved_fps, 0);
    EXPECT_GE(log.releases, 1);
    // A second read after the refusal stays refused and calm.
    movie.movie_read_chunk(data_end, playing);
    EXPECT_FALSE(playing);
}

INSTANTIATE_TEST_SUITE_P(Cases, DamagedMovieTest, ::testing::ValuesIn(damaged_cases),
                         [](const ::testing::TestParamInfo<damaged_case> &info) { return info.param.name; });

TEST_F(MovieTest, ReaderToleratesHostileSoundNamesAndIndexes) {
    // Names that would leave the sound folder are read but never loaded;
    // indexes in the table are checked when played, not here.
    std::string table;
    for (int32_t i = 0; i < 200 * 16; ++i)
        table += le32(i % 2 ? 0x7fffffff : -7);
    const std::string chunk = zlib9(expected_frame(0, 80, 25));
    write_file(le32(10001) + le32(80) + le32(25) + le32(0) + le32(2) + "../../x" + std::string(43, '\0') +
               std::string(50, '\0') + table + framed(chunk));
    bool playing = true;
    int32_t data_end = -1;
    movie.movie_read_chunk(data_end, playing);
    EXPECT_TRUE(playing);
    EXPECT_EQ(data_end, 4000);
    EXPECT_EQ(movie.movie_sound_names.size(), 2u);
}

TEST_F(MovieTest, GridChangeEndsTheRecordingWithItsFramesKept) {
    std::vector<std::string> expected;
    {
        test_screen_grid grid(80, 25);
        movie.movie_start_recording();
        for (int32_t f = 0; f < 5; ++f) {
            paint_frame(f);
            EXPECT_FALSE(movie.movie_capture_frame(false));
            expected.push_back(expected_frame(f, 80, 25));
        }
    }
    // The grid grows: nothing of it is copied, the recording ends.
    test_screen_grid bigger(256, 256);
    paint_frame(9);
    EXPECT_TRUE(movie.movie_capture_frame(false));
    EXPECT_FALSE(movie.movie_recording);
    EXPECT_EQ(movie.movie_buffer_used, 0);
    EXPECT_FALSE(movie.movie_capture_frame(false));
    EXPECT_EQ(get32(file(), 4), 80);
    EXPECT_EQ(read_frames(), expected);
}

TEST_F(MovieTest, RecordingStopsByItselfPastFiveMillionBytes) {
    test_screen_grid grid(256, 256);
    std::mt19937 noise(7);
    movie.movie_start_recording();
    int32_t frames = 0;
    bool stopped = false;
    while (!stopped && frames < 100) {
        for (int32_t i = 0; i < 256 * 256 * 4; ++i)
            screen_state.chars[i] = static_cast<uint8_t>(noise());
        stopped = movie.movie_capture_frame(false);
        ++frames;
    }
    ASSERT_TRUE(stopped);
    EXPECT_FALSE(movie.movie_recording);
    EXPECT_EQ(movie.movie_file_position, 0);
    EXPECT_EQ(movie.movie_chunk_length, 0);
    // Six 256 x 256 frames fill a chunk; the stop came with the chunk that
    // took the file past the limit, not before and not after.
    EXPECT_EQ(frames % 6, 0);
    const std::string bytes = file();
    size_t at = 12820, last = 0;
    while (at < bytes.size()) {
        last = at;
        at += 4 + static_cast<uint32_t>(get32(bytes, at));
    }
    EXPECT_EQ(at, bytes.size());
    EXPECT_GT(bytes.size(), 5000000u);
    EXPECT_LE(last, 5000000u);
}

TEST_F(MovieTest, FrameDelaySkipsFramesBetweenCaptures) {
    test_screen_grid grid(80, 25);
    movie.movie_start_recording();
    movie.movie_frame_delay = 2;
    for (int32_t f = 0; f < 7; ++f) {
        paint_frame(f);
        movie.movie_capture_frame(false);
    }
    // Frames 0, 3 and 6 were taken; a flush in mid-delay takes nothing.
    movie.movie_capture_frame(true);
    EXPECT_EQ(read_frames(), (std::vector<std::string>{expected_frame(0, 80, 25), expected_frame(3, 80, 25),
                                                       expected_frame(6, 80, 25)}));
    EXPECT_EQ(get32(file(), 12), 2);
}

TEST_F(MovieTest, EachMovieSavesTheCapInForceWhenItStarts) {
    test_screen_grid grid(80, 25);
    record(3);
    log.cap = 30;
    read_frames();
    EXPECT_EQ(log.cap, 30);
    log.cap = 55;
    log.fps_sets.clear();
    read_frames();
    // The second movie puts back 55, not the first movie's 30.
    EXPECT_EQ(log.fps_sets, (std::vector<int32_t>{100, 55}));
}

TEST_F(MovieTest, UnwritableFileStopsTheRecording) {
    test_screen_grid grid(80, 25);
    movie.movie_file_name = "no/such/folder/x.cmv";
    movie.movie_start_recording();
    paint_frame(0);
    movie.movie_capture_frame(false);
    EXPECT_FALSE(movie.movie_capture_frame(true));
    EXPECT_FALSE(movie.movie_recording);
}

TEST_F(MovieTest, MissingMovieEndsPlayback) {
    movie.movie_file_name = "data/movies/none.cmv";
    bool playing = true;
    int32_t data_end = -1;
    movie.movie_read_chunk(data_end, playing);
    EXPECT_FALSE(playing);
    EXPECT_TRUE(log.overrides.empty());
}

} // namespace
