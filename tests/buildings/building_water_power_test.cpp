#include "buildings/building_water_power.h"

#include <gtest/gtest.h>

#include "buildings/machine_handler.h"
#include "items/item.h"
#include "items/item_kinds.h"
#include "map/map_block.h"
#include "map/tile_lookups.h"
#include "map/tile_values.h"
#include "support/scripted_random.h"
#include "building_tick_fixture.h"

namespace {

int16_t power_test_wx = 0, power_test_wy = 0;
void power_test_wind(int16_t &wx, int16_t &wy, int16_t, int16_t, int16_t) {
    wx = power_test_wx;
    wy = power_test_wy;
}
int32_t power_test_capacity = 0;
int32_t power_test_free_capacity(itemst &) { return power_test_capacity; }

class WaterPower : public BuildingTick {
protected:
    void SetUp() override {
        BuildingTick::SetUp();
        saved_wind = windmill_wind_seam;
        saved_capacity = item_container_free_capacity_seam;
        windmill_wind_seam = power_test_wind;
        item_container_free_capacity_seam = power_test_free_capacity;
    }
    void TearDown() override {
        windmill_wind_seam = saved_wind;
        item_container_free_capacity_seam = saved_capacity;
        BuildingTick::TearDown();
    }
    machinest *network_of(buildingst &b) {
        world.machines->attach_building(&b);
        return machine_find_by_id(b.get_machine_info()->machine_id);
    }

private:
    void (*saved_wind)(int16_t &, int16_t &, int16_t, int16_t, int16_t) = nullptr;
    int32_t (*saved_capacity)(itemst &) = nullptr;
};

TEST_F(WaterPower, WindmillPowerFollowsWindStrengthUnderOpenSky) {
    struct wind_case {
        int16_t wx, wy;
        int32_t produced;
    };
    for (const wind_case &c : {wind_case{14, 0, 20}, wind_case{10, 5, 40}, wind_case{30, 0, 60},
                               wind_case{45, 12, 60}, wind_case{0, 0, 0}}) {
        make_floor();
        map->designation(2, 2, 0) |= 0x10000u;
        auto *mill = place<building_windmillst>(1, 1, 3, 3, 0, true, [&](auto &m) {
            m.orient_x = static_cast<int16_t>(c.wx > 0 ? 1 : 0);
            m.orient_y = static_cast<int16_t>(c.wy > 0 ? 1 : 0);
        });
        machinest *net = network_of(*mill);
        ASSERT_NE(net, nullptr);
        power_test_wx = c.wx;
        power_test_wy = c.wy;
        mill->update_tick();
        EXPECT_EQ(mill->get_power_info().first, c.produced) << c.wx << "," << c.wy;
        EXPECT_EQ(net->produced, c.produced);
        world.buildings->clear();
        world.machines->clear();
    }
}

TEST_F(WaterPower, WindmillUnderARoofOrFacingAwayGivesNothingUntilItTurns) {
    make_floor();
    auto *roofed = place<building_windmillst>(1, 1, 3, 3, 0, true, [](auto &m) { m.orient_x = 1; });
    power_test_wx = 30;
    roofed->update_tick();
    EXPECT_EQ(roofed->wind_power, 0);

    map->designation(8, 8, 0) |= 0x10000u;
    auto *away = place<building_windmillst>(7, 7, 9, 9, 0, true, [](auto &m) {
        m.orient_x = -1;
        m.orient_y = 0;
        m.wind_power = 0;
    });
    machinest *net = network_of(*away);
    int ticks = 0;
    while (away->wind_power == 0 && ticks < 200) {
        away->update_tick();
        ++ticks;
    }
    // Four turns of 51 wind (17 ticks of level 3) from west to east.
    EXPECT_EQ(away->orient_x, 1);
    EXPECT_EQ(away->orient_y, 0);
    EXPECT_EQ(ticks, 4 * 17 + 1);
    EXPECT_EQ(net->produced, 60);
}

TEST_F(WaterPower, SailsTurnTheShorterWayAndHalfwayBySign) {
    struct turn_case {
        int16_t ox, oy, tx, ty, ex, ey;
    };
    for (const turn_case &c : {turn_case{-1, -1, -1, 0, -1, 0},  // 0 -> 7: down through the wrap
                               turn_case{-1, 0, 0, -1, -1, -1},  // 7 -> 1: up through the wrap
                               turn_case{-1, -1, 1, 1, 0, -1},   // four apart: up
                               turn_case{1, 1, -1, -1, 1, 0},    // four apart the other way: down
                               turn_case{5, 5, 1, -1, 0, -1}}) { // no facing counts as 0
        int16_t ox = c.ox, oy = c.oy;
        windmill_turn_one_step(ox, oy, c.tx, c.ty);
        EXPECT_EQ(ox, c.ex) << c.ox << "," << c.oy << " -> " << c.tx << "," << c.ty;
        EXPECT_EQ(oy, c.ey);
    }
}

TEST_F(WaterPower, FreezingJamsTheNetworkAndThawingAsksForARecheck) {
    make_floor();
    auto *axle = place<building_axle_horizontalst>(4, 4, 4, 4, 0);
    machinest *net = network_of(*axle);
    net->flags = machine_flag::powered;
    map->tiletype(4, 4, 0) = 0; // not ice: nothing changes
    axle->update_tick();
    EXPECT_EQ(net->flags, machine_flag::powered);
    // Stand a machine part on ice.
    int16_t ice = 0;
    for (int16_t t = 1; t < 700 && ice == 0; ++t)
        if (tiletype_is_ice(t))
            ice = t;
    ASSERT_NE(ice, 0);
    map->tiletype(4, 4, 0) = ice;
    EXPECT_TRUE(machine_part_frozen_check(*axle));
    EXPECT_EQ(net->flags, machine_flag::jammed);
    EXPECT_FALSE(machine_part_frozen_check(*axle)); // already frozen
    map->tiletype(4, 4, 0) = 332;
    axle->update_tick();
    EXPECT_EQ(axle->machine.machine_flags & 1, 0);
    EXPECT_EQ(net->flags, machine_flag::jammed | machine_flag::recheck);
}

TEST_F(WaterPower, WheelOverStillWaterStaysStill) {
    make_map({{"................", "................", "................", "..7777.........."},
              {"                ", "                ", "                ", "                "}});
    auto *wheel = place<building_water_wheelst>(2, 3, 4, 3, 1);
    machinest *net = network_of(*wheel);
    wheel->update_tick();
    EXPECT_FALSE(wheel->is_turning);
    EXPECT_EQ(net->produced, 0);
}

TEST_F(WaterPower, BucketNeedsSixtyFreeAndTakesAtMostTen) {
    struct bucket_case {
        int32_t capacity;
        int32_t stack; // 0: no water taken
    };
    for (const bucket_case &c : {bucket_case{59, 0}, bucket_case{60, 1}, bucket_case{599, 9}, bucket_case{1000, 10}}) {
        make_map({{"................", "................", "..7............."},
                  {"................", "................", ".. ............."}});
        auto *well = place<building_wellst>(2, 2, 2, 2, 1, true, [](auto &w) { w.bucket_z = 0; });
        itemst *bucket = item_alloc_by_type(item_type_bucket);
        well->contained_items.push_back({bucket, building_use_built_in});
        power_test_capacity = c.capacity;
        well->update_tick();
        itemst *water = bucket->find_general_ref_target(10);
        if (c.stack == 0) {
            EXPECT_EQ(water, nullptr) << c.capacity;
            EXPECT_EQ(get_tile_liquid_level(2, 2, 0), 7);
        } else {
            ASSERT_NE(water, nullptr) << c.capacity;
            EXPECT_EQ(water->get_type(), item_type_liquid_misc);
            EXPECT_EQ(water->get_material_type(), 6);
            EXPECT_EQ(water->get_stack_size(), c.stack);
            EXPECT_EQ(get_tile_liquid_level(2, 2, 0), 6);
        }
        EXPECT_FALSE(well->flags & building_flag_removed);
        world.buildings->clear();
    }
}

TEST_F(WaterPower, WellOverFilledHoleRemovesItselfAndStatusReadsTheColumn) {
    make_map({{"................", "................", "..3.4..........."},
              {"................", "................", "................"},
              {"................", "................", "..   ..........."}});
    // Level 1 at x 2 is floor: the bucket cannot go down; at x 4 it is open.
    map->tiletype(4, 2, 1) = 32;
    auto *blocked = place<building_wellst>(2, 2, 2, 2, 2, true, [](auto &w) { w.bucket_z = 2; });
    auto *open = place<building_wellst>(4, 2, 4, 2, 2, true, [](auto &w) { w.bucket_z = 2; });
    EXPECT_EQ(well_water_status(*open), 84); // no bucket yet
    itemst *b1 = item_alloc_by_type(item_type_bucket);
    itemst *b2 = item_alloc_by_type(item_type_bucket);
    blocked->contained_items.push_back({b1, building_use_built_in});
    open->contained_items.push_back({b2, building_use_built_in});
    power_test_capacity = 0;
    EXPECT_EQ(well_water_status(*open), 85);
    power_test_capacity = 1000;
    EXPECT_EQ(well_water_status(*blocked), 86);
    EXPECT_EQ(well_water_status(*open), -1); // depth 4 two levels down

    map->tiletype(4, 2, 2) = 332; // the hole is filled in
    open->update_tick();
    EXPECT_TRUE(open->flags & building_flag_removed);
}

TEST_F(WaterPower, PoweredPumpKeepsPumpingFiftyTicksAfterPowerGoes) {
    make_floor(2);
    auto *pump = place<building_screw_pumpst>(5, 4, 5, 4, 1, true, [](auto &p) { p.direction = 0; });
    machinest *net = network_of(*pump);
    net->flags = machine_flag::powered;
    pump->update_tick();
    EXPECT_EQ(pump->pump_state, 49);
    net->flags = 0;
    int pumped_ticks = 1;
    while (pump->pump_state > 0 && pumped_ticks < 100) {
        pump->update_tick();
        ++pumped_ticks;
    }
    EXPECT_EQ(pumped_ticks, 50);
    pump->update_tick();
    EXPECT_EQ(pump->pump_state, 0);
    EXPECT_TRUE(pump->jobs.empty());
}

TEST_F(WaterPower, ManualPumpAsksForOneOperateJobAndDropsItWhenPowered) {
    make_floor(2);
    auto *pump = place<building_screw_pumpst>(5, 4, 5, 4, 1, true, [](auto &p) { p.pump_manually = 1; });
    pump->update_tick();
    pump->update_tick();
    EXPECT_EQ(job_types(*pump), std::vector<int16_t>{196});
    machinest *net = network_of(*pump);
    net->flags = machine_flag::powered;
    pump->update_tick();
    EXPECT_TRUE(pump->jobs.empty());
}

} // namespace
