#pragma once
// The options the program was started with. "-gen <world> <seed> <title>"
// makes, exports and saves one world without any interaction.

#include <cstdint>
#include <string>
#include <vector>

struct command_line_optionsst {
    std::string command_line;              // as handed to the parser
    std::vector<std::string> option_texts; // the non-empty runs between "-" characters
    int32_t world_number = -1;             // -1: no world requested
    uint32_t seed = 0;
    bool seed_given = false;
    std::string parameter_set_title;
    bool parameter_set_title_given = false;
};

extern command_line_optionsst command_line_options;

// Stores the command line, cuts it into option texts and reads each one.
void command_line_parse(command_line_optionsst &options, const std::string &command_line);
// Cuts the next option text from position on; true when one was cut at a "-"
// and more may follow. A "-" anywhere (inside quotes too) ends an option text.
bool command_line_next_option(command_line_optionsst &options, size_t &position);
// Reads one option text. Only "gen" is known; anything else is ignored.
void command_line_parse_option(command_line_optionsst &options, const std::string &text);
