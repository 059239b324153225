#include "core/announcements.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "jobs/job.h"
#include "platform/screen_stack.h"
#include "simulation/calendar.h"
#include "support/temp_dir.h"
#include "units/unit.h"
#include "world/world.h"

namespace {

struct recenter_callst {
    int16_t x, y, z;
    bool pause;
};
std::vector<recenter_callst> recenter_calls;
void record_recenter(int16_t x, int16_t y, int16_t z, bool pause) {
    recenter_calls.push_back({x, y, z, pause});
}

class AnnouncementPoster : public ::testing::Test {
protected:
    void SetUp() override {
        saved_flags_ = announcement_flags;
        saved_mode_ = game_mode;
        announcement_flags.fill(0);
        announcements_enabled = 1;
        game_mode = 0;
        calendar_year = 105;
        calendar_year_tick = 20000;
        recenter_calls.clear();
        announcement_pause_recenter_handler = record_recenter;
        unit_a = std::make_unique<unitst>(true);
        unit_b = std::make_unique<unitst>(true);
    }
    void TearDown() override {
        world.active_units.clear();
        store.clear();
        announcement_flags = saved_flags_;
        game_mode = saved_mode_;
        announcements_enabled = 0;
        announcement_pause_recenter_handler = nullptr;
    }

    announcement_paramsst params(announcement_type type) {
        announcement_paramsst p;
        announcement_params_init(p);
        p.type = static_cast<int16_t>(type);
        return p;
    }
    void set_flags(announcement_type type, int32_t flags) { announcement_flags[static_cast<size_t>(type)] = flags; }
    std::string gamelog() const { return dir.read("gamelog.txt"); }

    ScopedWorkDir dir;
    announcement_storest store;
    std::unique_ptr<unitst> unit_a, unit_b;
    std::array<int32_t, announcement_type_count> saved_flags_{};
    int32_t saved_mode_ = -1;
};

const std::string two_lines = std::string(60, 'a') + " " + std::string(30, 'b');

} // namespace

TEST_F(AnnouncementPoster, ParamsStartValues) {
    announcement_paramsst p;
    p.type = 9;
    p.unit1 = unit_a.get();
    p.pos_x = 4;
    announcement_params_init(p);
    EXPECT_EQ(p.type, -1);
    EXPECT_EQ(p.color, 7);
    EXPECT_FALSE(p.bright);
    EXPECT_EQ(p.pos_x, -30000);
    EXPECT_EQ(p.pos_z, -30000);
    EXPECT_EQ(p.duration, 0);
    EXPECT_EQ(p.unit1, nullptr);
    EXPECT_EQ(p.id_pair[1], -1);
    EXPECT_EQ(p.unit_id, -1);
    EXPECT_EQ(p.flags, 0);
}

TEST_F(AnnouncementPoster, TypeEnabledByMode) {
    set_flags(announcement_type::ERA_CHANGE, announcement_flag_adventure);
    set_flags(announcement_type::FALL_OVER, announcement_flag_unit_report_active);
    EXPECT_FALSE(announcement_type_enabled(announcement_flags, 1));
    EXPECT_TRUE(announcement_type_enabled(announcement_flags, 109));
    game_mode = 1;
    EXPECT_TRUE(announcement_type_enabled(announcement_flags, 1));
    EXPECT_FALSE(announcement_type_enabled(announcement_flags, 109));
    EXPECT_FALSE(announcement_type_enabled(announcement_flags, -1));
    EXPECT_FALSE(announcement_type_enabled(announcement_flags, 335));
}

TEST_F(AnnouncementPoster, ColonyRepeatMergesAndLogsCount) {
    set_flags(announcement_type::MIGRANT_ARRIVAL, announcement_flag_colony);
    announcement_paramsst p = params(announcement_type::MIGRANT_ARRIVAL);
    p.duration = 2000;
    add_announcement(store, two_lines, p);
    ASSERT_EQ(store.reports.size(), 2u);
    EXPECT_EQ(store.reports[1]->flags, report_flag_continuation | report_flag_announcement);
    EXPECT_EQ(store.announcements.size(), 2u);
    EXPECT_EQ(store.display_countdown, 2000);
    EXPECT_EQ(store.reports[0]->year, 105);
    EXPECT_EQ(store.reports[0]->year_tick, 20000);

    store.display_countdown = 0;
    store.reports[1]->display_time = 3;
    add_announcement(store, two_lines, p);
    ASSERT_EQ(store.reports.size(), 2u);
    EXPECT_EQ(store.reports[1]->repeat_count, 1);
    EXPECT_EQ(store.reports[1]->display_time, 100);
    EXPECT_EQ(store.reports[0]->repeat_count, 0);
    EXPECT_EQ(store.display_countdown, 2000);
    add_announcement(store, two_lines, p);
    EXPECT_EQ(store.reports[1]->repeat_count, 2);
    EXPECT_EQ(gamelog(), two_lines + "\r\nx2\r\nx3\r\n");

    // A different text is a new announcement again.
    add_announcement(store, "Something else.", p);
    EXPECT_EQ(store.reports.size(), 3u);
}

TEST_F(AnnouncementPoster, AdventureRepeatsAreNotMerged) {
    game_mode = 1;
    set_flags(announcement_type::CURRENT_DATE, announcement_flag_adventure);
    for (int i = 0; i < 3; ++i)
        add_announcement(store, "It is spring.", params(announcement_type::CURRENT_DATE));
    EXPECT_EQ(store.reports.size(), 3u);
    EXPECT_EQ(store.announcements.size(), 3u);
    EXPECT_EQ(gamelog(), "It is spring.\r\nIt is spring.\r\nIt is spring.\r\n");
}

TEST_F(AnnouncementPoster, RepeatStillOpensBoxAndPausesAndRecentres) {
    set_flags(announcement_type::MEGABEAST_ARRIVAL,
              announcement_flag_colony | announcement_flag_box | announcement_flag_pause | announcement_flag_recenter);
    announcement_paramsst p = params(announcement_type::MEGABEAST_ARRIVAL);
    p.pos_x = 10;
    p.pos_y = 11;
    p.pos_z = 12;
    p.color = 4;
    p.bright = true;
    add_announcement(store, "A beast has come!", p);
    add_announcement(store, "A beast has come!", p);
    EXPECT_EQ(store.reports.size(), 1u);
    ASSERT_EQ(store.popups.size(), 2u);
    EXPECT_EQ(store.popups[1]->text, "A beast has come!");
    EXPECT_EQ(store.popups[1]->color, 4);
    EXPECT_TRUE(store.popups[1]->bright);
    ASSERT_EQ(recenter_calls.size(), 2u);
    EXPECT_EQ(recenter_calls[1].x, 10);
    EXPECT_EQ(recenter_calls[1].z, 12);
    EXPECT_TRUE(recenter_calls[1].pause);

    // Pause alone stops the game without moving the view.
    set_flags(announcement_type::CITIZEN_DEATH, announcement_flag_colony | announcement_flag_pause);
    p.type = static_cast<int16_t>(announcement_type::CITIZEN_DEATH);
    add_announcement(store, "Someone died.", p);
    ASSERT_EQ(recenter_calls.size(), 3u);
    EXPECT_EQ(recenter_calls[2].x, -30000);
    EXPECT_TRUE(recenter_calls[2].pause);
    // Outside colony play nothing moves.
    game_mode = 1;
    add_announcement(store, "Someone died.", p);
    EXPECT_EQ(recenter_calls.size(), 3u);
}

TEST_F(AnnouncementPoster, EmptyTextIsLoggedAndLineEndsAloneAreNeverARepeat) {
    set_flags(announcement_type::ERA_CHANGE, announcement_flag_colony | announcement_flag_box);
    add_announcement(store, "", params(announcement_type::ERA_CHANGE));
    EXPECT_EQ(dir.read("errorlog.txt"), "Empty announcement 1\r\n");
    EXPECT_TRUE(store.popups.empty());

    // With no reports at all, and with some: a text that wraps to no lines
    // makes no report, touches no earlier one and logs nothing.
    add_announcement(store, "&r", params(announcement_type::ERA_CHANGE));
    EXPECT_TRUE(store.reports.empty());
    add_announcement(store, "An age ends.", params(announcement_type::ERA_CHANGE));
    add_announcement(store, "&r&r", params(announcement_type::ERA_CHANGE));
    ASSERT_EQ(store.reports.size(), 1u);
    EXPECT_EQ(store.reports[0]->repeat_count, 0);
    EXPECT_EQ(gamelog(), "An age ends.\r\n");
    EXPECT_EQ(store.popups.size(), 3u); // the box still shows what was posted
}

TEST_F(AnnouncementPoster, DroppedWithoutAGameOrOutOfRange) {
    set_flags(announcement_type::ERA_CHANGE, announcement_flag_colony);
    announcements_enabled = 0;
    add_announcement(store, "x", params(announcement_type::ERA_CHANGE));
    announcements_enabled = 1;
    announcement_paramsst p = params(announcement_type::ERA_CHANGE);
    for (int16_t bad : {-1, 335, 30000}) {
        p.type = bad;
        add_announcement(store, "x", p);
    }
    // Types past the tokens still have flag words.
    announcement_flags[334] = announcement_flag_colony;
    p.type = 334;
    add_announcement(store, "y", p);
    ASSERT_EQ(store.reports.size(), 1u);
    EXPECT_EQ(store.reports[0]->type, 334);
    EXPECT_EQ(dir.read("errorlog.txt"), "");
}

TEST_F(AnnouncementPoster, UnitReportNeedsAUnitAndStaysOutOfTheList) {
    set_flags(announcement_type::COMBAT_DODGE, announcement_flag_unit_report);
    announcement_paramsst p = params(announcement_type::COMBAT_DODGE);
    add_announcement(store, "The cat jumps away!", p);
    EXPECT_TRUE(store.reports.empty());
    EXPECT_EQ(gamelog(), "");

    p.unit1 = unit_a.get();
    p.unit2 = unit_b.get();
    add_announcement(store, "The cat jumps away!", p);
    ASSERT_EQ(store.reports.size(), 1u);
    EXPECT_TRUE(store.announcements.empty());
    const int32_t id = store.reports[0]->id;
    EXPECT_EQ(unit_a->reports[0].report_ids, std::vector<int32_t>{id});
    EXPECT_EQ(unit_b->reports[0].report_ids, std::vector<int32_t>{id});
    EXPECT_EQ(unit_a->reports[0].last_year, 105);
    EXPECT_EQ(unit_a->reports[0].last_tick, 20000);
    EXPECT_EQ(store.new_report_flags, new_report_combat);
    EXPECT_EQ(gamelog(), "The cat jumps away!\r\n");

    // Sparring and hunting pick their own lists.
    jobst hunt(true);
    hunt.job_type = job_type_hunt;
    unit_b->job = &hunt;
    p.flags = announcement_param_sparring;
    add_announcement(store, "A spar.", p);
    EXPECT_EQ(unit_a->reports[1].report_ids.size(), 1u);
    EXPECT_EQ(unit_b->reports[1].report_ids.size(), 1u);
    p.flags = 0;
    add_announcement(store, "A hunt.", p);
    EXPECT_EQ(unit_a->reports[0].report_ids.size(), 2u);
    EXPECT_EQ(unit_b->reports[2].report_ids.size(), 1u);
    EXPECT_EQ(store.new_report_flags, new_report_combat | new_report_sparring | new_report_hunting);
    unit_b->job = nullptr;

    // Units hidden from the player: dropped when every named unit is hidden.
    unit_a->flags1 |= unit_flag1_hidden_in_ambush;
    p.unit2 = nullptr;
    add_announcement(store, "Unseen.", p);
    EXPECT_EQ(store.reports.size(), 3u);
    p.unit2 = unit_b.get();
    add_announcement(store, "Half seen.", p);
    EXPECT_EQ(store.reports.size(), 4u);
}

TEST_F(AnnouncementPoster, ActiveReportsGoToRecentListsOnly) {
    set_flags(announcement_type::FALL_OVER, announcement_flag_unit_report_active);
    announcement_paramsst p = params(announcement_type::FALL_OVER);
    p.unit1 = unit_a.get();
    add_announcement(store, "It falls over.", p);
    EXPECT_TRUE(store.reports.empty()); // no list of the unit is recent

    unit_a->reports[1] = {{5}, 105, 19600}; // sparring, 400 ticks ago: recent
    unit_a->reports[2] = {{6}, 105, 19400}; // hunting, 600 ticks ago: stale
    unit_a->reports[0] = {{7}, 104, 20000}; // combat, last year: stale
    add_announcement(store, "It falls over.", p);
    ASSERT_EQ(store.reports.size(), 1u);
    const int32_t id = store.reports[0]->id;
    EXPECT_EQ(unit_a->reports[1].report_ids, (std::vector<int32_t>{5, id}));
    EXPECT_EQ(unit_a->reports[1].last_tick, 20000);
    EXPECT_EQ(unit_a->reports[2].report_ids, std::vector<int32_t>{6});
    EXPECT_EQ(unit_a->reports[0].report_ids, std::vector<int32_t>{7});
    EXPECT_EQ(store.new_report_flags, new_report_sparring);

    // Filed as a unit report and as an active one, a line reaches a list once.
    set_flags(announcement_type::FALL_OVER, announcement_flag_unit_report | announcement_flag_unit_report_active);
    p.unit2 = unit_a.get();
    add_announcement(store, "It falls over again.", p);
    const int32_t id2 = store.reports.back()->id;
    EXPECT_EQ(unit_a->reports[0].report_ids, (std::vector<int32_t>{7, id2}));
    EXPECT_EQ(unit_a->reports[1].report_ids, (std::vector<int32_t>{5, id, id2}));
}

TEST_F(AnnouncementPoster, AdventurePerception) {
    game_mode = 1;
    unitst adventurer(true);
    world.active_units.push_back(&adventurer);
    set_flags(announcement_type::FALL_OVER, announcement_flag_adventure);
    set_flags(announcement_type::CREATURE_SOUND, announcement_flag_adventure);
    announcement_paramsst p = params(announcement_type::FALL_OVER);
    p.pos_x = 3;
    p.pos_y = 4;
    p.pos_z = 5;
    add_announcement(store, "Far away.", p); // an unseen tile: dropped
    EXPECT_TRUE(store.reports.empty());
    p.unit2 = &adventurer;
    add_announcement(store, "You fall over.", p);
    EXPECT_EQ(store.reports.size(), 1u);
    p.unit2 = nullptr;
    p.type = static_cast<int16_t>(announcement_type::CREATURE_SOUND);
    add_announcement(store, "You hear a howl.", p);
    EXPECT_EQ(store.reports.size(), 2u);
    p = params(announcement_type::FALL_OVER);
    add_announcement(store, "Nowhere in particular.", p);
    EXPECT_EQ(store.reports.size(), 3u);
    EXPECT_EQ(store.announcements.size(), 3u);

    // Posted while the adventurer is out: marked, and no box.
    set_flags(announcement_type::FALL_OVER, announcement_flag_adventure | announcement_flag_box);
    adventurer.unconscious = 10;
    add_announcement(store, "Something happens.", p);
    EXPECT_EQ(store.reports.back()->flags, report_flag_unconscious | report_flag_announcement);
    EXPECT_TRUE(store.popups.empty());
}

TEST_F(AnnouncementPoster, GlyphLinesWrapNarrower) {
    set_flags(announcement_type::REGULAR_CONVERSATION, announcement_flag_colony);
    announcement_paramsst p = params(announcement_type::REGULAR_CONVERSATION);
    const std::string text = std::string(40, 'x') + " " + std::string(30, 'y');
    add_announcement(store, text, p);
    EXPECT_EQ(store.reports.size(), 1u);
    p.unit_id = 77;
    p.id_pair = {3, 4};
    add_announcement(store, text + "!", p);
    ASSERT_EQ(store.reports.size(), 3u);
    EXPECT_EQ(store.reports[2]->unit_id, 77);
    EXPECT_EQ(store.reports[2]->id_pair[1], 4);
}

TEST_F(AnnouncementPoster, CapDeletesTheOldestReport) {
    set_flags(announcement_type::ERA_CHANGE, announcement_flag_colony);
    for (int i = 0; i < announcement_report_cap; ++i)
        add_announcement(store, "Line " + std::to_string(i), params(announcement_type::ERA_CHANGE));
    ASSERT_EQ(store.reports.size(), 3000u);
    EXPECT_EQ(store.announcements.front()->text, "Line 0");
    add_announcement(store, "Line 3000", params(announcement_type::ERA_CHANGE));
    EXPECT_EQ(store.reports.size(), 3000u);
    EXPECT_EQ(store.reports.front()->text, "Line 1");
    EXPECT_EQ(store.announcements.size(), 3000u);
    EXPECT_EQ(store.announcements.front()->text, "Line 1");
    EXPECT_EQ(store.announcements.back()->id, 3000);
}

// Adding a screen during colony play marks every line as already shown.
TEST_F(AnnouncementPoster, NewScreenInColonyPlayResetsDisplayTimes) {
    set_flags(announcement_type::ERA_CHANGE, announcement_flag_colony);
    announcement_paramsst p = params(announcement_type::ERA_CHANGE);
    p.duration = 500;
    add_announcement(world.announcements, "An age ends.", p);
    ASSERT_EQ(world.announcements.reports.back()->display_time, 100);
    game_mode = 1;
    screen_stack_add(new viewscreenst, 2);
    EXPECT_EQ(world.announcements.reports.back()->display_time, 100);
    game_mode = 0;
    screen_stack_add(new viewscreenst, 2);
    EXPECT_EQ(world.announcements.reports.back()->display_time, 0);
    EXPECT_EQ(world.announcements.display_countdown, 0);
    screen_stack.clear();
    world.announcements.clear();
}
