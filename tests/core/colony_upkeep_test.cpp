#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "../support/fresh_world.h"
#include "buildings/building.h"
#include "buildings/building_workshop.h"
#include "buildings/building_factory.h"
#include "buildings/building_handler.h"
#include "colony/colony_state.h"
#include "colony/mandate.h"
#include "core/announcements.h"
#include "core/colony_upkeep.h"
#include "core/unit_item_queries.h"
#include "platform/screen_stack.h"
#include "core/skill_labor.h"
#include "core/social_services_standin.h"
#include "items/item_containment.h"
#include "items/item_kinds.h"
#include "jobs/job.h"
#include "jobs/job_item_ref.h"
#include "units/personality.h"
#include "units/unit.h"
#include "units/unit_records.h"
#include "world/general_ref.h"

namespace {

class ColonyUpkeep : public FreshWorld {
protected:
    void SetUp() override {
        FreshWorld::SetUp();
        colony_state.made_item_types.clear();
        colony_state.made_item_subtypes.clear();
        colony_state.made_mat_types.clear();
        colony_state.made_mat_indexes.clear();
        colony_state.made_counts.clear();
        colony_state.made_countdown = 0;
        colony_state.colony_flags = 0;
        colony_state.job_report_level = 0;
        colony_state.job_upkeep_requested = false;
        social_services_hooks.add_emotion = [this](unitst &unit, const emotion_paramsst &params) {
            emotions.emplace_back(unit.id, params.kind, params.strength);
        };
    }
    void TearDown() override {
        social_services_hooks.add_emotion = nullptr;
        FreshWorld::TearDown();
    }

    std::vector<std::tuple<int32_t, int32_t, int32_t>> emotions; // unit id, kind, strength
};

unitst &upkeep_test_unit(int16_t profession = profession_standard) {
    unitst *unit = unit_new();
    unit->profession = profession;
    world.active_units.push_back(unit);
    return *unit;
}

void upkeep_test_skill(unitst &unit, int16_t skill, int32_t rating) {
    unit_mindst *mind = unit.current_mind ? unit.current_mind : unit_add_mind(unit);
    auto s = std::make_unique<unit_skillst>();
    s->id = skill;
    s->rating = rating;
    mind->skills.push_back(std::move(s));
}

jobst &upkeep_test_job(building_actualst &building, int16_t type = 1, int32_t flags = 0) {
    auto *job = new jobst(false);
    job->job_type = type;
    job->flags = flags;
    building.add_job(*job, false);
    return *job;
}

void upkeep_test_give_worker(jobst &job, int32_t unit_id) {
    auto ref = general_ref_create_by_type(19);
    ref->set_id(unit_id);
    job.general_refs.push_back(std::move(ref));
}

template <class T> T &upkeep_test_building(int32_t type, bool finished) {
    auto made = building_allocate(type, false);
    auto *raw = static_cast<T *>(made.release());
    world.buildings->add_building(std::unique_ptr<T>(raw));
    raw->build_stage = finished ? raw->get_max_build_stage() : 0;
    return *raw;
}

bool upkeep_test_listed(const jobst &job) {
    for (const job_list_linkst *node = world.job_list.next; node; node = node->next)
        if (node->item == &job)
            return true;
    return false;
}

} // namespace

TEST_F(ColonyUpkeep, MadeItemCountsShareOneEntryPerKind) {
    note_item_made(5, -1, 0, 3, false);
    note_item_made(5, -1, 0, 3, false);
    note_item_made(5, -1, 0, 4, false);
    ASSERT_EQ(colony_state.made_counts, (std::vector<int32_t>{2, 1}));
    EXPECT_EQ(colony_state.made_mat_indexes, (std::vector<int16_t>{3, 4}));

    // The countdown stops at 0; a bucket marks the colony's flags.
    colony_state.made_countdown = 1;
    note_item_made(item_type_bucket, -1, 0, 3, false);
    note_item_made(item_type_bucket, -1, 0, 3, false);
    EXPECT_EQ(colony_state.made_countdown, 0);
    EXPECT_EQ(colony_state.colony_flags & 0x2, 0x2);
}

TEST_F(ColonyUpkeep, MadeItemListsOfUnequalLengthsAreMended) {
    // All five lists are cut to the shortest before a new entry goes on.
    colony_state.made_item_types = {1, 2, 3};
    colony_state.made_item_subtypes = {-1, -1};
    colony_state.made_mat_types = {0, 0, 0};
    colony_state.made_mat_indexes = {0, 0};
    colony_state.made_counts = {7, 8, 9, 10};
    note_item_made(9, -1, -1, -1, false);
    EXPECT_EQ(colony_state.made_item_types, (std::vector<int16_t>{1, 2, 9}));
    EXPECT_EQ(colony_state.made_mat_types.size(), 3u);
    EXPECT_EQ(colony_state.made_counts, (std::vector<int32_t>{7, 8, 1}));
    note_item_made(2, -1, 0, 0, false);
    EXPECT_EQ(colony_state.made_counts, (std::vector<int32_t>{7, 9, 1}));
}

TEST_F(ColonyUpkeep, MandateReachingZeroPleasesItsNobleOnceAndEnds) {
    unitst &noble = upkeep_test_unit();
    mandatest *mandate = mandate_new(1);
    mandate->noble = &noble;
    mandate->item_type = 5;
    mandate->amount_left = 2;
    mandatest *other = mandate_new(1);
    other->item_type = 6;
    other->amount_left = 1;

    note_item_made(5, -1, 0, 1, false); // no mandate credit
    EXPECT_EQ(mandate->amount_left, 2);
    note_item_made(5, -1, 0, 1, true);
    EXPECT_EQ(mandate->amount_left, 1);
    EXPECT_TRUE(emotions.empty());
    note_item_made(5, -1, 0, 1, true);
    ASSERT_EQ(world.mandates.size(), 1u);
    EXPECT_EQ(world.mandates[0].get(), other);
    ASSERT_EQ(emotions.size(), 1u);
    EXPECT_EQ(emotions[0], std::make_tuple(noble.id, 82, 100));
}

TEST_F(ColonyUpkeep, AnyTypeMandateIgnoresCorpseLikeTypes) {
    mandatest *mandate = mandate_new(1);
    mandate->amount_left = 5;
    mandatest *ban = mandate_new(0); // export bans never count
    ban->amount_left = 5;
    note_item_made(item_type_corpse, -1, -1, -1, true);
    EXPECT_EQ(mandate->amount_left, 5);
    note_item_made(item_type_corpsepiece, -1, -1, -1, true);
    EXPECT_EQ(mandate->amount_left, 5);
    note_item_made(3, -1, 0, 2, true);
    EXPECT_EQ(mandate->amount_left, 4);
    EXPECT_EQ(ban->amount_left, 5);
    // A material that differs keeps it from counting.
    mandate->mat_type = 0;
    mandate->mat_index = 7;
    note_item_made(3, -1, 0, 2, true);
    EXPECT_EQ(mandate->amount_left, 4);
}

TEST_F(ColonyUpkeep, MandateMatchesAnItemOrWhatItHolds) {
    mandatest *mandate = mandate_new(0);
    mandate->item_type = 3;
    auto *bin = item_alloc<item_binst>();
    auto *bar = item_alloc<item_barst>();
    bar->mat_type = 0;
    bar->mat_index = 1;
    auto *corpse = item_alloc<item_corpsest>();
    mandate->item_type = bar->get_type();
    EXPECT_TRUE(mandate_matches_item(*mandate, *bar));
    EXPECT_FALSE(mandate_matches_item(*mandate, *bin));
    move_into_container(*bar, *bin);
    EXPECT_TRUE(mandate_matches_item(*mandate, *bin));

    // The any-type kind never takes corpses.
    mandate->item_type = -1;
    EXPECT_FALSE(mandate_matches_item(*mandate, *corpse));
    mandate->item_type = item_type_corpse;
    EXPECT_TRUE(mandate_matches_item(*mandate, *corpse));
}

TEST(SkillToLabor, TableEdges) {
    const std::pair<int16_t, int32_t> cases[] = {
        {0, 0},   {1, 10},  {9, 42},  {36, 27}, {37, 54}, {38, -1}, {46, -1}, {47, 57},  {55, 60},  {56, -1},
        {57, 44}, {58, 14}, {64, -1}, {65, 64}, {70, 65}, {71, -1}, {109, 66}, {117, 78}, {118, -1}, {133, 81},
        {134, 82}, {135, -1}, {-1, -1}, {32767, -1},
    };
    for (const auto &[skill, labor] : cases)
        EXPECT_EQ(skill_to_labor(skill), labor) << skill;
}

TEST(ProfessionIsMilitary, Bounds) {
    for (const auto &[profession, military] :
         std::vector<std::pair<int16_t, bool>>{{74, false}, {75, true}, {86, true}, {97, true}, {98, false}, {-1, false}})
        EXPECT_EQ(profession_is_military(profession), military) << profession;
}

TEST_F(ColonyUpkeep, MilitaryRank) {
    unitst &master = upkeep_test_unit(76);
    unitst &recruit = upkeep_test_unit(97);
    upkeep_test_skill(recruit, 38, 20);
    unitst &plain = upkeep_test_unit();
    EXPECT_EQ(unit_military_rank(master), 2);
    EXPECT_EQ(unit_military_rank(recruit), 0);
    EXPECT_EQ(unit_military_rank(plain), 0);
    const std::pair<int32_t, int32_t> ratings[] = {{1, 1}, {10, 1}, {11, 2}, {14, 2}, {15, 3}};
    for (const auto &[rating, rank] : ratings) {
        unitst &u = upkeep_test_unit();
        upkeep_test_skill(u, 0, 20);   // mining does not count
        upkeep_test_skill(u, 104, rating);
        EXPECT_EQ(unit_military_rank(u), rank) << rating;
    }
}

TEST_F(ColonyUpkeep, BestFollowerLeadsAndTakesTheGroupLists) {
    unitst &leader = upkeep_test_unit();
    leader.aux129 = {1, 2};
    leader.aux130 = {3, 4};
    leader.aux131 = {5, 6};
    unitst &master = upkeep_test_unit(76);
    unitst &veteran = upkeep_test_unit();
    upkeep_test_skill(veteran, 42, 15);
    unitst &sleeper = upkeep_test_unit();
    upkeep_test_skill(sleeper, 42, 20);
    sleeper.flags1 |= unit_flag1_dead;
    for (unitst *u : {&master, &veteran, &sleeper})
        u->relation_ids[5] = leader.id;

    unit_pick_top_ranked_in_group(leader);
    EXPECT_EQ(veteran.relation_ids[5], -1);
    EXPECT_EQ(master.relation_ids[5], veteran.id);
    EXPECT_EQ(sleeper.relation_ids[5], leader.id); // inactive: left alone
    EXPECT_EQ(veteran.aux129, (std::vector<int16_t>{1, 2}));
    EXPECT_EQ(veteran.aux131, (std::vector<int16_t>{5, 6}));
    EXPECT_EQ(leader.relation_ids[5], -1);
    EXPECT_TRUE(leader.aux129.empty() && leader.aux130.empty() && leader.aux131.empty());
}

TEST_F(ColonyUpkeep, SuccessorOfALeaderWhoFollowedFollowsThatUnit) {
    unitst &top = upkeep_test_unit();
    unitst &leader = upkeep_test_unit();
    leader.relation_ids[5] = top.id;
    leader.aux129 = {9};
    unitst &a = upkeep_test_unit();
    a.relation_ids[5] = leader.id;
    unit_pick_top_ranked_in_group(leader);
    EXPECT_EQ(a.relation_ids[5], top.id);
    EXPECT_TRUE(a.aux129.empty());
    EXPECT_EQ(leader.relation_ids[5], -1);
    EXPECT_TRUE(leader.aux129.empty());
}

TEST_F(ColonyUpkeep, RecruitsAllStandAChance) {
    unitst &leader = upkeep_test_unit();
    std::vector<unitst *> recruits;
    for (int i = 0; i < 4; ++i) {
        recruits.push_back(&upkeep_test_unit(97));
        recruits.back()->relation_ids[5] = leader.id;
    }
    unit_pick_top_ranked_in_group(leader);
    int32_t leaders = 0;
    int32_t successor = -1;
    for (unitst *r : recruits)
        if (r->relation_ids[5] == -1) {
            ++leaders;
            successor = r->id;
        }
    ASSERT_EQ(leaders, 1);
    for (unitst *r : recruits) {
        if (r->id != successor) {
            EXPECT_EQ(r->relation_ids[5], successor);
        }
    }
}

TEST_F(ColonyUpkeep, UnfinishedBuildingGoesOnlyWithoutAnyJob) {
    auto &bare = upkeep_test_building<building_workshopst>(building_type::workshop, false);
    const int32_t bare_id = bare.id;
    auto &waiting = upkeep_test_building<building_workshopst>(building_type::workshop, false);
    upkeep_test_job(waiting, 1, 0x2); // suspended still counts
    const int32_t waiting_id = waiting.id;
    colony_state.job_upkeep_requested = true;
    building_job_upkeep();
    EXPECT_FALSE(colony_state.job_upkeep_requested);
    EXPECT_EQ(world.buildings->find(bare_id), nullptr);
    EXPECT_NE(world.buildings->find(waiting_id), nullptr);
}

TEST_F(ColonyUpkeep, FurnaceWithoutMagmaKeepsOnlyItsDestroyJob) {
    auto &furnace = upkeep_test_building<building_furnacest>(building_type::furnace, true);
    furnace.furnace_type = 4; // needs magma; there is no map, so none
    upkeep_test_job(furnace, 1);
    upkeep_test_job(furnace, job_type_destroy_building);
    upkeep_test_job(furnace, 2);
    const size_t reports = world.announcements.reports.size();
    building_job_upkeep();
    ASSERT_EQ(furnace.jobs.size(), 1u);
    EXPECT_EQ(furnace.jobs[0]->job_type, job_type_destroy_building);
    EXPECT_EQ(world.announcements.reports.size(), reports);
}

TEST_F(ColonyUpkeep, RelinkingByBuildingKind) {
    auto &workshop = upkeep_test_building<building_workshopst>(building_type::workshop, true);
    jobst &suspended = upkeep_test_job(workshop, 1, 0x2);
    jobst &first = upkeep_test_job(workshop, 1);
    jobst &second = upkeep_test_job(workshop, 1);
    auto &pile = upkeep_test_building<building_farmplotst>(building_type::farm_plot, true);
    jobst &p1 = upkeep_test_job(pile, 1);
    jobst &p2 = upkeep_test_job(pile, 1);
    auto &busy = upkeep_test_building<building_workshopst>(building_type::workshop, true);
    jobst &worked = upkeep_test_job(busy, 1);
    upkeep_test_give_worker(worked, 5);
    jobst &idle = upkeep_test_job(busy, 1);

    building_job_upkeep();
    EXPECT_FALSE(upkeep_test_listed(suspended));
    EXPECT_TRUE(upkeep_test_listed(first));
    EXPECT_FALSE(upkeep_test_listed(second));
    EXPECT_TRUE(upkeep_test_listed(p1));
    EXPECT_TRUE(upkeep_test_listed(p2));
    EXPECT_FALSE(upkeep_test_listed(worked));
    EXPECT_FALSE(upkeep_test_listed(idle));
}

TEST_F(ColonyUpkeep, WaitingJobsWithoutHauledItemsAreDropped) {
    auto *dropped = new jobst(false);
    dropped->flags = 0x400;
    job_list_add(world.job_list, *dropped);
    auto *kept = new jobst(false);
    kept->flags = 0x400;
    auto ref = std::make_unique<job_item_refst>();
    ref->role = 2;
    kept->items.push_back(std::move(ref));
    job_list_add(world.job_list, *kept);
    auto *worked = new jobst(false);
    worked->flags = 0x400;
    upkeep_test_give_worker(*worked, 3);
    job_list_add(world.job_list, *worked);

    building_job_upkeep();
    int32_t listed = 0;
    for (const job_list_linkst *node = world.job_list.next; node; node = node->next)
        ++listed;
    EXPECT_EQ(listed, 2);
    EXPECT_TRUE(upkeep_test_listed(*kept));
    EXPECT_TRUE(upkeep_test_listed(*worked));
}

TEST_F(ColonyUpkeep, AnnouncementsNameTheBuilding) {
    const int32_t saved_mode = game_mode;
    const int16_t saved_race = colony_race;
    game_mode = 0;
    announcements_enabled = 1;
    colony_race = -1; // no creature raws: the race's name is empty
    for (auto type : {announcement_type::UNABLE_TO_COMPLETE_BUILDING,
                      announcement_type::JOBS_REMOVED_FROM_UNPOWERED_BUILDING})
        announcement_flags[static_cast<size_t>(type)] = announcement_flag_colony;

    auto &furnace = upkeep_test_building<building_furnacest>(building_type::furnace, true);
    furnace.furnace_type = 4;
    upkeep_test_job(furnace, 1);
    colony_state.job_report_level = 1;
    auto &unfinished = upkeep_test_building<building_workshopst>(building_type::workshop, false);
    std::string furnace_name, workshop_name;
    furnace.get_name(furnace_name);
    unfinished.get_name(workshop_name);
    building_job_upkeep();

    std::vector<std::string> texts;
    for (const auto &report : world.announcements.reports)
        texts.push_back(report->text);
    std::string all;
    for (const std::string &t : texts)
        all += (all.empty() ? "" : " ") + t;
    EXPECT_NE(all.find("were unable to complete the " + workshop_name + "."), std::string::npos) << all;
    EXPECT_NE(all.find("Jobs removed from unpowered " + furnace_name + "."), std::string::npos) << all;

    for (auto type : {announcement_type::UNABLE_TO_COMPLETE_BUILDING,
                      announcement_type::JOBS_REMOVED_FROM_UNPOWERED_BUILDING})
        announcement_flags[static_cast<size_t>(type)] = 0;
    announcements_enabled = 0;
    game_mode = saved_mode;
    colony_race = saved_race;
}
