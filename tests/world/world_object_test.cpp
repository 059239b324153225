#include "world/world.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "history/history_event.h"
#include "world/owned_id_list.h"
#include "world/region.h"
#include "world/unit_slots.h"

namespace {

TEST(WorldObject, FreshWorldHoldsNothing) {
    auto w = std::make_unique<worldst>();
    EXPECT_TRUE(w->entities.empty());
    EXPECT_TRUE(w->units.empty());
    EXPECT_TRUE(w->items.empty());
    EXPECT_TRUE(w->nemesis.all.empty());
    EXPECT_FALSE(w->nemesis.clearing);
    EXPECT_TRUE(w->history_events.empty());
    EXPECT_TRUE(w->announcements.reports.empty());
    EXPECT_EQ(w->job_list.next, nullptr);
    EXPECT_EQ(w->region, nullptr);
    EXPECT_EQ(w->level_flags, nullptr);
    EXPECT_NE(w->buildings, nullptr);
    EXPECT_NE(w->machines, nullptr);
    EXPECT_NE(w->gen_params, nullptr);
    const auto &cache = *w->unit_slots.unit_relation_cache;
    EXPECT_TRUE(std::all_of(cache.begin(), cache.end(), [](int32_t c) { return c == -1; }));
    EXPECT_EQ(w->unit_slots.next_free, 0);
    EXPECT_EQ(w->flood_counter, 1);
    EXPECT_TRUE(w->flood_marks_stale);
    EXPECT_EQ(w->raw_flags[0] | w->raw_flags[1], 0);
    EXPECT_TRUE(w->save_folder.empty());
}

// ---------------------------------------------------------------- unit slots

struct WorldSlotCase {
    const char *name;
    int32_t stored;
    std::vector<std::pair<int32_t, int32_t>> taken; // inclusive ranges
    int32_t expected;
};

TEST(WorldUnitSlots, FindFree) {
    const WorldSlotCase cases[] = {
        {"wraps to the start", 400, {{400, 499}, {0, 2}, {4, 399}}, 3},
        {"first free from the stored index", 400, {{400, 409}}, 410},
        {"full table", 0, {{0, 499}}, -1},
        {"stored -1 scans from 0", -1, {}, 0},
        {"stored -1 finds the one free slot", -1, {{0, 249}, {251, 499}}, 250},
    };
    for (const WorldSlotCase &c : cases) {
        unit_slot_tablest t;
        for (auto [lo, hi] : c.taken)
            for (int32_t i = lo; i <= hi; ++i)
                t.in_use[i] = 1;
        t.next_free = c.stored;
        EXPECT_EQ(t.slot_table_find_free(), c.expected) << c.name;
        EXPECT_EQ(t.next_free, c.expected) << c.name;
    }
}

TEST(WorldUnitSlots, FullTableThenOneFreed) {
    unit_slot_tablest t;
    for (int32_t i = 0; i < unit_slot_count; ++i)
        ASSERT_EQ(t.take_slot(), i);
    EXPECT_EQ(t.next_free, -1);
    EXPECT_EQ(t.take_slot(), -1);
    t.release_slot(17);
    EXPECT_EQ(t.next_free, 17);
    EXPECT_EQ(t.take_slot(), 17);
    EXPECT_EQ(t.next_free, -1);
    t.release_slot(-1); // a unit without a slot
    t.release_slot(unit_slot_count);
    EXPECT_EQ(t.next_free, -1);
}

TEST(WorldUnitSlots, TakingASlotForgetsItsRelations) {
    unit_slot_tablest t;
    for (int32_t i = 0; i < unit_slot_count; ++i)
        t.take_slot();
    t.relation(0, 1) = 5;
    t.relation(1, 0) = 6;
    t.relation(1, 1) = 7;
    t.release_slot(0);
    EXPECT_EQ(t.take_slot(), 0);
    EXPECT_EQ(t.relation(0, 1), -1);
    EXPECT_EQ(t.relation(1, 0), -1);
    EXPECT_EQ(t.relation(1, 1), 7);
    t.reset();
    EXPECT_EQ(t.relation(1, 1), -1);
    EXPECT_EQ(t.next_free, 0);
    EXPECT_EQ(t.in_use[1], 0);
}

// ---------------------------------------------------------------- flood marks

TEST(WorldFloodCounter, FirstFillClearsThenAdvances) {
    auto w = std::make_unique<worldst>();
    EXPECT_TRUE(w->advance_flood_counter());
    EXPECT_EQ(w->flood_counter, 1);
    EXPECT_FALSE(w->flood_marks_stale);
    EXPECT_FALSE(w->advance_flood_counter());
    EXPECT_EQ(w->flood_counter, 1250001);
    w->flood_counter = 1999999999;
    EXPECT_FALSE(w->advance_flood_counter());
    EXPECT_EQ(w->flood_counter, 2001249999);
    EXPECT_TRUE(w->advance_flood_counter()); // reached the limit: restart
    EXPECT_EQ(w->flood_counter, 1);
    w->flood_marks_stale = true;
    EXPECT_TRUE(w->advance_flood_counter());
    EXPECT_EQ(w->flood_counter, 1);
}

// ---------------------------------------------------------------- owned lists

struct world_probe_recordst;
struct world_probe_logst {
    std::vector<int32_t> deleted;
    int32_t seen_in_list = 0; // destructors that still found themselves listed
};
struct world_probe_recordst {
    int32_t id = -1;
    world_probe_logst *log = nullptr;
    owned_id_listst<world_probe_recordst> *list = nullptr;
    int32_t erase_on_delete = -1; // a sibling this record takes down with it
    ~world_probe_recordst() {
        log->deleted.push_back(id);
        // A record that still tries to leave on its own must not find itself.
        if (list->find(id) == this) {
            ++log->seen_in_list;
            list->erase_id(id);
        }
        if (erase_on_delete >= 0)
            list->erase_id(erase_on_delete);
    }
};

class WorldOwnedList : public ::testing::Test {
protected:
    world_probe_logst log;
    owned_id_listst<world_probe_recordst> list;
    world_probe_recordst *add(int32_t id) {
        auto r = std::make_unique<world_probe_recordst>();
        r->id = id;
        r->log = &log;
        r->list = &list;
        world_probe_recordst *p = r.get();
        EXPECT_GE(list.insert(std::move(r)), 0);
        return p;
    }
};

TEST_F(WorldOwnedList, InsertsInIdOrderAndRefusesDuplicates) {
    add(5);
    add(1);
    add(3);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0]->id, 1);
    EXPECT_EQ(list[2]->id, 5);
    EXPECT_EQ(list.find(3)->id, 3);
    EXPECT_EQ(list.find(4), nullptr);
    EXPECT_EQ(list.find(-1), nullptr);

    auto twin = std::make_unique<world_probe_recordst>();
    twin->id = 3;
    twin->log = &log;
    twin->list = &list;
    EXPECT_EQ(list.insert(std::move(twin)), -1);
    EXPECT_NE(twin, nullptr); // still the caller's
    twin.reset();
    EXPECT_EQ(list.size(), 3u);
    EXPECT_EQ(list.insert(nullptr), -1);
    log.deleted.clear();
}

TEST_F(WorldOwnedList, EraseTakesTheRecordOutBeforeDeletingIt) {
    world_probe_recordst *three = add(3);
    add(4);
    list.save.push_back(three);
    EXPECT_TRUE(list.erase_id(3));
    EXPECT_FALSE(list.erase_id(3));
    EXPECT_EQ(log.deleted, std::vector<int32_t>{3});
    EXPECT_EQ(log.seen_in_list, 0);
    EXPECT_TRUE(list.save.empty());
    EXPECT_EQ(list.size(), 1u);
    log.deleted.clear();
}

TEST_F(WorldOwnedList, ClearGoesFromTheBackAndEndsWhenRecordsTouchTheList) {
    for (int32_t id : {1, 2, 3, 4, 5})
        add(id);
    list.find(5)->erase_on_delete = 2; // deleting 5 takes 2 with it
    list.save.push_back(list.find(1));
    list.clear();
    EXPECT_TRUE(list.empty());
    EXPECT_TRUE(list.save.empty());
    EXPECT_EQ(log.deleted, (std::vector<int32_t>{5, 2, 4, 3, 1}));
    EXPECT_EQ(log.seen_in_list, 0);
    list.clear(); // twice in a row is harmless
    list.destroy();
    EXPECT_EQ(list.capacity(), 0u);
    EXPECT_EQ(log.deleted.size(), 5u);
}

// ---------------------------------------------------------------- teardown

struct world_probe_eventst : history_eventst {
    std::vector<int32_t> *order = nullptr;
    const worldst *w = nullptr;
    bool *region_gone = nullptr;
    ~world_probe_eventst() override {
        order->push_back(id);
        if (!w->region)
            *region_gone = true;
    }
};

TEST(WorldTeardown, RecordsGoBeforeTheRegionAndStorageIsFreed) {
    auto w = std::make_unique<worldst>();
    std::vector<int32_t> order;
    bool region_gone = false;
    for (int32_t id = 0; id < 3; ++id) {
        auto ev = std::make_unique<world_probe_eventst>();
        ev->id = id;
        ev->order = &order;
        ev->w = w.get();
        ev->region_gone = &region_gone;
        w->history_events.push_back(std::move(ev));
    }
    w->region = std::make_unique<regionst>();
    w->unit_slots.take_slot();
    w->year_slot_lists[2][7].push_back(4);
    w->save_folder = "region1";

    w->destroy();
    EXPECT_EQ(order, (std::vector<int32_t>{2, 1, 0}));
    EXPECT_FALSE(region_gone);
    EXPECT_EQ(w->region, nullptr);
    EXPECT_EQ(w->history_events.capacity(), 0u);
    EXPECT_EQ(w->year_slot_lists[2][7].capacity(), 0u);
    EXPECT_TRUE(w->save_folder.empty());
    EXPECT_EQ(w->unit_slots.in_use[0], 0);
    w->destroy(); // the destructor runs it once more
    EXPECT_EQ(order.size(), 3u);
}

TEST(WorldTeardown, TheListedJobsAreDeletedWithTheList) {
    auto w = std::make_unique<worldst>();
    for (int32_t i = 0; i < 3; ++i)
        job_list_add(w->job_list, *job_new().release());
    w->clear();
    EXPECT_EQ(w->job_list.next, nullptr);
}

TEST(WorldTeardown, ClearRestartsTheQuotaCounterAndDropsTheNemesisFlag) {
    auto w = std::make_unique<worldst>();
    w->next_work_quota_id = 9;
    w->clear();
    EXPECT_EQ(w->next_work_quota_id, 0);
    EXPECT_FALSE(w->nemesis.clearing);
}

} // namespace
