// The whole program under SDL's dummy video driver, in a scratch copy of the
// game folder: it runs its first screen at the frame caps and ends with code 0
// when that screen closes with state 1.

#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "frontend/viewscreen_title.h"
#include "platform/entry.h"
#include "platform/platform_host.h"
#include "platform/screen_stack.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

class ProgramStart : public ::testing::Test {
protected:
    void SetUp() override {
        fs::copy(fs::path(KV_GAME_DIR), work.path(), fs::copy_options::recursive);
        // Windowed, quiet, and caps the test can check.
        std::ofstream init(work.path() / "data/init/init.txt", std::ios::app);
        init << "\n[PRINT_MODE:2D]\n[WINDOWED:YES]\n[SOUND:NO]\n[INTRO:NO]\n[FPS_CAP:50]\n[G_FPS_CAP:20]\n";
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        setenv("KV_MESSAGEBOX_ANSWERS", "", 1);
    }

    int run_binary(const std::string &environment) {
        std::string command =
            "cd '" + work.path().string() + "' && " + environment + " timeout 60 ./kravmor >out.txt 2>err.txt";
        int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    ScopedWorkDir work;
};

TEST_F(ProgramStart, RunsTheTitleAtTheCapsAndEndsWhenItCloses) {
    setenv("KV_SCRIPT_KEYS", "LEAVESCREEN@1000", 1);
    char name[] = "kravmor";
    char *argv[] = {name, nullptr};
    auto start = std::chrono::steady_clock::now();
    int result = kv_main(1, argv);
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    unsetenv("KV_SCRIPT_KEYS");

    EXPECT_EQ(result, 0);
    EXPECT_EQ(game_running.load(), 0);
    auto *title = dynamic_cast<viewscreen_titlest *>(screen_stack.top());
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->close_state, CLOSE_PROGRAM);
    // Paced, not free-running: at most the cap's worth per second (plus the
    // three seconds' worth the thread may owe), and some frames did run.
    EXPECT_GE(title->frames, 1);
    EXPECT_LE(title->frames, static_cast<int>(50 * (seconds + 3)));
    EXPECT_FLOAT_EQ(platform_host.fps_cap.load(), 50.0f);
    EXPECT_FLOAT_EQ(platform_host.gfps.load(), 20.0f);
    EXPECT_GE(platform_host.read_gfx_frame_count(), 1);
    EXPECT_LE(platform_host.read_gfx_frame_count(), static_cast<int>(20 * (seconds + 1)));
    EXPECT_TRUE(fs::is_directory(work.path() / "data/save/current"));
}

TEST_F(ProgramStart, TheBuiltProgramExitsWithZeroWhenTheTitleCloses) {
    EXPECT_EQ(run_binary("KV_SCRIPT_KEYS=LEAVESCREEN@300"), 0) << work.read("err.txt");
}

// The same on a real X display (Xvfb under the test script), with the 2D and
// the OpenGL renderer.
class ProgramStartOnDisplay : public ProgramStart, public ::testing::WithParamInterface<const char *> {};

TEST_P(ProgramStartOnDisplay, TheBuiltProgramExitsWithZeroWhenTheTitleCloses) {
    const char *display = std::getenv("DISPLAY");
    if (!display || !*display)
        GTEST_SKIP() << "no X display (DISPLAY is not set)";
    std::ofstream(work.path() / "data/init/init.txt", std::ios::app) << "[PRINT_MODE:" << GetParam() << "]\n";
    EXPECT_EQ(run_binary("SDL_VIDEODRIVER=x11 KV_SCRIPT_KEYS=LEAVESCREEN@500"), 0) << work.read("err.txt");
}

INSTANTIATE_TEST_SUITE_P(PrintModes, ProgramStartOnDisplay, ::testing::Values("2D", "STANDARD"));

TEST_F(ProgramStart, AVideoFailureEndsWithANonZeroCode) {
    EXPECT_NE(run_binary("SDL_VIDEODRIVER=no_such_driver"), 0);
    EXPECT_NE(work.read("err.txt").find("SDL initialization failure: "), std::string::npos);
}

TEST_F(ProgramStart, AMissingBindingsFileEndsWithACodeNotACrash) {
    fs::remove(work.path() / "data/init/interface.txt");
    EXPECT_EQ(run_binary("KV_SCRIPT_KEYS=LEAVESCREEN@300"), 1);
    const std::string said = work.read("out.txt") + work.read("err.txt");
    EXPECT_NE(said.find("data/init/interface.txt not found, or I/O error encountered"), std::string::npos) << said;
}

// SIGTERM (kill) and SIGINT (Ctrl-C in a terminal) end the running program at
// once and cleanly, with code 0; the window's close button keeps opening the
// options menu.
TEST_F(ProgramStart, StopSignalsEndTheProgramCleanly) {
    for (int number : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(number);
        fs::remove(work.path() / "gamelog.txt");
        const std::string program = (work.path() / "kravmor").string();
        const std::string folder = work.path().string();
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            // Only async-signal-safe calls between fork and exec.
            signal(SIGINT, SIG_DFL);
            signal(SIGTERM, SIG_DFL);
            sigset_t none;
            sigemptyset(&none);
            sigprocmask(SIG_SETMASK, &none, nullptr);
            if (chdir(folder.c_str()) != 0)
                _exit(120);
            int quiet = open("/dev/null", O_WRONLY);
            dup2(quiet, 1);
            dup2(quiet, 2);
            execl(program.c_str(), "kravmor", static_cast<char *>(nullptr));
            _exit(121);
        }
        // Running once start-up has written its first game log line.
        const auto started = std::chrono::steady_clock::now();
        while (work.read("gamelog.txt").find("STARTING NEW GAME") == std::string::npos &&
               std::chrono::steady_clock::now() - started < std::chrono::seconds(30))
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        ASSERT_EQ(kill(pid, number), 0);

        const auto sent = std::chrono::steady_clock::now();
        int status = 0;
        pid_t done = 0;
        while ((done = waitpid(pid, &status, WNOHANG)) == 0 &&
               std::chrono::steady_clock::now() - sent < std::chrono::seconds(20))
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        if (done == 0) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            FAIL() << "still running after the signal";
        }
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - sent).count();
        ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
        EXPECT_EQ(WEXITSTATUS(status), 0);
        EXPECT_LT(seconds, 5.0);
    }
}

} // namespace
