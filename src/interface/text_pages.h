#pragma once
// Packed text-line files and the numbered text pages.
//
// A packed text-line file is a list of lines kept in a compressed stream with
// no version header: an int32 line count, then per line an int32 character
// count and the line as a stream string. Line 0 names the file itself (its
// last path component, compared case-folded); a file that does not name
// itself reads as empty. Help files, diplomacy scripts and their texts are
// stored plainly; the text page index is scrambled line by line.
//
// The index holds one page per line, "number~text". The program keeps a
// checksum of every page from 1 to 53 and refuses an index whose page line
// does not match it.

#include <cstdint>
#include <string>

#include "core/vector_helpers.h"

// Line 1 of every diplomacy script.
inline constexpr char packed_text_marker_line[] = "[INITIAL_LOAD]";
// Longest last path component a reader accepts.
inline constexpr size_t packed_text_max_name_length = 255;

// Empties `lines`, then fills it with the file's lines; false (and `lines`
// empty) when the file does not open, does not name itself in line 0, lacks
// the marker line (with marker_check), ends early or is damaged.
bool packed_text_file_read(string_list &lines, const std::string &path, bool marker_check, bool unscramble);
// Writes `lines` as they are (line 0 should be the file's name), scrambling
// each line when asked. False when the file cannot be written completely or a
// line is too long to be stored.
bool packed_text_file_write(const string_list &lines, const std::string &path, bool scramble);

// The index's position-dependent scrambling of the first `count` characters
// (never past the end). Zero bytes never appear on either side, so a stored
// line is never cut short by the stream's string reader.
void text_line_scramble(std::string &line, int64_t count);
void text_line_unscramble(std::string &line, int64_t count);

// Sum of the squares of the line's characters read as signed bytes.
int32_t text_page_checksum(const std::string &line);
// The number at the start of a page line: text up to the first "~" or "]",
// leading blanks skipped, optional sign, digits; 0 when there are none.
int32_t text_page_line_number(const std::string &line);
// The page text: after the first "~" up to the next "~" or "]"; empty when the
// line has no "~" (or a "]" comes first).
std::string text_page_line_text(const std::string &line);

inline constexpr int32_t text_page_checked_count = 53;

// The index, relative to the working folder.
std::string text_page_index_folder();
std::string text_page_index_file_name();
std::string text_page_index_path();

enum class text_page_failure : uint8_t {
    none,
    index_unreadable, // missing, not naming itself, damaged, or without lines
    page_missing,
    page_altered,
};

// Finds page n in index lines already read and unscrambled, from line 0 on
// (the name line has no number, so it reads as page 0). `expected` holds
// the checksums of pages 1 to 53 (expected[n - 1]). Only the first line with
// the number counts; "\" in the page text becomes "/".
text_page_failure text_page_find(std::string &out, int32_t n, const string_list &index_lines,
                                 const int32_t (&expected)[text_page_checked_count]);
// The checksums the program ships with (made from our page source at build time).
const int32_t (&text_page_expected_checksums())[text_page_checked_count];
// Reads the index and finds page n; `out` is left alone on failure.
text_page_failure text_page_try_load(std::string &out, int32_t n);
// As text_page_try_load, but a failure ends the program with a message box
// (exit code 1): nothing can go on without the index.
void text_page_load(std::string &out, int32_t n);
