#include "core/string_helpers.h"

#include <algorithm>
#include <limits>

// ---- Numbers ----

int32_t string_to_int(const std::string &text) {
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r')))
        i++;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        i++;
    }
    // Saturates instead of overflowing on out-of-range input.
    constexpr int64_t limit = int64_t(std::numeric_limits<int32_t>::max()) + 1;
    int64_t value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; i++)
        value = std::min<int64_t>(value * 10 + (text[i] - '0'), limit);
    if (negative)
        return static_cast<int32_t>(-value);
    return static_cast<int32_t>(std::min<int64_t>(value, limit - 1));
}

void int_to_string(int32_t n, std::string &out) {
    out = std::to_string(n);
}

std::string int_to_string(int32_t n) {
    return std::to_string(n);
}

void string_append_int(int32_t n, std::string &text) {
    text += std::to_string(n);
}

namespace {

const char *const small_words[20] = {"zero",     "one",     "two",     "three",     "four",     "five",    "six",
                                     "seven",    "eight",   "nine",    "ten",       "eleven",   "twelve",  "thirteen",
                                     "fourteen", "fifteen", "sixteen", "seventeen", "eighteen", "nineteen"};
const char *const tens_words[10] = {"",      "",      "twenty",  "thirty", "forty",
                                    "fifty", "sixty", "seventy", "eighty", "ninety"};

const char *const small_ordinals[20] = {"Zeroth",    "First",     "Second",      "Third",      "Fourth",
                                        "Fifth",     "Sixth",     "Seventh",     "Eighth",     "Ninth",
                                        "Tenth",     "Eleventh",  "Twelfth",     "Thirteenth", "Fourteenth",
                                        "Fifteenth", "Sixteenth", "Seventeenth", "Eighteenth", "Nineteenth"};

// Works on 64 bits so that the negation of the smallest int32 is representable.
void append_words(int64_t n, std::string &out) {
    if (n < 0) {
        out += "negative ";
        n = -n;
    }
    if (n < 20) {
        out += small_words[n];
        return;
    }
    if (n < 100) {
        out += tens_words[n / 10];
        if (n % 10) {
            out += '-';
            out += small_words[n % 10];
        }
        return;
    }
    struct Scale {
        int64_t size;
        const char *word;
    };
    static const Scale scales[] = {
        {1000000000, " billion"}, {1000000, " million"}, {1000, " thousand"}, {100, " hundred"}};
    for (const Scale &s : scales) {
        if (n >= s.size) {
            append_words(n / s.size, out);
            out += s.word;
            if (n % s.size) {
                out += ' ';
                append_words(n % s.size, out);
            }
            return;
        }
    }
}

void append_ordinal_suffix(int64_t magnitude, std::string &out) {
    int last = static_cast<int>(magnitude % 10);
    int last_two = static_cast<int>(magnitude % 100);
    if (last == 1 && last_two != 11)
        out += "st";
    else if (last == 2 && last_two != 12)
        out += "nd";
    else if (last == 3 && last_two != 13)
        out += "rd";
    else
        out += "th";
}

} // namespace

void number_to_words(int32_t n, std::string &out) {
    out.clear();
    append_words(n, out);
}

void number_to_ordinal(int32_t n, std::string &out, bool digits) {
    out.clear();
    int64_t magnitude = n < 0 ? -int64_t(n) : int64_t(n);
    if (!digits) {
        if (n < 0)
            out += "Negative ";
        if (magnitude < 20) {
            out += small_ordinals[magnitude];
            return;
        }
    } else if (n < 0) {
        out += '-';
    }
    out += std::to_string(magnitude);
    append_ordinal_suffix(magnitude, out);
}

// ---- Bracketed-token fields ----

namespace {

size_t field_end(const std::string &line, size_t start, char separator) {
    size_t i = start;
    while (i < line.size() && line[i] != separator && line[i] != ']')
        i++;
    return i;
}

int32_t line_length(const std::string &line) {
    return static_cast<int32_t>(std::min<size_t>(line.size(), std::numeric_limits<int32_t>::max()));
}

// Reads ':'-separated fields from position until one ends at ']' or the line
// ends. Every field read moves position forward, so this always stops.
std::string read_joined_fields(const std::string &line, int32_t &position) {
    std::string joined, field;
    bool first = true;
    int32_t length = line_length(line);
    while (true) {
        token_read_next_field(field, line, position, ':');
        if (!first)
            joined += ':';
        joined += field;
        first = false;
        if (position >= length || line[position] == ']')
            return joined;
    }
}

} // namespace

bool string_read_field_at(std::string &out, const std::string &line, int32_t start, char separator) {
    out.clear();
    if (line.empty() || start < 0 || start >= line_length(line))
        return false;
    size_t end = field_end(line, start, separator);
    out.assign(line, start, end - start);
    return !out.empty();
}

bool string_read_field(std::string &out, const std::string &line, char separator) {
    return string_read_field_at(out, line, 0, separator);
}

bool token_read_next_field(std::string &out, const std::string &line, int32_t &position, char separator) {
    out.clear();
    if (line.empty())
        return false;
    int32_t length = line_length(line);
    int32_t start = std::clamp<int64_t>(int64_t(position) + 1, 0, length);
    size_t end = field_end(line, start, separator);
    out.assign(line, start, end - start);
    position = static_cast<int32_t>(end);
    return !out.empty();
}

bool token_read_own_field(std::string &out, const std::string &line, int32_t &position) {
    if (position >= line_length(line) || (position >= 0 && line[static_cast<size_t>(position)] == ']')) {
        out.clear();
        return false;
    }
    return token_read_next_field(out, line, position, ':');
}

bool token_tile_value(uint8_t &tile, const std::string &field) {
    if (!field.empty() && field[0] == '\'') {
        if (field.size() < 2)
            return false;
        tile = static_cast<uint8_t>(field[1]);
        return true;
    }
    tile = static_cast<uint8_t>(string_to_int(field));
    return true;
}

bool token_line_next_token(const std::string &line, std::string &out, bool at_position, int32_t &position,
                           int32_t start) {
    out.clear();
    int32_t length = line_length(line);
    for (int32_t i = std::max(start, 0); i < length; i++) {
        int32_t name_start;
        if (at_position) {
            name_start = i;
        } else {
            if (line[i] != '[' || i == length - 1)
                continue;
            name_start = i + 1;
        }
        size_t end = field_end(line, name_start, ':');
        if (end == static_cast<size_t>(name_start))
            continue;
        out.assign(line, name_start, end - name_start);
        position = name_start - 1;
        return true;
    }
    return false;
}

bool token_read_bracketed(std::string &out, const std::string &line, int32_t &position) {
    std::string joined = read_joined_fields(line, position);
    out = "[" + joined + "]";
    return !joined.empty();
}

bool token_read_rest_joined(std::string &out, const std::string &line, int32_t &position) {
    out = read_joined_fields(line, position);
    return !out.empty();
}

void text_replace_token(const std::string &token, std::string &text, char closing, const std::string &replacement,
                        char opening) {
    std::string placeholder;
    if (opening)
        placeholder += opening;
    placeholder += token;
    if (closing)
        placeholder += closing;
    if (placeholder.empty())
        return;
    size_t at = text.find(placeholder);
    if (at != std::string::npos)
        text.replace(at, placeholder.size(), replacement);
}

// ---- Case ----

namespace {

struct LetterPair {
    unsigned char upper, lower;
};
// Accented letters of code page 437 that have both cases.
constexpr LetterPair letter_pairs[] = {{0x80, 0x87}, {0x8E, 0x84}, {0x8F, 0x86}, {0x90, 0x82},
                                       {0x92, 0x91}, {0x99, 0x94}, {0x9A, 0x81}, {0xA5, 0xA4}};

bool is_lower_letter(unsigned char c) {
    if (c >= 'a' && c <= 'z')
        return true;
    for (const LetterPair &p : letter_pairs)
        if (p.lower == c)
            return true;
    return false;
}

char to_upper(unsigned char c) {
    if (c >= 'a' && c <= 'z')
        return static_cast<char>(c - 'a' + 'A');
    for (const LetterPair &p : letter_pairs)
        if (p.lower == c)
            return static_cast<char>(p.upper);
    return static_cast<char>(c);
}

char to_lower(unsigned char c) {
    if (c >= 'A' && c <= 'Z')
        return static_cast<char>(c - 'A' + 'a');
    for (const LetterPair &p : letter_pairs)
        if (p.upper == c)
            return static_cast<char>(p.lower);
    return static_cast<char>(c);
}

char fold_plain(unsigned char c) {
    if (c >= 'A' && c <= 'Z')
        return static_cast<char>(c - 'A' + 'a');
    switch (c) {
    case 0x80:
    case 0x87:
        return 'c';
    case 0x81:
    case 0x96:
    case 0x97:
    case 0x9A:
    case 0xA3:
        return 'u';
    case 0x82:
    case 0x88:
    case 0x89:
    case 0x8A:
    case 0x90:
        return 'e';
    case 0x8B:
    case 0x8C:
    case 0x8D:
    case 0xA1:
        return 'i';
    case 0x93:
    case 0x94:
    case 0x95:
    case 0x99:
    case 0xA2:
        return 'o';
    case 0x98:
        return 'y';
    case 0xA4:
    case 0xA5:
        return 'n';
    case 0x83:
    case 0x84:
    case 0x85:
    case 0x86:
    case 0x8E:
    case 0x8F:
    case 0x91:
    case 0x92:
    case 0xA0:
        return 'a';
    default:
        return static_cast<char>(c);
    }
}

bool is_word_start(const std::string &text, size_t i) {
    if (i == 0)
        return true;
    char before = text[i - 1];
    if (before == ' ' || before == '"')
        return true;
    return before == '\'' && i >= 2 && (text[i - 2] == ' ' || text[i - 2] == ',');
}

} // namespace

void lower_case_string(std::string &text) {
    for (char &c : text)
        c = to_lower(static_cast<unsigned char>(c));
}

void upper_case_string(std::string &text) {
    for (char &c : text)
        c = to_upper(static_cast<unsigned char>(c));
}

void fold_string_to_plain_lower(std::string &text) {
    for (char &c : text)
        c = fold_plain(static_cast<unsigned char>(c));
}

void capitalize_string_words(std::string &text) {
    for (size_t i = 0; i < text.size(); i++)
        if (is_word_start(text, i))
            text[i] = to_upper(static_cast<unsigned char>(text[i]));
}

void capitalize_string_first_letter(std::string &text) {
    for (size_t i = 0; i < text.size(); i++) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == ' ' || c == '"' || !is_word_start(text, i))
            continue;
        if (is_lower_letter(c))
            text[i] = to_upper(c);
        return;
    }
}

// ---- Width ----

bool (*truetype_in_use_hook)() = nullptr;
int32_t (*ttf_text_width_tiles_hook)(const std::string &text) = nullptr;

bool truetype_in_use() {
    return truetype_in_use_hook && truetype_in_use_hook();
}

namespace {

bool is_letter(char c, char lower) {
    return c == lower || c == lower - 'a' + 'A';
}

bool is_vowel(char c) {
    return is_letter(c, 'a') || is_letter(c, 'e') || is_letter(c, 'i') || is_letter(c, 'o') || is_letter(c, 'u');
}

bool fits(const std::string &text, int32_t target) {
    return static_cast<int64_t>(text.size()) <= target;
}

} // namespace

void string_abbreviate_step(std::string &text, int32_t target) {
    target = std::max(target, 0);
    if (text.size() > 1 && is_letter(text[0], 'a') && text[1] == ' ') {
        text.erase(0, 2);
        if (fits(text, target))
            return;
    }
    if (text.size() > 2 && is_letter(text[0], 'a') && is_letter(text[1], 'n') && text[2] == ' ') {
        text.erase(0, 3);
        if (fits(text, target))
            return;
    }
    if (text.size() > 3 && is_letter(text[0], 't') && is_letter(text[1], 'h') && is_letter(text[2], 'e') &&
        text[3] == ' ') {
        text.erase(0, 4);
        if (fits(text, target))
            return;
    }
    for (size_t i = text.size(); i-- > 1;) {
        if (fits(text, target))
            return;
        if (is_vowel(text[i]) && text[i - 1] != ' ')
            text.erase(i, 1);
    }
    if (!fits(text, target))
        text.resize(target);
}

void abbreviate_string_to_width(std::string &text, int32_t width, int32_t (*ttf_width_tiles)(const std::string &)) {
    if (ttf_width_tiles) {
        // Each step takes off at least one character, so this ends.
        while (!text.empty() && ttf_width_tiles(text) > width)
            string_abbreviate_step(text, static_cast<int32_t>(text.size()) - 1);
    } else if (!fits(text, width)) {
        string_abbreviate_step(text, width);
    }
}

void abbreviate_string_to_width(std::string &text, int32_t width) {
    abbreviate_string_to_width(text, width, truetype_in_use() ? ttf_text_width_tiles_hook : nullptr);
}
