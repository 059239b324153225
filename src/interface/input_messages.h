#pragma once
// How the input layer tells the player about a problem it can go on from: a
// message box without a title. The platform layer installs a handler that shows
// a real box; until then (and in tests) the text goes to the standard error.

#include <functional>
#include <string>

extern std::function<void(const std::string &text)> input_message_box_handler;

void input_message_box(const std::string &text);
