#include "raws/creatures/creature_scoring.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "core/random.h"
#include "core/save_helpers.h"
#include "core/text_context.h"
#include "platform/screen_stack.h"
#include "raws/caste_lookups.h"
#include "raws/creatures/caste_attack.h"
#include "raws/creatures/caste_body_queries.h"
#include "raws/creatures/caste_products.h"
#include "raws/creatures/creature_flags.h"
#include "raws/creatures/creature_raw.h"
#include "raws/materials/material.h"
#include "world/world.h"

namespace {

// Creature flags that finalisation sums up from the castes or other records.
constexpr int32_t creature_scoring_some_can_learn = 71;
constexpr int32_t creature_scoring_civilization = 73;
constexpr int32_t creature_scoring_megabeast = 78;
constexpr int32_t creature_scoring_semimegabeast = 79;
constexpr int32_t creature_scoring_breathes_air_only = 83;
constexpr int32_t creature_scoring_aquatic_breather = 84;
constexpr int32_t creature_scoring_common_domestic = 87;
constexpr int32_t creature_scoring_utterances = 88;
constexpr int32_t creature_scoring_can_speak = 89;
constexpr int32_t creature_scoring_feature_beast = 90;
constexpr int32_t creature_scoring_titan = 92;
constexpr int32_t creature_scoring_unique_demon = 93;

constexpr size_t creature_scoring_threat_slot = 11;
constexpr size_t creature_scoring_adult_size_slot = 13;
constexpr size_t creature_scoring_body_mat_type_slot = 14;
constexpr size_t creature_scoring_body_mat_index_slot = 15;
constexpr size_t creature_scoring_general_force_num_slot = 25;
constexpr size_t creature_scoring_general_force_den_slot = 26;
constexpr uint32_t creature_scoring_random_modulus = 2147483647u;

int32_t creature_scoring_clamp(int64_t v) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

const creature_rawst *creature_scoring_creature(const creature_raw_listst &list, size_t race) {
    return race < list.all.size() ? list.all[race].get() : nullptr;
}

bool creature_scoring_flag(const creature_rawst &creature, int32_t flag) {
    return flagarray_is_set(creature.flags, flag);
}

// The tests a population shares between collecting and picking, short of the
// good, evil and savage choice.
bool creature_scoring_fits(const creature_raw_listst &list, size_t race, const creature_rawst &creature,
                           const creature_population_requestst &request) {
    for (int32_t flag : {creature_scoring_megabeast, creature_scoring_semimegabeast, creature_scoring_feature_beast,
                         creature_scoring_titan, creature_scoring_unique_demon}) {
        if (creature_scoring_flag(creature, flag))
            return false;
    }
    if (creature_scoring_flag(creature, creature_scoring_civilization) &&
        request.second_flag != creature_scoring_civilization)
        return false;
    if (creature.underground_depth_max < request.depth_lowest || creature.underground_depth_min > request.depth_highest)
        return false;
    if (!creature_scoring_flag(creature, request.required_flag))
        return false;
    if (request.second_flag != creature_population_no_flag && !creature_scoring_flag(creature, request.second_flag))
        return false;
    const int16_t r = static_cast<int16_t>(race);
    return creature_temperature_check(list, r, request.temperature_a) == 0 &&
           creature_temperature_check(list, r, request.temperature_b) == 0;
}

// IMPACT_FRACTURE of the caste's body material; none when the reference is
// not set or names no material.
constexpr int64_t creature_scoring_no_material = std::numeric_limits<int64_t>::min();

int64_t creature_scoring_impact_fracture(const creature_raw_listst &list, const caste_rawst &caste) {
    const int16_t type = static_cast<int16_t>(caste.int_values[creature_scoring_body_mat_type_slot]);
    if (type == -1)
        return creature_scoring_no_material;
    const materialst *material =
        caste_body_material_lookup(list, type, caste.int_values[creature_scoring_body_mat_index_slot]);
    return material ? material->fracture[material_impact] : creature_scoring_no_material;
}

int64_t creature_scoring_force_ratio(int32_t numerator, int32_t denominator) {
    const int64_t scaled = static_cast<int64_t>(numerator) * 1000;
    return denominator != 0 ? scaled / denominator : scaled;
}

int64_t creature_scoring_contest_strength(const creature_raw_listst &list, int16_t race, int16_t caste) {
    const caste_rawst *c = get_caste_raw(list, race, caste);
    if (!c)
        return 1;
    const int64_t fracture = creature_scoring_impact_fracture(list, *c);
    const int64_t strength = (fracture != creature_scoring_no_material ? fracture / 10000 : 0) +
                             static_cast<int64_t>(c->int_values[creature_scoring_adult_size_slot]) / 300;
    return std::clamp<int64_t>(strength, 1, 10000000);
}

void creature_scoring_add_attack_kind(const creature_raw_listst &list, const caste_attack_kind_requestst &request,
                                      bool edge) {
    const caste_rawst *caste = get_caste_raw(list, request.race, request.caste);
    if (!caste || !request.out)
        return;
    const auto &attacks = caste->body_info.attacks;
    // The first attack from the back that scores at all; every score is at
    // least 1, so it is the last one.
    for (size_t a = attacks.size(); a-- > 0;) {
        if (!attacks[a] || attack_blood_suck_score(list, *attacks[a], request.target_race, request.target_caste,
                                                   request.target_flags) < 1)
            continue;
        if (edge)
            request.out->push_back((attacks[a]->attack_flags & caste_attack_flag_edge) ? 3 : 0);
        else
            request.out->push_back(7);
        return;
    }
}

} // namespace

void creature_rank_by_prominence(const creature_raw_listst &list, std::vector<int16_t> &out, int32_t lowest,
                                 int32_t highest) {
    std::vector<std::pair<int64_t, int16_t>> ranked; // score, race; best first
    const size_t count = std::min<size_t>(list.all.size(), 32768);
    for (size_t race = 0; race < count; ++race) {
        const creature_rawst *creature = creature_scoring_creature(list, race);
        if (!creature || creature->average_adult_size < lowest || creature->average_adult_size > highest ||
            creature_scoring_flag(*creature, creature_flag_equipment_wagon) ||
            creature_scoring_flag(*creature, creature_flag_generated))
            continue;
        int64_t score = creature->frequency;
        if (game_mode == 0 && world.player_race == static_cast<int16_t>(race))
            score += 100000;
        if (creature_scoring_flag(*creature, creature_scoring_megabeast))
            score += 1000;
        if (creature_scoring_flag(*creature, creature_scoring_civilization))
            score += 500;
        if (creature_scoring_flag(*creature, creature_scoring_common_domestic))
            score += 100;
        for (int32_t flag : {creature_scoring_can_speak, creature_scoring_some_can_learn, creature_scoring_utterances,
                             creature_scoring_breathes_air_only}) {
            if (creature_scoring_flag(*creature, flag))
                score += 50;
        }
        for (int32_t flag : {creature_scoring_aquatic_breather, static_cast<int32_t>(creature_flag_savage),
                             static_cast<int32_t>(creature_flag_evil), static_cast<int32_t>(creature_flag_good)}) {
            if (!creature_scoring_flag(*creature, flag))
                score += 50;
        }
        auto at = std::find_if(ranked.begin(), ranked.end(), [score](const auto &e) { return e.first < score; });
        ranked.insert(at, {score, static_cast<int16_t>(race)});
    }
    for (size_t i = 0; i < ranked.size() && i < 5; ++i)
        out.push_back(ranked[i].second);
}

void creature_collect_for_population(const creature_raw_listst &list, std::vector<int16_t> &out,
                                     const creature_population_requestst &request) {
    out.clear();
    for (size_t race = std::min<size_t>(list.all.size(), 32768); race-- > 0;) {
        const creature_rawst *creature = creature_scoring_creature(list, race);
        if (!creature || creature_scoring_flag(*creature, creature_flag_does_not_exist) ||
            !creature_scoring_fits(list, race, *creature, request))
            continue;
        bool take;
        if (creature_scoring_flag(*creature, creature_flag_savage))
            take = request.savage;
        else if (creature_scoring_flag(*creature, creature_flag_evil))
            take = request.evil;
        else if (creature_scoring_flag(*creature, creature_flag_good))
            take = request.good;
        else
            take = !request.savage && !request.evil && !request.good;
        if (take)
            out.push_back(static_cast<int16_t>(race));
    }
}

int16_t creature_pick_for_population(const creature_raw_listst &list, const creature_population_requestst &request) {
    std::vector<int16_t> fitting;
    const size_t count = std::min<size_t>(list.all.size(), 32768);
    for (size_t race = 0; race < count; ++race) {
        const creature_rawst *creature = creature_scoring_creature(list, race);
        if (!creature || !creature_scoring_fits(list, race, *creature, request))
            continue;
        bool take;
        if (creature_scoring_flag(*creature, creature_flag_savage))
            take = false;
        else if (creature_scoring_flag(*creature, creature_flag_evil))
            take = request.evil;
        else if (creature_scoring_flag(*creature, creature_flag_good))
            take = request.good;
        else
            take = !request.evil && !request.good;
        if (take)
            fitting.push_back(static_cast<int16_t>(race));
    }
    if (fitting.empty())
        return -1;
    return fitting[random_below(static_cast<uint32_t>(fitting.size()))];
}

int32_t attack_blood_suck_score(const creature_raw_listst &list, const caste_attackst &attack, int16_t target_race,
                                int16_t target_caste, int32_t target_flags) {
    int64_t score = 1;
    const bool suckable =
        (target_race == -1 || caste_has_flag(list, target_race, target_caste, caste_flag_has_blood)) &&
        (target_flags & 0x3) == 0;
    for (size_t s = attack.special_kinds.size(); s-- > 0;) {
        if (attack.special_kinds[s] != caste_attack_special_suck_blood || !suckable)
            continue;
        const int64_t low = s < attack.special_min.size() ? attack.special_min[s] : 0;
        const int64_t high = s < attack.special_max.size() ? attack.special_max[s] : 0;
        score += (low + high + 31) >> 5;
    }
    return std::max(creature_scoring_clamp(score), 1);
}

int32_t caste_threat_rating(const creature_raw_listst &list, const caste_rawst &caste, int16_t target_race,
                            int16_t target_caste, int32_t target_flags) {
    int64_t rating = 0;
    for (const auto &attack : caste.body_info.attacks) {
        if (attack)
            rating = std::max<int64_t>(rating,
                                       attack_blood_suck_score(list, *attack, target_race, target_caste, target_flags));
    }
    // A caste that finalisation has not given a size counts as size 0.
    if (!caste.body_size_sizes.empty())
        rating += caste.body_size_sizes.back() / 50;
    const int64_t fracture = creature_scoring_impact_fracture(list, caste);
    if (fracture != creature_scoring_no_material)
        rating += fracture / 10000;
    static constexpr std::pair<int32_t, int32_t> weights[] = {
        {caste_flag_flier, 5},
        {caste_flag_webber, 10},
        {caste_flag_noexert, 2},
        {caste_flag_nopain, 2},
        {caste_flag_extravision, 1},
        {caste_flag_nobreathe, 1},
        {caste_flag_nostun, 1},
        {caste_flag_nonausea, 1},
        {caste_flag_no_dizziness, 1},
        {caste_flag_trances, 1},
        {caste_flag_nostuckins, 1},
        {caste_flag_nofear, 1},
        {caste_flag_nothought, 1},
        {caste_flag_no_thought_center_for_movement, 1},
        {caste_flag_no_connections_for_movement, 2},
    };
    for (const auto &[flag, weight] : weights) {
        if (flagarray_is_set(caste.flags, flag))
            rating += weight;
    }
    if (!flagarray_is_set(caste.flags, caste_flag_has_blood))
        rating += 2;
    return std::max(creature_scoring_clamp(rating), 1);
}

void caste_store_threat_rating(const creature_raw_listst &list, caste_rawst &caste) {
    caste.int_values[creature_scoring_threat_slot] = caste_threat_rating(list, caste, -1, -1, 0);
}

void caste_add_attack_kind_edge(const creature_raw_listst &list, const caste_attack_kind_requestst &request) {
    creature_scoring_add_attack_kind(list, request, true);
}

void caste_add_attack_kind_natural(const creature_raw_listst &list, const caste_attack_kind_requestst &request) {
    creature_scoring_add_attack_kind(list, request, false);
}

bool caste_contest_roll(const creature_raw_listst &list, int16_t race_a, int16_t caste_a, int16_t race_b,
                        int16_t caste_b) {
    const int64_t a = creature_scoring_contest_strength(list, race_a, caste_a);
    const int64_t b = creature_scoring_contest_strength(list, race_b, caste_b);
    const int64_t ratio = a * 100 / b;
    const int64_t d = (random_next() % creature_scoring_random_modulus) / 2147484u;
    if (d >= ratio)
        return false;
    return ((random_next() % creature_scoring_random_modulus) & 0x40000000u) != 0;
}

void caste_best_force_material(const creature_raw_listst &list, int16_t race, int16_t caste, int16_t &mat_type,
                               int32_t &mat_index) {
    mat_type = -1;
    const caste_rawst *c = get_caste_raw(list, race, caste);
    if (!c)
        return;
    int64_t best = creature_scoring_force_ratio(c->int_values[creature_scoring_general_force_num_slot],
                                                c->int_values[creature_scoring_general_force_den_slot]);
    for (const auto &multiplier : c->material_force_multipliers) {
        if (!multiplier)
            continue;
        const int64_t value = creature_scoring_force_ratio(multiplier->numerator, multiplier->denominator);
        if (value > best) {
            best = value;
            mat_type = multiplier->mat_type;
            mat_index = multiplier->mat_index;
        }
    }
}
