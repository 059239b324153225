// Pouring and spreading water and magma, pressure marks, and the current.
#include <gtest/gtest.h>

#include "../support/test_map.h"
#include "core/random.h"
#include "liquid_fixture.h"
#include "map/liquid_placement.h"
#include "map/liquid_spread.h"
#include "map/map_scratch.h"
#include "map/short_path_flood.h"
#include "map/square_crush.h"
#include "map/map_life_cycle.h"

namespace {

class LiquidSpread : public LiquidFixture {};

uint32_t spread_depth_at(const test_map &map, int16_t x, int16_t y, int16_t z) {
    return map.designation(x, y, z) & designation_liquid_depth;
}

TEST_F(LiquidSpread, AClosedFloorTakesSevenAndTheRestMarksPressure) {
    test_map map(test_map::levels_t{{"###", "#.#", "###"}, {"###", "###", "###"}});
    EXPECT_EQ(world.pour_liquid_at(0, 1, 1, 0, 5), 0);
    EXPECT_EQ(spread_depth_at(map, 1, 1, 0), 5u);
    EXPECT_EQ(map.designation(1, 1, 0) & designation_pressure, 0u);
    map.designation(1, 1, 0) &= ~designation_liquid_depth;
    EXPECT_EQ(world.pour_liquid_at(0, 1, 1, 0, 10), 3);
    EXPECT_EQ(spread_depth_at(map, 1, 1, 0), 7u);
    EXPECT_NE(map.designation(1, 1, 0) & designation_pressure, 0u);
}

TEST_F(LiquidSpread, WaterFillsBreadthFirstAndStopsWhenUsedUp) {
    test_map map(test_map::levels_t{{"#######", "#.....#", "#######"}});
    EXPECT_EQ(world.pour_liquid_at(0, 1, 1, 0, 17), 0);
    EXPECT_EQ(spread_depth_at(map, 1, 1, 0), 7u);
    EXPECT_EQ(spread_depth_at(map, 2, 1, 0), 7u);
    EXPECT_EQ(spread_depth_at(map, 3, 1, 0), 3u);
    EXPECT_EQ(spread_depth_at(map, 4, 1, 0), 0u);
}

TEST_F(LiquidSpread, WaterReachingAChasmDrainsAway) {
    test_map map(test_map::levels_t{{"#####", "#.C.#", "#####"}}, {{'C', 35}});
    EXPECT_EQ(world.pour_liquid_at(0, 1, 1, 0, 30), 0);
    EXPECT_EQ(spread_depth_at(map, 1, 1, 0), 7u);
    EXPECT_EQ(spread_depth_at(map, 3, 1, 0), 0u); // the spread ended at the chasm
    ASSERT_FALSE(world.recent_flood_x.empty());
    EXPECT_EQ(world.recent_flood_x.back(), 2); // the current runs toward the outlet
}

TEST_F(LiquidSpread, WaterOnTheMapEdgeDrainsUnlessARiverTileHoldsIt) {
    test_map map(test_map::levels_t{{".#", "##"}});
    EXPECT_EQ(world.pour_liquid_at(0, 0, 0, 0, 30), 0);
    map.designation(0, 0, 0) = 0;
    map.tiletype(0, 0, 0) = 363; // keeps its water on its west side
    map.tiletype(0, 1, 0) = 215;
    EXPECT_EQ(world.pour_liquid_at(0, 0, 0, 0, 30), 0); // still open to the north
    map.designation(0, 0, 0) = 0;
    map.tiletype(0, 0, 0) = 368; // west and north
    EXPECT_EQ(world.pour_liquid_at(0, 0, 0, 0, 30), 23);
}

TEST_F(LiquidSpread, WaterDrainsIntoADampNaturalWall) {
    test_map map(test_map::levels_t{{"####", "#..#", "####"}});
    map.designation(3, 1, 0) |= designation_drains;
    EXPECT_EQ(world.pour_liquid_at(0, 1, 1, 0, 30), 0);
    EXPECT_EQ(spread_depth_at(map, 2, 1, 0), 7u); // the wave that reached the drain lost the rest
    EXPECT_EQ(world.recent_flood_x.back(), 2);
}

TEST_F(LiquidSpread, WaterRisesToItsOwnLevelOnlyOnTheSecondPass) {
    // Two shafts on level 1 joined by a channel on level 0.
    test_map map(test_map::levels_t{{"#####", "#...#", "#####"}, {"#####", "# # #", "#####"},
                                    {"#####", "#####", "#####"}});
    EXPECT_EQ(world.pour_liquid_at(0, 1, 1, 1, 40), 5);
    for (int16_t x = 1; x <= 3; ++x)
        EXPECT_EQ(spread_depth_at(map, x, 1, 0), 7u) << x;
    EXPECT_EQ(spread_depth_at(map, 1, 1, 1), 7u);
    EXPECT_EQ(spread_depth_at(map, 3, 1, 1), 7u);
    for (int16_t x = 1; x <= 3; ++x)
        EXPECT_NE(map.designation(x, 1, 0) & designation_pressure, 0u) << x;
    EXPECT_NE(map.designation(3, 1, 1) & designation_pressure, 0u);
    // Poured on the channel, the water does not climb above its own level.
    for (int16_t x = 1; x <= 3; ++x)
        for (int16_t z = 0; z <= 1; ++z)
            map.designation(x, 1, z) = 0;
    EXPECT_EQ(world.pour_liquid_at(0, 2, 1, 0, 40), 19);
    EXPECT_EQ(spread_depth_at(map, 1, 1, 1), 0u);
}

TEST_F(LiquidSpread, PoursOfOtherKindsOrWithoutABlock) {
    test_map map(test_map::levels_t{{"###", "#.#", "###"}});
    EXPECT_EQ(world.pour_liquid_at(0x10, 1, 1, 0, 9), 0);
    EXPECT_EQ(world.pour_liquid_at(0, 100, 1, 0, 9), 9);
    EXPECT_EQ(spread_depth_at(map, 1, 1, 0), 0u);
}

TEST_F(LiquidSpread, MagmaReplacesWaterAndTurnsItToStoneDeferringDeaths) {
    test_map map(test_map::levels_t{{"#####", "#.44#", "#####"}, {"     ", "     ", "     "}});
    unitst &swimmer = add_unit(3, 1, 0);
    std::vector<int32_t> deaths;
    map_life_cycle.kill_unit = [&](unitst &u, uint8_t, int16_t cause, int32_t) -> itemst * {
        // The spread has let go of the scratch before anyone dies.
        EXPECT_TRUE(map_scratch_get().may_start(0x3, true));
        deaths.push_back(u.id * 100 + cause);
        return nullptr;
    };
    EXPECT_EQ(world.pour_liquid_at(designation_magma, 1, 1, 0, 21), 0);
    EXPECT_EQ(map.designation(1, 1, 0) & (designation_magma | designation_liquid_depth), designation_magma | 7u);
    EXPECT_EQ(map.tiletype(2, 1, 0), 327);
    EXPECT_EQ(map.tiletype(3, 1, 0), 327);
    EXPECT_EQ(deaths, std::vector<int32_t>{swimmer.id * 100 + death_cause_lava_stone});
}

TEST_F(LiquidSpread, MagmaTreatsTheMapEdgeAsAWall) {
    test_map map(test_map::levels_t{{".#", "##"}});
    EXPECT_EQ(world.pour_liquid_at(designation_magma, 0, 0, 0, 30), 23);
}

TEST_F(LiquidSpread, CountdownOneStopsAndTwoPushesLightItems) {
    test_map map(test_map::levels_t{{"#####", "#333#", "#333#", "#333#", "#####"}});
    liquid_test_itemst &light = add_item(2, 2, 0);
    light.weight.whole = 100; // 150 may be carried by depth 3
    light.flags |= item_flag_weight_valid;
    liquid_test_itemst &heavy = add_item(2, 2, 0);
    heavy.weight.whole = 151;
    heavy.flags |= item_flag_weight_valid;
    world.mark_flow_between(2, 2, 3, 2, 0);
    local_blockst &b = *map.block(2, 2, 0);
    const int32_t k = map_tile_index(2, 2);
    b.liquid_flow[k] = static_cast<uint16_t>((b.liquid_flow[k] & ~7u) | 1);
    b.push_with_current(2, 2);
    EXPECT_EQ(b.liquid_flow[k] & 7u, 0u);
    EXPECT_EQ(light.x, 2);

    b.liquid_flow[k] |= 2;
    std::vector<int32_t> moved;
    liquid_services_hooks.item_move_to = [&](itemst &item, int16_t x, int16_t y, int16_t) {
        moved.push_back(item.id);
        item.x = x;
        item.y = y;
    };
    random_push_seed(7);
    b.push_with_current(2, 2);
    random_pop();
    EXPECT_EQ(b.liquid_flow[k] & 7u, 1u);
    EXPECT_EQ(moved, std::vector<int32_t>{light.id});
    EXPECT_EQ(light.x, 3);
    EXPECT_EQ(heavy.x, 2);
}

TEST_F(LiquidSpread, TheCurrentCarriesUnitsUpToItsForce) {
    struct {
        uint8_t depth;
        int32_t size;
        bool carried;
    } cases[] = {{3, 60000, false}, {4, 60000, true}, {3, 55000, true}, {7, 500001, false}};
    for (const auto &c : cases) {
        test_map map(test_map::levels_t{{"#####", "#...#", "#...#", "#...#", "#####"}});
        for (int16_t x = 1; x <= 3; ++x)
            for (int16_t y = 1; y <= 3; ++y)
                map.designation(x, y, 0) |= c.depth;
        world.active_units.clear();
        unitst &unit = add_unit(2, 2, 0, c.size);
        world.mark_flow_between(2, 2, 3, 2, 0);
        random_push_seed(11);
        map.block(2, 2, 0)->push_with_current(2, 2);
        random_pop();
        EXPECT_EQ(unit.pos_x != 2 || unit.pos_y != 2, c.carried) << int(c.depth) << " " << c.size;
        EXPECT_EQ(liquid_current_force(c.depth) >= c.size, c.carried);
    }
}

} // namespace
