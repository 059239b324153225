#pragma once
// The game's name as the colony status line shows it, set at start-up from
// the text pages.

#include <array>
#include <string>

// [0] the text as it is; [1] with two blanks before and two after (drawn).
extern std::array<std::string, 2> status_line_texts;

void status_line_texts_set(const std::string &text);
