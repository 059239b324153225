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
constexpr int32_t tiletype_display_sky = 32;

struct tiletype_display_lookupst {
    // [0] with varied ground tiles off, [1] with them on; the same byte for
    // every tile but the ground variants.
    const uint8_t *character[2] = {nullptr, nullptr};
    const uint8_t *invert = nullptr; // the track direction's flag byte; a 0 byte for other tiles
    // Foreground, background and brightness in bytes 0-2; [1] when inverted.
    uint32_t colours[2] = {};
};

// Filled at compile time (tiletype_display.cpp).
extern const std::array<tiletype_display_lookupst, tiletype_display_count> tiletype_display_lookups;

// Code page 437 character; 0 draws nothing.
inline uint8_t tiletype_display_char(int32_t tiletype) {
    if (static_cast<uint32_t>(tiletype) >= static_cast<uint32_t>(tiletype_display_count))
        return 0;
    const tiletype_display_lookupst &l = tiletype_display_lookups[static_cast<size_t>(tiletype)];
    return *l.character[(dinit_options.display_flags[0] >> DINIT_DISPLAY_FLAG_VARIED_GROUND_TILES) & 1];
}

// Foreground 0-7, background 0-7, brightness 0-1.
inline void tiletype_default_colours(int32_t tiletype, uint8_t &foreground, uint8_t &background, uint8_t &brightness) {
    if (static_cast<uint32_t>(tiletype) >= static_cast<uint32_t>(tiletype_display_count)) {
        foreground = 7;
        background = 0;
        brightness = 0;
        return;
    }
    if (tiletype == tiletype_display_sky) {
        foreground = static_cast<uint8_t>(dinit_options.sky_colour[0]);
        background = static_cast<uint8_t>(dinit_options.sky_colour[1]);
        brightness = static_cast<uint8_t>(dinit_options.sky_colour[2]);
        return;
    }
    const tiletype_display_lookupst &l = tiletype_display_lookups[static_cast<size_t>(tiletype)];
    const uint32_t c = l.colours[*l.invert & 1];
    foreground = static_cast<uint8_t>(c);
    background = static_cast<uint8_t>(c >> 8);
    brightness = static_cast<uint8_t>(c >> 16);
}

// For a track or track ramp, the inverted flag byte of its direction (bit 0:
// draw black on the material's colour); 0 for every other tile type.
inline uint8_t tiletype_track_inverted(int32_t tiletype) {
    if (static_cast<uint32_t>(tiletype) >= static_cast<uint32_t>(tiletype_display_count))
        return 0;
    return *tiletype_display_lookups[static_cast<size_t>(tiletype)].invert;
}
