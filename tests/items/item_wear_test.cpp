// Item wear: the timer, the levels it turns into, the item falling apart,
// and the heat effects that wear items.
#include "items/item_wear.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

#include "items/item_kinds.h"
#include "items/item_lists.h"
#include "items/item_temperature.h"

#include "item_physics_fixture.h"

namespace {

bool wear_test_in_list(const itemst *item, int16_t number) {
    const auto &list = *item_list(number);
    return std::find(list.begin(), list.end(), item) != list.end();
}

class ItemWear : public ItemPhysicsWorld {
protected:
    static item_barst &bar(int16_t wear, int32_t timer) {
        auto *b = item_alloc<item_barst>();
        b->mat_type = 0;
        b->mat_index = stone({});
        b->wear = wear;
        b->wear_timer = timer;
        return *b;
    }
};

TEST_F(ItemWear, TimeGathersOnTheTimerAndOwesALevelPast806399) {
    struct casest {
        const char *what;
        int32_t timer, amount;
        bool artifact;
        bool owed;
        int32_t after;
    };
    const casest cases[] = {
        {"just short", 0, 806399, false, false, 806399},
        {"just past", 806000, 400, false, true, 806400},
        {"nothing added, still owed", 900000, 0, false, true, 900000},
        {"never wraps", INT32_MAX - 5, 100, false, true, INT32_MAX},
        {"an artifact never wears", 0, 806400, true, false, 0},
    };
    for (const casest &c : cases) {
        item_barst &b = bar(1, c.timer);
        if (c.artifact)
            b.flags |= item_flag_artifact;
        EXPECT_EQ(item_add_wear_time(b, c.amount), c.owed) << c.what;
        EXPECT_EQ(b.wear_timer, c.after) << c.what;
        EXPECT_EQ(b.wear, 1) << c.what << ": the level waits for the wear to be applied";
    }
}

TEST_F(ItemWear, EachPeriodOwedRaisesALevelAndALevelOwedPastTwoFallsApart) {
    item_barst &twice = bar(0, 2 * item_wear_step + 5);
    EXPECT_FALSE(item_apply_wear(twice, true));
    EXPECT_EQ(twice.wear, 2);
    EXPECT_EQ(twice.wear_timer, 5);

    item_barst &last = bar(2, item_wear_step);
    EXPECT_FALSE(item_apply_wear(last, true)) << "level 3 is still an item";
    EXPECT_EQ(last.wear, 3);
    EXPECT_FALSE(last.flags & item_flag_removed);

    item_barst &gone = bar(3, item_wear_step);
    EXPECT_TRUE(item_apply_wear(gone, true));
    EXPECT_TRUE(gone.flags & item_flag_removed);

    item_barst &owes_nothing = bar(3, item_wear_period);
    EXPECT_FALSE(item_add_wear(owes_nothing, 0, true));
    EXPECT_EQ(owes_nothing.wear, 3);
    EXPECT_FALSE(owes_nothing.flags & item_flag_removed);
}

TEST_F(ItemWear, ClothingWornToTheLastLevelMovesToTheRefuseList) {
    auto &shirt = definition<itemdef_armorst>(itemdef_kind_armor);
    shirt.armorlevel = 0;
    auto *worn = item_alloc<item_armorst>();
    worn->itemdef = &shirt;
    worn->wear = 2;
    worn->add_to_world_lists(false);
    ASSERT_FALSE(wear_test_in_list(worn, 22));
    EXPECT_FALSE(item_add_wear(*worn, item_wear_step, false));
    EXPECT_EQ(worn->wear, 3);
    EXPECT_TRUE(wear_test_in_list(worn, 22)) << "the item left and rejoined the lists around the change";
}

// The heat effects skip items with nothing to do; these are the cases next
// to every edge of that shortcut, each compared with what must happen.
TEST_F(ItemWear, HeatEffectsActAtEveryPointAndOnWearAlreadyOwed) {
    struct casest {
        const char *what;
        thermalst points;
        uint16_t temperature;
        int32_t timer;
        bool artifact, changed, removed;
    };
    const casest cases[] = {
        {"clear of every point",
         {.ignite = 11000, .heatdam = 11000, .colddam = 9000, .melting = 12000, .boiling = 13000}, 10000, 0, false, false,
         false},
        {"one below the heat damage", {.heatdam = 10001}, 10000, 0, false, false, false},
        {"at the heat damage", {.heatdam = 10000}, 10000, 0, false, true, false},
        {"one above the cold damage", {.colddam = 9999}, 10000, 0, false, false, false},
        {"at the cold damage", {.colddam = 10000}, 10000, 0, false, true, false},
        {"at the boiling point", {.boiling = 10000}, 10000, 0, false, true, true},
        {"at the melting point", {.melting = 10000}, 10000, 0, false, true, true},
        {"wear owed from before", {}, 10000, item_wear_step, false, true, true},
        {"wear owed, but an artifact", {}, 10000, item_wear_step, true, false, false},
    };
    for (const casest &c : cases) {
        item_barst &b = bar(3, c.timer);
        b.mat_index = stone(c.points);
        b.temperature = c.temperature;
        if (c.artifact)
            b.flags |= item_flag_artifact;
        EXPECT_EQ(item_update_heat_effects(b), c.changed) << c.what;
        EXPECT_EQ((b.flags & item_flag_removed) != 0, c.removed) << c.what;
    }
}

} // namespace
