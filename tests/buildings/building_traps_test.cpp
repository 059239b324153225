#include <gtest/gtest.h>

#include "building_mech_fixture.h"
#include "buildings/building_traps.h"
#include "buildings/building_update.h"
#include "jobs/job.h"

namespace {

// A linked building that records the states it is sent.
struct traps_test_targetst : building_supportst {
    using building_supportst::building_supportst;
    std::vector<int32_t> states;
    void trigger_link(int32_t state) override { states.push_back(state); }
};

class BuildingTraps : public BuildingMech {
protected:
    building_trapst *trap(int16_t kind, int16_t x = 10, int16_t y = 10) {
        auto *t = place<building_trapst>(x, y);
        t->trap_type = kind;
        return t;
    }
    // A mechanism in the target linking it to the trap.
    itemst *link(building_trapst &from, buildingst &to) {
        auto *mechanism = item_alloc<item_trappartsst>();
        auto ref = general_ref_create_by_type(building_general_ref_holder);
        ref->set_id(to.id);
        mechanism->general_refs.push_back(std::move(ref));
        from.linked_items.push_back(mechanism);
        return mechanism;
    }
    traps_test_targetst *target() { return place<traps_test_targetst>(20, 20); }
    unitst *citizen_at(int16_t x, int16_t y, bool lying = false) {
        unitst *u = unit_at(x, y, 0, lying);
        u->civ_id = colony_state.civ_id;
        return u;
    }
};

TEST_F(BuildingTraps, PlateAndCitizens) {
    struct row {
        int32_t trigger_flags;
        bool unconscious;
        bool fires;
    };
    const row rows[] = {
        {0x11, false, false}, // citizens walk over it
        {0x11, true, true},   // but one lying senseless on it sets it off
        {0x19, false, true},  // locals: every citizen does
    };
    for (const row &r : rows) {
        world.active_units.clear();
        building_trapst *plate = trap(trap_kind::pressure_plate);
        plate->trigger.trigger_flags = r.trigger_flags;
        traps_test_targetst *gate = target();
        link(*plate, *gate);
        unitst *u = citizen_at(10, 10, r.unconscious);
        u->unconscious = r.unconscious ? 5 : 0;
        for (int i = 0; i < 3; ++i)
            plate->update_tick();
        EXPECT_EQ(gate->states, r.fires ? std::vector<int32_t>{0} : std::vector<int32_t>{}) << r.trigger_flags;
        EXPECT_EQ(plate->trap_state, r.fires ? 101 : 0);
        EXPECT_TRUE(u->known_trap_ids.empty());
    }
}

TEST_F(BuildingTraps, FriendlyVisitorLearnsATrapAndIsNeverCaughtByIt) {
    building_trapst *plate = trap(trap_kind::pressure_plate);
    plate->trigger.trigger_flags = 0x11;
    traps_test_targetst *gate = target();
    link(*plate, *gate);
    unitst *visitor = unit_at(10, 10);
    visitor->flags1 |= unit_flag1_visitor;
    plate->update_tick();
    EXPECT_TRUE(gate->states.empty());
    EXPECT_EQ(visitor->known_trap_ids, std::vector<int32_t>{plate->id});
    visitor->flags1 &= ~unit_flag1_visitor; // gone on its way, it still remembers
    plate->update_tick();
    EXPECT_TRUE(gate->states.empty());
    EXPECT_EQ(visitor->known_trap_ids.size(), 1u);
}

TEST_F(BuildingTraps, FirstCreatureOnThePlateDecides) {
    for (bool small_first : {true, false}) {
        world.active_units.clear();
        building_trapst *plate = trap(trap_kind::pressure_plate);
        plate->trigger.trigger_flags = 0x11;
        traps_test_targetst *gate = target();
        link(*plate, *gate);
        unitst *a = unit_at(10, 10);
        unitst *b = unit_at(10, 10);
        (small_first ? a : b)->body_measures[0] = 1000; // below unit_min 5000
        plate->update_tick();
        EXPECT_EQ(gate->states.empty(), small_first);
    }
}

TEST_F(BuildingTraps, WaterHoldsThePlateAndItReleasesAHundredTicksAfter) {
    building_trapst *plate = trap(trap_kind::pressure_plate);
    plate->trigger.trigger_flags = 0x12; // water, resets
    plate->trigger.water_min = 1;
    plate->trigger.water_max = 3;
    traps_test_targetst *gate = target();
    link(*plate, *gate);
    map->designation(10, 10, 0) |= 3;
    for (int i = 0; i < 150; ++i)
        plate->update_tick();
    EXPECT_EQ(gate->states, std::vector<int32_t>{0});
    EXPECT_EQ(plate->trap_state, 101);
    map->designation(10, 10, 0) &= ~7u;
    for (int i = 0; i < 50; ++i)
        plate->update_tick();
    // Water again during the countdown: held anew, not fired again.
    map->designation(10, 10, 0) |= 2;
    plate->update_tick();
    EXPECT_EQ(plate->trap_state, 101);
    map->designation(10, 10, 0) &= ~7u;
    for (int i = 0; i < 99; ++i)
        plate->update_tick();
    EXPECT_EQ(gate->states, std::vector<int32_t>{0});
    plate->update_tick();
    EXPECT_EQ(gate->states, (std::vector<int32_t>{0, 1}));
    EXPECT_EQ(plate->trap_state, 0);
    // Too deep does not fire.
    map->designation(10, 10, 0) |= 4;
    plate->update_tick();
    EXPECT_EQ(gate->states.size(), 2u);
}

TEST_F(BuildingTraps, PlateWithoutResetsIsGoneAfterFiring) {
    building_trapst *plate = trap(trap_kind::pressure_plate);
    plate->trigger.trigger_flags = 0x2;
    traps_test_targetst *gate = target();
    link(*plate, *gate);
    const int32_t id = plate->id;
    map->designation(10, 10, 0) |= 1;
    buildings_update_all();
    EXPECT_EQ(world.buildings->find(id), nullptr);
    EXPECT_EQ(gate->states, std::vector<int32_t>{0});
}

TEST_F(BuildingTraps, PlateCountsDownItsPlacementDelayFirst) {
    building_trapst *plate = trap(trap_kind::pressure_plate);
    plate->trigger.trigger_flags = 0x12;
    plate->trap_aux = 2;
    traps_test_targetst *gate = target();
    link(*plate, *gate);
    map->designation(10, 10, 0) |= 1;
    plate->update_tick();
    plate->update_tick();
    EXPECT_TRUE(gate->states.empty());
    plate->update_tick();
    EXPECT_EQ(gate->states.size(), 1u);
}

TEST_F(BuildingTraps, LinkedTargetsSkipUnbuiltAndStopAtMissing) {
    building_trapst *lever = trap(trap_kind::lever);
    traps_test_targetst *unbuilt = target();
    unbuilt->build_stage = 0;
    traps_test_targetst *built = target();
    traps_test_targetst *after_missing = target();
    itemst *first = link(*lever, *unbuilt);
    auto ref = general_ref_create_by_type(building_general_ref_holder);
    ref->set_id(built->id);
    first->general_refs.push_back(std::move(ref));
    itemst *second = link(*lever, *after_missing);
    auto missing = general_ref_create_by_type(building_general_ref_holder);
    missing->set_id(99999);
    second->general_refs.insert(second->general_refs.begin(), std::move(missing));
    lever->linked_items.push_back(nullptr);
    lever->trap_state = 1;
    lever->trigger_linked_targets();
    EXPECT_TRUE(unbuilt->states.empty());
    EXPECT_EQ(built->states, std::vector<int32_t>{1});
    EXPECT_TRUE(after_missing->states.empty());
    lever->update_tick(); // a lever waits to be pulled
    EXPECT_EQ(built->states.size(), 1u);
}

TEST_F(BuildingTraps, AvoidingFollowsTheLeaderButNotInCircles) {
    building_trapst *t = trap(trap_kind::weapon);
    unitst *a = unit_new();
    unitst *b = unit_new();
    a->relation_ids[7] = b->id;
    b->relation_ids[7] = a->id; // a damaged save: each follows the other
    EXPECT_FALSE(t->unit_avoids(a, true));
    b->civ_id = 3;
    t->add_known_group(3);
    EXPECT_TRUE(t->unit_avoids(a, true));
    a->relation_ids[7] = a->id;
    EXPECT_FALSE(t->unit_avoids(a, true));
    EXPECT_TRUE(t->unit_avoids(nullptr, true));
    // Known groups are listed once, -1 never.
    t->add_known_group(3);
    t->add_known_group(-1);
    EXPECT_EQ(t->trap_id_list, std::vector<int32_t>{3});
    // The trap-avoid rules in a table: flags, counters, lists.
    struct row {
        uint32_t flags3;
        int16_t web;
        int32_t paralysis;
        bool knows;
        bool avoids;
    };
    const row rows[] = {
        {0x1000, 0, 0, false, true}, {0x400, 0, 0, false, true}, {0, 0, 0, true, true},
        {0, 10, 0, true, false},     {0, 0, 100, true, false},   {0, 9, 99, false, false},
    };
    for (const row &r : rows) {
        unitst *u = unit_new();
        u->flags3 = r.flags3;
        u->web_counter = r.web;
        u->paralysis = r.paralysis;
        if (r.knows)
            u->known_trap_ids.push_back(t->id);
        EXPECT_EQ(t->unit_avoids(u, true), r.avoids) << r.flags3 << "/" << r.web << "/" << r.paralysis;
    }
}

TEST_F(BuildingTraps, WeaponTrapFiresThenCoolsDown) {
    building_trapst *t = trap(trap_kind::weapon);
    item_in<item_trappartsst>(*t, building_use_built_in);
    auto *blade = item_in<item_trapcompst>(*t, building_use_built_in);
    blade->itemdef = &trapcomp_def(2, 0);
    unitst *victim = unit_at(10, 10);
    t->update_tick();
    EXPECT_EQ(t->trap_state, 19);
    ASSERT_EQ(resolve_strike_log.size(), 2u);
    EXPECT_EQ(resolve_strike_log[0].target_id, victim->id);
    for (int i = 0; i < 18; ++i)
        t->update_tick();
    EXPECT_EQ(t->trap_state, 1);
    EXPECT_EQ(resolve_strike_log.size(), 2u);
    t->update_tick();
    t->update_tick();
    EXPECT_EQ(resolve_strike_log.size(), 4u);
}

TEST_F(BuildingTraps, CorpseInAWeaponTrapHoldsItOnlyWhileTheSettingIsZero) {
    building_trapst *t = trap(trap_kind::weapon);
    item_in<item_trappartsst>(*t, building_use_built_in);
    auto *blade = item_in<item_trapcompst>(*t, building_use_built_in);
    blade->itemdef = &trapcomp_def(1, 0);
    item_in<item_corpsest>(*t, building_use_held);
    unit_at(10, 10);
    t->update_tick();
    EXPECT_TRUE(resolve_strike_log.empty());
    EXPECT_EQ(t->trap_state, 0);
    ASSERT_EQ(t->jobs.size(), 1u);
    EXPECT_EQ(t->jobs[0]->job_type, 146);
    building_delete_job(*t, t->jobs[0]);
    t->trap_setting = 5;
    t->update_tick();
    EXPECT_EQ(resolve_strike_log.size(), 1u);
    EXPECT_TRUE(t->jobs.empty());
    EXPECT_EQ(t->trap_setting, 4);
}

TEST_F(BuildingTraps, WeaponTrapAsksForAmmunitionShortOfTenPerWeapon) {
    building_trapst *t = trap(trap_kind::weapon);
    item_in<item_trappartsst>(*t, building_use_built_in);
    auto *bow = item_in<item_weaponst>(*t, building_use_built_in);
    itemdef_weaponst &def = weapon_def();
    def.ranged_ammo = "ARROW";
    bow->itemdef = &def;
    static itemdef_ammost arrow_def; // outlives the items that point at it
    arrow_def.ammo_class = "ARROW";
    auto *arrows = item_in<item_ammost>(*t, building_use_held);
    arrows->itemdef = &arrow_def;
    arrows->set_stack_size(9);
    t->update_tick();
    ASSERT_EQ(t->jobs.size(), 1u);
    EXPECT_EQ(t->jobs[0]->job_type, 145);
    EXPECT_EQ(t->jobs[0]->reaction_name, "ARROW");
    building_delete_job(*t, t->jobs[0]);
    arrows->set_stack_size(10);
    t->update_tick();
    EXPECT_TRUE(t->jobs.empty());
    // A shot takes one arrow off the stack and leaves it on the trap's square.
    unit_at(10, 10);
    t->update_tick();
    ASSERT_EQ(resolve_strike_log.size(), 1u);
    EXPECT_EQ(arrows->get_stack_size(), 9);
    EXPECT_NE(resolve_strike_log[0].item_id, arrows->id);
}

TEST_F(BuildingTraps, CageTrapCatchesInTheColonyOnly) {
    building_trapst *t = trap(trap_kind::cage);
    item_in<item_trappartsst>(*t, building_use_built_in);
    t->update_tick();
    ASSERT_EQ(t->jobs.size(), 1u);
    EXPECT_EQ(t->jobs[0]->job_type, 143);
    building_delete_job(*t, t->jobs[0]);
    auto *cage = item_in<item_cagest>(*t, building_use_held);
    unitst *victim = unit_at(10, 10);
    victim->flags1 |= unit_flag1_hidden_in_ambush;
    game_mode = 1;
    dinit_options.adventure_flags[0] = 0xff;
    t->update_tick();
    EXPECT_EQ(t->contained_items.size(), 2u);
    game_mode = 0;
    t->update_tick();
    EXPECT_EQ(t->contained_items.size(), 1u);
    EXPECT_TRUE(cage->flags & item_flag_on_ground);
    EXPECT_EQ(victim->flags1 & unit_flag1_hidden_in_ambush, 0u);
    EXPECT_NE(victim->flags1 & 0x2000000u, 0u);
}

TEST_F(BuildingTraps, StoneFallStrikesUntilTheVictimFalls) {
    building_trapst *t = trap(trap_kind::stone_fall);
    item_in<item_trappartsst>(*t, building_use_built_in);
    auto *first = item_in<item_boulderst>(*t, building_use_held);
    auto *second = item_in<item_boulderst>(*t, building_use_held);
    unit_at(10, 10);
    resolve_strike_hook = [](unitst &target, building_strike_projst &) { target.flags1 |= unit_flag1_dead; };
    t->update_tick();
    EXPECT_EQ(resolve_strike_log.size(), 1u);
    EXPECT_EQ(resolve_strike_log[0].item_id, second->id); // the last content falls first
    EXPECT_TRUE(second->flags & item_flag_on_ground);
    EXPECT_FALSE(first->flags & item_flag_on_ground);
    EXPECT_EQ(t->contained_items.size(), 2u);
}

TEST_F(BuildingTraps, TrackStopEngagesAndReleasesOverItsLimit) {
    building_trapst *stop = trap(trap_kind::track_stop);
    stop->build_stage = 0; // it works whatever its stage
    stop->track_flag = 40;
    stop->trigger_link(0);
    for (int i = 0; i < 40; ++i)
        stop->update_tick();
    EXPECT_EQ(stop->trap_flags, 0x2);
    stop->update_tick();
    EXPECT_EQ(stop->trap_flags, 0x1);
    stop->trigger_link(1);
    for (int i = 0; i < 40; ++i)
        stop->update_tick();
    EXPECT_EQ(stop->trap_flags, 0x5);
    stop->update_tick();
    EXPECT_EQ(stop->trap_flags, 0x0);
    EXPECT_EQ(stop->track_flag, 40);
}

TEST_F(BuildingTraps, AdventureTrapsNeedTheOption) {
    game_mode = 1;
    building_trapst *plate = trap(trap_kind::pressure_plate);
    plate->trigger.trigger_flags = 0x12;
    traps_test_targetst *gate = target();
    link(*plate, *gate);
    map->designation(10, 10, 0) |= 1;
    plate->update_tick();
    EXPECT_TRUE(gate->states.empty());
    dinit_options.adventure_flags[0] = 1u << DINIT_ADVENTURE_FLAG_ADVENTURER_TRAPS;
    plate->update_tick();
    EXPECT_EQ(gate->states, std::vector<int32_t>{0});
    EXPECT_EQ(plate->trap_state, 5);
    map->designation(10, 10, 0) &= ~7u;
    for (int i = 0; i < 3; ++i)
        plate->update_tick();
    EXPECT_EQ(gate->states.size(), 1u);
    plate->update_tick();
    EXPECT_EQ(gate->states, (std::vector<int32_t>{0, 1}));
}

} // namespace
