#include "buildings/stockpile_item_queries.h"

#include "buildings/stockpile_settings.h"
#include "core/item_type_queries.h"
#include "core/save_helpers.h"
#include "items/item.h"
#include "items/item_tests.h"
#include "raws/inorganic_raw.h"
#include "raws/materials/material.h"
#include "world/general_ref.h"
#include "world/world.h"

colony_standing_orderst colony_standing_orders;
std::vector<int16_t> colony_member_races;

namespace {

constexpr int32_t stockpile_queries_ref_contains_item = 10;
constexpr int32_t stockpile_queries_ref_contains_unit = 9;

bool stockpile_query_rotten(const itemst &item) {
    return (item.flags & item_flag_rotten) != 0;
}

} // namespace

const materialst *stockpile_item_material(const itemst &item) {
    const int16_t type = item.get_material_type();
    if (type < 0)
        return nullptr;
    return world.get_material(type, item.get_material_index());
}

const materialst *stockpile_item_material(int16_t mat_type, int32_t mat_index) {
    return mat_type < 0 ? nullptr : world.get_material(mat_type, mat_index);
}

int32_t item_storage_category(const itemst &item, int32_t &index) {
    index = 0;
    return item_storage_category(item.get_type());
}

int32_t item_storage_category(int16_t item_type) {
    switch (item_type) {
    case item_type_weapon:
    case item_type_trapcomp:
        return stockpile_category_weapons;
    case item_type_armor:
    case item_type_helm:
    case item_type_shoes:
    case item_type_gloves:
    case item_type_pants:
    case item_type_shield:
        return stockpile_category_armor;
    case item_type_ammo:
        return stockpile_category_ammo;
    case item_type_coin:
        return stockpile_category_coins;
    case item_type_bar:
    case item_type_blocks:
        return stockpile_category_bars_blocks;
    case item_type_smallgem:
    case item_type_rough:
        return stockpile_category_gems;
    case item_type_figurine:
    case item_type_amulet:
    case item_type_scepter:
    case item_type_crown:
    case item_type_ring:
    case item_type_earring:
    case item_type_bracelet:
    case item_type_gem:
    case item_type_totem:
    case item_type_backpack:
    case item_type_quiver:
    case item_type_flask:
    case item_type_goblet:
    case item_type_instrument:
    case item_type_toy:
    case item_type_chain:
    case item_type_splint:
    case item_type_crutch:
    case item_type_book:
        return stockpile_category_finished_goods;
    case item_type_skin_tanned:
        return stockpile_category_leather;
    case item_type_thread:
    case item_type_cloth:
        return stockpile_category_cloth;
    case item_type_sheet:
        return stockpile_category_sheet;
    default:
        return -1;
    }
}

bool item_is_animal_origin(const itemst &item) {
    const int16_t type = item.get_type();
    if (type >= item_type_branch)
        return false;
    return item_is_animal_origin(item, stockpile_item_material(item));
}

bool item_is_animal_origin(const itemst &item, const materialst *material) {
    return item_is_animal_origin(item.get_type(), material);
}

bool item_is_animal_origin(int16_t item_type, const materialst *material) {
    const int32_t by_type = item_type_implies_animal_kill(item_type);
    if (by_type >= 0)
        return by_type == 1;
    return material != nullptr && flagarray_is_set(material->flags, material_flag_implies_animal_kill);
}

bool item_counts_as_refuse(const itemst &item) {
    return item_counts_as_refuse(item, item.get_type());
}

bool item_counts_as_refuse(const itemst &item, int16_t item_type) {
    // The flag tests read the item's first bytes; the wear sits further in.
    switch (item_type) {
    case item_type_corpse:
    case item_type_corpsepiece:
    case item_type_remains:
        if ((item.flags & item_flag_bit7) == 0)
            return true;
        break;
    case item_type_meat:
    case item_type_fish:
    case item_type_fish_raw:
    case item_type_seeds:
    case item_type_plant:
    case item_type_plant_growth:
    case item_type_cheese:
    case item_type_food:
    case item_type_egg:
        if (stockpile_query_rotten(item))
            return true;
        break;
    default:
        break;
    }
    return item.get_wear() == 3;
}

bool item_counts_as_food(const itemst &item) {
    return item_counts_as_food(item, item.get_type(), item.get_material_type(), item.get_material_index());
}

bool item_counts_as_food(const itemst &item, int16_t item_type, int16_t mat_type, int32_t mat_index) {
    return item_type_is_food_kind(item_type) && !stockpile_query_rotten(item) &&
           !item_is_sand(item_type, mat_type, mat_index);
}

bool item_type_is_food_kind(int16_t item_type) {
    switch (item_type) {
    case item_type_meat:
    case item_type_fish:
    case item_type_fish_raw:
    case item_type_egg:
    case item_type_plant:
    case item_type_seeds:
    case item_type_plant_growth:
    case item_type_cheese:
    case item_type_food:
    case item_type_glob:
    case item_type_powder_misc:
        return true;
    default:
        return false;
    }
}

bool item_is_furniture_kind(const itemst &item) {
    return item_is_furniture_kind(item.get_type());
}

bool item_is_furniture_kind(int16_t item_type) {
    switch (item_type) {
    case item_type_floodgate:
    case item_type_hatch_cover:
    case item_type_grate:
    case item_type_door:
    case item_type_catapultparts:
    case item_type_ballistaparts:
    case item_type_trapparts:
    case item_type_bed:
    case item_type_traction_bench:
    case item_type_window:
    case item_type_chair:
    case item_type_table:
    case item_type_coffin:
    case item_type_statue:
    case item_type_slab:
    case item_type_quern:
    case item_type_millstone:
    case item_type_armorstand:
    case item_type_weaponrack:
    case item_type_cabinet:
    case item_type_anvil:
    case item_type_bucket:
    case item_type_bin:
    case item_type_box:
    case item_type_pipe_section:
        return true;
    default:
        return false;
    }
}

bool item_holds_creatures(const itemst &item) {
    return item_holds_creatures(item.get_type());
}

bool item_holds_creatures(int16_t item_type) {
    return item_type == item_type_cage || item_type == item_type_animaltrap;
}

void item_contained_items(const itemst &item, std::vector<itemst *> &out) {
    out.clear();
    for (const auto &ref : item.general_refs)
        if (ref && ref->get_type() == stockpile_queries_ref_contains_item)
            if (itemst *inner = ref->get_item())
                out.push_back(inner);
}

bool item_is_sand(const itemst &item) {
    if (item.get_type() != item_type_powder_misc)
        return false;
    return item_is_sand(item_type_powder_misc, item.get_material_type(), item.get_material_index());
}

bool item_is_sand(int16_t item_type, int16_t mat_type, int32_t index) {
    if (item_type != item_type_powder_misc || mat_type != 0)
        return false;
    const auto &inorganics = world.raws.inorganics;
    if (index < 0 || static_cast<size_t>(index) >= inorganics.size() || !inorganics[static_cast<size_t>(index)])
        return false;
    return flagarray_is_set(inorganics[static_cast<size_t>(index)]->flags, inorganic_flag_soil_sand);
}

int16_t item_get_total_quality(const itemst &item) {
    return item.get_quality();
}

int32_t item_size_fit(int16_t, int16_t, int16_t, int16_t) {
    return 0;
}
