// Waiting arrivals stepping onto the map from its edge.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "../support/test_map.h"
#include "core/edge_arrival.h"
#include "map/map_block.h"
#include "map/wagon_unit_standins.h"
#include "units/unit.h"
#include "world/world.h"

namespace {

class EdgeArrivalTests : public ::testing::Test {
protected:
    EdgeArrivalTests() : map(test_map::levels_t{std::vector<std::string>(16, std::string(16, '.')),
                                                std::vector<std::string>(16, std::string(16, '.'))}) {}
    void SetUp() override {
        edge_arrival_unit_services = {};
        edge_arrival_unit_services.get_relation_to = [this](const unitst &from, const unitst &) {
            return hostile_ids.count(from.id) ? 2 : 0;
        };
        edge_arrival_unit_services.is_citizen = [this](const unitst &unit) { return citizen_ids.count(unit.id) > 0; };
    }
    void TearDown() override {
        edge_arrival_unit_services = {};
        world.active_units.clear();
        world.units.clear();
    }
    unitst &unit(int16_t x, int16_t y, int16_t z, bool waiting = true) {
        auto owned = std::make_unique<unitst>();
        unitst *raw = owned.get();
        raw->pos_x = x;
        raw->pos_y = y;
        raw->pos_z = z;
        if (waiting)
            raw->flags1 |= unit_flag1_waiting_at_edge | unit_flag1_inactive;
        world.units.insert(std::move(owned));
        world.active_units.push_back(raw);
        return *raw;
    }
    static bool waits(const unitst &u) { return (u.flags1 & unit_flag1_waiting_at_edge) != 0; }

    test_map map;
    std::set<int32_t> hostile_ids;
    std::set<int32_t> citizen_ids;
};

TEST_F(EdgeArrivalTests, CitizenWaitsWhileAHostileIsNearOnItsLevel) {
    unitst &migrant = unit(1, 8, 0);
    citizen_ids.insert(migrant.id);
    unitst &beast = unit(6, 10, 0, false);
    hostile_ids.insert(beast.id);
    units_enter_map_from_edge();
    EXPECT_TRUE(waits(migrant));
    beast.pos_x = 7; // six squares away
    units_enter_map_from_edge();
    EXPECT_FALSE(waits(migrant));
    EXPECT_EQ(migrant.flags1 & unit_flag1_inactive, 0u);
    EXPECT_NE(map.occupancy(1, 8, 0) & occupancy_unit_standing, 0u);
}

TEST_F(EdgeArrivalTests, HostileOnAnotherLevelOrAVisitorDoesNotWait) {
    unitst &migrant = unit(1, 8, 0);
    citizen_ids.insert(migrant.id);
    unitst &visitor = unit(1, 3, 0);
    unitst &beast = unit(2, 8, 1, false);
    hostile_ids.insert(beast.id);
    unitst &near_visitor = unit(3, 2, 0, false);
    hostile_ids.insert(near_visitor.id);
    units_enter_map_from_edge();
    EXPECT_FALSE(waits(migrant));
    EXPECT_FALSE(waits(visitor)); // neither enemy nor citizen: no threat check
}

TEST_F(EdgeArrivalTests, LeaderWaitsForItsBlockedPackAnimal) {
    unitst &merchant = unit(1, 8, 0);
    unitst &mule = unit(1, 9, 0);
    mule.relation_ids[5] = merchant.id;
    map.occupancy(1, 9, 0) |= occupancy_unit_standing; // someone stands there
    units_enter_map_from_edge();
    EXPECT_TRUE(waits(merchant));
    EXPECT_TRUE(waits(mule));
    map.occupancy(1, 9, 0) &= ~occupancy_unit_standing;
    units_enter_map_from_edge();
    EXPECT_FALSE(waits(merchant));
    EXPECT_FALSE(waits(mule));
    EXPECT_EQ(mule.flags1 & unit_flag1_lying, 0u);
}

TEST_F(EdgeArrivalTests, FollowerOnAnOccupiedSquareLiesDown) {
    unitst &leader = unit(1, 8, 0);
    unitst &follower = unit(1, 8, 0); // shares the leader's square
    follower.relation_ids[5] = leader.id;
    units_enter_map_from_edge();
    EXPECT_FALSE(waits(leader));
    EXPECT_FALSE(waits(follower));
    EXPECT_NE(follower.flags1 & unit_flag1_lying, 0u);
    EXPECT_EQ(map.occupancy(1, 8, 0) & (occupancy_unit_standing | occupancy_unit_lying),
              occupancy_unit_standing | occupancy_unit_lying);
}

TEST_F(EdgeArrivalTests, RiderWaitsForItsMountAndLinkedUnitsFollow) {
    unitst &rider = unit(1, 4, 0);
    unitst &horse = unit(1, 5, 0);
    horse.flags3 |= 0x100000; // held back: never enters by itself
    rider.relation_ids[8] = horse.id;
    units_enter_map_from_edge();
    EXPECT_TRUE(waits(rider));
    horse.flags3 = 0;
    unitst &led = unit(1, 6, 0);
    led.relation_ids[7] = horse.id;
    led.relation_ids[5] = -1;
    led.flags1 |= 0x200; // not considered as a leader; comes with its link
    units_enter_map_from_edge();
    EXPECT_FALSE(waits(horse));
    EXPECT_FALSE(waits(led));
    EXPECT_TRUE(waits(rider)); // its mount was still waiting when its turn came
    units_enter_map_from_edge();
    EXPECT_FALSE(waits(rider));
}

TEST_F(EdgeArrivalTests, WagonEntersOnlyOntoAFreeFootprint) {
    unitst &wagon = unit(2, 8, 0);
    wagon.flags3 |= unit_flag3_wagon;
    map.occupancy(3, 9, 0) |= occupancy_unit_standing;
    units_enter_map_from_edge();
    EXPECT_TRUE(waits(wagon));
    map.occupancy(3, 9, 0) = 0;
    units_enter_map_from_edge();
    EXPECT_FALSE(waits(wagon));
    for (int16_t x = 1; x <= 3; ++x)
        for (int16_t y = 7; y <= 9; ++y)
            EXPECT_NE(map.occupancy(x, y, 0) & occupancy_unit_standing, 0u) << x << "," << y;
}

} // namespace

namespace {

TEST_F(EdgeArrivalTests, CaravanWagonWaitsForAHostileToLeave) {
    unitst &wagon = unit(2, 8, 0);
    wagon.flags3 |= unit_flag3_wagon;
    citizen_ids.insert(wagon.id); // the colony's own traders face the threat check
    unitst &mule = unit(1, 12, 0);
    mule.relation_ids[5] = wagon.id;
    unitst &raider = unit(7, 3, 0, false);
    hostile_ids.insert(raider.id);
    raider.flags1 |= unit_flag1_hidden_in_ambush; // ignored while it hides
    units_enter_map_from_edge();
    EXPECT_FALSE(waits(wagon));
    EXPECT_FALSE(waits(mule));

    unitst &second = unit(2, 8, 1);
    second.flags3 |= unit_flag3_wagon;
    citizen_ids.insert(second.id);
    raider.flags1 &= ~unit_flag1_hidden_in_ambush;
    raider.pos_z = 1;
    units_enter_map_from_edge();
    EXPECT_TRUE(waits(second));
    raider.pos_x = 8; // six squares away
    units_enter_map_from_edge();
    EXPECT_FALSE(waits(second));
}

} // namespace
