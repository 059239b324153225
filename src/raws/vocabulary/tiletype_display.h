#pragma once
// How a map tile of a given tile type looks when nothing more specific (a
// unit, an item, a building, a material colour) decides it. Called for every
// visible tile on every redraw, so the lookups are inline and branch little.
// The characters of sky, pillars, tree parts and tracks, the track inversion
// flags and the sky colours are read from the d_init display options at each
// call, so a changed option shows at once.

#include <array>
#include <cstdint>

#include "platform/dinit_options.h"

// Tile types 0-694 have entries; any other value draws nothing in 7/0/0.
constexpr int32_t tiletype_display_count = 695;
constexpr uint32_t tiletype_display_sky = 32;

// Filled at compile time (tiletype_display.cpp). One array per thing read,
// so that a lookup indexes each directly by the tile type.
// Where the character is read: [0] with varied ground tiles off, [1] with them
// on; the same byte in both for every tile but the ground variants.
extern const std::array<std::array<const uint8_t *, tiletype_display_count>, 2> tiletype_display_characters;
// The track direction's inverted flag byte; a 0 byte for other tiles.
extern const std::array<const uint8_t *, tiletype_display_count> tiletype_display_inverts;
// Foreground, background, brightness and a spare 0: [2t] as drawn, [2t + 1]
// when the invert byte's bit 0 is set.
extern const std::array<std::array<uint8_t, 4>, 2 * tiletype_display_count> tiletype_display_colour_rows;

// Code page 437 character; 0 draws nothing.
inline uint8_t tiletype_display_char(int32_t tiletype) {
    const uint32_t t = static_cast<uint32_t>(tiletype);
    if (t >= static_cast<uint32_t>(tiletype_display_count))
        return 0;
    const uint32_t varied = (dinit_options.display_flags[0] >> DINIT_DISPLAY_FLAG_VARIED_GROUND_TILES) & 1;
    return *tiletype_display_characters[varied][t];
}

// Foreground 0-7, background 0-7, brightness 0-1.
inline void tiletype_default_colours(int32_t tiletype, uint8_t &foreground, uint8_t &background, uint8_t &brightness) {
    const uint32_t t = static_cast<uint32_t>(tiletype);
    if (t >= static_cast<uint32_t>(tiletype_display_count)) {
        foreground = 7;
        background = 0;
        brightness = 0;
        return;
    }
    if (t == tiletype_display_sky) {
        foreground = static_cast<uint8_t>(dinit_options.sky_colour[0]);
        background = static_cast<uint8_t>(dinit_options.sky_colour[1]);
        brightness = static_cast<uint8_t>(dinit_options.sky_colour[2]);
        return;
    }
    const std::array<uint8_t, 4> &c = tiletype_display_colour_rows[2 * t + (*tiletype_display_inverts[t] & 1u)];
    foreground = c[0];
    background = c[1];
    brightness = c[2];
}

// For a track or track ramp, the inverted flag byte of its direction (bit 0:
// draw black on the material's colour); 0 for every other tile type.
inline uint8_t tiletype_track_inverted(int32_t tiletype) {
    const uint32_t t = static_cast<uint32_t>(tiletype);
    if (t >= static_cast<uint32_t>(tiletype_display_count))
        return 0;
    return *tiletype_display_inverts[t];
}
