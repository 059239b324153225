// Which depots a wagon reaches from the map's edge, and the caravan area.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../support/test_map.h"
#include "buildings/building.h"
#include "buildings/building_classes.h"
#include "buildings/building_handler.h"
#include "core/depot_access.h"
#include "map/map_block.h"
#include "map/map_scratch.h"
#include "world/world.h"

namespace {

// Open floor with a walled room whose inside is x, y 13..17.
std::vector<std::string> depot_test_rows() {
    std::vector<std::string> rows(32, std::string(32, '.'));
    for (int i = 12; i <= 18; ++i) {
        rows[12][static_cast<size_t>(i)] = '#';
        rows[18][static_cast<size_t>(i)] = '#';
        rows[static_cast<size_t>(i)][12] = '#';
        rows[static_cast<size_t>(i)][18] = '#';
    }
    return rows;
}

class DepotAccessTests : public ::testing::Test {
protected:
    void TearDown() override { world.buildings->clear(); }
    // A stage of -1 is a finished depot.
    building_tradedepotst &depot(int32_t x, int32_t y, int16_t stage = -1) {
        auto owned = std::make_unique<building_tradedepotst>();
        owned->centre_x = x;
        owned->centre_y = y;
        owned->z = 0;
        owned->build_stage = stage < 0 ? owned->get_max_build_stage() : stage;
        owned->accessible = 7; // recomputed
        building_tradedepotst *raw = world.buildings->add_building(std::move(owned));
        world.buildings->list_insert(building_list::trade_depots, raw);
        return *raw;
    }
    static int32_t mark(int16_t x, int16_t y) { return get_map_block(x, y, 0)->flood_mark[map_tile_index(x, y)]; }
};

TEST_F(DepotAccessTests, OpenDepotsAreAccessibleWalledInOnesAreNot) {
    test_map map(test_map::levels_t{depot_test_rows()});
    building_tradedepotst &open = depot(5, 5);
    building_tradedepotst &reached_by_open = depot(5, 25);
    building_tradedepotst &walled = depot(15, 15);
    building_tradedepotst &building = depot(25, 25, 1);
    depot_access_evaluate();
    EXPECT_EQ(open.accessible, 1);
    EXPECT_EQ(reached_by_open.accessible, 1);
    EXPECT_EQ(walled.accessible, 0);
    EXPECT_EQ(building.accessible, 0);
}

TEST_F(DepotAccessTests, TouchingWalledInDepotsBothStayInaccessible) {
    test_map map(test_map::levels_t{depot_test_rows()});
    building_tradedepotst &open = depot(5, 5);
    building_tradedepotst &first = depot(15, 15);
    building_tradedepotst &second = depot(16, 15); // the first depot's fill reaches it
    depot_access_evaluate();
    EXPECT_EQ(open.accessible, 1);
    EXPECT_EQ(first.accessible, 0);
    EXPECT_EQ(second.accessible, 0);
    // Evaluated again with the walled pair first: the same answers.
    world.buildings->list_remove(building_list::trade_depots, &open);
    world.buildings->list_insert(building_list::trade_depots, &open);
    depot_access_evaluate();
    EXPECT_EQ(first.accessible, 0);
    EXPECT_EQ(second.accessible, 0);
}

TEST_F(DepotAccessTests, CaravanAreaFromUsableDepotsOnly) {
    test_map map(test_map::levels_t{depot_test_rows()});
    depot(5, 5);
    depot(15, 15, 2); // still being built: seeds nothing
    depot_caravan_access_evaluate();
    const int32_t counter = world.flood_counter;
    EXPECT_EQ(mark(5, 5), counter);
    EXPECT_EQ(mark(6, 5), counter + 1);
    EXPECT_EQ(mark(7, 5), counter + 2);
    EXPECT_EQ(mark(6, 6), counter + 2); // no diagonal steps
    EXPECT_LT(mark(15, 15), counter);
    EXPECT_LT(mark(0, 5), counter); // the 3 x 3 would leave the map
}

TEST_F(DepotAccessTests, WagonsClimbRampsToTheNextLevel) {
    // Level 0: the depot's floor, a row of ramps up against a wall; level 1
    // open ground that reaches the map's edge. Level 0 is cut off from the edge.
    std::vector<std::string> low(32, std::string(32, '#'));
    for (int y = 10; y <= 20; ++y)
        for (int x = 10; x <= 20; ++x)
            low[static_cast<size_t>(y)][static_cast<size_t>(x)] = '.';
    for (int x = 10; x <= 20; ++x)
        low[9][static_cast<size_t>(x)] = '^';
    std::vector<std::string> high(32, std::string(32, '.'));
    for (int y = 9; y <= 20; ++y)
        for (int x = 10; x <= 20; ++x)
            high[static_cast<size_t>(y)][static_cast<size_t>(x)] = y == 9 ? 'v' : '#';
    test_map map(test_map::levels_t{low, high});
    building_tradedepotst &below = depot(15, 15);
    depot_access_evaluate();
    EXPECT_EQ(below.accessible, 1);
}

TEST_F(DepotAccessTests, MarksClearedBetweenDepotFillsLeaveNoStaleAnswers) {
    test_map map(test_map::levels_t{depot_test_rows()});
    building_tradedepotst &open = depot(5, 5);
    building_tradedepotst &walled = depot(15, 15);
    building_tradedepotst &reached = depot(25, 25);
    // The second fill's stamp would pass the limit: every mark is cleared
    // before it, also those of the first fill.
    map_scratch_get().highest_mark = 0;
    world.flood_marks_stale = false;
    world.flood_counter = map_flood_mark_limit - 1300000;
    depot_access_evaluate();
    EXPECT_EQ(open.accessible, 1);
    EXPECT_EQ(walled.accessible, 0);
    EXPECT_EQ(reached.accessible, 1);
    EXPECT_LT(world.flood_counter, 1300000);
}

} // namespace
