#pragma once
// The text viewer: a whole-grid window on a formatted markup text. It scrolls,
// reveals the text one section at a time (a PAUSE tag ends a section), lets
// the player pick one of several choices (handed to the diplomacy script that
// opened it) and follows links by opening a further viewer above itself.

#include <cstdint>
#include <string>

#include "core/markup_text.h"
#include "platform/viewscreen.h"

class viewscreen_textviewerst : public viewscreenst, public markup_documentst {
public:
    void feed_input(const interface_key_set &keys) override;
    void logic_step() override;
    void render_screen() override;
    void open_help() override;
    bool claims_key(interface_key key) override;

    // Selects the first revealed link or choice line (0 when there is none).
    void select_first_selectable();

    std::string file_name; // for the failure message
    bool failure_logged = false;
    int32_t top = 0;      // first display line drawn
    int32_t selected = 0; // -1 none
    int32_t revealed = 0; // sections revealed

private:
    bool is_revealed(int32_t i) const;
    bool is_selectable(int32_t i) const;
    bool shares_row(int32_t i) const;
    // Index after the lines that fill `rows` screen rows from line `from`.
    int32_t index_after_rows(int32_t from, int32_t rows) const;
    // Whether a revealed line waits below the window drawn from `top`.
    bool more_below() const;
    void advance();
    void move_selection(bool up);
    void scroll_down();
    void scroll_up();
};

// An empty viewer at the top of the screen stack; the caller fills its source
// lines (first line empty) and formats them.
viewscreen_textviewerst *open_text_viewer();
// A viewer on a packed text file, added with screen_stack_add(mode, reference).
viewscreen_textviewerst *open_text_viewer_on_file(int8_t mode, viewscreenst *reference, const std::string &file_name);
// The same at the top of the stack (links and help).
viewscreen_textviewerst *open_text_viewer_on_path(const std::string &file_name);
// A viewer for a diplomacy meeting: its tags and choices work on the run's
// variables.
viewscreen_textviewerst *open_text_viewer_with_script(meeting_requestst *meeting, active_dipscriptst *run,
                                                      const std::string &file_name);
// Opens the help file named by a text page (12 general, 30 adventure, 33 for
// game kind 3) in a viewer at the top of the stack.
void open_help_from_text_page(int32_t page);
