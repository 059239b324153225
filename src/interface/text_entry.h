#pragma once
// Typed text: applies the string keys of a frame (STRING_A000 backspace,
// STRING_A001.. characters) to a text buffer as far as the flags allow.

#include "interface/interface_key_set.h"

#include <cstdint>
#include <string>

enum : int32_t {
    STRING_ENTRY_LETTERS = 1,
    STRING_ENTRY_SPACE = 2,
    STRING_ENTRY_DIGITS = 4,
    STRING_ENTRY_UPPER = 8, // letters typed are stored upper case
    STRING_ENTRY_ALL = 16,  // every code 1-126 and 128-254
};

// True when a character or a backspace was applied; the key set is then emptied.
bool string_entry_apply_keys(std::string &text, int32_t max_length, int32_t flags, interface_key_set &keys);
// The same for a zero-terminated buffer of at least 77 bytes: upper-case letters
// and spaces, up to 76 characters.
bool interface_string_entry_cstr(char *buffer, interface_key_set &keys);
