#include "raws/vocabulary/tiletype_display.h"

#include "platform/dinit_options.h"

#include <array>
#include <initializer_list>

namespace {

// Where an entry's character comes from.
enum tiletype_display_char_source : uint8_t {
    TILETYPE_DISPLAY_CHAR_FIXED, // value is the character
    TILETYPE_DISPLAY_CHAR_SKY,
    TILETYPE_DISPLAY_CHAR_PILLAR,
    TILETYPE_DISPLAY_CHAR_TREE,   // value indexes the d_init tree characters
    TILETYPE_DISPLAY_CHAR_GROUND, // value shows with varied ground tiles on, "." with them off
    TILETYPE_DISPLAY_CHAR_TRACK,  // value is the direction
    TILETYPE_DISPLAY_CHAR_RAMP,   // value is the direction
};

struct tiletype_display_entryst {
    uint8_t char_source = TILETYPE_DISPLAY_CHAR_FIXED;
    uint8_t value = 0;
    uint8_t foreground = 7, background = 0, brightness = 0;
    uint8_t inverted_background = 7; // tracks drawn inverted: 0 on this
    bool char_set = false;           // while building: catches two rows naming one tile differently
};

using tiletype_display_table = std::array<tiletype_display_entryst, tiletype_display_count>;

constexpr void tiletype_display_put(tiletype_display_table &t, int lo, int hi, uint8_t source, uint8_t value) {
    for (int i = lo; i <= hi; ++i) {
        tiletype_display_entryst &e = t[static_cast<size_t>(i)];
        if (e.char_set && (e.char_source != source || e.value != value))
            throw "tile type given two characters"; // not a constant expression: the build fails
        e.char_source = source;
        e.value = value;
        e.char_set = true;
    }
}

constexpr void tiletype_display_chars(tiletype_display_table &t, uint8_t c,
                                      std::initializer_list<std::array<int, 2>> ranges) {
    for (const auto &r : ranges)
        tiletype_display_put(t, r[0], r[1], TILETYPE_DISPLAY_CHAR_FIXED, c);
}

constexpr void tiletype_display_colours(tiletype_display_table &t, uint8_t fg, uint8_t bg, uint8_t br,
                                        std::initializer_list<std::array<int, 2>> ranges) {
    for (const auto &r : ranges)
        for (int i = r[0]; i <= r[1]; ++i) {
            tiletype_display_entryst &e = t[static_cast<size_t>(i)];
            e.foreground = fg;
            e.background = bg;
            e.brightness = br;
        }
}

// Tree part characters by d_init index: the 43 live parts, their 43 dead
// forms, the 8 trunk joins, their dead forms, then smooth branches live and dead.
constexpr uint8_t tiletype_tree_dead = 43;
constexpr uint8_t tiletype_tree_join = 86;
constexpr uint8_t tiletype_tree_smooth = 102;

constexpr void tiletype_display_trees(tiletype_display_table &t, int first, int count, int first_index) {
    for (int i = 0; i < count; ++i)
        tiletype_display_put(t, first + i, first + i, TILETYPE_DISPLAY_CHAR_TREE,
                             static_cast<uint8_t>(first_index + i));
}

constexpr tiletype_display_table tiletype_display_build() {
    tiletype_display_table t{};
    tiletype_display_chars(t, 15, {{67, 67}, {70, 76}});
    tiletype_display_chars(t, 30, {{3, 3}, {229, 237}, {241, 241}, {465, 472}, {514, 514}});
    tiletype_display_chars(t, 31, {{1, 1}});
    tiletype_display_chars(t, 32, {{0, 0}});
    tiletype_display_chars(t, 34, {{34, 34}, {389, 389}});
    tiletype_display_chars(t, 35, {{35, 35}});
    tiletype_display_chars(t, 42, {{42, 42}});
    tiletype_display_chars(t, 43, {{43, 47}, {489, 489}});
    tiletype_display_chars(t, 46,
                           {{335, 335},
                            {339, 339},
                            {343, 343},
                            {347, 347},
                            {351, 351},
                            {355, 355},
                            {386, 386},
                            {393, 393},
                            {397, 397},
                            {404, 404},
                            {408, 408},
                            {412, 412},
                            {440, 440},
                            {445, 445}});
    tiletype_display_chars(
        t, 60, {{4, 4}, {27, 27}, {38, 38}, {41, 41}, {51, 51}, {54, 54}, {57, 57}, {60, 60}, {63, 63}, {513, 513}});
    tiletype_display_chars(
        t, 62, {{5, 5}, {26, 26}, {37, 37}, {40, 40}, {50, 50}, {53, 53}, {56, 56}, {59, 59}, {62, 62}, {512, 512}});
    tiletype_display_chars(
        t, 88, {{6, 6}, {25, 25}, {36, 36}, {39, 39}, {49, 49}, {52, 52}, {55, 55}, {58, 58}, {61, 61}, {511, 511}});
    tiletype_display_chars(t, 126, {{240, 240}, {257, 257}});
    tiletype_display_chars(t, 176, {{172, 172}, {259, 259}, {324, 324}, {328, 328}, {357, 357}, {433, 433}});
    tiletype_display_chars(t, 177, {{173, 173}, {325, 325}, {329, 329}, {358, 358}, {434, 434}});
    tiletype_display_chars(t, 178,
                           {{174, 174}, {254, 256}, {258, 258}, {326, 326}, {330, 330}, {359, 359}, {435, 435}});
    tiletype_display_chars(t, 197, {{263, 263}});
    tiletype_display_chars(t, 206, {{65, 65}, {262, 262}, {322, 323}, {356, 356}, {432, 432}, {490, 490}});
    tiletype_display_chars(t, 219, {{215, 215}, {261, 261}, {327, 327}, {331, 331}, {360, 360}, {436, 436}});
    tiletype_display_chars(t, 231, {{227, 227}, {388, 388}});
    tiletype_display_chars(t, 236, {{369, 377}, {398, 398}});
    tiletype_display_chars(t, 240, {{19, 19}});
    tiletype_display_chars(t, 242, {{238, 238}});
    tiletype_display_chars(t, 243, {{239, 239}});
    tiletype_display_chars(t, 247, {{2, 2}, {89, 90}, {260, 260}, {361, 368}});
    tiletype_display_put(t, 32, 32, TILETYPE_DISPLAY_CHAR_SKY, 0);
    tiletype_display_put(t, 79, 83, TILETYPE_DISPLAY_CHAR_PILLAR, 0);
    tiletype_display_put(t, 491, 491, TILETYPE_DISPLAY_CHAR_PILLAR, 0);

    constexpr int smooth_wall_runs[6] = {265, 284, 303, 413, 446, 492};
    constexpr uint8_t smooth_wall_chars[19] = {214, 213, 212, 211, 190, 189, 184, 183, 206, 204,
                                               203, 202, 185, 201, 200, 188, 187, 186, 205};
    for (int first : smooth_wall_runs)
        for (int i = 0; i < 19; ++i)
            tiletype_display_put(t, first + i, first + i, TILETYPE_DISPLAY_CHAR_FIXED, smooth_wall_chars[i]);

    constexpr int ground_runs[14] = {332, 336, 340, 344, 348, 352, 383, 390, 394, 401, 405, 409, 437, 442};
    constexpr uint8_t ground_varied_chars[3] = {39, 44, 96};
    for (int first : ground_runs) {
        for (int i = 0; i < 3; ++i)
            tiletype_display_put(t, first + i, first + i, TILETYPE_DISPLAY_CHAR_GROUND, ground_varied_chars[i]);
        tiletype_display_put(t, first + 3, first + 3, TILETYPE_DISPLAY_CHAR_FIXED, 46);
    }

    tiletype_display_trees(t, 91, 18, 0);
    tiletype_display_trees(t, 109, 1, tiletype_tree_smooth);
    tiletype_display_trees(t, 110, 1, tiletype_tree_smooth + 1);
    tiletype_display_trees(t, 111, 4, 18);
    tiletype_display_trees(t, 115, 16, 27);
    tiletype_display_trees(t, 131, 18, tiletype_tree_dead);
    tiletype_display_trees(t, 151, 4, tiletype_tree_dead + 18);
    tiletype_display_trees(t, 155, 16, tiletype_tree_dead + 27);
    tiletype_display_trees(t, 175, 5, 22);
    tiletype_display_trees(t, 180, 5, tiletype_tree_dead + 22);
    tiletype_display_trees(t, 185, 8, tiletype_tree_join);
    tiletype_display_trees(t, 193, 8, tiletype_tree_join + 8);

    tiletype_display_colours(t, 0, 0, 0, {{0, 0}});
    tiletype_display_colours(t, 6, 0, 0,
                             {{2, 3},
                              {39, 41},
                              {89, 148},
                              {151, 170},
                              {175, 200},
                              {230, 230},
                              {237, 237},
                              {257, 257},
                              {261, 261},
                              {348, 355},
                              {361, 368},
                              {388, 393},
                              {465, 472}});
    tiletype_display_colours(t, 5, 5, 1, {{4, 6}});
    tiletype_display_colours(
        t, 3, 0, 1, {{25, 27}, {47, 47}, {83, 83}, {241, 241}, {254, 256}, {258, 258}, {356, 360}, {446, 464}});
    tiletype_display_colours(t, 2, 0, 0, {{34, 34}, {52, 54}, {227, 227}, {232, 232}, {344, 347}});
    tiletype_display_colours(t, 0, 0, 1, {{35, 35}, {238, 240}});
    tiletype_display_colours(t, 4, 0, 1, {{42, 42}, {259, 259}});
    tiletype_display_colours(t, 2, 0, 1, {{49, 51}, {231, 231}, {394, 397}});
    tiletype_display_colours(t, 6, 0, 1, {{67, 67}, {70, 76}, {229, 229}, {383, 386}});
    tiletype_display_colours(t, 4, 0, 0, {{260, 260}});
    tiletype_display_colours(t, 3, 3, 1, {{262, 263}});

    // Six runs of 15 track floors from 515, six of 15 ramps from 605, one run
    // per material group; the offset in a run is the direction.
    for (int run = 0; run < 6; ++run)
        for (int d = 0; d < DINIT_TRACK_DIRECTION_COUNT; ++d) {
            const bool fifth = run == 4;
            for (int ramp = 0; ramp < 2; ++ramp) {
                const int type = (ramp ? 605 : 515) + run * DINIT_TRACK_DIRECTION_COUNT + d;
                tiletype_display_put(t, type, type, ramp ? TILETYPE_DISPLAY_CHAR_RAMP : TILETYPE_DISPLAY_CHAR_TRACK,
                                     static_cast<uint8_t>(d));
                tiletype_display_entryst &e = t[static_cast<size_t>(type)];
                e.foreground = fifth ? 3 : 7;
                e.background = 0;
                e.brightness = fifth ? 1 : 0;
                e.inverted_background = fifth ? 3 : 7;
            }
        }
    return t;
}

constexpr tiletype_display_table tiletype_display_entries = tiletype_display_build();

// The looks of every tile type with the display options `o`.
constexpr void tiletype_display_fill(tiletype_display_looks_table &out, const dinit_option_valuesst &o) {
    for (size_t i = 0; i < tiletype_display_entries.size(); ++i) {
        const tiletype_display_entryst &e = tiletype_display_entries[i];
        tiletype_display_lookst look{e.value, e.foreground, e.background, e.brightness};
        uint8_t invert = 0;
        switch (e.char_source) {
        case TILETYPE_DISPLAY_CHAR_SKY:
            look = {o.sky_tile, static_cast<uint8_t>(o.sky_colour[0]), static_cast<uint8_t>(o.sky_colour[1]),
                    static_cast<uint8_t>(o.sky_colour[2])};
            break;
        case TILETYPE_DISPLAY_CHAR_PILLAR:
            look.character = o.pillar_tile;
            break;
        case TILETYPE_DISPLAY_CHAR_TREE:
            look.character = o.tree_tiles[e.value];
            break;
        case TILETYPE_DISPLAY_CHAR_GROUND:
            look.character = 46;
            break;
        case TILETYPE_DISPLAY_CHAR_TRACK:
            look.character = o.track_tiles[e.value];
            invert = o.track_tile_invert[e.value];
            break;
        case TILETYPE_DISPLAY_CHAR_RAMP:
            look.character = o.track_ramp_tiles[e.value];
            invert = o.track_ramp_tile_invert[e.value];
            break;
        default:
            break;
        }
        if (invert & 1u) {
            look.foreground = 0;
            look.background = e.inverted_background;
            look.brightness = 0;
        }
        out[0][i] = look;
        if (e.char_source == TILETYPE_DISPLAY_CHAR_GROUND)
            look.character = e.value;
        out[1][i] = look;
    }
}

constexpr tiletype_display_looks_table tiletype_display_looks_unset() {
    tiletype_display_looks_table out{};
    tiletype_display_fill(out, dinit_option_valuesst{});
    return out;
}

constexpr uint8_t tiletype_display_zero = 0;

// Only a track's flag byte can be non-zero.
constexpr std::array<const uint8_t *, tiletype_display_count> tiletype_display_inverts_build() {
    std::array<const uint8_t *, tiletype_display_count> out{};
    for (size_t i = 0; i < out.size(); ++i) {
        const tiletype_display_entryst &e = tiletype_display_entries[i];
        if (e.char_source == TILETYPE_DISPLAY_CHAR_TRACK)
            out[i] = &dinit_options.track_tile_invert[e.value];
        else if (e.char_source == TILETYPE_DISPLAY_CHAR_RAMP)
            out[i] = &dinit_options.track_ramp_tile_invert[e.value];
        else
            out[i] = &tiletype_display_zero;
    }
    return out;
}

} // namespace

// Constant-initialised, so that dinit_options' constructor may fill it in
// whatever order the globals are constructed.
constinit tiletype_display_looks_table tiletype_display_looks = tiletype_display_looks_unset();

constinit const std::array<const uint8_t *, tiletype_display_count> tiletype_display_inverts =
    tiletype_display_inverts_build();

void tiletype_display_options_changed() {
    tiletype_display_fill(tiletype_display_looks, dinit_options);
}
