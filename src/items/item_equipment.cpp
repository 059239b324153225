// Equipment: definitions chosen for a civilisation, armour levels, worn sizes
// fitted to bodies, and the clothing and elasticity tests.

#include <algorithm>
#include <vector>

#include "core/random.h"
#include "core/sorted_vector.h"
#include "history/entity.h"
#include "items/item_equipment.h"
#include "items/item_kinds.h"
#include "raws/creatures/creature_raw.h"
#include "raws/materials/material.h"
#include "world/world.h"

namespace {
constexpr int32_t item_equipment_fit_none = 1000;

int32_t item_equipment_clamp_step(int32_t step) {
    return std::clamp(step, 0, 3);
}

// The definition's armour record and its steps; false for kinds without one
// or without a definition.
struct item_equipment_wornst {
    const armor_propertiesst *props = nullptr;
    int32_t entry = -1;
    int8_t armor_level = 0;
};

bool item_equipment_worn(const itemst &item, item_equipment_wornst &out) {
    switch (item.get_type()) {
    case item_type_armor:
        if (const auto *def = static_cast<const item_armorst &>(item).itemdef) {
            out = {&def->props, item_equipment_clamp_step(def->lbstep) + 4 * item_equipment_clamp_step(def->ubstep),
                   def->armorlevel};
            return true;
        }
        return false;
    case item_type_pants:
        if (const auto *def = static_cast<const item_pantsst &>(item).itemdef) {
            out = {&def->props, 16 + item_equipment_clamp_step(def->lbstep), def->armorlevel};
            return true;
        }
        return false;
    case item_type_helm:
        if (const auto *def = static_cast<const item_helmst &>(item).itemdef) {
            out = {&def->props, 20, def->armorlevel};
            return true;
        }
        return false;
    case item_type_shield:
        if (const auto *def = static_cast<const item_shieldst &>(item).itemdef) {
            out = {nullptr, 21 + item_equipment_clamp_step(def->upstep), def->armorlevel};
            return true;
        }
        return false;
    case item_type_shoes:
        if (const auto *def = static_cast<const item_shoesst &>(item).itemdef) {
            out = {&def->props, 25 + item_equipment_clamp_step(def->upstep), def->armorlevel};
            return true;
        }
        return false;
    case item_type_gloves:
        if (const auto *def = static_cast<const item_glovesst &>(item).itemdef) {
            out = {&def->props, 29 + item_equipment_clamp_step(def->upstep), def->armorlevel};
            return true;
        }
        return false;
    default: return false;
    }
}

// The entry of the worn class without a definition: its steps count as 0.
int32_t item_equipment_default_entry(int16_t type) {
    switch (type) {
    case item_type_pants: return 16;
    case item_type_helm: return 20;
    case item_type_shield: return 21;
    case item_type_shoes: return 25;
    case item_type_gloves: return 29;
    default: return 0;
    }
}

bool item_equipment_is_worn_kind(int16_t type) {
    return type == item_type_armor || type == item_type_pants || type == item_type_helm ||
           type == item_type_shield || type == item_type_shoes || type == item_type_gloves;
}

bool item_equipment_material_flag(const materialst *material, int32_t flag) {
    return material != nullptr && flagarray_is_set(material->flags, flag);
}

const materialst *item_equipment_material(const itemst &item) {
    return world.get_material(item.get_material_type(), item.get_material_index());
}

bool item_equipment_woven_material(const materialst *material) {
    return item_equipment_material_flag(material, material_flag_thread_plant) ||
           item_equipment_material_flag(material, material_flag_silk) ||
           item_equipment_material_flag(material, material_flag_yarn);
}

int32_t item_equipment_entity_list_kind(int16_t type) {
    switch (type) {
    case item_type_weapon: return entity_subtype_list_weapon;
    case item_type_armor: return entity_subtype_list_armor;
    case item_type_ammo: return entity_subtype_list_ammo;
    case item_type_helm: return entity_subtype_list_helm;
    case item_type_gloves: return entity_subtype_list_gloves;
    case item_type_shoes: return entity_subtype_list_shoes;
    case item_type_pants: return entity_subtype_list_pants;
    case item_type_shield: return entity_subtype_list_shield;
    case item_type_trapcomp: return entity_subtype_list_trapcomp;
    case item_type_toy: return entity_subtype_list_toy;
    case item_type_instrument: return entity_subtype_list_instrument;
    case item_type_siegeammo: return entity_subtype_list_siegeammo;
    case item_type_tool: return entity_subtype_list_tool;
    default: return -1;
    }
}

// The armour flags of a definition of a worn kind.
uint32_t item_equipment_def_armor_flags(int16_t type, const itemdefst *def) {
    switch (type) {
    case item_type_armor: return static_cast<const itemdef_armorst *>(def)->props.flags;
    case item_type_pants: return static_cast<const itemdef_pantsst *>(def)->props.flags;
    case item_type_helm: return static_cast<const itemdef_helmst *>(def)->props.flags;
    case item_type_shoes:
    case item_type_gloves: return static_cast<const itemdef_handfootst *>(def)->props.flags;
    default: return 0;
    }
}

bool item_equipment_def_hard_mat(int16_t type, const itemdefst *def) {
    if (type == item_type_toy)
        return (static_cast<const itemdef_toyst *>(def)->flags & 1u) != 0;
    return static_cast<const itemdef_toolst *>(def)->has_flag(itemdef_tool_hard_mat);
}

enum class item_equipment_rulest { none, armor_tiers, hard_mat };

item_equipment_rulest item_equipment_rule(int16_t type) {
    switch (type) {
    case item_type_armor:
    case item_type_shoes:
    case item_type_helm:
    case item_type_gloves:
    case item_type_pants: return item_equipment_rulest::armor_tiers;
    case item_type_toy:
    case item_type_tool: return item_equipment_rulest::hard_mat;
    default: return item_equipment_rulest::none;
    }
}

// Picks one subtype of the list at random (no number drawn for one) and
// points the item at its definition.
void item_equipment_pick(itemst &item, const std::vector<itemdefst *> &defs, const std::vector<int16_t> &subtypes) {
    if (subtypes.empty())
        return;
    const uint32_t k = random_below(static_cast<uint32_t>(subtypes.size()));
    item.set_itemdef(defs[static_cast<size_t>(subtypes[k])]);
}

// Candidates walked last to first, keeping those whose definition passes.
template <class Test>
std::vector<int16_t> item_equipment_filter(const std::vector<itemdefst *> &defs, const std::vector<int16_t> &candidates,
                                           Test passes) {
    std::vector<int16_t> kept;
    for (size_t i = candidates.size(); i-- > 0;)
        if (passes(defs[static_cast<size_t>(candidates[i])]))
            kept.push_back(candidates[i]);
    return kept;
}

void item_equipment_pick_for_entity(itemst &item, int32_t entity_id) {
    const int16_t type = item.get_type();
    const std::vector<itemdefst *> *list = item_definition_list(type);
    if (list == nullptr)
        return;
    const std::vector<itemdefst *> &defs = *list;
    item.set_itemdef(nullptr);

    std::vector<int16_t> candidates;
    const entityst *entity = nullptr;
    if (!world.entities.empty() && entity_id != -1)
        entity = binsearch_entity_by_id(world.entities, entity_id);
    if (entity != nullptr) {
        // A subtype outside the kind's list names no definition: skipped.
        for (int16_t subtype :
             entity->item_subtype_lists[static_cast<size_t>(item_equipment_entity_list_kind(type))])
            if (subtype >= 0 && static_cast<size_t>(subtype) < defs.size())
                candidates.push_back(subtype);
    } else {
        for (size_t i = 0; i < defs.size(); ++i)
            candidates.push_back(static_cast<int16_t>(i));
    }

    const materialst *material = item_equipment_material(item);
    switch (item_equipment_rule(type)) {
    case item_equipment_rulest::armor_tiers: {
        const bool soft = item_equipment_material_flag(material, material_flag_items_soft);
        struct tierst {
            int32_t material_flag;
            uint32_t def_flags;
        };
        const tierst tiers[] = {
            {material_flag_items_metal, armor_property_metal | (soft ? armor_property_soft | armor_property_hard : 0u)},
            {material_flag_items_barred, armor_property_barred},
            {material_flag_items_scaled, armor_property_scaled},
            {material_flag_items_leather, armor_property_leather},
            {material_flag_items_soft, armor_property_soft},
            {material_flag_items_hard, armor_property_hard},
        };
        for (const tierst &tier : tiers) {
            if (!item_equipment_material_flag(material, tier.material_flag))
                continue;
            std::vector<int16_t> kept = item_equipment_filter(defs, candidates, [&](const itemdefst *def) {
                return def != nullptr && (item_equipment_def_armor_flags(type, def) & tier.def_flags) != 0;
            });
            if (!kept.empty()) {
                item_equipment_pick(item, defs, kept);
                return;
            }
        }
        break;
    }
    case item_equipment_rulest::hard_mat:
        if (item_equipment_material_flag(material, material_flag_items_hard)) {
            std::vector<int16_t> kept = item_equipment_filter(defs, candidates, [&](const itemdefst *def) {
                return def != nullptr && item_equipment_def_hard_mat(type, def);
            });
            item_equipment_pick(item, defs, kept);
        } else {
            item_equipment_pick(item, defs, candidates);
        }
        break;
    case item_equipment_rulest::none: item_equipment_pick(item, defs, candidates); break;
    }
    if (item.get_itemdef() != nullptr)
        return;
    if (entity_id == -1) {
        if (item_equipment_rule(type) != item_equipment_rulest::none)
            item_equipment_pick(item, defs, candidates);
    } else {
        item_equipment_pick_for_entity(item, -1);
    }
}
} // namespace

int32_t body_fit_lookup(int32_t race, int32_t caste, int32_t entry) {
    const auto &creatures = world.raws.creatures.all;
    if (race < 0 || static_cast<size_t>(race) >= creatures.size() || !creatures[static_cast<size_t>(race)])
        return item_equipment_fit_none;
    const auto &castes = creatures[static_cast<size_t>(race)]->caste;
    if (caste < 0 || static_cast<size_t>(caste) >= castes.size() || !castes[static_cast<size_t>(caste)])
        return item_equipment_fit_none;
    if (entry < 0 || entry >= static_cast<int32_t>(body_fit_entry_count))
        return item_equipment_fit_none;
    return castes[static_cast<size_t>(caste)]->wear_sizes[static_cast<size_t>(entry)];
}

int32_t item_worn_base_size(const itemst &item) {
    item_equipment_wornst worn;
    if (!item_equipment_worn(item, worn))
        return 600; // no definition: the base layers' size
    const int32_t fit = body_fit_lookup(item.get_maker_race(), 0, worn.entry);
    int64_t size = 0;
    if (worn.props == nullptr) {
        size = fit; // shields are as large as the fit
    } else {
        size = int64_t(worn.props->layer_size) * (int64_t(fit) * worn.props->coverage / 100) / 100;
    }
    return static_cast<int32_t>(std::clamp<int64_t>(size, 1, INT32_MAX));
}

void itemst::pick_subtype_for_entity(int32_t entity_id) {
    const int16_t type = get_type();
    if (type == item_type_food) {
        // The entity plays no part and a definition already set stays unless replaced.
        const std::vector<itemdefst *> *list = item_definition_list(type);
        if (list != nullptr && !list->empty())
            set_itemdef((*list)[random_below(static_cast<uint32_t>(list->size()))]);
        return;
    }
    if (item_definition_list(type) == nullptr)
        return;
    item_equipment_pick_for_entity(*this, entity_id);
}

int8_t itemst::get_armor_level() const {
    item_equipment_wornst worn;
    return item_equipment_worn(*this, worn) ? worn.armor_level : int8_t(0);
}

bool itemst::is_clothing() const {
    const int16_t type = get_type();
    return item_equipment_is_worn_kind(type) && type != item_type_shield && get_armor_level() == 0;
}

bool itemst::is_wearable_armor() const {
    const int16_t type = get_type();
    return item_equipment_is_worn_kind(type) && type != item_type_shield;
}

int32_t itemst::cap_by_body_fit(int16_t race, int16_t caste, int32_t value) const {
    const int16_t type = get_type();
    if (!item_equipment_is_worn_kind(type))
        return std::min(value, get_volume());
    item_equipment_wornst worn;
    const int32_t entry = item_equipment_worn(*this, worn) ? worn.entry : item_equipment_default_entry(type);
    const int32_t capped = std::min(value, body_fit_lookup(race, caste, entry));
    return capped <= 0 ? 1 : capped;
}

bool itemst::is_flexible() const {
    item_equipment_wornst worn;
    if (!item_equipment_worn(*this, worn) || worn.props == nullptr)
        return false;
    const uint32_t flags_of_def = worn.props->flags;
    if (flags_of_def & armor_property_elasticity_chain_all)
        return true;
    const materialst *material = item_equipment_material(*this);
    if (item_equipment_material_flag(material, material_flag_is_metal) &&
        (flags_of_def & armor_property_elasticity_chain_metal))
        return true;
    return item_equipment_woven_material(material) && (flags_of_def & armor_property_elasticity_woven_thread);
}

bool itemst::is_woven_thread() const {
    item_equipment_wornst worn;
    if (!item_equipment_worn(*this, worn) || worn.props == nullptr)
        return false;
    return item_equipment_woven_material(item_equipment_material(*this)) &&
           (worn.props->flags & armor_property_elasticity_woven_thread);
}
