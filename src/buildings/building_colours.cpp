// The colours buildings are drawn in, the material colour services they use,
// and the stand-in services of the look code.

#include <algorithm>
#include <vector>

#include "buildings/building.h"
#include "buildings/building_classes.h"
#include "buildings/building_def.h"
#include "buildings/building_look.h"
#include "buildings/machine_handler.h"
#include "core/save_helpers.h"
#include "items/item.h"
#include "platform/platform_os.h"
#include "platform/screen_state.h"
#include "raws/materials/material.h"
#include "world/world.h"

namespace {

void building_colours_set(uint8_t fg, uint8_t bg, uint8_t bright) {
    screen_state.fg = fg;
    screen_state.bg = bg;
    screen_state.bright = bright;
}

uint8_t building_colours_item_tile(const itemst &) {
    return 7;
}
void building_colours_item_colour(const itemst &item, uint8_t background) {
    material_set_draw_color(item.get_material_type(), item.get_material_index(), background);
}
bool building_colours_no(const itemst &) {
    return false;
}
uint8_t building_colours_unit_char(const unitst &) {
    return '@';
}
void building_colours_unit_colour(const unitst &) {
    building_colours_set(7, 0, 1);
}
void building_colours_unit_refresh(unitst &) {}

// The base rule: (6, 0, 0) without a material, else the basic colour over
// black with black drawn bright.
void building_colours_base(const buildingst &b) {
    if (b.mat_type == -1) {
        building_colours_set(6, 0, 0);
        return;
    }
    material_set_draw_color(b.mat_type, b.mat_index, 0);
}

bool building_colours_holds_water(const building_actualst &b) {
    return !b.contained_items.empty() && b.contained_items[0].item != nullptr &&
           building_look_hooks.item_holds_water(*b.contained_items[0].item);
}

// Doors, hatches, floodgates and cages; false for the materials that fall to
// the base rule.
bool building_colours_barrier(const building_actualst &b, bool cage) {
    const int16_t t = b.mat_type;
    if (t == 0 || (t >= 19 && t <= 618)) {
        material_set_build_color(t, b.mat_index);
        return true;
    }
    switch (t) {
    case 1:
        building_colours_set(6, 6, 1);
        return true;
    case 2:
    case 5:
        building_colours_set(7, 7, 1);
        return true;
    case 3:
        building_colours_set(cage && building_colours_holds_water(b) ? 3 : 2, 2, 1);
        return true;
    case 4:
        building_colours_set(cage && !building_colours_holds_water(b) ? 7 : 3, 3, 1);
        return true;
    default:
        return false;
    }
}

void building_colours_workshop(const building_workshopst &w) {
    struct colour {
        int8_t fg, bright;
    };
    // By workshop type 0-24; 23 (custom) is read from its definition.
    static const colour table[25] = {
        {6, 0}, {6, 0}, {7, 1}, {1, 1}, {2, 1}, {0, 1}, {4, 1}, {2, 0}, {4, 1}, {7, 0}, {4, 0}, {6, 0}, {2, 0},
        {7, 1}, {3, 1}, {2, 1}, {5, 1}, {1, 1}, {2, 1}, {3, 1}, {7, 0}, {1, 1}, {1, 1}, {0, 0}, {7, 1},
    };
    const int16_t type = w.workshop_type;
    if (type == workshop_type_custom) {
        const building_defst *def = building_def_workshop_by_id(w.custom_type);
        if (def == nullptr)
            building_colours_set(7, 0, 0);
        else
            building_colours_set(static_cast<uint8_t>(def->name_color_fg), static_cast<uint8_t>(def->name_color_bg),
                                 static_cast<uint8_t>(def->name_color_bright));
        return;
    }
    if (type < 0 || type > 24) {
        building_colours_base(w);
        return;
    }
    building_colours_set(static_cast<uint8_t>(table[type].fg), 0, static_cast<uint8_t>(table[type].bright));
}

} // namespace

uint32_t viewport_frame_ms = 0;
int32_t viewport_anim_step = 0;

building_look_hooksst building_look_hooks;

void building_look_hooks_reset() {
    building_look_hooks = building_look_hooksst{};
    building_look_hooks.item_get_tile = building_colours_item_tile;
    building_look_hooks.item_set_draw_color = building_colours_item_colour;
    building_look_hooks.item_holds_water = building_colours_no;
    building_look_hooks.unit_get_display_char = building_colours_unit_char;
    building_look_hooks.unit_display_tile = building_colours_unit_colour;
    building_look_hooks.unit_recompute_body_part_flags = building_colours_unit_refresh;
    building_look_hooks.tick_count = platform_tick_count;
}

namespace {
// Installs the hooks before anything can draw.
[[maybe_unused]] const bool building_colours_hooks_ready = (building_look_hooks_reset(), true);
} // namespace

int32_t building_machine_phase(const buildingst &building) {
    machine_info *info = const_cast<buildingst &>(building).get_machine_info();
    if (info == nullptr || info->machine_id == -1)
        return 0;
    const machinest *network = machine_find_by_id(info->machine_id);
    return network ? network->phase : 0;
}

std::array<int16_t, 2> get_material_basic_color(int16_t mat_type, int32_t mat_index) {
    const materialst *material = world.get_material(mat_type, mat_index);
    if (material == nullptr)
        return {7, 0};
    return material->basic_color;
}

void material_set_draw_color(int16_t mat_type, int32_t mat_index, uint8_t background) {
    const auto colour = get_material_basic_color(mat_type, mat_index);
    const uint8_t fg = static_cast<uint8_t>(colour[0] & 7);
    uint8_t bright = colour[1] != 0 ? 1 : 0;
    if (fg == background)
        bright = 1;
    building_colours_set(fg, background, bright);
}

void material_set_build_color(int16_t mat_type, int32_t mat_index) {
    const bool raw_material = mat_type == 0 || (mat_type >= 19 && mat_type <= 618);
    const materialst *material = world.get_material(mat_type, mat_index);
    if (raw_material && material != nullptr) {
        building_colours_set(static_cast<uint8_t>(material->build_color[0] & 7),
                             static_cast<uint8_t>(material->build_color[1] & 7), material->build_color[2] != 0 ? 1 : 0);
        return;
    }
    material_set_draw_color(mat_type, mat_index, 0);
}

void buildingst::set_draw_color() const {
    const int32_t type = get_type();
    if (type < 0 || type >= building_type::count || type == building_type::stockpile) {
        building_colours_base(*this);
        return;
    }
    if (type == building_type::civzone) {
        building_colours_set(7, 0, 0);
        return;
    }
    const auto &b = static_cast<const building_actualst &>(*this);
    switch (type) {
    case building_type::door:
    case building_type::hatch:
    case building_type::floodgate:
        if (!building_colours_barrier(b, false))
            building_colours_base(b);
        return;
    case building_type::cage:
        if (!building_colours_barrier(b, true))
            building_colours_base(b);
        return;
    case building_type::nest:
    case building_type::nest_box:
    case building_type::wagon:
    case building_type::shop:
    case building_type::farm_plot:
        building_colours_set(6, 0, 0);
        return;
    case building_type::hive:
    case building_type::trade_depot:
        building_colours_set(6, 0, 1);
        return;
    case building_type::furnace:
        building_colours_set(4, 0, 1);
        return;
    case building_type::trap:
        switch (get_subtype()) {
        case 1:
            building_colours_set(5, 0, 1);
            return;
        case 2:
            building_colours_set(2, 0, 1);
            return;
        case 3:
            building_colours_set(7, 0, 1);
            return;
        case 4:
        case 5:
            building_colours_set(4, 0, 1);
            return;
        default:
            building_colours_base(b);
            return;
        }
    case building_type::siege_engine:
        if (get_subtype() == 0 || get_subtype() == 1)
            building_colours_set(4, 0, 1);
        else
            building_colours_base(b);
        return;
    case building_type::window_glass:
    case building_type::window_gem:
        if (b.contained_items.size() < 3) {
            if (mat_type == -1)
                building_colours_set(6, 0, 0);
            else
                material_set_draw_color(mat_type, mat_index, 0);
        } else {
            const uint32_t t = building_look_hooks.tick_count() % 999;
            const size_t pick = t < 333 ? 0 : t < 666 ? 1 : 2;
            const itemst *item = b.contained_items[pick].item;
            if (item != nullptr)
                building_look_hooks.item_set_draw_color(*item, 0);
            else
                building_colours_base(b);
        }
        return;
    case building_type::workshop:
        building_colours_workshop(static_cast<const building_workshopst &>(*this));
        return;
    default:
        if (is_furniture() && !b.contained_items.empty() && b.contained_items[0].item != nullptr)
            building_look_hooks.item_set_draw_color(*b.contained_items[0].item, 0);
        else
            building_colours_base(b);
    }
}

void buildingst::reset_plot_state() {
    if (get_type() != building_type::farm_plot)
        return;
    static_cast<building_farmplotst &>(*this).plant_ids.fill(-1);
}
