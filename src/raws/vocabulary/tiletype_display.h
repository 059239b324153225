#pragma once
// How a map tile of a given tile type looks when nothing more specific (a
// unit, an item, a building, a material colour) decides it. Called for every
// visible tile on every redraw, so the lookups are inline and read one entry
// of one table. The entries the d_init display options decide (sky, pillars,
// tree parts, tracks) are rewritten by every writer of those options on the
// game's instance, and the varied ground switch is read at each call, so a
// changed option shows at once.

#include <array>
#include <cstdint>

#include "platform/dinit_options.h"

// Tile types 0-694 have entries; any other value draws nothing in 7/0/0.
constexpr int32_t tiletype_display_count = 695;

struct tiletype_display_lookst {
    uint8_t character = 0; // code page 437; 0 draws nothing
    uint8_t foreground = 7, background = 0, brightness = 0;
};

// [0] with varied ground tiles off, [1] with them on: the rows differ only in
// the ground variants' characters.
using tiletype_display_looks_table = std::array<std::array<tiletype_display_lookst, tiletype_display_count>, 2>;
extern tiletype_display_looks_table tiletype_display_looks;

// Rewrites the looks the display options decide from dinit_options. The
// dinit_options writers call it whenever they change the game's instance;
// anything that writes those fields directly must call it too.
void tiletype_display_options_changed();

// The track direction's inverted flag byte in dinit_options; a 0 byte for
// other tiles.
extern const std::array<const uint8_t *, tiletype_display_count> tiletype_display_inverts;

// The range test is a branch rather than a clamp of the index: on a map it is
// always predicted, where a clamp would sit between the tile and its entry.

// Code page 437 character; 0 draws nothing.
inline uint8_t tiletype_display_char(int32_t tiletype) {
    const uint32_t t = static_cast<uint32_t>(tiletype);
    if (t >= static_cast<uint32_t>(tiletype_display_count))
        return 0;
    const uint32_t varied = (dinit_options.display_flags[0] >> DINIT_DISPLAY_FLAG_VARIED_GROUND_TILES) & 1;
    return tiletype_display_looks[varied][t].character;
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
    const tiletype_display_lookst &l = tiletype_display_looks[0][t];
    foreground = l.foreground;
    background = l.background;
    brightness = l.brightness;
}

// For a track or track ramp, the inverted flag byte of its direction (bit 0:
// draw black on the material's colour); 0 for every other tile type.
inline uint8_t tiletype_track_inverted(int32_t tiletype) {
    const uint32_t t = static_cast<uint32_t>(tiletype);
    if (t >= static_cast<uint32_t>(tiletype_display_count))
        return 0;
    return *tiletype_display_inverts[t];
}
