// Wagon floor and movement, the fill from the map's edge, and the random
// square near another in its walkable group.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../support/test_map.h"
#include "core/random.h"
#include "map/map_block.h"
#include "map/map_connectivity.h"
#include "map/wagon_access.h"
#include "map/wagon_unit_standins.h"
#include "units/unit.h"
#include "world/world.h"

namespace {

std::vector<std::string> wagon_rows(int n, char fill) {
    return std::vector<std::string>(static_cast<size_t>(n), std::string(static_cast<size_t>(n), fill));
}

int32_t wagon_mark(int16_t x, int16_t y, int16_t z) {
    return get_map_block(x, y, z)->flood_mark[map_tile_index(x, y)];
}

class WagonAccessTests : public ::testing::Test {
protected:
    void TearDown() override {
        world.active_units.clear();
        owned.clear();
    }
    unitst &place_unit(int16_t x, int16_t y, int16_t z, bool wagon = false) {
        owned.push_back(std::make_unique<unitst>(true));
        unitst &unit = *owned.back();
        unit.pos_x = x;
        unit.pos_y = y;
        unit.pos_z = z;
        if (wagon)
            unit.flags3 |= unit_flag3_wagon;
        world.active_units.push_back(&unit);
        return unit;
    }
    std::vector<std::unique_ptr<unitst>> owned;
};

TEST_F(WagonAccessTests, WagonFloorByTileAndBuildingClass) {
    test_map map(test_map::levels_t{{"...#^", "....."}}, {{'s', 44}, {'p', 81}});
    EXPECT_TRUE(world.is_wagon_floor_at(0, 0, 0));
    EXPECT_FALSE(world.is_wagon_floor_at(3, 0, 0)); // wall
    EXPECT_TRUE(world.is_wagon_floor_at(4, 0, 0));  // ramp
    EXPECT_FALSE(world.is_wagon_floor_at(-1, 0, 0));
    map.designation(1, 0, 0) |= designation_hidden;
    EXPECT_FALSE(world.is_wagon_floor_at(1, 0, 0));
    map.occupancy(2, 0, 0) = 3;
    EXPECT_FALSE(world.is_wagon_floor_at(2, 0, 0));
    map.occupancy(3, 0, 0) = 5; // a building floor over the wall
    EXPECT_TRUE(world.is_wagon_floor_at(3, 0, 0));
    map.tiletype(0, 1, 0) = 44; // smooth floor
    EXPECT_TRUE(world.is_wagon_floor_at(0, 1, 0));
    map.tiletype(1, 1, 0) = 81; // pillar
    EXPECT_FALSE(world.is_wagon_floor_at(1, 1, 0));
    // A constructed tile with no construction record is removable.
    map.tiletype(2, 1, 0) = 215;
    EXPECT_FALSE(world.is_removable_construction_at(2, 1, 0));
}

TEST_F(WagonAccessTests, WholeFootprintMustCarryTheWagon) {
    test_map map(test_map::levels_t{{".......", ".......", ".......", "...#..."}});
    EXPECT_TRUE(world.wagon_can_move_to(2, 1, 0, 2, 1, 0, 0, 0, nullptr));
    EXPECT_FALSE(world.wagon_can_move_to(3, 2, 0, 3, 2, 0, 0, 0, nullptr));
    EXPECT_FALSE(world.wagon_can_move_to(0, 1, 0, 0, 1, 0, 0, 0, nullptr)); // off the map's west side
}

TEST_F(WagonAccessTests, StandingUnitsAreKnockedDownOnlyWhenAllowed) {
    test_map map(test_map::levels_t{wagon_rows(8, '.')});
    unitst &walker = place_unit(3, 3, 0);
    map.occupancy(3, 3, 0) |= occupancy_unit_standing;
    EXPECT_FALSE(world.wagon_can_move_to(3, 4, 0, 3, 4, 0, 1, 0, nullptr));
    EXPECT_EQ(walker.flags1 & unit_flag1_lying, 0u);
    EXPECT_TRUE(world.wagon_can_move_to(3, 4, 0, 3, 4, 0, 0, 0, nullptr)); // units not checked

    unitst &other_wagon = place_unit(4, 5, 0, true);
    EXPECT_FALSE(world.wagon_can_move_to(3, 4, 0, 3, 4, 0, 1, 1, nullptr));
    EXPECT_EQ(walker.flags1 & unit_flag1_lying, 0u);
    // The wagon that moves does not count against itself.
    EXPECT_TRUE(world.wagon_can_move_to(3, 4, 0, 3, 4, 0, 1, 1, &other_wagon));
    EXPECT_NE(walker.flags1 & unit_flag1_lying, 0u);
    EXPECT_EQ(map.occupancy(3, 3, 0) & occupancy_unit_standing, 0u);
}

TEST_F(WagonAccessTests, ClimbingARampNeedsOpenSpaceAboveIt) {
    // Level 0: a row of ramps against a wall; level 1: the open space over
    // the ramps between floors.
    test_map map(test_map::levels_t{{"########", "########", "########", "^^^^^^^^", "........", "........"},
                                    {"........", "........", "........", "vvvvvvvv", "........", "........"}});
    // Up from a ramp to the square beside it on the level above, and back down.
    EXPECT_TRUE(world.wagon_can_move_to(4, 2, 1, 4, 3, 0, 0, 0, nullptr));
    EXPECT_TRUE(world.wagon_can_move_to(4, 3, 0, 4, 2, 1, 0, 0, nullptr));
    // Up from a square that is not a ramp.
    EXPECT_FALSE(world.wagon_can_move_to(4, 2, 1, 4, 4, 0, 0, 0, nullptr));
    // Floored over, the ramp leads nowhere.
    map.tiletype(4, 3, 1) = 332;
    EXPECT_FALSE(world.wagon_can_move_to(4, 2, 1, 4, 3, 0, 0, 0, nullptr));
}

TEST_F(WagonAccessTests, EdgeFillReachesOpenGroundNotAWalledRoom) {
    std::vector<std::string> rows = wagon_rows(32, '.');
    for (int i = 10; i <= 20; ++i) {
        rows[10][static_cast<size_t>(i)] = '#';
        rows[20][static_cast<size_t>(i)] = '#';
        rows[static_cast<size_t>(i)][10] = '#';
        rows[static_cast<size_t>(i)][20] = '#';
    }
    test_map map(test_map::levels_t{rows});
    evaluate_wagon_edge_access();
    const int32_t counter = world.flood_counter;
    EXPECT_EQ(wagon_mark(1, 1, 0), counter);
    EXPECT_GE(wagon_mark(5, 5, 0), counter + 1);
    EXPECT_LT(wagon_mark(15, 15, 0), counter);
    // Next to the wall the 3 x 3 does not fit.
    EXPECT_LT(wagon_mark(9, 15, 0), counter);
}

TEST_F(WagonAccessTests, EdgeWithoutWagonFloorSeedsNothing) {
    std::vector<std::string> rows = wagon_rows(32, '.');
    for (int i = 0; i < 32; ++i) {
        rows[1][static_cast<size_t>(i)] = '#';
        rows[30][static_cast<size_t>(i)] = '#';
        rows[static_cast<size_t>(i)][1] = '#';
        rows[static_cast<size_t>(i)][30] = '#';
    }
    test_map map(test_map::levels_t{rows});
    evaluate_wagon_edge_access();
    for (int16_t x = 0; x < 32; ++x)
        for (int16_t y = 0; y < 32; ++y)
            ASSERT_LT(wagon_mark(x, y, 0), world.flood_counter) << x << "," << y;
}

TEST_F(WagonAccessTests, RandomSquareOnTheWestEdgeKeepsItsColumn) {
    test_map map(test_map::levels_t{wagon_rows(32, '.')});
    map_connectivity_recompute();
    random_push_seed(5);
    for (int i = 0; i < 50; ++i) {
        int16_t x = -1, y = -1, z = -1;
        world.random_square_in_group_near(x, y, z, 0, 17, 0);
        EXPECT_EQ(x, 0);
        EXPECT_GE(y, 12);
        EXPECT_LE(y, 22);
        EXPECT_EQ(z, 0);
    }
    // A corner square moves along one edge only.
    for (int i = 0; i < 50; ++i) {
        int16_t x = -1, y = -1, z = -1;
        world.random_square_in_group_near(x, y, z, 31, 0, 0);
        EXPECT_TRUE(x == 31 || y == 0) << x << "," << y;
    }
    random_pop();
}

TEST_F(WagonAccessTests, RandomSquareWithoutAMatchGivesTheSquareItself) {
    // A walkable square alone among walls: no pick ever matches its group.
    std::vector<std::string> rows = wagon_rows(32, '#');
    rows[17][5] = '.';
    test_map map(test_map::levels_t{rows});
    map_connectivity_recompute();
    random_push_seed(9);
    int16_t x = -1, y = -1, z = -1;
    world.random_square_in_group_near(x, y, z, 5, 17, 0);
    random_pop();
    EXPECT_EQ(x, 5);
    EXPECT_EQ(y, 17);
}

} // namespace
