#pragma once
// Modal questions and notices. There is no native dialog here: every box is
// written to standard error, and its answer comes from a script, a terminal,
// or the box's default.
//
// Scripted answers: KV_MESSAGEBOX_ANSWERS holds a comma-separated list of
// "yes", "no" or "ok" (case ignored), consumed one per box in order. While
// the variable is set (even empty) nobody is asked on the terminal; otherwise
// a box asks there when standard input and error are terminals. With no
// answer at all a yes/no box answers No and an OK box answers OK.

#include <string>

enum class message_box_buttons { ok, yes_no };
enum class message_box_icon { none, question, information, warning, error };
enum class message_box_answer { ok, yes, no };

message_box_answer show_message_box(const std::string &text, const std::string &title, message_box_buttons buttons,
                                    message_box_icon icon = message_box_icon::none);

// Forgets the answers already taken and reads KV_MESSAGEBOX_ANSWERS afresh on
// the next box. For tests that change the variable.
void message_box_reset_script();
