#pragma once
// Writing a language name into text.

#include <string>

struct language_namest;

// Appends the name, in the game's own tongue when `translate` is set; a name
// without has_name writes nothing.
void language_name_translated_string(std::string &out, const language_namest &name, bool translate);
