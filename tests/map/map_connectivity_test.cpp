// Walkable groups: the full recomputation, local updates, the number limit.
#include <gtest/gtest.h>

#include <set>

#include "../support/bench_map.h"
#include "../support/test_map.h"
#include "map/map_connectivity.h"
#include "world/world.h"

namespace {

int32_t group_at(int16_t x, int16_t y, int16_t z) {
    return get_tile_walkable_group(x, y, z);
}

TEST(MapConnectivity, NoWalkableSquareLeavesEveryGroupZeroAndNextThree) {
    test_map map(test_map::levels_t{{"###", "# #"}});
    map_connectivity_recompute();
    for (int16_t x = 0; x < 16; ++x)
        for (int16_t y = 0; y < 16; ++y)
            EXPECT_EQ(group_at(x, y, 0), 0);
    EXPECT_EQ(world.next_walkable_group, 3);
    EXPECT_FALSE(world.connectivity_dirty);
}

// Two rooms split by one wall square at x = 4.
const test_map::levels_t two_rooms = {{"#########", "#...#...#", "#...#...#", "#########"},
                                      {"         ", "         ", "         ", "         "}};

TEST(MapConnectivity, StairsJoinLevelsAndWallsSplitRooms) {
    test_map map(two_rooms);
    map_connectivity_recompute();
    const int32_t left = group_at(1, 1, 0), right = group_at(5, 1, 0);
    EXPECT_GT(left, 0);
    EXPECT_GT(right, 0);
    EXPECT_NE(left, right);
    EXPECT_EQ(group_at(3, 2, 0), left);
    EXPECT_EQ(group_at(7, 2, 0), right);
    EXPECT_EQ(group_at(4, 1, 0), 0);
    EXPECT_EQ(world.next_walkable_group, 4); // K = 2, K + 1 stays unused
}

TEST(MapConnectivity, DiggingOneWallMergesTwoRoomsUnderTheSmallerNumber) {
    test_map map(two_rooms);
    map_connectivity_recompute();
    const int32_t left = group_at(1, 1, 0), right = group_at(5, 1, 0);
    const int32_t smaller = std::min(left, right);
    map.tiletype(4, 1, 0) = 332;
    map_connectivity_update(4, 1, 0, false);
    EXPECT_EQ(group_at(4, 1, 0), smaller);
    for (int16_t x : {1, 2, 3, 5, 6, 7})
        for (int16_t y : {1, 2})
            EXPECT_EQ(group_at(x, y, 0), smaller) << x << "," << y;
    EXPECT_EQ(world.next_walkable_group, 4); // no number drawn
}

TEST(MapConnectivity, ABoxUpdateSplitsAndReunitesACorridor) {
    test_map map(test_map::levels_t{{"#######", "#.....#", "#######"}});
    map_connectivity_recompute();
    const int32_t before = group_at(1, 1, 0);
    map.occupancy(3, 1, 0) = 6; // a building blocks the corridor
    map_connectivity_update_box(2, 4, 0, 2, 0, 0);
    const int32_t west = group_at(1, 1, 0), east = group_at(5, 1, 0);
    EXPECT_EQ(group_at(3, 1, 0), 0);
    EXPECT_NE(west, east);
    EXPECT_GT(west, before);
    EXPECT_GT(east, before);
    map.occupancy(3, 1, 0) = 0;
    map_connectivity_update_box(2, 4, 0, 2, 0, 0);
    EXPECT_EQ(group_at(1, 1, 0), group_at(5, 1, 0));
    EXPECT_EQ(group_at(3, 1, 0), group_at(1, 1, 0));
}

TEST(MapConnectivity, DrawingNumber30000SetsTheDirtyFlagAndChangesNothing) {
    test_map map(two_rooms);
    map_connectivity_recompute();
    const int32_t left = group_at(1, 1, 0);
    world.next_walkable_group = 30000;
    map_connectivity_update(1, 1, 0, true);
    EXPECT_TRUE(world.connectivity_dirty);
    EXPECT_EQ(map.block(1, 1, 0)->walkable_group[map_tile_index(1, 1)], left);
    // Further updates wait for the recomputation; the next read renumbers from 1.
    map_connectivity_update(5, 1, 0, true);
    EXPECT_LE(group_at(1, 1, 0), 2);
    EXPECT_FALSE(world.connectivity_dirty);
    EXPECT_EQ(world.next_walkable_group, 4);
}

TEST(MapConnectivity, MoreThan32767GroupsStayDistinct) {
    // Lone floor squares boxed in by walls, 96 x 96 on each of four levels.
    test_map big(test_map::levels_t(4, std::vector<std::string>(192, std::string(192, '#'))));
    for (int16_t z = 0; z < 4; ++z)
        for (int16_t x = 0; x < 192; x += 2)
            for (int16_t y = 0; y < 192; y += 2)
                big.tiletype(x, y, z) = 332;
    map_connectivity_recompute();
    std::set<int32_t> groups;
    for (int16_t z = 0; z < 4; ++z)
        for (int16_t x = 0; x < 192; x += 2)
            for (int16_t y = 0; y < 192; y += 2)
                groups.insert(group_at(x, y, z));
    EXPECT_EQ(groups.size(), 4u * 96u * 96u);
    EXPECT_EQ(*groups.begin(), 1);
    EXPECT_EQ(*groups.rbegin(), 4 * 96 * 96);
    EXPECT_EQ(world.next_walkable_group, 4 * 96 * 96 + 2);
}

TEST(MapConnectivity, RecomputationLeavesTheMarksStaleForTheNextFill) {
    test_map map(two_rooms);
    map_connectivity_recompute();
    EXPECT_EQ(world.flood_counter, 1);
    EXPECT_TRUE(world.flood_marks_stale);
}

} // namespace

namespace {

TEST(BenchMap, SameSizeSameMapWithItsDoorsAndOneWalkableWhole) {
    std::vector<int16_t> first;
    for (int round = 0; round < 2; ++round) {
        bench_map map(48, 48, 6, 20);
        ASSERT_EQ(map.door_squares().size(), 20u);
        std::vector<int16_t> tiles;
        for (const auto &block : world.blocks)
            tiles.insert(tiles.end(), std::begin(block->tiletype), std::end(block->tiletype));
        if (round == 0)
            first = tiles;
        else
            EXPECT_EQ(tiles, first);
        map_connectivity_recompute();
        const int32_t group = get_tile_walkable_group(1, 1, 0);
        EXPECT_GT(group, 0);
        for (const map_coordst &d : map.door_squares()) {
            EXPECT_EQ(get_tile_walkable_group(d.x, d.y, d.z), group);
            EXPECT_EQ(get_tile_building_occupancy(d.x, d.y, d.z), 7);
        }
        EXPECT_EQ(get_tile_walkable_group(1, 1, 5), group); // the stairs join the levels
    }
}

} // namespace
