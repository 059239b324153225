// Reachability checks and searches over rings, grown boxes and footprints.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../support/test_map.h"
#include "buildings/building.h"
#include "buildings/building_classes.h"
#include "core/random.h"
#include "core/reach.h"
#include "map/map_connectivity.h"
#include "world/world.h"

namespace {

constexpr int16_t reach_test_none = -30000;

// Floor everywhere, with a wall block at the rectangle (5..6, 5..6).
std::vector<std::string> reach_test_rows() {
    std::vector<std::string> rows(16, std::string(16, '.'));
    rows[5][5] = rows[5][6] = rows[6][5] = rows[6][6] = '#';
    return rows;
}

TEST(ReachTests, OneTileRectangleHasFourRingTilesButNineBoxTiles) {
    // Wall at (5, 5); its four straight neighbours walled too; diagonals floor.
    std::vector<std::string> rows(16, std::string(16, '#'));
    rows[4][4] = rows[4][6] = rows[6][4] = rows[6][6] = '.';
    rows[4][3] = rows[3][4] = '.'; // keep the diagonals in one group with the target
    rows[2][4] = '.';
    test_map map(test_map::levels_t{rows});
    map_connectivity_recompute();
    EXPECT_FALSE(ring_has_standable_tile(5, 5, 5, 5, 0));
    EXPECT_FALSE(reach_check_line(5, 5, 5, 5, 0, 4, 4, 0, false));
    EXPECT_TRUE(reach_check_box(5, 5, 5, 5, 0, 4, 4, 0));
    map.tiletype(5, 4, 0) = 332; // north of the rectangle
    map_connectivity_recompute();
    EXPECT_TRUE(ring_has_standable_tile(5, 5, 5, 5, 0));
    EXPECT_TRUE(reach_check_line(5, 5, 5, 5, 0, 4, 4, 0, false));
}

TEST(ReachTests, RingSearchPrefersOrdinaryTilesOverClassOne) {
    test_map map(test_map::levels_t{reach_test_rows()});
    map_connectivity_recompute();
    // Only two ring tiles stay standable: (5, 4) of class 1 and (7, 6).
    for (auto [x, y] : std::vector<std::pair<int16_t, int16_t>>{{6, 4}, {5, 7}, {6, 7}, {4, 5}, {4, 6}, {7, 5}})
        map.tiletype(x, y, 0) = 215;
    map_connectivity_recompute();
    map.occupancy(5, 4, 0) = 1;
    int16_t x = 0, y = 0, z = 99;
    reach_search_line(5, 6, 5, 6, 0, x, y, z, 5, 3, 0, false);
    EXPECT_EQ(x, 7);
    EXPECT_EQ(y, 6);
    EXPECT_EQ(z, 0);
    map.tiletype(7, 6, 0) = 215;
    map_connectivity_recompute();
    reach_search_line(5, 6, 5, 6, 0, x, y, z, 5, 3, 0, false);
    EXPECT_EQ(x, 5);
    EXPECT_EQ(y, 4);
    // Avoiding class 1 nothing qualifies: x and y none, z untouched.
    z = 99;
    reach_search_line(5, 6, 5, 6, 0, x, y, z, 5, 3, 0, true);
    EXPECT_EQ(x, reach_test_none);
    EXPECT_EQ(y, reach_test_none);
    EXPECT_EQ(z, 99);
    EXPECT_FALSE(reach_check_line(5, 6, 5, 6, 0, 5, 3, 0, true));
    // Class 2 is no reason to avoid a tile.
    map.occupancy(5, 4, 0) = 2;
    EXPECT_TRUE(reach_check_line(5, 6, 5, 6, 0, 5, 3, 0, true));
}

TEST(ReachTests, AreaSearchTakesTheFirstNearestInXMajorOrder) {
    test_map map(test_map::levels_t{reach_test_rows()});
    map_connectivity_recompute();
    int16_t x = 0, y = 0, z = 0;
    // Target two squares west of the box's west column: (4, 4..7) all at distance 2.
    reach_search_area(5, 6, 5, 6, 0, x, y, z, 2, 5, 0);
    EXPECT_EQ(x, 4);
    EXPECT_EQ(y, 4);
    EXPECT_EQ(z, 0);
    // Another group: nothing, all three none.
    map.tiletype(12, 12, 0) = 215;
    std::vector<std::pair<int16_t, int16_t>> ring = {{11, 11}, {12, 11}, {13, 11}, {11, 12},
                                                     {13, 12}, {11, 13}, {12, 13}, {13, 13}};
    for (auto [rx, ry] : ring)
        map.tiletype(rx, ry, 0) = 215;
    map.tiletype(12, 12, 0) = 332;
    map_connectivity_recompute();
    reach_search_area(5, 6, 5, 6, 0, x, y, z, 12, 12, 0);
    EXPECT_EQ(x, reach_test_none);
    EXPECT_EQ(y, reach_test_none);
    EXPECT_EQ(z, reach_test_none);
    EXPECT_FALSE(reach_check_box(5, 6, 5, 6, 0, 12, 12, 0));
}

TEST(ReachTests, FootprintChecksAndTheBoundedRegionSearch) {
    test_map map(test_map::levels_t{std::vector<std::string>(16, std::string(16, '.'))});
    map_connectivity_recompute();
    building_tablest table(true);
    table.x1 = 3;
    table.x2 = 5;
    table.y1 = 3;
    table.y2 = 4;
    table.z = 0;
    EXPECT_FALSE(reach_check_area(table, reach_test_none, 0, 0, false));
    EXPECT_TRUE(reach_check_area(table, 10, 10, 0, true));
    for (int16_t x = 3; x <= 5; ++x)
        for (int16_t y = 3; y <= 4; ++y)
            map.occupancy(x, y, 0) = 2;
    EXPECT_FALSE(reach_check_area(table, 10, 10, 0, true));
    EXPECT_TRUE(reach_check_area(table, 10, 10, 0, false));

    // No tile qualifies: the search ends, with none.
    random_push_seed(3);
    int16_t x = 1, y = 1, z = 1;
    reach_search_region(table, x, y, z, 10, 10, 0, true);
    EXPECT_EQ(x, reach_test_none);
    EXPECT_EQ(y, reach_test_none);
    EXPECT_EQ(z, reach_test_none);
    // One free tile: it is found.
    map.occupancy(5, 4, 0) = 0;
    reach_search_region(table, x, y, z, 10, 10, 0, true);
    EXPECT_EQ(x, 5);
    EXPECT_EQ(y, 4);
    EXPECT_EQ(z, 0);
    random_pop();
}

TEST(ReachTests, MaskedFootprintAndItsEdge) {
    std::vector<std::string> rows(16, std::string(16, '.'));
    for (int i = 0; i < 16; ++i)
        rows[8][static_cast<size_t>(i)] = '#'; // splits the map into two groups
    test_map map(test_map::levels_t{rows});
    map_connectivity_recompute();
    building_tablest room(true);
    room.z = 0;
    room.room_x = 2;
    room.room_y = 2;
    room.room_width = 3;
    room.room_height = 2;
    room.room_extents = {0, 0, 1, 0, 0, 0}; // only (4, 2)
    EXPECT_TRUE(reach_check_area(room, 0, 0, 0, false));
    EXPECT_FALSE(reach_check_area(room, 0, 12, 0, false));
    EXPECT_TRUE(reach_check_footprint_edge(room, 0, 0, 0));
    EXPECT_FALSE(reach_check_footprint_edge(room, 0, 12, 0));
    EXPECT_FALSE(reach_check_footprint_edge(room, 8, 8, 0)); // a wall: group 0
    random_push_seed(4);
    int16_t x = 0, y = 0, z = 0;
    reach_search_region(room, x, y, z, 0, 0, 0, false);
    random_pop();
    EXPECT_EQ(x, 4);
    EXPECT_EQ(y, 2);
    building_tablest plain(true);
    plain.z = 0;
    EXPECT_FALSE(reach_check_footprint_edge(plain, 0, 0, 0));
}

} // namespace
