#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "buildings/building_classes.h"
#include "buildings/building_factory.h"
#include "buildings/building_handler.h"
#include "colony/colony_state.h"
#include "platform/screen_stack.h"
#include "support/fresh_world.h"
#include "support/test_map.h"
#include "units/personality.h"
#include "units/unit.h"
#include "units/unit_idle.h"

namespace {

int idle_test_other_goal_calls = 0;

class UnitIdle : public FreshWorld {
protected:
    std::unique_ptr<test_map> map;
    unitst *unit = nullptr;

    void SetUp() override {
        FreshWorld::SetUp();
        game_mode = 0;
        colony_state.civ_id = 4;
        colony_alert_burrows.clear();
        idle_test_other_goal_calls = 0;
        unit_choose_other_idle_goal_hook = [](unitst &) { ++idle_test_other_goal_calls; };
        map = std::make_unique<test_map>(test_map::levels_t{std::vector<std::string>(16, std::string(16, '.'))});
        world.connectivity_dirty = false;
        for (int16_t x = 0; x < 16; ++x)
            for (int16_t y = 0; y < 16; ++y)
                map->block(x, y, 0)->walkable_group[map_tile_index(x, y)] = 1;
        auto owned = std::make_unique<unitst>(true);
        owned->id = 1;
        owned->civ_id = 4;
        owned->pos_x = 2, owned->pos_y = 2, owned->pos_z = 0;
        unit = owned.get();
        world.units.insert(std::move(owned));
    }
    void TearDown() override {
        unit_choose_other_idle_goal_hook = nullptr;
        colony_alert_burrows.clear();
        colony_state.civ_id = -1;
        world.clear();
        map.reset();
        FreshWorld::TearDown();
    }
    buildingst *add(int32_t type, int32_t x, int32_t y) {
        buildingst *b = building_create_by_type(static_cast<int16_t>(type));
        b->x1 = b->x2 = b->centre_x = b->room_x = x;
        b->y1 = b->y2 = b->centre_y = b->room_y = y;
        b->z = 0;
        b->room_width = b->room_height = 1;
        b->room_extents = {1};
        b->is_room = true;
        b->set_build_stage(b->get_max_build_stage());
        b->add_to_world_lists(*world.buildings, false);
        return b;
    }
};

} // namespace

TEST_F(UnitIdle, TheBurrowFilterDependsOnRoleAndMode) {
    unit->burrows = {7};
    colony_alert_burrows = {9};
    EXPECT_EQ(*unit_idle_burrow_filter(*unit), std::vector<int32_t>{9}); // a citizen follows the alert
    colony_alert_burrows.clear();
    EXPECT_EQ(*unit_idle_burrow_filter(*unit), std::vector<int32_t>{7});
    unit->profession = 80; // a soldier ignores burrows
    EXPECT_EQ(unit_idle_burrow_filter(*unit), nullptr);
    unit->profession = 102;
    unit->civ_id = 5; // not a citizen
    EXPECT_EQ(unit_idle_burrow_filter(*unit), nullptr);
    game_mode = 1;
    EXPECT_EQ(*unit_idle_burrow_filter(*unit), std::vector<int32_t>{7});
}

TEST_F(UnitIdle, AFruitlessLocationSearchPausesItself) {
    auto mind = std::make_unique<unit_mindst>(true);
    mind->personality.add_need(0, -1, 1)->value = -2000; // an unmet need for a tavern
    unit->current_mind = mind.get();
    unit->minds.push_back(std::move(mind));
    idle_candidatesst candidates;
    ASSERT_TRUE(unit_gather_idle_candidates(*unit, candidates));
    ASSERT_NE(unit->find_counter(idle_counter_location_stage), nullptr);
    EXPECT_EQ(*unit->find_counter(idle_counter_location_stage), 1200);
    *unit->find_counter(idle_counter_location_stage) = 5;
    ASSERT_TRUE(unit_gather_idle_candidates(*unit, candidates));
    EXPECT_EQ(*unit->find_counter(idle_counter_location_stage), 5); // the stage did not run
}

TEST_F(UnitIdle, EveryCommonPlaceIsOneEntryBesideTheOwnedBed) {
    buildingst *bed = add(building_type::bed, 3, 3);
    unit->owned_buildings.push_back(bed);
    for (int32_t x : {6, 7, 8})
        static_cast<building_tablest *>(add(building_type::table, x, 6))->specific_flags = 1;
    add(building_type::table, 9, 6); // not a meeting hall
    buildingst *owned_statue = add(building_type::statue, 10, 10);
    owned_statue->owner = unit;
    idle_candidatesst candidates;
    ASSERT_TRUE(unit_gather_idle_candidates(*unit, candidates));
    EXPECT_EQ(std::count(candidates.codes.begin(), candidates.codes.end(), idle_option_bed), 1);
    EXPECT_EQ(std::count(candidates.codes.begin(), candidates.codes.end(), idle_option_common_place), 3);
    EXPECT_EQ(std::count(candidates.codes.begin(), candidates.codes.end(), idle_option_statue), 0);

    // Burrows narrow the colony places but a soldier takes them all.
    unit->burrows = {42};
    ASSERT_TRUE(unit_gather_idle_candidates(*unit, candidates));
    EXPECT_EQ(candidates.codes, std::vector<int16_t>{idle_option_wagon});
    unit->profession = 80;
    ASSERT_TRUE(unit_gather_idle_candidates(*unit, candidates));
    EXPECT_EQ(candidates.codes.size(), 4u);
}

TEST_F(UnitIdle, WithNowhereToGoCitizensChooseAgainAndOthersStay) {
    unit->station_pos = {9, 9, 0};
    unit->flags1 |= 0x40;
    unit_choose_idle_destination(*unit, nullptr);
    EXPECT_EQ(unit->station_pos.x, 9); // no decision at all

    unit->flags1 = 0;
    unit_choose_idle_destination(*unit, nullptr);
    EXPECT_EQ(unit->idle_option, idle_option_wagon);
    EXPECT_EQ(idle_test_other_goal_calls, 1);
    EXPECT_EQ(unit->station_pos.x, 9);

    unit->civ_id = 5;
    unit_choose_idle_destination(*unit, nullptr);
    EXPECT_EQ(idle_test_other_goal_calls, 1);
    EXPECT_EQ(unit->station_pos.x, 2);
    EXPECT_EQ(unit->station_kind, -1);
    EXPECT_EQ(unit->station_mode, 3);
}

TEST_F(UnitIdle, APickedPlaceGivesAStationOnItsTiles) {
    buildingst *bed = add(building_type::bed, 3, 3);
    unit->owned_buildings.push_back(bed);
    unit_choose_idle_destination(*unit, nullptr);
    EXPECT_EQ(unit->idle_option, idle_option_bed);
    EXPECT_EQ(unit->station_pos.x, 3);
    EXPECT_EQ(unit->station_pos.y, 3);
    EXPECT_EQ(unit->station_kind, idle_station_building);
    EXPECT_EQ(unit->station_mode, 1);
}
