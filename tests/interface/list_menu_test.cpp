#include "input_test_support.h"

#include "interface/interface_key.h"
#include "interface/key_display.h"
#include "interface/list_menu.h"
#include "interface/text_field.h"
#include "platform/screen_grid.h"

namespace {

using K = interface_key;

list_menust<int32_t> numbered(int32_t count) {
    list_menust<int32_t> menu;
    for (int32_t i = 0; i < count; ++i)
        menu.add("row " + std::to_string(i), i);
    return menu;
}

TEST(ListMenu, GapsShowAsBlankLinesAndAreSkipped) {
    test_screen_grid grid(30, 10);
    list_menust<int32_t> menu;
    menu.add("zero", 0);
    for (int32_t r : {2, 3, 4, 6})
        menu.set(r, "row" + std::to_string(r), r);
    menu.render(1, 10, 1, 8);
    EXPECT_EQ(grid.row_text(1, 1, 10), "zero      ");
    EXPECT_EQ(grid.row_text(2, 1, 10), "          ");
    EXPECT_EQ(grid.row_text(3, 1, 10), "row2      ");
    EXPECT_EQ(grid.row_text(6, 1, 10), "          ");
    EXPECT_EQ(grid.row_text(7, 1, 10), "row6      ");
    menu.feed({K::STANDARDSCROLL_DOWN});
    EXPECT_EQ(menu.selection, 2);
}

TEST(ListMenu, ScrollingWrapsOnlyOnSingleStepsOrFromTheEnd) {
    auto menu = numbered(20);
    menu.scroll(-1);
    EXPECT_EQ(menu.selection, 19);
    menu.scroll(1);
    EXPECT_EQ(menu.selection, 0);
    menu.selection = 15;
    menu.feed({K::STANDARDSCROLL_PAGEDOWN}); // page_size 10 before any render: 5 rows
    EXPECT_EQ(menu.selection, 19);
    menu.feed({K::STANDARDSCROLL_PAGEDOWN});
    EXPECT_EQ(menu.selection, 0);
    menu.selection = 3;
    menu.scroll(-5);
    EXPECT_EQ(menu.selection, 0);
    menu.scroll(-5);
    EXPECT_EQ(menu.selection, 19);
}

TEST(ListMenu, ViewMovesByHalfPages) {
    test_screen_grid grid(20, 22);
    auto menu = numbered(50);
    struct {
        int32_t selection;
        int32_t first_shown;
    } cases[] = {{0, 0}, {9, 0}, {11, 10}, {25, 20}, {45, 30}, {49, 30}};
    for (const auto &tc : cases) {
        menu.selection = tc.selection;
        menu.render(0, 19, 1, 20);
        EXPECT_EQ(grid.row_text(1, 0, 8),
                  "row " + std::to_string(tc.first_shown) + (tc.first_shown < 10 ? "   " : "  "))
            << tc.selection;
    }
    EXPECT_EQ(menu.page_size, 20);
}

TEST(ListMenu, CutsTextColoursRowsAndHighlightsSelection) {
    test_screen_grid grid(30, 6);
    list_menust<int32_t> menu;
    menu.add("a long row text", 0);
    menu.add("red", 1);
    menu.row_colours[1] = {4, 0};
    menu.render(2, 7, 0, 3);
    EXPECT_EQ(grid.row_text(0, 0, 10), "..a long..");
    EXPECT_EQ(grid.tile(2, 0)[1], 7);
    EXPECT_EQ(grid.tile(2, 0)[3], 1);
    EXPECT_EQ(grid.tile(2, 1)[1], 4);
    EXPECT_EQ(grid.tile(2, 1)[3], 0);
    menu.no_highlight = true;
    menu.render(2, 7, 0, 3);
    EXPECT_EQ(grid.tile(2, 0)[3], 0);
}

TEST(ListMenu, OneRowRectangleShowsTheSelectedRowAndEnds) {
    test_screen_grid grid(20, 5);
    auto menu = numbered(10);
    menu.selection = 5;
    menu.render(0, 9, 2, 2);
    EXPECT_EQ(grid.row_text(2, 0, 10), "row 5     ");
    menu.selection = 9;
    menu.render(0, 9, 2, 2);
    EXPECT_EQ(grid.row_text(2, 0, 10), "row 9     ");
    // An empty rectangle draws nothing.
    menu.render(0, 9, 3, 2);
    EXPECT_EQ(grid.row_text(3, 0, 10), "..........");
}

TEST(ListMenu, RemovingRows) {
    auto menu = numbered(3);
    menu.selection = 1;
    menu.remove_selected();
    EXPECT_EQ(menu.selection, 2);
    menu.remove_selected();
    EXPECT_EQ(menu.selection, 0);
    menu.remove_selected();
    EXPECT_TRUE(menu.rows.empty());
    menu.feed({K::STANDARDSCROLL_DOWN});
    EXPECT_TRUE(menu.rows.empty());
}

class KeyDisplay : public InputStateTest {};

TEST_F(KeyDisplay, PrintsBindingInHighlightAndKeepsColours) {
    test_screen_grid grid(20, 3);
    key_binding_text_add(K::LEAVESCREEN, "ESC");
    screen_state.cursor_x = 1;
    screen_state.cursor_y = 1;
    screen_state.fg = 5;
    screen_state.bg = 1;
    screen_state.bright = 0;
    screen_print_key_binding(K::LEAVESCREEN);
    EXPECT_EQ(grid.row_text(1, 0, 5), ".ESC.");
    EXPECT_EQ(grid.tile(1, 1)[1], 2);
    EXPECT_EQ(grid.tile(1, 1)[2], 0);
    EXPECT_EQ(grid.tile(1, 1)[3], 1);
    EXPECT_EQ(screen_state.cursor_x, 4);
    EXPECT_EQ(screen_state.fg, 5);
    EXPECT_EQ(screen_state.bg, 1);
    EXPECT_EQ(screen_state.bright, 0);

    testing::internal::CaptureStdout();
    screen_print_key_binding(K::HELP);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Missing binding displayed: HELP\n");
    EXPECT_EQ(grid.row_text(1, 0, 5), ".ESC?");
}

TEST(TextField, TypingReplacesThenAppendsAndShowsTheEnd) {
    text_entry_fieldst field{"old", false};
    field.feed({K::STRING_A104, K::STRING_A105});
    EXPECT_EQ(field.text, "hi");
    field.feed({K::STRING_A000});
    EXPECT_EQ(field.text, "h");
    field.feed({K::STRING_A128, K::KEYBINDING_COMPLETE});
    EXPECT_EQ(field.text, "h\x80");

    test_screen_grid grid(12, 3);
    field.text = "abcdefghij";
    field.render(9, 1, 1); // room for 6 characters: the last six show
    EXPECT_EQ(grid.row_text(1), "....efghij..");
    EXPECT_EQ(grid.tile(4, 1)[3], 1);
}

} // namespace
