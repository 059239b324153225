#include "raws/vocabulary/resource_choice.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "core/random.h"
#include "core/save_helpers.h"
#include "raws/inorganic_raw.h"
#include "raws/vocabulary/biome_tokens.h"
#include "support/creature_list.h"
#include "world/region.h"
#include "world/world.h"
#include "world/world_square_biome.h"

namespace {

// An inorganic at index whose material has the value; the places before it
// that nothing filled stay empty and name no material.
void resource_choice_test_stone(int32_t index, int32_t value) {
    auto &stones = world.raws.inorganics;
    if (stones.size() <= static_cast<size_t>(index))
        stones.resize(static_cast<size_t>(index) + 1);
    stones.replace(static_cast<size_t>(index), std::make_unique<inorganic_rawst>());
    stones[static_cast<size_t>(index)]->material.material_value = value;
}

class ResourceChoice : public ::testing::Test {
protected:
    void SetUp() override { reset(); }
    void TearDown() override { reset(); }
    static void reset() {
        world.raws.inorganics.clear();
        creature_raws_clear(world.raws.creatures);
        world.region.reset();
        world_square_biome_standin_set(0, 0, {});
    }
};

// The word after the calls, to tell whether they drew.
uint32_t resource_choice_test_next_word(uint32_t seed, void (*calls)()) {
    random_push_seed(seed);
    calls();
    const uint32_t word = random_next();
    random_pop();
    return word;
}

} // namespace

TEST_F(ResourceChoice, CheapestMaterial) {
    // Type 0 (inorganic) indexes 10, 11, 12 at positions 0, 1, 2.
    const std::vector<int16_t> types = {0, 0, 0};
    const std::vector<int32_t> indexes = {10, 11, 12};

    struct casest {
        int32_t values[3];
        int32_t want; // -2: a tie between positions 2 and 1
        bool draws;
    };
    const casest cases[] = {
        {{5, 3, 7}, 1, false},
        {{5, 3, 3}, -2, true},
        {{2, 2, 2}, -3, true}, // three ties, drawn over (2, 1, 0)
        {{9, 8, 0}, 2, false},
    };
    for (const casest &c : cases) {
        world.raws.inorganics.clear();
        for (int i = 0; i < 3; ++i)
            resource_choice_test_stone(indexes[static_cast<size_t>(i)], c.values[i]);
        for (uint32_t seed : {3u, 4u, 99u}) {
            random_push_seed(seed);
            uint32_t tie = 0;
            if (c.want == -2)
                tie = random_below(2);
            else if (c.want == -3)
                tie = random_below(3);
            const uint32_t after_draws = random_next();
            random_pop();

            random_push_seed(seed);
            int32_t got = -9;
            pick_cheapest_material(got, types, indexes);
            const uint32_t after_pick = random_next();
            random_pop();

            int32_t want = c.want;
            if (want == -2)
                want = tie == 0 ? 2 : 1;
            else if (want == -3)
                want = 2 - static_cast<int32_t>(tie);
            EXPECT_EQ(got, want) << c.values[0] << c.values[1] << c.values[2] << " seed " << seed;
            if (c.draws) {
                EXPECT_EQ(after_pick, after_draws);
            } else {
                random_push_seed(seed);
                const uint32_t untouched = random_next();
                random_pop();
                EXPECT_EQ(after_pick, untouched) << "no draw without a tie";
            }

            random_push_seed(seed);
            int32_t got_of_type = -9;
            pick_cheapest_material_of_type(got_of_type, 0, indexes);
            random_pop();
            EXPECT_EQ(got_of_type, want);
        }
    }
}

TEST_F(ResourceChoice, CheapestMaterialEdges) {
    // A pair naming no material counts 1 and beats a value of 2.
    resource_choice_test_stone(10, 2);
    resource_choice_test_stone(12, 2);
    int32_t got = -9;
    pick_cheapest_material(got, {0, 0, 0}, {10, 11, 12});
    EXPECT_EQ(got, 1);
    pick_cheapest_material(got, {0, -1}, {10, -1});
    EXPECT_EQ(got, 1);

    // Empty lists have no position to give, and nothing is drawn.
    const uint32_t untouched = resource_choice_test_next_word(5, [] {});
    const uint32_t after = resource_choice_test_next_word(5, [] {
        int32_t out = 0;
        pick_cheapest_material(out, {}, {});
        EXPECT_EQ(out, -1);
        pick_cheapest_material_of_type(out, 0, {});
        EXPECT_EQ(out, -1);
        pick_cheapest_material(out, {0}, {}); // lists of unequal length stop at the shorter
        EXPECT_EQ(out, -1);
    });
    EXPECT_EQ(after, untouched);
}

TEST_F(ResourceChoice, FilterCreaturesForSite) {
    // A 3 x 3 world of temperate grassland with a mountain square in the corner.
    world.region = std::make_unique<regionst>();
    world.region->width = 3;
    world.region->height = 3;
    std::vector<int32_t> grid(9, 18);
    grid[0] = 0;  // (0, 0) mountain
    grid[2] = 99; // (2, 0) a biome outside every list, flag 137
    world_square_biome_standin_set(3, 3, grid);

    creature_raw_listst &list = world.raws.creatures;
    creature_rawst &grazer = test_add_creature(list, "GRAZER", 2);   // race 0, grassland
    test_add_creature(list, "STRAY", 2);                             // race 1, no biome
    creature_rawst &climber = test_add_creature(list, "CLIMBER", 1); // race 2, mountain
    creature_rawst &ranger = test_add_creature(list, "RANGER", 1);   // race 3, a flag past the last
    flagarray_set(grazer.flags, biome_type_to_creature_flag(18));
    flagarray_set(climber.flags, biome_type_to_creature_flag(0));
    ranger.flags.bits.assign(ranger.flags.bits.size() + 4, 0);
    flagarray_set(ranger.flags, biome_type_to_creature_flag(99));
    for (const auto &creature : list.all)
        for (const auto &caste : creature->caste) {
            caste->min_temperature = 9900;
            caste->max_temperature = 10100;
        }
    list.all[1]->caste[1]->min_temperature = 10050; // too cold at 10000
    grazer.caste[1]->max_temperature = 10050;       // too hot at 10080
    climber.caste[0]->min_temperature = temperature_none;
    climber.caste[0]->max_temperature = temperature_none;

    using pairs = std::vector<std::pair<int32_t, int16_t>>;
    struct casest {
        const char *what;
        pairs candidates;
        uint16_t t1, t2;
        int32_t x, y;
        pairs want;
    };
    const casest cases[] = {
        {"none fits: all that bear it, reversed",
         {{1, 0}, {7, 0}, {1, 0}},
         10000,
         10000,
         2,
         2,
         {{1, 0}, {7, 0}, {1, 0}}},
        {"one fits: alone", {{1, 0}, {0, 1}, {1, 0}}, 10000, 10000, 2, 2, {{0, 1}}},
        {"fitting ones after the first", {{0, 0}, {1, 0}, {0, 1}, {1, 0}}, 10000, 10000, 2, 2, {{0, 1}, {0, 0}}},
        {"too cold for one caste", {{1, 1}, {1, 0}}, 10000, 10000, 2, 2, {{1, 0}}},
        {"first temperature tested too", {{1, 1}, {1, 0}}, 10000, 10060, 2, 2, {{1, 0}}},
        {"fitting but too hot", {{1, 0}, {0, 1}}, 10080, 10080, 2, 2, {{1, 0}}},
        {"no temperature passes every caste", {{1, 1}}, temperature_none, temperature_none, 2, 2, {{1, 1}}},
        {"unbounded caste passes every temperature", {{2, 0}}, 0, 60000, 2, 2, {{2, 0}}},
        {"mountain out of reach", {{2, 0}, {1, 0}}, 10000, 10000, 2, 2, {{1, 0}, {2, 0}}},
        {"mountain in reach", {{2, 0}, {1, 0}, {0, 0}}, 10000, 10000, 1, 1, {{0, 0}, {2, 0}}},
        {"no site gathers no biome", {{0, 0}, {1, 0}}, 10000, 10000, -1, 1, {{1, 0}, {0, 0}}},
        {"bad caste untested but may fit", {{1, 0}, {0, 5}, {0, -1}}, 0, 0, 2, 2, {{0, -1}, {0, 5}}},
        {"bad race never fits", {{-1, 0}, {99, 0}}, 0, 0, 2, 2, {{99, 0}, {-1, 0}}},
        {"flags beyond the last unread", {{3, 0}, {1, 0}}, 10000, 10000, 1, 1, {{1, 0}, {3, 0}}},
        {"nothing", {}, 10000, 10000, 2, 2, {}},
    };
    for (const casest &c : cases) {
        std::vector<int32_t> races;
        std::vector<int16_t> castes;
        for (const auto &[r, k] : c.candidates) {
            races.push_back(r);
            castes.push_back(k);
        }
        std::vector<int32_t> out_races = {42};
        std::vector<int16_t> out_castes = {42};
        filter_creatures_for_site(out_races, out_castes, races, castes, c.t1, c.t2, c.x, c.y);
        pairs got;
        ASSERT_EQ(out_races.size(), out_castes.size()) << c.what;
        for (size_t i = 0; i < out_races.size(); ++i)
            got.emplace_back(out_races[i], out_castes[i]);
        EXPECT_EQ(got, c.want) << c.what;
    }
}

TEST(EthicAgreement, Table) {
    struct casest {
        int32_t own, other, want;
    };
    const casest cases[] = {
        {0, 15, 0},  {15, 0, 0},   {15, 1, -15}, {1, 15, -2}, {14, 9, 0}, {15, 9, 1},    {4, 4, 2},
        {16, 16, 1}, {16, 13, -5}, {12, 1, -10}, {5, 3, 0},   {7, 6, 0},  {6, 5, 1},     {10, 14, 0},
        {17, 1, 0},  {1, 17, 0},   {-1, 1, 0},   {1, -1, 0},  {1, 1, 1},  {13, 16, -10},
    };
    for (const casest &c : cases)
        EXPECT_EQ(ethic_response_agreement(c.own, c.other), c.want) << c.own << " vs " << c.other;

    const std::pair<int32_t, bool> disapproves[] = {{-1, false}, {0, false}, {7, false},  {8, true},
                                                    {12, true},  {15, true}, {16, false}, {17, false}};
    for (const auto &[response, want] : disapproves)
        EXPECT_EQ(ethic_response_disapproves(response), want) << response;
}
