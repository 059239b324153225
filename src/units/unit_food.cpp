#include "units/unit_food.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "buildings/build_req.h"
#include "core/random.h"
#include "core/text_context.h"
#include "items/item.h"
#include "items/item_containment.h"
#include "items/item_kinds.h"
#include "items/item_lists.h"
#include "jobs/job.h"
#include "raws/creatures/creature_flags.h"
#include "raws/creatures/creature_raw.h"
#include "raws/raw_reference_lookups.h"
#include "units/unit.h"
#include "units/unit_helpers.h"
#include "world/general_ref.h"
#include "world/world.h"

bool colony_economy_on = false;
int32_t (*unit_best_position_precedence_hook)(const unitst &unit) = nullptr;

namespace {

constexpr int32_t unit_food_counter_eats_not = 5;
constexpr int32_t unit_food_counter_drinks_not = 4;
constexpr int32_t unit_food_excuse_ticks = 200;
constexpr int32_t unit_food_reason_food = 53;
constexpr int32_t unit_food_reason_water = 54;
constexpr int32_t unit_food_reason_vermin = 55;
constexpr int32_t unit_food_reason_well = 74;
constexpr uint32_t unit_food_flag1_dead = 0x2;
constexpr uint32_t unit_food_flag1_chained = 0x8000000;
constexpr uint32_t unit_food_flag1_caged = 0x2000000;
constexpr uint32_t unit_food_item_unusable = 0x490c32;
constexpr uint32_t unit_food_item_unbuyable = 0x2490c32;
constexpr uint32_t unit_food_pet_unusable = 0x480c32;
constexpr uint32_t unit_food_pet_unadoptable = 0x88010;
constexpr uint32_t unit_food_flag3_adoptable = 0x8000000;
constexpr int16_t unit_food_profession_child = 103;
constexpr int16_t unit_food_profession_baby = 104;
constexpr int32_t unit_food_ref_contained_in = 11;
constexpr int32_t unit_food_ref_holder = 18;
constexpr int32_t unit_food_pet_priority = 75;

// Job types during which hunger and thirst are still looked at.
bool unit_food_job_interruptible(const jobst *job) {
    if (job == nullptr)
        return true;
    switch (job->job_type) {
    case 24:
    case 48:
    case 49:
    case 50:
    case 198:
    case 199:
        return true;
    default:
        return false;
    }
}

// Cancels the current job; false when a job is still set afterwards (the
// counter has then been set and nothing more is decided).
bool unit_food_clear_job(unitst &unit, int32_t reason, int16_t counter) {
    if (unit.job == nullptr)
        return true;
    unit.cancel_job(reason);
    if (unit.job != nullptr) {
        unit.set_counter(counter, unit_food_excuse_ticks);
        return false;
    }
    return true;
}

itemst *unit_food_container_of(const itemst &item) {
    for (const auto &ref : item.general_refs)
        if (ref && ref->get_type() == unit_food_ref_contained_in)
            return ref->get_item();
    return nullptr;
}

int32_t unit_food_distance(const unitst &unit, int16_t x, int16_t y, int16_t z) {
    return std::max(std::abs(x - unit.pos_x), std::abs(y - unit.pos_y)) + std::abs(z - unit.pos_z);
}

// Stand-in: the unit code's two diet tests; every eater takes plain food until they come.
bool unit_food_diet_carnivore(const unitst &) {
    return false;
}
bool unit_food_diet_bone_eater(const unitst &) {
    return false;
}

// A small pet item (vermin kept as a pet) and its owner.
int32_t unit_food_pet_item_owner(const itemst &item) {
    if (item.get_type() != item_type_pet)
        return -1;
    return static_cast<const item_petst &>(item).owner_unit_id;
}

bool unit_food_is_pet_of(const unitst &pet, const unitst &owner) {
    return !(pet.flags1 & unit_food_flag1_dead) && pet.relation_ids[0] == owner.id && &pet != &owner;
}

bool unit_food_job_names(int16_t type_a, int16_t type_b, int32_t unit_id) {
    for (const job_list_linkst *node = world.job_list.next; node != nullptr; node = node->next) {
        const jobst *job = node->item;
        if (job == nullptr || (job->job_type != type_a && job->job_type != type_b))
            continue;
        for (const auto &ref : job->general_refs)
            if (ref && ref->get_id() == unit_id && ref->get_unit() != nullptr)
                return true;
    }
    return false;
}

} // namespace

bool unit_can_learn(const unitst &unit) {
    // Stand-in: the syndromes' override of CAN_LEARN joins with the syndrome code.
    return caste_has_flag(world.raws.creatures, static_cast<int16_t>(unit.race), unit.caste, caste_flag_can_learn);
}

bool unit_likes_race(const unitst &unit, int32_t race) {
    if (unit.current_mind == nullptr)
        return false;
    for (const auto &pref : unit.current_mind->preferences)
        if (pref && pref->type == 1 && pref->item_type == race)
            return true;
    return false;
}

bool unit_find_well(const unitst &, int32_t &well_id, int8_t &side) {
    well_id = -1;
    side = -1;
    return false;
}

bool unit_find_water_tile(const unitst &, int32_t, int16_t &x, int16_t &y, int16_t &z) {
    x = y = z = -30000;
    return false;
}

int32_t unit_can_eat_item(const unitst &unit, const itemst &item) {
    const uint16_t temperature = item.get_temperature();
    if (temperature != 60001) {
        const int32_t check = caste_temperature_check(world.raws.creatures, static_cast<int16_t>(unit.race),
                                                      unit.caste, temperature);
        if (check == 1)
            return 2;
        if (check == 2)
            return 3;
    }
    bool edible = false;
    if (unit_food_diet_carnivore(unit))
        edible = item.is_food_for_carnivore(unit.hunger);
    else if (unit_food_diet_bone_eater(unit))
        edible = item.is_food_for_bone_eater(unit.hunger);
    else
        edible = item.is_food_for_plain_eater(unit.hunger);
    return edible ? 0 : 1;
}

void unit_find_food(unitst &unit, unitst *eater_arg, itemst *&best, itemst *&cheapest, bool flag) {
    best = cheapest = nullptr;
    unitst &eater = eater_arg ? *eater_arg : unit;
    int16_t list_id = item_list_food_plain;
    if (unit_food_diet_carnivore(eater))
        list_id = item_list_food_carnivore;
    else if (unit_food_diet_bone_eater(eater))
        list_id = item_list_food_bone_eater;
    const std::vector<itemst *> *list = world.item_list_by_id(list_id);
    if (list == nullptr)
        return;
    // Stand-in: paying for food, the carried backpack and the owned items join
    // with the economy and inventory code; every listed item is free here.
    int32_t best_score = 0;
    int32_t cheapest_value = 0;
    for (itemst *item : *list) {
        if (item == nullptr || (item->flags & unit_food_item_unusable) || (item->flags & unit_food_item_unbuyable))
            continue;
        if ((item->flags & 0x8000u) && unit.hunger < 75000 && !flag)
            continue;
        if (unit_can_eat_item(eater, *item) != 0)
            continue;
        int16_t x = 0, y = 0, z = 0;
        item_get_position(*item, x, y, z);
        if (z == -30000 || !unit.can_reach_square(x, y, z, 0))
            continue;
        const int32_t score = unit_food_distance(unit, x, y, z);
        if (best == nullptr || score < best_score) {
            best = item;
            best_score = score;
        }
        const int32_t value = item->get_total_amount();
        if (cheapest == nullptr || value < cheapest_value) {
            cheapest = item;
            cheapest_value = value;
        }
    }
}

void unit_consider_getting_food(unitst &unit, unit_goal_candidate &goal, bool &decided, bool for_other,
                                int32_t priority) {
    if (!unit_food_job_interruptible(unit.job) && unit.hunger < 65000)
        return;
    itemst *best = nullptr;
    itemst *cheapest = nullptr;
    unit_find_food(unit, nullptr, best, cheapest, for_other);
    if (best != nullptr) {
        if (!unit_food_clear_job(unit, unit_food_reason_food, unit_food_counter_eats_not))
            return;
        if (priority > goal.priority) {
            goal = unit_goal_candidate{};
            goal.kind = unit_goal_eat;
            goal.mode = for_other ? 16 : 15;
            goal.item = best;
            goal.item2 = unit_food_container_of(*best);
            goal.priority = priority;
        }
        decided = true;
    } else if (unit.hunger > 74999 && !unit.reanimation && unit_can_learn(unit) && !for_other) {
        if (unit.job != nullptr && unit.job->job_type != 25 &&
            !unit_food_clear_job(unit, unit_food_reason_vermin, unit_food_counter_eats_not))
            return;
        if (priority > goal.priority) {
            goal = unit_goal_candidate{};
            goal.kind = unit_goal_hunt_vermin;
            goal.priority = priority;
        }
        decided = true;
    }
    if (!decided)
        unit.set_counter(unit_food_counter_eats_not, unit_food_excuse_ticks);
}

void unit_consider_getting_drink(unitst &unit, unit_goal_candidate &goal, bool &decided, bool for_other,
                                 int32_t search_mode, int32_t priority) {
    if (!unit_food_job_interruptible(unit.job) && unit.thirst < 35000)
        return;
    const int16_t mode = for_other ? 19 : 17;
    const bool thinking = !unit.reanimation && unit_can_learn(unit);
    if (thinking) {
        if (!for_other && !decided)
            for (const auto &entry : unit.inventory) {
                if (!entry || entry->item == nullptr || entry->item->get_type() != item_type_flask ||
                    !(entry->item->flags & item_flag_container))
                    continue;
                for (const auto &ref : entry->item->general_refs) {
                    itemst *inner = ref && ref->get_type() == 10 ? ref->get_item() : nullptr;
                    if (inner == nullptr)
                        continue;
                    const bool drink = inner->get_type() == item_type_drink ||
                                       (inner->get_type() == item_type_liquid_misc && inner->get_material_type() == 6);
                    if (drink && priority > goal.priority) {
                        goal = unit_goal_candidate{};
                        goal.kind = unit_goal_drink_carried;
                        goal.item = inner;
                        goal.priority = priority;
                    }
                }
            }
        // Stand-in: the drink stores (search mode 2) join with the item code's store list.
        (void)search_mode;
        int32_t well_id = -1;
        int8_t side = -1;
        if (unit_find_well(unit, well_id, side)) {
            if (!unit_food_clear_job(unit, unit_food_reason_well, unit_food_counter_drinks_not))
                return;
            if (priority > goal.priority) {
                goal = unit_goal_candidate{};
                goal.kind = unit_goal_drink_well;
                goal.mode = mode;
                goal.id = well_id;
                goal.side = side;
                goal.priority = priority;
            }
            decided = true;
        }
    }
    int32_t level = 3;
    if (unit.is_citizen() && thinking && unit.find_counter(23) == nullptr)
        level = unit.thirst > 49999 ? 3 : unit.thirst < 37500 ? 0 : 2;
    int16_t x = 0, y = 0, z = 0;
    if (!unit_find_water_tile(unit, level, x, y, z)) {
        if (!decided)
            unit.set_counter(unit_food_counter_drinks_not, unit_food_excuse_ticks);
        return;
    }
    if (!unit_food_clear_job(unit, unit_food_reason_water, unit_food_counter_drinks_not))
        return;
    if (priority > goal.priority) {
        goal = unit_goal_candidate{};
        goal.kind = unit_goal_drink_water;
        goal.mode = mode;
        goal.x = x, goal.y = y, goal.z = z;
        goal.priority = priority;
    }
    decided = true;
}

int32_t unit_pet_limit(int32_t precedence) {
    if (precedence >= 30001)
        return 4;
    return 4 + ((30001 - precedence) / 150) / 15;
}

int32_t unit_pet_count(const unitst &unit) {
    int32_t count = 0;
    if (const std::vector<itemst *> *pets = world.item_list_by_id(item_list_critters))
        for (const itemst *item : *pets)
            count += item != nullptr && unit_food_pet_item_owner(*item) == unit.id;
    for (const unitst *other : world.active_units)
        count += other != nullptr && unit_food_is_pet_of(*other, unit);
    return count;
}

void unit_consider_pet_care(unitst &unit, unit_goal_candidate &goal) {
    if (goal.priority > 74)
        return;
    for (const unitst *pet : world.active_units) {
        if (pet == nullptr || !unit_food_is_pet_of(*pet, unit))
            continue;
        int32_t kind = -1;
        if (pet->thirst > 49999)
            kind = unit_goal_pet_thirsty;
        else if (pet->hunger > 74999)
            kind = unit_goal_pet_hungry;
        else if ((pet->flags1 & unit_food_flag1_chained) && !unit_food_job_names(157, 158, pet->id))
            kind = unit_goal_pet_chained;
        else if ((pet->flags1 & unit_food_flag1_caged) && !unit_food_job_names(159, 160, pet->id))
            kind = unit_goal_pet_caged;
        if (kind < 0)
            continue;
        goal = unit_goal_candidate{};
        goal.kind = kind;
        goal.target_unit_id = pet->id;
        goal.priority = unit_food_pet_priority;
        return;
    }
    if (const std::vector<itemst *> *pets = world.item_list_by_id(item_list_critters))
        for (itemst *item : *pets) {
            if (item == nullptr || unit_food_pet_item_owner(*item) != unit.id || (item->flags & unit_food_pet_unusable))
                continue;
            bool held = false;
            for (const auto &ref : item->general_refs)
                held = held || (ref && ref->get_type() == unit_food_ref_holder && ref->get_id() == unit.id);
            if (held)
                continue;
            goal = unit_goal_candidate{};
            goal.kind = unit_goal_pet_vermin;
            goal.item = item;
            goal.priority = unit_food_pet_priority;
            return;
        }
}

void unit_try_adopt_pet(unitst &unit) {
    // Stand-in: pay exemption (positions, skills) comes with the unit code; only the economy option decides.
    const bool free_adoption = !colony_economy_on;
    const int32_t precedence = unit_best_position_precedence_hook ? unit_best_position_precedence_hook(unit) : 30001;
    if (unit_pet_count(unit) >= unit_pet_limit(precedence))
        return;
    std::vector<unitst *> unit_candidates;
    for (unitst *other : world.active_units) {
        if (other == nullptr || other == &unit || (other->flags1 & unit_food_flag1_dead) || !other->is_citizen())
            continue;
        const int16_t p = other->profession;
        if (p != 102 && p != unit_food_profession_child && p != unit_food_profession_baby)
            continue;
        const auto race = static_cast<int16_t>(other->race);
        if (!caste_can_be_pet(race, other->caste) ||
            caste_has_flag(world.raws.creatures, race, other->caste, caste_flag_adopts_owner))
            continue;
        if (other->relation_ids[0] != -1 || !(other->flags3 & unit_food_flag3_adoptable) ||
            !unit_likes_race(unit, other->race))
            continue;
        // Stand-in: pet prices join with the unit code's price; adoption is free until then.
        if (!free_adoption)
            continue;
        unit_candidates.push_back(other);
    }
    // Stand-in: small pets (adoptable vermin) join once the item code marks them adoptable.
    (void)unit_food_pet_unadoptable;
    if (unit_candidates.empty())
        return;
    const size_t pick = random_below(static_cast<uint32_t>(unit_candidates.size()));
    // Stand-in: the unit code's set_pet_owner (links, the adoption emotion) replaces this owner slot write.
    unit_candidates[pick]->relation_ids[0] = unit.id;
}
