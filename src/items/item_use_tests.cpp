#include "items/item_use_tests.h"

#include <algorithm>
#include <string>

#include "buildings/building.h"
#include "colony/colony_state.h"
#include "core/item_type_queries.h"
#include "core/raw_colony_queries.h"
#include "core/save_helpers.h"
#include "core/text_context.h"
#include "history/entity.h"
#include "items/defs/itemdef_classes.h"
#include "items/item.h"
#include "items/item_body_pieces.h"
#include "items/item_capacity.h"
#include "items/item_containment.h"
#include "items/item_improvement.h"
#include "items/item_kinds.h"
#include "platform/screen_stack.h"
#include "raws/caste_lookups.h"
#include "raws/creatures/creature_flags.h"
#include "raws/creatures/creature_queries.h"
#include "raws/creatures/creature_raw.h"
#include "raws/inorganic_raw.h"
#include "raws/materials/material.h"
#include "raws/materials/world_material_tables.h"
#include "raws/plants/plant_raw.h"
#include "raws/vocabulary/material_token_refs.h"
#include "units/unit.h"
#include "units/unit_helpers.h"
#include "world/world.h"

colony_refuse_settingst colony_refuse_settings;
std::vector<uint8_t> colony_coin_metal_marks_standin;
std::vector<uint8_t> colony_economic_stone_standin;

namespace {

// Material flag bits as the material token parser numbers them.

// Some caste of the creature can learn (set by the creature finaliser).
constexpr int32_t use_tests_creature_some_can_learn = 71;
// The ethic the colony's civilisation holds on products of intelligent creatures.
constexpr size_t use_tests_ethic_sapient_products = 20;

constexpr int32_t use_tests_ref_contains_item = 10;
constexpr int32_t use_tests_ref_contained_in_item = 11;
constexpr int32_t use_tests_ref_unit_holder = 18;
constexpr int32_t use_tests_ref_building_holder = 36;

// Built-in material types.
constexpr int16_t use_tests_builtin_inorganic = 0;
constexpr int16_t use_tests_builtin_coal = 7;
constexpr int16_t use_tests_builtin_lye = 11;

constexpr uint32_t use_tests_bit(int n) {
    return 1u << n;
}

const materialst *use_tests_material(int16_t type, int32_t index) {
    return world.get_material(type, index);
}

const materialst *use_tests_material_of(const itemst &item) {
    return use_tests_material(item.get_material_type(), item.get_material_index());
}

bool use_tests_mat_has(const materialst *material, int32_t flag) {
    return material != nullptr && flagarray_is_set(material->flags, flag);
}

bool use_tests_is_cloth_material(const materialst *material) {
    return use_tests_mat_has(material, material_flag_thread_plant) || use_tests_mat_has(material, material_flag_silk) ||
           use_tests_mat_has(material, material_flag_yarn);
}

const inorganic_rawst *use_tests_inorganic(int16_t mat_type, int32_t mat_index) {
    if (mat_type != use_tests_builtin_inorganic || mat_index < 0 ||
        static_cast<size_t>(mat_index) >= world.raws.inorganics.size())
        return nullptr;
    return world.raws.inorganics[static_cast<size_t>(mat_index)].get();
}

const caste_rawst *use_tests_caste(int16_t race, int16_t caste) {
    return get_caste_raw(world.raws.creatures, race, caste);
}

bool use_tests_caste_has(int16_t race, int16_t caste, int32_t flag) {
    const caste_rawst *raw = use_tests_caste(race, caste);
    return raw != nullptr && flagarray_is_set(raw->flags, flag);
}

// Calls test on each contained item; true as soon as one answers true.
template <class F> bool use_tests_any_content(const itemst &item, F test) {
    for (const auto &ref : item.general_refs)
        if (ref && ref->get_type() == use_tests_ref_contains_item)
            if (const itemst *inner = ref->get_item(); inner != nullptr && inner != &item && test(*inner))
                return true;
    return false;
}

bool use_tests_is_food_kind(int16_t type) {
    switch (type) {
    case item_type_meat:
    case item_type_fish:
    case item_type_fish_raw:
    case item_type_seeds:
    case item_type_plant:
    case item_type_plant_growth:
    case item_type_cheese:
    case item_type_food:
    case item_type_egg: return true;
    default: return false;
    }
}

bool use_tests_food_rule(const itemst &item) {
    if (item.flags & item_flag_bit7)
        return false;
    return (item.flags & item_flag_rotten) == 0;
}

// The fire test of a creature: with immunity i, safe up to level 2 (i = 2) or 1 (i = 1).
bool use_tests_burns_with_immunity(int32_t immunity, int32_t level) {
    if (immunity == 2 && level <= 2)
        return false;
    if (immunity != 0 && level <= 1)
        return false;
    return true;
}

bool use_tests_caste_burns(int16_t race, int16_t caste, int32_t level) {
    int32_t immunity = 0;
    if (use_tests_caste_has(race, caste, caste_flag_fireimmune_super))
        immunity = 2;
    else if (use_tests_caste_has(race, caste, caste_flag_fireimmune))
        immunity = 1;
    return use_tests_burns_with_immunity(immunity, level);
}

uint16_t use_tests_heat_level_temperature(int32_t level) {
    switch (level) {
    case 0: return 11000;
    case 1: return 12000;
    default: return 50000;
    }
}

// The body record's race and caste of a corpse or corpse piece.
const item_body_componentst *use_tests_body(const itemst &item) {
    const int16_t type = item.get_type();
    if (type != item_type_corpse && type != item_type_corpsepiece)
        return nullptr;
    return static_cast<const item_body_componentst *>(&item);
}

bool use_tests_body_flag(const item_body_componentst &body, int bit) {
    return (static_cast<uint32_t>(body.body_flags) & use_tests_bit(bit)) != 0;
}

// The first container up from the item (kind 11), null when none.
const itemst *use_tests_container_of(const itemst &item) {
    for (const auto &ref : item.general_refs)
        if (ref && ref->get_type() == use_tests_ref_contained_in_item)
            return ref->get_item();
    return nullptr;
}

bool use_tests_material_has_reaction_product(const materialst *material, const std::string &id) {
    if (material == nullptr)
        return false;
    const auto &ids = material->reaction_product.id;
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

bool use_tests_egg_material_has(const itemst &item, int32_t flag) {
    const auto &egg = static_cast<const item_eggst &>(item);
    const size_t n = std::min(egg.egg_mat_types.size(), egg.egg_mat_indices.size());
    for (size_t i = 0; i < n; ++i)
        if (use_tests_mat_has(use_tests_material(egg.egg_mat_types[i], egg.egg_mat_indices[i]), flag))
            return true;
    return false;
}

const plant_rawst *use_tests_plant(const itemst &item) {
    const int16_t plant = item.get_plant_index();
    if (plant < 0 || static_cast<size_t>(plant) >= world.raws.plants.size())
        return nullptr;
    return world.raws.plants[static_cast<size_t>(plant)].get();
}

bool use_tests_is_plant_material_type(int16_t type) {
    return type >= 419 && type <= 618;
}

bool use_tests_is_creature_material_type(int16_t type) {
    return type >= 19 && type <= 418;
}

// The made goods whose glass or wood makes them organic.
bool use_tests_is_made_goods(int16_t type) {
    return (type >= 5 && type <= 22) || (type >= 24 && type <= 44) || (type >= 56 && type <= 67) || type == 69 ||
           (type >= 76 && type <= 86) || (type >= 88 && type <= 90);
}

bool use_tests_organic_material(int16_t mat_type, int32_t mat_index) {
    if (mat_type == 4 || mat_type == 5)
        return true;
    if (!use_tests_is_plant_material_type(mat_type))
        return false;
    const materialst *m = use_tests_material(mat_type, mat_index);
    return use_tests_mat_has(m, material_flag_wood) || use_tests_mat_has(m, material_flag_structural_plant_mat);
}

} // namespace

// ---- Stand-ins

bool material_temperature_safe_standin(int16_t mat_type, int32_t mat_index, uint16_t temperature) {
    const materialst *m = use_tests_material(mat_type, mat_index);
    if (m == nullptr)
        return false;
    for (uint16_t limit : {m->heatdam_point, m->ignite_point, m->melting_point, m->boiling_point})
        if (limit != material_temperature_none && temperature >= limit)
            return false;
    return m->colddam_point == material_temperature_none || temperature > m->colddam_point;
}

int32_t unit_fire_immunity_standin(const unitst &unit) {
    const auto race = static_cast<int16_t>(unit.race);
    if (use_tests_caste_has(race, unit.caste, caste_flag_fireimmune_super))
        return 2;
    return use_tests_caste_has(race, unit.caste, caste_flag_fireimmune) ? 1 : 0;
}

bool entity_uses_ammo_standin(const entityst &entity, const itemst &ammo) {
    const auto &list = entity.item_subtype_lists[entity_subtype_list_ammo];
    return std::find(list.begin(), list.end(), ammo.get_subtype()) != list.end();
}

int16_t building_unit_access_code_standin(const buildingst &building, const unitst *unit) {
    if (unit == nullptr)
        return -1;
    return building.owner_id == unit->id ? 2 : 0;
}

// ---- Colony settings

bool colony_civ_allows_sapient_products() {
    if (colony_state.civ == nullptr)
        return false;
    const int16_t response = colony_state.civ->ethics[use_tests_ethic_sapient_products];
    return response == 1 || response == 2 || response == 16;
}

// ---- Per-kind tests

bool itemst::contains_plaster_powder() const {
    if (get_type() != item_type_box)
        return false;
    return use_tests_any_content(*this, [](const itemst &inner) { return inner.is_plaster_powder(); });
}

bool itemst::is_plaster_powder() const {
    if (get_type() != item_type_powder_misc)
        return false;
    // A powder that sets with water is plaster.
    const materialst *m = use_tests_material_of(*this);
    return m != nullptr && m->hardens_with_water.material_type != -1;
}

bool itemst::is_sharp_stone() const {
    if (get_type() != item_type_boulder)
        return false;
    const materialst *m = use_tests_material_of(*this);
    return m != nullptr && m->max_edge > 9999;
}

bool itemst::is_crystal_glassable() const {
    return get_type() == item_type_rough &&
           use_tests_mat_has(use_tests_material_of(*this), material_flag_crystal_glassable);
}

bool itemst::is_ore_of(int32_t metal_index) const {
    if (get_type() != item_type_boulder)
        return false;
    const inorganic_rawst *stone = use_tests_inorganic(get_material_type(), get_material_index());
    if (stone == nullptr)
        return false;
    return std::find(stone->metal_ore_metals.begin(), stone->metal_ore_metals.end(), metal_index) !=
           stone->metal_ore_metals.end();
}

bool itemst::is_heat_safe(int32_t level) const {
    switch (get_type()) {
    case item_type_wood:
    case item_type_blocks:
    case item_type_boulder:
    case item_type_anvil:
    case item_type_bar: break;
    default: return false;
    }
    if (level == 1)
        return material_temperature_safe_standin(get_material_type(), get_material_index(), 11000);
    if (level == 2)
        return material_temperature_safe_standin(get_material_type(), get_material_index(), 12000);
    return true;
}

bool itemst::matches_goods_category(int16_t category) const {
    if (item_matches_goods_category(category, get_type(), get_subtype(), get_material_type(), get_material_index()))
        return true;
    switch (get_type()) {
    case item_type_box:
    case item_type_tool:
    case item_type_barrel:
        return use_tests_any_content(*this,
                                     [category](const itemst &inner) { return inner.matches_goods_category(category); });
    case item_type_cage:
        if (use_tests_any_content(*this,
                                  [category](const itemst &inner) { return inner.matches_goods_category(category); }))
            return true;
        return category == 24 && has_general_ref(9);
    default: return false;
    }
}

bool itemst::meets_size(int32_t size) const {
    switch (get_type()) {
    case item_type_weapon: {
        const auto *def = static_cast<const item_weaponst &>(*this).itemdef;
        return def != nullptr && def->two_handed >= size;
    }
    case item_type_tool: {
        const auto *def = static_cast<const item_toolst &>(*this).itemdef;
        return def != nullptr && def->two_handed >= size;
    }
    default: return false;
    }
}

bool itemst::is_tameable_vermin() const {
    switch (get_type()) {
    case item_type_vermin: return caste_can_be_pet(get_race(), get_caste());
    case item_type_animaltrap:
    case item_type_cage:
        return use_tests_any_content(*this, [](const itemst &inner) {
            return inner.get_type() == item_type_vermin && inner.is_tameable_vermin();
        });
    default: return false;
    }
}

bool itemst::is_dye() const {
    if (flags & item_flag_marked)
        return false;
    switch (get_type()) {
    case item_type_powder_misc: return use_tests_mat_has(use_tests_material_of(*this), material_flag_powder_dye);
    case item_type_box:
        return use_tests_any_content(*this, [](const itemst &inner) {
            switch (inner.get_type()) {
            case item_type_vermin:
            case item_type_drink:
            case item_type_powder_misc:
            case item_type_cheese:
            case item_type_liquid_misc:
            case item_type_glob: return inner.is_dye();
            default: return false;
            }
        });
    default: return false;
    }
}

bool itemst::is_milkable(bool check_kitchen, bool strict) const {
    if (flags & item_flag_marked)
        return false;
    switch (get_type()) {
    case item_type_vermin:
        if (strict && (kitchen_exclusion_flags(get_type(), get_subtype(), get_material_type(), get_material_index()) & 1))
            return false;
        return use_tests_caste_has(get_race(), get_caste(), caste_flag_milkable) && get_critter_counter() == 0;
    case item_type_animaltrap:
    case item_type_cage:
        if (!check_kitchen)
            return false;
        return use_tests_any_content(*this, [check_kitchen, strict](const itemst &inner) {
            return inner.get_type() == item_type_vermin && inner.is_milkable(check_kitchen, strict);
        });
    default: return false;
    }
}

bool itemst::contains_sand() const {
    if (get_type() != item_type_box)
        return false;
    return use_tests_any_content(*this, [](const itemst &inner) { return inner.is_sand(); });
}

bool itemst::contains_lye() const {
    const int16_t type = get_type();
    if (type != item_type_tool && type != item_type_barrel)
        return false;
    return use_tests_any_content(*this, [](const itemst &inner) {
        return inner.get_type() == item_type_liquid_misc && inner.get_material_type() == use_tests_builtin_lye;
    });
}

bool itemst::is_sand() const {
    if (get_type() != item_type_powder_misc)
        return false;
    const inorganic_rawst *stone = use_tests_inorganic(get_material_type(), get_material_index());
    return stone != nullptr && flagarray_is_set(stone->flags, inorganic_flag_soil_sand);
}

bool itemst::can_be_decorated() const {
    const item_constructedst *made = as_constructed();
    if (made == nullptr)
        return false;
    const materialst *m = use_tests_material_of(*this);
    if (!use_tests_is_cloth_material(m) && !use_tests_mat_has(m, material_flag_leather))
        return false;
    for (const auto &imp : made->improvements) {
        if (!imp)
            continue;
        if (imp->get_type() == 8)
            return false;
        if (imp->get_type() == 0 &&
            use_tests_mat_has(use_tests_material(imp->mat_type, imp->mat_index), material_flag_leather))
            return false;
    }
    return true;
}

bool itemst::is_extract_bearing_plant() const {
    if (get_type() != item_type_plant || (flags & item_flag_marked))
        return false;
    const plant_rawst *plant = use_tests_plant(*this);
    return plant != nullptr && flagarray_is_set(plant->flags, plant_flag_extract_still_vial);
}

bool itemst::can_be_dyed() const {
    return get_type() == item_type_cloth && use_tests_is_cloth_material(use_tests_material_of(*this));
}

bool itemst::is_of_cloth_material() const {
    const int16_t type = get_type();
    if (as_constructed() == nullptr || type == item_type_cloth || type == item_type_sheet)
        return false;
    if (type == item_type_tool) {
        const auto *def = static_cast<const item_toolst &>(*this).itemdef;
        if (def != nullptr && def->has_flag(itemdef_tool_no_default_improvements))
            return false;
    }
    return use_tests_is_cloth_material(use_tests_material_of(*this));
}

namespace {
// Vermin carrying extracts: fish (FISHITEM) or other small creatures.
bool use_tests_extract_bearing(const itemst &item, bool fish) {
    if (item.flags & item_flag_marked)
        return false;
    switch (item.get_type()) {
    case item_type_vermin: {
        const caste_rawst *caste = use_tests_caste(item.get_race(), item.get_caste());
        if (caste == nullptr || flagarray_is_set(caste->flags, caste_flag_fishitem) != fish)
            return false;
        return !caste->extract_mat_types.empty();
    }
    case item_type_animaltrap:
    case item_type_cage:
        return use_tests_any_content(item, [fish](const itemst &inner) {
            return inner.get_type() == item_type_vermin && use_tests_extract_bearing(inner, fish);
        });
    default: return false;
    }
}
} // namespace

bool itemst::is_extract_bearing_fish() const {
    return use_tests_extract_bearing(*this, true);
}

bool itemst::is_extract_bearing_small_creature() const {
    return use_tests_extract_bearing(*this, false);
}

bool itemst::is_butcherable_remains(bool forbid_citizens, bool allow_intelligent) const {
    switch (get_type()) {
    case item_type_cage:
    case item_type_animaltrap:
        return use_tests_any_content(*this, [forbid_citizens, allow_intelligent](const itemst &inner) {
            const int16_t t = inner.get_type();
            return (t == item_type_corpse || t == item_type_corpsepiece || t == item_type_vermin) &&
                   inner.is_butcherable_remains(forbid_citizens, allow_intelligent);
        });
    case item_type_corpse:
    case item_type_corpsepiece: {
        const item_body_componentst *body = use_tests_body(*this);
        if (!use_tests_body_flag(*body, 0))
            return false;
        if (use_tests_caste_has(body->race, body->caste, caste_flag_not_butcherable))
            return false;
        if (game_mode == 1)
            return true;
        if (forbid_citizens && body->unit_id != -1)
            if (const unitst *source = world.units.find(body->unit_id); source != nullptr && source->is_citizen())
                return false;
        if (allow_intelligent || !use_tests_caste_has(body->race, body->caste, caste_flag_can_learn))
            return true;
        return colony_civ_allows_sapient_products();
    }
    case item_type_vermin: {
        const int16_t race = get_race();
        const int16_t caste = get_caste();
        if (game_mode == 0 && forbid_citizens) {
            if (use_tests_caste_has(race, caste, caste_flag_can_learn) && !colony_civ_allows_sapient_products())
                return false;
            if (use_tests_caste_has(race, caste, caste_flag_milkable))
                return false;
        }
        return !use_tests_caste_has(race, caste, caste_flag_not_butcherable);
    }
    default: return false;
    }
}

bool itemst::washes_away_in_rain() const {
    switch (get_type()) {
    case item_type_drink:
    case item_type_powder_misc:
    case item_type_liquid_misc: return true;
    case item_type_thread: return (flags & item_flag_bit9) != 0;
    default: return false;
    }
}

// ---- Free tests

bool item_is_food_content(const itemst &item, bool look_inside) {
    const int16_t type = item.get_type();
    switch (type) {
    case item_type_barrel:
    case item_type_box:
    case item_type_tool:
        if (!look_inside)
            return false;
        return use_tests_any_content(item, [](const itemst &inner) { return item_is_food_content(inner, true); });
    case item_type_powder_misc: {
        const int16_t t = item.get_material_type();
        return use_tests_is_creature_material_type(t) || use_tests_is_plant_material_type(t);
    }
    case item_type_glob: {
        const auto &glob = static_cast<const item_globst &>(item);
        const int16_t category = (glob.glob_flags & 2) ? 34 : (glob.glob_flags & 4) ? 33 : 13;
        if (material_get_int_property(category, item.get_material_type(), item.get_material_index()) == -1)
            return false;
        return use_tests_food_rule(item);
    }
    default: return use_tests_is_food_kind(type) && use_tests_food_rule(item);
    }
}

bool item_holds_food_or_drink(const itemst &container) {
    return use_tests_any_content(container, [](const itemst &inner) {
        return inner.get_type() == item_type_drink || item_is_food_content(inner, true);
    });
}

bool item_is_refuse(const itemst &item) {
    if (item.get_wear() == 3)
        return true;
    const int16_t type = item.get_type();
    switch (type) {
    case item_type_corpse:
    case item_type_corpsepiece:
    case item_type_remains: return (item.flags & item_flag_bit7) == 0;
    default: return use_tests_is_food_kind(type) && (item.flags & item_flag_rotten) != 0;
    }
}

bool item_is_refuse_to_dump(const itemst &item) {
    if (item.flags & item_flag_dump)
        return true;
    if (!item_is_refuse(item))
        return false;
    const colony_refuse_settingst &orders = colony_refuse_settings;
    const item_body_componentst *body = use_tests_body(item);
    if (body == nullptr) {
        if (!orders.dump_other)
            return false;
        if (item.get_wear() != 3 || !item_type_uses_plain_material(item.get_type()))
            return true;
        // Worn-out metal goes to the dump; worn-out wood and stone rot where they lie.
        return use_tests_mat_has(use_tests_material_of(item), material_flag_is_metal);
    }
    if (use_tests_body_flag(*body, 0))
        return orders.dump_corpses;
    if (use_tests_body_flag(*body, 12))
        return orders.dump_skulls;
    if (use_tests_body_flag(*body, 5))
        return orders.dump_shells;
    if (use_tests_body_flag(*body, 4))
        return orders.dump_bones;
    if (use_tests_body_flag(*body, 14))
        return orders.dump_hair_wool;
    if (item_has_material_reaction_product(item, "TAN_MAT"))
        return orders.dump_skins;
    return orders.dump_corpses;
}

bool item_is_available(const itemst &item) {
    if (game_mode != 0)
        return true;
    constexpr uint32_t excluded = item_flag_bit9 | use_tests_bit(15) | use_tests_bit(27) | item_flag_marked |
                                  item_flag_dump | item_flag_melt;
    if (item.flags & excluded)
        return false;
    const int16_t mat_type = item.get_material_type();
    const int32_t mat_index = item.get_material_index();
    const materialst *m = use_tests_material(mat_type, mat_index);
    if (use_tests_mat_has(m, material_flag_leather) || use_tests_mat_has(m, material_flag_bone) ||
        use_tests_mat_has(m, material_flag_horn) || use_tests_mat_has(m, material_flag_tooth)) {
        const int32_t race = material_type_to_creature(world.raws.creatures, mat_type, mat_index);
        if (race >= 0 && race <= INT16_MAX &&
            creature_raw_has_flag(world.raws.creatures, static_cast<int16_t>(race), use_tests_creature_some_can_learn) &&
            !colony_civ_allows_sapient_products())
            return false;
    }
    switch (item.get_type()) {
    case item_type_armor:
    case item_type_shoes:
    case item_type_helm:
    case item_type_gloves:
    case item_type_pants: return item.get_armor_level() == 0;
    case item_type_figurine:
    case item_type_amulet:
    case item_type_scepter:
    case item_type_crown:
    case item_type_ring:
    case item_type_earring:
    case item_type_bracelet:
    case item_type_gem:
    case item_type_totem: return true;
    case item_type_ammo: return colony_state.civ != nullptr && !entity_uses_ammo_standin(*colony_state.civ, item);
    case item_type_coin:
        if (mat_type == use_tests_builtin_inorganic && mat_index >= 0 &&
            static_cast<size_t>(mat_index) < colony_coin_metal_marks_standin.size() &&
            colony_coin_metal_marks_standin[static_cast<size_t>(mat_index)] != 0)
            return false;
        return true;
    default: return false;
    }
}

bool item_is_tradeable(const itemst &item, bool allow_live_goods) {
    const int16_t type = item.get_type();
    if (type > 89 || type < 0)
        return false;
    bool result = true;
    switch (type) {
    case item_type_corpse:
    case item_type_corpsepiece: {
        const item_body_componentst &body = *use_tests_body(item);
        if (use_tests_body_flag(body, 0) || use_tests_body_flag(body, 11) || use_tests_body_flag(body, 12))
            return false;
        if (!use_tests_body_flag(body, 14)) {
            bool any = use_tests_body_flag(body, 15);
            for (int bit = 2; bit <= 10 && !any; ++bit)
                any = use_tests_body_flag(body, bit);
            if (!any)
                return false;
        }
        break;
    }
    case item_type_vermin:
    case item_type_pet:
    case item_type_seeds:
    case item_type_plant_growth:
    case item_type_drink:
    case item_type_powder_misc:
    case item_type_liquid_misc:
    case item_type_glob: result = allow_live_goods; break;
    case item_type_remains:
    case item_type_rock:
    case item_type_orthopedic_cast: return false;
    default: break;
    }
    if (!result || (item.flags & item_flag_artifact))
        return false;
    const item_actualst *actual = item.as_actual();
    return actual == nullptr || actual->extra_records == nullptr;
}

bool item_is_destroyed_by_heat(const itemst &item, int32_t level) {
    const int16_t type = item.get_type();
    switch (type) {
    case item_type_corpse:
    case item_type_corpsepiece: {
        const item_body_componentst &body = *use_tests_body(item);
        if (body.unit_id != -1)
            if (const unitst *source = world.units.find(body.unit_id))
                return use_tests_burns_with_immunity(unit_fire_immunity_standin(*source), level);
        return use_tests_caste_burns(body.race, body.caste, level);
    }
    case item_type_remains:
    case item_type_fish:
    case item_type_fish_raw:
    case item_type_vermin:
    case item_type_pet:
    case item_type_egg: return use_tests_caste_burns(item.get_race(), item.get_caste(), level);
    case item_type_siegeammo:
    case item_type_food: return true;
    default: break;
    }
    if (!item_type_uses_plain_material(type))
        return false;
    int16_t mat_type = item.get_material_type();
    int32_t mat_index = item.get_material_index();
    if (mat_type >= 219 && mat_type <= 418) {
        // A figure's material burns as its race's.
        const int16_t race = item.get_race();
        if (race < 0)
            return true;
        mat_type = static_cast<int16_t>(mat_type - 200);
        mat_index = race;
    }
    if (use_tests_is_creature_material_type(mat_type) || use_tests_is_plant_material_type(mat_type))
        return !material_temperature_safe_standin(mat_type, mat_index, use_tests_heat_level_temperature(level));
    switch (mat_type) {
    case 0:
    case 7:
    case 8:
    case 9:
    case 10: return level == 2;
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
    case 12: return level >= 1;
    case 6:
    case 11:
    case 13:
    case 15:
    case 16:
    case 17:
    case 18: return true;
    default: return false; // SALT and anything unknown
    }
}

bool item_is_cookable(const itemst &item, bool look_inside, bool check_kitchen, bool solid_only) {
    if (item.flags & item_flag_marked)
        return false;
    const int16_t type = item.get_type();
    if (check_kitchen &&
        (kitchen_exclusion_flags(type, item.get_subtype(), item.get_material_type(), item.get_material_index()) & 1))
        return false;
    switch (type) {
    case item_type_flask:
    case item_type_cage:
    case item_type_barrel:
    case item_type_bucket:
    case item_type_animaltrap:
    case item_type_box:
    case item_type_tool:
        return look_inside && use_tests_any_content(item, [=](const itemst &inner) {
            switch (inner.get_type()) {
            case item_type_vermin:
            case item_type_plant_growth:
            case item_type_drink:
            case item_type_powder_misc:
            case item_type_liquid_misc:
            case item_type_glob: return item_is_cookable(inner, look_inside, check_kitchen, solid_only);
            default: return false;
            }
        });
    case item_type_fish: return use_tests_food_rule(item);
    case item_type_fish_raw:
    case item_type_vermin: return use_tests_caste_has(item.get_race(), item.get_caste(), caste_flag_cookable_live);
    case item_type_drink:
    case item_type_liquid_misc:
        if (solid_only)
            return false;
        [[fallthrough]];
    case item_type_meat:
    case item_type_seeds:
    case item_type_plant:
    case item_type_plant_growth:
    case item_type_powder_misc:
    case item_type_cheese:
    case item_type_glob:
        if (item.flags & (item_flag_bit7 | item_flag_rotten))
            return false;
        return use_tests_mat_has(use_tests_material_of(item), material_flag_edible_cooked);
    case item_type_egg:
        if (item.flags & (item_flag_bit7 | item_flag_rotten))
            return false;
        return use_tests_egg_material_has(item, material_flag_edible_cooked);
    default: return false;
    }
}

bool item_is_milk(const itemst &item, bool look_inside) {
    if (item.flags & item_flag_marked)
        return false;
    switch (item.get_type()) {
    case item_type_flask:
    case item_type_cage:
    case item_type_barrel:
    case item_type_bucket:
    case item_type_animaltrap:
    case item_type_box:
    case item_type_tool:
        return look_inside && use_tests_any_content(item, [](const itemst &inner) {
            switch (inner.get_type()) {
            case item_type_vermin:
            case item_type_drink:
            case item_type_powder_misc:
            case item_type_cheese:
            case item_type_liquid_misc:
            case item_type_glob: return item_is_milk(inner, true);
            default: return false;
            }
        });
    case item_type_liquid_misc:
        return use_tests_material_has_reaction_product(use_tests_material_of(item), "CHEESE_MAT");
    default: return false;
    }
}

bool item_is_meltable(const itemst &item) {
    constexpr uint32_t excluded =
        use_tests_bit(5) | item_flag_owned | item_flag_garbage | item_flag_bit10 | item_flag_artifact;
    if ((item.flags & excluded) || !item_type_uses_plain_material(item.get_type()))
        return false;
    return item.get_material_type() == use_tests_builtin_inorganic &&
           use_tests_mat_has(use_tests_material_of(item), material_flag_is_metal);
}

bool item_has_organic_origin_material(const itemst &item) {
    if (item.flags2 & use_tests_bit(2))
        return false;
    const int16_t type = item.get_type();
    const int16_t mat_type = item.get_material_type();
    const int32_t mat_index = item.get_material_index();
    if (type == item_type_bar) {
        if (mat_type == use_tests_builtin_coal)
            return mat_index == 1;
        return (mat_type >= 8 && mat_type <= 10) || use_tests_is_creature_material_type(mat_type);
    }
    if (type == item_type_liquid_misc)
        return mat_type == use_tests_builtin_lye;
    if (!use_tests_is_made_goods(type))
        return false;
    if (const item_constructedst *made = item.as_constructed())
        for (const auto &imp : made->improvements)
            if (imp && use_tests_organic_material(imp->mat_type, imp->mat_index))
                return true;
    if (type == item_type_weapon && mat_type == use_tests_builtin_inorganic &&
        !use_tests_mat_has(use_tests_material(mat_type, mat_index), material_flag_is_metal))
        return true;
    return use_tests_organic_material(mat_type, mat_index);
}

bool item_type_is_stack_product(int16_t item_type, int16_t mat_type) {
    switch (item_type) {
    case item_type_ammo:
    case item_type_remains:
    case item_type_meat:
    case item_type_fish:
    case item_type_fish_raw:
    case item_type_plant:
    case item_type_plant_growth:
    case item_type_drink:
    case item_type_cheese:
    case item_type_food:
    case item_type_liquid_misc:
    case item_type_coin:
    case item_type_glob:
    case item_type_egg: return true;
    case item_type_powder_misc: return use_tests_is_plant_material_type(mat_type);
    default: return false;
    }
}

bool item_is_stack_product(const itemst &item) {
    return item_type_is_stack_product(item.get_type(), item.get_material_type());
}

int32_t item_in_unit_room(itemst &item, const unitst &unit, itemst *&found) {
    found = nullptr;
    constexpr uint32_t claimed = item_flag_in_job | item_flag_in_inventory | item_flag_garbage | use_tests_bit(5) |
                                 item_flag_bit10 | item_flag_bit11 | item_flag_marked | item_flag_dump |
                                 item_flag_on_fire | item_flag_melt | use_tests_bit(25);
    if ((item.flags & claimed) || (item.flags2 & use_tests_bit(3)))
        return 0;
    if (const buildingst *holder = item.find_general_ref_building(use_tests_ref_building_holder)) {
        if (building_unit_access_code_standin(*holder, &unit) == 2) {
            found = &item;
            return 2;
        }
    }
    if (!(item.flags & item_flag_on_ground))
        return 0;
    for (const buildingst *room : unit.owned_buildings) {
        if (room == nullptr || building_unit_access_code_standin(*room, &unit) != 2)
            continue;
        if (building_extents_at(room, item.x, item.y, item.z) != 0) {
            found = &item;
            return 1;
        }
    }
    return 0;
}

bool item_is_loose(const itemst &item) {
    constexpr uint32_t claimed = item_flag_in_job | item_flag_bit10 | item_flag_bit11 | item_flag_marked |
                                 item_flag_dump | item_flag_on_fire | item_flag_melt | use_tests_bit(25) |
                                 use_tests_bit(5) | item_flag_garbage;
    const itemst *current = &item;
    for (int32_t depth = 0; depth < item_containment_depth_cap; ++depth) {
        if ((current->flags & claimed) || (current->flags2 & use_tests_bit(3)))
            return false;
        if (current->has_general_ref(use_tests_ref_unit_holder))
            return false;
        if (!(current->flags & item_flag_in_inventory))
            return true;
        const itemst *up = use_tests_container_of(*current);
        if (up == nullptr)
            return true;
        current = up;
    }
    item_containment_report_loop(item);
    return false;
}

bool item_is_ordinary_clothing(const itemst &item) {
    switch (item.get_type()) {
    case item_type_armor:
    case item_type_shoes:
    case item_type_helm:
    case item_type_gloves:
    case item_type_pants: return item.get_armor_level() < 1 && !(item.flags & item_flag_artifact);
    default: return false;
    }
}

bool item_is_non_economic_stone(const itemst &item) {
    if (item.get_type() != item_type_boulder || item.get_material_type() != use_tests_builtin_inorganic)
        return true;
    const int32_t index = item.get_material_index();
    return index < 0 || static_cast<size_t>(index) >= colony_economic_stone_standin.size() ||
           colony_economic_stone_standin[static_cast<size_t>(index)] == 0;
}

bool item_inorganic_has_flag_16(const itemst &item) {
    const inorganic_rawst *stone = use_tests_inorganic(item.get_material_type(), item.get_material_index());
    return stone != nullptr && flagarray_is_set(stone->flags, inorganic_flag_special);
}

bool item_has_material_reaction_class(const itemst &item, const char *reaction_class) {
    const materialst *m = use_tests_material(item.get_actual_material_type(), item.get_actual_material_index());
    if (m == nullptr)
        return false;
    return std::find(m->reaction_class.begin(), m->reaction_class.end(), reaction_class) != m->reaction_class.end();
}

bool item_has_material_reaction_product(const itemst &item, const char *product_id) {
    return use_tests_material_has_reaction_product(
        use_tests_material(item.get_actual_material_type(), item.get_actual_material_index()), product_id);
}
