#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/save_helpers.h"
#include "raws/creatures/caste_registration.h"
#include "raws/creatures/creature_flags.h"
#include "raws/creatures/creature_raw.h"
#include "raws/materials/material.h"
#include "raws/materials/syndrome.h"
#include "raws/materials/world_material_tables.h"

namespace {

// Race 0 TOAD (castes FEMALE laying eggs, MALE; class AMPHIBIAN), race 1 CARP
// (caste FISH caught as fish; class FISH), race 2 GOLEM (one caste, no class).
struct CasteRegistrationFixture : ::testing::Test {
    creature_raw_listst creatures;
    world_material_tablesst tables;

    caste_rawst &add_caste(creature_rawst &creature, const std::string &id, std::vector<std::string> classes,
                           std::vector<int32_t> flags = {}) {
        auto caste = std::make_unique<caste_rawst>();
        caste->caste_id = id;
        caste->creature_classes = std::move(classes);
        for (int32_t f : flags)
            flagarray_set(caste->flags, f);
        creature.caste.push_back(std::move(caste));
        return *creature.caste.back();
    }
    creature_rawst &add_creature(const std::string &id) {
        auto creature = std::make_unique<creature_rawst>();
        creature->creature_id = id;
        creatures.all.push_back(std::move(creature));
        return *creatures.all.back();
    }
    caste_rawst &caste(size_t race, size_t c) { return *creatures.all[race]->caste[c]; }

    void SetUp() override {
        creature_rawst &toad = add_creature("TOAD");
        add_caste(toad, "FEMALE", {"AMPHIBIAN"}, {caste_flag_lays_eggs});
        add_caste(toad, "MALE", {"AMPHIBIAN"});
        creature_rawst &carp = add_creature("CARP");
        add_caste(carp, "FISH", {"FISH"}, {caste_flag_fishitem});
        creature_rawst &golem = add_creature("GOLEM");
        add_caste(golem, "ONLY", {});
    }

    // Whether the syndrome affects each caste: toad female, toad male, carp, golem.
    std::vector<bool> affected(const syndromest &s) {
        return {syndrome_affects_caste(creatures, s, 0, 0), syndrome_affects_caste(creatures, s, 0, 1),
                syndrome_affects_caste(creatures, s, 1, 0), syndrome_affects_caste(creatures, s, 2, 0)};
    }
};

} // namespace

TEST_F(CasteRegistrationFixture, AffectedAndImmuneRules) {
    struct Case {
        const char *what;
        std::vector<std::string> affected_class, affected_creature, affected_caste;
        std::vector<std::string> immune_class, immune_creature, immune_caste;
        std::vector<bool> want; // toad female, toad male, carp, golem
    } cases[] = {
        {"no lists affects all", {}, {}, {}, {}, {}, {}, {true, true, true, true}},
        {"immune class only", {}, {}, {}, {"AMPHIBIAN"}, {}, {}, {false, false, true, true}},
        {"immune creature caste", {}, {}, {}, {}, {"TOAD"}, {"MALE"}, {true, false, true, true}},
        {"affected class", {"FISH"}, {}, {}, {}, {}, {}, {false, false, true, false}},
        {"ALL overrides an immune class",
         {"AMPHIBIAN"},
         {"TOAD"},
         {"ALL"},
         {"AMPHIBIAN"},
         {},
         {},
         {true, true, false, false}},
        {"immune creature beats affected class",
         {"AMPHIBIAN"},
         {},
         {},
         {},
         {"TOAD"},
         {"FEMALE"},
         {false, true, false, false}},
        {"affected creature caste only", {}, {"TOAD"}, {"MALE"}, {}, {}, {}, {false, true, false, false}},
        {"creature entry without its caste token", {}, {"TOAD"}, {}, {}, {}, {}, {false, false, false, false}},
    };
    for (const Case &c : cases) {
        syndromest s;
        s.affected_class = c.affected_class;
        s.affected_creature = c.affected_creature;
        s.affected_caste = c.affected_caste;
        s.immune_class = c.immune_class;
        s.immune_creature = c.immune_creature;
        s.immune_caste = c.immune_caste;
        EXPECT_EQ(affected(s), c.want) << c.what;
    }
    syndromest any;
    EXPECT_FALSE(syndrome_affects_caste(creatures, any, -1, 0));
    EXPECT_FALSE(syndrome_affects_caste(creatures, any, 3, 0));
    EXPECT_FALSE(syndrome_affects_caste(creatures, any, 0, 2));
    EXPECT_FALSE(syndrome_affects_caste(creatures, any, 0, -1));
}

TEST_F(CasteRegistrationFixture, NumbersSyndromesAndListsThemByRoute) {
    // Two syndromes already stand in the table.
    syndromest earlier;
    tables.syndrome_table.syndromes = {&earlier, &earlier};
    tables.syndrome_table.syndrome_mat_types = {0, 0};
    tables.syndrome_table.syndrome_mat_indices = {0, 0};
    tables.syndrome_table.syndrome_interactions = {-1, -1};

    std::vector<std::unique_ptr<syndromest>> list;
    list.push_back(std::make_unique<syndromest>());
    list.back()->flags = 0x4 | 0x2 | 0x20; // inhaled, contact, and a flag that is no route
    list.back()->affected_class = {"AMPHIBIAN"};
    list.push_back(std::make_unique<syndromest>());
    list.back()->flags = 0x10 | 0x1; // ingested, injected
    list.back()->affected_creature = {"CARP"};
    list.back()->affected_caste = {"ALL"};
    list.push_back(nullptr); // a hole in the list numbers nothing

    syndromes_register(tables, creatures, list, 20, 1, -1);
    EXPECT_EQ(list[0]->id, 2);
    EXPECT_EQ(list[1]->id, 3);
    const world_syndrome_tablest &t = tables.syndrome_table;
    ASSERT_EQ(t.syndromes.size(), 4u);
    EXPECT_EQ(t.syndromes[2], list[0].get());
    EXPECT_EQ(t.syndromes[3], list[1].get());
    EXPECT_EQ(t.syndrome_mat_types, (std::vector<int16_t>{0, 0, 20, 20}));
    EXPECT_EQ(t.syndrome_mat_indices, (std::vector<int32_t>{0, 0, 1, 1}));
    EXPECT_EQ(t.syndrome_interactions, (std::vector<int32_t>{-1, -1, -1, -1}));

    using routes = std::array<std::vector<int32_t>, 4>; // injected, contact, inhaled, ingested
    for (size_t c = 0; c < 2; ++c)
        EXPECT_EQ(caste(0, c).syndromes_by_route, (routes{{{}, {2}, {2}, {}}})) << c;
    EXPECT_EQ(caste(1, 0).syndromes_by_route, (routes{{{3}, {}, {}, {3}}}));
    EXPECT_EQ(caste(2, 0).syndromes_by_route, routes{});

    // Registering the same list again (a material finalised twice) adds nothing.
    syndromes_register(tables, creatures, list, 20, 1, -1);
    EXPECT_EQ(t.syndromes.size(), 4u);
    EXPECT_EQ(list[0]->id, 2);
    EXPECT_EQ(caste(0, 0).syndromes_by_route, (routes{{{}, {2}, {2}, {}}}));

    // An interaction's syndromes carry -1, -1 and its number.
    std::vector<std::unique_ptr<syndromest>> from_interaction;
    from_interaction.push_back(std::make_unique<syndromest>());
    syndromes_register(tables, creatures, from_interaction, -1, -1, 7);
    EXPECT_EQ(from_interaction[0]->id, 4);
    EXPECT_EQ(t.syndrome_mat_types.back(), -1);
    EXPECT_EQ(t.syndrome_mat_indices.back(), -1);
    EXPECT_EQ(t.syndrome_interactions.back(), 7);
    // No route flag: listed in the table, in no caste's route list.
    EXPECT_EQ(caste(2, 0).syndromes_by_route, routes{});
}

TEST_F(CasteRegistrationFixture, SyndromeWithoutNumberLinksNothing) {
    syndromest s;
    s.flags = 0x1;
    syndrome_register_with_castes(creatures, s);
    EXPECT_TRUE(caste(0, 0).syndromes_by_route[0].empty());
}

TEST_F(CasteRegistrationFixture, RegistersMaterialSyndromesThenFishAndEggs) {
    // Twelve fish castes are listed already.
    for (int i = 0; i < 12; ++i) {
        tables.category_types[organic_category_fish].push_back(9);
        tables.category_indices[organic_category_fish].push_back(i);
        tables.category_marks[organic_category_fish].push_back(0);
    }
    creature_rawst &carp = *creatures.all[1];
    carp.materials.push_back(std::make_unique<materialst>());
    carp.materials.push_back(std::make_unique<materialst>());
    carp.materials[1]->syndromes.push_back(std::make_unique<syndromest>());
    carp.materials[1]->syndromes.back()->flags = 0x10;

    creature_raws_register_materials_and_castes(tables, creatures, -3, 99); // clamped to the list
    const world_syndrome_tablest &t = tables.syndrome_table;
    ASSERT_EQ(t.syndromes.size(), 1u);
    EXPECT_EQ(t.syndrome_mat_types[0], 20); // the carp's second material
    EXPECT_EQ(t.syndrome_mat_indices[0], 1);
    EXPECT_EQ(t.syndrome_interactions[0], -1);
    EXPECT_EQ(caste(1, 0).syndromes_by_route[3], std::vector<int32_t>{0});

    EXPECT_EQ(caste(1, 0).int_values[16], 12);
    EXPECT_EQ(tables.category_types[organic_category_fish].size(), 13u);
    EXPECT_EQ(tables.category_types[organic_category_fish].back(), 1);
    EXPECT_EQ(tables.category_indices[organic_category_fish].back(), 0);
    EXPECT_EQ(tables.category_types[organic_category_fish_second], std::vector<int16_t>{1});
    EXPECT_EQ(tables.category_indices[organic_category_fish_second], std::vector<int32_t>{0});
    EXPECT_EQ(tables.category_marks[organic_category_fish_second], std::vector<int32_t>{0});

    EXPECT_EQ(caste(0, 0).int_values[17], 0);
    EXPECT_EQ(tables.category_types[organic_category_egg], std::vector<int16_t>{0});
    EXPECT_EQ(tables.category_indices[organic_category_egg], std::vector<int32_t>{0});

    // Castes neither fish nor egg layers keep -1.
    for (auto [r, c] : {std::pair{0, 1}, std::pair{2, 0}}) {
        EXPECT_EQ(caste(r, c).int_values[16], -1);
        EXPECT_EQ(caste(r, c).int_values[17], -1);
    }
    EXPECT_EQ(caste(0, 0).int_values[16], -1);

    // A second run over the same races enters nothing twice.
    creature_raws_register_materials_and_castes(tables, creatures, 0, 3);
    EXPECT_EQ(t.syndromes.size(), 1u);
    EXPECT_EQ(tables.category_types[organic_category_fish].size(), 13u);
    EXPECT_EQ(tables.category_types[organic_category_fish_second].size(), 1u);
    EXPECT_EQ(tables.category_types[organic_category_egg].size(), 1u);
    EXPECT_EQ(caste(1, 0).int_values[16], 12);

    // An empty or reversed range does nothing.
    creature_raws_register_materials_and_castes(tables, creatures, 2, 1);
    EXPECT_EQ(tables.category_types[organic_category_egg].size(), 1u);
}
