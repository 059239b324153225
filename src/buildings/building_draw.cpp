// Buildings painting themselves into the map view's tile grid.

#include <algorithm>
#include <array>

#include "buildings/building.h"
#include "buildings/building_classes.h"
#include "buildings/building_look.h"
#include "buildings/building_pictures.h"
#include "core/save_helpers.h"
#include "items/item.h"
#include "jobs/job.h"
#include "platform/screen_state.h"
#include "raws/materials/material.h"
#include "raws/plants/plant_raw.h"
#include "units/unit.h"
#include "world/general_ref.h"
#include "world/world.h"

namespace {

constexpr int16_t building_draw_item_chain = 10;
constexpr int16_t building_draw_item_bucket = 18;
constexpr int16_t building_draw_item_plant = 53;
constexpr int16_t building_draw_item_egg = 87;
constexpr int32_t building_draw_ref_unit_inside = 9;
constexpr int32_t building_draw_ref_item_inside = 10;

struct building_draw_colour {
    uint8_t fg = 0, bg = 0, bright = 0;
};

building_draw_colour building_draw_current() {
    return {screen_state.fg, screen_state.bg, screen_state.bright};
}

// The colours set_draw_color gives the building.
building_draw_colour building_draw_own(const buildingst &b) {
    b.set_draw_color();
    return building_draw_current();
}

building_draw_colour building_draw_item_colour(const itemst &item, uint8_t background) {
    building_look_hooks.item_set_draw_color(item, background);
    return building_draw_current();
}

// The material's basic colour over black, black drawn bright.
building_draw_colour building_draw_material(const buildingst &b) {
    material_set_draw_color(b.mat_type, b.mat_index, 0);
    return building_draw_current();
}

void building_draw_put(building_drawbufferst &buf, int32_t x, int32_t y, uint8_t tile, building_draw_colour c) {
    if (x < 0 || y < 0 || x > 30 || y > 30)
        return;
    buf.tile[x][y] = tile;
    buf.fore[x][y] = c.fg;
    buf.back[x][y] = c.bg;
    buf.bright[x][y] = c.bright;
}

// The rectangle's width and height less one, kept inside the grid.
int32_t building_draw_w(const building_drawbufferst &buf) {
    return std::clamp<int32_t>(buf.x2 - buf.x1, 0, 30);
}
int32_t building_draw_h(const building_drawbufferst &buf) {
    return std::clamp<int32_t>(buf.y2 - buf.y1, 0, 30);
}

bool building_draw_blink_on() {
    return viewport_frame_ms % 1000 < 500;
}

constexpr building_draw_colour building_draw_planned{0, 7, 0};

// Stage 0: the planned glyph black on grey; stage 1: the built glyph in the
// building's colour; other stages nothing.
void building_draw_single(const building_actualst &b, building_drawbufferst &buf, uint8_t planned, uint8_t built) {
    if (b.build_stage == 0)
        building_draw_put(buf, 0, 0, planned, building_draw_planned);
    else if (b.build_stage == 1)
        building_draw_put(buf, 0, 0, built, building_draw_own(b));
}

const itemst *building_draw_item_at(const building_actualst &b, size_t index) {
    return index < b.contained_items.size() ? b.contained_items[index].item : nullptr;
}

bool building_draw_flag(const materialst *m, int32_t bit) {
    return m != nullptr && flagarray_is_set(m->flags, bit);
}

bool building_draw_fabric(const materialst *m) {
    return building_draw_flag(m, 24) || building_draw_flag(m, 29) || building_draw_flag(m, 30) ||
           building_draw_flag(m, 62);
}

// The built glyphs of a door and a floodgate by material.
std::array<uint8_t, 2> building_draw_barrier_glyphs(const buildingst &b) {
    const materialst *m = world.get_material(b.mat_type, b.mat_index);
    const int16_t t = b.mat_type;
    if (building_draw_flag(m, 25) || building_draw_flag(m, 26) || building_draw_flag(m, 0))
        return {186, 215};
    if (building_draw_flag(m, 27))
        return {79, 42};
    if (t >= 419 && t <= 618)
        return {186, 215};
    if (t == 0) {
        if (building_draw_flag(m, 48))
            return {15, 42};
        if (building_draw_flag(m, 47))
            return {240, 88};
        return {197, 88};
    }
    if (t == 2)
        return {186, 215};
    if (t >= 3 && t <= 5)
        return {79, 88};
    return {197, 88};
}

void building_draw_table(const building_actualst &b, building_drawbufferst &buf) {
    if (b.build_stage != 0 && b.build_stage != 1)
        return;
    building_draw_single(b, buf, 209, 209);
    const itemst *item = building_draw_item_at(b, 1);
    if (item == nullptr)
        return;
    const building_draw_colour own = building_draw_own(b);
    const uint8_t f = own.fg == 0 ? 7 : own.fg;
    building_draw_colour c = building_draw_item_colour(*item, 0);
    c.bg = f;
    if (c.fg == f)
        c.bright = 1;
    building_draw_put(buf, 0, 0, building_look_hooks.item_get_tile(*item), c);
}

void building_draw_item_tile(building_drawbufferst &buf, int32_t x, int32_t y, const itemst &item) {
    building_draw_put(buf, x, y, building_look_hooks.item_get_tile(item), building_draw_item_colour(item, 0));
}

void building_draw_nest_box(const building_actualst &b, building_drawbufferst &buf) {
    if (b.build_stage == 0) {
        building_draw_put(buf, 0, 0, 8, {0, 0, 1});
    } else if (b.build_stage == 1) {
        const building_draw_colour own = building_draw_own(b);
        const itemst *item = building_draw_item_at(b, 1);
        if (item == nullptr) {
            building_draw_put(buf, 0, 0, 8, own);
            return;
        }
        building_draw_colour c = building_draw_item_colour(*item, 0);
        c.bg = own.fg == 0 ? 7 : own.fg;
        if (c.fg == 0 || c.fg == c.bg)
            c.bright = 1;
        building_draw_put(buf, 0, 0, 7, c);
    }
}

void building_draw_bookcase(const building_actualst &b, building_drawbufferst &buf) {
    if (b.build_stage == 0) {
        building_draw_put(buf, 0, 0, 240, {6, 7, 1});
    } else if (b.build_stage == 1) {
        const building_draw_colour own = building_draw_own(b);
        if (own.fg == 0)
            building_draw_put(buf, 0, 0, 240, {0, 7, 0});
        else
            building_draw_put(buf, 0, 0, 240, {static_cast<uint8_t>(own.bg == own.fg ? 0 : own.bg), own.fg, 0});
    }
}

void building_draw_animal_trap(const building_actualst &b, building_drawbufferst &buf) {
    if (b.build_stage == 0) {
        building_draw_put(buf, 0, 0, 127, building_draw_planned);
        return;
    }
    if (b.build_stage != 1)
        return;
    const uint32_t t = viewport_frame_ms % 1000;
    const size_t n = b.contained_items.size();
    if (t >= 500 || n < 2) {
        building_draw_put(buf, 0, 0, 127, building_draw_own(b));
        return;
    }
    const itemst *item = building_draw_item_at(b, t >= 250 || n < 3 ? 1 : 2);
    if (item != nullptr)
        building_draw_item_tile(buf, 0, 0, *item);
}

void building_draw_cage(const building_actualst &b, building_drawbufferst &buf) {
    if (b.build_stage == 0) {
        building_draw_put(buf, 0, 0, 19, building_draw_planned);
        return;
    }
    if (b.build_stage != 1)
        return;
    const itemst *cage_item = building_draw_item_at(b, 0);
    if (cage_item != nullptr) {
        // The occupants in reference order: creature items and units.
        std::vector<const general_refst *> occupants;
        for (const auto &ref : cage_item->general_refs) {
            if (!ref)
                continue;
            if (ref->get_type() == building_draw_ref_unit_inside) {
                occupants.push_back(ref.get());
            } else if (ref->get_type() == building_draw_ref_item_inside) {
                const itemst *item = ref->get_item();
                if (item != nullptr && item->is_critter())
                    occupants.push_back(ref.get());
            }
        }
        if (!occupants.empty()) {
            const uint32_t t = viewport_frame_ms % (static_cast<uint32_t>(occupants.size()) * 1000u);
            if (t % 1000 < 500) {
                const general_refst *ref = occupants[t / 1000];
                if (ref->get_type() == building_draw_ref_item_inside) {
                    building_draw_item_tile(buf, 0, 0, *ref->get_item());
                    return;
                }
                if (const unitst *unit = ref->get_unit()) {
                    building_look_hooks.unit_display_tile(*unit);
                    const building_draw_colour c = building_draw_current();
                    building_draw_put(buf, 0, 0, building_look_hooks.unit_get_display_char(*unit), c);
                    return;
                }
            }
        }
    }
    building_draw_put(buf, 0, 0, 19, building_draw_own(b));
}

void building_draw_slab(const building_actualst &b, building_drawbufferst &buf) {
    if (b.build_stage == 0) {
        building_draw_put(buf, 0, 0, 239, building_draw_planned);
        return;
    }
    if (b.build_stage != 1)
        return;
    struct sign {
        int32_t kind;
        uint8_t glyph, fg, bright;
    };
    static const sign signs[] = {
        {1, 143, 6, 1}, {21, 143, 6, 1}, {2, 47, 4, 1},   {3, 91, 3, 1},   {4, 167, 7, 1},  {5, 224, 2, 1},
        {7, 37, 2, 1},  {8, 91, 2, 1},   {9, 230, 2, 1},  {10, 167, 6, 1}, {11, 225, 6, 1}, {12, 91, 7, 1},
        {13, 91, 6, 1}, {14, 143, 7, 1}, {15, 4, 2, 1},   {16, 47, 0, 0},  {17, 47, 6, 1},  {18, 229, 0, 0},
        {19, 91, 0, 0}, {20, 143, 0, 0}, {22, 209, 6, 1}, {23, 209, 7, 1}, {24, 209, 0, 0}, {26, 20, 6, 1},
    };
    const building_draw_colour own = building_draw_own(b);
    const itemst *slab = building_draw_item_at(b, 0);
    if (slab != nullptr) {
        const int32_t kind = slab->get_slab_engraving_type();
        for (const sign &s : signs)
            if (s.kind == kind) {
                building_draw_put(buf, 0, 0, s.glyph, {s.fg, own.fg, s.bright});
                return;
            }
    }
    building_draw_put(buf, 0, 0, 239, own);
}

void building_draw_trap(const building_trapst &trap, building_drawbufferst &buf) {
    const int16_t stage = trap.build_stage;
    switch (trap.trap_type) {
    case 0:
        if (stage == 0)
            building_draw_put(buf, 0, 0, 149, building_draw_planned);
        else if (stage == 1)
            building_draw_put(buf, 0, 0, trap.trap_state <= 0 ? 149 : 162, building_draw_own(trap));
        return;
    case 5:
        if (stage == 0) {
            building_draw_put(buf, 0, 0, 240, {4, 4, 1});
        } else if (stage == 1) {
            // The base rule's colours exchanged.
            uint8_t fg = 6, bg = 0;
            if (trap.mat_type != -1) {
                material_set_draw_color(trap.mat_type, trap.mat_index, 0);
                fg = screen_state.fg;
                bg = screen_state.bg;
            }
            building_draw_colour c{bg, fg, 0};
            if (c.fg == 0 && c.bg == 0)
                c.bg = 7;
            else if (c.fg == c.bg)
                c.fg = 0;
            building_draw_put(buf, 0, 0, 240, c);
        }
        return;
    case 1:
    case 2:
    case 3:
    case 4: {
        if (stage == 0) {
            building_draw_put(buf, 0, 0, 94, building_draw_planned);
            return;
        }
        if (stage != 1)
            return;
        static const uint8_t fgs[5] = {0, 5, 2, 7, 4};
        int32_t index = 0;
        const bool loading =
            trap.find_job_of_type(143, index) || trap.find_job_of_type(144, index) || trap.find_job_of_type(145, index);
        const bool ready = trap.trap_state <= 0 && trap.trap_aux <= 0 && trap.trap_setting <= 0 && !loading &&
                           (trap.contained_items.size() > 1 || trap.trap_type == 1);
        building_draw_put(buf, 0, 0, 94, {fgs[trap.trap_type], 0, static_cast<uint8_t>(ready ? 1 : 0)});
        return;
    }
    default:
        return;
    }
}

void building_draw_well(const building_wellst &well, building_drawbufferst &buf, int16_t view_z) {
    if (view_z == well.z) {
        if (well.build_stage == 0)
            building_draw_put(buf, 0, 0, 111, {7, 0, 0});
        else if (well.build_stage == 1)
            building_draw_put(buf, 0, 0, 9, building_draw_own(well));
        return;
    }
    const bool bucket_level = view_z == well.bucket_z;
    const int16_t wanted = bucket_level ? building_draw_item_bucket : building_draw_item_chain;
    building_draw_colour c{6, 0, 0};
    uint8_t tile = bucket_level ? 150 : 179;
    for (size_t k = well.contained_items.size(); k-- > 0;) {
        const itemst *item = well.contained_items[k].item;
        if (item != nullptr && item->get_type() == wanted) {
            c = building_draw_item_colour(*item, 0);
            if (bucket_level)
                tile = building_look_hooks.item_get_tile(*item);
            break;
        }
    }
    building_draw_put(buf, 0, 0, tile, c);
}

// The bridge's and road's stage: 0 counts as 1 once construction is complete.
int32_t building_draw_layer_stage(const building_actualst &b) {
    return b.build_stage == 0 && (b.flags & building_flag_complete) ? 1 : b.build_stage;
}

bool building_draw_on_grid(int32_t x, int32_t y, int32_t k, int32_t w, int32_t h, bool short_sides) {
    const int32_t kx = short_sides && w + 1 < 3 ? 1 : k;
    const int32_t ky = short_sides && h + 1 < 3 ? 1 : k;
    return x % kx == 0 && y % ky == 0;
}

bool building_draw_rough(const building_actualst &b) {
    return b.design && (b.design->design_flags & 1);
}

void building_draw_bridge(const building_actualst &b, building_drawbufferst &buf) {
    const int32_t s = building_draw_layer_stage(b);
    if (s > 3)
        return;
    const building_draw_colour own = building_draw_own(b);
    const bool plant = b.mat_type >= 419 && b.mat_type <= 618;
    const int32_t w = building_draw_w(buf);
    const int32_t h = building_draw_h(buf);
    for (int32_t x = 0; x <= w; ++x)
        for (int32_t y = 0; y <= h; ++y) {
            uint8_t tile = 32;
            if (s == 1) {
                tile = plant ? 43 : (x % 4 == 0 && y % 4 == 0 ? 111 : 32);
            } else if (s == 2) {
                tile = plant ? 197 : (building_draw_on_grid(x, y, 2, w, h, true) ? 79 : 32);
            } else {
                if (w == 0 && h == 0)
                    tile = 206;
                else if (h == 0)
                    tile = x == 0 ? 198 : x == w ? 181 : 205;
                else if (w == 0)
                    tile = y == 0 ? 210 : y == h ? 208 : 186;
                else if (x == 0 && y == 0)
                    tile = 201;
                else if (x == w && y == 0)
                    tile = 187;
                else if (x == w && y == h)
                    tile = 188;
                else if (x == 0 && y == h)
                    tile = 200;
                else if (x == 0 || x == w)
                    tile = 186;
                else if (y == 0 || y == h)
                    tile = 205;
                else
                    tile = building_draw_rough(b) ? 247 : 43;
                if (s == 0 && !building_draw_blink_on())
                    tile = 32;
            }
            building_draw_put(buf, x, y, tile, own);
        }
}

bool building_draw_in_mask(const buildingst &b, int32_t x, int32_t y, int32_t w) {
    if (b.room_extents.empty())
        return true;
    const size_t index = static_cast<size_t>(y) * static_cast<size_t>(w + 1) + static_cast<size_t>(x);
    return index < b.room_extents.size() && b.room_extents[index] != 0;
}

// A masked-out tile: a blank that keeps its colours.
void building_draw_blank(building_drawbufferst &buf, int32_t x, int32_t y) {
    if (x >= 0 && y >= 0 && x <= 30 && y <= 30)
        buf.tile[x][y] = 32;
}

void building_draw_road(const building_actualst &b, building_drawbufferst &buf) {
    const int32_t s = building_draw_layer_stage(b);
    if (s > 3)
        return;
    const building_draw_colour own = building_draw_own(b);
    const bool dirt = b.mat_type == -1;
    const int32_t w = building_draw_w(buf);
    const int32_t h = building_draw_h(buf);
    for (int32_t x = 0; x <= w; ++x)
        for (int32_t y = 0; y <= h; ++y) {
            if (!building_draw_in_mask(b, x, y, w)) {
                building_draw_blank(buf, x, y);
                continue;
            }
            uint8_t tile;
            if (s == 1 || s == 2)
                tile = building_draw_on_grid(x, y, s == 1 ? 4 : 2, w, h, true) ? (dirt ? 126 : 241) : 32;
            else {
                tile = dirt ? 126 : building_draw_rough(b) ? 247 : 43;
                if (s == 0 && !building_draw_blink_on())
                    tile = 32;
            }
            building_draw_put(buf, x, y, tile, own);
        }
}

void building_draw_farm_plot(const building_actualst &b, building_drawbufferst &buf) {
    const int32_t s = building_draw_layer_stage(b);
    if (s > 3)
        return;
    const building_draw_colour soil{6, 0, 0};
    const int32_t w = building_draw_w(buf);
    const int32_t h = building_draw_h(buf);
    for (int32_t x = 0; x <= w; ++x)
        for (int32_t y = 0; y <= h; ++y) {
            if (!building_draw_in_mask(b, x, y, w)) {
                building_draw_blank(buf, x, y);
                continue;
            }
            if (s == 1 || s == 2) {
                building_draw_put(buf, x, y, building_draw_on_grid(x, y, s == 1 ? 4 : 2, w, h, true) ? 247 : 126, soil);
                continue;
            }
            building_draw_put(buf, x, y, s == 0 && !building_draw_blink_on() ? 32 : 247, soil);
            if (s != 3)
                continue;
            const int32_t map_x = buf.x1 + x;
            const int32_t map_y = buf.y1 + y;
            for (const auto &entry : b.contained_items) {
                const itemst *item = entry.item;
                if (entry.use_code != building_use_built_in || item == nullptr || item->x != map_x ||
                    item->y != map_y || item->z != b.z)
                    continue;
                if (item->get_type() != building_draw_item_plant) {
                    building_draw_put(buf, x, y, 205, {6, 0, 0});
                } else if (item->flags & (1u << 8)) {
                    building_draw_put(buf, x, y, 169, {0, 0, 1});
                } else {
                    building_draw_colour c = building_draw_item_colour(*item, 0);
                    c.bg = 0;
                    uint8_t tile = 169;
                    const int16_t mt = item->get_material_type();
                    const int32_t mi = item->get_material_index();
                    if (mt >= 419 && mt <= 618 && mi >= 0 && static_cast<size_t>(mi) < world.raws.plants.size() &&
                        world.raws.plants[static_cast<size_t>(mi)])
                        tile = world.raws.plants[static_cast<size_t>(mi)]->picked_tile;
                    building_draw_put(buf, x, y, tile, c);
                }
                break;
            }
        }
}

void building_draw_area(const buildingst &b, building_drawbufferst &buf, uint8_t glyph) {
    const int32_t w = building_draw_w(buf);
    const int32_t h = building_draw_h(buf);
    for (int32_t x = 0; x <= w; ++x)
        for (int32_t y = 0; y <= h; ++y) {
            if (building_draw_in_mask(b, x, y, w))
                building_draw_put(buf, x, y, glyph, {0, 0, 1});
            else
                building_draw_blank(buf, x, y);
        }
}

void building_draw_construction(const building_constructionst &c, building_drawbufferst &buf) {
    static const uint8_t plain[7] = {206, 79, 43, 60, 62, 88, 30};
    static const uint8_t track[15] = {208, 210, 198, 181, 186, 200, 188, 201, 187, 205, 204, 185, 202, 203, 206};
    const int32_t t = c.construction_type;
    if (t >= 0 && t <= 6)
        building_draw_put(buf, 0, 0, plain[t], building_draw_planned);
    else if (t >= 7 && t <= 21)
        building_draw_put(buf, 0, 0, track[t - 7], {4, 4, 1});
    else if (t >= 22 && t <= 36)
        building_draw_put(buf, 0, 0, track[t - 22], {4, 4, 1});
}

// Goods shown on a depot, shop or wagon from the fourth contained item on, a
// page of them a second.
void building_draw_goods(const building_actualst &b, building_drawbufferst &buf, const uint8_t (*spots)[2],
                         size_t page_size, uint8_t own_fg) {
    if (b.build_stage != 3 || b.contained_items.size() < 4)
        return;
    const size_t goods = b.contained_items.size() - 3;
    const size_t pages = (goods + page_size - 1) / page_size;
    const size_t page = (viewport_frame_ms % static_cast<uint32_t>(pages * 1000)) / 1000;
    const uint8_t given = own_fg == 0 ? 1 : own_fg;
    for (size_t k = 0; k < page_size; ++k) {
        const size_t index = 3 + page * page_size + k;
        if (index >= b.contained_items.size())
            break;
        const itemst *item = b.contained_items[index].item;
        if (item == nullptr)
            continue;
        building_draw_colour c = building_draw_item_colour(*item, given);
        if (c.bg == 0)
            c.bg = given;
        if (c.fg == c.bg)
            c.bright = 1;
        building_draw_put(buf, spots[k][0], spots[k][1], building_look_hooks.item_get_tile(*item), c);
    }
}

void building_draw_depot(const building_actualst &b, building_drawbufferst &buf, bool shop) {
    static const uint8_t pictures[4][5][5] = {
        {{32, 47, 32, 32, 32}, {32, 32, 32, 47, 32}, {32, 32, 32, 32, 32}, {92, 32, 61, 32, 92}, {32, 32, 32, 61, 32}},
        {{32, 32, 61, 32, 79},
         {32, 32, 92, 92, 219},
         {47, 32, 111, 32, 47},
         {32, 32, 32, 32, 32},
         {61, 32, 32, 32, 32}},
        {{111, 219, 219, 219, 79},
         {32, 219, 61, 219, 219},
         {61, 219, 79, 219, 219},
         {32, 219, 32, 92, 219},
         {32, 32, 32, 32, 92}},
        {{79, 219, 219, 219, 79},
         {219, 219, 219, 219, 219},
         {219, 219, 79, 219, 219},
         {219, 219, 219, 219, 219},
         {79, 219, 219, 219, 79}},
    };
    static const uint8_t spots[20][2] = {{2, 1}, {3, 3}, {0, 2}, {1, 3}, {2, 3}, {3, 2}, {0, 1},
                                         {3, 0}, {1, 0}, {4, 1}, {4, 3}, {2, 0}, {0, 3}, {3, 4},
                                         {1, 4}, {4, 2}, {1, 2}, {2, 4}, {1, 1}, {3, 1}};
    if (b.build_stage < 0 || b.build_stage > 3)
        return;
    const building_draw_colour c = building_draw_material(b);
    for (int32_t y = 0; y < 5; ++y)
        for (int32_t x = 0; x < 5; ++x) {
            uint8_t tile = pictures[b.build_stage][y][x];
            if (shop && tile == 79)
                tile = 88;
            else if (shop && tile == 111)
                tile = 120;
            building_draw_put(buf, x, y, tile, c);
        }
    building_draw_goods(b, buf, spots, 20, c.fg);
}

void building_draw_wagon(const building_actualst &b, building_drawbufferst &buf) {
    static const uint8_t picture[3][3] = {{178, 178, 178}, {178, 176, 178}, {178, 176, 178}};
    static const uint8_t spots[2][2] = {{1, 1}, {1, 2}};
    const building_draw_colour c = building_draw_material(b);
    for (int32_t y = 0; y < 3; ++y)
        for (int32_t x = 0; x < 3; ++x)
            building_draw_put(buf, x, y, picture[y][x], c);
    building_draw_goods(b, buf, spots, 2, c.fg);
}

void building_draw_nest(const building_actualst &b, building_drawbufferst &buf) {
    const building_draw_colour own = building_draw_own(b);
    const int32_t w = building_draw_w(buf);
    const int32_t h = building_draw_h(buf);
    for (int32_t x = 0; x <= w; ++x)
        for (int32_t y = 0; y <= h; ++y)
            building_draw_put(buf, x, y, 172, own);
    if (b.contained_items.size() < 2)
        return;
    std::vector<const itemst *> eggs;
    for (const auto &entry : b.contained_items)
        if (entry.item != nullptr && entry.item->get_type() == building_draw_item_egg)
            eggs.push_back(entry.item);
    const itemst *shown = eggs.size() >= 2 ? eggs[1] : b.contained_items[1].item;
    if (shown == nullptr)
        return;
    building_draw_colour c = building_draw_item_colour(*shown, 0);
    if (c.fg == c.bg)
        c.bright = 1;
    building_draw_put(buf, (w + 1) / 2, (h + 1) / 2, eggs.size() >= 2 ? 236 : building_look_hooks.item_get_tile(*shown),
                      c);
}

void building_draw_axle(const building_axle_horizontalst &a, building_drawbufferst &buf) {
    const bool turning = building_machine_phase(a) % 2 == 1;
    const int32_t w = building_draw_w(buf);
    const int32_t h = building_draw_h(buf);
    for (int32_t x = 0; x <= w; ++x)
        for (int32_t y = 0; y <= h; ++y) {
            if (a.build_stage == 0)
                building_draw_put(buf, x, y, a.north_south ? 186 : 205, building_draw_planned);
            else if (a.build_stage == 1)
                building_draw_put(buf, x, y, a.north_south ? (turning ? 179 : 186) : (turning ? 196 : 205),
                                  building_draw_own(a));
        }
}

void building_draw_rollers(const building_rollersst &r, building_drawbufferst &buf) {
    const int32_t p = building_machine_phase(r) % 3;
    const int32_t w = building_draw_w(buf);
    const int32_t h = building_draw_h(buf);
    for (int32_t x = 0; x <= w; ++x)
        for (int32_t y = 0; y <= h; ++y) {
            if (r.build_stage == 0) {
                building_draw_put(buf, x, y, r.direction % 2 != 0 ? 182 : 209, building_draw_planned);
                continue;
            }
            if (r.build_stage != 1)
                continue;
            const int32_t mx = (buf.x1 + x) % 3;
            const int32_t my = (buf.y1 + y) % 3;
            uint8_t tile;
            switch (r.direction) {
            case 0:
                tile = my == 2 - p ? 207 : 209;
                break;
            case 1:
                tile = mx == p ? 199 : 182;
                break;
            case 2:
                tile = my == p ? 209 : 207;
                break;
            case 3:
                tile = mx == 2 - p ? 182 : 199;
                break;
            default:
                continue;
            }
            building_draw_put(buf, x, y, tile, building_draw_own(r));
        }
}

void building_draw_water_wheel(const building_water_wheelst &wheel, building_drawbufferst &buf) {
    const bool turning = building_machine_phase(wheel) % 2 == 1;
    const int32_t w = building_draw_w(buf);
    const int32_t h = building_draw_h(buf);
    for (int32_t x = 0; x <= w; ++x)
        for (int32_t y = 0; y <= h; ++y) {
            if (wheel.build_stage == 0) {
                building_draw_put(buf, x, y, wheel.is_vertical ? 196 : 179, building_draw_planned);
            } else if (wheel.build_stage == 1) {
                const building_draw_colour own = building_draw_own(wheel);
                const uint8_t tile = wheel.is_vertical ? (turning ? 205 : 196) : (turning ? 186 : 179);
                building_draw_put(buf, x, y, tile, {0, static_cast<uint8_t>(own.fg == 0 ? 6 : own.fg), 0});
            }
        }
}

void building_draw_screw_pump(const building_screw_pumpst &pump, building_drawbufferst &buf) {
    const int32_t tiles[3][2] = {{0, 0}, {1, 0}, {0, 1}};
    for (const auto &t : tiles) {
        if (pump.build_stage == 0) {
            building_draw_put(buf, t[0], t[1], 246, building_draw_planned);
        } else if (pump.build_stage == 1) {
            const bool spinning = pump.pump_state != 0 && (viewport_anim_step + 10 * buf.y1) % 50 < 25;
            building_draw_put(buf, t[0], t[1], spinning ? 37 : 246, building_draw_own(pump));
        }
    }
}

void building_draw_windmill(const building_windmillst &mill, building_drawbufferst &buf) {
    const building_draw_colour blank{0, 0, 0};
    for (int32_t x = 0; x < 3; ++x)
        for (int32_t y = 0; y < 3; ++y)
            building_draw_put(buf, x, y, 32, blank);
    if (mill.build_stage == 0) {
        building_draw_put(buf, 1, 0, 186, building_draw_planned);
        building_draw_put(buf, 1, 1, 79, building_draw_planned);
        building_draw_put(buf, 1, 2, 186, building_draw_planned);
        return;
    }
    const auto basic = get_material_basic_color(mill.mat_type, mill.mat_index);
    const uint8_t c = static_cast<uint8_t>(basic[0] & 7);
    const uint8_t r = c == 0 ? 1 : (basic[1] != 0 ? 1 : 0);
    building_draw_colour sail{c, 0, r};
    if (c == 7 && r == 1)
        sail.bg = 7;
    else if (c == 7)
        sail = {0, 7, 1};
    const bool working = mill.is_working != 0;
    int32_t pts[3][2];
    uint8_t glyphs[3];
    if (mill.orient_x == 0) {
        pts[0][0] = 0, pts[0][1] = 1, pts[1][0] = 1, pts[1][1] = 1, pts[2][0] = 2, pts[2][1] = 1;
        glyphs[0] = working ? 196 : 205, glyphs[1] = working ? 205 : 79, glyphs[2] = glyphs[0];
    } else if (mill.orient_y == 0) {
        pts[0][0] = 1, pts[0][1] = 0, pts[1][0] = 1, pts[1][1] = 1, pts[2][0] = 1, pts[2][1] = 2;
        glyphs[0] = working ? 179 : 186, glyphs[1] = working ? 186 : 79, glyphs[2] = glyphs[0];
    } else if (mill.orient_x + mill.orient_y == 0) {
        pts[0][0] = 0, pts[0][1] = 0, pts[1][0] = 1, pts[1][1] = 1, pts[2][0] = 2, pts[2][1] = 2;
        glyphs[0] = working ? 96 : 92, glyphs[1] = working ? 92 : 79, glyphs[2] = glyphs[0];
    } else {
        pts[0][0] = 2, pts[0][1] = 0, pts[1][0] = 1, pts[1][1] = 1, pts[2][0] = 0, pts[2][1] = 2;
        glyphs[0] = working ? 39 : 47, glyphs[1] = working ? 47 : 79, glyphs[2] = glyphs[0];
    }
    for (int32_t k = 0; k < 3; ++k)
        building_draw_put(buf, pts[k][0], pts[k][1], glyphs[k], sail);
}

} // namespace

bool buildingst::find_job_of_type(int32_t job_type, int32_t &index) const {
    for (size_t k = jobs.size(); k-- > 0;)
        if (jobs[k] != nullptr && jobs[k]->job_type == job_type) {
            index = static_cast<int32_t>(k);
            return true;
        }
    return false;
}

void buildingst::draw_tiles(building_drawbufferst &buf, int16_t view_z) const {
    const int32_t type = get_type();
    if (type < 0 || type >= building_type::count)
        return;
    if (type == building_type::stockpile) {
        building_draw_area(*this, buf, 61);
        return;
    }
    if (type == building_type::civzone) {
        building_draw_area(*this, buf, 240);
        return;
    }
    const auto &b = static_cast<const building_actualst &>(*this);
    const bool turning = building_machine_phase(b) % 2 == 1;
    switch (type) {
    case building_type::chair:
        building_draw_single(b, buf, 210, 210);
        return;
    case building_type::bed:
        building_draw_single(b, buf, 233, 233);
        return;
    case building_type::coffin:
        building_draw_single(b, buf, 48, 48);
        return;
    case building_type::weapon_rack:
        building_draw_single(b, buf, 251, 251);
        return;
    case building_type::armor_stand:
        building_draw_single(b, buf, 14, 14);
        return;
    case building_type::cabinet:
        building_draw_single(b, buf, 227, 227);
        return;
    case building_type::statue:
        building_draw_single(b, buf, 234, 234);
        return;
    case building_type::window_glass:
    case building_type::window_gem:
        building_draw_single(b, buf, 177, 177);
        return;
    case building_type::archery_target:
        building_draw_single(b, buf, 120, 88);
        return;
    case building_type::chain:
        building_draw_single(b, buf, 21, 21);
        return;
    case building_type::support:
        building_draw_single(b, buf, 73, 73);
        return;
    case building_type::hatch:
        building_draw_single(b, buf, 155, 155);
        return;
    case building_type::grate_wall:
        building_draw_single(b, buf, 215, 215);
        return;
    case building_type::grate_floor:
        building_draw_single(b, buf, 35, 35);
        return;
    case building_type::bars_vertical:
        building_draw_single(b, buf, 19, 19);
        return;
    case building_type::bars_floor:
        building_draw_single(b, buf, 240, 240);
        return;
    case building_type::hive:
        building_draw_single(b, buf, 22, 22);
        return;
    case building_type::traction_bench:
        building_draw_single(b, buf, 232, 232);
        return;
    case building_type::gear_assembly:
        building_draw_single(b, buf, 15, turning ? 42 : 15);
        return;
    case building_type::axle_vertical:
        building_draw_single(b, buf, 111, turning ? 9 : 111);
        return;
    case building_type::box: {
        const uint8_t glyph = building_draw_fabric(world.get_material(mat_type, mat_index)) ? 11 : 146;
        building_draw_single(b, buf, glyph, glyph);
        return;
    }
    case building_type::door:
        building_draw_single(b, buf, 216, building_draw_barrier_glyphs(b)[0]);
        return;
    case building_type::floodgate:
        building_draw_single(b, buf, 88, building_draw_barrier_glyphs(b)[1]);
        return;
    case building_type::table:
        building_draw_table(b, buf);
        return;
    case building_type::instrument:
        if (const itemst *item = building_draw_item_at(b, 0))
            building_draw_item_tile(buf, 0, 0, *item);
        else
            building_draw_put(buf, 0, 0, 168, building_draw_planned);
        return;
    case building_type::weapon:
        building_draw_put(buf, 0, 0, 179, b.contained_items.empty() ? building_draw_planned : building_draw_own(b));
        return;
    case building_type::nest_box:
        building_draw_nest_box(b, buf);
        return;
    case building_type::bookcase:
        building_draw_bookcase(b, buf);
        return;
    case building_type::animal_trap:
        building_draw_animal_trap(b, buf);
        return;
    case building_type::cage:
        building_draw_cage(b, buf);
        return;
    case building_type::slab:
        building_draw_slab(b, buf);
        return;
    case building_type::trap:
        building_draw_trap(static_cast<const building_trapst &>(b), buf);
        return;
    case building_type::well:
        building_draw_well(static_cast<const building_wellst &>(b), buf, view_z);
        return;
    case building_type::axle_horizontal:
        building_draw_axle(static_cast<const building_axle_horizontalst &>(b), buf);
        return;
    case building_type::rollers:
        building_draw_rollers(static_cast<const building_rollersst &>(b), buf);
        return;
    case building_type::water_wheel:
        building_draw_water_wheel(static_cast<const building_water_wheelst &>(b), buf);
        return;
    case building_type::screw_pump:
        building_draw_screw_pump(static_cast<const building_screw_pumpst &>(b), buf);
        return;
    case building_type::windmill:
        building_draw_windmill(static_cast<const building_windmillst &>(b), buf);
        return;
    case building_type::bridge:
        building_draw_bridge(b, buf);
        return;
    case building_type::road_dirt:
    case building_type::road_paved:
        building_draw_road(b, buf);
        return;
    case building_type::farm_plot:
        building_draw_farm_plot(b, buf);
        return;
    case building_type::construction:
        building_draw_construction(static_cast<const building_constructionst &>(b), buf);
        return;
    case building_type::trade_depot:
        building_draw_depot(b, buf, false);
        return;
    case building_type::shop:
        building_draw_depot(b, buf, true);
        return;
    case building_type::wagon:
        building_draw_wagon(b, buf);
        return;
    case building_type::nest:
        building_draw_nest(b, buf);
        return;
    case building_type::workshop:
        building_pictures_draw_workshop(static_cast<const building_workshopst &>(b), buf);
        return;
    case building_type::furnace:
        building_pictures_draw_furnace(static_cast<const building_furnacest &>(b), buf);
        return;
    case building_type::siege_engine:
        building_pictures_draw_siege_engine(static_cast<const building_siegeenginest &>(b), buf);
        return;
    default:
        return;
    }
}
