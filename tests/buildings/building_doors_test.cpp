#include <gtest/gtest.h>

#include "building_mech_fixture.h"
#include "buildings/building_update.h"
#include "jobs/job.h"
#include "map/square_support.h"

namespace {

class BuildingDoors : public BuildingMech {
protected:
    bool gone(int32_t id) { return world.buildings->find(id) == nullptr; }

    item_weaponst *spike(building_actualst &b) {
        auto *w = item_in<item_weaponst>(b, building_use_built_in);
        itemdef_weaponst &def = weapon_def();
        def.skill_melee = 43;
        w->itemdef = &def;
        return w;
    }
};

TEST_F(BuildingDoors, FloodgateOpensOnTheUpdateAfterItsLimit) {
    struct row {
        int32_t mode;
        int32_t opening_update;
    };
    for (const row r : {row{0, 101}, row{1, 6}}) {
        game_mode = r.mode;
        auto *gate = place<building_floodgatest>(5, 5);
        gate->trigger_link(0);
        for (int32_t i = 1; i < r.opening_update; ++i)
            gate->update_tick();
        EXPECT_EQ(gate->gate_flags & 0x1, 0x1) << r.mode;
        gate->update_tick();
        EXPECT_EQ(gate->gate_flags, 0) << r.mode;
        EXPECT_EQ(occupancy(5, 5) & 7u, 2u);
    }
}

TEST_F(BuildingDoors, BridgeRaisesAndLowersItsSquares) {
    auto *bridge = place<building_bridgest>(10, 10);
    bridge->x2 = 12;
    bridge->direction = 0; // rises towards its west end
    bridge->trigger_link(0);
    for (int i = 0; i < 101; ++i)
        bridge->update_tick();
    EXPECT_EQ(bridge->bridge_flags, bridge_flag_raised);
    EXPECT_EQ(occupancy(10, 10) & 7u, 6u);
    EXPECT_EQ(occupancy(11, 10) & 7u, 2u);
    EXPECT_EQ(occupancy(12, 10) & 7u, 2u);
    EXPECT_TRUE(world.buildings->bridge_flag);
    bridge->trigger_link(1);
    for (int i = 0; i < 101; ++i)
        bridge->update_tick();
    EXPECT_EQ(bridge->bridge_flags, 0);
    EXPECT_EQ(bridge->bridge_timer, 0);
    for (int16_t x = 10; x <= 12; ++x)
        EXPECT_EQ(occupancy(x, 10) & 7u, 5u) << x;
}

TEST_F(BuildingDoors, HeavyCreatureKeepsABridgeDownAndBreaksOneLoweredOnIt) {
    auto *bridge = place<building_bridgest>(10, 10);
    bridge->x2 = 12;
    bridge->direction = 0; // the beast stands on the end that rises
    unitst *beast = unit_at(10, 10);
    beast->body_measures[0] = 125000;
    bridge->trigger_link(0);
    for (int i = 0; i < 101; ++i)
        bridge->update_tick();
    EXPECT_EQ(bridge->bridge_flags, 0); // the request is dropped
    EXPECT_EQ(bridge->bridge_timer, 100);

    // Just below the size it rises, at once: the timer is already at the limit.
    beast->body_measures[0] = 124999;
    bridge->trigger_link(0);
    bridge->update_tick();
    EXPECT_EQ(bridge->bridge_flags, bridge_flag_raised);

    beast->body_measures[0] = 125000;
    bridge->trigger_link(1);
    for (int i = 0; i < 101; ++i)
        bridge->update_tick();
    EXPECT_EQ(bridge->bridge_flags & bridge_flag_remove, bridge_flag_remove);
    const int32_t id = bridge->id;
    buildings_update_all();
    EXPECT_TRUE(gone(id));
}

TEST_F(BuildingDoors, SpikesStrikeOncePerSpikeUntilTheUnitDies) {
    struct row {
        int32_t spikes;
        int32_t kill_on; // strike that kills; 0 never
        size_t strikes;
    };
    for (const row r : {row{2, 0, 2}, row{2, 1, 1}, row{1, 0, 1}}) {
        resolve_strike_log.clear();
        world.active_units.clear();
        auto *weapon = place<building_weaponst>(7, 7);
        for (int32_t s = 0; s < r.spikes; ++s)
            spike(*weapon);
        item_in<item_weaponst>(*weapon, building_use_built_in); // no spike: a mace
        unitst *victim = unit_at(7, 7);
        static int32_t kill_on;
        kill_on = r.kill_on;
        resolve_strike_hook = [](unitst &target, building_strike_projst &proj) {
            EXPECT_EQ(proj.flight.flags, 0x90u);
            EXPECT_EQ(proj.range, 200);
            EXPECT_GE(proj.attack, 100);
            if (static_cast<int32_t>(resolve_strike_log.size()) == kill_on)
                target.flags1 |= unit_flag1_dead;
        };
        weapon->gate_flags = 0x5;
        weapon->extend();
        EXPECT_EQ(weapon->gate_flags, 0);
        EXPECT_EQ(resolve_strike_log.size(), r.strikes) << r.spikes << "/" << r.kill_on;
        for (const auto &strike : resolve_strike_log)
            EXPECT_EQ(strike.target_id, victim->id);
    }
}

TEST_F(BuildingDoors, TrapComponentSpikesStrikeByTheirHitCount) {
    auto *weapon = place<building_weaponst>(7, 7);
    auto *comp = item_in<item_trapcompst>(*weapon, building_use_built_in);
    comp->itemdef = &trapcomp_def(3, itemdef_trapcomp_flag_is_spike);
    auto *screw = item_in<item_trapcompst>(*weapon, building_use_built_in);
    screw->itemdef = &trapcomp_def(5, itemdef_trapcomp_flag_is_screw);
    unitst *victim = unit_at(7, 7);
    weapon->strike_with_spikes(victim, 2);
    ASSERT_EQ(resolve_strike_log.size(), 3u);
    EXPECT_GE(resolve_strike_log[0].attack, 300);
    EXPECT_EQ(resolve_strike_log[0].range, 202);
    resolve_strike_log.clear();
    victim->flags3 |= 0x1000;
    weapon->strike_with_spikes(victim, 0);
    weapon->strike_with_spikes(nullptr, 0);
    EXPECT_TRUE(resolve_strike_log.empty());
}

TEST_F(BuildingDoors, CorpseIsImpaledOnExtendAndFallsOffOnRetract) {
    auto *weapon = place<building_weaponst>(7, 7);
    spike(*weapon);
    auto *corpse = item_alloc<item_corpsest>();
    corpse->x = corpse->y = 7;
    corpse->z = 0;
    corpse->flags |= item_flag_on_ground;
    auto *elsewhere = item_alloc<item_corpsest>();
    elsewhere->x = 8;
    elsewhere->y = 7;
    elsewhere->z = 0;
    elsewhere->flags |= item_flag_on_ground;
    map->occupancy(7, 7, 0) |= 0x20;
    weapon->extend();
    ASSERT_EQ(weapon->contained_items.size(), 2u);
    EXPECT_EQ(weapon->contained_items[1].item, corpse);
    EXPECT_FALSE(corpse->flags & item_flag_on_ground);
    weapon->gate_flags = 0x2;
    weapon->update_tick(); // the timer is 0: retract at once
    EXPECT_EQ(weapon->gate_flags, 0x1);
    ASSERT_EQ(weapon->contained_items.size(), 1u); // the spike stays
    EXPECT_TRUE(corpse->flags & item_flag_on_ground);
    EXPECT_EQ(corpse->x, 7);
    EXPECT_EQ(corpse->y, 7);
}

TEST_F(BuildingDoors, DoorWithSomethingInItsDoorwayOpensEveryTick) {
    auto *door = place<building_doorst>(4, 4);
    map->occupancy(4, 4, 0) |= 0x20;
    for (int i = 0; i < 3; ++i) {
        door->door_flags = door_flag_closed;
        door->update_tick();
        EXPECT_EQ(door->door_flags & door_flag_closed, 0);
        EXPECT_EQ(door->close_timer, 10);
    }
    // Unbuilt, it counts down and closes instead.
    door->build_stage = 0;
    door->close_timer = 1;
    door->update_tick();
    EXPECT_EQ(door->door_flags & door_flag_closed, door_flag_closed);
    // Free again, an open door closes after its timer.
    map->occupancy(4, 4, 0) = 0;
    door->build_stage = door->get_max_build_stage();
    door->open(true);
    for (int i = 0; i < 9; ++i)
        door->update_tick();
    EXPECT_EQ(door->door_flags & door_flag_closed, 0);
    door->update_tick();
    EXPECT_EQ(door->door_flags & door_flag_closed, door_flag_closed);
}

TEST_F(BuildingDoors, UnsupportedFloorsFall) {
    rows.assign(32, std::string(32, ' '));
    map.reset(); // one loaded map at a time
    map = std::make_unique<test_map>(test_map::levels_t{rows});
    EXPECT_EQ(floor_support_problem(5, 5, 0), 17);
    map->tiletype(5, 4, 0) = 332;
    EXPECT_EQ(floor_support_problem(5, 5, 0), 0);
    map->tiletype(5, 4, 0) = 32;
    EXPECT_EQ(floor_support_problem(0, 0, 0), 0); // off the map counts as support
    auto *hatch = place<building_hatchst>(10, 10);
    auto *grate = place<building_grate_floorst>(12, 12);
    auto *bars = place<building_bars_floorst>(14, 14);
    auto *wall_grate = place<building_grate_wallst>(16, 16);
    const int32_t ids[] = {hatch->id, grate->id, bars->id, wall_grate->id};
    buildings_update_all();
    EXPECT_TRUE(gone(ids[0]));
    EXPECT_TRUE(gone(ids[1]));
    EXPECT_TRUE(gone(ids[2]));
    EXPECT_FALSE(gone(ids[3]));
}

TEST_F(BuildingDoors, SupportsAndFinishedConstructionsLeave) {
    auto *support = place<building_supportst>(3, 3);
    auto *built = place<building_constructionst>(4, 3);
    auto *unbuilt = place<building_constructionst>(5, 3);
    unbuilt->build_stage = 0;
    auto *road = place<building_road_dirtst>(6, 3);
    const int32_t support_id = support->id, built_id = built->id, unbuilt_id = unbuilt->id, road_id = road->id;
    buildings_update_all();
    EXPECT_FALSE(gone(support_id));
    EXPECT_TRUE(gone(built_id));
    EXPECT_FALSE(gone(unbuilt_id));
    EXPECT_TRUE(gone(road_id));
    support->trigger_link(1);
    buildings_update_all();
    EXPECT_TRUE(gone(support_id));
}

TEST_F(BuildingDoors, SiegeEngineLoadsOnceItsSettingRunsOutAndFiresWhenLoaded) {
    auto *engine = place<building_siegeenginest>(9, 9);
    engine->engine_type = 1;
    for (int i = 0; i < 3; ++i)
        item_in<item_trappartsst>(*engine, building_use_built_in);
    engine->engine_setting = 5;
    for (int i = 0; i < 5; ++i)
        engine->update_tick();
    EXPECT_TRUE(engine->jobs.empty());
    EXPECT_EQ(engine->engine_setting, 0);
    engine->update_tick();
    ASSERT_EQ(engine->jobs.size(), 1u);
    EXPECT_EQ(engine->jobs[0]->job_type, 138);
    EXPECT_EQ(engine->jobs[0]->reaction_name, "BALLISTA");
    building_delete_job(*engine, engine->jobs[0]);

    // Loaded: it fires only while its action is set.
    item_in<item_ammost>(*engine, building_use_held);
    engine->update_tick();
    EXPECT_TRUE(engine->jobs.empty());
    engine->engine_action = 2;
    engine->fire_state = 8;
    engine->update_tick(); // 9
    engine->update_tick(); // 0: ten ticks after firing
    EXPECT_TRUE(engine->jobs.empty());
    engine->update_tick();
    ASSERT_EQ(engine->jobs.size(), 1u);
    EXPECT_EQ(engine->jobs[0]->job_type, 140);
}

TEST_F(BuildingDoors, PavedRoadWearsEngravingsFromItsFirstStage) {
    auto *road = place<building_road_pavedst>(2, 2);
    road->build_stage = 0;
    road->update_tick();
    EXPECT_EQ(road->terrain_counter, 500);
    road->build_stage = 1;
    for (int i = 0; i < 499; ++i)
        road->update_tick();
    EXPECT_EQ(road->terrain_counter, 1);
    road->update_tick();
    EXPECT_EQ(road->terrain_counter, 500);
}

} // namespace
