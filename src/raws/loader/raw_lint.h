#pragma once
// Where a raw problem stands in its file. The game's error-log lines are fixed
// texts; the raw lint tool switches on a " (line N)" suffix so that a data
// author can find the line.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Off in the game.
extern bool raw_lint_line_numbers;

// Line numbers in the file (from 1, blank lines counted) of the lines being
// parsed, parallel to them; empty when the text did not come from a file (a
// generated layer), and then no suffix is written.
extern std::vector<int32_t> raw_current_line_numbers;

// Writes message to the error log; while the switch is on and the line is
// known, " (line N)" follows it. line_index indexes the parser's line list.
void raw_errorlog(const std::string &message, size_t line_index);
