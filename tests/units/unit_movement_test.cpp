// The unit movement step: moving, momentum, re-planning, swapping, giving up.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "../support/creature_list.h"
#include "../support/test_map.h"
#include "colony/colony_state.h"
#include "core/announcement_type.h"
#include "core/announcements.h"
#include "core/creature_names.h"
#include "core/random.h"
#include "core/unit_item_queries.h"
#include "map/block_events.h"
#include "map/map_block.h"
#include "map/map_object.h"
#include "platform/screen_stack.h"
#include "raws/creatures/caste_movement.h"
#include "support/raw_text.h"
#include "support/temp_dir.h"
#include "buildings/building.h"
#include "buildings/building_factory.h"
#include "buildings/building_handler.h"
#include "core/social_services_standin.h"
#include "history/abstract_building.h"
#include "items/item.h"
#include "items/item_holders.h"
#include "items/item_kinds.h"
#include "items/item_web.h"
#include "raws/creatures/creature_flags.h"
#include "units/personality.h"
#include "units/unit.h"
#include "units/unit_movement.h"
#include "map/square_contents_throw.h"
#include "world/general_ref.h"
#include "world/region.h"
#include "world/world.h"

namespace {

std::vector<int32_t> movement_test_cancels;

class UnitMovement : public ::testing::Test {
protected:
    void SetUp() override {
        saved_mode_ = game_mode;
        game_mode = 0;
        creature_rawst &c = test_add_creature(world.raws.creatures, "TEST_WALKER");
        auto gait = std::make_unique<caste_gaitst>();
        gait->build_up_time = 3;   // momentum cap
        gait->max_turning_speed = 1; // turn floor
        gait_ = gait.get();
        c.caste[0]->body_info.gaits[0].push_back(std::move(gait));
        auto foot = std::make_unique<body_part_rawst>();
        flagarray_allocate(foot->flags, 6);
        flagarray_set(foot->flags, 10); // STANCE
        c.caste[0]->body_info.body_parts.push_back(std::move(foot));
        movement_test_cancels.clear();
        unit_cancel_job_standin_hook = [](unitst &, int32_t reason) { movement_test_cancels.push_back(reason); };
    }
    void TearDown() override {
        world.active_units.clear();
        unit_square_index().invalidate();
        world.raws.creatures.all.clear();
        unit_cancel_job_standin_hook = nullptr;
        game_mode = saved_mode_;
    }
    unitst &add_unit(int16_t x, int16_t y, int16_t z) {
        units_.push_back(std::make_unique<unitst>(true));
        unitst &u = *units_.back();
        u.id = static_cast<int32_t>(units_.size()) + 6;
        u.race = 0;
        u.caste = 0;
        u.pos_x = x, u.pos_y = y, u.pos_z = z;
        u.job = &job_;
        get_map_block(x, y, z)->occupancy[map_tile_index(x, y)] |= 0x8;
        world.active_units.push_back(&u);
        unit_square_index().invalidate();
        return u;
    }
    static void set_path(unitst &u, const std::vector<std::vector<int16_t>> &squares) {
        u.path = {};
        for (const auto &s : squares) {
            u.path.x.push_back(s[0]);
            u.path.y.push_back(s[1]);
            u.path.z.push_back(s[2]);
        }
    }

    caste_gaitst *gait_ = nullptr;
    jobst job_{true};
    std::vector<std::unique_ptr<unitst>> units_;

private:
    int32_t saved_mode_ = 0;
};

const test_map::levels_t open_room = {{"##########", "#........#", "#........#", "#........#", "#........#",
                                       "#........#", "##########"}};
const test_map::levels_t corridor = {{"########", "#......#", "########"}};

TEST_F(UnitMovement, MomentumGrowsToTheCapTurnsAndResets) {
    test_map map(open_room);
    unitst &u = add_unit(1, 5, 0);
    struct {
        int16_t x, y;
        int32_t momentum;
    } const walk[] = {{2, 5, 1}, {3, 5, 2}, {4, 5, 3}, {5, 5, 3}, // east to the cap
                      {6, 4, 2},                                   // north-east: above the floor, lowered
                      {7, 3, 3},                                   // straight on
                      {6, 3, 0}};                                  // west: reversed
    for (const auto &w : walk) {
        set_path(u, {{w.x, w.y, 0}});
        unit_movement_step(u, 10);
        ASSERT_EQ(u.pos_x, w.x);
        ASSERT_EQ(u.pos_y, w.y);
        EXPECT_EQ(u.movement_buildup, w.momentum) << w.x << "," << w.y;
    }
    // At the turn floor a 45-degree turn keeps the momentum.
    gait_->max_turning_speed = 3;
    for (int16_t x : {5, 4, 3})
        set_path(u, {{x, 3, 0}}), unit_movement_step(u, 10);
    EXPECT_EQ(u.movement_buildup, 3);
    set_path(u, {{2, 2, 0}});
    unit_movement_step(u, 10);
    EXPECT_EQ(u.movement_buildup, 3);
}

TEST_F(UnitMovement, NoiseIsRecordedInColonyPlay) {
    test_map map(open_room);
    unitst &u = add_unit(1, 1, 0);
    u.body_measures[0] = 70000;
    map_event_ring_clear();
    set_path(u, {{2, 1, 0}});
    unit_movement_step(u, 9);
    ASSERT_EQ(map_event_ring_entries().size(), 1u);
    EXPECT_EQ(map_event_ring_entries()[0].value, 70);
    set_path(u, {{3, 1, 0}});
    unit_movement_step(u, 30);
    EXPECT_EQ(map_event_ring_entries().size(), 1u) << "a slow pace makes no noise";
}

TEST_F(UnitMovement, AStalePathEndsWithPathBlockedAndNoLogLine) {
    test_map map(test_map::levels_t{{"########", "#...#..#", "########"}});
    ScopedWorkDir dir;
    unitst &u = add_unit(1, 1, 0);
    set_path(u, {{3, 1, 0}, {5, 1, 0}, {6, 1, 0}}); // two squares away, the rest behind a wall
    unit_movement_step(u, 10);
    EXPECT_EQ(u.pos_x, 1);
    EXPECT_TRUE(u.path.x.empty());
    EXPECT_EQ(movement_test_cancels, std::vector<int32_t>{unit_cancel_path_blocked});
    EXPECT_EQ(u.job, nullptr);
    EXPECT_TRUE(u.flags1 & unit_flag1_lying) << "it tried crawling past";
    EXPECT_TRUE(raw_test_log_lines(dir).empty()) << "a re-plan without a path logs nothing";
}

TEST_F(UnitMovement, ARePlanToTheOwnSquareLogsTheLoopLine) {
    test_map map(open_room);
    ScopedWorkDir dir;
    unitst &u = add_unit(1, 5, 0);
    job_.name = "Haul";
    set_path(u, {{3, 5, 0}, {1, 5, 0}});
    unit_movement_step(u, 10);
    std::string race;
    creature_caste_name(0, race, false, 0);
    const auto lines = raw_test_log_lines(dir);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "loop path fail: <same square> " + race +
                            ",Haul,1,5,0 -> 1,5,0: Id #7:Path Goal None:Station None at -30000,-30000,-30000");
}

TEST_F(UnitMovement, ARePlanAroundABlockerSplicesTheNewSteps) {
    test_map map(open_room);
    unitst &u = add_unit(1, 3, 0);
    unitst &blocker = add_unit(2, 3, 0);
    blocker.flags1 &= ~unit_flag1_may_be_displaced;
    set_path(u, {{2, 3, 0}, {3, 3, 0}, {4, 3, 0}});
    unit_movement_step(u, 10);
    EXPECT_EQ(u.pos_x, 2);
    EXPECT_NE(u.pos_y, 3) << "stepped around";
    ASSERT_GE(u.path.x.size(), 2u);
    EXPECT_EQ(u.path.x.back(), 4);
    EXPECT_TRUE(movement_test_cancels.empty());
}

TEST_F(UnitMovement, SwappingMovesTheBlockerBackAndEmptiesItsPath) {
    test_map map(corridor);
    unitst &u = add_unit(1, 1, 0);
    unitst &blocker = add_unit(2, 1, 0);
    blocker.flags1 |= unit_flag1_may_be_displaced;
    blocker.job = nullptr;
    set_path(u, {{2, 1, 0}, {3, 1, 0}});
    set_path(blocker, {{5, 1, 0}, {6, 1, 0}});
    unit_movement_step(u, 10);
    EXPECT_EQ(u.pos_x, 2);
    EXPECT_EQ(blocker.pos_x, 1);
    EXPECT_EQ(u.path.x, std::vector<int16_t>{3}) << "loses its first square only";
    EXPECT_TRUE(blocker.path.x.empty());
    EXPECT_FALSE(blocker.flags1 & unit_flag1_may_be_displaced);
    EXPECT_TRUE(map.occupancy(1, 1, 0) & 0x8);
    EXPECT_TRUE(map.occupancy(2, 1, 0) & 0x8);
    const auto *here = unit_square_index().at(2, 1, 0);
    ASSERT_NE(here, nullptr);
    EXPECT_EQ(here->front(), &u);
}

TEST_F(UnitMovement, AGhostNeitherTramplesNorPicksUpSpatter) {
    test_map map(open_room);
    for (bool ghost : {false, true}) {
        local_blockst &b = *map.block(2, 1, 0);
        map_block_add_material_spatter(b, 2, 1, 6, 0, 1, 200, false);
        unitst &u = add_unit(1, 1, 0);
        if (ghost)
            u.flags3 |= unit_flag3_ghost;
        set_path(u, {{2, 1, 0}});
        unit_movement_step(u, 10);
        EXPECT_EQ(u.pos_x, 2);
        EXPECT_EQ(u.contaminants.size(), ghost ? 0u : 1u) << ghost;
        if (!ghost) {
            EXPECT_EQ(u.contaminants[0]->size, (200 - 55) / 2);
            EXPECT_EQ(u.contaminants[0]->body_part, 0);
        }
        u.leave_tile_occupancy();
        world.active_units.clear();
        unit_square_index().invalidate();
    }
}

TEST_F(UnitMovement, AHeavyTreaderTramplesTheShrubItStepsOn) {
    test_map map({{"#####", "#.s.#", "#####"}}, {{'s', 34}}); // a living shrub
    world.raws.creatures.all[0]->caste[0]->misc[7] = 100;  // tramples every time
    unitst &u = add_unit(1, 1, 0);
    set_path(u, {{2, 1, 0}});
    unit_movement_step(u, 10);
    ASSERT_EQ(u.pos_x, 2);
    EXPECT_EQ(map.block(2, 1, 0)->tiletype[map_tile_index(2, 1)], 389); // a dead shrub
    u.leave_tile_occupancy();
    world.active_units.clear();
    unit_square_index().invalidate();
}

TEST_F(UnitMovement, TheSquareIndexKeepsActiveOrderThroughMoves) {
    test_map map(open_room);
    unitst &a = add_unit(3, 3, 0);
    unitst &b = add_unit(4, 3, 0);
    unitst &c = add_unit(3, 3, 0);
    b.move_to_tile(3, 3, 0, 1);
    const auto *here = unit_square_index().at(3, 3, 0);
    ASSERT_NE(here, nullptr);
    EXPECT_EQ(*here, (std::vector<unitst *>{&a, &b, &c}));
    EXPECT_EQ(unit_square_index().at(4, 3, 0), nullptr);
}

TEST_F(UnitMovement, ACitizenSpringsTheHiddenWebsOnItsSquare) {
    test_map map(open_room);
    const int32_t saved_civ = colony_state.civ_id;
    const uint8_t saved_enabled = announcements_enabled;
    const int32_t saved_flags = announcement_flags[static_cast<size_t>(announcement_type::TRIGGER_WEB)];
    colony_state.civ_id = 3;
    announcements_enabled = 1;
    announcement_flags[static_cast<size_t>(announcement_type::TRIGGER_WEB)] = announcement_flag_colony;
    for (bool citizen : {false, true}) {
        auto &webs = world.map_objects.hidden_webs;
        hidden_webst *here = webs.create();
        here->tiles_x = {5, 2};
        here->tiles_y = {5, 1};
        here->z = 0;
        hidden_webst *elsewhere = webs.create();
        elsewhere->tiles_x = {2};
        elsewhere->tiles_y = {1};
        elsewhere->z = 1; // same column, another level
        unitst &u = add_unit(1, 1, 0);
        if (citizen)
            u.civ_id = 3;
        const size_t reports = world.announcements.reports.size();
        set_path(u, {{2, 1, 0}});
        unit_movement_step(u, 10);
        EXPECT_EQ(u.pos_x, 2);
        if (citizen) {
            ASSERT_EQ(webs.size(), 1u);
            EXPECT_EQ(webs[0], elsewhere);
            ASSERT_EQ(world.announcements.reports.size(), reports + 1);
            const std::string &text = world.announcements.reports.back()->text;
            const std::string tail = " has become entangled in a hidden web!";
            ASSERT_GE(text.size(), tail.size());
            EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
        } else {
            EXPECT_EQ(webs.size(), 2u) << "only citizens spring hidden webs";
        }
        webs.clear();
        u.leave_tile_occupancy();
        world.active_units.clear();
        unit_square_index().invalidate();
    }
    colony_state.civ_id = saved_civ;
    announcements_enabled = saved_enabled;
    announcement_flags[static_cast<size_t>(announcement_type::TRIGGER_WEB)] = saved_flags;
}

TEST_F(UnitMovement, WalkingSmearsSpatterOnlyWhenTheModeSaysSo) {
    test_map map(open_room);
    const bool saved = unit_walking_spreads_spatter[0];
    for (bool spreads : {false, true}) {
        unit_walking_spreads_spatter[0] = spreads;
        local_blockst &b = *map.block(1, 1, 0);
        b.block_events.clear();
        map_block_add_material_spatter(b, 1, 1, 6, 0, 3, 200, false);
        unitst &u = add_unit(1, 1, 0);
        set_path(u, {{2, 1, 0}});
        unit_movement_step(u, 10);
        const auto &s = static_cast<const block_square_event_material_spatterst &>(*b.block_events.at(0));
        EXPECT_EQ(s.amount[static_cast<size_t>(map_tile_index(2, 1))], spreads ? 25 : 0) << spreads;
        u.leave_tile_occupancy();
        world.active_units.clear();
        unit_square_index().invalidate();
    }
    unit_walking_spreads_spatter[0] = saved;
}

// What breaking a building hands on: the feeling, the deed, the announcement and the curse's site.
struct movement_break_calls {
    std::vector<std::vector<int32_t>> deeds, curses, emotions;
};
movement_break_calls movement_test_break;

TEST_F(UnitMovement, BreakingABuildingFeelsReportsAnnouncesAndAsksForTheCurse) {
    test_map map(open_room);
    world.region = std::make_unique<regionst>();
    auto site = std::make_unique<world_sitest>();
    site->id = 5;
    auto hall = abstract_building_mead_hall_new();
    hall->id = 8;
    auto temple = abstract_building_temple_new();
    temple->id = 9;
    site->buildings.push_back(std::move(hall));
    site->buildings.push_back(std::move(temple));
    world.region->sites.push_back(std::move(site));
    buildingst *hall_room = building_create_by_type(building_type::civzone);
    hall_room->site_id = 5, hall_room->location_id = 8;
    buildingst *temple_room = building_create_by_type(building_type::civzone);
    temple_room->site_id = 5, temple_room->location_id = 9;

    const uint8_t saved_enabled = announcements_enabled;
    const size_t flag_slot = static_cast<size_t>(announcement_type::BUILDING_DESTROYED_OR_TOPPLED);
    const int32_t saved_flags = announcement_flags[flag_slot];
    announcements_enabled = 1;
    announcement_flags[flag_slot] = announcement_flag_colony;
    unit_building_break_hook = [](unitst &, int32_t call, int32_t a, int32_t b) {
        (call == 0 ? movement_test_break.deeds : movement_test_break.curses).push_back({a, b});
        return false;
    };
    social_services_hooks.add_emotion = [](unitst &, const emotion_paramsst &p) {
        movement_test_break.emotions.push_back({p.kind, p.strength});
    };
    using calls = std::vector<std::vector<int32_t>>;
    struct {
        int32_t type;
        int16_t mood;
        bool hidden;
        int32_t own_site, own_location;
        std::vector<buildingst *> rooms;
        const char *verb;
        calls emotions, deeds, curses;
    } const cases[] = {
        {building_type::door, 2, false, -1, -1, {}, " destroyed", {{77, 50}}, {{6, 0}}, {{-1, -1}}},
        {building_type::statue, 2, false, -1, -1, {}, " toppled", {{78, 25}}, {{7, 0}}, {{-1, -1}}},
        {building_type::statue, -1, false, 3, 4, {temple_room}, " toppled", {}, {{7, 0}}, {{3, 4}}},
        // Without a site of its own the first temple among its rooms counts.
        {building_type::statue, -1, false, -1, -1, {hall_room, temple_room}, " toppled", {}, {{7, 0}}, {{5, 9}}},
        {building_type::statue, -1, false, -1, -1, {hall_room}, " toppled", {}, {{7, 0}}, {{-1, -1}}},
        // Hidden from the player: no feeling, no deed, no name; the curse still asks.
        {building_type::door, 2, true, -1, -1, {}, " destroyed", {}, {}, {{-1, -1}}},
    };
    for (const auto &c : cases) {
        movement_test_break = {};
        buildingst *b = building_create_by_type(static_cast<int16_t>(c.type));
        ASSERT_NE(b, nullptr);
        b->x1 = b->x2 = 3, b->y1 = b->y2 = 3, b->z = 0;
        b->site_id = c.own_site, b->location_id = c.own_location;
        b->parents = c.rooms;
        unitst &u = add_unit(1, 3, 0);
        u.mood = c.mood;
        u.body_measures[4] = 1; // strong enough to harm it
        if (c.hidden)
            u.flags1 |= unit_flag1_hidden_in_ambush;
        u.building_to_destroy = b;
        set_path(u, {{2, 3, 0}, {3, 3, 0}});
        world.announcements.reports.clear(); // repeated texts would merge
        std::string name, who;
        b->get_name(name); // the broken building is gone after the step
        u.get_name_phrase(who);
        unit_movement_step(u, 10);
        EXPECT_EQ(u.pos_x, 1) << "breaking ends the step";
        EXPECT_EQ(movement_test_break.emotions, c.emotions) << c.type << " " << c.mood;
        EXPECT_EQ(movement_test_break.deeds, c.deeds);
        EXPECT_EQ(movement_test_break.curses, c.curses);
        ASSERT_EQ(world.announcements.reports.size(), 1u);
        EXPECT_EQ(world.announcements.reports.back()->text,
                  name + c.verb + (c.hidden ? std::string() : " by " + who) + ".");
        world.buildings->delete_building(b);
        u.leave_tile_occupancy();
        world.active_units.clear();
        unit_square_index().invalidate();
    }
    world.buildings->delete_building(hall_room);
    world.buildings->delete_building(temple_room);
    world.region.reset();
    announcements_enabled = saved_enabled;
    announcement_flags[flag_slot] = saved_flags;
    unit_building_break_hook = nullptr;
    social_services_hooks.add_emotion = nullptr;
}

// The adventurer riding a flying item: fast enough, it leaps on as a flying
// unit; slower, it falls prone and walks on.
class UnitMovementLeap : public UnitMovement {
protected:
    void SetUp() override {
        UnitMovement::SetUp();
        game_mode = 1;
    }
    void TearDown() override {
        world.projectiles.clear();
        world.items.clear();
        UnitMovement::TearDown();
    }
    // The ridden item with a rider reference to the unit (and optionally a
    // second rider), flying with the given velocity.
    itemst &ride(unitst &u, int32_t vx, bool second_rider) {
        auto owned = std::make_unique<item_woodst>(true);
        owned->id = 40;
        itemst &item = *owned;
        world.items.insert(std::move(owned));
        item.flags2 |= 0x1;
        for (int32_t id : {u.id, second_rider ? 99 : -2}) {
            if (id == -2)
                continue;
            auto rider = general_ref_create_by_type(57);
            rider->set_id(id);
            item.general_refs.push_back(std::move(rider));
        }
        auto flight = std::make_unique<proj_itemst>();
        flight->id = 70;
        flight->kind = 0;
        flight->flight.velocity[0] = vx;
        flight->flight.velocity[2] = 3;
        auto ref = general_ref_create_by_type(12);
        ref->set_id(70);
        item.general_refs.push_back(std::move(ref));
        world.projectiles.push_back(std::move(flight));
        u.riding_item_id = 40;
        u.flags3 |= 0x80000;
        return item;
    }
    static bool has_ref(const itemst &item, int32_t type, int32_t id) {
        for (const auto &r : item.general_refs)
            if (r->get_type() == type && r->get_id() == id)
                return true;
        return false;
    }
};

TEST_F(UnitMovementLeap, AFastItemThrowsTheAdventurerOnAsAFlyingUnit) {
    test_map map(open_room);
    unitst &u = add_unit(2, 2, 0);
    itemst &item = ride(u, -10000, false);
    u.movement_buildup = 2;
    u.aux54 = 4;
    u.held_tile = unit_posst{2, 1, 0};
    u.grips.push_back(std::make_unique<unit_gripst>());
    set_path(u, {{3, 2, 0}, {4, 2, 0}});
    unit_movement_step(u, 10);
    EXPECT_EQ(u.flags3 & 0x180000u, 0u);
    EXPECT_EQ(u.riding_item_id, -1);
    EXPECT_FALSE(has_ref(item, 57, u.id));
    EXPECT_EQ(item.flags2 & 0x1, 0u) << "no rider is left";
    ASSERT_EQ(world.projectiles.size(), 2u);
    const auto *leap = dynamic_cast<const proj_unitst *>(world.projectiles.back().get());
    ASSERT_NE(leap, nullptr);
    EXPECT_EQ(leap->kind, 1);
    EXPECT_EQ(leap->unit, &u);
    EXPECT_EQ(leap->flight.flags, 0x311u);
    EXPECT_EQ(leap->flight.cur_x, 3);
    EXPECT_EQ(leap->flight.origin_y, 2);
    EXPECT_EQ(leap->flight.velocity[0], -10000);
    EXPECT_EQ(leap->flight.velocity[2], 3);
    EXPECT_EQ(u.pos_x, 3);
    EXPECT_TRUE(u.flags1 & 0x10000);
    EXPECT_FALSE(u.flags1 & unit_flag1_lying);
    EXPECT_EQ(u.movement_buildup, 0);
    EXPECT_EQ(u.aux54, 0);
    EXPECT_EQ(u.held_tile.x, coord_unset);
    EXPECT_TRUE(u.grips.empty());
    EXPECT_FALSE(map.occupancy(2, 2, 0) & 0x18) << "it left its square";
    EXPECT_FALSE(map.occupancy(3, 2, 0) & 0x18) << "a flying unit marks no square";
    EXPECT_EQ(u.path.x.size(), 2u) << "the step ends with the leap";
}

TEST_F(UnitMovementLeap, ASlowItemOrAWallAheadLeavesTheAdventurerProne) {
    struct {
        int32_t vx;
        int16_t next_x; // 0: the wall
        bool second_rider;
    } const cases[] = {{9999, 2, false}, {20000, 0, true}};
    for (const auto &c : cases) {
        test_map map(open_room);
        unitst &u = add_unit(1, 2, 0);
        itemst &item = ride(u, c.vx, c.second_rider);
        set_path(u, {{c.next_x, 2, 0}});
        unit_movement_step(u, 10);
        EXPECT_EQ(world.projectiles.size(), 1u) << "no leap";
        EXPECT_EQ(u.riding_item_id, -1);
        EXPECT_TRUE(u.flags1 & unit_flag1_lying);
        EXPECT_FALSE(u.flags1 & 0x10000);
        EXPECT_FALSE(has_ref(item, 57, u.id));
        EXPECT_EQ((item.flags2 & 0x1) != 0, c.second_rider) << "kept while another rider remains";
        EXPECT_EQ(u.pos_x, c.next_x ? c.next_x : 1) << "it crawls on where it can";
        world.projectiles.clear();
        world.items.clear();
        u.leave_tile_occupancy();
        world.active_units.clear();
        unit_square_index().invalidate();
    }
}

// Open webs on the square a unit steps onto, and hidden webs laying theirs.
class UnitMovementWebs : public UnitMovement {
protected:
    void SetUp() override {
        UnitMovement::SetUp();
        world.raws.creatures.all[0]->name[0] = "walker";
        world.announcements.reports.clear(); // left by earlier tests
        saved_enabled_ = announcements_enabled;
        saved_flags_ = announcement_flags[slot()];
        announcements_enabled = 1;
        announcement_flags[slot()] = announcement_flag_colony | announcement_flag_adventure;
    }
    void TearDown() override {
        while (!world.items.empty())
            item_delete(world.items.back().get(), true);
        world.map_objects.hidden_webs.clear();
        world.announcements.reports.clear();
        announcements_enabled = saved_enabled_;
        announcement_flags[slot()] = saved_flags_;
        UnitMovement::TearDown();
    }
    static size_t slot() { return static_cast<size_t>(announcement_type::CAUGHT_IN_WEB); }
    static caste_rawst &caste0() { return *world.raws.creatures.all[0]->caste[0]; }
    // The loose webs lying on the square, oldest first.
    static std::vector<itemst *> webs_at(int16_t x, int16_t y, int16_t z) {
        std::vector<itemst *> out;
        for (const auto &item : world.items)
            if (item->get_type() == item_type_thread && (item->flags & item_flag_bit9) &&
                (item->flags & item_flag_on_ground) && item->x == x && item->y == y && item->z == z)
                out.push_back(item.get());
        return out;
    }
    static bool thick(const itemst *web) { return static_cast<const item_threadst &>(*web).web_thick != 0; }
    std::vector<std::string> texts() const {
        std::vector<std::string> out;
        for (const auto &r : world.announcements.reports)
            out.push_back(r->text);
        return out;
    }

private:
    uint8_t saved_enabled_ = 0;
    int32_t saved_flags_ = 0;
};

TEST_F(UnitMovementWebs, WebsCatchOnlyWhileTheyHoldAndGoUnlessTheUnitIsSpared) {
    struct {
        const char *what;
        std::vector<bool> webs; // thick or thin, laid in this order
        bool webimmune, wagon, collecting, adventurer;
        const char *caught; // the text, or null when nothing holds the unit
        bool torn;
    } const cases[] = {
        {"thick", {true}, false, false, false, false, "The walker is caught up in the web!", true},
        {"thin", {false}, false, false, false, false, nullptr, true},
        {"thin and thick", {false, true}, false, false, false, false, "The walker is caught up in the web!", true},
        {"immune caste", {true}, true, false, false, false, nullptr, false},
        {"wagon", {true}, false, true, false, false, nullptr, false},
        {"collecting webs", {true, false}, false, false, true, false, nullptr, false},
        {"adventurer", {true}, false, false, false, true, "You are caught up in the web!", true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        test_map map(open_room);
        game_mode = c.adventurer ? 1 : 0;
        flagarray_clear(caste0().flags, caste_flag_webimmune);
        if (c.webimmune)
            flagarray_set(caste0().flags, caste_flag_webimmune);
        job_.job_type = c.collecting ? 12 : -1;
        unitst &u = add_unit(2, 2, 0);
        if (c.wagon)
            u.flags3 |= unit_flag3_wagon;
        for (bool t : c.webs)
            ASSERT_NE(item_make_web(0, 3, t, 3, 2, 0), nullptr);
        itemst *beside = item_make_web(0, 3, true, 4, 2, 0); // same block, another square
        set_path(u, {{3, 2, 0}});
        unit_movement_step(u, 10);
        ASSERT_EQ(u.pos_x, 3);
        if (c.caught) {
            EXPECT_EQ(texts(), std::vector<std::string>{c.caught});
            EXPECT_GE(u.web_counter, 50);
            EXPECT_LT(u.web_counter, 100) << "one holding web, one growth";
        } else {
            EXPECT_TRUE(texts().empty());
            EXPECT_EQ(u.web_counter, 0);
        }
        EXPECT_EQ(webs_at(3, 2, 0).size(), c.torn ? 0u : c.webs.size());
        EXPECT_EQ(webs_at(4, 2, 0), std::vector<itemst *>{beside});

        while (!world.items.empty())
            item_delete(world.items.back().get(), true);
        world.announcements.reports.clear();
        u.leave_tile_occupancy();
        world.active_units.clear();
        unit_square_index().invalidate();
    }
}

TEST_F(UnitMovementWebs, EachHoldingWebAddsFiftyToNinetyNine) {
    random_seed_from_clock(1234);
    test_map map(open_room);
    unitst &u = add_unit(2, 2, 0);
    std::vector<int32_t> growths;
    for (int i = 0; i < 40; ++i) {
        const int16_t next = i % 2 ? 2 : 3;
        item_make_web(0, 3, true, next, 2, 0);
        const int32_t before = u.web_counter;
        set_path(u, {{next, 2, 0}});
        unit_movement_step(u, 10);
        ASSERT_EQ(u.pos_x, next);
        growths.push_back(u.web_counter - before);
    }
    for (int32_t g : growths) {
        EXPECT_GE(g, 50);
        EXPECT_LE(g, 99);
    }
    EXPECT_NE(*std::min_element(growths.begin(), growths.end()), *std::max_element(growths.begin(), growths.end()));
    EXPECT_TRUE(world.items.empty());
}

// A citizen springing a hidden web: the spinner's webs are laid where one
// fits, and the one under the citizen catches it at once.
TEST_F(UnitMovementWebs, ASprungHiddenWebLaysItsWebsWhereTheyFit) {
    test_map map(open_room);
    const int32_t saved_civ = colony_state.civ_id;
    colony_state.civ_id = 3;
    caste0().webber_mat = {0, 3};
    flagarray_set(caste0().flags, caste_flag_thickweb);
    itemst *old = item_make_web(0, 3, false, 5, 1, 0);  // already webbed: no second one
    itemst *other = item_make_web(0, 4, false, 4, 1, 0); // another silk does not count
    hidden_webst *web = world.map_objects.hidden_webs.create();
    web->tiles_x = {0, 2, 4, 5}; // (0, 1) is wall
    web->tiles_y = {1, 1, 1, 1};
    web->z = 0;
    web->race = 0;
    web->caste = 0;
    unitst &u = add_unit(1, 1, 0);
    u.civ_id = 3;
    set_path(u, {{2, 1, 0}});
    unit_movement_step(u, 10);
    ASSERT_EQ(u.pos_x, 2);
    EXPECT_TRUE(world.map_objects.hidden_webs.empty());
    EXPECT_TRUE(webs_at(0, 1, 0).empty());
    EXPECT_TRUE(webs_at(2, 1, 0).empty()) << "torn by the unit it caught";
    EXPECT_GE(u.web_counter, 50);
    const auto at4 = webs_at(4, 1, 0);
    ASSERT_EQ(at4.size(), 2u);
    EXPECT_EQ(at4[0], other);
    EXPECT_TRUE(thick(at4[1]));
    EXPECT_EQ(at4[1]->get_material_type(), 0);
    EXPECT_EQ(at4[1]->get_material_index(), 3);
    EXPECT_EQ(webs_at(5, 1, 0), std::vector<itemst *>{old});
    colony_state.civ_id = saved_civ;
}

TEST_F(UnitMovementWebs, SpringingLaysThinWebsOrNoneByTheSpinner) {
    test_map map(open_room);
    struct {
        material_refst silk;
        bool race_valid;
        size_t laid;
    } const cases[] = {{{0, 3}, true, 2}, {{-1, -1}, true, 0}, {{0, 3}, false, 0}};
    for (const auto &c : cases) {
        caste0().webber_mat = c.silk;
        hidden_webst web;
        web.tiles_x = {3, 4};
        web.tiles_y = {4, 4, 4}; // a damaged record: the longer list is cut short
        web.z = 0;
        web.race = c.race_valid ? 0 : 7;
        web.spring();
        size_t laid = 0;
        for (int16_t x : {3, 4}) {
            for (const itemst *w : webs_at(x, 4, 0)) {
                EXPECT_FALSE(thick(w)) << "the caste spins no thick webs";
                ++laid;
            }
        }
        EXPECT_EQ(laid, c.laid);
        while (!world.items.empty())
            item_delete(world.items.back().get(), true);
    }
}

} // namespace
