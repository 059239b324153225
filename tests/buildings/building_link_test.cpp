#include <gtest/gtest.h>

#include "building_mech_fixture.h"
#include "buildings/machine_handler.h"

namespace {

class BuildingLink : public BuildingMech {
protected:
    // Adventure play with the adventurer at (ax, ay) and type 177 shown.
    unitst *adventurer_at(int16_t ax, int16_t ay) {
        game_mode = 1;
        announcement_flags[building_link_announcement_type] = announcement_flag_adventure;
        return unit_at(ax, ay);
    }
};

TEST_F(BuildingLink, RequestBitsFollowPositionAndState) {
    struct row {
        int16_t flags;
        int32_t state;
        int16_t gate, bridge, weapon;
    };
    // gate: 0x1 closed; bridge: 0x1 raised; weapon: 0x1 retracted.
    const row rows[] = {
        {0x0, 0, 0x0, 0x2, 0x2}, {0x0, 1, 0x2, 0x0, 0x0}, {0x1, 0, 0x5, 0x1, 0x1},
        {0x1, 1, 0x1, 0x5, 0x5}, {0x3, 1, 0x3, 0x7, 0x7}, // a request already set is set again
    };
    for (const row &r : rows) {
        auto *grate = place<building_grate_wallst>(1, 1);
        auto *bridge = place<building_bridgest>(2, 1);
        auto *weapon = place<building_weaponst>(3, 1);
        grate->gate_flags = bridge->bridge_flags = weapon->gate_flags = r.flags;
        grate->trigger_link(r.state);
        bridge->trigger_link(r.state);
        weapon->trigger_link(r.state);
        EXPECT_EQ(grate->gate_flags, r.gate) << r.flags << "/" << r.state;
        EXPECT_EQ(bridge->bridge_flags, r.bridge) << r.flags << "/" << r.state;
        EXPECT_EQ(weapon->gate_flags, r.weapon) << r.flags << "/" << r.state;
    }
}

TEST_F(BuildingLink, LeverPulledTwiceOpensThenClosesAGrate) {
    auto *grate = place<building_grate_floorst>(4, 4);
    set_tile_building_occupancy(4, 4, 0, 7);
    grate->trigger_link(0);
    EXPECT_EQ(grate->gate_flags, 0x5);
    for (int i = 0; i < 101; ++i)
        grate->update_tick();
    EXPECT_EQ(grate->gate_flags, 0x0);
    EXPECT_EQ(occupancy(4, 4) & 7u, 2u);
    grate->trigger_link(1);
    EXPECT_EQ(grate->gate_flags, 0x2);
    for (int i = 0; i < 101; ++i)
        grate->update_tick();
    EXPECT_EQ(grate->gate_flags, 0x1);
    EXPECT_EQ(occupancy(4, 4) & 7u, 7u);
}

TEST_F(BuildingLink, OnlyTheTrackStopOfTheTrapsAnswers) {
    auto *plate = place<building_trapst>(1, 1);
    plate->trap_type = 1;
    plate->trigger_link(0);
    EXPECT_EQ(plate->trap_flags, 0);
    auto *stop = place<building_trapst>(2, 2);
    stop->trap_type = 5;
    stop->trigger_link(0);
    EXPECT_EQ(stop->trap_flags, 0x2);
    stop->trap_flags = 0x1;
    stop->trigger_link(1);
    EXPECT_EQ(stop->trap_flags, 0x5);
}

TEST_F(BuildingLink, SupportsChainsAndCagesTakeEverySignal) {
    for (int32_t state : {0, 1}) {
        auto *support = place<building_supportst>(1, 1);
        auto *chain = place<building_chainst>(2, 1);
        auto *cage = place<building_cagest>(3, 1);
        support->trigger_link(state);
        chain->trigger_link(state);
        cage->trigger_link(state);
        EXPECT_EQ(support->support_flags, 1);
        EXPECT_EQ(chain->chain_flags, 1);
        EXPECT_EQ(cage->cage_flags, cage_flag_release);
    }
}

TEST_F(BuildingLink, GearTogglesInAndOutOfItsNetworkOnEverySignal) {
    auto *gear = place<building_gear_assemblyst>(5, 5);
    world.machines->attach_building(gear);
    ASSERT_NE(gear->machine.machine_id, -1);
    for (int32_t state : {1, 0, 0, 1}) {
        const bool was_engaged = !(gear->gear_flags & 1);
        gear->trigger_link(state);
        EXPECT_EQ(!(gear->gear_flags & 1), !was_engaged) << state;
        EXPECT_EQ(gear->machine.machine_id == -1, was_engaged) << state;
    }
}

TEST_F(BuildingLink, FloodgateCloseWaitsForItsSquareGratesAndBarsDoNot) {
    auto *gate = place<building_floodgatest>(3, 3);
    auto *grate = place<building_grate_wallst>(4, 3);
    auto *bars = place<building_bars_verticalst>(5, 3);
    for (buildingst *b :
         {static_cast<buildingst *>(gate), static_cast<buildingst *>(grate), static_cast<buildingst *>(bars)}) {
        auto &g = static_cast<building_gate_tilest &>(*b);
        g.gate_flags = 0x2; // open, close requested
        unit_at(static_cast<int16_t>(b->x1), 3);
    }
    gate->update_tick();
    grate->update_tick();
    bars->update_tick();
    EXPECT_EQ(gate->gate_flags, 0x2);
    EXPECT_EQ(grate->gate_flags, 0x1);
    EXPECT_EQ(bars->gate_flags, 0x1);
    EXPECT_EQ(occupancy(4, 3) & 7u, 7u);
    // Items alone also hold a floodgate open.
    map->occupancy(3, 3, 0) = 0x20;
    gate->update_tick();
    EXPECT_EQ(gate->gate_flags, 0x2);
    map->occupancy(3, 3, 0) = 0x0;
    map->designation(3, 3, 0) |= 4;
    gate->update_tick();
    EXPECT_EQ(gate->gate_flags, 0x1);
    EXPECT_EQ(occupancy(3, 3) & 7u, 6u);
    EXPECT_EQ(map->designation(3, 3, 0) & 7u, 0u); // the water in it is gone
    EXPECT_TRUE(building_map_changed_flag);
}

TEST_F(BuildingLink, LeverOpensADoorAtOnceAndAsksItToClose) {
    auto *door = place<building_doorst>(6, 6);
    door->door_flags = door_flag_closed | door_flag_mechanism | door_flag_locked;
    set_tile_building_occupancy(6, 6, 0, door->get_solid_occupancy());
    door->trigger_link(0);
    EXPECT_EQ(door->door_flags & (door_flag_closed | door_flag_locked), 0);
    EXPECT_EQ(door->close_timer, 1);
    EXPECT_EQ(static_cast<int32_t>(occupancy(6, 6) & 7u), door->get_open_occupancy());
    // A mechanism door waits for the lever, however long.
    for (int i = 0; i < 20; ++i)
        door->update_tick();
    EXPECT_EQ(door->door_flags & door_flag_closed, 0);
    door->trigger_link(1);
    EXPECT_EQ(door->close_timer, 2);
    door->update_tick();
    EXPECT_EQ(door->door_flags & (door_flag_closed | door_flag_locked), door_flag_closed | door_flag_locked);
    EXPECT_EQ(static_cast<int32_t>(occupancy(6, 6) & 7u), door->get_solid_occupancy());
    EXPECT_EQ(door->close_timer, 0);
}

TEST_F(BuildingLink, AnnouncementByDistanceAndView) {
    struct row {
        int16_t ax, ay;
        bool in_view;
        const char *text; // null: nothing posted
    };
    const row rows[] = {
        {15, 10, false, "You hear nearby grinding."},  // 5 away
        {25, 10, false, "You hear grinding."},         // 15 away
        {33, 10, false, "You hear distant grinding."}, // off the map's edge, 23 away
        {10, 31, false, "You hear distant grinding."}, // 21 away
        {10, 30, false, "You hear distant grinding."}, // 20 away
        {10, 29, false, "You hear grinding."},         // 19 away
        {40, 10, false, nullptr},                      // 30 away
        {15, 10, true, "The "},
    };
    for (const row &r : rows) {
        world.announcements.clear();
        world.active_units.clear();
        adventurer_at(r.ax, r.ay);
        auto *gate = place<building_floodgatest>(10, 10);
        map->designation(10, 10, 0) = r.in_view ? 0x8 : 0x0;
        gate->open(true);
        const auto got = texts();
        if (!r.text) {
            EXPECT_TRUE(got.empty()) << r.ax << "," << r.ay;
            continue;
        }
        ASSERT_EQ(got.size(), 1u) << r.ax << "," << r.ay;
        if (r.in_view) {
            EXPECT_EQ(got[0].rfind("The ", 0), 0u);
            EXPECT_NE(got[0].find(" opens."), std::string::npos) << got[0];
        } else {
            EXPECT_EQ(got[0], r.text) << r.ax << "," << r.ay;
        }
        EXPECT_TRUE(adventure_redraw_flag);
    }
}

TEST_F(BuildingLink, AnnouncementNeedsAdventurePlayAndTheTypeShown) {
    unitst *player = adventurer_at(12, 12);
    auto *bars = place<building_bars_floorst>(10, 10);
    bars->close();
    ASSERT_EQ(texts(), std::vector<std::string>{"You hear nearby grinding."});
    world.announcements.clear();
    announcement_flags[building_link_announcement_type] = announcement_flag_colony;
    bars->open(true);
    EXPECT_TRUE(texts().empty());
    announcement_flags[building_link_announcement_type] = announcement_flag_adventure;
    game_mode = 0;
    bars->close();
    EXPECT_TRUE(texts().empty());
    game_mode = 1;
    player->pos_x = -30000; // the adventurer is nowhere
    bars->open(true);
    EXPECT_TRUE(texts().empty());
}

TEST_F(BuildingLink, OnlyMechanismDoorsAndHatchesAreHeard) {
    adventurer_at(12, 12);
    auto *door = place<building_doorst>(10, 10);
    auto *hatch = place<building_hatchst>(11, 10);
    door->open(true);
    hatch->open(true);
    door->close();
    hatch->close();
    EXPECT_TRUE(texts().empty());
    EXPECT_EQ(door->close_timer, 10);
    EXPECT_EQ(hatch->close_timer, 10);
    door->door_flags |= door_flag_mechanism;
    hatch->door_flags |= door_flag_mechanism;
    door->open(true);
    hatch->open(true);
    door->close();
    hatch->close();
    EXPECT_EQ(texts().size(), 4u);
    EXPECT_EQ(map_event_ring_entries().size(), 4u);
}

TEST_F(BuildingLink, WhoStandsInAnOpeningDoorMarksIt) {
    struct row {
        uint32_t flags1;
        bool citizen;
        int16_t before, after;
    };
    const row rows[] = {
        {0x20000, false, 0x10, 0x44},     // forced
        {0, true, 0x10 | 0x4 | 0x8, 0x0}, // a citizen clears the marks
        {0x800, false, 0x10 | 0x8, 0x8},  // a friendly visitor changes nothing
        {0x100, false, 0x10, 0x0},        // skipped units change nothing
    };
    for (const row &r : rows) {
        world.active_units.clear();
        auto *door = place<building_doorst>(8, 8);
        unitst *u = unit_at(8, 8);
        u->flags1 |= r.flags1;
        u->civ_id = r.citizen ? colony_state.civ_id : -1;
        door->door_flags = r.before;
        door->open(true);
        EXPECT_EQ(door->door_flags, r.after) << r.flags1;
        EXPECT_EQ(door->close_timer, 10);
        map->occupancy(8, 8, 0) = 0;
    }
}

} // namespace
