#include "core/viewscreen_textviewer.h"

#include <algorithm>

#include "core/logs.h"
#include "interface/interface_key.h"
#include "interface/key_display.h"
#include "interface/screen_border.h"
#include "interface/text_pages.h"
#include "platform/platform_host.h"
#include "platform/screen_stack.h"
#include "platform/screen_state.h"
#include "platform/sound.h"

namespace {

constexpr uint8_t bright_bit = 64;

void textviewer_set_colour(uint8_t fg, uint8_t bg, uint8_t bright) {
    screen_state.fg = fg;
    screen_state.bg = bg;
    screen_state.bright = bright;
}

// Draws characters one by one: a line may hold the character 0 and the
// colour byte 0, which a zero-terminated string would cut short.
void draw_coloured(int32_t x, int32_t y, const std::string &text, const std::string &colours) {
    screen_state.cursor_x = x;
    screen_state.cursor_y = y;
    for (size_t k = 0; k < text.size() && k < colours.size(); ++k) {
        if (screen_state.cursor_x >= screen_state.columns)
            return;
        uint8_t c = static_cast<uint8_t>(colours[k]);
        textviewer_set_colour(c & 7, (c >> 3) & 7, (c >> 6) & 1);
        screen_add_char(static_cast<uint8_t>(text[k]), 1);
    }
}

} // namespace

bool viewscreen_textviewerst::is_revealed(int32_t i) const {
    return lines[i]->section <= revealed;
}

bool viewscreen_textviewerst::is_selectable(int32_t i) const {
    return (lines[i]->flags & TEXTVIEWER_LINE_LINK) != 0 || lines[i]->choice != -1;
}

bool viewscreen_textviewerst::shares_row(int32_t i) const {
    return (lines[i]->flags & TEXTVIEWER_LINE_SHARES_ROW) != 0;
}

int32_t viewscreen_textviewerst::index_after_rows(int32_t from, int32_t rows) const {
    const int32_t n = static_cast<int32_t>(lines.size());
    int32_t i = std::max(from, 0);
    int32_t row = 0;
    for (; i < n && row < rows; ++i)
        if (!(is_revealed(i) && shares_row(i)))
            ++row;
    return i;
}

bool viewscreen_textviewerst::more_below() const {
    const int32_t n = static_cast<int32_t>(lines.size());
    const int32_t last_row = screen_state.rows - 3;
    int32_t row = 2;
    bool below = false;
    for (int32_t i = std::max(top, 0); i < n && row <= last_row; ++i) {
        if (row == last_row && i + 1 < n && !shares_row(i))
            below = is_revealed(i + 1);
        if (is_revealed(i) && shares_row(i))
            --row;
        ++row;
    }
    return below;
}

void viewscreen_textviewerst::select_first_selectable() {
    selected = 0;
    for (int32_t i = 0; i < static_cast<int32_t>(lines.size()); ++i)
        if (lines[i]->section == 0 && is_selectable(i)) {
            selected = i;
            return;
        }
}

bool viewscreen_textviewerst::claims_key(interface_key key) {
    return key == interface_key::OPTIONS;
}

void viewscreen_textviewerst::logic_step() {
    // As every menu screen: frames wait for their credit, each is drawn, and
    // in colony play the game song keeps going (it does nothing while sound
    // is off, the song did not load or it already plays).
    platform_host.clear_flag(HOST_FLAG_RUN_FREE);
    platform_host.set_flag(HOST_FLAG_RENDER);
    if (game_mode == 0)
        sound_play_song(sound_song_game);
}

void viewscreen_textviewerst::open_help() {
    if (help_topic == "NO_FILE")
        return;
    open_text_viewer_on_path("data/help/" + help_topic);
}

void viewscreen_textviewerst::render_screen() {
    const int32_t columns = screen_state.columns;
    const int32_t rows = screen_state.rows;
    const int32_t n = static_cast<int32_t>(lines.size());
    draw_screen_border(title.c_str(), 0, title_colors.empty() ? nullptr : title_colors.c_str());
    const bool above = top > 0;

    if (lines.empty()) {
        std::string message = "Text generation failed: " + file_name;
        if (!failure_logged) {
            errorlog_string(message);
            failure_logged = true;
        }
        screen_state.cursor_x = 2;
        screen_state.cursor_y = 2;
        textviewer_set_colour(4, 0, 1);
        screen_add_string(message);
        screen_state.cursor_x = 2;
        screen_state.cursor_y = 4;
        textviewer_set_colour(7, 0, 0);
        screen_add_string("Press ", TEXT_APPEND);
        screen_print_key_binding(interface_key::SELECT, TEXT_APPEND);
        textviewer_set_colour(7, 0, 0);
        screen_add_string(" or ", TEXT_APPEND);
        screen_print_key_binding(interface_key::LEAVESCREEN, TEXT_APPEND);
        textviewer_set_colour(7, 0, 0);
        screen_add_string(".");
        return;
    }

    const bool selection_valid = selected >= 0 && selected < n;
    const int32_t selected_choice = selection_valid ? lines[selected]->choice : -1;
    bool below = false;
    int32_t row = 2;
    for (int32_t i = std::max(top, 0); i < n && row <= rows - 3; ++i) {
        const textviewer_linest &line = *lines[i];
        if (is_revealed(i)) {
            std::string shown = line.colors;
            if (is_selectable(i)) {
                bool lit;
                if (i == selected)
                    lit = true;
                else if (line.flags & TEXTVIEWER_LINE_LINK)
                    lit = false;
                else
                    lit = selected_choice != -1 && selected_choice == line.choice;
                if (i == selected || !(line.flags & TEXTVIEWER_LINE_LINK))
                    for (char &c : shown)
                        c = static_cast<char>(lit ? (c | bright_bit) : (c & ~bright_bit));
            }
            // Offsets come from the text; one far off the grid draws nothing.
            int64_t x = 2 + static_cast<int64_t>(line.x_offset);
            if (x < columns && x > -static_cast<int64_t>(line.text.size()))
                draw_coloured(static_cast<int32_t>(x), row, line.text, shown);
        }
        if (row == rows - 3 && i + 1 < n && !shares_row(i))
            below = is_revealed(i + 1);
        if (is_revealed(i) && shares_row(i))
            --row;
        ++row;
    }

    if (!below && !above)
        return;
    textviewer_set_colour(3, 0, 0);
    for (int32_t y = 1; y <= rows - 2; ++y) {
        screen_state.cursor_x = columns - 1;
        screen_state.cursor_y = y;
        screen_add_char(179);
    }
    // Thumb: the rows of the bar that stand for the lines in the window.
    int32_t first = -1, last = -1;
    row = 2;
    for (int32_t i = std::max(top, 0); i < n && row <= rows - 3; ++i) {
        int32_t p = static_cast<int32_t>(static_cast<int64_t>(i) * (rows - 2) / n) + 1;
        if (first == -1 || p < first)
            first = p;
        last = std::max(last, i == n - 1 ? rows - 2 : p);
        if (is_revealed(i) && shares_row(i))
            --row;
        ++row;
    }
    textviewer_set_colour(2, 3, 1);
    for (int32_t y = first; first != -1 && y <= last; ++y) {
        screen_state.cursor_x = columns - 1;
        screen_state.cursor_y = y;
        screen_add_char(7);
    }
    screen_state.cursor_x = columns - 1;
    screen_state.cursor_y = rows - 1;
    screen_add_char(below ? 25 : ' ');
    screen_state.cursor_x = columns - 1;
    screen_state.cursor_y = 0;
    screen_add_char(above ? 24 : ' ');
}

void viewscreen_textviewerst::advance() {
    const int32_t n = static_cast<int32_t>(lines.size());
    int32_t first_hidden = -1;
    for (int32_t i = 0; i < n; ++i)
        if (lines[i]->section > revealed) {
            first_hidden = i;
            break;
        }
    if (first_hidden == -1) {
        close_state = CLOSE_SCREEN;
        return;
    }
    top = first_hidden;
    ++revealed;
    if (selected >= 0 && selected < n && is_revealed(selected) && is_selectable(selected))
        return;
    int32_t end = index_after_rows(first_hidden, screen_state.rows - 4);
    for (int32_t i = first_hidden; i < end; ++i)
        if (is_revealed(i) && is_selectable(i)) {
            selected = i;
            return;
        }
}

void viewscreen_textviewerst::move_selection(bool up) {
    const int32_t n = static_cast<int32_t>(lines.size());
    const int32_t bottom = index_after_rows(top, screen_state.rows - 4);
    int32_t g = lines[selected]->choice;
    if (up) {
        if (selected < top || selected >= bottom)
            selected = bottom;
    } else if (selected < top || selected >= bottom) {
        selected = top - 1;
    }
    auto candidate = [&](int32_t i) {
        return is_revealed(i) && ((lines[i]->flags & TEXTVIEWER_LINE_LINK) != 0 ||
                                  (lines[i]->choice != -1 && (g == -1 || lines[i]->choice != g)));
    };
    bool other = false;
    for (int32_t i = 0; i < n && !other; ++i)
        other = candidate(i);
    if (!other) {
        selected = -1;
        g = -1;
    }
    // A cleared selection does not wrap upwards, so with a single choice on
    // the page "up" leaves nothing selected.
    const bool wrap = selected != -1;
    int32_t found = -1;
    if (up) {
        for (int32_t i = std::min(selected, n) - 1; i >= 0 && found == -1; --i)
            if (candidate(i))
                found = i;
        for (int32_t i = n - 1; wrap && i >= 0 && found == -1; --i)
            if (candidate(i))
                found = i;
    } else {
        for (int32_t i = std::max(selected + 1, 0); i < n && found == -1; ++i)
            if (candidate(i))
                found = i;
        for (int32_t i = 0; i < n && found == -1; ++i)
            if (candidate(i))
                found = i;
    }
    if (found != -1)
        selected = found;
    else if (selected >= n || (selected >= 0 && !is_selectable(selected)))
        selected = -1;
    if (selected != -1 && (selected < top || selected >= bottom))
        top = selected;
}

void viewscreen_textviewerst::scroll_down() {
    const int32_t n = static_cast<int32_t>(lines.size());
    while (top < n - 1 && shares_row(top))
        ++top;
    top = (top + 1) % n;
}

void viewscreen_textviewerst::scroll_up() {
    const int32_t n = static_cast<int32_t>(lines.size());
    top = ((top - 1) % n + n) % n;
    while (top > 0 && shares_row(top - 1))
        --top;
}

void viewscreen_textviewerst::feed_input(const interface_key_set &keys) {
    const int32_t n = static_cast<int32_t>(lines.size());
    const int32_t rows = screen_state.rows;
    bool advance_asked = false;

    if (keys.count(interface_key::LEAVESCREEN)) {
        bool choice_pending = false;
        for (const auto &line : lines)
            if (line->choice != -1 && line->section == revealed)
                choice_pending = true;
        if (!choice_pending)
            advance_asked = true;
    }
    if (keys.count(interface_key::SELECT)) {
        if (selected >= 0 && selected < n && (lines[selected]->flags & TEXTVIEWER_LINE_LINK)) {
            open_text_viewer_on_path(links[selected]);
            return;
        }
        if (selected >= 0 && selected < n && lines[selected]->choice != -1 && markup_script_hooks.assign)
            markup_script_hooks.assign(script_context, choice_scope, choice_name, "GLOBAL",
                                       std::to_string(lines[selected]->choice));
        advance_asked = true;
    }
    if (advance_asked) {
        advance();
        if (close_state != CLOSE_NONE)
            return;
    }
    if (n == 0)
        return;

    const bool scroll_sel = keys.count(interface_key::SECONDSCROLL_UP) || keys.count(interface_key::SECONDSCROLL_DOWN);
    if (scroll_sel && selected >= 0 && selected < n && is_revealed(selected) && is_selectable(selected))
        move_selection(keys.count(interface_key::SECONDSCROLL_UP) != 0);

    const bool below = more_below();
    const bool above = top > 0;
    if (keys.count(interface_key::STANDARDSCROLL_DOWN) && below)
        scroll_down();
    if (keys.count(interface_key::STANDARDSCROLL_UP) && above)
        scroll_up();
    if (keys.count(interface_key::STANDARDSCROLL_PAGEDOWN) && below) {
        for (int32_t k = 0; k < rows - 4 && top != n - 1; ++k) {
            int32_t before = top;
            scroll_down();
            if (top < before) {
                // Never wrap round to the start while paging down.
                top = before;
                break;
            }
        }
    }
    if (keys.count(interface_key::STANDARDSCROLL_PAGEUP) && above) {
        int32_t before = top;
        for (int32_t k = 0; k < rows - 4; ++k) {
            scroll_up();
            if (top > before) {
                top = 0;
                break;
            }
        }
    }

    // Never scroll past the point where the last revealed row sits at the bottom.
    int32_t max_top = 0;
    int32_t count = 0;
    for (int32_t i = n - 1; i >= 0; --i) {
        if (is_revealed(i) && !shares_row(i))
            ++count;
        if (count == rows - 4) {
            max_top = i;
            break;
        }
    }
    top = std::min(top, max_top);
}

viewscreen_textviewerst *open_text_viewer() {
    auto *viewer = new viewscreen_textviewerst();
    screen_stack_add(viewer, SCREEN_ADD_TOP);
    return viewer;
}

namespace {

viewscreen_textviewerst *load_and_add(viewscreen_textviewerst *viewer, int8_t mode, viewscreenst *reference,
                                      const std::string &file_name) {
    viewer->file_name = file_name;
    packed_text_file_read(viewer->source_lines, file_name, false, false);
    format_markup_text(*viewer);
    viewer->select_first_selectable();
    screen_stack_add(viewer, mode, reference);
    return viewer;
}

} // namespace

viewscreen_textviewerst *open_text_viewer_on_file(int8_t mode, viewscreenst *reference, const std::string &file_name) {
    return load_and_add(new viewscreen_textviewerst(), mode, reference, file_name);
}

viewscreen_textviewerst *open_text_viewer_on_path(const std::string &file_name) {
    return open_text_viewer_on_file(SCREEN_ADD_TOP, nullptr, file_name);
}

viewscreen_textviewerst *open_text_viewer_with_script(meeting_requestst *meeting, active_dipscriptst *run,
                                                      const std::string &file_name) {
    auto *viewer = new viewscreen_textviewerst();
    viewer->script_context.run = run;
    viewer->script_context.meeting = meeting;
    return load_and_add(viewer, SCREEN_ADD_TOP, nullptr, file_name);
}

void open_help_from_text_page(int32_t page) {
    std::string path;
    text_page_load(path, page);
    open_text_viewer_on_file(SCREEN_ADD_TOP, nullptr, path);
}
