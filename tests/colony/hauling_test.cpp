#include <gtest/gtest.h>

#include <memory>

#include "buildings/building_handler.h"
#include "buildings/building_zone.h"
#include "buildings/stockpile_item_queries.h"
#include "buildings/stockpile_settings.h"
#include "colony/hauling.h"
#include "colony/hauling_fixture.h"
#include "items/defs/itemdef_classes.h"
#include "items/item_containment.h"
#include "items/item_holders.h"
#include "items/item_kinds.h"
#include "items/item_lists.h"
#include "jobs/job.h"
#include "jobs/job_item_ref.h"
#include "platform/dinit_options.h"
#include "support/noun_world.h"
#include "support/scripted_random.h"
#include "support/test_map.h"

TEST_F(Hauling, TheTickWalkSkipsDelayedItemsAndBacksOff) {
    auto *bar = make<item_barst>(0, 0, 3, 3);
    ASSERT_EQ(item_list(item_list_in_play)->size(), 1u);
    bar->haul_request_delay = 3;
    bar->haul_request_backoff = 95;
    // One item: it is visited on ticks where tick mod 50 is 0, every 50 ticks.
    colony_hauling_tick(7);
    EXPECT_EQ(bar->haul_request_delay, 3);
    for (int32_t t : {0, 50, 100}) {
        colony_hauling_tick(t);
    }
    EXPECT_EQ(bar->haul_request_delay, 0);
    EXPECT_EQ(bar->haul_request_backoff, 95);
    {
        scripted_random script({scripted_random::below(10, 20)});
        colony_hauling_tick(150); // asked on the fourth visit: 95 + 10 passes 100
    }
    EXPECT_EQ(bar->haul_request_backoff, 80);
    EXPECT_EQ(bar->haul_request_delay, 80);
    {
        scripted_random script({scripted_random::below(19, 20)});
        bar->haul_request_delay = 0;
        bar->haul_request_backoff = 81;
        colony_hauling_tick(200); // 100 is not past 100
    }
    EXPECT_EQ(bar->haul_request_backoff, 100);
}

TEST_F(Hauling, CategoryCapsHoldUnlessForced) {
    pile(20, 22, 2, 4);
    auto *boulder = make<item_boulderst>(0, 1, 2, 2);
    EXPECT_EQ(hauling_category(*boulder), hauling_category_stone);
    hauling_tally.cap[hauling_category_stone] = 0; // nobody hauls stone
    hauling_resultst result;
    item_request_hauling(*boulder, result, false);
    EXPECT_EQ(result.job, nullptr);
    item_request_hauling(*boulder, result, true);
    ASSERT_NE(result.job, nullptr);
    EXPECT_EQ(result.job->job_type, job_type_store_in_stockpile);
    EXPECT_EQ(result.job->hauling_category, hauling_category_stone);
    EXPECT_EQ(job_item(*result.job, hauling_role_carried), boulder);
    EXPECT_EQ(hauling_tally.count[hauling_category_stone], 1);
    EXPECT_EQ(hauling_tally.total, 1);
}

TEST_F(Hauling, NeverHauledFlagsAndOffMapItemsGetNothing) {
    pile(20, 22, 2, 4);
    auto *bar = make<item_barst>(0, 0, 2, 2);
    hauling_resultst result;
    for (uint32_t flag : {item_flag_in_job, item_flag_garbage, item_flag_owned, item_flag_on_fire, item_flag_marked}) {
        bar->flags |= flag;
        item_request_hauling(*bar, result, true);
        EXPECT_EQ(result.job, nullptr) << flag;
        bar->flags &= ~flag;
    }
    bar->x = -30000;
    item_request_hauling(*bar, result, true);
    EXPECT_EQ(result.job, nullptr);
}

TEST_F(Hauling, AFullerBarrelBeatsAnEmptyOne) {
    building_stockpilest *owner = pile(28, 30, 12, 14);
    auto *empty = barrel(*owner, 5, 8);
    auto *full = barrel(*owner, 11, 8);
    for (int i = 0; i < 3; ++i) {
        auto *inside = make<item_meatst>(19, 0, 11, 8);
        move_into_container(*inside, *full);
    }
    auto *meat = make<item_meatst>(19, 0, 8, 8); // three squares from each
    hauling_resultst result;
    item_request_hauling(*meat, result, false);
    ASSERT_NE(result.job, nullptr);
    EXPECT_EQ(result.job->job_type, job_type_store_in_barrel);
    EXPECT_EQ(job_item(*result.job, hauling_role_carried), full);
    EXPECT_EQ(job_item(*result.job, hauling_role_into_container), meat);
    EXPECT_TRUE(result.job->flags & hauling_job_flag_joinable);
    EXPECT_NE(job_item(*result.job, hauling_role_carried), empty);
    EXPECT_EQ(hauling_tally.count[hauling_category_food], 1);
}

TEST_F(Hauling, BarrelsOfNoPileOrOfARefusingPileAreNotOffered) {
    building_stockpilest *owner = pile(28, 30, 12, 14);
    auto *unlinked = barrel(*owner, 5, 8);
    unlinked->stockpile_link.stockpile_id = -1;
    building_stockpilest *refusing = pile(28, 30, 1, 3);
    refusing->settings.category_word = 0;
    barrel(*refusing, 6, 8);
    owner->settings.category_word = 0; // and no pile takes the meat itself
    auto *meat = make<item_meatst>(19, 0, 8, 8);
    hauling_resultst result;
    item_request_hauling(*meat, result, false);
    EXPECT_EQ(result.job, nullptr);
}

TEST_F(Hauling, APendingBagJobTooFarAwayIsNotJoined) {
    auto bag = [&](int16_t x, int16_t y) {
        auto *b = make<item_boxst>(0, 0, x, y);
        flagarray_set(world.raws.inorganics[0]->material.flags, hauling_test_leather);
        return b;
    };
    auto *busy_bag = bag(2, 2);
    auto *far_seeds = make<item_seedsst>(419, 0, 2, 2);
    auto *near_bag = bag(26, 4);
    jobst *pending = job_new().release();
    pending->job_type = job_type_store_in_bag;
    pending->flags = hauling_job_flag_joinable;
    job_list_add(world.job_list, *pending);
    job_attach_item(*pending, *busy_bag, hauling_role_carried, -1);
    job_attach_item(*pending, *far_seeds, hauling_role_into_container, -1);
    busy_bag->flags |= item_flag_in_job;
    far_seeds->flags |= item_flag_in_job;

    auto *seeds = make<item_seedsst>(419, 0, 23, 2); // 21 squares from the seeds already in the job
    hauling_resultst result;
    item_request_hauling(*seeds, result, false);
    ASSERT_NE(result.job, nullptr);
    EXPECT_FALSE(result.joined);
    EXPECT_NE(result.job, pending);
    EXPECT_EQ(job_item(*result.job, hauling_role_carried), near_bag);

    // At 20 squares the pending job is joined (its bag is nearer).
    near_bag->flags |= item_flag_garbage;
    auto *close = make<item_seedsst>(419, 0, 22, 2);
    item_request_hauling(*close, result, false);
    ASSERT_NE(result.job, nullptr);
    EXPECT_TRUE(result.joined);
    EXPECT_EQ(result.job, pending);
}

TEST_F(Hauling, BusyWheelbarrowsMeanNoJob) {
    auto &def = *static_cast<itemdef_toolst *>(world.raws.itemdefs->create(itemdef_kind_tool));
    def.tool_uses = {16}; // heavy hauling
    building_stockpilest *target = pile(20, 22, 2, 4);
    target->max_wheelbarrows = 1;
    auto *barrow = make<item_toolst>(0, 0, 21, 5);
    barrow->itemdef = &def;
    target->container_type.push_back(item_type_tool);
    target->container_item_id.push_back(barrow->id);
    target->container_x.push_back(21);
    target->container_y.push_back(5);
    barrow->flags |= item_flag_in_job;

    auto *bar = make<item_barst>(0, 0, 2, 2);
    hauling_resultst result;
    item_request_hauling(*bar, result, false);
    EXPECT_EQ(result.job, nullptr);

    barrow->flags &= ~item_flag_in_job;
    item_request_hauling(*bar, result, false);
    ASSERT_NE(result.job, nullptr);
    EXPECT_EQ(job_item(*result.job, hauling_role_wheelbarrow), barrow);
    EXPECT_TRUE(result.job->flags & hauling_job_flag_tied);
}

TEST_F(Hauling, AnItemInAnAcceptingPileStaysUnlessAHigherPriorityTakesIt) {
    building_stockpilest *home = pile(1, 5, 1, 5);
    building_stockpilest *other = pile(20, 24, 1, 5);
    auto *bar = make<item_barst>(0, 0, 3, 3);
    hauling_resultst result;
    item_request_hauling(*bar, result, false);
    EXPECT_EQ(result.job, nullptr);

    hauling_stockpile_set_priority_standin(other->id, 1);
    item_request_hauling(*bar, result, false);
    ASSERT_NE(result.job, nullptr);
    EXPECT_GE(result.job->pos.x, 20);
    hauling_stockpile_set_priority_standin(other->id, 0);

    // A pile that refuses the bar lets it go anywhere.
    home->settings.category_word = 0;
    auto *second = make<item_barst>(0, 0, 4, 4);
    item_request_hauling(*second, result, false);
    ASSERT_NE(result.job, nullptr);
    EXPECT_GE(result.job->pos.x, 20);
}

TEST_F(Hauling, DumpSquaresByRankThenDistance) {
    pile(20, 22, 2, 4);
    auto *bar = make<item_barst>(0, 0, 2, 2);
    bar->flags |= item_flag_dump;
    hauling_dump_squares = {{10, 2, 0, 1}, {5, 2, 0, 1}, {30, 2, 0, 2}};
    hauling_resultst result;
    item_request_hauling(*bar, result, false);
    ASSERT_NE(result.job, nullptr);
    EXPECT_EQ(result.job->job_type, job_type_dump_item);
    EXPECT_EQ(result.job->pos.x, 30); // the higher rank, though farther
    EXPECT_EQ(hauling_tally.count[hauling_category_refuse], 1);

    auto *second = make<item_barst>(0, 0, 2, 3);
    second->flags |= item_flag_dump;
    hauling_dump_squares.pop_back();
    item_request_hauling(*second, result, false);
    ASSERT_NE(result.job, nullptr);
    EXPECT_EQ(result.job->pos.x, 5);
}

TEST_F(Hauling, APileThatGivesOnSendsItsItemsToItsLinks) {
    building_stockpilest *home = pile(1, 5, 1, 5);
    pile(8, 10, 1, 5); // nearer, but not linked
    building_stockpilest *linked = pile(20, 24, 1, 5);
    home->links.give_to_pile.push_back(linked);
    auto *bar = make<item_barst>(0, 0, 3, 3);
    hauling_resultst result;
    item_request_hauling(*bar, result, false);
    ASSERT_NE(result.job, nullptr);
    EXPECT_GE(result.job->pos.x, 20);
}

TEST_F(Hauling, AStorageLinkedBarrelGoesBackToItsSquare) {
    building_stockpilest *home = pile(20, 24, 1, 5);
    pile(8, 10, 1, 5); // nearer, and would take it
    auto *b = make<item_barrelst>(419, 0, 3, 3);
    b->stockpile_link = {home->id, 22, 4};
    hauling_resultst result;
    item_request_hauling(*b, result, false);
    ASSERT_NE(result.job, nullptr);
    EXPECT_EQ(result.job->pos.x, 22);
    EXPECT_EQ(result.job->pos.y, 4);
    EXPECT_EQ(result.job->hauling_category, hauling_category_food); // the pile takes food

    // On its square it stays.
    auto *settled = make<item_barrelst>(419, 0, 21, 2);
    settled->stockpile_link = {home->id, 21, 2};
    item_request_hauling(*settled, result, false);
    EXPECT_EQ(result.job, nullptr);
}

TEST_F(Hauling, TiedPendingJobsAreDrawnInTheJobListsOrderNewestFirst) {
    building_stockpilest *owner = pile(28, 30, 12, 14);
    auto pending = [&](int16_t x) {
        auto *b = barrel(*owner, x, 8);
        auto *inside = make<item_meatst>(19, 0, x, 9);
        jobst *job = job_new().release();
        job->job_type = job_type_store_in_barrel;
        job->flags = hauling_job_flag_joinable;
        job_list_add(world.job_list, *job);
        job_attach_item(*job, *b, hauling_role_carried, -1);
        job_attach_item(*job, *inside, hauling_role_into_container, -1);
        b->flags |= item_flag_in_job;
        inside->flags |= item_flag_in_job;
        return job;
    };
    pending(11); // the older job, on the barrel the pool lists first
    jobst *newer = pending(5);
    auto *meat = make<item_meatst>(19, 0, 8, 8); // as near to both, as good a fit
    scripted_random script({scripted_random::below(0, 2)});
    hauling_resultst result;
    item_request_hauling(*meat, result, false);
    ASSERT_TRUE(result.joined);
    EXPECT_EQ(result.job, newer);
}
