#pragma once
// How the input layer tells the player about a problem it can go on from: a
// message box without a title and an OK button. Tests install a handler to see
// the texts; without one the platform's message box shows them.

#include <functional>
#include <string>

extern std::function<void(const std::string &text)> input_message_box_handler;

void input_message_box(const std::string &text);
