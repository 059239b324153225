#include "colony/work_order.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "buildings/building.h"
#include "buildings/building_classes.h"
#include "buildings/building_handler.h"
#include "colony/colony_state.h"
#include "core/skill_labor.h"
#include "jobs/job.h"
#include "support/fresh_world.h"
#include "world/general_ref.h"
#include "world/world.h"

namespace {

std::vector<buildingst *> work_order_test_shops;

const std::vector<buildingst *> *work_order_test_workshops(int16_t, int16_t, int16_t, int32_t, int32_t) {
    return &work_order_test_shops;
}

class WorkOrders : public FreshWorld {
protected:
    void SetUp() override {
        FreshWorld::SetUp();
        manager_orders.clear();
        work_order_test_shops.clear();
        workshops_for_job_seam = work_order_test_workshops;
        colony_state.population_count = 5; // no manager needed
        calendar_year = 100;
        calendar_year_tick = 0;
    }
    void TearDown() override {
        manager_orders.clear();
        work_order_test_shops.clear();
        workshops_for_job_seam = nullptr;
        colony_state.population_count = 0;
        FreshWorld::TearDown();
    }
    buildingst *shop() {
        auto w = std::make_unique<building_workshopst>();
        w->workshop_type = 3;
        w->build_stage = w->get_max_build_stage(); // finished
        buildingst *raw = world.buildings->add_building(std::move(w));
        work_order_test_shops.push_back(raw);
        return raw;
    }
    manager_orderst *order(int32_t id, int16_t amount, int32_t max_workshops) {
        auto o = std::make_unique<manager_orderst>();
        o->id = id;
        o->job_type = 70;
        o->amount = amount;
        o->max_workshops = max_workshops;
        manager_orders.push_back(std::move(o));
        return manager_orders.back().get();
    }
};

} // namespace

TEST_F(WorkOrders, AMonthlyOrderFallsDueInTheNextYear) {
    manager_orderst *o = order(1, 0, 0);
    o->frequency = work_order_monthly;
    calendar_year_tick = 380000;
    work_orders_update();
    EXPECT_TRUE(o->flags & work_order_flag_active);
    EXPECT_EQ(o->next_year, 101);
    EXPECT_EQ(o->next_tick, 10400); // 380,000 + 33,600 - 403,200

    // An inactive order due later than one period from now is pulled in.
    o->flags &= ~work_order_flag_active;
    o->next_year = 105;
    work_orders_update();
    EXPECT_FALSE(o->flags & work_order_flag_active);
    EXPECT_EQ(o->next_year, 101);
}

TEST_F(WorkOrders, WorkshopLimitsAndCaps) {
    for (int i = 0; i < 3; ++i)
        shop();
    manager_orderst *o = order(1, 5, 2);
    work_orders_update();
    EXPECT_EQ(work_order_test_shops[0]->jobs.size(), 1u);
    EXPECT_EQ(work_order_test_shops[1]->jobs.size(), 1u);
    EXPECT_EQ(work_order_test_shops[2]->jobs.size(), 0u);
    const jobst &job = *work_order_test_shops[0]->jobs[0];
    EXPECT_TRUE(job.flags & job_flag_work_order);
    EXPECT_EQ(job.work_order_id, 1);
    EXPECT_EQ(job.job_type, 70);

    // A second update counts the jobs already out: none more.
    work_orders_update();
    EXPECT_EQ(work_order_test_shops[2]->jobs.size(), 0u);

    // No limits: every acceptable workshop gets one, but not one that
    // already holds ten jobs or a job of the order.
    o->amount = 0;
    o->max_workshops = 0;
    buildingst *full = shop();
    for (int i = 0; i < 10; ++i) {
        jobst *j = job_new().release();
        j->job_type = 1;
        auto holder = general_ref_create_by_type(building_general_ref_holder);
        holder->set_id(full->id);
        j->general_refs.push_back(std::move(holder));
        job_list_add(world.job_list, *j);
        full->jobs.push_back(j);
    }
    work_orders_update();
    EXPECT_EQ(work_order_test_shops[0]->jobs.size(), 1u);
    EXPECT_EQ(work_order_test_shops[2]->jobs.size(), 1u);
    EXPECT_EQ(full->jobs.size(), 10u);
}

TEST_F(WorkOrders, ConditionsOnOtherOrdersAndDeletion) {
    shop();
    manager_orderst *waiting = order(1, 1, 0);
    waiting->order_conditions.push_back({2, 0, 0});
    manager_orderst *first = order(2, 1, 0);
    work_orders_update();
    EXPECT_TRUE(first->flags & work_order_flag_active);
    EXPECT_TRUE(waiting->flags & work_order_flag_active); // in the same update

    manager_orderst *gone = order(3, 1, 0);
    waiting->order_conditions.push_back({3, 0, 0});
    manager_order_delete(gone);
    ASSERT_EQ(waiting->order_conditions.size(), 1u);
    EXPECT_EQ(waiting->order_conditions[0].order_id, 2);

    // An order whose linked workshop is gone is deleted at the next update.
    manager_orderst *linked = order(4, 1, 0);
    linked->workshop_id = 9999;
    work_orders_update();
    EXPECT_EQ(manager_orders.size(), 2u);
}

TEST_F(WorkOrders, UnvalidatedOrdersWaitForTheManager) {
    shop();
    colony_state.population_count = 20;
    manager_orderst *o = order(1, 1, 0);
    work_orders_update();
    EXPECT_FALSE(o->flags & work_order_flag_active);
    o->flags |= work_order_flag_validated;
    work_orders_update();
    EXPECT_TRUE(o->flags & work_order_flag_active);
}

TEST_F(WorkOrders, MatchingAJob) {
    manager_orderst o;
    jobst job(true);
    job.job_type = 70;
    EXPECT_TRUE(o.matches_job(job)); // a template over manufacturing types
    job.job_type = 1;
    EXPECT_FALSE(o.matches_job(job));
    o.job_type = 1;
    o.mat_type = 0;
    EXPECT_FALSE(o.matches_job(job));
    job.mat_type = 0;
    EXPECT_TRUE(o.matches_job(job));
    job.specific_flags = 4;
    EXPECT_FALSE(o.matches_job(job));
}

TEST(SkillLabor, Table) {
    EXPECT_EQ(skill_to_labor(0), 0);
    EXPECT_EQ(skill_to_labor(38), -1);
    EXPECT_EQ(skill_to_labor(57), 44);
    EXPECT_EQ(skill_to_labor(134), 82);
    EXPECT_EQ(skill_to_labor(-1), -1);
    EXPECT_EQ(skill_to_labor(500), -1);
}
