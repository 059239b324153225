// Inorganic queries and pickers: layer types, inclusion frequencies, the
// least-used and random stone pickers, reaction uses and their description.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/random.h"
#include "core/save_helpers.h"
#include "jobs/reaction_raw.h"
#include "raws/inorganic_raw.h"
#include "raws/materials/inorganic_pick.h"
#include "raws/materials/inorganic_query.h"
#include "support/raw_text.h"
#include "support/temp_dir.h"
#include "world/world.h"

namespace {

class InorganicQuery : public ::testing::Test {
protected:
    void SetUp() override { world.raws.clear(); }
    void TearDown() override { world.raws.clear(); }
    static void load(const std::string &text) {
        inorganic_parse_object(raw_test_file("[OBJECT:INORGANIC]\n" + text), false);
        inorganic_raws_finalize_range(0, static_cast<int32_t>(world.raws.inorganics.size()));
    }
    static inorganic_rawst &at(size_t i) { return *world.raws.inorganics.at(i); }
    // Whether fn draws a random number: the next word after it is compared
    // with the next word of the same seed untouched.
    static bool draws(const std::function<void()> &fn) {
        random_push_seed(4242);
        fn();
        const uint32_t after = random_next();
        random_pop();
        random_push_seed(4242);
        const uint32_t untouched = random_next();
        random_pop();
        return after != untouched;
    }
    // Twenty results of the picker under one pushed seed.
    static std::vector<int32_t> run(uint32_t seed, const std::function<int32_t()> &pick) {
        random_push_seed(seed);
        std::vector<int32_t> results;
        for (int n = 0; n < 20; ++n)
            results.push_back(pick());
        random_pop();
        return results;
    }
    ScopedWorkDir dir;
};

TEST_F(InorganicQuery, LayerTypes) {
    // Layer type: the flag token that makes a stone of it, and the locations
    // that place minerals in it.
    struct Case {
        int32_t layer;
        const char *token;
        std::vector<int16_t> locations;
    };
    const std::vector<Case> cases = {
        {0, "SOIL", {0}},
        {1, "SEDIMENTARY", {4, 7}},
        {2, "METAMORPHIC", {3}},
        {3, "IGNEOUS_EXTRUSIVE", {6}},
        {4, "IGNEOUS_INTRUSIVE", {5}},
        {5, "SOIL_OCEAN", {1}},
        {6, "SOIL_SAND", {2}},
        {7, "SEDIMENTARY_OCEAN_SHALLOW", {4, 7}},
        {8, "SEDIMENTARY_OCEAN_DEEP", {4, 7}},
        {9, "LAVA", {}},
        {-1, "AQUIFER", {}},
    };
    for (const Case &c : cases) {
        world.raws.clear();
        load(std::string("[INORGANIC:X][") + c.token + "]");
        for (int32_t layer = -1; layer <= 9; ++layer)
            EXPECT_EQ(at(0).is_layer_type(layer), layer == c.layer && c.layer >= 0 && c.layer <= 8)
                << c.token << " " << layer;
        for (int16_t location = -1; location <= 8; ++location) {
            const bool expected = std::find(c.locations.begin(), c.locations.end(), location) != c.locations.end();
            EXPECT_EQ(environment_location_matches_layer(location, c.layer), expected) << c.layer << " " << location;
        }
    }
}

TEST_F(InorganicQuery, InclusionFrequency) {
    load("[INORGANIC:HOST][SEDIMENTARY]\n"
         "[INORGANIC:MINERAL][ENVIRONMENT:SEDIMENTARY:VEIN:40][ENVIRONMENT_SPEC:HOST:VEIN:70]\n"
         "[ENVIRONMENT_SPEC:HOST:CLUSTER:20][ENVIRONMENT_SPEC:MINERAL:VEIN:90]\n"
         "[INORGANIC:OTHER]\n");
    struct Case {
        int32_t layer;
        int16_t host;
        int32_t mode;
        int16_t inclusion;
        uint8_t expected;
    };
    const std::vector<Case> cases = {
        {1, 0, 0, 1, 40},  // ENVIRONMENT before ENVIRONMENT_SPEC
        {7, 2, 0, 1, 40},  // any host of a matching layer
        {2, 0, 0, 1, 70},  // no ENVIRONMENT entry for metamorphic: the host-stone entry
        {2, 2, 0, 1, 0},   // nor for that host
        {1, 0, 0, 2, 20},  // no sedimentary cluster entry
        {1, 0, 1, 1, 70},  // modes 1-3 read only the host-stone entries
        {1, 0, 3, 2, 20},  //
        {1, 0, 2, 4, 0},   //
        {1, 0, 4, 1, 0},   // mode 4 finds nothing
        {1, 0, -1, 1, 0},  //
        {1, 1, 0, 1, 0},   // a mineral is never in itself
        {1, 1, 1, 1, 0},   //
        {1, -1, 0, 1, 40}, // no host stone
    };
    for (const Case &c : cases)
        EXPECT_EQ(at(1).inclusion_frequency(c.layer, c.host, c.mode, c.inclusion), c.expected)
            << c.layer << " " << c.host << " " << c.mode << " " << c.inclusion;
}

TEST_F(InorganicQuery, LeastUsedPick) {
    load("[INORGANIC:A][SEDIMENTARY][INORGANIC:B][SEDIMENTARY][INORGANIC:C][SEDIMENTARY][INORGANIC:M][METAMORPHIC]");
    at(0).layer_use_counts = {2, 0};
    at(1).layer_use_counts = {0, 5};
    at(2).layer_use_counts = {0, 5};
    std::set<int16_t> seen;
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        at(1).layer_use_counts[0] = 0;
        at(2).layer_use_counts[0] = 0;
        random_push_seed(seed);
        const int16_t chosen = inorganic_raws_pick_least_used(1, 0);
        random_pop();
        ASSERT_TRUE(chosen == 1 || chosen == 2);
        seen.insert(chosen);
        EXPECT_EQ(at(static_cast<size_t>(chosen)).layer_use_counts[0], 1);
        EXPECT_EQ(at(static_cast<size_t>(3 - chosen)).layer_use_counts[0], 0);
        EXPECT_EQ(at(0).layer_use_counts[0], 2);
    }
    EXPECT_EQ(seen, (std::set<int16_t>{1, 2}));

    // Region kinds 2-5 count apart; each pick goes to a least-used stone, so
    // three picks cover all three.
    at(0).layer_use_counts[1] = 5;
    std::set<int16_t> cycle;
    for (int n = 0; n < 3; ++n)
        cycle.insert(inorganic_raws_pick_least_used(1, 4));
    EXPECT_EQ(cycle, (std::set<int16_t>{0, 1, 2}));
    EXPECT_EQ(at(0).layer_use_counts[1], 6);

    // One candidate: no draw; a counter at 1000 stays there.
    at(3).layer_use_counts[0] = 1000;
    EXPECT_FALSE(draws([] { EXPECT_EQ(inorganic_raws_pick_least_used(2, 0), 3); }));
    EXPECT_EQ(at(3).layer_use_counts[0], 1000);
    EXPECT_FALSE(draws([] { EXPECT_EQ(inorganic_raws_pick_least_used(6, 0), -1); }));
    EXPECT_FALSE(draws([] { EXPECT_EQ(inorganic_raws_pick_least_used(42, 0), -1); }));
}

TEST_F(InorganicQuery, PickByFlags) {
    load("[INORGANIC:LAVA_ROCK][LAVA][IS_STONE]\n"
         "[INORGANIC:DEEP][DEEP_SURFACE][IS_STONE]\n"
         "[INORGANIC:GEM][IS_GEM]\n"
         "[INORGANIC:PLAIN][IS_STONE]\n");
    const int32_t is_stone = 60;
    struct Case {
        int32_t a, b, c, d;
        std::set<int32_t> possible;
    };
    const std::vector<Case> cases = {
        {-1, -1, -1, -1, {0, 1, 2, 3}}, {0, -1, -1, -1, {0}},        {8, -1, -1, -1, {1}},
        {-1, is_stone, 16, -1, {0, 3}}, {-1, -1, -1, is_stone, {2}}, {-1, -1, 0, is_stone, {2}},
        {-2, -1, -1, -1, {}},           // a flag below -1 is never set
        {40, -1, -1, -1, {}},           // nor one past the flag set
        {-1, -1, 40, -5, {0, 1, 2, 3}}, // forbidding those forbids nothing
    };
    for (const Case &c : cases) {
        std::set<int32_t> got;
        for (uint32_t seed = 1; seed <= 60; ++seed) {
            random_push_seed(seed);
            got.insert(pick_random_raw_by_flags(c.a, c.b, c.c, c.d));
            random_pop();
        }
        std::set<int32_t> expected = c.possible;
        if (expected.empty())
            expected.insert(-1);
        EXPECT_EQ(got, expected) << c.a << " " << c.b << " " << c.c << " " << c.d;
    }
    EXPECT_FALSE(draws([] { EXPECT_EQ(pick_random_raw_by_flags(0, -1, -1, -1), 0); }));
    EXPECT_TRUE(draws([] { pick_random_raw_by_flags(-1, -1, -1, -1); }));
    const std::vector<std::unique_ptr<inorganic_rawst>> none;
    EXPECT_FALSE(draws([&] { EXPECT_EQ(pick_random_raw_by_flags(none, -1, -1, -1, -1), -1); }));
}

TEST_F(InorganicQuery, PickWithFlagTakesLowValueStonesOnly) {
    load("[INORGANIC:CHEAP][IS_STONE][MATERIAL_VALUE:2]\n"
         "[INORGANIC:DEAR][IS_STONE][MATERIAL_VALUE:50]\n"
         "[INORGANIC:ODD][IS_STONE][SPECIAL][MATERIAL_VALUE:2]\n"
         "[INORGANIC:HARD][ITEMS_HARD][MATERIAL_VALUE:3]\n"
         "[INORGANIC:ROCK][IS_STONE][MATERIAL_VALUE:6]\n");
    std::set<int32_t> got;
    for (uint32_t seed = 1; seed <= 60; ++seed) {
        random_push_seed(seed);
        got.insert(pick_random_raw_with_flag(60));
        random_pop();
    }
    EXPECT_EQ(got, (std::set<int32_t>{0, 4}));
    EXPECT_FALSE(draws([] { EXPECT_EQ(pick_random_raw_with_flag(11), 3); }));
    EXPECT_FALSE(draws([] { EXPECT_EQ(pick_random_raw_with_flag(-1), -1); }));
    EXPECT_FALSE(draws([] { EXPECT_EQ(pick_random_raw_with_flag(80), -1); }));
}

TEST_F(InorganicQuery, PickByFilter) {
    load("[INORGANIC:A][SOIL][IS_STONE]\n[INORGANIC:B][SOIL][SPECIAL][IS_STONE]\n[INORGANIC:C][IS_GEM]\n");
    inorganic_flag_filterst soil_stone;
    soil_stone.required_inorganic_flags[0] = inorganic_flag_soil;
    soil_stone.required_inorganic_count = 1;
    soil_stone.forbidden_inorganic_flags = {inorganic_flag_lava, inorganic_flag_special};
    soil_stone.forbidden_inorganic_count = 2;
    EXPECT_EQ(inorganic_raws_pick_by_filter(soil_stone), 0);
    soil_stone.forbidden_inorganic_count = 1; // SPECIAL no longer read
    soil_stone.required_material_flags[0] = 60;
    soil_stone.required_material_count = 1;
    std::set<int32_t> got;
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        random_push_seed(seed);
        got.insert(inorganic_raws_pick_by_filter(soil_stone));
        random_pop();
    }
    EXPECT_EQ(got, (std::set<int32_t>{0, 1}));

    inorganic_flag_filterst gem;
    gem.forbidden_material_flags[0] = 60;
    gem.forbidden_material_count = 1;
    gem.required_inorganic_count = -3;
    EXPECT_EQ(inorganic_raws_pick_by_filter(gem), 2);

    inorganic_flag_filterst impossible;
    impossible.required_inorganic_flags[0] = -1; // a negative flag is never had
    impossible.required_inorganic_count = 99;    // past the ten entries: ten read
    EXPECT_FALSE(draws([&] { EXPECT_EQ(inorganic_raws_pick_by_filter(impossible), -1); }));
}

TEST_F(InorganicQuery, PickersRepeatUnderAPushedSeed) {
    std::string text;
    for (int i = 0; i < 12; ++i)
        text += "[INORGANIC:S" + std::to_string(i) +
                "][SEDIMENTARY][IS_STONE][MATERIAL_VALUE:" + std::to_string(1 + i % 3) + "]\n";
    load(text);
    inorganic_flag_filterst any_stone;
    any_stone.required_material_flags[0] = 60;
    any_stone.required_material_count = 1;
    const std::vector<std::function<int32_t()>> pickers = {
        [] { return pick_random_raw_by_flags(-1, 60, 16, -1); },
        [] { return pick_random_raw_with_flag(60); },
        [&] { return inorganic_raws_pick_by_filter(any_stone); },
        [] { return inorganic_raws_pick_least_used(1, 0); },
    };
    for (size_t p = 0; p < pickers.size(); ++p) {
        for (const auto &stone : world.raws.inorganics)
            stone->layer_use_counts = {0, 0};
        const std::vector<int32_t> first = run(99, pickers[p]);
        for (const auto &stone : world.raws.inorganics)
            stone->layer_use_counts = {0, 0};
        EXPECT_EQ(run(99, pickers[p]), first) << p;
        EXPECT_GT(std::set<int32_t>(first.begin(), first.end()).size(), 3u) << p;
    }
}

TEST_F(InorganicQuery, ReactionUseCollectors) {
    load("[INORGANIC:FLUX][REACTION_CLASS:FLUX][REACTION_CLASS:CHALK]\n"
         "[INORGANIC:CLAY][MATERIAL_REACTION_PRODUCT:FIRED_MAT:INORGANIC:FLUX]\n"
         "[INORGANIC:CHALK][REACTION_CLASS:CHALK][MATERIAL_REACTION_PRODUCT:FIRED_MAT:INORGANIC:FLUX]\n");
    std::vector<std::vector<int32_t> *> set;
    inorganic_raws_collect_by_reaction_class("CHALK", set);
    EXPECT_EQ(set, (std::vector<std::vector<int32_t> *>{&at(2).reaction_uses, &at(0).reaction_uses}));
    inorganic_raws_collect_by_reaction_class("FLUX", set);
    EXPECT_EQ(set.size(), 2u);
    inorganic_raws_collect_by_reaction_product("FIRED_MAT", set);
    EXPECT_EQ(set,
              (std::vector<std::vector<int32_t> *>{&at(2).reaction_uses, &at(0).reaction_uses, &at(1).reaction_uses}));
    inorganic_raws_collect_by_reaction_product("NOTHING", set);
    inorganic_raws_collect_by_reaction_class("", set);
    EXPECT_EQ(set.size(), 3u);
}

TEST_F(InorganicQuery, DescribeUses) {
    load("[INORGANIC:IRON][STATE_NAME_ADJ:ALL_SOLID:iron]\n"
         "[INORGANIC:SILVER][PREFIX:bright][STATE_NAME_ADJ:ALL_SOLID:silver]\n"
         "[INORGANIC:ORE][MAX_EDGE:10000][METAL_ORE:IRON:100][METAL_ORE:SILVER:99]\n"
         "[THREAD_METAL:IRON:5][THREAD_METAL:SILVER:100]\n"
         "[INORGANIC:DULL][MAX_EDGE:9999]\n");
    for (const char *name : {"smelt ore", "  \"carve\" a thing"}) {
        auto reaction = std::make_unique<reaction_rawst>();
        reaction->name = name;
        world.raws.reactions.push_back(std::move(reaction));
    }
    at(2).reaction_uses = {0, 7, 1};
    at(2).metal_ore_metals.push_back(300); // no such inorganic: the built-in fallback or none
    at(2).metal_ore_percents.push_back(50);

    std::vector<std::string> lines{"kept"};
    std::vector<int32_t> ids{5};
    inorganic_raws_describe_uses(2, lines, ids);
    EXPECT_EQ(lines, (std::vector<std::string>{"kept", "Sharp blades", "Extract bright silver strands",
                                               "Extract iron strands (5%)", "Ore of unknown material (50%)",
                                               "Ore of bright silver (99%)", "Ore of iron", "  \"Carve\" a thing",
                                               "Smelt ore"}));
    EXPECT_EQ(ids, (std::vector<int32_t>{5, -1, -1, -1, -1, -1, -1, 1, 0}));

    lines.clear();
    ids.clear();
    inorganic_raws_describe_uses(3, lines, ids);
    inorganic_raws_describe_uses(4, lines, ids);
    inorganic_raws_describe_uses(-1, lines, ids);
    EXPECT_TRUE(lines.empty());
    EXPECT_TRUE(ids.empty());
}

} // namespace
