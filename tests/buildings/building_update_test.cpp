#include "buildings/building_update.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "buildings/building_classes.h"
#include "buildings/building_factory.h"
#include "buildings/building_handler.h"
#include "items/item.h"
#include "items/item_kinds.h"
#include "platform/screen_stack.h"
#include "simulation/calendar.h"
#include "support/fresh_world.h"
#include "world/general_ref_types.h"
#include "world/world.h"

namespace {

// A chair that counts its updates and may remove a building when it runs.
struct update_test_chairst : building_chairst {
    using building_chairst::building_chairst;
    int32_t updates = 0;
    buildingst *removes = nullptr;
    void update_tick() override {
        ++updates;
        if (removes) {
            world.buildings->delete_building(removes);
            removes = nullptr;
        }
    }
};

class BuildingUpdate : public FreshWorld {
protected:
    void SetUp() override {
        FreshWorld::SetUp();
        game_mode = 0;
        calendar_year_tick = 1;
        items_new_on_ground.clear();
        colony_locations.clear();
        location_recount_calls = 0;
    }
    void TearDown() override {
        game_mode = 0;
        calendar_year_tick = 0;
        colony_locations.clear();
        FreshWorld::TearDown();
    }
    update_test_chairst *chair() {
        auto owned = std::make_unique<update_test_chairst>();
        auto *b = world.buildings->add_building(std::move(owned));
        b->add_to_world_lists(*world.buildings, true);
        return b;
    }
};

TEST_F(BuildingUpdate, AgeUnitEntriesAndRemovedBuildings) {
    update_test_chairst *a = chair();
    update_test_chairst *b = chair();
    a->build_stage = 0; // under construction: no age, but it still updates
    b->build_stage = b->get_max_build_stage();
    b->unit_entries.push_back({nullptr, 2});
    buildings_update_all();
    EXPECT_EQ(a->age, 0);
    EXPECT_EQ(b->age, 1);
    EXPECT_EQ(a->updates, 1);
    EXPECT_EQ(b->unit_entries[0].countdown, 2); // not a multiple of 100
    calendar_year_tick = 200;
    buildings_update_all();
    calendar_year_tick = 300;
    buildings_update_all();
    EXPECT_TRUE(b->unit_entries.empty());

    a->flags |= building_flag_removed; // removed before its turn: no slot runs, and it is deleted
    const int32_t a_id = a->id;
    buildings_update_all();
    EXPECT_EQ(world.buildings->find(a_id), nullptr);
    EXPECT_EQ(b->updates, 4);
}

TEST_F(BuildingUpdate, RemovingAnEarlierBuildingDoesNotRunTheCurrentOneTwice) {
    update_test_chairst *first = chair();
    update_test_chairst *second = chair();
    update_test_chairst *third = chair();
    third->removes = first; // the walk goes from the last: third deletes first
    buildings_update_all();
    EXPECT_EQ(third->updates, 1);
    EXPECT_EQ(second->updates, 1);
    EXPECT_EQ(world.buildings->lists[1].size(), 2u);
}

TEST_F(BuildingUpdate, AdventureModeSkipsTheColonySteps) {
    game_mode = 1;
    update_test_chairst *c = chair();
    c->build_stage = c->get_max_build_stage();
    location_stockst stock;
    stock.countdown = 1;
    colony_locations.push_back({3, {}, &stock});
    buildings_update_all();
    EXPECT_EQ(c->age, 0);
    EXPECT_EQ(c->updates, 1);
    EXPECT_EQ(location_recount_calls, 0);
    game_mode = 0;
    buildings_update_all();
    EXPECT_EQ(location_recount_calls, 1);
    EXPECT_EQ(stock.countdown, 100);
    colony_locations[0].flags = {0x8};
    stock.countdown = 1;
    buildings_update_all();
    EXPECT_EQ(location_recount_calls, 1);
}

TEST_F(BuildingUpdate, RefusePilesWearLooseClothing) {
    auto owned = std::make_unique<building_stockpilest>();
    auto *pile = world.buildings->add_building(std::move(owned));
    pile->x1 = 10, pile->y1 = 10, pile->z = 0;
    pile->x2 = pile->y2 = 12;
    pile->room_extents.assign(9, 1);
    pile->add_to_world_lists(*world.buildings, false);
    pile->settings.category_word = 0x10;

    // Real kinds: wearing an item moves it between the world lists its kind picks.
    auto make = [](int16_t type, uint32_t flags) {
        item_actualst *it = item_alloc_by_type(type)->as_actual();
        it->x = 11, it->y = 11, it->z = 0;
        it->flags = flags;
        return it;
    };
    item_actualst *helm = make(28, 0x1);
    item_actualst *coat = make(25, 0x8);
    item_actualst *bag = make(60, 0x1);
    auto in_bag = std::make_unique<general_ref_contained_in_itemst>();
    in_bag->set_id(bag->id);
    coat->general_refs.push_back(std::move(in_bag));
    auto held = std::make_unique<general_ref_unit_holderst>();
    held->set_id(5);
    bag->general_refs.push_back(std::move(held));

    calendar_year_tick = 8399;
    buildings_update_all();
    EXPECT_EQ(helm->wear, 0);
    calendar_year_tick = 8400;
    buildings_update_all();
    EXPECT_EQ(helm->wear, 1);
    EXPECT_EQ(coat->wear, 0); // in a container a unit carries
    calendar_year_tick = 16800;
    buildings_update_all();
    EXPECT_EQ(helm->wear, 2);
}

} // namespace
