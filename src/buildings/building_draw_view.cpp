// Buildings copied from their tile grid into the map view, and the bridge's
// view box and part flags that drawing reads.

#include "buildings/building_draw_view.h"

#include <algorithm>

#include "buildings/building.h"
#include "buildings/building_classes.h"
#include "buildings/building_look.h"
#include "buildings/building_tile_queries.h"
#include "colony/map_viewport.h"
#include "core/random.h"
#include "items/item.h"
#include "map/map_block.h"
#include "map/tile_lookups.h"
#include "platform/screen_stack.h"
#include "platform/screen_state.h"
#include "units/unit.h"
#include "world/world.h"

colony_side_menu_statest colony_side_menu_state;

namespace {

constexpr uint32_t building_view_part_marked = 0x1000000;
constexpr uint32_t building_view_part_burning = 0x400000;

bool building_view_blink_on() {
    return viewport_frame_ms % 1000 < 500;
}

void building_view_colour(uint8_t fg, uint8_t bg, uint8_t bright) {
    screen_state.fg = fg;
    screen_state.bg = bg;
    screen_state.bright = bright;
}

} // namespace

bool map_viewport_contains(const map_viewportst &view, int32_t x, int32_t y, int32_t z) {
    if (z != view.origin_z)
        return false;
    const int64_t sx = int64_t{x} - view.origin_x;
    const int64_t sy = int64_t{y} - view.origin_y;
    return sx >= 0 && sy >= 0 && sx < view.right - view.left && sy < view.bottom - view.top;
}

bool map_viewport_clip(const map_viewportst &view, int32_t x1, int32_t x2, int32_t y1, int32_t y2, int32_t z1,
                       int32_t z2) {
    if (view.origin_z < z1 || view.origin_z > z2)
        return false;
    const int64_t vx2 = int64_t{view.origin_x} + (view.right - view.left) - 1;
    const int64_t vy2 = int64_t{view.origin_y} + (view.bottom - view.top) - 1;
    return x2 >= view.origin_x && x1 <= vx2 && y2 >= view.origin_y && y1 <= vy2;
}

bool buildingst::is_shown() const {
    const int32_t type = get_type();
    if (type == building_type::stockpile)
        return game_mode != 1 && occupies_tiles();
    if (dynamic_cast<const building_actualst *>(this) == nullptr)
        return occupies_tiles();
    if (type == building_type::trap && game_mode == 1) {
        if (static_cast<const building_trapst *>(this)->trap_type == 0)
            return true; // levers are never hidden
        const unitst *adventurer = world.active_units.empty() ? nullptr : world.active_units.front();
        if (adventurer == nullptr)
            return false;
        if (adventurer->flags2 & 0x80000u)
            return true;
        const auto &known = adventurer->known_trap_ids;
        return std::binary_search(known.begin(), known.end(), id);
    }
    if (game_mode != 0)
        return true;
    const int32_t mode = colony_side_menu_state.mode;
    return mode == 32 || mode == 33 || !all_parts_flagged();
}

bool buildingst::overlaps_area(const map_viewportst &view) const {
    const int32_t type = get_type();
    if (type == building_type::civzone) {
        const int32_t mode = colony_side_menu_state.mode;
        if (game_mode != 0 || !((mode >= 42 && mode <= 46) || mode == 56) || get_subtype() != 9)
            return false;
        return map_viewport_clip(view, x1, x2, y1, y2, z, z);
    }
    int32_t low = z;
    if (type == building_type::well)
        low = static_cast<const building_wellst *>(this)->bucket_z;
    if (!map_viewport_clip(view, x1, x2, y1, y2, low, z) || !is_shown())
        return false;
    switch (type) {
    case building_type::door:
    case building_type::hatch:
        return static_cast<const building_door_basest *>(this)->close_timer <= 0;
    case building_type::trap:
        return (static_cast<const building_trapst *>(this)->trap_flags & 1) == 0;
    case building_type::weapon:
        return (building_gate_flags(*this) & 1) == 0;
    case building_type::grate_floor:
    case building_type::bars_floor:
    case building_type::floodgate:
    case building_type::grate_wall:
    case building_type::bars_vertical:
        return (building_gate_flags(*this) & 1) != 0;
    case building_type::bridge: {
        const auto *bridge = static_cast<const building_bridgest *>(this);
        return !((bridge->bridge_flags & bridge_flag_raised) && bridge->direction == -1);
    }
    default:
        return true;
    }
}

void building_bridgest::get_extents(building_extentsst &out) const {
    buildingst::get_extents(out);
    if ((bridge_flags & bridge_flag_raised) == 0)
        return;
    switch (direction) {
    case 0:
        out.x2 = out.x1;
        break;
    case 1:
        out.x1 = out.x2;
        break;
    case 2:
        out.y2 = out.y1;
        break;
    case 3:
        out.y1 = out.y2;
        break;
    default:
        break;
    }
}

bool buildingst::all_parts_flagged() const {
    const auto *actual = dynamic_cast<const building_actualst *>(this);
    if (actual == nullptr)
        return false;
    bool any = false;
    for (const auto &entry : actual->contained_items) {
        if (entry.use_code != building_use_built_in || entry.item == nullptr)
            continue;
        if ((entry.item->flags & building_view_part_marked) == 0)
            return false;
        any = true;
    }
    return any;
}

bool buildingst::has_flagged_part() const {
    const auto *actual = dynamic_cast<const building_actualst *>(this);
    if (actual == nullptr)
        return false;
    for (const auto &entry : actual->contained_items)
        if (entry.use_code == building_use_built_in && entry.item != nullptr &&
            (entry.item->flags & building_view_part_burning) != 0)
            return true;
    return false;
}

namespace {

// Types whose remembered and drawn characters are never turned with the view.
bool building_view_keeps_glyph(int32_t type) {
    switch (type) {
    case building_type::chair:
    case building_type::bed:
    case building_type::table:
    case building_type::coffin:
    case building_type::box:
    case building_type::weapon_rack:
    case building_type::armor_stand:
    case building_type::cabinet:
    case building_type::statue:
    case building_type::window_glass:
    case building_type::window_gem:
    case building_type::well:
    case building_type::animal_trap:
    case building_type::weapon:
    case building_type::traction_bench:
    case building_type::slab:
    case building_type::instrument:
        return true;
    default:
        return false;
    }
}

// The building a lever's link-target choice shows now, or null.
const buildingst *building_view_link_candidate() {
    const colony_side_menu_statest &menu = colony_side_menu_state;
    const auto *lever = dynamic_cast<const building_trapst *>(menu.selected_building);
    if (!menu.link_choice_active || lever == nullptr || lever->trap_type != 0 || menu.link_candidates.empty())
        return nullptr;
    if (menu.link_choice_state == 't' || menu.link_choice_state == 'l')
        return menu.link_candidates.front();
    const int32_t i = menu.link_candidate_index;
    if (i < 0 || static_cast<size_t>(i) >= menu.link_candidates.size())
        return nullptr;
    return menu.link_candidates[static_cast<size_t>(i)];
}

uint8_t *building_view_cell_bits(const map_viewportst &view, int32_t x, int32_t y) {
    const int64_t width = view.right - view.left;
    const int64_t sx = int64_t{x} - view.origin_x, sy = int64_t{y} - view.origin_y;
    if (width <= 0 || sx < 0 || sy < 0 || sx >= width)
        return nullptr;
    const uint64_t index = static_cast<uint64_t>(sy * width + sx);
    return index < view.cell_bits.size() ? const_cast<uint8_t *>(&view.cell_bits[index]) : nullptr;
}

} // namespace

int32_t adventure_mode_word = 0;

bool spatter_colour_at(int32_t, int32_t, int32_t) {
    return false;
}

void building_draw_into_view(const buildingst &building, const map_viewportst &view) {
    building_extentsst box;
    building.get_extents(box);
    building_drawbufferst buf;
    for (auto &column : buf.tile)
        for (auto &t : column)
            t = 32;
    buf.x1 = box.x1, buf.x2 = box.x2, buf.y1 = box.y1, buf.y2 = box.y2;
    building.draw_tiles(buf, view.origin_z);

    const int32_t type = building.get_type();
    const bool colony = game_mode == 0;
    const bool adventure = game_mode == 1;
    const bool remember = adventure && adventure_mode_word != 46;
    const bool turned = adventure && !building_view_keeps_glyph(type);
    const bool area = type == building_type::stockpile || type == building_type::civzone;
    const bool track_stop = type == building_type::trap && building.get_subtype() == 5;
    const bool marks_cell = building.has_contents() && type != building_type::bridge && !track_stop;
    const int32_t mode = colony_side_menu_state.mode;
    const buildingst *link_candidate = colony && mode == 17 ? building_view_link_candidate() : nullptr;
    for (int32_t x = box.x1; x <= box.x2 && x - box.x1 < 31; ++x)
        for (int32_t y = box.y1; y <= box.y2 && y - box.y1 < 31; ++y) {
            const int32_t gx = x - box.x1;
            const int32_t gy = y - box.y1;
            if (!map_viewport_contains(view, x, y, view.origin_z) || buf.tile[gx][gy] == 32)
                continue;
            const int32_t sx = view.left + (x - view.origin_x);
            const int32_t sy = view.top + (y - view.origin_y);
            screen_state.cursor_x = sx;
            screen_state.cursor_y = sy;
            if (uint8_t *bits = building_view_cell_bits(view, x, y)) {
                // Items on a pile or zone show through half the time.
                if (area && (*bits & 0x2) && viewport_frame_ms % 600 < 300)
                    continue;
                if (marks_cell)
                    *bits |= 0x1;
            }
            const int16_t tx = static_cast<int16_t>(x), ty = static_cast<int16_t>(y);
            const int16_t tz = static_cast<int16_t>(view.origin_z);
            const int32_t magma = get_tile_magma_level(tx, ty, tz);
            const int32_t water = magma > 0 ? 0 : get_tile_water_level(tx, ty, tz);
            if (magma > 0 || water > 0) {
                building_view_colour(magma > 0 ? 4 : 1, 0, 0);
                screen_add_char(247);
                continue;
            }
            bool flicker = false;
            if (link_candidate == &building && building_view_blink_on())
                building_view_colour(2, 0, 1);
            else if (colony && (mode == 17 || mode == 23) && colony_side_menu_state.selected_building == &building &&
                     building_view_blink_on())
                building_view_colour(2, 0, 1);
            else if ((mode == 26 || mode == 27) && building.is_disabled())
                building_view_colour(2, 2, 1);
            else if ((mode == 32 || mode == 33) && building.all_parts_flagged())
                building_view_colour(3, 3, 1);
            else if (((mode >= 42 && mode <= 46) || mode == 56) && colony_side_menu_state.selected_zone == &building)
                building_view_colour(2, 2, 1);
            else if (building.has_contents() && spatter_colour_at(x, y, view.origin_z)) {
                const uint8_t spatter = screen_state.fg;
                if (buf.back[gx][gy] != 0) {
                    if (type == building_type::workshop && building.get_subtype() == 21)
                        building_view_colour(buf.fore[gx][gy], spatter, buf.bright[gx][gy]);
                    else
                        building_view_colour(0, spatter, 0);
                }
            } else if (building.has_flagged_part() && ((random_next() % 2147483647u) & 0x40000000u) != 0) {
                building_view_colour(random_below(2) == 0 ? 4 : 6, 0, 1);
                flicker = true;
            } else {
                building_view_colour(buf.fore[gx][gy], buf.back[gx][gy], buf.bright[gx][gy]);
            }
            const uint8_t glyph = turned ? rotate_glyph(buf.tile[gx][gy], view.layout) : buf.tile[gx][gy];
            local_blockst *block = adventure ? map_block_at_tile(x, y, view.origin_z) : nullptr;
            if (remember && block != nullptr) {
                const int32_t k = map_tile_index(x, y);
                block->tile_memory[k] = glyph;
                block->designation[k] = (block->designation[k] | 0x20u) & ~0xC0u;
            }
            screen_add_char(flicker ? static_cast<uint8_t>(176 + random_below(3)) : glyph);
            if (block != nullptr && (block->designation[map_tile_index(x, y)] & 0x4000u) && view.tint > 0)
                screen_shade_tile(sx, sy, view.tint);
        }
}

void bridge_check_support(building_bridgest &bridge) {
    constexpr int16_t supported = 0x10;
    const int32_t z = bridge.z;
    for (int32_t x = bridge.x1 - 1; x <= bridge.x2 + 1; ++x)
        for (int32_t y = bridge.y1 - 1; y <= bridge.y2 + 1; ++y) {
            const bool edge_x = x == bridge.x1 - 1 || x == bridge.x2 + 1;
            const bool edge_y = y == bridge.y1 - 1 || y == bridge.y2 + 1;
            if (edge_x && edge_y)
                continue;
            const local_blockst *block = map_block_at_tile(x, y, z);
            if (block == nullptr)
                continue;
            const int16_t type = block->tiletype[map_tile_index(x, y)];
            if (type != 1 && type != 32 && type != 35 && type != 42) {
                bridge.bridge_flags = static_cast<int16_t>(bridge.bridge_flags | supported);
                return;
            }
        }
    bridge.bridge_flags = static_cast<int16_t>(bridge.bridge_flags & ~supported);
}
