#pragma once
// Small text helpers: numbers as digits, words and ordinals; the readers that
// take bracketed tokens ("[KEY:VALUE:VALUE]") apart; placeholder replacement;
// case changes and accent folding of code page 437 text; and shortening names
// to a display width. Strings are byte strings, changed in place or appended to.

#include <cstdint>
#include <string>

// ---- Numbers ----

// Leading blanks, an optional sign and digits; 0 without digits. Values past
// the int32 range saturate.
int32_t string_to_int(const std::string &text);
void int_to_string(int32_t n, std::string &out);
std::string int_to_string(int32_t n);
void string_append_int(int32_t n, std::string &text);

// "negative two thousand forty-one"
void number_to_words(int32_t n, std::string &out);
// Words ("Third", "Negative Twelfth", "21st" from 20 on) or, with digits set,
// "3rd", "-12th".
void number_to_ordinal(int32_t n, std::string &out, bool digits);

// ---- Bracketed-token fields ----
// A field ends at the separator, at ']' or at the end of the line and includes
// neither. Positions are indexes into the line.

// Copies the field starting at start; false (and out empty) for an empty line
// or a start past the end, otherwise true when the field is not empty.
bool string_read_field_at(std::string &out, const std::string &line, int32_t start, char separator);
bool string_read_field(std::string &out, const std::string &line, char separator);
// Steps past the character at position (a separator or '['), copies the field
// there and leaves position on the character that ended it (the line's length
// at the end). False for an empty line or field.
bool token_read_next_field(std::string &out, const std::string &line, int32_t &position, char separator);
// The next ':'-separated field of the token being read. Once the position is on
// the token's closing ']' (or past the line) every further field is missing and
// the position stays, so a short token never takes the text of the next one.
bool token_read_own_field(std::string &out, const std::string &line, int32_t &position);
// A tile field of the raws: 'c' gives c; any other text its number in 8 bits.
// False, the tile unchanged, for a quote with nothing after it.
bool token_tile_value(uint8_t &tile, const std::string &field);
// Finds the next token name at or after start: after a '[' that is not the
// line's last character, or (at_position) at each position itself. Empty names
// are skipped. Position ends one before the name, ready for
// token_read_next_field. False when no name is left.
bool token_line_next_token(const std::string &line, std::string &out, bool at_position, int32_t &position,
                           int32_t start);
// Reads ':'-separated fields from position until one ends at ']' (or the line
// ends) and rebuilds "[A:B:C]"; true when something stood between the brackets.
bool token_read_bracketed(std::string &out, const std::string &line, int32_t &position);
// The same as "A:B:C" without brackets; true when not empty.
bool token_read_rest_joined(std::string &out, const std::string &line, int32_t &position);

// Replaces the first occurrence of opening + token + closing (a 0 character is
// left out) in text with replacement.
void text_replace_token(const std::string &token, std::string &text, char closing, const std::string &replacement,
                        char opening);

// ---- Case ----

void lower_case_string(std::string &text);
void upper_case_string(std::string &text);
// Lower case without accents, for comparing and searching names.
void fold_string_to_plain_lower(std::string &text);
// Upper-cases the letter at each word start: index 0, after a blank or a
// double quote, after an apostrophe that follows a blank or a comma.
void capitalize_string_words(std::string &text);
// Upper-cases the first word-start letter, past leading blanks and quotes.
void capitalize_string_first_letter(std::string &text);

// ---- Width ----

// Set by the TrueType text code: whether TrueType text is in use, and the width
// of a text in tiles (rounded up). Null means TrueType is off.
extern bool (*truetype_in_use_hook)();
extern int32_t (*ttf_text_width_tiles_hook)(const std::string &text);
bool truetype_in_use();

// One step towards target characters: drop a leading article, then inner
// vowels from the end, then cut.
void string_abbreviate_step(std::string &text, int32_t target);
// Shortens text to fit width tiles (TrueType width when in use).
void abbreviate_string_to_width(std::string &text, int32_t width);
// The same with an explicit TrueType measure; null measures characters.
void abbreviate_string_to_width(std::string &text, int32_t width, int32_t (*ttf_width_tiles)(const std::string &));
