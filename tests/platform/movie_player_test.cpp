#include "platform/viewscreen_movieplayer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "interface/interface_key.h"
#include "movie_test_support.h"
#include "platform/movie.h"
#include "platform/screen_stack.h"
#include "platform/screen_state.h"
#include "platform/sound.h"
#include "screen_grid.h"
#include "support/temp_dir.h"

namespace {

using namespace movie_test;

// A game screen that paints frame n on its n-th logic step.
class painter_screen : public viewscreenst {
public:
    void logic_step() override { paint_frame(frame++); }
    int32_t frame = 0;
};

std::deque<interface_key_set> pending_keys;

interface_key_set next_keys(uint32_t) {
    if (pending_keys.empty())
        return {};
    interface_key_set keys = pending_keys.front();
    pending_keys.pop_front();
    return keys;
}

struct host_state {
    std::unique_ptr<test_screen_grid> grid;
    std::vector<std::pair<int32_t, int32_t>> overrides;
    int32_t releases = 0;
    int32_t cap = 30;
    std::vector<int32_t> fps_sets;
};
host_state *host = nullptr;

void set_grid(int32_t columns, int32_t rows) {
    host->grid.reset(); // its destructor unpublishes the arrays
    host->grid = std::make_unique<test_screen_grid>(columns, rows);
}

class MoviePlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories("data/movies");
        host = &state;
        set_grid(80, 25);
        movie_host_hooks.override_grid = [](int32_t c, int32_t r) {
            host->overrides.emplace_back(c, r);
            set_grid(c, r);
        };
        movie_host_hooks.release_grid = [] {
            ++host->releases;
            if (!host->overrides.empty() && (screen_state.columns != 80 || screen_state.rows != 25))
                set_grid(80, 25);
        };
        movie_host_hooks.set_fps = [](int32_t cap) {
            host->fps_sets.push_back(cap);
            host->cap = cap;
        };
        movie_host_hooks.fps_cap = [] { return host->cap; };
        screen_stack.clear();
        screen_stack_set_key_fetch(next_keys);
        pending_keys.clear();
        game_mode = -1;
    }
    void TearDown() override {
        screen_stack.clear();
        screen_stack_set_key_fetch(nullptr);
        screen_stack.movie_recording = false;
        screen_stack.movie_saved_fps = 0;
        movie_host_hooks = saved_hooks;
        state.grid.reset();
        host = nullptr;
    }

    void frame_with(interface_key_set keys) {
        pending_keys.push_back(std::move(keys));
        run_simulation_frame();
    }
    viewscreen_movieplayerst *player() const { return dynamic_cast<viewscreen_movieplayerst *>(screen_stack.top()); }
    void render() const { screen_stack.top()->render_screen(); }
    std::string row(int32_t y) const { return host->grid->row_text(y); }

    movie_host_hooksst saved_hooks = movie_host_hooks;
    ScopedWorkDir dir;
    host_state state;
};

TEST_F(MoviePlayerTest, GameRecordedThroughTheStackPlaysBackFrameForFrame) {
    auto *game = new painter_screen();
    screen_stack_add(game, SCREEN_ADD_TOP);
    movie_open_player();
    frame_with({interface_key::MOVIE_RECORD});
    EXPECT_EQ(player()->close_state, CLOSE_SCREEN);
    EXPECT_TRUE(screen_stack.movie_recording);
    run_simulation_frame(); // the movie screen goes; it is never recorded
    ASSERT_EQ(screen_stack.top(), game);

    for (int32_t f = 0; f < 450; ++f)
        run_simulation_frame();
    // MOVIES during a recording: the last frame is flushed, the screen opens.
    frame_with({interface_key::MOVIES});
    EXPECT_FALSE(screen_stack.movie_recording);
    ASSERT_NE(player(), nullptr);
    frame_with({interface_key::MOVIE_PLAY});
    ASSERT_TRUE(player()->is_playing);

    // Frames 0-450, then 450 once more from the flush; 199 a chunk.
    std::vector<int32_t> shown;
    for (int32_t step = 0; step < 460 && player()->is_playing; ++step) {
        run_simulation_frame();
        if (!player()->is_playing)
            break;
        render();
        const std::string grid = grid_as_frame();
        const int32_t expected = step <= 450 ? step : 450;
        ASSERT_EQ(grid, expected_frame(expected, 80, 25)) << "step " << step;
        shown.push_back(expected);
    }
    EXPECT_EQ(shown.size(), 452u);
    EXPECT_FALSE(player()->is_playing);
    EXPECT_EQ(state.overrides, (std::vector<std::pair<int32_t, int32_t>>{{80, 25}}));
    EXPECT_EQ(state.cap, 100);

    // Leaving puts the grid and the cap back.
    frame_with({interface_key::LEAVESCREEN});
    EXPECT_EQ(state.cap, 30);
    EXPECT_EQ(screen_stack.movie_saved_fps, 0);
    run_simulation_frame();
    EXPECT_EQ(screen_stack.top(), game);
}

TEST_F(MoviePlayerTest, DelayedFramesOnABiggerGridStartTheirSoundsOnce) {
    // A WAV under the .ogg name: the mixer goes by the contents.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    sound_init();
    ASSERT_TRUE(sound_state.sound_on);
    struct sound_off {
        ~sound_off() {
            sound_shutdown();
            sound_state = sound_statest{};
        }
    } off;
    {
        std::string wav = "RIFF" + le32(36 + 400) + "WAVEfmt " + le32(16) + std::string("\x01\x00\x01\x00", 4) +
                          le32(22050) + le32(44100) + std::string("\x02\x00\x10\x00", 4) + "data" + le32(400) +
                          std::string(400, '\0');
        dir.write("data/sound/bell.ogg", wav);
    }
    std::string table;
    for (int32_t r = 0; r < 200; ++r)
        for (int32_t c = 0; c < 16; ++c)
            table += le32(r == 1 && c == 4 ? 0 : r == 0 && c == 2 ? 9 : -1);
    const std::string frames = expected_frame(0, 100, 40) + expected_frame(1, 100, 40) + expected_frame(2, 100, 40);
    const std::string chunk = zlib9(frames);
    dir.write(movie_active_record, le32(10001) + le32(100) + le32(40) + le32(2) + le32(1) + "bell" +
                                       std::string(46, '\0') + table + le32(static_cast<int32_t>(chunk.size())) +
                                       chunk);

    movie_open_player();
    frame_with({interface_key::MOVIE_PLAY});
    std::vector<int32_t> shown;
    std::vector<int32_t> bell_started_at;
    for (int32_t step = 0; step < 20; ++step) {
        run_simulation_frame();
        if (!player()->is_playing)
            break;
        if (step == 0) {
            EXPECT_EQ(screen_state.columns, 100);
            EXPECT_EQ(screen_state.rows, 40);
            EXPECT_EQ(state.cap, 100);
        }
        render();
        for (int32_t f = 0; f < 3; ++f)
            if (grid_as_frame() == expected_frame(f, 100, 40))
                shown.push_back(f);
        if (sound_state.sound_slots[0].channel == 4) {
            bell_started_at.push_back(step);
            sound_state.sound_slots[0].channel = -1;
        }
    }
    // Each frame three steps; the bell of frame 1 only on its first step.
    EXPECT_EQ(shown, (std::vector<int32_t>{0, 0, 0, 1, 1, 1, 2, 2, 2}));
    ASSERT_TRUE(sound_slot_loaded(0));
    EXPECT_EQ(bell_started_at, (std::vector<int32_t>{3}));
    // The end of a movie keeps its grid until the screen is left.
    EXPECT_EQ(screen_state.columns, 100);
    frame_with({interface_key::LEAVESCREEN});
    EXPECT_EQ(screen_state.columns, 80);
    EXPECT_EQ(state.cap, 30);
}

TEST_F(MoviePlayerTest, AutoplayedMovieClosesItselfAndGivesBackGridAndCap) {
    auto *game = new painter_screen();
    screen_stack_add(game, SCREEN_ADD_TOP);
    const std::string chunk = zlib9(expected_frame(0, 90, 30) + expected_frame(1, 90, 30));
    dir.write("data/movies/intro.cmv", le32(10001) + le32(90) + le32(30) + le32(0) + le32(0) +
                                           std::string(12800, '\xff') + le32(static_cast<int32_t>(chunk.size())) +
                                           chunk);
    viewscreen_movieplayerst *intro = movie_open_player();
    intro->autoplay_file = "data/movies/intro.cmv";
    intro->autoplay = true;
    for (int32_t step = 0; step < 10 && screen_stack.top() != game; ++step)
        run_simulation_frame();
    EXPECT_EQ(screen_stack.top(), game);
    EXPECT_EQ(screen_state.columns, 80);
    EXPECT_EQ(state.cap, 30);
    EXPECT_EQ(screen_stack.movie_saved_fps, 0);
}

TEST_F(MoviePlayerTest, SavePromptKeepsNamesInsideTheMovieFolder) {
    dir.write(movie_active_record, "active movie");
    movie_open_player();
    const struct {
        const char *name;
        bool saved;
        const char *file;
    } cases[] = {
        {"keep", true, "data/movies/keep.cmv"},     {"../escape", false, "data/escape.cmv"},
        {"/tmp/abs", false, "/tmp/abs.cmv"},        {"", false, "data/movies/.cmv"},
        {"last_record", true, movie_active_record},
    };
    for (const auto &c : cases) {
        frame_with({interface_key::MOVIE_SAVE});
        ASSERT_TRUE(player()->is_naming);
        player()->name_entry = c.name;
        frame_with({interface_key::SELECT});
        EXPECT_EQ(player()->is_naming, !c.saved) << c.name;
        EXPECT_EQ(std::filesystem::exists(c.file), c.saved) << c.name;
        if (c.saved) {
            EXPECT_EQ(dir.read(c.file), "active movie") << c.name;
        }
        // LEAVESCREEN with the prompt open only closes the prompt.
        if (player()->is_naming) {
            frame_with({interface_key::LEAVESCREEN});
            EXPECT_FALSE(player()->is_naming);
            EXPECT_EQ(player()->close_state, CLOSE_NONE);
        }
    }
    // Saving over an existing name replaces it.
    dir.write(movie_active_record, "newer movie");
    frame_with({interface_key::MOVIE_SAVE});
    player()->name_entry = "keep";
    frame_with({interface_key::SELECT});
    EXPECT_EQ(dir.read("data/movies/keep.cmv"), "newer movie");
}

TEST_F(MoviePlayerTest, MenuAndFileListDrawAndLoadTheChosenMovie) {
    dir.write("data/movies/alpha.cmv", "alpha");
    dir.write("data/movies/beta.cmv", "beta");
    dir.write("data/movies/notes.txt", "not a movie");
    movie_open_player();
    render();
    EXPECT_NE(row(0).find("  Moving Records  "), std::string::npos);
    EXPECT_NE(row(2).find(": Start recording (active record is erased, stops when you return here)"),
              std::string::npos);
    EXPECT_NE(row(3).find(": Play the active moving record"), std::string::npos);
    EXPECT_NE(row(5).find(": Load a moving record"), std::string::npos);

    frame_with({interface_key::MOVIE_LOAD});
    ASSERT_TRUE(player()->is_choosing);
    EXPECT_EQ(player()->file_names, (std::vector<std::string>{"alpha.cmv", "beta.cmv"}));
    frame_with({interface_key::STANDARDSCROLL_DOWN});
    EXPECT_EQ(player()->list_cursor, 1);
    render();
    EXPECT_EQ(row(3).substr(2, 8), "beta.cmv");
    EXPECT_EQ(host->grid->tile(2, 3)[3], 1); // the selected name is bright
    EXPECT_EQ(host->grid->tile(2, 2)[3], 0);
    frame_with({interface_key::STANDARDSCROLL_DOWN}); // one step past the end wraps
    EXPECT_EQ(player()->list_cursor, 0);
    frame_with({interface_key::STANDARDSCROLL_UP});
    frame_with({interface_key::SELECT});
    EXPECT_FALSE(player()->is_choosing);
    EXPECT_EQ(dir.read(movie_active_record), "beta");
}

TEST_F(MoviePlayerTest, GridChangeWhileRecordingOpensTheMovieScreen) {
    auto *game = new painter_screen();
    screen_stack_add(game, SCREEN_ADD_TOP);
    screen_stack.movie_file_name = movie_active_record;
    screen_stack.movie_start_recording();
    for (int32_t f = 0; f < 4; ++f)
        run_simulation_frame();
    set_grid(120, 50);
    run_simulation_frame();
    EXPECT_FALSE(screen_stack.movie_recording);
    ASSERT_NE(player(), nullptr);
    EXPECT_EQ(get32(dir.read(movie_active_record), 4), 80);
}

TEST_F(MoviePlayerTest, DamagedMovieReturnsToTheMenu) {
    dir.write(movie_active_record, le32(10001) + le32(100000) + le32(100000) + le32(0));
    movie_open_player();
    frame_with({interface_key::MOVIE_PLAY});
    run_simulation_frame();
    EXPECT_FALSE(player()->is_playing);
    EXPECT_EQ(player()->close_state, CLOSE_NONE);
    EXPECT_TRUE(state.overrides.empty());
    render();
    EXPECT_NE(row(0).find("Moving Records"), std::string::npos);
}

} // namespace
