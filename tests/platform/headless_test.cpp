// The headless driver on a copy of the game folder: the stand-in first screen,
// keys by token and the grid as text.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "frontend/viewscreen_title.h"
#include "interface/interface_key.h"
#include "interface/interface_key_table.h"
#include "interface/keybinding_screen.h"
#include "interface/viewscreen_options.h"
#include "platform/headless.h"
#include "platform/screen_stack.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

class HeadlessSession : public ::testing::Test {
protected:
    void SetUp() override {
        fs::copy(fs::path(KV_GAME_DIR) / "data", work.path() / "data", fs::copy_options::recursive);
        ASSERT_TRUE(session.start(work.path().string()));
    }
    ScopedWorkDir work;
    headless_sessionst session;
};

TEST_F(HeadlessSession, TitleScreenShowsItsLine) {
    EXPECT_EQ(session.run_frames(3), 3);
    std::string grid = session.grid_text();
    EXPECT_NE(grid.find("Kravmor"), std::string::npos);
    EXPECT_EQ(std::count(grid.begin(), grid.end(), '\n'), 25);
    auto *title = dynamic_cast<viewscreen_titlest *>(screen_stack.top());
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->frames, 3);
    // The save folders exist.
    EXPECT_TRUE(fs::is_directory(work.path() / "data/save/current"));
    EXPECT_TRUE(fs::is_directory(work.path() / "data/movies"));
}

TEST_F(HeadlessSession, LeavingTheTitleEndsTheProgram) {
    session.run_frames(1);
    ASSERT_TRUE(session.send_keys({"LEAVESCREEN"}));
    session.run_frames(1);
    ASSERT_NE(screen_stack.top(), nullptr);
    EXPECT_EQ(screen_stack.top()->close_state, CLOSE_PROGRAM);
    EXPECT_EQ(session.run_frames(5), 0);
    EXPECT_TRUE(session.ended());
    EXPECT_FALSE(session.send_keys({"NO_SUCH_KEY"}));
}

TEST_F(HeadlessSession, OptionsMenuQuitEndsTheProgram) {
    // The title leaves OPTIONS to the frame, which opens the menu above it.
    session.send_keys({"OPTIONS"});
    session.run_frames(1);
    std::string grid = session.grid_text();
    EXPECT_NE(grid.find("Key Bindings"), std::string::npos);
    EXPECT_NE(grid.find("Quit"), std::string::npos);
    // Key Bindings opens the binding screen above the menu.
    session.send_keys({"SELECT"});
    session.run_frames(1);
    auto *menu = dynamic_cast<viewscreen_optionst *>(screen_stack.top()->parent);
    ASSERT_NE(menu, nullptr);
    EXPECT_NE(dynamic_cast<KeybindingScreen *>(screen_stack.top()), nullptr);
    screen_stack_remove(screen_stack.top());
    session.send_keys({"STANDARDSCROLL_DOWN", "SELECT"});
    session.run_frames(2);
    EXPECT_TRUE(session.ended());
}

TEST_F(HeadlessSession, ColourOutputWrapsRunsInEscapes) {
    session.run_frames(1);
    std::string grid = session.grid_text(true);
    EXPECT_NE(grid.find("\x1b[97;40mKravmor"), std::string::npos);
}

TEST(HeadlessText, CodePage437MapsToUnicode) {
    std::string out;
    for (uint8_t c : {uint8_t(0), uint8_t('A'), uint8_t(1), uint8_t(176), uint8_t(219), uint8_t(227), uint8_t(255)})
        append_utf8(out, cp437_to_unicode(c));
    EXPECT_EQ(out, " A\u263A\u2591\u2588\u03C0\u00A0");
}

TEST(ScriptedKeys, TokensWithDelaysInDueOrder) {
    interface_key_table_init();
    auto keys = script_keys_parse("SELECT@300,LEAVESCREEN,,BOGUS@5", 1000);
    ASSERT_EQ(keys.size(), 2u);
    EXPECT_EQ(keys[0].key, interface_key::SELECT);
    EXPECT_EQ(keys[0].due, 1300u);
    EXPECT_EQ(keys[1].key, interface_key::LEAVESCREEN);
    EXPECT_EQ(keys[1].due, 1000u);
    script_keys_schedule(keys);
    EXPECT_TRUE(script_keys_due(1000));
    script_keys_deliver(1000);
    EXPECT_FALSE(script_keys_due(1299));
    EXPECT_TRUE(script_keys_due(1300));
}

} // namespace

namespace {

std::string run_tool(const std::string &arguments) {
    std::string command = std::string(KV_GAME_DIR) + "/kvscreen " + arguments + " 2>/dev/null";
    std::string out;
    if (FILE *pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        size_t n;
        while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0)
            out.append(buffer, n);
        pclose(pipe);
    }
    return out;
}

TEST(KvscreenTool, PrintsOnlyTheGrid) {
    ScopedWorkDir work;
    fs::copy(fs::path(KV_GAME_DIR) / "data", work.path() / "data", fs::copy_options::recursive);
    std::string grid = run_tool("--dir '" + work.path().string() + "' --frames 2 --grid 90x30");
    EXPECT_EQ(std::count(grid.begin(), grid.end(), '\n'), 30);
    EXPECT_EQ(grid.substr(0, 2), "\n\n");
    EXPECT_NE(grid.find(std::string(41, ' ') + "Kravmor\n"), std::string::npos);
}

} // namespace
