#include "map/vermin_group.h"

#include <array>
#include <vector>

#include "core/announcements.h"
#include "core/coords.h"
#include "core/item_destruction.h"
#include "core/logs.h"
#include "core/random.h"
#include "core/save_helpers.h"
#include "core/text_context.h"
#include "items/item.h"
#include "items/item_containment.h"
#include "items/item_small_routines.h"
#include "items/items_fwd.h"
#include "map/map_object.h"
#include "platform/screen_stack.h" // game_mode
#include "raws/caste_lookups.h"
#include "raws/creatures/caste_movement.h"
#include "raws/creatures/creature_flags.h"
#include "raws/creatures/creature_queries.h"
#include "raws/creatures/creature_raw.h"
#include "raws/materials/material.h"
#include "units/syndrome_apply.h" // unit_is_adventurer
#include "units/unit.h"
#include "world/population_key.h"
#include "world/world.h"

namespace {

constexpr int32_t vermin_default_move_period = 30;
constexpr int32_t vermin_misc_penetration = 5; // PENETRATEPOWER
constexpr int32_t vermin_misc_bite_chance = 6; // VERMIN_BITE chance per 1000
constexpr int32_t vermin_escape_flat_chance = 250;
constexpr uint16_t vermin_ignites_below = 12000;
constexpr int32_t vermin_bite_amount = 100;
constexpr int16_t vermin_bite_color = 6;
constexpr int16_t vermin_bite_duration = 2000;
constexpr int32_t vermin_ref_contains_item = 10;
constexpr uint32_t vermin_item_not_food = 0x20; // kept from vermin
constexpr int16_t vermin_fed_lifetime = 300;

// Material flags that decide how well gnawing goes.
constexpr int32_t vermin_gnaw_soft_flags[] = {23, 29};
constexpr int32_t vermin_gnaw_middling_flags[] = {30, 62, 24};

const creature_raw_listst &vermin_creatures() {
    return world.raws.creatures;
}

bool vermin_caste_has(int16_t race, int16_t caste, int32_t flag) {
    return caste_has_flag(vermin_creatures(), race, caste, flag);
}

int32_t vermin_random_between(int16_t low, int16_t high) {
    // A maximum below the minimum leaves the minimum rather than a wrapped span.
    const int32_t span = static_cast<int32_t>(high) - low + 1;
    if (span <= 1)
        return low;
    return low + static_cast<int32_t>(random_below(static_cast<uint32_t>(span)));
}

// Stand-in: the unit condition code's operation for a material a unit receives
// replaces this; until then the bite's material lands on the unit as a
// contaminant at the unit's own temperature.
void vermin_bite_give_material(unitst &unit, int16_t type, int32_t index, int16_t state, int32_t amount) {
    uint16_t temperature = material_temperature_none;
    if (!unit.body_part_temperatures.empty() && unit.body_part_temperatures[0])
        temperature = unit.body_part_temperatures[0]->temperature;
    unit.add_contaminant(type, index, state, temperature, amount, -1, -1);
}

// Food in or under the item; depth guards against a containment loop that
// only a damaged save can make.
void vermin_collect_food(const vermin_groupst &group, std::vector<itemst *> &out, itemst &food, int32_t depth) {
    if (food.is_edible_vermin() && !(food.flags & vermin_item_not_food)) {
        out.push_back(&food);
        return;
    }
    if (!(food.is_food_storage() || food.get_type() == item_type_box) || !(food.flags & item_flag_container))
        return;
    if (!container_material_chance(food.get_material_type(), food.get_material_index(), group.penetration_value()))
        return;
    if (depth >= item_containment_depth_cap) {
        item_containment_report_loop(food);
        return;
    }
    for (size_t i = food.general_refs.size(); i-- > 0;) {
        const auto &ref = food.general_refs[i];
        if (ref == nullptr || ref->get_type() != vermin_ref_contains_item)
            continue;
        if (itemst *inside = ref->get_item())
            vermin_collect_food(group, out, *inside, depth + 1);
    }
}

} // namespace

// ---------------------------------------------------------------- raw tests

int32_t vermin_move_period(int16_t race, int16_t caste) {
    const caste_rawst *c = get_caste_raw(vermin_creatures(), race, caste);
    if (c == nullptr)
        return vermin_default_move_period;
    // Fly, swim, walk, crawl, climb.
    constexpr std::array<size_t, caste_gait_kind_count> order{1, 2, 0, 3, 4};
    for (size_t kind : order) {
        const int32_t index = c->body_info.default_gaits[kind];
        if (index == -1)
            continue;
        const auto &gaits = c->body_info.gaits[kind];
        // A choice that names no gait of the list counts as none.
        if (index < 0 || static_cast<size_t>(index) >= gaits.size() || !gaits[static_cast<size_t>(index)])
            continue;
        return gaits[static_cast<size_t>(index)]->full_speed / 100 + 1;
    }
    return vermin_default_move_period;
}

bool vermin_caste_is_catchable(int16_t race, int16_t caste) {
    if (get_creature_raw(vermin_creatures(), race) == nullptr)
        return true;
    if (vermin_caste_has(race, caste, caste_flag_vermin_micro))
        return false;
    return !creature_raw_has_flag(vermin_creatures(), race, creature_flag_vermin_soil) &&
           !creature_raw_has_flag(vermin_creatures(), race, creature_flag_vermin_soil_colony);
}

int32_t material_gnaw_chance(int16_t material_type, int32_t material_index) {
    if (const materialst *material = world.get_material(material_type, material_index)) {
        for (int32_t flag : vermin_gnaw_soft_flags)
            if (flagarray_is_set(material->flags, flag))
                return 5;
        for (int32_t flag : vermin_gnaw_middling_flags)
            if (flagarray_is_set(material->flags, flag))
                return 10;
    }
    return material_type == 1 || material_type == 2 ? 5 : 0;
}

bool vermin_escapes_container(int16_t race, int16_t caste, int16_t material_type, int32_t material_index) {
    if (get_creature_raw(vermin_creatures(), race) == nullptr || caste < 0)
        return false;
    int32_t chance = 0;
    if (vermin_caste_has(race, caste, caste_flag_gnawer))
        chance = material_gnaw_chance(material_type, material_index);
    if (vermin_caste_has(race, caste, caste_flag_immolate)) {
        const materialst *material = world.get_material(material_type, material_index);
        chance = material != nullptr && material->ignite_point < vermin_ignites_below ? vermin_escape_flat_chance : 0;
    }
    if (vermin_caste_has(race, caste, caste_flag_vermin_micro))
        chance = material_type == 3 || material_type == 4 || material_type == 5 ? 0 : vermin_escape_flat_chance;
    return chance > 0 && static_cast<int32_t>(random_below(1000)) < chance;
}

void vermin_escape_verb(int16_t race, int16_t caste, std::string &out) {
    if (vermin_caste_has(race, caste, caste_flag_immolate)) {
        out = "burned";
    } else if (vermin_caste_has(race, caste, caste_flag_flier)) {
        out = "flown";
    } else if (const caste_rawst *c = get_caste_raw(vermin_creatures(), race, caste)) {
        out = c->gnawer_verb;
    } else {
        out.clear();
    }
}

int32_t creature_random_population_number(int16_t race) {
    const creature_rawst *raw = get_creature_raw(vermin_creatures(), race);
    if (raw == nullptr)
        return 0;
    return vermin_random_between(raw->population_number_min, raw->population_number_max);
}

int32_t creature_random_cluster(int16_t race) {
    const creature_rawst *raw = get_creature_raw(vermin_creatures(), race);
    if (raw == nullptr)
        return 0;
    return vermin_random_between(raw->cluster_number_min, raw->cluster_number_max);
}

// ---------------------------------------------------------------- the group's operations

void vermin_groupst::register_colony() {
    vermin_register_colony(world.map_objects, *this);
}

void vermin_groupst::unregister_colony() {
    if (!(flags & vermin_flag_colony))
        return;
    auto &colonies = world.map_objects.vermin_colonies;
    for (size_t i = colonies.size(); i-- > 0;)
        if (colonies[i] == this) {
            colonies.erase(colonies.begin() + static_cast<std::ptrdiff_t>(i));
            return;
        }
}

void vermin_groupst::return_to_population() const {
    if (population_recordst *record = find_by_population_key(population))
        population_count_add(record->count, amount);
}

void vermin_return_to_population(const vermin_groupst &group) {
    group.return_to_population();
}

int32_t vermin_groupst::move_period() const {
    return vermin_move_period(race, caste);
}

uint16_t vermin_groupst::penetration_value() const {
    return static_cast<uint16_t>(caste_get_misc_value(vermin_creatures(), race, caste, vermin_misc_penetration));
}

uint16_t vermin_groupst::bite_chance() const {
    return static_cast<uint16_t>(caste_get_misc_value(vermin_creatures(), race, caste, vermin_misc_bite_chance));
}

bool vermin_groupst::is_vermin_eater() const {
    return creature_raw_has_flag(vermin_creatures(), race, creature_flag_vermin_eater);
}

bool vermin_groupst::is_catchable() const {
    if (get_creature_raw(vermin_creatures(), race) == nullptr)
        return true;
    return vermin_caste_is_catchable(race, caste) && !vermin_caste_has(race, caste, caste_flag_nomeat);
}

bool vermin_groupst::is_webber() const {
    return vermin_caste_has(race, caste, caste_flag_webber);
}

bool vermin_groupst::can_be_webbed() const {
    return !vermin_caste_has(race, caste, caste_flag_webimmune);
}

void vermin_groupst::bite(unitst &unit) const {
    const caste_rawst *c = get_caste_raw(vermin_creatures(), race, caste);
    const creature_rawst *creature = get_creature_raw(vermin_creatures(), race);
    const auto type = static_cast<int32_t>(announcement_type::VERMIN_BITE);
    if ((game_mode != 0 || unit.is_citizen()) && announcement_type_enabled(announcement_flags, type)) {
        const bool adventurer = unit_is_adventurer(unit);
        std::string text;
        unit.get_name_phrase(text);
        text += adventurer ? " have" : " has";
        text += " been ";
        if (c != nullptr)
            text += c->vermin_bite_verb;
        text += " by a ";
        if (creature != nullptr)
            text += creature->name[0];
        text += "!";
        announcement_paramsst params;
        params.type = static_cast<int16_t>(type);
        params.color = vermin_bite_color;
        params.bright = true;
        params.duration = vermin_bite_duration;
        params.pos_x = unit.pos_x;
        params.pos_y = unit.pos_y;
        params.pos_z = unit.pos_z;
        params.unit1 = &unit;
        add_announcement(world.announcements, text, params);
    }
    if (c != nullptr && c->vermin_bite_mat.type != -1)
        vermin_bite_give_material(unit, c->vermin_bite_mat.type, c->vermin_bite_mat.index, c->vermin_bite_state,
                                  vermin_bite_amount);
}

void vermin_groupst::destroy_item() {
    if (item == nullptr)
        return;
    // The item stays pointed at: it is only marked as garbage, and the flag
    // tells the vermin update that it is gone.
    flags |= vermin_flag_item_destroyed;
    item_destroy_with_contents(*item, true, coord_unset, coord_unset, coord_unset, true);
}

void vermin_groupst::find_food_items(std::vector<itemst *> &out, itemst &food) const {
    vermin_collect_food(*this, out, food, 0);
}

void vermin_groupst::take_food(itemst &food) {
    std::vector<itemst *> found;
    find_food_items(found, food);
    if (found.empty())
        return;
    itemst *eaten = found.size() == 1 ? found[0] : found[random_below(static_cast<uint32_t>(found.size()))];
    if (lifetime >= 0)
        lifetime = vermin_fed_lifetime;
    if (eaten->get_type() == item_type_corpse)
        return;
    eaten->add_to_stack(-1);
    if (eaten->get_stack_size() <= 0)
        item_destroy_with_contents(*eaten, false, x, y, z, true);
}

void remove_vermin_colony(int16_t x, int16_t y, int16_t z) {
    auto &colonies = world.map_objects.vermin_colonies;
    auto &all = world.map_objects.all_vermin;
    for (size_t i = colonies.size(); i-- > 0;) {
        if (i >= colonies.size())
            continue;
        vermin_groupst *colony = colonies[i];
        if (colony == nullptr || colony->x != x || colony->y != y || colony->z != z)
            continue;
        bool listed = false;
        for (size_t j = all.size(); j-- > 0 && !listed;)
            listed = all[j] == colony;
        if (!listed) {
            errorlog("failed vermin colony deletion");
            continue;
        }
        colonies.erase(colonies.begin() + static_cast<std::ptrdiff_t>(i));
        all.remove(colony);
    }
}
