#pragma once
// Speech files and other "@" line files, the pieces a random line is split
// into, and word wrap.
//
// A speech file holds one alternative phrasing per line. A line is a run of
// fields separated by "@"; an empty field (two separators in a row, or one at
// the start) marks the next field as a number.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class text_info_elementst {
public:
    virtual ~text_info_elementst() = default;
    virtual std::string get_string() const { return {}; }
    virtual int32_t get_long() const { return 0; }
};

class text_info_element_stringst : public text_info_elementst {
public:
    explicit text_info_element_stringst(std::string text) : text_(std::move(text)) {}
    std::string get_string() const override { return text_; }

private:
    std::string text_;
};

class text_info_element_longst : public text_info_elementst {
public:
    explicit text_info_element_longst(int32_t value) : value_(value) {}
    int32_t get_long() const override { return value_; }

private:
    int32_t value_;
};

using text_info_element_list = std::vector<std::unique_ptr<text_info_elementst>>;

struct text_filest {
    int32_t id = 0;
    std::string path;
    char separator = '@';
    int32_t line_count = 0; // lines with text; blank lines are never counted nor picked
};

using text_file_list = std::vector<std::unique_ptr<text_filest>>;

// Adds the file's lines with text to line_count. A file that does not open
// writes "Error Initializing Text: <path>" to the error log.
void text_file_count_lines(text_filest &file);

// Empties `out`, then fills it from one line drawn at random among the lines
// with text (one random_below draw, made only when the file has counted
// lines and opens).
void text_file_pick_line(const text_filest &file, text_info_element_list &out);

// Splits one line (trailing white space already removed) into elements.
void text_line_split(const std::string &line, char separator, text_info_element_list &out);

struct speech_file_namest {
    const char *name; // file name under data/speech/
    int32_t id;
};

inline constexpr int builtin_speech_file_count = 63;
// The speech files in the order they are registered (not id order).
extern const speech_file_namest speech_file_names[builtin_speech_file_count];

// The id the next speech or other text file named by the raws takes; the
// built-in files hold 0-62, so it is 63 after start-up and grows by one per
// file a raw names.
extern int32_t speech_file_count;

// Appends the 63 speech files to `text_files` in registration order, then
// counts their lines from the last registered to the first; the running
// counter starts again after them.
void register_speech_files(text_file_list &text_files, const std::string &folder = "data/speech/");

// Wraps `text` into lines of at most `width` characters, appended to `out`
// (which is not emptied). Breaks after a blank; the blank stays at the end of
// its line and the blanks after it are dropped. A word longer than a line is
// split after width - 1 characters. Widths below 2 put each character on a
// line of its own.
void word_wrap_string(std::vector<std::string> &out, const std::string &text, int32_t width);
// Wraps several strings as one continuous text.
void word_wrap_lines(std::vector<std::string> &out, const std::vector<std::string> &texts, int32_t width);
