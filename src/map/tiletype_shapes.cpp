#include "map/tiletype_shapes.h"

#include <array>
#include <bitset>
#include <initializer_list>

namespace {
constexpr int tiletype_codes = 695;
constexpr int16_t first_track = 515;
constexpr int16_t last_track = 694;
constexpr int track_shapes = 15;

struct shape_code_range {
    int16_t first, last;
};

class shape_tiletype_set {
public:
    shape_tiletype_set(std::initializer_list<shape_code_range> ranges) {
        for (const shape_code_range &r : ranges)
            for (int c = r.first; c <= r.last; ++c)
                bits_.set(static_cast<size_t>(c));
    }
    bool has(int16_t t) const { return t >= 0 && t < tiletype_codes && bits_.test(static_cast<size_t>(t)); }

private:
    std::bitset<tiletype_codes> bits_;
};

const shape_tiletype_set fortification{{65, 65}, {322, 323}, {356, 356}, {432, 432}, {490, 490}};
const shape_tiletype_set group_b{{36, 38},   {44, 44},   {80, 80},   {234, 234}, {265, 283}, {322, 322}, {324, 327},
                           {336, 339}, {399, 399}, {405, 408}, {530, 544}, {620, 634}};
const shape_tiletype_set group_c{{45, 45},   {61, 63},   {81, 81},   {235, 235}, {284, 302}, {323, 323}, {328, 331},
                           {340, 343}, {400, 400}, {409, 412}, {545, 559}, {635, 649}};
const shape_tiletype_set group_d{{46, 46}, {58, 60}, {82, 82}, {236, 236}, {413, 445}, {560, 574}, {650, 664}};
const shape_tiletype_set floor_surface{{19, 19},   {43, 47},   {238, 240}, {254, 258}, {332, 355}, {383, 386},
                                 {390, 397}, {401, 412}, {437, 440}, {442, 445}, {515, 589}};
const shape_tiletype_set adventure_a{{2, 3}, {89, 90}, {361, 368}, {465, 472}};
const shape_tiletype_set adventure_b{{257, 257}, {261, 261}, {348, 355}};
const shape_tiletype_set climbable{{65, 65},   {74, 74},   {79, 83},   {92, 92},   {118, 126}, {132, 132},
                             {158, 166}, {172, 174}, {215, 215}, {261, 261}, {265, 331}, {356, 360},
                             {413, 436}, {446, 464}, {490, 510}};

constexpr std::array<uint32_t, track_shapes> shape_directions = {
    0xC0000,  0xC0000,  0x300000, 0x300000, 0xC0000,  0x140000, 0x240000, 0x180000,
    0x280000, 0x300000, 0x1C0000, 0x2C0000, 0x340000, 0x380000, 0x3C0000,
};

int track_shape(int16_t t) { return t >= first_track && t <= last_track ? (t - first_track) % track_shapes : -1; }
} // namespace

bool tiletype_is_fortification(int16_t t) { return fortification.has(t); }
bool tiletype_is_material_group_b(int16_t t) { return group_b.has(t); }
bool tiletype_is_material_group_c(int16_t t) { return group_c.has(t); }
bool tiletype_is_material_group_d(int16_t t) { return group_d.has(t); }
bool tiletype_is_floor_surface(int16_t t) { return floor_surface.has(t); }
bool tiletype_in_adventure_set_a(int16_t t) { return adventure_a.has(t); }
bool tiletype_in_adventure_set_b(int16_t t) { return adventure_b.has(t); }
bool tiletype_is_climbable(int16_t t) { return climbable.has(t); }

uint32_t track_shape_directions(int16_t t) {
    int k = track_shape(t);
    return k < 0 ? 0 : shape_directions[static_cast<size_t>(k)];
}

uint32_t track_shape_axes(int16_t t) {
    uint32_t d = track_shape_directions(t);
    if (d == 0)
        return 0;
    return d == 0xC0000 || d == 0x300000 ? d : 0x3C0000;
}
