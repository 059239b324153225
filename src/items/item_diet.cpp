// Whether an item is food for an eater of one of the three diets, and for vermin.

#include <algorithm>

#include "items/item_kinds.h"
#include "platform/screen_stack.h"
#include "raws/materials/material.h"
#include "world/world.h"

namespace {
constexpr int32_t item_diet_colony_hunger = 75000;
constexpr int32_t item_diet_other_hunger = 1209600;

enum class item_dietst { plain, carnivore, bone_eater };

bool item_diet_material_flag(int16_t type, int32_t index, int32_t flag) {
    const materialst *material = world.get_material(type, index);
    return material != nullptr && flagarray_is_set(material->flags, flag);
}

bool item_diet_own_material_flag(const itemst &item, int32_t flag) {
    return item_diet_material_flag(item.get_material_type(), item.get_material_index(), flag);
}

bool item_diet_egg_material_flag(const itemst &item, int32_t flag) {
    const auto &egg = static_cast<const item_eggst &>(item);
    const size_t count = std::min(egg.egg_mat_types.size(), egg.egg_mat_indices.size());
    for (size_t i = 0; i < count; ++i)
        if (item_diet_material_flag(egg.egg_mat_types[i], egg.egg_mat_indices[i], flag))
            return true;
    return false;
}

bool item_diet_food_has_ingredient(const itemst &item, bool with_corpse_pieces) {
    for (const auto &ingredient : static_cast<const item_foodst &>(item).ingredients) {
        if (ingredient.item_type == item_type_meat || ingredient.item_type == item_type_fish)
            return true;
        if (with_corpse_pieces && ingredient.item_type == item_type_corpsepiece)
            return true;
    }
    return false;
}

bool item_diet_test(const itemst &item, item_dietst diet, int32_t hunger) {
    if (item.flags & (item_flag_bit7 | item_flag_bit13 | item_flag_rotten))
        return false;
    switch (item.get_type()) {
    case item_type_vermin:
        if (hunger == -1)
            return true;
        return hunger >= (game_mode == 0 ? item_diet_colony_hunger : item_diet_other_hunger);
    case item_type_egg:
        return item_diet_egg_material_flag(item, material_flag_edible_raw);
    case item_type_plant: return diet == item_dietst::plain && item.is_edible_plant_material();
    case item_type_plant_growth:
    case item_type_seeds:
        switch (diet) {
        case item_dietst::plain:
            return item_diet_own_material_flag(item, material_flag_edible_raw);
        case item_dietst::carnivore:
            return item_diet_own_material_flag(item, material_flag_meat);
        case item_dietst::bone_eater:
            return item_diet_own_material_flag(item, material_flag_meat) ||
                   item_diet_own_material_flag(item, material_flag_bone);
        }
        return false;
    case item_type_meat:
    case item_type_fish: return true;
    case item_type_cheese: return diet == item_dietst::plain;
    case item_type_glob: {
        const int16_t mat_type = item.get_material_type();
        return diet == item_dietst::plain && (mat_type == 12 || mat_type == 13); // mud, vomit
    }
    case item_type_food:
        switch (diet) {
        case item_dietst::plain: return true;
        case item_dietst::carnivore: return item_diet_food_has_ingredient(item, false);
        case item_dietst::bone_eater: return item_diet_food_has_ingredient(item, true);
        }
        return false;
    default: return false;
    }
}
} // namespace

bool itemst::is_edible_plant_material() const {
    return get_type() == item_type_plant && item_diet_own_material_flag(*this, material_flag_edible_raw);
}

bool itemst::is_food_for_plain_eater(int32_t hunger) const {
    return item_diet_test(*this, item_dietst::plain, hunger);
}

bool itemst::is_food_for_carnivore(int32_t hunger) const {
    return item_diet_test(*this, item_dietst::carnivore, hunger);
}

bool itemst::is_food_for_bone_eater(int32_t hunger) const {
    return item_diet_test(*this, item_dietst::bone_eater, hunger);
}

bool itemst::is_edible_vermin() const {
    switch (get_type()) {
    case item_type_cheese:
    case item_type_fish_raw:
    case item_type_fish:
    case item_type_food:
    case item_type_meat:
    case item_type_seeds: return true;
    case item_type_corpse:
    case item_type_corpsepiece:
    case item_type_remains: return !(flags & item_flag_bit13);
    case item_type_egg:
        return item_diet_egg_material_flag(*this, material_flag_edible_vermin);
    case item_type_plant:
    case item_type_plant_growth:
    case item_type_powder_misc:
        return item_diet_own_material_flag(*this, material_flag_edible_vermin);
    default: return false;
    }
}
