// The key binding centre and the macro pop-ups, driven through the headless
// session on a copy of the game folder, compared by grid text.

#include <gtest/gtest.h>

#include <filesystem>

#include "interface/input_timeline.h"
#include "interface/interface_key.h"
#include "interface/key_binding.h"
#include "interface/keybinding_screen.h"
#include "interface/macro.h"
#include "interface/macro_screens.h"
#include "platform/headless.h"
#include "platform/screen_stack.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

using K = interface_key;

class InputScreens : public ::testing::Test {
protected:
    void SetUp() override {
        fs::copy(fs::path(KV_GAME_DIR) / "data", work.path() / "data", fs::copy_options::recursive);
        key_binding_tables_clear();
        macro_table.clear();
        recorded_macro.clear();
        binding_capture_on = false;
        captured_bindings.clear();
        testing::internal::CaptureStdout();
        ASSERT_TRUE(session.start(work.path().string()));
        testing::internal::GetCapturedStdout();
        session.run_frames(1);
    }
    // Sends the keys one event each and runs a frame for each.
    void press(std::initializer_list<const char *> tokens) {
        for (const char *token : tokens) {
            ASSERT_TRUE(session.send_keys({token})) << token;
            session.run_frames(1);
        }
        // A screen that closed itself goes at the start of the next frame.
        session.run_frames(1);
    }
    std::string line(int32_t y) {
        std::string grid = session.grid_text();
        size_t start = 0;
        for (int32_t i = 0; i < y; ++i)
            start = grid.find('\n', start) + 1;
        return grid.substr(start, grid.find('\n', start) - start);
    }
    bool shows(const std::string &text) { return session.grid_text().find(text) != std::string::npos; }

    ScopedWorkDir work;
    headless_sessionst session;
};

TEST_F(InputScreens, KeyBindingCentreMainPage) {
    auto *screen = new KeybindingScreen();
    ASSERT_EQ(screen_stack.top(), screen);
    session.run_frames(1);
    EXPECT_NE(line(0).find("Key binding & macro center"), std::string::npos);
    EXPECT_NE(line(3).find("Macros"), std::string::npos);
    EXPECT_NE(line(5).find("General"), std::string::npos);
    EXPECT_NE(line(8).find("Holdling mode"), std::string::npos);
    EXPECT_NE(line(15).find("Text entry"), std::string::npos);
    EXPECT_NE(line(17).find("Save and exit"), std::string::npos);
    EXPECT_NE(line(18).find("Exit, discard changes when KV quits"), std::string::npos);
    // Leaving the main page does not close the centre.
    press({"LEAVESCREEN", "OPTIONS"});
    EXPECT_EQ(screen_stack.top(), screen);
    EXPECT_EQ(screen->close_state, 0);
    EXPECT_EQ(screen->mode, KeybindingScreen::MODE_MAIN);
}

TEST_F(InputScreens, AddChangeAndRemoveABinding) {
    auto *screen = new KeybindingScreen();
    press({"STANDARDSCROLL_DOWN", "SELECT"}); // the General group
    ASSERT_EQ(screen->mode, KeybindingScreen::MODE_KEYS);
    EXPECT_EQ(screen->key_menu.selected_value(), K::SELECT);
    EXPECT_NE(line(3).find("Select a binding, then press Backspace to delete."), std::string::npos);
    EXPECT_NE(line(5).find("Select"), std::string::npos);
    EXPECT_NE(line(5).find("Add binding"), std::string::npos);
    EXPECT_NE(line(11).find("By position: Enter"), std::string::npos);
    // Scrolling the key list follows with the binding list.
    press({"STANDARDSCROLL_DOWN"});
    EXPECT_EQ(screen->key_menu.selected_value(), K::SEC_SELECT);
    EXPECT_NE(line(11).find("By position: Shift+Enter"), std::string::npos);

    press({"STANDARDSCROLL_RIGHT", "STANDARDSCROLL_DOWN", "STANDARDSCROLL_DOWN", "STANDARDSCROLL_DOWN", "SELECT"});
    EXPECT_EQ(key_repeat_modes.at(K::SEC_SELECT), REPEAT_FAST);
    EXPECT_EQ(screen->binding_menu.row_colours.count(4), 1u);

    // Capture: the next real key press completes it.
    press({"STANDARDSCROLL_UP", "STANDARDSCROLL_UP", "STANDARDSCROLL_UP", "SELECT"});
    ASSERT_EQ(screen->mode, KeybindingScreen::MODE_CAPTURE);
    ASSERT_TRUE(binding_capture_on);
    EXPECT_TRUE(shows("Keybinding - currently registering new key"));
    key_event_to_input({INPUT_EVENT_KEY_DOWN, 'q', 16, 'q', 0}, 0);
    session.run_frames(1);
    EXPECT_FALSE(binding_capture_on);
    EXPECT_TRUE(shows("By position: q"));
    EXPECT_TRUE(shows("By letter: q"));
    EXPECT_TRUE(shows("Select binding, or press ESC to abort"));
    press({"STANDARDSCROLL_DOWN", "SELECT"});
    EXPECT_EQ(screen->mode, KeybindingScreen::MODE_BINDINGS);
    EXPECT_EQ(keys_bound_to(key_bindingst::character('q')).count(K::SEC_SELECT), 1u);
    EXPECT_EQ(keys_bound_to(key_bindingst::sdl_key('q', 0)).count(K::SEC_SELECT), 0u);

    // Backspace deletes the selected binding.
    for (const auto &[row, entry] : screen->binding_menu.rows)
        if (entry.first == "By letter: q")
            screen->binding_menu.selection = row;
    ASSERT_EQ(screen->binding_menu.rows.at(screen->binding_menu.selection).first, "By letter: q");
    press({"STRING_A000"});
    EXPECT_EQ(keys_bound_to(key_bindingst::character('q')).count(K::SEC_SELECT), 0u);
    EXPECT_FALSE(shows("By letter: q"));
}

TEST_F(InputScreens, EmptyCaptureAndAbort) {
    auto *screen = new KeybindingScreen();
    press({"STANDARDSCROLL_DOWN", "SELECT", "STANDARDSCROLL_RIGHT", "SELECT"});
    ASSERT_EQ(screen->mode, KeybindingScreen::MODE_CAPTURE);
    testing::internal::CaptureStdout();
    press({"KEYBINDING_COMPLETE"});
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "No keys registered ?!\n");
    EXPECT_EQ(screen->mode, KeybindingScreen::MODE_BINDINGS);
    press({"LEAVESCREEN"});
    EXPECT_EQ(screen->mode, KeybindingScreen::MODE_MAIN);
}

TEST_F(InputScreens, SaveAndExitWritesTheFileDiscardDoesNot) {
    auto *screen = new KeybindingScreen();
    key_repeat_modes[K::HELP] = REPEAT_FAST;
    screen->main_menu.selection = 15; // discard
    press({"SELECT"});
    EXPECT_EQ(screen_stack.top() == screen, false);
    EXPECT_EQ(work.read("data/init/interface.txt").find("[BIND:HELP:REPEAT_FAST]"), std::string::npos);

    screen = new KeybindingScreen();
    screen->main_menu.selection = 14;
    testing::internal::CaptureStdout();
    press({"SELECT"});
    testing::internal::GetCapturedStdout();
    EXPECT_NE(work.read("data/init/interface.txt").find("[BIND:HELP:REPEAT_FAST]"), std::string::npos);
}

TEST_F(InputScreens, MacroPageDeletesUntilNoneLeft) {
    recorded_macro = {{K::SELECT}};
    ASSERT_TRUE(macro_store("only"));
    auto *screen = new KeybindingScreen();
    press({"SELECT"});
    ASSERT_EQ(screen->mode, KeybindingScreen::MODE_MACROS);
    EXPECT_NE(line(0).find("Macros"), std::string::npos);
    EXPECT_NE(line(5).find("only"), std::string::npos);
    press({"STRING_A000"});
    EXPECT_FALSE(fs::exists(work.path() / "data/init/macros/only.mak"));
    EXPECT_NE(line(5).find("No macros!"), std::string::npos);
    press({"STANDARDSCROLL_LEFT"});
    EXPECT_EQ(screen->mode, KeybindingScreen::MODE_MAIN);
}

TEST_F(InputScreens, MacroLoadShowsNoMacrosCentred) {
    auto *screen = new MacroScreenLoad();
    screen_stack_add(screen, SCREEN_ADD_TOP);
    recorded_macro = {{K::HELP}};
    EXPECT_EQ(screen->width, 10u);
    session.run_frames(1);
    EXPECT_EQ(line(12), std::string(35, ' ') + "No macros!"); // columns 34-45, band included
    press({"SELECT"});
    EXPECT_NE(screen_stack.top(), screen);
    EXPECT_EQ(recorded_macro, macrost{{K::HELP}});
}

TEST_F(InputScreens, MacroLoadChoosesAMacro) {
    recorded_macro = {{K::SELECT}};
    ASSERT_TRUE(macro_store("alpha"));
    recorded_macro = {{K::HELP}};
    ASSERT_TRUE(macro_store("beta"));
    auto *screen = new MacroScreenLoad();
    screen_stack_add(screen, SCREEN_ADD_TOP);
    press({"STANDARDSCROLL_UP", "SELECT"}); // wraps to the last row
    EXPECT_EQ(recorded_macro, macrost{{K::HELP}});

    screen = new MacroScreenLoad();
    screen_stack_add(screen, SCREEN_ADD_TOP);
    press({"LEAVESCREEN"});
    EXPECT_NE(screen_stack.top(), screen);
}

TEST_F(InputScreens, MacroSaveStoresTheTypedName) {
    recorded_macro = {{K::CURSOR_UP}};
    auto *screen = new MacroScreenSave();
    screen_stack_add(screen, SCREEN_ADD_TOP);
    press({"STRING_A097", "STRING_A047", "STRING_A098", "LEAVESCREEN"});
    EXPECT_EQ(screen_stack.top(), screen); // only OPTIONS or SELECT close it
    EXPECT_EQ(line(12).substr(4, 3), "a/b");
    press({"SELECT"});
    EXPECT_NE(screen_stack.top(), screen);
    EXPECT_EQ(work.read("data/init/macros/a_b.mak"), "a/b\n\t\tCURSOR_UP\n\tEnd of group\nEnd of macro\n");

    screen = new MacroScreenSave();
    screen_stack_add(screen, SCREEN_ADD_TOP);
    press({"SELECT"}); // an empty name stores nothing
    EXPECT_NE(screen_stack.top(), screen);
    EXPECT_EQ(macro_table.size(), 1u);
}

} // namespace
