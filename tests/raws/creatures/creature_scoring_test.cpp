#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/random.h"
#include "core/save_helpers.h"
#include "platform/screen_stack.h"
#include "raws/caste_lookups.h"
#include "raws/creatures/caste_attack.h"
#include "raws/creatures/caste_products.h"
#include "raws/creatures/creature_flags.h"
#include "raws/creatures/creature_raw.h"
#include "raws/creatures/creature_scoring.h"
#include "raws/materials/material.h"
#include "world/world.h"

namespace {

std::unique_ptr<caste_attackst> scoring_attack(bool edge, std::vector<std::pair<int32_t, int32_t>> sucks = {}) {
    auto attack = std::make_unique<caste_attackst>();
    if (edge)
        attack->attack_flags = caste_attack_flag_edge;
    for (auto [low, high] : sucks) {
        attack->special_kinds.push_back(caste_attack_special_suck_blood);
        attack->special_min.push_back(low);
        attack->special_max.push_back(high);
    }
    return attack;
}

struct CreatureScoringFixture : ::testing::Test {
    creature_raw_listst list;

    // A creature with one caste that has no attacks, size 0, no body material
    // and no flags.
    creature_rawst &add(const std::string &id, std::vector<int32_t> flags = {}) {
        auto creature = std::make_unique<creature_rawst>();
        creature->creature_id = id;
        for (int32_t f : flags)
            flagarray_set(creature->flags, f);
        auto caste = std::make_unique<caste_rawst>();
        caste->body_size_sizes = {0};
        caste->body_size_ages = {0};
        caste->int_values[14] = -1;
        caste->int_values[15] = -1;
        creature->caste.push_back(std::move(caste));
        list.all.push_back(std::move(creature));
        return *list.all.back();
    }
    caste_rawst &caste(size_t race) { return *list.all[race]->caste[0]; }
};

} // namespace

TEST_F(CreatureScoringFixture, ThreatRatingParts) {
    add("PLAIN");
    EXPECT_EQ(caste_threat_rating(list, caste(0), -1, -1, 0), 2); // only the missing BLOOD
    flagarray_set(caste(0).flags, caste_flag_has_blood);
    EXPECT_EQ(caste_threat_rating(list, caste(0), -1, -1, 0), 1); // raised to 1
    caste(0).body_size_sizes.clear();                             // not finalised: size 0
    EXPECT_EQ(caste_threat_rating(list, caste(0), -1, -1, 0), 1);

    add("BEAST");
    caste_rawst &beast = caste(1);
    flagarray_set(beast.flags, caste_flag_has_blood);
    beast.body_size_sizes = {10, 525}; // the adult size is the last: +10
    for (int32_t f : {caste_flag_flier, caste_flag_webber, caste_flag_nopain, caste_flag_no_connections_for_movement,
                      caste_flag_nothought, caste_flag_no_dizziness})
        flagarray_set(beast.flags, f);                                    // 5 + 10 + 2 + 2 + 1 + 1
    beast.body_info.attacks.push_back(scoring_attack(false, {{1, 1}}));   // 1 + 1
    beast.body_info.attacks.push_back(scoring_attack(false, {{20, 20}})); // 1 + 2 + 1 = best
    beast.body_info.attacks.back()->special_kinds.push_back(caste_attack_special_suck_blood);
    beast.body_info.attacks.back()->special_min.push_back(0);
    beast.body_info.attacks.back()->special_max.push_back(1);
    // Body material: the creature's own material 0 with IMPACT_FRACTURE 123,456.
    list.all[1]->materials.push_back(std::make_unique<materialst>());
    list.all[1]->materials[0]->fracture[material_impact] = 123456;
    beast.int_values[14] = 19;
    beast.int_values[15] = 1;
    EXPECT_EQ(caste_threat_rating(list, beast, -1, -1, 0), 4 + 10 + 12 + 21);

    add("DRY"); // race 2, without BLOOD
    // Against a target without BLOOD, or with flag bits 1 or 2, nothing is sucked.
    EXPECT_EQ(caste_threat_rating(list, beast, 2, 0, 0), 1 + 10 + 12 + 21);
    EXPECT_EQ(caste_threat_rating(list, beast, 0, 0, 0), 4 + 10 + 12 + 21);
    EXPECT_EQ(caste_threat_rating(list, beast, 1, 0, 0x2), 1 + 10 + 12 + 21);
    EXPECT_EQ(caste_threat_rating(list, beast, 1, 0, 0x4), 4 + 10 + 12 + 21);
    EXPECT_EQ(caste_threat_rating(list, beast, 1, 5, 0), 1 + 10 + 12 + 21); // bad target caste

    caste_store_threat_rating(list, beast);
    EXPECT_EQ(beast.int_values[11], 47);
    // The accessor returns the stored value unless a target is named.
    beast.int_values[11] = 99;
    EXPECT_EQ(caste_combat_value(list, 1, 0, nullptr, -1, -1, 0), 99);
    EXPECT_EQ(caste_combat_value(list, 1, 0, nullptr, 2, 0, 0), 44);
    EXPECT_EQ(caste_combat_value(list, 1, 0, nullptr, -1, -1, 0x2), 44);
}

TEST_F(CreatureScoringFixture, BloodSuckScore) {
    add("VICTIM");
    flagarray_set(caste(0).flags, caste_flag_has_blood);
    add("DRY");
    struct Case {
        std::vector<std::pair<int32_t, int32_t>> sucks;
        int16_t race, caste;
        int32_t flags, want;
    } cases[] = {
        {{}, -1, -1, 0, 1},
        {{{1, 1}}, -1, -1, 0, 2},
        {{{1, 1}}, 1, 0, 0, 1}, // no BLOOD
        {{{1, 1}}, 0, 0, 0, 2},
        {{{1, 1}}, 0, 0, 0x1, 1},
        {{{1, 1}, {32, 32}}, 0, 0, 0, 4}, // 1 + 1 + 2
        {{{0, 0}}, -1, -1, 0, 1},
        {{{2147483647, 2147483647}}, -1, -1, 0, 134217729}, // no overflow,
        {{{-1000, -1000}}, -1, -1, 0, 1},                   // never below 1
    };
    for (const Case &c : cases) {
        auto attack = scoring_attack(false, c.sucks);
        EXPECT_EQ(attack_blood_suck_score(list, *attack, c.race, c.caste, c.flags), c.want) << c.race << " " << c.flags;
    }
    // A special without its amounts counts them as 0.
    caste_attackst bare;
    bare.special_kinds = {caste_attack_special_suck_blood};
    EXPECT_EQ(attack_blood_suck_score(list, bare, -1, -1, 0), 1);
}

TEST_F(CreatureScoringFixture, AttackKinds) {
    add("CUTTER");
    caste(0).body_info.attacks.push_back(scoring_attack(false, {{5000, 5000}}));
    caste(0).body_info.attacks.push_back(scoring_attack(true));
    add("BITER");
    caste(1).body_info.attacks.push_back(scoring_attack(true));
    caste(1).body_info.attacks.push_back(scoring_attack(false));
    add("NOTHING");
    std::vector<int16_t> out;
    auto request = [&](int16_t race, int16_t c) {
        caste_attack_kind_requestst r;
        r.race = race;
        r.caste = c;
        r.out = &out;
        return r;
    };
    caste_add_attack_kind_edge(list, request(0, 0)); // the last attack, edged
    caste_add_attack_kind_edge(list, request(1, 0)); // the last attack, not edged
    caste_add_attack_kind_natural(list, request(1, 0));
    for (auto [race, c] : {std::pair<int16_t, int16_t>{2, 0}, {3, 0}, {0, 1}, {-1, 0}}) {
        caste_add_attack_kind_edge(list, request(race, c));
        caste_add_attack_kind_natural(list, request(race, c));
    }
    EXPECT_EQ(out, (std::vector<int16_t>{3, 0, 7}));
}

TEST_F(CreatureScoringFixture, BestForceMaterial) {
    add("HAMMER");
    caste_rawst &c = caste(0);
    auto multiplier = [&](int16_t type, int32_t index, int32_t num, int32_t den) {
        auto m = std::make_unique<material_force_multiplierst>();
        m->mat_type = type;
        m->mat_index = index;
        m->numerator = num;
        m->denominator = den;
        c.material_force_multipliers.push_back(std::move(m));
    };
    multiplier(0, 4, 1, 1);
    multiplier(0, 5, 3, 3);
    int16_t type = 7;
    int32_t index = 42;
    caste_best_force_material(list, 0, 0, type, index);
    EXPECT_EQ(type, -1); // every multiplier 1:1
    EXPECT_EQ(index, 42);

    multiplier(0, 6, 3, 2);
    multiplier(0, 7, 5, 0); // no division: 5000
    multiplier(0, 8, 5, 1); // equal, not higher
    caste_best_force_material(list, 0, 0, type, index);
    EXPECT_EQ(type, 0);
    EXPECT_EQ(index, 7);

    c.int_values[25] = 6; // a general multiplier above them all
    caste_best_force_material(list, 0, 0, type, index);
    EXPECT_EQ(type, -1);
    EXPECT_EQ(index, 7);

    type = 3;
    caste_best_force_material(list, 0, 1, type, index);
    EXPECT_EQ(type, -1);
    type = 3;
    caste_best_force_material(list, -1, 0, type, index);
    EXPECT_EQ(type, -1);
}

TEST_F(CreatureScoringFixture, ContestRoll) {
    add("EQUAL_A");
    add("EQUAL_B");
    add("GIANT");
    caste(2).int_values[13] = 3000000; // strength 10,000 against 1
    const int draws = 20000;
    random_push_seed(1234);
    int equal_wins = 0, giant_wins = 0, dwarfed_wins = 0;
    for (int i = 0; i < draws; ++i) {
        equal_wins += caste_contest_roll(list, 0, 0, 1, 0);
        giant_wins += caste_contest_roll(list, 2, 0, 0, 0);
        dwarfed_wins += caste_contest_roll(list, 0, 0, 2, 0);
    }
    random_pop();
    EXPECT_NEAR(equal_wins, draws / 20, draws / 100); // about one in twenty
    EXPECT_NEAR(giant_wins, draws / 2, draws / 25);   // the first draw always passes
    EXPECT_EQ(dwarfed_wins, 0);                       // ratio 0

    // The same seed gives the same answers; a bad caste counts as strength 1.
    std::vector<bool> first, second;
    for (auto *out : {&first, &second}) {
        random_push_seed(99);
        for (int i = 0; i < 200; ++i)
            out->push_back(caste_contest_roll(list, 2, 0, 9, 9));
        random_pop();
    }
    EXPECT_EQ(first, second);
}

TEST_F(CreatureScoringFixture, ProminenceRanking) {
    const int32_t saved_mode = game_mode;
    const int16_t saved_player = world.player_race;
    game_mode = 1;
    // Every plain race gets 200 from the four missing flags.
    add("A").frequency = 10;                       // 210
    add("B", {creature_flag_evil}).frequency = 60; // 210, after A
    add("C").frequency = 20;                       // 220
    add("WAGON", {creature_flag_equipment_wagon}).frequency = 90;
    add("MADE", {creature_flag_generated}).frequency = 90;
    add("MEGA", {78}).frequency = 0; // 1200
    add("BIG").frequency = 30;
    add("D").frequency = 10; // 210, after B
    add("E").frequency = 5;  // 205
    for (auto &c : list.all)
        c->average_adult_size = 100;
    list.all[6]->average_adult_size = 101;

    std::vector<int16_t> out{77};
    creature_rank_by_prominence(list, out, 50, 100);
    EXPECT_EQ(out, (std::vector<int16_t>{77, 5, 2, 0, 1, 7}));

    game_mode = 0;
    world.player_race = 8;
    out.clear();
    creature_rank_by_prominence(list, out, 100, 101);
    EXPECT_EQ(out, (std::vector<int16_t>{8, 5, 6, 2, 0}));
    out.clear();
    creature_rank_by_prominence(list, out, 101, 100);
    EXPECT_TRUE(out.empty());
    game_mode = saved_mode;
    world.player_race = saved_player;
}

TEST_F(CreatureScoringFixture, PopulationCollectAndPick) {
    constexpr int32_t required = 20; // a biome flag
    auto with = [&](const std::string &id, std::vector<int32_t> flags) {
        flags.push_back(required);
        creature_rawst &c = add(id, flags);
        c.underground_depth_min = 0;
        c.underground_depth_max = 2;
        c.max_temperature = 60001; // no upper limit
        return &c;
    };
    with("PLAIN", {});                                          // 0
    with("GONE", {creature_flag_does_not_exist});               // 1
    with("SAVAGE", {creature_flag_savage, creature_flag_evil}); // 2
    with("EVIL", {creature_flag_evil});                         // 3
    with("GOOD", {creature_flag_good});                         // 4
    with("CIV", {73});                                          // 5
    with("TITAN", {92});                                        // 6
    add("ELSEWHERE");                                           // 7: lacks the required flag
    with("DEEP", {})->underground_depth_min = 3;                // 8
    with("HOT", {})->max_temperature = 10;                      // 9: the creature's range [0, 10]
    list.all[9]->min_temperature = 0;

    creature_population_requestst request;
    request.required_flag = required;
    request.depth_lowest = 0;
    request.depth_highest = 2;
    std::vector<int16_t> out{42};
    creature_collect_for_population(list, out, request);
    EXPECT_EQ(out, (std::vector<int16_t>{9, 0})); // emptied first, last race first

    request.temperature_a = 20;
    creature_collect_for_population(list, out, request);
    EXPECT_EQ(out, (std::vector<int16_t>{0}));
    request.temperature_a = 60001;

    request.savage = true;
    creature_collect_for_population(list, out, request);
    EXPECT_EQ(out, (std::vector<int16_t>{2}));
    request.savage = false;
    request.evil = request.good = true;
    creature_collect_for_population(list, out, request);
    EXPECT_EQ(out, (std::vector<int16_t>{4, 3}));
    request.evil = request.good = false;
    request.second_flag = 73;
    creature_collect_for_population(list, out, request);
    EXPECT_EQ(out, (std::vector<int16_t>{5}));
    request.second_flag = creature_population_no_flag;

    // Picking: DOES_NOT_EXIST may be picked, savage races never.
    random_push_seed(7);
    std::vector<int> seen(list.all.size());
    for (int i = 0; i < 400; ++i)
        ++seen[static_cast<size_t>(creature_pick_for_population(list, request))];
    random_pop();
    EXPECT_GT(seen[0], 0);
    EXPECT_GT(seen[1], 0);
    EXPECT_GT(seen[9], 0);
    EXPECT_EQ(seen[0] + seen[1] + seen[9], 400);

    request.savage = true; // asks for nothing the pick can give but plain races
    request.evil = true;
    random_push_seed(7);
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(creature_pick_for_population(list, request), 3);
    random_pop();

    // The same seed gives the same picks.
    request.evil = false;
    request.good = false;
    std::vector<int16_t> first, second;
    for (auto *picks : {&first, &second}) {
        random_push_seed(31337);
        for (int i = 0; i < 30; ++i)
            picks->push_back(creature_pick_for_population(list, request));
        random_pop();
    }
    EXPECT_EQ(first, second);

    // One fitting race comes without a draw; none gives -1.
    request.good = true;
    random_push_seed(5);
    const uint32_t before = random_next();
    random_pop();
    random_push_seed(5);
    EXPECT_EQ(creature_pick_for_population(list, request), 4);
    EXPECT_EQ(random_next(), before);
    random_pop();
    request.required_flag = 21;
    EXPECT_EQ(creature_pick_for_population(list, request), -1);
    creature_collect_for_population(list, out, request);
    EXPECT_TRUE(out.empty());
}
