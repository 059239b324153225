// Buildings copied from their tile grid into the map view, and the bridge's
// view box and part flags that drawing reads.

#include "buildings/building_draw_view.h"

#include "buildings/building.h"
#include "buildings/building_classes.h"
#include "buildings/building_look.h"
#include "colony/map_viewport.h"
#include "items/item.h"
#include "map/map_block.h"
#include "map/tile_lookups.h"
#include "platform/screen_stack.h"
#include "platform/screen_state.h"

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

void building_draw_into_view(const buildingst &building, const map_viewportst &view) {
    building_extentsst box;
    building.get_extents(box);
    building_drawbufferst buf;
    for (auto &column : buf.tile)
        for (auto &t : column)
            t = 32;
    buf.x1 = box.x1, buf.x2 = box.x2, buf.y1 = box.y1, buf.y2 = box.y2;
    building.draw_tiles(buf, view.origin_z);

    const bool colony = game_mode == 0;
    const int32_t mode = colony_side_menu_state.mode;
    for (int32_t x = box.x1; x <= box.x2 && x - box.x1 < 31; ++x)
        for (int32_t y = box.y1; y <= box.y2 && y - box.y1 < 31; ++y) {
            const int32_t gx = x - box.x1;
            const int32_t gy = y - box.y1;
            if (!map_viewport_contains(view, x, y, view.origin_z) || buf.tile[gx][gy] == 32)
                continue;
            screen_state.cursor_x = view.left + (x - view.origin_x);
            screen_state.cursor_y = view.top + (y - view.origin_y);
            const int32_t magma = building_look_hooks.tile_magma_level(x, y, view.origin_z);
            const int32_t water = magma > 0 ? 0 : building_look_hooks.tile_water_level(x, y, view.origin_z);
            if (magma > 0 || water > 0) {
                building_view_colour(magma > 0 ? 4 : 1, 0, 0);
                screen_add_char(247);
                continue;
            }
            if (colony && (mode == 17 || mode == 23) && colony_side_menu_state.selected_building == &building &&
                building_view_blink_on())
                building_view_colour(2, 0, 1);
            else if ((mode == 26 || mode == 27) && building.is_disabled())
                building_view_colour(2, 2, 1);
            else if ((mode == 32 || mode == 33) && building.all_parts_flagged())
                building_view_colour(3, 3, 1);
            else if (((mode >= 42 && mode <= 46) || mode == 56) && colony_side_menu_state.selected_zone == &building)
                building_view_colour(2, 2, 1);
            else
                building_view_colour(buf.fore[gx][gy], buf.back[gx][gy], buf.bright[gx][gy]);
            screen_add_char(buf.tile[gx][gy]);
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
