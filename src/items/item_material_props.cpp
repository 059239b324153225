#include "items/item_material_props.h"

#include <algorithm>
#include <memory>

#include "items/item_wear.h"
#include "core/item_type_queries.h"
#include "core/save_helpers.h"
#include "items/item_factory.h"
#include "items/item_improvement.h"
#include "items/item_kinds.h"
#include "raws/creatures/creature_raw.h"
#include "raws/materials/material.h"
#include "world/world.h"

namespace {
constexpr int32_t item_props_caste_material_type_slot = 14;
constexpr int32_t item_props_caste_material_index_slot = 15;
constexpr int32_t item_props_glaze_bit = 1;

const caste_rawst *item_props_caste(int16_t race, int16_t caste) {
    const auto &creatures = world.raws.creatures.all;
    if (race < 0 || static_cast<size_t>(race) >= creatures.size() || !creatures[static_cast<size_t>(race)])
        return nullptr;
    const auto &castes = creatures[static_cast<size_t>(race)]->caste;
    const size_t c = caste == -1 ? 0 : static_cast<size_t>(caste);
    if (caste < -1 || c >= castes.size())
        return nullptr;
    return castes[c].get();
}

const itemimprovement_coveredst *item_props_glaze(const itemst &item) {
    const item_constructedst *constructed = item.as_constructed();
    if (constructed == nullptr)
        return nullptr;
    for (const auto &improvement : constructed->improvements) {
        if (improvement == nullptr || improvement->get_type() != itemimprovement_type_covered)
            continue;
        const auto &covering = static_cast<const itemimprovement_coveredst &>(*improvement);
        if (covering.cover_flags & item_props_glaze_bit)
            return &covering;
    }
    return nullptr;
}
} // namespace

int16_t item_creature_actual_material_type(int16_t race, int16_t caste) {
    const caste_rawst *c = item_props_caste(race, caste);
    return c ? static_cast<int16_t>(c->int_values[item_props_caste_material_type_slot]) : int16_t(0);
}

int32_t item_creature_actual_material_index(int16_t race, int16_t caste) {
    const caste_rawst *c = item_props_caste(race, caste);
    return c ? c->int_values[item_props_caste_material_index_slot] : -1;
}

int32_t item_get_absorption(const itemst &item) {
    if (!item_type_uses_plain_material(item.get_type()))
        return 0;
    int16_t mat_type = item.get_actual_material_type();
    int32_t mat_index = item.get_actual_material_index();
    if (const itemimprovement_coveredst *glaze = item_props_glaze(item)) {
        mat_type = glaze->mat_type;
        mat_index = glaze->mat_index;
    }
    const materialst *material = world.get_material(mat_type, mat_index);
    return material ? material->absorption : item_property_none;
}

bool item_is_glazed(const itemst &item) {
    return item_props_glaze(item) != nullptr;
}

bool item_wear_from_age(itemst &item, int32_t old_age) {
    const item_craftedst *crafted = item.as_crafted();
    if (crafted == nullptr || (item.flags & 0x40000u))
        return false;
    const int16_t mat_type = crafted->mat_type;
    if (mat_type < 19 || mat_type > 618)
        return false;
    if (item.age != old_age) {
        const int64_t step = world.get_material(mat_type, crafted->mat_index) != nullptr ? 5 : 1;
        const int64_t passed = (int64_t(item.age) + int64_t(old_age) % step - old_age) / step;
        if (passed > 0)
            item_add_wear_time(item, static_cast<int32_t>(std::min<int64_t>(passed, INT32_MAX)));
    }
    const item_actualst *actual = item.as_actual();
    return actual != nullptr && actual->wear_timer > item_wear_period;
}

void item_copy_improvements_from(itemst &item, const itemst &other) {
    item_constructedst *constructed = item.as_constructed();
    if (constructed == nullptr || &item == &other)
        return;
    constructed->improvements.clear();
    const item_constructedst *source = other.as_constructed();
    if (source == nullptr)
        return;
    for (const auto &improvement : source->improvements)
        if (improvement != nullptr)
            if (std::unique_ptr<itemimprovementst> copy = improvement->clone())
                constructed->improvements.push_back(std::move(copy));
}

void item_collect_improvement_materials(itemst &item, std::vector<int16_t> &colors, int32_t element) {
    if (item.get_type() == item_type_thread) {
        const auto &thread = static_cast<const item_threadst &>(item);
        if (is_dyed(item)) {
            const int16_t color = world.get_material_dye_color(thread.dye_mat_type, thread.dye_mat_index);
            if (color != -1)
                colors.push_back(color);
        }
        return;
    }
    item_constructedst *constructed = item.as_constructed();
    if (constructed == nullptr)
        return;
    for (const auto &improvement : constructed->improvements)
        if (improvement != nullptr)
            improvement->collect_colors(colors, element, item);
}

int32_t item_melt_yield(const itemst &item) {
    const int64_t stack = item.get_stack_size();
    int64_t tenths = 5 * stack;
    switch (item.get_type()) {
    case item_type_door:
    case item_type_floodgate:
    case item_type_bed:
    case item_type_chair:
    case item_type_chain:
    case item_type_instrument:
    case item_type_window:
    case item_type_cage:
    case item_type_barrel:
    case item_type_bucket:
    case item_type_animaltrap:
    case item_type_table:
    case item_type_coffin:
    case item_type_statue:
    case item_type_corpse:
    case item_type_box:
    case item_type_bin:
    case item_type_armorstand:
    case item_type_weaponrack:
    case item_type_cabinet:
    case item_type_anvil:
    case item_type_catapultparts:
    case item_type_ballistaparts:
    case item_type_pipe_section:
    case item_type_hatch_cover:
    case item_type_grate:
    case item_type_quern:
    case item_type_millstone:
    case item_type_traction_bench:
    case item_type_slab: tenths = 10 * stack; break;
    case item_type_flask:
    case item_type_goblet:
    case item_type_toy:
    case item_type_figurine:
    case item_type_scepter:
    case item_type_book: tenths = 2 * stack; break;
    case item_type_weapon:
    case item_type_armor:
    case item_type_shoes:
    case item_type_shield:
    case item_type_helm:
    case item_type_gloves:
    case item_type_pants:
    case item_type_trapcomp:
    case item_type_tool: tenths = int64_t(item.get_material_size()) * stack * 3; break;
    case item_type_amulet:
    case item_type_crown:
    case item_type_ring:
    case item_type_earring:
    case item_type_bracelet: tenths = stack; break;
    case item_type_ammo: tenths = stack / 10 + 1; break;
    case item_type_coin: tenths = stack / 50 + 1; break;
    default: break;
    }
    // A huge stack would overflow the smelter's counter.
    return static_cast<int32_t>(std::clamp<int64_t>(tenths, INT32_MIN, INT32_MAX));
}

