#include "platform/command_line_options.h"

#include <climits>
#include <cstdlib>

command_line_optionsst command_line_options;

void command_line_parse(command_line_optionsst &options, const std::string &command_line) {
    options.command_line = command_line;
    size_t position = 0;
    while (command_line_next_option(options, position)) {
    }
    for (const std::string &text : options.option_texts)
        command_line_parse_option(options, text);
}

bool command_line_next_option(command_line_optionsst &options, size_t &position) {
    const std::string &line = options.command_line;
    std::string text;
    while (position < line.size()) {
        const char c = line[position++];
        if (c == '-') {
            if (!text.empty()) {
                options.option_texts.push_back(text);
                return true;
            }
            continue;
        }
        text += c;
    }
    if (!text.empty())
        options.option_texts.push_back(text);
    return false;
}

namespace {

// Leading decimal integer (blanks and a sign allowed), 0 without digits;
// values beyond the int32 range stop at its ends.
int32_t leading_int(const std::string &text) {
    long long value = std::strtoll(text.c_str(), nullptr, 10);
    if (value > INT32_MAX)
        return INT32_MAX;
    if (value < INT32_MIN)
        return INT32_MIN;
    return static_cast<int32_t>(value);
}

// Unsigned value in the base its prefix names ("0x" hexadecimal, "0" octal).
uint32_t prefixed_uint(const std::string &text) {
    return static_cast<uint32_t>(std::strtoul(text.c_str(), nullptr, 0));
}

} // namespace

void command_line_parse_option(command_line_optionsst &options, const std::string &text) {
    const size_t name_end = text.find_first_of(" ]");
    const std::string name = text.substr(0, name_end);
    if (name != "gen")
        return;
    size_t position = name_end == std::string::npos ? text.size() : name_end + 1;
    int value_index = 0;
    while (position < text.size()) {
        bool quoted = false;
        if (text[position] == '"') {
            quoted = true;
            ++position;
        }
        std::string value;
        while (position < text.size()) {
            const char c = text[position];
            if (quoted ? c == '"' : c == ' ')
                break;
            value += c;
            ++position;
        }
        ++position; // the separating blank or the closing quote
        if (value.empty())
            continue;
        switch (value_index++) {
        case 0:
            options.world_number = leading_int(value);
            break;
        case 1:
            if (value != "RANDOM") {
                options.seed = prefixed_uint(value);
                options.seed_given = true;
            }
            break;
        case 2:
            if (value != "NONE") {
                options.parameter_set_title = value;
                options.parameter_set_title_given = true;
            }
            break;
        default:
            break;
        }
    }
}
