#include "buildings/building_removal.h"

#include <string>

#include "buildings/building_draw_view.h"
#include "buildings/building_finish.h"
#include "buildings/building_furniture.h"
#include "buildings/building_workshop.h"
#include "buildings/building_zone.h"
#include "buildings/room_standins.h"
#include "history/historical_figure.h"
#include "items/item_holders.h"
#include "jobs/job.h"
#include "support/scripted_random.h"

#include "building_mech_fixture.h"

namespace {

class BuildingRemoval : public BuildingMech {
protected:
    void TearDown() override {
        colony_side_menu_state = {};
        colony_rooms = {};
        reach_restart_flag = false;
        BuildingMech::TearDown();
    }
    // A rock held by the building as one of its contents.
    itemst *hold_rock(building_actualst &b) {
        auto *rock = item_alloc<item_barst>();
        b.add_contained_item(*rock);
        return rock;
    }
    // Reset the map to these rows (two equal levels).
    void remap(const std::vector<std::string> &level) {
        map.reset();
        rows = level;
        map = std::make_unique<test_map>(test_map::levels_t{rows, rows});
    }
    static bool listed(const buildingst *b) {
        for (const auto &held : world.buildings->all_buildings)
            if (held.get() == b)
                return true;
        return false;
    }
    building_stockpilest *pile_at(int32_t x, int32_t y) {
        auto *b = world.buildings->add_building(std::make_unique<building_stockpilest>());
        b->x1 = b->x2 = b->centre_x = x;
        b->y1 = b->y2 = b->centre_y = y;
        b->z = 0;
        b->add_to_world_lists(*world.buildings, true);
        return b;
    }
    historical_figurest &figure(int32_t id) {
        auto f = std::make_unique<historical_figurest>();
        f->id = id;
        historical_figurest &ref = *f;
        world.historical_figures.insert(std::move(f));
        return ref;
    }
};

TEST_F(BuildingRemoval, OnceOnlyAndDeferredDuringItsOwnUpdate) {
    auto *table = place<building_tablest>(5, 5);
    hold_rock(*table);
    table->flags |= building_flag_updating;
    table->remove_from_world(false, true);
    EXPECT_TRUE(table->flags & building_flag_removed);
    EXPECT_TRUE(listed(table)); // the tick driver deletes it after its update
    EXPECT_TRUE(table->contained_items.empty());
    const size_t items_on_map = world.items.size();
    table->remove_from_world(false, true); // nothing the second time
    EXPECT_EQ(world.items.size(), items_on_map);
    EXPECT_TRUE(listed(table));

    auto *chair = place<building_chairst>(6, 6);
    chair->remove_from_world(false, true);
    EXPECT_FALSE(listed(chair));
    EXPECT_TRUE(buildings_changed_flag);
}

TEST_F(BuildingRemoval, ContentsDropAroundOrLeaveTheMap) {
    // A farm plot is always quiet: its contents leave the map.
    auto *plot = place<building_farmplotst>(5, 5);
    itemst *seed = hold_rock(*plot);
    plot->remove_from_world(false, true);
    EXPECT_EQ(seed->x, -30000);

    // Open ground: the item lands on a square of the box around the building.
    auto *box = place<building_boxst>(10, 10);
    itemst *rock = hold_rock(*box);
    {
        scripted_random words({scripted_random::below(0, 9)});
        box->remove_from_world(false, true);
    }
    EXPECT_EQ(rock->x, 9);
    EXPECT_EQ(rock->y, 9);
    EXPECT_EQ(rock->z, 0);

    // Quiet: off the map whatever is around.
    auto *cabinet = place<building_cabinetst>(12, 12);
    itemst *kept = hold_rock(*cabinet);
    cabinet->remove_from_world(true, true);
    EXPECT_EQ(kept->x, -30000);
}

TEST_F(BuildingRemoval, WalledInContentsLeaveTheMap) {
    remap({"#####", "#####", "##.##", "#####", "#####"});
    auto *box = place<building_boxst>(2, 2);
    itemst *rock = hold_rock(*box);
    // Its own square is the one passable square of the box around it.
    {
        scripted_random words({scripted_random::below(0, 1)});
        box->remove_from_world(false, true);
    }
    EXPECT_EQ(rock->x, 2);
    EXPECT_EQ(rock->y, 2);

    remap({"###", "###", "###"});
    auto *sealed = place<building_boxst>(1, 1);
    itemst *lost = hold_rock(*sealed);
    sealed->remove_from_world(false, true);
    EXPECT_EQ(lost->x, -30000);
}

TEST_F(BuildingRemoval, MasterworkLostOnceAnnouncedTwiceRecorded) {
    figure(7);
    announcement_flags[static_cast<size_t>(announcement_type::MASTER_ARCHITECTURE_LOST)] = announcement_flag_colony;
    announcement_flags[static_cast<size_t>(announcement_type::MASTER_CONSTRUCTION_LOST)] = announcement_flag_colony;
    auto *statue = place<building_statuest>(5, 5);
    statue->design = std::make_unique<building_design>();
    statue->design->architect_id = 7;
    statue->design->builder_id = 7;
    statue->design->design_quality = 5;
    statue->design->build_quality = 5;
    statue->design->design_event_id = 100;
    statue->design->build_event_id = 101;
    const building_design design = *statue->design;
    statue->remove_from_world(false, true);
    ASSERT_EQ(world.announcements.reports.size(), 1u);
    EXPECT_NE(world.announcements.reports[0]->text.find("A masterwork of "), std::string::npos);
    EXPECT_NE(world.announcements.reports[0]->text.find(" has been lost!"), std::string::npos);
    EXPECT_EQ(world.history_events.size(), 2u);

    // Without announce, nothing is told or recorded.
    auto *quiet = place<building_statuest>(6, 6);
    quiet->design = std::make_unique<building_design>(design);
    quiet->remove_from_world(false, false);
    EXPECT_EQ(world.announcements.reports.size(), 1u);
    EXPECT_EQ(world.history_events.size(), 2u);
}

TEST_F(BuildingRemoval, DamageWearsDesignsDownAndTakesFlimsyBuildings) {
    unitst *brute = unit_at(4, 4);
    brute->body_measures[4] = 30;
    auto *door = place<building_doorst>(5, 5);
    door->design = std::make_unique<building_design>();
    door->design->material_work = 50;
    EXPECT_FALSE(building_take_damage(*door, *brute));
    EXPECT_EQ(door->design->material_work, 20);
    EXPECT_TRUE(building_take_damage(*door, *brute));
    EXPECT_FALSE(listed(door));

    // No strength, no harm.
    auto *chair = place<building_chairst>(6, 6);
    brute->body_measures[4] = 0;
    EXPECT_FALSE(building_take_damage(*chair, *brute));
    EXPECT_TRUE(listed(chair));

    // A built-in part worn through: the building goes and true comes back.
    brute->body_measures[4] = 100000;
    auto *part = item_alloc<item_chairst>();
    part->wear = 3; // a level owed at the last level: it falls apart
    chair->contained_items.push_back({part, building_use_built_in});
    {
        scripted_random words({scripted_random::below(0, 1)});
        EXPECT_TRUE(building_take_damage(*chair, *brute));
    }
    EXPECT_FALSE(listed(chair));

    // An unfinished building falls at once.
    auto *bed = place<building_bedst>(7, 7);
    bed->build_stage = 0;
    brute->body_measures[4] = 1;
    EXPECT_TRUE(building_take_damage(*bed, *brute));
    EXPECT_FALSE(listed(bed));
}

TEST_F(BuildingRemoval, EverythingThatNamedTheBuildingLetsGo) {
    auto *pile = pile_at(3, 3);
    auto *other = pile_at(4, 4);
    auto *shop = place<building_workshopst>(8, 8);
    pile->links.give_to_pile.push_back(other);
    other->links.take_from_pile.push_back(pile);
    pile->links.take_from_workshop.push_back(shop);
    shop->profile.links.give_to_pile.push_back(pile);

    auto *bed = place<building_bedst>(5, 5);
    unitst *wrecker = unit_at(1, 1);
    wrecker->building_to_destroy = bed;
    colony_rooms.building_ids = {bed->id, 999, bed->id};
    auto *sleep = job_new().release();
    sleep->job_type = 21;
    sleep->pos = {5, 5, 0};
    job_list_add(world.job_list, *sleep);
    auto *elsewhere = job_new().release();
    elsewhere->job_type = 21;
    elsewhere->pos = {6, 5, 0};
    job_list_add(world.job_list, *elsewhere);
    colony_side_menu_state.mode = 17;
    colony_side_menu_state.selected_building = bed;

    pile->remove_from_world(false, true);
    EXPECT_TRUE(other->links.take_from_pile.empty());
    EXPECT_TRUE(shop->profile.links.give_to_pile.empty());

    bed->remove_from_world(false, true);
    EXPECT_EQ(wrecker->building_to_destroy, nullptr);
    EXPECT_EQ(colony_rooms.building_ids, std::vector<int32_t>{999});
    int jobs = 0;
    for (job_list_linkst *node = world.job_list.next; node; node = node->next)
        if (node->item)
            ++jobs;
    EXPECT_EQ(jobs, 1);
    EXPECT_EQ(world.job_list.next->item, elsewhere);
    EXPECT_EQ(colony_side_menu_state.selected_building, nullptr);
    EXPECT_EQ(colony_side_menu_state.selection_lost, 1);

    auto *door = place<building_doorst>(9, 9);
    door->remove_from_world(false, true);
    EXPECT_TRUE(reach_restart_flag);
}

TEST_F(BuildingRemoval, BuildingsOffTheMapArePruned) {
    auto *inside = place<building_chairst>(5, 5);
    auto *outside = place<building_chairst>(5, 5);
    outside->centre_x = 200;
    prune_buildings_off_map();
    EXPECT_TRUE(listed(inside));
    EXPECT_FALSE(listed(outside));
}

} // namespace
