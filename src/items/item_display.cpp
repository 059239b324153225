#include "items/item_display.h"

#include <array>

#include "buildings/building_look.h"
#include "core/save_helpers.h"
#include "items/item_factory.h"
#include "items/item_improvement.h"
#include "items/item_kinds.h"
#include "platform/screen_state.h"
#include "raws/creatures/creature_queries.h"
#include "raws/creatures/creature_raw.h"
#include "raws/creatures/descriptor.h"
#include "raws/materials/material.h"
#include "raws/plants/plant_raw.h"
#include "units/unit.h"
#include "world/world.h"

namespace {
// Characters of the kinds whose look depends on nothing but the type; the
// kinds read from their material, plant, creature or definition are 63 here.
constexpr std::array<uint8_t, item_type_count> item_display_fixed_tiles{
    240, 4,   254, 15,  63,  22,  63,  63,  233, 210, 21,  173, 20,  168, 145, 177, 19,  246, 150,
    127, 209, 48,  234, 37,  47,  91,  91,  91,  91,  91,  63,  88,  14,  251, 227, 143, 12,  45,
    47,  230, 148, 235, 148, 4,   229, 253, 253, 224, 63,  63,  63,  63,  250, 63,  225, 169, 63,
    167, 135, 91,  146, 146, 220, 220, 27,  17,  128, 228, 247, 176, 37,  37,  247, 36,  247, 250,
    124, 155, 35,  9,   9,   159, 194, 232, 159, 145, 239, 248, 8,   245, 92,
};
constexpr uint8_t item_display_unknown_tile = 63;
constexpr int16_t item_display_coral = 2;
constexpr int32_t item_display_glaze_bit = 1;
constexpr int32_t item_display_ref_contains_item = 10;

bool item_display_plant_material(int16_t mat_type) {
    return mat_type >= 419 && mat_type <= 618;
}

bool item_display_has(const materialst *material, int32_t flag) {
    return material != nullptr && flagarray_is_set(material->flags, flag);
}

bool item_display_hard_organic(const materialst *material) {
    return item_display_has(material, material_flag_tooth) || item_display_has(material, material_flag_horn) ||
           item_display_has(material, material_flag_bone);
}

const plant_rawst *item_display_plant(int32_t index) {
    const auto &plants = world.raws.plants;
    if (index < 0 || static_cast<size_t>(index) >= plants.size())
        return nullptr;
    return plants[static_cast<size_t>(index)].get();
}

uint8_t item_display_door_tile(int16_t mat_type, const materialst *material) {
    if (item_display_hard_organic(material))
        return 186;
    if (item_display_has(material, material_flag_pearl))
        return 79;
    if (mat_type == 0) {
        if (item_display_has(material, material_flag_is_gem))
            return 15;
        return item_display_has(material, material_flag_is_metal) ? 240 : 197;
    }
    if (mat_type == item_display_coral || item_display_plant_material(mat_type))
        return 186;
    if (mat_type >= 3 && mat_type <= 5)
        return 79;
    return 197;
}

uint8_t item_display_floodgate_tile(int16_t mat_type, const materialst *material) {
    if (item_display_hard_organic(material))
        return 215;
    if (item_display_has(material, material_flag_pearl))
        return 42;
    if (item_display_plant_material(mat_type))
        return 215;
    if (mat_type == 0 && item_display_has(material, material_flag_is_gem))
        return 42;
    return 88;
}

void item_display_write(int32_t fg, int32_t bg, int32_t bright) {
    screen_state.fg = static_cast<uint8_t>(fg & 7);
    screen_state.bg = static_cast<uint8_t>(bg & 7);
    screen_state.bright = static_cast<uint8_t>(bright != 0 ? 1 : 0);
}

// The material display colour on the background; bright when the two meet.
void item_display_material_color(int16_t mat_type, int32_t mat_index, uint8_t background) {
    material_set_draw_color(mat_type, mat_index, background);
}

void item_display_invert_if_needed(const itemst &item) {
    if (!item.has_inverted_tile())
        return;
    const uint8_t fg = screen_state.fg;
    item_display_write(0, fg == 0 ? 7 : fg, 0);
}

void item_display_default(const itemst &item, uint8_t background) {
    if (!item_set_color_from_improvement(item, background))
        item_display_material_color(item.get_material_type(), item.get_material_index(), background);
    item_display_invert_if_needed(item);
}

// Barrels, bins, cages, doors, floodgates and hatch covers show their build colour.
void item_display_furniture(const itemst &item, uint8_t background, bool door_like) {
    if (!item_set_color_from_improvement(item, background)) {
        const int16_t mat_type = item.get_material_type();
        const int32_t mat_index = item.get_material_index();
        switch (mat_type) {
        case 1: item_display_write(6, 6, 1); break;
        case 2:
        case 5: item_display_write(7, 7, 1); break;
        case 3: item_display_write(2, 2, 1); break;
        case 4: door_like ? item_display_write(3, 3, 1) : item_display_write(7, 3, 1); break;
        default: material_set_build_color(mat_type, mat_index); break;
        }
    }
    item_display_invert_if_needed(item);
}

void item_display_plant_color(const plant_colorst &color, uint8_t background) {
    item_display_write(color.fore, color.back != 0 ? color.back : background, color.bright);
}

// Stand-in: the unit code's own look (profession colours, syndromes) replaces
// this; until then a unit shows its caste's colour and character.
void item_display_unit_color_standin(const unitst &unit, uint8_t background) {
    caste_set_display_color(world.raws.creatures, static_cast<int16_t>(unit.race), unit.caste, background);
}
uint8_t item_display_unit_tile_standin(const unitst &unit) {
    return caste_get_display_tile(world.raws.creatures, static_cast<int16_t>(unit.race), unit.caste, false, false);
}

const unitst *item_display_body_unit(const itemst &item) {
    const int32_t id = static_cast<const item_body_componentst &>(item).unit_id;
    return id == -1 ? nullptr : world.units.find(id);
}

void item_display_corpsepiece(const itemst &item, uint8_t background) {
    const auto &body = static_cast<const item_body_componentst &>(item);
    int16_t blood_type = -1, blood_state = 0;
    int32_t blood_index = -1;
    caste_get_blood_material(world.raws.creatures, body.race, body.caste, blood_type, blood_index, blood_state);
    const int16_t main_type = body.main_mat_type;
    const int32_t main_index = body.main_mat_index;
    const bool has_main = main_type != -1;
    if (has_main && !((body.body_flags & (1 << 13)) && blood_type != -1)) {
        get_material_state_color(main_type, main_index, 0, background);
        return;
    }
    if (blood_type != -1)
        get_material_state_color(blood_type, blood_index, blood_state, background);
    else
        caste_set_remains_color(world.raws.creatures, body.race, body.caste, background);
}
} // namespace

void get_material_state_color(int16_t mat_type, int32_t mat_index, int16_t, uint8_t background) {
    material_set_draw_color(mat_type, mat_index, background);
}

uint8_t item_type_display_tile(int16_t item_type, int16_t subtype, int16_t mat_type, int32_t mat_index,
                               uint32_t item_flags) {
    if (item_type < 0 || item_type >= item_type_count)
        return item_display_unknown_tile;
    const materialst *material = nullptr;
    switch (item_type) {
    case item_type_boulder:
        material = world.get_material(mat_type, mat_index);
        return material ? material->item_symbol : item_display_unknown_tile;
    case item_type_door: return item_display_door_tile(mat_type, world.get_material(mat_type, mat_index));
    case item_type_floodgate: return item_display_floodgate_tile(mat_type, world.get_material(mat_type, mat_index));
    case item_type_box:
        material = world.get_material(mat_type, mat_index);
        return item_display_has(material, material_flag_leather) || item_display_has(material, material_flag_silk) ||
                       item_display_has(material, material_flag_yarn) ||
                       item_display_has(material, material_flag_thread_plant)
                   ? 11
                   : 146;
    case item_type_plant:
        if (!item_display_plant_material(mat_type))
            return 169;
        if (const plant_rawst *plant = item_display_plant(mat_index))
            return (item_flags & item_flag_rotten) ? plant->dead_picked_tile : plant->picked_tile;
        return 0;
    case item_type_thread: return (item_flags & item_flag_bit9) ? 15 : 237;
    case item_type_tool: {
        if (subtype == -1)
            return 145;
        const std::vector<itemdefst *> *defs = item_definition_list(item_type_tool);
        if (defs == nullptr || subtype < 0 || static_cast<size_t>(subtype) >= defs->size() ||
            (*defs)[static_cast<size_t>(subtype)] == nullptr)
            return 145;
        return static_cast<const itemdef_toolst *>((*defs)[static_cast<size_t>(subtype)])->tile;
    }
    case item_type_fish:
    case item_type_fish_raw:
        return caste_get_display_tile(world.raws.creatures, mat_type, static_cast<int16_t>(mat_index), false, false);
    case item_type_vermin:
    case item_type_pet:
        return caste_get_display_tile(world.raws.creatures, mat_type, static_cast<int16_t>(mat_index), true, false);
    default: return item_display_fixed_tiles[static_cast<size_t>(item_type)];
    }
}

uint8_t item_get_display_tile(const itemst &item) {
    const int16_t type = item.get_type();
    if (type == item_type_corpse) {
        if (const unitst *unit = item_display_body_unit(item))
            return item_display_unit_tile_standin(*unit);
        const auto &body = static_cast<const item_body_componentst &>(item);
        return caste_get_display_tile(world.raws.creatures, body.race, body.caste, false, false);
    }
    if (type == item_type_plant_growth) {
        if (item.flags & item_flag_rotten)
            return 169;
        const auto &growth = static_cast<const item_plant_growthst &>(item);
        const plant_rawst *plant = item_display_plant(growth.mat_index);
        if (plant == nullptr || growth.subtype < 0 || static_cast<size_t>(growth.subtype) >= plant->growths.size() ||
            !plant->growths[size_t(growth.subtype)])
            return 169;
        const auto &prints = plant->growths[static_cast<size_t>(growth.subtype)]->prints;
        if (growth.growth_variant < 0 || static_cast<size_t>(growth.growth_variant) >= prints.size() ||
            !prints[size_t(growth.growth_variant)])
            return 169;
        return prints[static_cast<size_t>(growth.growth_variant)]->tile;
    }
    return item_type_display_tile(type, item.get_subtype(), item.get_material_type(), item.get_material_index(),
                                  item.flags);
}

bool item_set_color_from_improvement(const itemst &item, uint8_t background) {
    const item_constructedst *constructed = item.as_constructed();
    if (constructed == nullptr)
        return false;
    for (const auto &improvement : constructed->improvements) {
        if (improvement == nullptr)
            continue;
        const int32_t type = improvement->get_type();
        if (type == itemimprovement_type_covered) {
            if (static_cast<const itemimprovement_coveredst &>(*improvement).cover_flags & item_display_glaze_bit) {
                item_display_material_color(improvement->mat_type, improvement->mat_index, background);
                return true;
            }
        } else if (type == itemimprovement_type_thread) {
            const auto &thread = static_cast<const itemimprovement_threadst &>(*improvement);
            const int16_t color = world.get_material_dye_color(thread.dye_mat_type, thread.dye_mat_index);
            const auto &colors = world.raws.descriptors.colors;
            if (color >= 0 && static_cast<size_t>(color) < colors.size() && colors[size_t(color)]) {
                const descriptor_colorst &c = *colors[static_cast<size_t>(color)];
                item_display_write(c.display_fore, background, c.display_bright);
                return true;
            }
        }
    }
    return false;
}

void item_set_display_color(const itemst &item, uint8_t background) {
    const auto &creatures = world.raws.creatures;
    switch (item.get_type()) {
    case item_type_liquid_misc: {
        const int16_t mat_type = item.get_material_type();
        if (mat_type == 0 || (mat_type >= 3 && mat_type <= 5))
            item_display_write(4, 0, 1);
        else
            item_display_material_color(mat_type, item.get_material_index(), background);
        return;
    }
    case item_type_barrel:
    case item_type_bin:
    case item_type_cage: item_display_furniture(item, background, false); return;
    case item_type_door:
    case item_type_floodgate:
    case item_type_hatch_cover: item_display_furniture(item, background, true); return;
    case item_type_remains:
        caste_set_remains_color(creatures, item.get_race(), item.get_caste(), background);
        return;
    case item_type_fish:
    case item_type_fish_raw:
    case item_type_vermin:
    case item_type_pet: caste_set_display_color(creatures, item.get_race(), item.get_caste(), background); return;
    case item_type_egg: {
        const auto &egg = static_cast<const item_eggst &>(item);
        if (egg.egg_mat_types.empty() || egg.egg_mat_indices.empty())
            caste_set_display_color(creatures, egg.race, egg.caste, background);
        else
            item_display_material_color(egg.egg_mat_types.front(), egg.egg_mat_indices.front(), background);
        return;
    }
    case item_type_seeds:
        if (const plant_rawst *plant = item_display_plant(item.get_material_index()))
            item_display_plant_color(plant->seed_color, background);
        return;
    case item_type_thread: {
        const auto &thread = static_cast<const item_threadst &>(item);
        if (thread.dye_mat_type != -1) {
            const int16_t color = world.get_material_dye_color(thread.dye_mat_type, thread.dye_mat_index);
            const auto &colors = world.raws.descriptors.colors;
            if (color >= 0 && static_cast<size_t>(color) < colors.size() && colors[size_t(color)]) {
                item_display_write(colors[size_t(color)]->display_fore, background,
                                   colors[size_t(color)]->display_bright);
                return;
            }
        }
        item_display_default(item, background);
        return;
    }
    case item_type_plant_growth: {
        const auto &growth = static_cast<const item_plant_growthst &>(item);
        const plant_rawst *plant = item_display_plant(growth.mat_index);
        if (plant != nullptr && growth.subtype >= 0 && static_cast<size_t>(growth.subtype) < plant->growths.size() &&
            plant->growths[size_t(growth.subtype)]) {
            const auto &prints = plant->growths[static_cast<size_t>(growth.subtype)]->prints;
            if (growth.growth_variant >= 0 && static_cast<size_t>(growth.growth_variant) < prints.size() &&
                prints[size_t(growth.growth_variant)]) {
                const plant_growth_printst &print = *prints[static_cast<size_t>(growth.growth_variant)];
                item_display_write(print.fore, print.back, print.bright);
                return;
            }
        }
        item_display_material_color(growth.mat_type, growth.mat_index, background);
        return;
    }
    case item_type_plant:
        if (item_display_plant_material(item.get_material_type()) && item_display_plant(item.get_material_index())) {
            if (item.flags & item_flag_rotten)
                plant_raws_set_dead_picked_color(item.get_material_index(), background);
            else
                plant_raws_set_picked_color(item.get_material_index(), background);
        } else {
            item_display_material_color(item.get_material_type(), item.get_material_index(), background);
        }
        return;
    case item_type_food: item_display_write(6, background, 0); return;
    case item_type_flask: {
        if (item_set_color_from_improvement(item, background)) {
            item_display_invert_if_needed(item);
            return;
        }
        const int16_t mat_type = item.get_material_type();
        if (mat_type == 4 || mat_type == 5) {
            for (const auto &ref : item.general_refs) {
                if (ref == nullptr || ref->get_type() != item_display_ref_contains_item)
                    continue;
                const itemst *content = ref->get_item();
                // Flasks inside flasks: a damaged file may make a ring of them.
                static thread_local int32_t depth = 0;
                if (content != nullptr && content != &item && depth < 8) {
                    ++depth;
                    item_set_display_color(*content, background);
                    --depth;
                    return;
                }
                break;
            }
        }
        item_display_material_color(mat_type, item.get_material_index(), background);
        return;
    }
    case item_type_corpse: {
        if (const unitst *unit = item_display_body_unit(item)) {
            item_display_unit_color_standin(*unit, background);
        } else {
            const auto &body = static_cast<const item_body_componentst &>(item);
            caste_set_display_color(creatures, body.race, body.caste, background);
        }
        return;
    }
    case item_type_corpsepiece: item_display_corpsepiece(item, background); return;
    default: item_display_default(item, background); return;
    }
}
