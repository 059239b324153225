#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <set>
#include <tuple>
#include <vector>

#include "core/random.h"
#include "units/unit_helpers.h"

namespace {
caste_value_tablest unit_helpers_lists_table() {
    caste_value_tablest t;
    t.entries.resize(2);
    t.entries[1] = {{5, 9, 0}, {3, 40, 1u << 3}, {7, 2, 0}};
    t.flag_rows.resize(2);
    t.flag_rows[1].resize(2);
    t.flag_rows[1][1][34].flag = true;
    t.flag_rows[1][0][0].flag = true;
    return t;
}
} // namespace

TEST(UnitHelpersLists, CasteRandomValueOutOfRangeGivesZero) {
    const caste_value_tablest t = unit_helpers_lists_table();
    for (auto [caste, entry] : {std::pair{-1, 0}, {1, -1}, {2, 0}, {1, 3}, {0, 0}})
        EXPECT_EQ(caste_random_value(t, caste, entry), 0) << caste << " " << entry;
}

TEST(UnitHelpersLists, CasteRandomValueStaysInRange) {
    const caste_value_tablest t = unit_helpers_lists_table();
    random_push_seed(77);
    std::set<int16_t> seen;
    int minimums = 0;
    for (int i = 0; i < 5000; ++i) {
        const int16_t v = caste_random_value(t, 1, 0);
        EXPECT_GE(v, 5);
        EXPECT_LE(v, 9);
        seen.insert(v);
        const int16_t w = caste_random_value(t, 1, 1);
        EXPECT_GE(w, 3);
        EXPECT_LE(w, 40);
        minimums += w == 3;
        // An upside-down range never leaves its minimum.
        EXPECT_EQ(caste_random_value(t, 1, 2), 7);
    }
    random_pop();
    EXPECT_EQ(seen.size(), 5u);
    // Flag 3: the minimum in 499 of 500 draws, the rare rest spread over the range.
    EXPECT_GT(minimums, 4950);
    EXPECT_LT(minimums, 5000);
}

TEST(UnitHelpersLists, CasteEntryFlagBounds) {
    const caste_value_tablest t = unit_helpers_lists_table();
    EXPECT_TRUE(caste_entry_flag(t, 1, 1, 34));
    EXPECT_TRUE(caste_entry_flag(t, 1, 0, 0));
    EXPECT_FALSE(caste_entry_flag(t, 1, 0, 1));
    for (auto [caste, row, column] :
         {std::tuple{1, 1, 35}, {1, 1, -1}, {1, 2, 0}, {1, -1, 0}, {-1, 0, 0}, {2, 0, 0}, {0, 0, 0}})
        EXPECT_FALSE(caste_entry_flag(t, caste, row, column)) << caste << " " << row << " " << column;
}

namespace {
struct unit_helpers_lists_recordst {
    int32_t id;
    std::vector<int32_t> *log;
    ~unit_helpers_lists_recordst() {
        if (log)
            log->push_back(id);
    }
};
using unit_helpers_lists_list = std::vector<std::unique_ptr<unit_helpers_lists_recordst>>;

unit_helpers_lists_list unit_helpers_lists_make(std::vector<int32_t> ids, std::vector<int32_t> *log) {
    unit_helpers_lists_list list;
    for (int32_t id : ids) {
        list.push_back(std::make_unique<unit_helpers_lists_recordst>(unit_helpers_lists_recordst{id, nullptr}));
        list.back()->log = log;
    }
    return list;
}
} // namespace

TEST(UnitHelpersLists, RemoveRecordById) {
    std::vector<int32_t> log;
    unit_helpers_lists_list list = unit_helpers_lists_make({2, 5, 9, 14}, &log);
    // A record that is not in the list but shares an id still removes the listed one.
    const unit_helpers_lists_recordst probe{9, nullptr};
    remove_record_by_id(list, &probe);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(log, std::vector<int32_t>{9});
    EXPECT_EQ(list[2]->id, 14);
    const unit_helpers_lists_recordst absent{6, nullptr}, past{20, nullptr};
    remove_record_by_id(list, &absent);
    remove_record_by_id(list, &past);
    remove_record_by_id<unit_helpers_lists_recordst>(list, nullptr);
    EXPECT_EQ(list.size(), 3u);
    remove_record_by_id(list, list.front().get());
    EXPECT_EQ(list.size(), 2u);
    EXPECT_EQ(list.front()->id, 5);
    unit_helpers_lists_list empty;
    remove_record_by_id(empty, &probe);
    EXPECT_TRUE(empty.empty());
}

TEST(UnitHelpersLists, DeleteOwnedListsLastFirst) {
    std::vector<int32_t> log;
    unit_helpers_lists_list a = unit_helpers_lists_make({1, 2, 3}, &log);
    unit_helpers_lists_list b = unit_helpers_lists_make({10, 20}, &log);
    delete_owned_lists(a, b);
    EXPECT_EQ(log, (std::vector<int32_t>{3, 2, 1, 20, 10}));
    EXPECT_TRUE(a.empty());
    EXPECT_EQ(a.capacity(), 0u);
    EXPECT_EQ(b.capacity(), 0u);
}

TEST(UnitHelpersLists, ApplyTimedChange) {
    struct Case {
        timed_changest record;
        int32_t value, time, expected;
    } cases[] = {
        {{10, 20, 5, 0, 100}, 50, 10, 55},                                   // at the start
        {{10, 20, 5, 0, 100}, 50, 20, 55},                                   // at the end
        {{10, 20, 5, 0, 100}, 50, 9, 50},                                    // before
        {{10, 20, 5, 0, 100}, 50, 21, 50},                                   // after
        {{10, -1, 5, 0, 100}, 50, 1000000, 55},                              // open end
        {{0, -1, 30, 0, 60}, 50, 0, 60},                                     // held at the maximum
        {{0, -1, -80, -10, 60}, 50, 0, -10},                                 // held at the minimum
        {{0, -1, INT32_MAX, INT32_MIN, INT32_MAX}, INT32_MAX, 0, INT32_MAX}, // no overflow
        {{0, -1, 0, 100, 10}, 50, 0, 10},                                    // bounds upside down
    };
    for (const Case &c : cases) {
        int32_t v = c.value;
        apply_timed_change(c.record, v, c.time);
        EXPECT_EQ(v, c.expected) << c.value << " at " << c.time;
    }
}
