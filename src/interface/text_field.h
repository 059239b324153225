#pragma once
// A one-line text entry field: takes every typed character, shows the end of a
// text longer than the room it has.

#include "interface/interface_key_set.h"

#include <cstdint>
#include <string>

struct text_entry_fieldst {
    std::string text;    // code page 437 bytes
    bool edited = false; // set once a character has been typed; the first one replaces the text

    void feed(const interface_key_set &keys);
    // Clears columns 4..x2 of rows y1..y2 and prints the text from column 4 on row y1.
    void render(int32_t x2, int32_t y1, int32_t y2) const;
};
