#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/unit_item_queries.h"
#include "map/tile_lookups.h"
#include "platform/screen_stack.h"
#include "support/noun_world.h"
#include "support/test_map.h"
#include "units/unit.h"

namespace {

class UnitItemQueries : public NounWorld {
protected:
    void SetUp() override {
        NounWorld::SetUp();
        saved_size = {loaded_map.map_size[0], loaded_map.map_size[1], loaded_map.map_size[2]};
        loaded_map.map_size[0] = loaded_map.map_size[1] = 48;
        loaded_map.map_size[2] = 2;
    }
    void TearDown() override {
        map_flows_clear();
        for (int i = 0; i < 3; ++i)
            loaded_map.map_size[i] = saved_size[static_cast<size_t>(i)];
        game_mode = saved_mode;
        colony_race = -1;
        colony_seen_races.clear();
        world.active_units.clear();
        NounWorld::TearDown();
    }
    std::array<int32_t, 3> saved_size{};
    int32_t saved_mode = game_mode;
};

TEST_F(UnitItemQueries, MiasmaGathersInOneFlowUpToAHundred) {
    // 48 by 48 by 2 of open space, one wall at (9, 9, 0).
    std::vector<std::string> rows(48, std::string(48, ' '));
    rows[9][9] = '#';
    test_map map(test_map::levels_t{rows, {std::string(48, ' ')}});
    for (int i = 0; i < 3; ++i)
        world.add_miasma_at(5, 6, 1, 30);
    ASSERT_EQ(map_flows.size(), 1u);
    EXPECT_EQ(map_flows[0]->density, 90);
    EXPECT_EQ(map_flows[0]->type, 0);
    world.add_miasma_at(5, 6, 1, 30);
    EXPECT_EQ(map_flows[0]->density, 100);

    world.add_miasma_at(48, 6, 1, 30); // outside the map
    world.add_miasma_at(5, 6, -1, 30);
    world.add_miasma_at(9, 9, 0, 30); // inside the wall
    EXPECT_EQ(map_flows.size(), 1u);

    // A live ocean wave later in the list keeps miasma off the square; a
    // passed-over one does not count.
    flow_create_at(7, 7, 0, 0, 10);
    flow_create_at(7, 7, 0, 11, 50);
    world.add_miasma_at(7, 7, 0, 30);
    EXPECT_EQ(map_flows[1]->density, 10);
    map_flows[2]->flags = 0x1000000;
    world.add_miasma_at(7, 7, 0, 30);
    EXPECT_EQ(map_flows[1]->density, 40);
}

TEST_F(UnitItemQueries, HiddenWebsAndTheirSpinners) {
    hidden_webst web;
    web.tiles_x = {3, 4};
    web.tiles_y = {5, 5};
    web.z = 2;
    EXPECT_TRUE(web.covers_square(4, 5, 2));
    EXPECT_FALSE(web.covers_square(4, 5, 1));
    EXPECT_FALSE(web.covers_square(5, 5, 2));

    auto hidden = std::make_unique<unitst>();
    hidden->flags1 = unit_flag1_hidden_in_ambush;
    auto asleep = std::make_unique<unitst>();
    asleep->flags1 = unit_flag1_hidden_in_ambush | 0x2;
    web.unit_ids = {hidden->id, -1, asleep->id, 999};
    unitst *h = hidden.get(), *a = asleep.get();
    world.units.insert(std::move(hidden));
    world.units.insert(std::move(asleep));
    web.spring();
    EXPECT_EQ(h->flags1, 0x600010u);
    EXPECT_EQ(a->flags1, unit_flag1_hidden_in_ambush | 0x2);
}

TEST_F(UnitItemQueries, AmbushPredatorsAndSiblings) {
    EXPECT_TRUE(caste_not_ambush_predator(0, 0));
    flagarray_set(world.raws.creatures.all[0]->caste[0]->flags, 44);
    EXPECT_FALSE(caste_not_ambush_predator(0, 0));
    EXPECT_TRUE(caste_not_ambush_predator(0, 3));
    EXPECT_TRUE(caste_not_ambush_predator(-1, 0));

    unitst a(true), b(true);
    EXPECT_FALSE(a.shares_parent_with(b)); // all -1
    EXPECT_FALSE(a.shares_parent_with(a));
    a.relation_ids[3] = b.relation_ids[3] = 12;
    EXPECT_TRUE(a.shares_parent_with(b));
    b.relation_ids[3] = 13;
    a.relation_ids[2] = b.relation_ids[2] = 4;
    EXPECT_TRUE(a.shares_parent_with(b));
}

TEST_F(UnitItemQueries, ViewerRaceAndSizeByMode) {
    int16_t race = 5;
    int32_t size = 5;
    game_mode = 3;
    viewer_race_and_size(race, size);
    EXPECT_EQ(race, -1);
    EXPECT_EQ(size, 7000);

    game_mode = 0;
    colony_race = 0;
    world.raws.creatures.all[0]->average_adult_size = 60000;
    viewer_race_and_size(race, size);
    EXPECT_EQ(race, 0);
    EXPECT_EQ(size, 60000);
    colony_race = 4;
    viewer_race_and_size(race, size);
    EXPECT_EQ(size, 0);

    game_mode = 1;
    unitst adventurer(true);
    adventurer.race = 0;
    adventurer.body_measures[0] = 6500;
    world.active_units.push_back(&adventurer);
    viewer_race_and_size(race, size);
    EXPECT_EQ(race, 0);
    EXPECT_EQ(size, 6500);
}

TEST_F(UnitItemQueries, FirstSightingMarksLikesOnce) {
    // A like of the cow's leather, and a like of the cow itself.
    flagarray_set(world.raws.creatures.all[0]->materials[0]->flags, 29);
    unitst unit(true);
    unit.minds.push_back(std::make_unique<unit_mindst>());
    unit.current_mind = unit.minds[0].get();
    auto like = [&](int16_t type, int32_t key_one, int32_t mat_type, int32_t mat_index) {
        auto p = std::make_unique<unit_preferencest>();
        p->type = type;
        p->item_type = key_one;
        p->mat_type = mat_type;
        p->mat_index = mat_index;
        unit.current_mind->preferences.push_back(std::move(p));
        return unit.current_mind->preferences.back().get();
    };
    unit_preferencest *leather = like(0, -1, 19, 0);
    unit_preferencest *cow = like(1, 0, -1, -1);
    unit_preferencest *other = like(1, 3, -1, -1);
    world.active_units.push_back(&unit);
    colony_seen_races.assign(2, 0);

    note_creature_race_seen(0);
    EXPECT_EQ(leather->flags, 1);
    EXPECT_EQ(cow->flags, 1);
    EXPECT_EQ(other->flags, 0);
    EXPECT_EQ(colony_seen_races[0], 1);

    leather->flags = cow->flags = 0;
    note_creature_race_seen(0); // a second sighting changes nothing
    note_creature_race_seen(5);
    note_creature_race_seen(-1);
    EXPECT_EQ(leather->flags, 0);
    EXPECT_EQ(cow->flags, 0);
}

} // namespace
