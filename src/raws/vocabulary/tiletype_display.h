#pragma once
// How a map tile of a given tile type looks when nothing more specific (a
// unit, an item, a building, a material colour) decides it. Called for every
// visible tile on every redraw: constant time, no allocation. The characters
// of sky, pillars, tree parts and tracks, and the sky colours, come from the
// d_init display options at each call, so a changed option shows at once.

#include <cstdint>

// Tile types 0-694 have entries; any other value draws nothing in 7/0/0.
constexpr int32_t tiletype_display_count = 695;

// Code page 437 character; 0 draws nothing.
uint8_t tiletype_display_char(int32_t tiletype);
// Foreground 0-7, background 0-7, brightness 0-1.
void tiletype_default_colours(int32_t tiletype, uint8_t &foreground, uint8_t &background, uint8_t &brightness);
// For a track or track ramp, the inverted flag byte of its direction (bit 0:
// draw black on the material's colour); 0 for every other tile type.
uint8_t tiletype_track_inverted(int32_t tiletype);
