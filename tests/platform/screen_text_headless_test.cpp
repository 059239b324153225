// Text, colours, frames and clipping drawn by a screen, read back through the headless driver.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "platform/headless.h"
#include "platform/screen_stack.h"
#include "platform/screen_state.h"
#include "platform/viewscreen.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

struct drawing_screen : viewscreenst {
    void render_screen() override {
        screen_clear_rect(0, screen_state.columns - 1, 0, screen_state.rows - 1);
        screen_state.fg = 2;
        screen_state.bg = 0;
        screen_state.bright = 1;
        screen_state.cursor_x = 1;
        screen_state.cursor_y = 1;
        screen_add_string("Green text");
        screen_state.fg = 7;
        screen_state.bright = 0;
        screen_draw_frame(0, 11, 3, 5, false, true);
        screen_state.fg = 4;
        screen_state.bg = 1;
        screen_state.cursor_x = 1;
        screen_state.cursor_y = 4;
        screen_add_string("in frame");
        // A panel: only columns 20-24 take text.
        screen_clip_rect_set(20, 24, 0, screen_state.rows - 1);
        screen_state.fg = 6;
        screen_state.bg = 0;
        screen_state.cursor_x = 18;
        screen_state.cursor_y = 7;
        screen_add_string("0123456789");
        screen_clip_rect_set(0, screen_state.columns - 1, 0, screen_state.rows - 1);
        screen_state.cursor_x = screen_state.columns - 3;
        screen_state.cursor_y = 9;
        screen_add_string("cut here");
    }
};

std::vector<std::string> lines_of(const std::string &text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

const uint8_t *tile(int32_t x, int32_t y) {
    return screen_state.chars + (static_cast<size_t>(x) * screen_state.rows + y) * 4;
}

} // namespace

TEST(ScreenTextHeadless, ScreenDrawsTextColoursFramesAndClippedText) {
    ScopedWorkDir work;
    fs::copy(fs::path(KV_GAME_DIR) / "data", work.path() / "data", fs::copy_options::recursive);
    headless_sessionst session;
    ASSERT_TRUE(session.start(work.path().string()));
    session.run_frames(1);
    screen_stack_add(new drawing_screen(), SCREEN_ADD_TOP);
    const std::vector<std::string> lines = lines_of(session.grid_text());
    ASSERT_EQ(lines.size(), 25u);
    EXPECT_EQ(lines[1], " Green text");
    EXPECT_EQ(lines[3], "┌──────────┐");
    EXPECT_EQ(lines[4], "│in frame  │");
    EXPECT_EQ(lines[5], "└──────────┘");
    EXPECT_EQ(lines[7], std::string(20, ' ') + "23456");
    EXPECT_EQ(lines[9], std::string(77, ' ') + "cut");

    // Colours: bright green text, grey frame, red on blue inside, black blanks after it.
    EXPECT_EQ(tile(1, 1)[1], 2);
    EXPECT_EQ(tile(1, 1)[3], 1);
    EXPECT_EQ(tile(0, 3)[1], 7);
    EXPECT_EQ(tile(1, 4)[1], 4);
    EXPECT_EQ(tile(1, 4)[2], 1);
    EXPECT_EQ(tile(9, 4)[0], ' ');
    EXPECT_EQ(tile(9, 4)[2], 0);
    EXPECT_EQ(tile(20, 7)[1], 6);
}
