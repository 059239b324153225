// Crushing a square's contents, the water-column test and the placement and
// support square tests.
#include <gtest/gtest.h>

#include "../support/test_map.h"
#include "buildings/building_handler.h"
#include "liquid_fixture.h"
#include "map/square_crush.h"
#include "map/square_placement_tests.h"
#include "raws/inorganic_raw.h"
#include "raws/plants/plant_raw.h"
#include "world/figure_services_standin.h"
#include "world/world_square_biome.h"
#include "map/map_life_cycle.h"

namespace {

class SquareCrush : public LiquidFixture {};

TEST_F(SquareCrush, LivingUnitsDieDeadOnesAndHaulersAreSpared) {
    test_map map(test_map::levels_t{{"...", "...", "..."}});
    unitst &alive = add_unit(1, 1, 0);
    unitst &dead = add_unit(1, 1, 0);
    dead.flags1 |= 0x2;
    unitst &hauler = add_unit(1, 1, 0);
    hauler.flags3 |= 0x1000;
    unitst &elsewhere = add_unit(2, 1, 0);
    unitst &thrown = add_unit(1, 1, 0);
    thrown.flags1 |= 0x10000;
    std::vector<int32_t> died, released;
    map_life_cycle.kill_unit = [&](unitst &u, uint8_t, int16_t cause, int32_t) -> itemst * {
        EXPECT_EQ(cause, death_cause_ice);
        died.push_back(u.id);
        return nullptr;
    };
    liquid_services_hooks.release_from_projectiles = [&](unitst &u) { released.push_back(u.id); };
    world.crush_square_contents(1, 1, 0, death_cause_ice);
    EXPECT_EQ(died, (std::vector<int32_t>{alive.id, thrown.id}));
    EXPECT_EQ(released, std::vector<int32_t>{thrown.id});
    EXPECT_EQ(thrown.flags1 & 0x10000, 0u);
    EXPECT_EQ(hauler.flags1 & 0x2, 0u);
    EXPECT_EQ(elsewhere.flags1 & 0x2, 0u);
}

TEST_F(SquareCrush, OnlyItemsLyingOnTheSquareAreEnclosedNewestFirst) {
    test_map map(test_map::levels_t{{"...", "...", "..."}});
    liquid_test_itemst &first = add_item(1, 1, 0);
    liquid_test_itemst &held = add_item(1, 1, 0, 5, false);
    liquid_test_itemst &second = add_item(1, 1, 0);
    liquid_test_itemst &beside = add_item(2, 1, 0);
    std::vector<int32_t> relisted;
    liquid_services_hooks.item_add_to_world_lists = [&](itemst &item, int32_t mode) {
        EXPECT_EQ(mode, 1);
        relisted.push_back(item.id);
    };
    world.crush_square_contents(1, 1, 0, death_cause_debris);
    EXPECT_EQ(relisted, (std::vector<int32_t>{second.id, first.id}));
    EXPECT_NE(first.flags & 0x800, 0u);
    EXPECT_EQ(held.flags & 0x800, 0u);
    EXPECT_EQ(beside.flags & 0x800, 0u);
}

TEST_F(SquareCrush, WaterAndIceBiomesAndTheOceanByHeight) {
    test_map map(test_map::levels_t{{"."}});
    struct {
        int32_t biome;
        int16_t height;
        bool answer;
    } cases[] = {{1, 5, true}, {2, 5, true}, {36, 5, true}, {41, 5, true}, {18, 5, false},
                 {27, 98, true}, {29, 98, true}, {28, 99, false}, {30, 5, false}};
    for (const auto &c : cases) {
        world_square_biome_standin_set(1, 1, {c.biome});
        loaded_map.map_origin[2] = 90;
        loaded_map.column_at(0, 0)->column_height[map_tile_index(3, 3)] = c.height;
        EXPECT_EQ(world.column_in_water_or_ice_biome(3, 3), c.answer) << c.biome << " " << c.height;
    }
    loaded_map.map_origin[2] = 0;
    world_square_biome_standin_set(0, 0, {});
    EXPECT_FALSE(world.column_in_water_or_ice_biome(-1, 3));
}

class SquarePlacementTests : public LiquidFixture {};

TEST_F(SquarePlacementTests, ConstructionsKeepOffTheEdgeAndBuildings) {
    test_map map(test_map::levels_t{{"................", "................", "................"}});
    for (int16_t x = 0; x < 16; ++x)
        map.designation(x, 0, 0) |= designation_hidden;
    EXPECT_EQ(world.check_construction_square(3, 0, 0, true), placement_too_close_to_edge);
    EXPECT_EQ(world.check_construction_square(15, 1, 0, false), placement_too_close_to_edge);
    EXPECT_EQ(world.check_construction_square(1, 1, 0, false), placement_ok);
    map.designation(2, 1, 0) |= designation_hidden;
    map.tiletype(2, 1, 0) = 32;
    EXPECT_EQ(world.check_construction_square(2, 1, 0, true), placement_ok);
    map.designation(2, 1, 0) &= ~designation_hidden;
    EXPECT_EQ(world.check_construction_square(2, 1, 0, true), placement_blocked);
    map.occupancy(1, 1, 0) |= 3;
    EXPECT_EQ(world.check_construction_square(1, 1, 0, false), placement_building_present);
}

TEST_F(SquarePlacementTests, GroundSquaresForRoadsAndFarms) {
    test_map map(test_map::levels_t{{"#######", "#.....#", "#######"}});
    auto stone = std::make_unique<inorganic_rawst>();
    world.raws.inorganics.push_back(std::move(stone));
    map.tiletype(1, 1, 0) = 398; // boulder
    EXPECT_EQ(world.check_ground_square(1, 1, 0, false), placement_needs_soil);
    map.tiletype(2, 1, 0) = 350; // a soil floor
    EXPECT_EQ(world.check_ground_square(2, 1, 0, true), placement_ok);
    map.tiletype(3, 1, 0) = 344; // grass over a layer of stone
    EXPECT_EQ(world.check_ground_square(3, 1, 0, true), placement_needs_soil);
    EXPECT_EQ(world.check_ground_square(3, 1, 0, false), placement_ok);
    EXPECT_EQ(world.check_ground_square(4, 1, 0, true), placement_needs_soil); // rock floor
    EXPECT_EQ(world.check_ground_square(0, 1, 0, false), placement_blocked);

    EXPECT_EQ(world.check_farm_square(4, 1, 0), placement_needs_soil_or_mud);
    map_block_add_material_spatter(*map.block(4, 1, 0), 4, 1, 12, -1, 0, 10, false);
    EXPECT_EQ(world.check_farm_square(4, 1, 0), placement_ok);
    world.raws.inorganics.clear();
}

TEST_F(SquarePlacementTests, CropsByFlagAndBiome) {
    test_map map(test_map::levels_t{{"...."}});
    for (int32_t flag : {-1, 78, 40}) {
        auto plant = std::make_unique<plant_rawst>();
        flagarray_allocate(plant->flags, 16);
        if (flag >= 0)
            flagarray_set(plant->flags, flag);
        world.raws.plants.push_back(std::move(plant));
    }
    world_square_biome_standin_set(1, 1, {18}); // flag 40
    EXPECT_FALSE(world.plant_can_grow_at(1, 0, 0, 0));
    EXPECT_FALSE(world.plant_can_grow_at(1, 0, 0, 1));
    EXPECT_TRUE(world.plant_can_grow_at(1, 0, 0, 2));
    EXPECT_FALSE(world.plant_can_grow_at(1, 0, 0, 7));
    world_square_biome_standin_set(1, 1, {51}); // no flag: everything grows
    EXPECT_TRUE(world.plant_can_grow_at(1, 0, 0, 0));
    EXPECT_FALSE(world.plant_can_grow_at(1, 0, 0, 1));
    world_square_biome_standin_set(0, 0, {});
    world.raws.plants.clear();
}

TEST_F(SquarePlacementTests, SupportClassesOfTiles) {
    test_map map(test_map::levels_t{{"#. <"}});
    EXPECT_EQ(world.square_support_class(0, 0, 0), 0);
    EXPECT_EQ(world.square_support_class(1, 0, 0), 1);
    EXPECT_EQ(world.square_support_class(2, 0, 0), -1);
    EXPECT_EQ(world.square_support_class(3, 0, 0), 0);
}

} // namespace
