#pragma once
// The frame and title every full-screen page starts with.

#include <cstdint>

// Blanks the grid; in colony mode (game_mode 0) and unless layout is -1 draws
// the page frame; writes the title centred on row 0. Only layout 0 (plain
// frame) and -1 (blank only) are drawn here; the colony's divided layouts add
// their dividers themselves.
void draw_screen_border(const char *title, int8_t layout, const char *title_colours = nullptr);
