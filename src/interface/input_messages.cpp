#include "interface/input_messages.h"

#include "platform/message_box.h"

std::function<void(const std::string &text)> input_message_box_handler;

void input_message_box(const std::string &text) {
    if (input_message_box_handler) {
        input_message_box_handler(text);
        return;
    }
    show_message_box(text, "", message_box_buttons::ok);
}
