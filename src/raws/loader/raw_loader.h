#pragma once
// Loading a raw folder: the object files of each kind, one file per step, each
// handed by the object dispatcher to the parser of its kind. The step machine
// itself is worldst::load_raw_files (world.h).

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// One group of object files: the folder pattern below the root, the kind its
// "[OBJECT:" kind "]" header must name, and the header tokens of its objects
// (for the lint's check of what stands before the first object).
struct raw_file_groupst {
    const char *pattern;
    const char *kind;
    std::vector<std::string_view> object_headers;
};

// The 17 groups in loading order; stage n reads raw_file_groups()[n - 1].
inline constexpr int32_t raw_file_group_count = 17;
inline constexpr int32_t raw_load_stage_done = 18;
const std::vector<raw_file_groupst> &raw_file_groups();

// The text files that must exist below the root, tested in this order.
inline constexpr const char *raw_book_text_files[3] = {"objects/text/book_instruction.txt", "objects/text/book_art.txt",
                                                       "objects/text/secret_death.txt"};

// Longest object file path read (root + "objects/" + name); a longer one is
// refused with a line in the error log.
inline constexpr size_t raw_file_path_max_length = 399;

// What cannot go on: a missing book text file, logged and then handed to this
// handler. The default shows the text in a box captioned "FATAL ERROR" and
// ends the program with exit code 1. A handler that returns (tests) ends the
// load with nothing loaded.
using raw_fatal_error_handler = void (*)(const std::string &text);
raw_fatal_error_handler set_raw_fatal_error_handler(raw_fatal_error_handler handler);
[[noreturn]] void raw_fatal_error_message_box(const std::string &text);
// Logs the text and hands it to the installed fatal handler.
void raw_loader_fatal_error(const std::string &text);

// The object dispatcher: finds the first "[OBJECT:" expected_kind "]" after the
// name line and hands the whole file to that kind's parser (GRAPHICS: the tile
// page parser, with root). A file without one is logged once, naming a header
// of another kind or one on the name line where there is one.
void raw_file_object_type(const std::vector<std::string> &lines, const std::string &expected_kind,
                          const std::string &root);

// Reads the object file at worldst::raw_file_cursor with the error log's
// pending header naming it, dispatches it and moves the cursor on.
void load_raw_file(const std::string &root, const raw_file_groupst &group);

// With the lint switch on: a token that its line leaves open, and a token other
// than OBJECT before the file's first object, one line each.
void raw_lint_check_file(const std::vector<std::string> &lines, const raw_file_groupst &group);
