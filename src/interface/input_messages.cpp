#include "interface/input_messages.h"

#include <cstdio>

std::function<void(const std::string &text)> input_message_box_handler;

void input_message_box(const std::string &text)
{
    if (input_message_box_handler) {
        input_message_box_handler(text);
        return;
    }
    std::fprintf(stderr, "%s\n", text.c_str());
    std::fflush(stderr);
}
