#include "core/markup_text.h"

#include <algorithm>

#include "core/string_helpers.h"
#include "interface/interface_key.h"
#include "interface/interface_key_table.h"
#include "interface/key_binding.h"
#include "platform/screen_state.h"

markup_script_hooksst markup_script_hooks;

namespace {

constexpr uint8_t default_colour = 7;
constexpr uint8_t title_colour = 56; // black on grey
constexpr uint8_t link_colour = 3;
constexpr uint8_t key_colour = 66; // bright green

struct markup_layoutst {
    std::string line;
    std::string line_colors;
    std::string word;
    std::string word_colors;
    std::string link_target;
    uint8_t color = default_colour;
    uint8_t saved_color = default_colour;
    int32_t section = 0;
    int32_t choice = -1;
    int32_t choice_count = 0;
    int32_t x_offset = 0;
};

class formatter {
public:
    formatter(markup_documentst &doc, int32_t width) : doc_(doc), width_(std::max<int32_t>(width, 1)) {}

    void run() {
        for (size_t n = 1; n < doc_.source_lines.size(); ++n)
            format_source_line(doc_.source_lines[n]);
        textviewer_place_word(0);
        textviewer_finish_line(0, false);
        if (!doc_.lines.empty())
            doc_.lines.back()->flags &= ~TEXTVIEWER_LINE_SHARES_ROW;
    }

private:
    markup_documentst &doc_;
    size_t width_;
    markup_layoutst ly_;

    void add_char(char c) { add_char(c, ly_.color); }
    void add_char(char c, uint8_t colour) {
        ly_.word.push_back(c);
        ly_.word_colors.push_back(static_cast<char>(colour));
    }

    // Reads one field starting at `start`: up to the next ":" or "]". False
    // when the line ends first; `next` is the index of the separator.
    bool read_field(const std::string &src, size_t start, std::string &field, size_t &next) const {
        if (start >= src.size())
            return false;
        size_t end = src.find_first_of(":]", start);
        if (end == std::string::npos)
            return false;
        field = src.substr(start, end - start);
        next = end;
        return true;
    }

    // Reads `count` fields after the separator at `sep`; on success `sep`
    // becomes the separator after the last one.
    bool read_fields(const std::string &src, size_t &sep, std::string *fields, int count) const {
        size_t at = sep;
        for (int k = 0; k < count; ++k) {
            if (!read_field(src, at + 1, fields[k], at))
                return false;
        }
        sep = at;
        return true;
    }

    void format_source_line(const std::string &src) {
        size_t i = 0;
        const size_t len = src.size();
        while (i < len) {
            char c = src[i];
            bool last = i + 1 == len;
            if (c == ']') {
                if (last) {
                    textviewer_place_word(0);
                    ++i;
                } else if (src[i + 1] == ']') {
                    add_char(']');
                    i += 2;
                    if (i == len)
                        textviewer_place_word(0);
                } else {
                    ++i;
                }
            } else if (c == '[') {
                if (last) {
                    textviewer_place_word(0);
                    ++i;
                    continue;
                }
                char next = src[i + 1];
                if (next == '[' || next == '.' || next == ':' || next == '?' || next == ' ' || next == '!') {
                    // A bracket pair, or a forced character that never ends the word.
                    add_char(next);
                    i += 2;
                    if (i == len)
                        textviewer_place_word(0);
                    continue;
                }
                i = handle_tag(src, i);
            } else if (c == ' ') {
                textviewer_place_word(0);
                ++i;
            } else {
                add_char(c);
                if (last)
                    textviewer_place_word(0);
                ++i;
            }
        }
    }

    // Handles the tag whose "[" is at `open`; returns where reading goes on.
    size_t handle_tag(const std::string &src, size_t open) {
        const size_t len = src.size();
        size_t sep = src.find_first_of(":]", open + 1);
        if (sep == std::string::npos)
            sep = len;
        std::string name = src.substr(open + 1, sep - (open + 1));
        std::string f[3];
        auto need = [&](int count) {
            if (sep >= len || !read_fields(src, sep, f, count)) {
                textviewer_place_word(0);
                return false;
            }
            return true;
        };

        if (name == "CHAR") {
            if (!need(1))
                return len;
            char ch = f[0].size() >= 2 && f[0][0] == '~' ? f[0][1] : static_cast<char>(string_to_int(f[0]));
            add_char(ch);
            if (sep + 1 == len)
                textviewer_place_word(0);
        } else if (name == "IKEY") {
            if (!need(1))
                return len;
            interface_key key{};
            if (interface_key_from_token(f[0], key))
                for (char ch : binding_display_name(key))
                    add_char(ch, key_colour);
        } else if (name == "PAUSE") {
            textviewer_break_line(0);
            ++ly_.section;
        } else if (name == "CHOICE") {
            textviewer_break_line(0);
            ly_.choice = ly_.choice_count++;
        } else if (name == "/CHOICE") {
            textviewer_break_line(0);
            ly_.choice = -1;
        } else if (name == "LOCX") {
            if (!need(1))
                return len;
            textviewer_break_line(TEXTVIEWER_LINE_SHARES_ROW);
            ly_.x_offset = string_to_int(f[0]);
        } else if (name == "C") {
            if (!need(3))
                return len;
            if (f[0] == "VAR") {
                if (markup_script_hooks.apply_colour)
                    markup_script_hooks.apply_colour(doc_.script_context, f[1], f[2]);
                ly_.color = markup_colour(screen_state.fg, screen_state.bg, screen_state.bright);
            } else {
                // Out-of-range numbers keep their low three bits, so a colour never
                // indexes past the palette nor spills into the next field of the
                // colour byte; any brightness counts as 1, since 254 and 255 would
                // mark a TrueType tile.
                screen_state.fg = static_cast<uint8_t>(string_to_int(f[0]) & 7);
                screen_state.bg = static_cast<uint8_t>(string_to_int(f[1]) & 7);
                screen_state.bright = string_to_int(f[2]) != 0 ? 1 : 0;
                ly_.color = markup_colour(screen_state.fg, screen_state.bg, screen_state.bright);
            }
        } else if (name == "VAR") {
            if (!need(3))
                return len;
            if (markup_script_hooks.append_text) {
                std::string text;
                markup_script_hooks.append_text(doc_.script_context, text, f[0], f[1], f[2]);
                for (char ch : text)
                    add_char(ch);
            }
        } else if (name == "HELP") {
            if (!need(1))
                return len;
            doc_.help_topic = f[0];
        } else if (name == "TITLE") {
            textviewer_break_line(0);
            ly_.saved_color = ly_.color;
            ly_.color = title_colour;
        } else if (name == "/TITLE") {
            textviewer_place_word(0);
            std::string pad(2, ' ');
            std::string pad_colours(2, static_cast<char>(ly_.color));
            doc_.title = pad + ly_.line + pad;
            doc_.title_colors = pad_colours + ly_.line_colors + pad_colours;
            ly_.line.clear();
            ly_.line_colors.clear();
            ly_.color = ly_.saved_color;
        } else if (name == "LINK") {
            if (!need(1))
                return len;
            textviewer_break_line(0);
            ly_.saved_color = ly_.color;
            ly_.color = link_colour;
            ly_.link_target = f[0];
        } else if (name == "/LINK") {
            textviewer_break_line(0);
            ly_.link_target.clear();
            ly_.color = ly_.saved_color;
        } else if (name == "R") {
            textviewer_break_line(0);
        } else if (name == "B") {
            textviewer_break_line(0);
            auto blank = std::make_unique<textviewer_linest>();
            blank->section = ly_.section;
            blank->choice = ly_.choice;
            doc_.lines.push_back(std::move(blank));
            doc_.links.emplace_back();
        } else if (name == "P") {
            textviewer_break_line(0);
            ly_.line.assign(4, ' ');
            ly_.line_colors.assign(4, static_cast<char>(ly_.color));
        }
        // Unknown names are dropped; any field after them reads as text.
        return sep + 1;
    }

    void textviewer_break_line(int16_t mode) {
        textviewer_place_word(mode);
        textviewer_finish_line(mode, false);
    }

    void textviewer_place_word(int16_t mode) {
        while (!ly_.word.empty()) {
            if (!ly_.line.empty() && ly_.line.size() + ly_.word.size() > width_) {
                std::string joined = ly_.line + ' ' + ly_.word;
                std::string joined_colours = ly_.line_colors + static_cast<char>(ly_.color) + ly_.word_colors;
                size_t k = std::min(width_, joined.size() - 1) + 1;
                while (k-- > 0 && joined[k] != ' ') {
                }
                if (k == static_cast<size_t>(-1)) {
                    // No blank to break at: the line goes as it is and the word
                    // starts the next one.
                    textviewer_finish_line(mode, false);
                    continue;
                }
                ly_.line = joined.substr(0, k);
                ly_.line_colors = joined_colours.substr(0, k);
                textviewer_finish_line(mode, true);
                ly_.word = joined.substr(k + 1);
                ly_.word_colors = joined_colours.substr(k + 1);
                continue;
            }
            if (ly_.line.empty()) {
                // A word wider than a whole line is cut into full lines.
                while (ly_.word.size() > width_) {
                    ly_.line = ly_.word.substr(0, width_);
                    ly_.line_colors = ly_.word_colors.substr(0, width_);
                    ly_.word.erase(0, width_);
                    ly_.word_colors.erase(0, width_);
                    textviewer_finish_line(mode, false);
                }
            } else {
                ly_.line.push_back(' ');
                ly_.line_colors.push_back(static_cast<char>(ly_.color));
            }
            ly_.line += ly_.word;
            ly_.line_colors += ly_.word_colors;
            ly_.word.clear();
            ly_.word_colors.clear();
        }
    }

    void justify() {
        // Gaps: the leftmost blank of every run of blanks between two words,
        // listed from the right end to the left.
        std::vector<size_t> gaps;
        std::string &t = ly_.line;
        for (size_t i = t.size(); i-- > 1;)
            if (t[i] == ' ' && t[i - 1] != ' ')
                gaps.push_back(i);
        if (gaps.empty())
            return;
        std::vector<bool> used(gaps.size(), false);
        size_t used_count = 0;
        uint32_t state = 1340042023u;
        const uint32_t n = static_cast<uint32_t>(gaps.size());
        while (t.size() < width_) {
            size_t g;
            do {
                state = (state * 907725u + 99979777u) & 0x3fffffffu;
                g = state / (1073741824u / n + 1);
            } while (used[g]);
            used[g] = true;
            size_t at = gaps[g];
            t.insert(t.begin() + static_cast<std::ptrdiff_t>(at), ' ');
            ly_.line_colors.insert(ly_.line_colors.begin() + static_cast<std::ptrdiff_t>(at), ly_.line_colors[at]);
            for (size_t j = 0; j < g; ++j)
                ++gaps[j];
            if (++used_count == gaps.size()) {
                std::fill(used.begin(), used.end(), false);
                used_count = 0;
            }
        }
    }

    void textviewer_finish_line(int16_t mode, bool justify_line) {
        size_t end = ly_.line.find_last_not_of(' ');
        if (end == std::string::npos) {
            ly_.line.clear();
            ly_.line_colors.clear();
            return;
        }
        size_t begin = ly_.line.find_first_not_of(' ');
        ly_.line = ly_.line.substr(begin, end + 1 - begin);
        ly_.line_colors = ly_.line_colors.substr(begin, end + 1 - begin);
        if (justify_line && ly_.line.size() < width_)
            justify();

        auto record = std::make_unique<textviewer_linest>();
        record->text = ly_.line;
        record->colors = ly_.line_colors;
        record->flags = mode;
        record->section = ly_.section;
        record->choice = ly_.choice;
        record->x_offset = ly_.x_offset;
        ly_.x_offset = 0;
        if (!ly_.link_target.empty()) {
            record->flags |= TEXTVIEWER_LINE_LINK;
            doc_.links.push_back(ly_.link_target);
            ly_.link_target.clear();
        } else {
            doc_.links.emplace_back();
        }
        doc_.lines.push_back(std::move(record));
        ly_.line.clear();
        ly_.line_colors.clear();
    }
};

} // namespace

void format_markup_text(markup_documentst &doc, int32_t columns) {
    formatter(doc, columns - 4).run();
}

void format_markup_text(markup_documentst &doc) {
    format_markup_text(doc, screen_state.columns > 0 ? screen_state.columns : 80);
}
