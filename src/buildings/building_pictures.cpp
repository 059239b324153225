// Workshop, furnace and siege engine pictures, stage by stage, and the turned
// glyphs siege engines use.

#include <array>
#include <string_view>
#include <vector>

#include "buildings/building_classes.h"
#include "buildings/building_def.h"
#include "buildings/building_look.h"
#include "buildings/building_pictures.h"
#include "items/item.h"
#include "platform/screen_state.h"

namespace {

// Pictures row by row: tiles separated by ",", rows by "/". A tile is its
// character, then "m" (material colour), "p" (part colour), "b" (bright, siege
// engines) or a colour "(fg, bg, bright)" whose entries may be c and r (the
// material colour's foreground and bright) or f (c, 7 for black); "(n)" is
// foreground n over black. A bare character takes the table's default colour.
const char *const building_pictures_workshop[22][4] = {
    {
        "32, 34 (7, 0, 0), 32 / 32, 32, 93 (0, 0, 1) / 47m, 32, 32",
        "47 (6, 0, 0), 32, 32 / 35m, 34 (7, 0, 0), 32 / 35m, 93 (0, 0, 1), 32",
        "32, 47 (6, 0, 0), 32 / 176p, 32, 91 (0, 0, 1) / 176p, 34 (7, 0, 0), 35m",
        "32, 34 (7, 0, 0), 61 (6, 0, 0) / 176p, 32, 32 / 176p, 93 (0, 0, 1), 176p",
    },
    {
        "45m, 61m, 32 / 32, 32, 32 / 32, 45m, 240 (6, 0, 1)",
        "32, 65m, 32 / 47m, 32, 240 (6, 0, 1) / 32, 45m, 32",
        "240 (6, 0, 1), 65m, 32 / 32, 32, 32 / 92m, 210m, 237 (3, 0, 1)",
        "32, 65m, 240 (6, 0, 1) / 32, 32, 32 / 79m, 210m, 237 (3, 0, 1)",
    },
    {
        "32, 91 (0, 0, 1), 32 / 59 (7, 0, 1), 32, 32 / 32, 32, 111 (7, 0, 0)",
        "32, 59 (7, 0, 0), 35m / 111 (7, 0, 0), 32, 35m / 32, 32, 93 (0, 0, 1)",
        "32, 91 (0, 0, 1), 176p / 35m, 32, 176p / 111 (7, 0, 0), 32, 59 (7, 0, 1)",
        "59 (7, 0, 1), 32, 176p / 176p, 91 (0, 0, 1), 176p / 32, 111 (7, 0, 0), 32",
    },
    {
        "91 (0, 0, 1), 32, 47m / 32, 32, 32 / 32, 45 (7, 0, 1), 32",
        "32, 32, 32 / 47m, 93 (0, 0, 1), 32 / 35m, 35m, 45 (7, 0, 1)",
        "32, 32, 35m / 35m, 93 (0, 0, 1), 32 / 176p, 176p, 45 (7, 0, 1)",
        "32, 45 (7, 0, 1), 176p / 176p, 93 (0, 0, 1), 32 / 176p, 176p, 32",
    },
    {
        "47m, 32, 32 / 32, 91 (0, 0, 1), 123 (7, 0, 1) / 42 (2, 0, 0), 42 (1, 0, 0), 32",
        "32, 42 (1, 0, 0), 35m / 42 (2, 0, 0), 91 (0, 0, 1), 35m / 32, 32, 123 (7, 0, 1)",
        "42 (2, 0, 0), 125 (7, 0, 1), 176p / 32, 91 (0, 0, 1), 176p / 42 (1, 0, 0), 32, 35m",
        "32, 42 (1, 0, 0), 176p / 42 (2, 0, 0), 91 (0, 0, 1), 176p / 32, 123 (7, 0, 1), 176p",
    },
    {
        "32, 32, 240 (0, 0, 1) / 32, 31 (6, 0, 0), 32 / 32, 32, 32",
        "32, 240 (0, 0, 1), 32 / 111 (7, 0, 0), 32, 111 (7, 0, 0) / 32, 31 (6, 0, 0), 32",
        "32, 32, 32 / 7 (0, 7, 1), 32, 7 (0, 7, 1) / 31 (6, 0, 0), 240 (0, 0, 1), 32",
        "31 (6, 0, 0), 32, 32 / 7 (4, 7, 1), 32, 7 (1, 7, 0) / 32, 229 (0, 0, 1), 240 (0, 0, 1)",
    },
    {
        "92 (0, 0, 0), 32, 32 / 32, 8 (0, 0, 1), 32 / 32, 47 (0, 0, 1), 32",
        "8 (0, 0, 1), 47 (0, 0, 1), 32 / 92 (0, 0, 1), 32, 32 / 32, 32, 32",
        "32, 8 (0, 0, 1), 32 / 45 (0, 0, 1), 47 (0, 0, 1), 32 / 47 (0, 0, 1), 32, 32",
        "92 (0, 0, 1), 32, 32 / 8 (0, 4, 1), 196 (0, 0, 1), 8 (0, 4, 1) / 32, 229 (0, 0, 1), 32",
    },
    {
        "32, 40 (6, 0, 0), 32 / 47m, 32, 32 / 32, 91 (0, 0, 1), 238 (6, 0, 0)",
        "40 (6, 0, 0), 32, 32 / 35m, 93 (0, 0, 1), 238 (6, 0, 0) / 35m, 32, 32",
        "35m, 32, 238 (6, 0, 0) / 176p, 93 (0, 0, 1), 32 / 176p, 40 (6, 0, 0), 32",
        "176p, 238 (6, 0, 0), 32 / 176p, 93 (0, 0, 1), 32 / 176p, 32, 40 (6, 0, 0)",
    },
    {
        "94 (3, 0, 1), 32, 128 (0, 0, 1) / 32, 32, 93 (0, 0, 1) / 47m, 127 (7, 0, 1), 32",
        "32, 127 (7, 0, 1), 32 / 94 (3, 0, 1), 91 (0, 0, 1), 47m / 32, 32, 128 (0, 0, 1)",
        "32, 32, 127 (7, 0, 1) / 32, 91 (0, 0, 1), 35m / 94 (3, 0, 1), 128 (0, 0, 1), 32",
        "128 (0, 0, 1), 32, 32 / 32, 91 (0, 0, 1), 176p / 32, 94 (3, 0, 1), 127 (7, 0, 1)",
    },
    {
        "32, 32, 47 (6, 0, 0), 32, 32 / 92m, 32, 32, 126 (6, 0, 1), 32 / 32, 111 (7, 0, 0), 32, 61m, 92m / 32, 47 (6, "
        "0, 0), 111 (7, 0, 0), 32, 32 / 61m, 32, 32, 47m, 32",
        "32, 32, 32, 32, 32 / 32, 111 (7, 0, 0), 92m, 47m, 92m / 32, 111 (7, 0, 0), 32, 32, 32 / 47 (6, 0, 0), 35m, "
        "35m, 35m, 126 (6, 0, 1) / 32, 47m, 32, 32, 32",
        "32, 111 (7, 0, 0), 32, 32, 92m / 47 (6, 0, 0), 35m, 35m, 35m, 32 / 32, 32, 32, 32, 32 / 32, 176p, 176p, 176p, "
        "32 / 32, 111 (7, 0, 0), 126 (6, 0, 1), 32, 32",
        "32, 32, 111 (7, 0, 0), 32, 32 / 32, 176p, 176p, 176p, 92 (6, 0, 0) / 47 (6, 0, 0), 32, 32, 32, 32 / 111 (7, "
        "0, 0), 176p, 176p, 176p, 32 / 32, 32, 32, 126 (6, 0, 1), 32",
    },
    {
        "32, 45m, 32 / 32, 32, 61m / 47m, 32, 32",
        "32, 32, 61m / 35m, 32, 32 / 32, 45m, 32",
        "32, 32, 35m / 176p, 32, 35m / 32, 32, 32",
        "32, 32, 178 (c, 4, r) / 247 (4, f, 0), 32, 236 (4, f, 0) / 32, 32, 32",
    },
    {
        "32, 177 (6, 0, 0), 177 (6, 0, 0) / 92m, 92 (0, 0, 1), 61m / 32, 47m, 32",
        "177 (6, 0, 0), 92 (0, 0, 1), 47m / 35m, 32, 32 / 32, 177 (6, 0, 0), 61m",
        "32, 32, 35m / 176p, 32, 177 (6, 0, 0) / 177 (6, 0, 0), 92 (0, 0, 1), 35m",
        "177 (6, 0, 0), 177 (6, 0, 0), 176p / 176p, 32, 32 / 92 (0, 0, 1), 32, 176p",
    },
    {
        "32, 92m, 32 / 32, 32, 32 / 47m, 32, 61m",
        "35m, 32, 32 / 32, 32, 61m / 35m, 32, 32",
        "8m, 32, 32 / 32, 32, 35m / 8m, 32, 32",
        "8 (c, 2, r), 32, 32 / 32, 32, 176p / 8 (c, 2, r), 32, 32",
    },
    {
        "47m, 32, 32 / 32, 91 (3, 0, 0), 237 (7, 0, 0) / 32, 93 (2, 0, 0), 92m",
        "35m, 91 (3, 0, 0), 237 (7, 0, 0) / 32, 32, 32 / 91 (2, 0, 0), 47m, 32",
        "176p, 237 (7, 0, 0), 32 / 93 (3, 0, 0), 32, 32 / 32, 35m, 91 (2, 0, 0)",
        "176p, 32, 237 (7, 0, 0) / 32, 32, 93 (2, 0, 0) / 91 (3, 0, 0), 176p, 32",
    },
    {
        "91m, 32, 35m / 32, 32, 32 / 32, 61m, 224 (7, 0, 1)",
        "178p, 92m, 32 / 32, 32, 224 (7, 0, 1) / 35m, 32, 32",
        "178p, 178p, 224 (7, 0, 1) / 32, 32, 35m / 32, 61m, 32",
        "178p, 224 (7, f, 1), 35m / 32, 32, 32 / 32, 178p, 32",
    },
    {
        "32, 45m, 43 (7, 0, 0) / 47m, 32, 32 / 32, 32, 45 (7, 0, 0)",
        "246 (0, f, 0), 47m, 32 / 32, 32, 45m / 61 (7, 0, 0), 32, 58 (7, 0, 0)",
        "246 (0, f, 0), 205m, 92m / 45 (7, 0, 0), 32, 32 / 32, 32, 111 (7, 0, 0)",
        "246 (0, f, 0), 205m, 184m / 111 (7, 0, 0), 32, 126 (2, 0, 0) / 126 (2, 0, 0), 32, 111 (7, 0, 0)",
    },
    {
        "32, 237 (5, 0, 1), 92m / 167 (4, 0, 1), 32, 32 / 92m, 47m, 32",
        "237 (5, 0, 1), 47m, 180m / 92m, 32, 32 / 167 (4, 0, 1), 32, 32",
        "92m, 35m, 180m / 32, 32, 32 / 237 (5, 0, 1), 167 (4, 0, 1), 32",
        "195m, 35m, 180m / 237 (5, 0, 1), 32, 32 / 32, 32, 167 (4, 0, 1)",
    },
    {nullptr, nullptr, nullptr, nullptr}, // the quern is one tile
    {
        "32, 32, 47m, 32, 235 (6, 0, 1) / 92m, 32, 32, 32, 32 / 32, 32, 32, 32, 32 / 32, 32, 47m, 32, 61m / 92m, 235 "
        "(6, 0, 1), 32, 32, 32",
        "32, 32, 47m, 235 (6, 0, 1), 32 / 92m, 32, 32, 32, 32 / 32, 32, 32, 32, 32 / 32, 35m, 47m, 32, 61m / 32, 32, "
        "235 (6, 0, 1), 32, 32",
        "235 (6, 0, 1), 32, 32, 32, 32 / 32, 35m, 32, 35m, 32 / 32, 235 (6, 0, 1), 32, 32, 32 / 32, 35m, 47m, 32, 61m "
        "/ 32, 32, 32, 32, 32",
        "32, 235 (6, 0, 1), 32, 32, 32 / 32, 35m, 32, 35m, 32 / 32, 32, 32, 235 (6, 0, 1), 32 / 32, 35m, 32, 35m, 32 / "
        "32, 32, 32, 32, 32",
    },
    {
        "40m, 32, 45m / 32, 32, 61m / 32, 59 (2, 0, 0), 32",
        "32, 32, 176p / 47m, 32, 125m / 32, 43m, 32",
        "61m, 92m, 176p / 32, 32, 176p / 32, 59 (2, 0, 0), 32",
        "246 (0, 6, 0), 176p, 176p / 32, 32, 176p / 236 (4, 0, 0), 32, 59 (2, 0, 0)",
    },
    {
        "32, 32, 45m / 42m, 32, 32 / 32, 61 (6, 0, 0), 32",
        "32, 45m, 32 / 32, 61 (6, 0, 0), 32 / 42m, 32, 32",
        "32, 88m, 32 / 32, 61 (6, 0, 0), 32 / 79m, 32, 32",
        "32, 88m, 45 (0, 0, 1) / 32, 246 (0, 6, 0), 32 / 177m, 32, 247 (7, 0, 0)",
    },
    {
        "32, 111 (6, 0, 0), 150 (6, 0, 0) / 32, 32, 32 / 111 (6, 0, 0), 32, 111 (6, 0, 0)",
        "32, 111 (6, 0, 0), 150 (6, 0, 0) / 32, 32, 32 / 7 (4, 6, 1), 32, 111 (6, 0, 0)",
        "32, 7 (2, 6, 1), 150 (6, 0, 0) / 32, 32, 32 / 7 (4, 6, 1), 32, 111 (6, 0, 0)",
        "32, 7 (2, 6, 1), 150 (6, 0, 0) / 32, 32, 32 / 7 (4, 6, 1), 32, 7 (1, 6, 1)",
    },
};
const char *const building_pictures_furnace[4] = {
    "32 (6), 32 (6), 93 (6, 0, 0) / 32 (6), 61 (6, 0, 0), 32 (0, 0, 1) / 32 (6), 111 (0, 0, 1), 32 (6)",
    "32 (6), 111 (7, 0, 0), 93 (0, 0, 1) / 32 (6), 32 (6), 111 (0, 0, 1) / 32 (6), 61 (6, 0, 0), 32 (6)",
    "32 (6), 7 (0, 7, 1), 93 (0, 0, 1) / 32 (6), 32 (6), 32 (6) / 61 (6, 0, 0), 32 (6), 111 (0, 0, 1)",
    "32 (6), 7 (4, 7, 1), 93 (0, 0, 1) / 61 (6, 0, 0), 32 (6), 32 (6) / 32 (6), 32 (6), 111 (0, 0, 1)",
};

const char *const building_pictures_siege[2][4] = {
    {
        "32b, 126b, 176b / 8, 32, 32 / 32b, 32b, 40b",
        "32b, 177b, 177b / 45, 8, 91 / 32b, 126b, 177b",
        "37b, 177b, 177b / 198, 59, 8 / 177b, 61b, 177b",
        "177b, 177b, 177b / 198, 205, 8 / 177b, 177b, 177b",
    },
    {
        "32, 126, 126 / 32, 32, 32 / 47, 205, 32",
        "37b, 45b, 126 / 221b, 47, 32 / 222b, 223b, 126",
        "222b, 223b, 126 / 221b, 45, 47 / 222b, 223b, 126",
        "222b, 223b, 92 / 221b, 205, 181 / 222b, 220b, 47",
    },
};
const char *const building_pictures_ballista_firing = "219b, 92, 32 / 221b, 179, 181 / 219b, 47, 32";

// One colour entry: a number, or the material colour's c, r or f.
struct building_pictures_value {
    char kind = 'n'; // 'n' number, 'c', 'r', 'f'
    uint8_t value = 0;
};

struct building_pictures_tile {
    uint8_t ch = 32;
    char colour = 'd'; // 'd' default, 'm' material, 'p' part, 'b' bright default, 'x' explicit
    std::array<building_pictures_value, 3> rgb{};
};

using building_pictures_grid = std::vector<std::vector<building_pictures_tile>>;

size_t building_pictures_skip(std::string_view s, size_t i) {
    while (i < s.size() && s[i] == ' ')
        ++i;
    return i;
}

uint8_t building_pictures_number(std::string_view s, size_t &i) {
    int32_t n = 0;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9')
        n = n * 10 + (s[i++] - '0');
    return static_cast<uint8_t>(n);
}

building_pictures_grid building_pictures_parse(std::string_view s) {
    building_pictures_grid grid(1);
    size_t i = 0;
    while (true) {
        i = building_pictures_skip(s, i);
        building_pictures_tile tile;
        tile.ch = building_pictures_number(s, i);
        if (i < s.size() && (s[i] == 'm' || s[i] == 'p' || s[i] == 'b')) {
            tile.colour = s[i++];
        } else {
            const size_t open = building_pictures_skip(s, i);
            if (open < s.size() && s[open] == '(') {
                i = open + 1;
                tile.colour = 'x';
                int32_t k = 0;
                while (i < s.size() && s[i] != ')' && k < 3) {
                    i = building_pictures_skip(s, i);
                    building_pictures_value v;
                    if (s[i] == 'c' || s[i] == 'r' || s[i] == 'f')
                        v.kind = s[i++];
                    else
                        v.value = building_pictures_number(s, i);
                    tile.rgb[static_cast<size_t>(k++)] = v;
                    i = building_pictures_skip(s, i);
                    if (i < s.size() && s[i] == ',')
                        ++i;
                }
                ++i; // the ")"
            }
        }
        grid.back().push_back(tile);
        i = building_pictures_skip(s, i);
        if (i >= s.size())
            break;
        if (s[i] == '/')
            grid.emplace_back();
        ++i;
    }
    return grid;
}

// The material colour (c, 0, r) and its derived part colour.
struct building_pictures_colours {
    uint8_t c = 7, r = 0;
};

building_pictures_colours building_pictures_material(const buildingst &b) {
    material_set_draw_color(b.mat_type, b.mat_index, 0);
    return {screen_state.fg, screen_state.bright};
}

void building_pictures_put(building_drawbufferst &buf, int32_t x, int32_t y, uint8_t ch, uint8_t fg, uint8_t bg,
                           uint8_t bright) {
    if (x < 0 || y < 0 || x > 30 || y > 30)
        return;
    buf.tile[x][y] = ch;
    buf.fore[x][y] = fg;
    buf.back[x][y] = bg;
    buf.bright[x][y] = bright;
}

uint8_t building_pictures_eval(const building_pictures_value &v, building_pictures_colours m) {
    switch (v.kind) {
    case 'c':
        return m.c;
    case 'r':
        return m.r;
    case 'f':
        return m.c == 0 ? 7 : m.c;
    default:
        return v.value;
    }
}

// Draws a parsed picture; def_* is the colour of bare and "b" tiles.
void building_pictures_paint(const building_pictures_grid &grid, building_pictures_colours m,
                             building_drawbufferst &buf, uint8_t def_fg) {
    for (size_t y = 0; y < grid.size(); ++y)
        for (size_t x = 0; x < grid[y].size(); ++x) {
            const building_pictures_tile &t = grid[y][x];
            uint8_t fg = def_fg, bg = 0, bright = 0;
            switch (t.colour) {
            case 'm':
                fg = m.c, bright = m.r;
                break;
            case 'p':
                if (m.c == 7 && m.r == 1)
                    fg = 7, bg = 7, bright = 1;
                else if (m.c == 7)
                    fg = 0, bg = 7, bright = 1;
                else
                    fg = m.c, bright = m.r;
                break;
            case 'b':
                bright = 1;
                break;
            case 'x':
                fg = building_pictures_eval(t.rgb[0], m);
                bg = building_pictures_eval(t.rgb[1], m);
                bright = building_pictures_eval(t.rgb[2], m);
                break;
            default:
                break;
            }
            building_pictures_put(buf, static_cast<int32_t>(x), static_cast<int32_t>(y), t.ch, fg, bg, bright);
        }
}

// Parsed once: the workshop pictures (22 types x 4 stages), the furnace's
// four, the siege engines' eight and the firing ballista.
struct building_pictures_parsed {
    std::array<std::array<building_pictures_grid, 4>, 22> workshop;
    std::array<building_pictures_grid, 4> furnace;
    std::array<std::array<building_pictures_grid, 4>, 2> siege;
    building_pictures_grid ballista_firing;
};

const building_pictures_parsed &building_pictures_all() {
    static const building_pictures_parsed parsed = [] {
        building_pictures_parsed p;
        for (size_t t = 0; t < 22; ++t)
            for (size_t s = 0; s < 4; ++s)
                if (building_pictures_workshop[t][s] != nullptr)
                    p.workshop[t][s] = building_pictures_parse(building_pictures_workshop[t][s]);
        for (size_t s = 0; s < 4; ++s)
            p.furnace[s] = building_pictures_parse(building_pictures_furnace[s]);
        for (size_t t = 0; t < 2; ++t)
            for (size_t s = 0; s < 4; ++s)
                p.siege[t][s] = building_pictures_parse(building_pictures_siege[t][s]);
        p.ballista_firing = building_pictures_parse(building_pictures_ballista_firing);
        return p;
    }();
    return parsed;
}

// A custom definition's tiles for the stage; 255 stands for the material colour.
void building_pictures_custom(const building_defst *def, const buildingst &b, int16_t stage,
                              building_drawbufferst &buf) {
    if (def == nullptr || stage < 0 || stage > 3)
        return;
    const building_pictures_colours m = building_pictures_material(b);
    for (int32_t x = 0; x < def->dim_x && x < 31; ++x)
        for (int32_t y = 0; y < def->dim_y && y < 31; ++y) {
            const size_t k = static_cast<size_t>(stage * 961 + x * 31 + y);
            if (def->tile_color_fg[k] == building_def_material_colour)
                building_pictures_put(buf, x, y, def->tile[k], m.c, 0, m.r);
            else
                building_pictures_put(buf, x, y, def->tile[k], def->tile_color_fg[k], def->tile_color_bg[k],
                                      def->tile_color_bright[k]);
        }
}

} // namespace

uint8_t rotate_glyph(uint8_t c, int32_t kind) {
    // A quarter turn clockwise; the other turns repeat it.
    static const std::array<uint8_t, 256> quarter = [] {
        std::array<uint8_t, 256> t{};
        for (int32_t k = 0; k < 256; ++k)
            t[static_cast<size_t>(k)] = static_cast<uint8_t>(k);
        static const uint8_t cycles[][4] = {
            {179, 196, 179, 196}, {186, 205, 186, 205}, {218, 191, 217, 192}, {201, 187, 188, 200},
            {195, 194, 180, 193}, {204, 203, 185, 202}, {198, 210, 181, 208}, {199, 209, 182, 207},
            {213, 183, 190, 211}, {214, 184, 189, 212}, {220, 221, 223, 222}, {24, 26, 25, 27},
            {30, 16, 31, 17},     {47, 92, 47, 92},     {45, 124, 45, 124},   {18, 29, 18, 29},
            {215, 216, 215, 216},
        };
        for (const auto &cycle : cycles)
            for (size_t k = 0; k < 4; ++k)
                t[cycle[k]] = cycle[(k + 1) % 4];
        return t;
    }();
    const int32_t turns = kind == 0 ? 1 : kind == 3 ? 2 : kind == 2 ? 3 : 0;
    for (int32_t k = 0; k < turns; ++k)
        c = quarter[c];
    return c;
}

void building_pictures_draw_workshop(const building_workshopst &w, building_drawbufferst &buf) {
    const int16_t type = w.workshop_type;
    const int16_t stage = w.build_stage;
    if (type == 17 || type == workshop_type_millstone || type == 24) {
        if (stage == 0) {
            building_pictures_put(buf, 0, 0, 9, 0, 7, 0);
        } else if (stage == 1) {
            if (type == 24) {
                const itemst *item = w.contained_items.empty() ? nullptr : w.contained_items[0].item;
                if (item == nullptr) {
                    building_pictures_put(buf, 0, 0, 9, 7, 0, 0);
                } else {
                    building_look_hooks.item_set_draw_color(*item, 0);
                    building_pictures_put(buf, 0, 0, building_look_hooks.item_get_tile(*item), screen_state.fg,
                                          screen_state.bg, screen_state.bright);
                }
                return;
            }
            const uint8_t ch = type == workshop_type_millstone && building_machine_phase(w) % 2 == 1 ? 111 : 9;
            if (w.mat_type == -1) {
                building_pictures_put(buf, 0, 0, ch, 7, 0, 0);
            } else {
                const building_pictures_colours m = building_pictures_material(w);
                building_pictures_put(buf, 0, 0, ch, m.c, 0, m.r);
            }
        }
        return;
    }
    if (type == workshop_type_custom) {
        building_pictures_custom(building_def_workshop_by_id(w.custom_type), w, stage, buf);
        return;
    }
    if (type < 0 || type > 21 || stage < 0 || stage > 3)
        return;
    building_pictures_paint(building_pictures_all().workshop[static_cast<size_t>(type)][static_cast<size_t>(stage)],
                            building_pictures_material(w), buf, 0);
    // The magma forge's fire goes dark without magma.
    if (type == 6 && stage == 3 && w.lacks_magma())
        for (int32_t x = 0; x < 3; ++x)
            for (int32_t y = 0; y < 3; ++y)
                if (buf.tile[x][y] == 8)
                    buf.back[x][y] = 0;
}

void building_pictures_draw_furnace(const building_furnacest &f, building_drawbufferst &buf) {
    const int16_t stage = f.build_stage;
    if (f.furnace_type == furnace_type_custom) {
        building_pictures_custom(building_def_furnace_by_id(f.custom_type), f, stage, buf);
        return;
    }
    if (stage < 0 || stage > 3)
        return;
    building_pictures_paint(building_pictures_all().furnace[static_cast<size_t>(stage)], building_pictures_material(f),
                            buf, 0);
    if (stage == 3 && f.lacks_magma())
        building_pictures_put(buf, 1, 0, 7, 0, 7, 1);
}

void building_pictures_draw_siege_engine(const building_siegeenginest &e, building_drawbufferst &buf) {
    const int16_t stage = e.build_stage;
    if ((e.engine_type != 0 && e.engine_type != 1) || stage < 0 || stage > 3)
        return;
    const auto &all = building_pictures_all();
    building_drawbufferst pic;
    pic.x2 = 2;
    pic.y2 = 2;
    const bool firing = e.fire_state != 0;
    const building_pictures_colours none{};
    if (e.engine_type == 1 && stage == 3 && firing)
        building_pictures_paint(all.ballista_firing, none, pic, 6);
    else
        building_pictures_paint(all.siege[static_cast<size_t>(e.engine_type)][static_cast<size_t>(stage)], none, pic,
                                6);
    if (e.engine_type == 0 && stage == 3 && firing) {
        const uint8_t row[3] = {219, 205, 181};
        for (int32_t x = 0; x < 3; ++x)
            pic.tile[x][1] = row[x];
    }
    if (stage == 3 && !firing && e.contained_items.size() >= 4) {
        if (e.engine_type == 0) {
            pic.back[2][1] = 7;
        } else {
            pic.tile[0][1] = 17;
            pic.tile[1][1] = 196;
            pic.tile[2][1] = 174;
            if (const itemst *item = e.contained_items[3].item) {
                building_look_hooks.item_set_draw_color(*item, 0);
                pic.fore[0][1] = screen_state.fg;
                pic.back[0][1] = screen_state.bg;
                pic.bright[0][1] = screen_state.bright;
            }
            pic.fore[1][1] = 6, pic.back[1][1] = 0, pic.bright[1][1] = 0;
            pic.fore[2][1] = 6, pic.back[2][1] = 0, pic.bright[2][1] = 1;
        }
    }
    const int32_t facing = e.facing & 3;
    const int32_t kind = facing == 1 ? 0 : facing == 2 ? 3 : 2;
    for (int32_t x = 0; x < 3; ++x)
        for (int32_t y = 0; y < 3; ++y) {
            int32_t sx = x, sy = y;
            if (facing == 1)
                sx = y, sy = 2 - x;
            else if (facing == 2)
                sx = 2 - x, sy = 2 - y;
            else if (facing == 3)
                sx = 2 - y, sy = x;
            const uint8_t ch = facing == 0 ? pic.tile[sx][sy] : rotate_glyph(pic.tile[sx][sy], kind);
            building_pictures_put(buf, x, y, ch, pic.fore[sx][sy], pic.back[sx][sy], pic.bright[sx][sy]);
        }
}
