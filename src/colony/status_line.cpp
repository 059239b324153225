#include "colony/status_line.h"

std::array<std::string, 2> status_line_texts;

void status_line_texts_set(const std::string &text) {
    status_line_texts[0] = text;
    status_line_texts[1] = "  " + text + "  ";
}
