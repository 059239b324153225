// The short-path flood, move marks and the flow direction of a square.
#include <gtest/gtest.h>

#include "../support/test_map.h"
#include "liquid_fixture.h"
#include "map/short_path_flood.h"

namespace {

class ShortPathFlood : public LiquidFixture {};

int32_t flood_distance_at(const test_map &map, int16_t x, int16_t y, int16_t z) {
    return map.block(x, y, z)->liquid_flow[map_tile_index(x, y)] >> flow_distance_shift;
}
int32_t flood_code_at(const test_map &map, int16_t x, int16_t y, int16_t z) {
    return (map.block(x, y, z)->liquid_flow[map_tile_index(x, y)] & flow_direction_mask) >> flow_direction_shift;
}

TEST_F(ShortPathFlood, AWalledSourceFloodsOnlyItself) {
    test_map map(test_map::levels_t{{"###", "#.#", "###"}});
    world.short_path_flood(1, 1, 0);
    EXPECT_EQ(flood_distance_at(map, 1, 1, 0), 0);
    EXPECT_EQ(flood_code_at(map, 1, 1, 0), flow_direction_source);
    EXPECT_EQ(flood_code_at(map, 0, 0, 0), 0);
}

TEST_F(ShortPathFlood, DirectionsLeadBackToTheSource) {
    test_map map(test_map::levels_t{{"#######", "#.....#", "#.....#", "#######"}});
    world.short_path_flood(1, 1, 0);
    EXPECT_EQ(flood_distance_at(map, 2, 2, 0), 1);
    EXPECT_EQ(flood_distance_at(map, 5, 1, 0), 4);
    int16_t x = 5, y = 2, steps = 0;
    while (!(x == 1 && y == 1) && steps < 10) {
        int16_t dx, dy, dz;
        map.designation(x, y, 0) = 3; // liquid on the square lets the field answer
        world.get_flow_direction(x, y, 0, dx, dy, dz);
        x = static_cast<int16_t>(x + dx);
        y = static_cast<int16_t>(y + dy);
        ++steps;
    }
    EXPECT_EQ(steps, 4);
}

TEST_F(ShortPathFlood, ASourceFloodsOnceUntilItAgesOut) {
    test_map map(test_map::levels_t{{"####", "#..#", "####"}});
    world.short_path_flood(1, 1, 0);
    map.block(2, 1, 0)->liquid_flow[map_tile_index(2, 1)] = 0;
    world.short_path_flood(1, 1, 0);
    EXPECT_EQ(flood_code_at(map, 2, 1, 0), 0);
    for (int32_t tick = 0; tick < short_path_flood_source_ticks; ++tick)
        short_path_flood_age_sources();
    EXPECT_TRUE(world.recent_flood_x.empty());
    world.short_path_flood(1, 1, 0);
    EXPECT_EQ(flood_code_at(map, 2, 1, 0), 4); // back toward -x
}

TEST_F(ShortPathFlood, TheThousandAndFirstSourcePushesOutTheOldest) {
    test_map map(test_map::levels_t{{"#"}});
    for (int16_t i = 0; i < 1001; ++i)
        world.short_path_flood(static_cast<int16_t>(i % 16), static_cast<int16_t>(i / 16), 0);
    ASSERT_EQ(world.recent_flood_x.size(), 1000u);
    EXPECT_EQ(world.recent_flood_x.front(), 1);
    EXPECT_EQ(world.recent_flood_y.back(), 1000 / 16);
}

TEST_F(ShortPathFlood, AnEarlierShorterDistanceHoldsAboveItsLevel) {
    // A corridor: the square at x = 6 already holds distance 5 from another flood.
    test_map map(test_map::levels_t{{"##########", "#........#", "##########"}});
    local_blockst &b = *map.block(0, 0, 0);
    const auto seed = [&](int32_t distance) {
        b.liquid_flow[map_tile_index(6, 1)] =
            static_cast<uint16_t>((distance << flow_distance_shift) | (2 << flow_direction_shift));
    };
    seed(3);
    world.short_path_flood(1, 1, 0); // reaches x = 6 at level 5
    EXPECT_EQ(flood_distance_at(map, 6, 1, 0), 3);
    EXPECT_EQ(flood_code_at(map, 7, 1, 0), 0);
    seed(5);
    world.short_path_flood(2, 1, 0); // level 4
    EXPECT_EQ(flood_distance_at(map, 6, 1, 0), 4);
    EXPECT_EQ(flood_code_at(map, 6, 1, 0), 4);
}

TEST_F(ShortPathFlood, FarSquaresKeepDistanceSixtyThree) {
    test_map map(test_map::levels_t{{std::string(80, '.')}});
    world.short_path_flood(0, 0, 0);
    EXPECT_EQ(flood_distance_at(map, 62, 0, 0), 62);
    EXPECT_EQ(flood_distance_at(map, 79, 0, 0), 63);
    EXPECT_EQ(flood_distance_at(map, 79, 15, 0), 63);
}

TEST_F(ShortPathFlood, OnlyTheLastSquareOfALevelGoesUp) {
    // Open space over the whole level 0 floor; only one square per level climbs.
    test_map map(test_map::levels_t{{"#####", "#...#", "#####"}, {"#####", "#   #", "#####"}});
    world.short_path_flood(2, 1, 0);
    // The first level read is the source alone: the square above it climbs.
    EXPECT_EQ(flood_code_at(map, 2, 1, 1), flow_direction_down);
    EXPECT_EQ(flood_distance_at(map, 2, 1, 1), 1);
    // Its neighbours on level 1 come from it, not from below.
    EXPECT_EQ(flood_code_at(map, 1, 1, 1), 2);
    EXPECT_EQ(flood_code_at(map, 3, 1, 1), 4);
    EXPECT_EQ(flood_distance_at(map, 3, 1, 1), 2);
}

TEST_F(ShortPathFlood, AMoveMarkWinsOverTheFieldAndTheLastMoveWins) {
    test_map map(test_map::levels_t{{"#####", "#333#", "#333#", "#####"}});
    world.short_path_flood(1, 1, 0);
    world.mark_flow_between(2, 2, 3, 2, 0);
    int16_t dx, dy, dz;
    world.get_flow_direction(2, 2, 0, dx, dy, dz);
    EXPECT_EQ(std::vector<int16_t>({dx, dy, dz}), std::vector<int16_t>({1, 0, 0}));
    world.get_flow_direction(3, 2, 0, dx, dy, dz);
    EXPECT_EQ(std::vector<int16_t>({dx, dy, dz}), std::vector<int16_t>({1, 0, 0}));
    world.mark_flow_between(2, 2, 1, 1, 0);
    world.get_flow_direction(2, 2, 0, dx, dy, dz);
    EXPECT_EQ(std::vector<int16_t>({dx, dy, dz}), std::vector<int16_t>({-1, -1, 0}));
    world.get_flow_direction(0, 0, 0, dx, dy, dz);
    EXPECT_EQ(std::vector<int16_t>({dx, dy, dz}), std::vector<int16_t>({0, 0, 0}));
}

} // namespace
