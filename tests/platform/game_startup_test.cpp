// Game start-up on a copy of the game folder, through the headless driver
// (which starts the game the way the program does, without a window).

#include "platform/game_startup.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "colony/status_line.h"
#include "core/compressed_file.h"
#include "frontend/viewscreen_new_region.h"
#include "frontend/viewscreen_title.h"
#include "platform/command_line_options.h"
#include "platform/headless.h"
#include "platform/init_options.h"
#include "platform/lookup_tables.h"
#include "platform/movie.h"
#include "platform/platform_host.h"
#include "platform/screen_stack.h"
#include "platform/screen_state.h"
#include "platform/text_files.h"
#include "platform/viewscreen_movieplayer.h"
#include "support/program_output.h"
#include "support/temp_dir.h"
#include "world/next_ids.h"

namespace fs = std::filesystem;

namespace {

class GameStartup : public ::testing::Test {
protected:
    void SetUp() override {
        fs::copy(fs::path(KV_GAME_DIR) / "data", work.path() / "data", fs::copy_options::recursive);
        command_line_options = command_line_optionsst{};
        platform_host.command_line.clear();
    }
    void start(const std::string &command_line = "") {
        platform_host.command_line = command_line;
        ASSERT_TRUE(session.start(work.path().string()));
    }
    bool logged(const std::string &line) const {
        return work.read("gamelog.txt").find(line + "\r\n") != std::string::npos;
    }
    ScopedWorkDir work;
    headless_sessionst session;
};

} // namespace

TEST_F(GameStartup, PlainStartOpensTheTitleWithEverythingInPlace) {
    work.write("data/save/current/world.sav", "left from the last run");
    work.write("data/save/current/unit.dat", "x");
    fs::create_directories(work.path() / "data/save/current/raw");
    next_id_table.fill(77);
    start();

    // Versions, log, no command line.
    EXPECT_EQ(current_save_version, 1555);
    EXPECT_EQ(oldest_save_version, 1443);
    EXPECT_EQ(movie_format_version, 10001);
    EXPECT_EQ(work.read("gamelog.txt"), "*** STARTING NEW GAME ***\r\n");
    EXPECT_EQ(command_line_options.world_number, -1);

    // Our data files read without a single error line.
    EXPECT_FALSE(fs::exists(work.path() / "errorlog.txt")) << work.read("errorlog.txt");

    // Folders made; the working folder emptied of files, its folders kept.
    for (const char *folder : {"data", "data/movies", "data/save", "data/save/current"})
        EXPECT_TRUE(fs::is_directory(work.path() / folder)) << folder;
    EXPECT_FALSE(fs::exists(work.path() / "data/save/current/world.sav"));
    EXPECT_FALSE(fs::exists(work.path() / "data/save/current/unit.dat"));
    EXPECT_TRUE(fs::is_directory(work.path() / "data/save/current/raw"));

    for (int32_t value : next_id_table)
        EXPECT_EQ(value, 0);
    EXPECT_GE(screen_state.mouse_cursor_texture, 0);
    EXPECT_FALSE(status_line_texts[0].empty());
    EXPECT_EQ(status_line_texts[1], "  " + status_line_texts[0] + "  ");
    EXPECT_EQ(centre_distance_table[0][0], 37);

    // The 63 speech files, registered in their order, every one found and counted.
    ASSERT_EQ(platform_host.text_files.size(), static_cast<size_t>(builtin_speech_file_count));
    EXPECT_EQ(platform_host.text_files[0]->path, "data/speech/general.txt");
    EXPECT_EQ(platform_host.text_files[7]->id, 59);
    EXPECT_EQ(platform_host.text_files[62]->path, "data/speech/past_mercenary_profession.txt");
    for (const auto &file : platform_host.text_files)
        EXPECT_GT(file->line_count, 0) << file->path;

    // The first screen (the shipped init.txt switches the intro movies off).
    ASSERT_NE(dynamic_cast<viewscreen_titlest *>(screen_stack.top()), nullptr);
    EXPECT_EQ(screen_stack.top()->parent, &screen_stack.root);
    EXPECT_EQ(session.run_frames(2), 2);
    EXPECT_NE(session.grid_text().find("Kravmor"), std::string::npos);
}

TEST_F(GameStartup, IntroMoviesStandAboveTheTitleAndPlayInTurn) {
    // INTRO:NO only ever sets the switch, so the line itself is changed.
    std::string init = work.read("data/init/init.txt");
    const size_t at = init.find("[INTRO:NO]");
    ASSERT_NE(at, std::string::npos);
    work.write("data/init/init.txt", init.replace(at, 10, "[INTRO:YES]"));
    // The option files are read once per process: when another test read them
    // first, the switch is cleared by hand.
    init_txt_options.media_flags &= ~INIT_MEDIA_FLAG_INTRO_OFF;
    start();
    ASSERT_EQ(init_txt_options.media_flags & INIT_MEDIA_FLAG_INTRO_OFF, 0);

    // Pages 34, 35, 36 from the top down, the title below them.
    viewscreenst *screen = screen_stack.top();
    for (const char *file : {"data/movies/opening_1.cmv", "data/movies/opening_2.cmv", "data/movies/opening_3.cmv"}) {
        auto *player = dynamic_cast<viewscreen_movieplayerst *>(screen);
        ASSERT_NE(player, nullptr) << file;
        EXPECT_EQ(player->autoplay_file, file);
        EXPECT_TRUE(player->autoplay);
        screen = screen->parent;
    }
    EXPECT_NE(dynamic_cast<viewscreen_titlest *>(screen), nullptr);

    // We ship no intro movies: each playback ends at once and the title shows.
    for (int i = 0; i < 20 && !dynamic_cast<viewscreen_titlest *>(screen_stack.top()); ++i)
        session.run_frames(1);
    EXPECT_NE(dynamic_cast<viewscreen_titlest *>(screen_stack.top()), nullptr);
    EXPECT_FALSE(session.ended());
}

TEST_F(GameStartup, GenWhoseRegionFolderExistsEndsAtTheFirstFrame) {
    fs::create_directories(work.path() / "data/save/region3");
    const std::string line = "-gen \"3\" \"RANDOM\" \"NONE\" ";
    start(line);
    EXPECT_EQ(work.read("gamelog.txt"), "*** STARTING NEW GAME ***\r\n"
                                        "Command Line: " +
                                            line +
                                            "\r\n"
                                            "Command Line: World generation aborted because folder exists.\r\n");
    EXPECT_EQ(command_line_options.world_number, 3);
    EXPECT_EQ(init_txt_options.media_flags & (INIT_MEDIA_FLAG_SOUND_OFF | INIT_MEDIA_FLAG_INTRO_OFF),
              INIT_MEDIA_FLAG_SOUND_OFF | INIT_MEDIA_FLAG_INTRO_OFF);
    EXPECT_EQ(screen_stack.top(), nullptr);
    EXPECT_EQ(session.run_frames(3), 0);
    EXPECT_TRUE(session.ended());
    // The rest of start-up still ran.
    EXPECT_EQ(platform_host.text_files.size(), static_cast<size_t>(builtin_speech_file_count));
}

TEST_F(GameStartup, GenWithAFreeRegionNameOpensWorldCreation) {
    // region30 and a plain file named region3 do not block world 3.
    fs::create_directories(work.path() / "data/save/region30");
    work.write("data/save/region3", "not a folder");
    start("-gen \"3\" \"0x10\" \"Tiny World\" ");
    EXPECT_TRUE(logged("Command Line: World generation initiated."));
    EXPECT_FALSE(logged("Command Line: World generation aborted because folder exists."));
    EXPECT_EQ(command_line_options.seed, 16u);
    auto *creation = dynamic_cast<viewscreen_new_regionst *>(screen_stack.top());
    ASSERT_NE(creation, nullptr);
    EXPECT_EQ(creation->mode, 0);
    // The stand-in answers the parameter-set request and ends the run.
    session.run_frames(3);
    EXPECT_TRUE(logged("Command Line: World generation parameter set Tiny World not found -- using default."));
    EXPECT_TRUE(session.ended());
}

TEST(LookupTables, DistanceCircleCosineAndHypotenuse) {
    lookup_tables_build();
    struct distance_case {
        int a, b, expected;
    };
    const distance_case distances[] = {
        {26, 26, 0}, {25, 26, 1}, {26, 27, 1}, {0, 0, 37}, {52, 52, 37}, {0, 26, 26}, {24, 24, 3},
    };
    for (const distance_case &c : distances)
        EXPECT_EQ(centre_distance_table[c.a][c.b], c.expected) << c.a << "," << c.b;

    EXPECT_EQ(circle_offset_table[0].x, 10);
    EXPECT_EQ(circle_offset_table[0].y, 0);
    EXPECT_EQ(circle_offset_table[10].x, 0); // 1.57 radians: just short of a right angle
    EXPECT_EQ(circle_offset_table[10].y, 9); // 9.99... truncated
    EXPECT_EQ(circle_offset_table[20].x, -9);
    EXPECT_EQ(circle_offset_table[20].y, 0);

    EXPECT_DOUBLE_EQ(degree_cosine_table[0], 100.0);
    EXPECT_NEAR(degree_cosine_table[60], 50.0, 1e-3);
    EXPECT_GT(degree_cosine_table[90], 0.0); // 3.14159 falls short of pi
    EXPECT_NEAR(degree_cosine_table[180], -100.0, 1e-6);

    EXPECT_DOUBLE_EQ(hypotenuse_table[3][4], 5.0);
    EXPECT_DOUBLE_EQ(hypotenuse_table[0][10], 10.0);
    EXPECT_DOUBLE_EQ(hypotenuse_table[1][1], std::sqrt(2.0));
}

namespace {

// The built program in a scratch copy of the game folder, as tools/play.sh
// runs it, under the dummy drivers. Exit code, or -1 when it did not exit.
int run_game(const ScopedWorkDir &work, const std::string &arguments, const std::string &keys) {
    std::string command = "cd '" + work.path().string() +
                          "' && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy KV_MESSAGEBOX_ANSWERS= KV_SCRIPT_KEYS='" +
                          keys + "' timeout 60 ./kravmor " + arguments + " >out.txt 2>err.txt";
    int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace

TEST(GameStartupProgram, LogsItsStartOpensTheTitleAndEndsWhenItCloses) {
    ScopedWorkDir work;
    fs::copy(fs::path(KV_GAME_DIR), work.path(), fs::copy_options::recursive);
    fs::remove(work.path() / "gamelog.txt");
    fs::remove(work.path() / "errorlog.txt");
    // Only the title screen closes the program on LEAVESCREEN.
    ASSERT_EQ(run_game(work, "", "LEAVESCREEN@300"), 0) << work.read("err.txt");
    EXPECT_EQ(work.read("gamelog.txt"), "*** STARTING NEW GAME ***\r\n");
    EXPECT_EQ(work.read("errorlog.txt"), "");
    EXPECT_TRUE(fs::is_directory(work.path() / "data/save/current"));

    // A world request: logged, the world creation stand-in opens and ends the run.
    ASSERT_EQ(run_game(work, "-gen 4 RANDOM NONE", ""), 0) << work.read("err.txt");
    EXPECT_NE(work.read("gamelog.txt").find("Command Line: -gen \"4\" \"RANDOM\" \"NONE\" \r\n"
                                            "Command Line: World generation initiated.\r\n"),
              std::string::npos);
    EXPECT_NE(work.read("err.txt").find("World generation is not available yet."), std::string::npos);
}

namespace {

// The headless driver as a developer runs it: the grid of the top screen after
// the given keys and frames.
std::string run_kvscreen(const ScopedWorkDir &work, const std::string &arguments) {
    std::string command =
        std::string(KV_GAME_DIR) + "/kvscreen --dir '" + work.path().string() + "' " + arguments + " 2>/dev/null";
    return program_output(command);
}

} // namespace

TEST(GameStartupProgram, HeadlessDriverShowsTheFirstScreenThenOurHelpOnHelp) {
    ScopedWorkDir work;
    fs::copy(fs::path(KV_GAME_DIR) / "data", work.path() / "data", fs::copy_options::recursive);

    std::string first = run_kvscreen(work, "--frames 2");
    EXPECT_NE(first.find("Kravmor"), std::string::npos) << first;
    EXPECT_EQ(first.find("Kravmor Help"), std::string::npos);
    EXPECT_EQ(work.read("gamelog.txt"), "*** STARTING NEW GAME ***\r\n");

    // HELP on the first screen opens the general help page in the text viewer.
    std::string help = run_kvscreen(work, "--keys HELP --frames 2");
    EXPECT_NE(help.find("Kravmor Help"), std::string::npos) << help;
    EXPECT_NE(help.find("Welcome to Kravmor."), std::string::npos) << help;
    // The page's links and its key names (IKEY) come through.
    EXPECT_NE(help.find("Playing as an adventurer"), std::string::npos) << help;
    EXPECT_NE(help.find("The help key, F1, opens"), std::string::npos) << help;
    EXPECT_EQ(work.read("gamelog.txt"), "*** STARTING NEW GAME ***\r\n*** STARTING NEW GAME ***\r\n");
    EXPECT_EQ(work.read("errorlog.txt"), "");
}
