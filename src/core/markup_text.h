#pragma once
// The bracket markup of long texts (help pages, meeting texts, descriptions)
// and its formatter, which turns source lines into the display lines of the
// text viewer: words filled greedily into lines of the grid width less four,
// one colour byte per character, broken lines justified with a fixed seed so
// the same text always looks the same.
//
// Colour byte: foreground (bits 0-2) + 8 x background (bits 3-5), plus 64
// (bit 6) when bright.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class active_dipscriptst;
class meeting_requestst;

inline constexpr uint8_t markup_colour(int32_t fg, int32_t bg, int32_t bright) {
    return static_cast<uint8_t>((fg & 7) + 8 * (bg & 7) + (bright != 0 ? 64 : 0));
}

// Flag bits of a display line.
enum : int16_t {
    TEXTVIEWER_LINE_LINK = 1,       // the link list holds the line's target
    TEXTVIEWER_LINE_SHARES_ROW = 2, // the next line is drawn on the same screen row
};

struct textviewer_linest {
    std::string text;   // empty for a blank line
    std::string colors; // one colour byte per character of text
    int16_t flags = 0;
    int32_t section = 0; // shown once that many sections are revealed
    int32_t choice = -1;
    int32_t x_offset = 0;
};

// What a text viewer opened by a diplomacy step knows of its meeting.
struct dipscript_contextst {
    active_dipscriptst *run = nullptr;
    meeting_requestst *meeting = nullptr;
};

// The formatter's input and output; the text viewer is one.
struct markup_documentst {
    std::string title;
    std::string title_colors;
    std::vector<std::string> source_lines; // the first is never formatted
    std::string choice_scope;
    std::string choice_name;
    dipscript_contextst script_context;
    std::string help_topic = "text_viewer";
    std::vector<std::unique_ptr<textviewer_linest>> lines;
    std::vector<std::string> links; // parallel to lines; empty when not a link
};

// The diplomacy scripts resolve variables for the VAR and C:VAR tags and take
// the number of a chosen choice. Until they install these, the tags add
// nothing and choices are not stored.
struct markup_script_hooksst {
    // Sets the screen's current colours from the variable's colour; false
    // when the variable has none.
    bool (*apply_colour)(const dipscript_contextst &context, const std::string &scope,
                         const std::string &name) = nullptr;
    // Appends the variable's text in the given form.
    void (*append_text)(const dipscript_contextst &context, std::string &out, const std::string &form,
                        const std::string &scope, const std::string &name) = nullptr;
    // Assigns the value (value_scope, value_name) to the variable (scope, name).
    void (*assign)(const dipscript_contextst &context, const std::string &scope, const std::string &name,
                   const std::string &value_scope, const std::string &value_name) = nullptr;
};
extern markup_script_hooksst markup_script_hooks;

// Longest word and line the layout holds; longer words are cut.
inline constexpr size_t markup_buffer_length = 256;

// Formats doc.source_lines (from the second on) into doc.lines and doc.links,
// which are expected to be empty, for a grid `columns` wide (lines of
// columns - 4). May set the title, its colours and the help topic.
void format_markup_text(markup_documentst &doc, int32_t columns);
// The same for the current grid width.
void format_markup_text(markup_documentst &doc);
