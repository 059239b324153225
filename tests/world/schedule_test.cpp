#include "world/schedule.h"

#include <gtest/gtest.h>

#include "adventure/time_of_day.h"
#include "jobs/job.h"
#include "support/fresh_world.h"
#include "support/save_bytes.h"

using namespace save_bytes;

namespace {
class Schedules : public FreshWorld {
protected:
    void TearDown() override {
        time_of_day_standin_set(1200);
        FreshWorld::TearDown();
    }
    // The activity due at local time t.
    int32_t at(schedulest &schedule, int32_t t) {
        time_of_day_standin_set(t);
        return schedule.current_activity();
    }
    void eat(schedulest &schedule, int32_t t, int16_t job_type = 15) {
        time_of_day_standin_set(t);
        jobst job(true);
        job.job_type = job_type;
        schedule.note_job_done(job);
    }
};
} // namespace

TEST_F(Schedules, CurrentActivity) {
    schedulest empty;
    EXPECT_EQ(at(empty, 1200), 2);

    schedulest s;
    s.add_entry(4, 700, 2000, 0);
    s.add_entry(6, 700, 2000, 0);  // same priority, later: loses
    s.add_entry(0, 900, 1000, 1);  // meal
    s.add_entry(1, 2200, 2400, 2); // sleep
    s.add_entry(7, 0, 100, -1);    // below the starting best: never chosen
    struct Case {
        int32_t t;
        int32_t kind;
    };
    const Case cases[] = {{699, 2},  {700, 4},  {899, 4},  {900, 0},  {1000, 0}, {1002, 4},
                          {2000, 4}, {2100, 2}, {2200, 1}, {2398, 1}, {50, 2}};
    for (const Case &c : cases)
        EXPECT_EQ(at(s, c.t), c.kind) << "at " << c.t;
}

TEST_F(Schedules, MealsDoneUntilTheirSpanIsOver) {
    schedulest s;
    s.add_entry(2, 0, 2400, 0);
    s.add_entry(0, 900, 1000, 1);
    s.add_entry(0, 950, 1100, 1);
    EXPECT_EQ(at(s, 960), 0);
    eat(s, 960, 14); // not a meal
    EXPECT_EQ(s.entries[1]->done, 0);
    eat(s, 960);
    EXPECT_EQ(s.entries[1]->done, 1);
    EXPECT_EQ(s.entries[2]->done, 0); // only the first covering meal
    EXPECT_EQ(at(s, 970), 0);         // the second meal now
    eat(s, 970);                      // the first again, already done
    EXPECT_EQ(s.entries[2]->done, 0);
    EXPECT_EQ(at(s, 980), 0);
    eat(s, 1050);
    EXPECT_EQ(s.entries[2]->done, 1);
    EXPECT_EQ(at(s, 1050), 2);

    // Next day the meals count again.
    EXPECT_EQ(at(s, 1200), 2);
    EXPECT_EQ(s.entries[1]->done, 0);
    EXPECT_EQ(s.entries[2]->done, 0);
    EXPECT_EQ(at(s, 900), 0);
}

TEST_F(Schedules, NewSchedulesAreFiledSortedAndDestroyed) {
    next_id_table[static_cast<size_t>(id_kind::schedule)] = 10;
    schedulest *a = schedule_new();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->id, 10);
    EXPECT_TRUE(a->entries.empty());
    next_id_table[static_cast<size_t>(id_kind::schedule)] = 4;
    schedulest *b = schedule_new();
    ASSERT_NE(b, nullptr);
    ASSERT_EQ(world.schedules.size(), 2u);
    EXPECT_EQ(world.schedules[0].get(), b);
    EXPECT_EQ(world.schedules[1].get(), a);
    EXPECT_EQ(next_id_table[static_cast<size_t>(id_kind::schedule)], 5);

    b->add_entry(0, 1, 2, 3);
    b->destroy();
    ASSERT_EQ(world.schedules.size(), 1u);
    EXPECT_EQ(world.schedules[0].get(), a);

    schedulest loose; // not filed: stays with its owner
    loose.add_entry(0, 1, 2, 3);
    loose.destroy();
    EXPECT_TRUE(loose.entries.empty());
    EXPECT_EQ(world.schedules.size(), 1u);
}

TEST_F(Schedules, SaveRoundTrip) {
    schedulest s;
    s.id = 7;
    s.world_x = 33;
    s.add_entry(0, 600, 700, 1);
    s.add_entry(1, 2200, 2400, 2);
    s.entries[0]->done = 1;
    std::string expected = le32(7) + le16(33) + le32(2) + le16(0) + le16(600) + le16(700) + le16(1) +
                           std::string(1, '\x01') + le16(1) + le16(2200) + le16(2400) + le16(2) + std::string(1, '\0');
    EXPECT_EQ(content_of([&](compressed_filest &f) { EXPECT_TRUE(s.write_save(f)); }), expected);

    schedulest back;
    back.add_entry(4, 0, 0, 0); // replaced
    read_content(expected, [&](compressed_filest &f) { EXPECT_TRUE(back.read_save(f)); });
    EXPECT_EQ(back.id, 7);
    EXPECT_EQ(back.world_x, 33);
    ASSERT_EQ(back.entries.size(), 2u);
    EXPECT_EQ(back.entries[0]->done, 1);
    EXPECT_EQ(back.entries[1]->kind, 1);
    EXPECT_EQ(back.entries[1]->end, 2400);
    EXPECT_EQ(back.entries[1]->priority, 2);

    DamageCounter damage;
    schedulest huge;
    read_content(le32(1) + le16(0) + le32(1000000), [&](compressed_filest &f) { EXPECT_FALSE(huge.read_save(f)); });
    EXPECT_TRUE(huge.entries.empty());
    schedulest cut;
    read_content(expected.substr(0, expected.size() - 3),
                 [&](compressed_filest &f) { EXPECT_FALSE(cut.read_save(f)); });
    EXPECT_TRUE(cut.entries.empty()); // the count is checked against what is left first
}
