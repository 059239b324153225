#include "core/viewscreen_textviewer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "interface/interface_key.h"
#include "platform/headless.h"
#include "platform/screen_stack.h"
#include "platform/screen_state.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

// Keys and selection on a viewer built by hand, on a 80 x 25 grid.
class TextViewerKeys : public ::testing::Test {
protected:
    void SetUp() override {
        saved_columns = screen_state.columns;
        saved_rows = screen_state.rows;
        screen_state.columns = 80;
        screen_state.rows = 25;
        saved_hooks = markup_script_hooks;
        assigned.clear();
        markup_script_hooks.assign = [](const dipscript_contextst &, const std::string &scope, const std::string &name,
                                        const std::string &value_scope, const std::string &value_name) {
            assigned.push_back(scope + ":" + name + "=" + value_scope + ":" + value_name);
        };
    }
    void TearDown() override {
        screen_state.columns = saved_columns;
        screen_state.rows = saved_rows;
        markup_script_hooks = saved_hooks;
        screen_stack.clear();
    }

    void load(const std::vector<std::string> &source) {
        viewer.source_lines.push_back("");
        viewer.source_lines.insert(viewer.source_lines.end(), source.begin(), source.end());
        format_markup_text(viewer);
        viewer.select_first_selectable();
    }
    void press(interface_key key) { viewer.feed_input(interface_key_set{key}); }

    viewscreen_textviewerst viewer;
    int32_t saved_columns = 0;
    int32_t saved_rows = 0;
    markup_script_hooksst saved_hooks;
    static inline std::vector<std::string> assigned;
};

std::vector<std::string> numbered_lines(int count) {
    std::vector<std::string> out;
    for (int i = 0; i < count; ++i)
        out.push_back("line " + std::to_string(i) + "[R]");
    return out;
}

TEST_F(TextViewerKeys, SectionsAreRevealedThenTheViewerCloses) {
    std::vector<std::string> source = numbered_lines(5);
    source.push_back("[PAUSE]");
    for (const std::string &line : numbered_lines(30))
        source.push_back(line);
    load(source);
    ASSERT_EQ(viewer.lines.size(), 35u);
    press(interface_key::LEAVESCREEN);
    EXPECT_EQ(viewer.revealed, 1);
    EXPECT_EQ(viewer.top, 5);
    EXPECT_EQ(viewer.close_state, CLOSE_NONE);
    press(interface_key::LEAVESCREEN);
    EXPECT_EQ(viewer.close_state, CLOSE_SCREEN);
}

TEST_F(TextViewerKeys, ChoicesMustBeMadeAndAreStored) {
    load({"Will you help?[CHOICE]Yes.[CHOICE]No.[/CHOICE][PAUSE]Thank you."});
    viewer.choice_scope = "DIPSCRIPT";
    viewer.choice_name = "answer";
    EXPECT_EQ(viewer.selected, 1);
    press(interface_key::LEAVESCREEN);
    EXPECT_EQ(viewer.revealed, 0);
    press(interface_key::SECONDSCROLL_DOWN);
    EXPECT_EQ(viewer.selected, 2);
    press(interface_key::SELECT);
    EXPECT_EQ(assigned, std::vector<std::string>{"DIPSCRIPT:answer=GLOBAL:1"});
    EXPECT_EQ(viewer.revealed, 1);
    // A short text stays where all of it is in view.
    EXPECT_EQ(viewer.top, 0);
}

TEST_F(TextViewerKeys, SelectionSkipsItsOwnChoiceAndWraps) {
    // Choice 0 wraps over two lines; choice 1 is one line; then a link.
    load({"[CHOICE]" + std::string(50, 'a') + " " + std::string(50, 'b') + "[CHOICE]second[/CHOICE]",
          "[LINK:data/help/general]help[/LINK]"});
    ASSERT_EQ(viewer.lines.size(), 4u);
    EXPECT_EQ(viewer.selected, 0);
    press(interface_key::SECONDSCROLL_DOWN);
    EXPECT_EQ(viewer.selected, 2);
    press(interface_key::SECONDSCROLL_DOWN);
    EXPECT_EQ(viewer.selected, 3);
    press(interface_key::SECONDSCROLL_DOWN);
    EXPECT_EQ(viewer.selected, 0);
    press(interface_key::SECONDSCROLL_UP);
    EXPECT_EQ(viewer.selected, 3);
}

TEST_F(TextViewerKeys, SingleChoiceUpClearsDownSelects) {
    load({"Read on:[CHOICE]" + std::string(50, 'a') + " " + std::string(50, 'b') + "[/CHOICE]"});
    ASSERT_EQ(viewer.selected, 1);
    press(interface_key::SECONDSCROLL_UP);
    EXPECT_EQ(viewer.selected, -1);
    EXPECT_EQ(viewer.top, 0);
    viewer.selected = 2;
    press(interface_key::SECONDSCROLL_DOWN);
    EXPECT_EQ(viewer.selected, 1);
}

TEST_F(TextViewerKeys, ScrollingStopsWithTheLastRowAtTheBottom) {
    load(numbered_lines(40));
    ASSERT_EQ(viewer.lines.size(), 40u);
    press(interface_key::STANDARDSCROLL_UP);
    EXPECT_EQ(viewer.top, 0);
    press(interface_key::STANDARDSCROLL_DOWN);
    EXPECT_EQ(viewer.top, 1);
    for (int i = 0; i < 5; ++i)
        press(interface_key::STANDARDSCROLL_PAGEDOWN);
    EXPECT_EQ(viewer.top, 40 - 21);
    press(interface_key::STANDARDSCROLL_DOWN);
    EXPECT_EQ(viewer.top, 40 - 21);
    press(interface_key::STANDARDSCROLL_PAGEUP);
    EXPECT_EQ(viewer.top, 0);
}

TEST_F(TextViewerKeys, LinkOpensAnotherViewerOnTop) {
    ScopedWorkDir dir;
    load({"[LINK:data/help/missing]a link[/LINK]"});
    screen_stack_add(&viewer, SCREEN_ADD_TOP);
    press(interface_key::SELECT);
    auto *next = dynamic_cast<viewscreen_textviewerst *>(screen_stack.top());
    ASSERT_NE(next, nullptr);
    EXPECT_NE(next, &viewer);
    EXPECT_EQ(next->file_name, "data/help/missing");
    EXPECT_TRUE(next->lines.empty());
    // The hand-made viewer is not the stack's to delete.
    screen_stack.root.child = nullptr;
    next->parent = nullptr;
    delete next;
}

// The viewer through the whole program, on a copy of the game folder.
class TextViewerScreen : public ::testing::Test {
protected:
    void SetUp() override {
        fs::copy(fs::path(KV_GAME_DIR) / "data", work.path() / "data", fs::copy_options::recursive);
        ASSERT_TRUE(session.start(work.path().string()));
        session.run_frames(1);
    }
    bool shows(const std::string &text) { return session.grid_text().find(text) != std::string::npos; }
    ScopedWorkDir work;
    headless_sessionst session;
};

TEST_F(TextViewerScreen, HelpOpensOurHelpTextAndItsLinks) {
    open_help_from_text_page(12);
    session.run_frames(1);
    EXPECT_TRUE(shows("Kravmor Help"));
    EXPECT_TRUE(shows("Welcome to Kravmor."));
    // The first link is selected at the start; it opens the viewer's own help.
    session.send_keys({"SELECT"});
    session.run_frames(1);
    EXPECT_TRUE(shows("Reading Text Pages"));
    // That page asks for no further help.
    viewscreenst *reading = screen_stack.top();
    session.send_keys({"HELP"});
    session.run_frames(1);
    EXPECT_EQ(screen_stack.top(), reading);
    session.send_keys({"LEAVESCREEN"});
    session.run_frames(2);
    EXPECT_TRUE(shows("Kravmor Help"));
    // HELP inside a viewer opens the text viewer help.
    session.send_keys({"HELP"});
    session.run_frames(1);
    EXPECT_TRUE(shows("Reading Text Pages"));
}

TEST_F(TextViewerScreen, MissingFileShowsTheFailureAndLogsItOnce) {
    open_text_viewer_on_path("data/help/nothing_here");
    session.run_frames(3);
    std::string grid = session.grid_text();
    EXPECT_NE(grid.find("Text generation failed: data/help/nothing_here"), std::string::npos);
    EXPECT_NE(grid.find("Press "), std::string::npos);
    session.run_frames(3);
    std::string log = work.read("errorlog.txt");
    size_t first = log.find("Text generation failed");
    ASSERT_NE(first, std::string::npos);
    EXPECT_EQ(log.find("Text generation failed", first + 1), std::string::npos);
    viewscreenst *failed = screen_stack.top();
    session.send_keys({"SELECT"});
    session.run_frames(2);
    EXPECT_NE(screen_stack.top(), failed);
}

TEST_F(TextViewerScreen, OffsetsOffTheGridDrawNothing) {
    viewscreen_textviewerst *viewer = open_text_viewer();
    viewer->source_lines = {"", "left[LOCX:-2147483647]gone[LOCX:2147483647]far[LOCX:-3]cut[LOCX:70]edge"};
    format_markup_text(*viewer);
    session.run_frames(1);
    std::string grid = session.grid_text();
    EXPECT_NE(grid.find("left"), std::string::npos);
    EXPECT_EQ(grid.find("gone"), std::string::npos);
    EXPECT_EQ(grid.find("far"), std::string::npos);
    EXPECT_NE(grid.find("ut"), std::string::npos);
    EXPECT_NE(grid.find("edge"), std::string::npos);
}

TEST_F(TextViewerScreen, LongTextShowsAScrollBar) {
    viewscreen_textviewerst *viewer = open_text_viewer();
    viewer->source_lines.push_back("");
    for (const std::string &line : numbered_lines(40))
        viewer->source_lines.push_back(line);
    format_markup_text(*viewer);
    session.run_frames(1);
    std::string grid = session.grid_text();
    EXPECT_NE(grid.find("line 20"), std::string::npos);
    EXPECT_EQ(grid.find("line 21"), std::string::npos);
    EXPECT_NE(grid.find("\u2193"), std::string::npos); // down arrow, character 25
    session.send_keys({"STANDARDSCROLL_PAGEDOWN"});
    session.run_frames(1);
    grid = session.grid_text();
    EXPECT_NE(grid.find("line 39"), std::string::npos);
    EXPECT_NE(grid.find("\u2191"), std::string::npos); // up arrow, character 24
}

} // namespace
