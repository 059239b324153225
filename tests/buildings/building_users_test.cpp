#include "buildings/building_users.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "buildings/building_classes.h"
#include "buildings/building_handler.h"
#include "support/fresh_world.h"
#include "units/activity.h"
#include "units/unit.h"
#include "world/general_ref.h"
#include "world/world.h"

namespace {

struct users_test_eventst : activity_eventst {
    int32_t get_type() const override { return 0; }
};

class BuildingUsers : public FreshWorld {
protected:
    template <class T> T *place() {
        T *b = world.buildings->add_building(std::make_unique<T>(false));
        b->add_to_world_lists(*world.buildings, true);
        return b;
    }
    unitst *unit() {
        auto owned = std::make_unique<unitst>(false);
        unitst *u = owned.get();
        world.units.insert(std::move(owned));
        return u;
    }
    static void refer(unitst *u, int32_t kind, int32_t building_id) {
        auto ref = general_ref_create_by_type(kind);
        ref->set_id(building_id);
        u->general_refs.push_back(std::move(ref));
    }
    std::vector<int32_t> &in_use = world.buildings_in_use;
};

TEST_F(BuildingUsers, TheSameUnitTwiceIsTwoEntriesAndOneRemovalTakesBoth) {
    auto *bed = place<building_bedst>();
    auto *table = place<building_tablest>();
    building_add_user(in_use, table, 9, 0);
    building_add_user(in_use, bed, 7, 1);
    building_add_user(in_use, bed, 7, 6);
    building_add_user(in_use, bed, 8, 2);
    EXPECT_EQ(bed->users.unit_ids, (std::vector<int32_t>{7, 7, 8}));
    EXPECT_EQ(bed->users.use_kinds, (std::vector<int16_t>{1, 6, 2}));
    EXPECT_EQ(in_use, (std::vector<int32_t>{bed->id, table->id}));
    building_remove_user(in_use, bed, 7);
    EXPECT_EQ(bed->users.unit_ids, std::vector<int32_t>{8});
    EXPECT_EQ(bed->users.use_kinds, std::vector<int16_t>{2});
    building_remove_user(in_use, bed, 8);
    EXPECT_EQ(in_use, std::vector<int32_t>{table->id});
    building_add_user(in_use, nullptr, 1, 0);
    building_remove_user(in_use, nullptr, 1);
    EXPECT_EQ(in_use, std::vector<int32_t>{table->id});
}

TEST_F(BuildingUsers, BuildingsWithoutUsersListAreListedUntilARemoval) {
    auto *door = place<building_doorst>();
    building_add_user(in_use, door, 3, 0);
    EXPECT_EQ(in_use, std::vector<int32_t>{door->id});
    building_remove_user(in_use, door, 99);
    EXPECT_TRUE(in_use.empty());
}

TEST_F(BuildingUsers, PruneKeepsUsersWithALinkAndDropsTheRest) {
    auto *bed = place<building_bedst>();
    auto *chair = place<building_chairst>();
    auto *table = place<building_tablest>();
    unitst *sleeper = unit();
    unitst *sitter = unit();
    unitst *eater = unit();
    unitst *idler = unit();
    refer(sleeper, 38, bed->id);
    refer(sitter, 39, chair->id);
    refer(idler, 38, table->id); // another building's link does not count for the bed
    // The eater's job has ended but an open activity event still pairs it with the table.
    activity_entryst *activity = activity_entry_new();
    auto event = std::make_unique<users_test_eventst>();
    event->building_users.emplace_back(table->id, eater->id);
    activity->events.push_back(std::move(event));
    eater->activities.push_back(activity->id);

    building_add_user(in_use, bed, sleeper->id, 0);
    building_add_user(in_use, bed, idler->id, 0);
    building_add_user(in_use, bed, 12345, 0); // gone from the world
    building_add_user(in_use, chair, sitter->id, 0);
    building_add_user(in_use, table, eater->id, 0);
    in_use.insert(in_use.begin(), -1);
    buildings_in_use_prune(in_use);
    EXPECT_EQ(bed->users.unit_ids, std::vector<int32_t>{sleeper->id});
    EXPECT_EQ(in_use, (std::vector<int32_t>{bed->id, chair->id, table->id}));

    // Once the event is marked ended the table has no users and leaves the list.
    activity->events[0]->event_flags |= 1;
    buildings_in_use_prune(in_use);
    EXPECT_TRUE(table->users.unit_ids.empty());
    EXPECT_EQ(in_use, (std::vector<int32_t>{bed->id, chair->id}));
}

TEST_F(BuildingUsers, AUnitGoneFromTheWorldIsDroppedAtTheNextPass) {
    auto *bed = place<building_bedst>();
    unitst *sleeper = unit();
    refer(sleeper, 38, bed->id);
    building_add_user(in_use, bed, sleeper->id, 0);
    buildings_in_use_prune(in_use);
    EXPECT_EQ(in_use, std::vector<int32_t>{bed->id});
    world.units.clear();
    buildings_in_use_prune(in_use);
    EXPECT_TRUE(bed->users.unit_ids.empty());
    EXPECT_TRUE(in_use.empty());
}

TEST(BuildingUsersSchedule, PassRunsAtItsTicks) {
    EXPECT_TRUE(buildings_in_use_prune_due(false, 20));
    EXPECT_TRUE(buildings_in_use_prune_due(false, 1020));
    EXPECT_FALSE(buildings_in_use_prune_due(false, 50));
    EXPECT_TRUE(buildings_in_use_prune_due(true, 2880));
    EXPECT_TRUE(buildings_in_use_prune_due(true, 7200 + 2880));
    EXPECT_FALSE(buildings_in_use_prune_due(true, 20));
}

} // namespace
