// The unit movement step: moving, momentum, re-planning, swapping, giving up.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../support/creature_list.h"
#include "../support/test_map.h"
#include "colony/colony_state.h"
#include "core/announcement_type.h"
#include "core/announcements.h"
#include "core/creature_names.h"
#include "core/unit_item_queries.h"
#include "map/block_events.h"
#include "map/map_block.h"
#include "map/map_object.h"
#include "platform/screen_stack.h"
#include "raws/creatures/caste_movement.h"
#include "support/raw_text.h"
#include "support/temp_dir.h"
#include "units/unit.h"
#include "units/unit_movement.h"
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

} // namespace
