#include "core/knowledge_topics.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

namespace {

topic_flagset knowing(std::initializer_list<std::pair<int, int>> topics) {
    topic_flagset s{};
    for (auto [c, k] : topics)
        s[static_cast<size_t>(c)] |= 1u << k;
    return s;
}

bool available(const topic_flagset &known, int c, int k, int32_t year = 0, bool flag = false) {
    return topic_is_available(known, c, 1u << k, year, flag);
}

} // namespace

TEST(KnowledgeTopics, AvailabilityTable) {
    struct Case {
        std::initializer_list<std::pair<int, int>> known;
        int category, bit;
        int32_t year;
        bool flag;
        bool expected;
    } cases[] = {
        {{}, 0, 0, 0, false, true},
        {{}, 0, 1, 0, false, false},
        {{{0, 0}}, 0, 1, 0, false, true},
        {{{0, 0}}, 0, 0, 0, false, false}, // already known
        {{{0, 0}, {0, 1}, {0, 2}}, 0, 3, 0, false, true},
        {{{0, 0}, {0, 1}, {0, 2}}, 0, 4, 0, false, false},
        {{}, 4, 12, 99, false, false},
        {{}, 4, 12, 100, false, true},
        {{{4, 4}}, 4, 5, 99, false, false},
        {{{4, 4}}, 4, 5, 100, false, true},
        {{}, 5, 1, 0, false, false},
        {{}, 5, 1, 0, true, true},
        {{{5, 5}, {5, 18}, {13, 12}}, 5, 17, 100, true, true},
        {{{5, 5}, {5, 18}, {13, 12}}, 5, 17, 99, true, false},
        {{{5, 5}, {5, 18}, {13, 12}}, 5, 17, 100, false, false},
        {{{5, 18}, {13, 12}}, 5, 17, 100, true, false},
        {{{12, 0}}, 8, 2, 0, false, false},
        {{{12, 0}, {13, 12}}, 8, 2, 0, false, true},
        {{{12, 0}, {8, 1}}, 8, 2, 0, false, true},
        {{{13, 12}}, 8, 2, 0, false, false},
        {{{9, 30}}, 10, 1, 0, false, true},
        {{}, 10, 1, 0, false, false},
        {{{10, 5}, {9, 31}}, 10, 9, 0, false, true},
        {{{10, 5}}, 10, 9, 0, false, false},
        {{{10, 27}, {9, 6}}, 10, 30, 0, false, true},
        {{{13, 3}}, 13, 7, 0, false, true},
        {{{13, 4}}, 13, 7, 0, false, true},
        {{}, 13, 7, 0, false, false},
        {{{10, 25}, {10, 27}}, 11, 0, 0, false, true},
        {{}, 1, 5, 0, false, true},  // names no topic
        {{}, 11, 1, 0, false, true}, // names no topic
        {{}, 6, 0, 0, false, true},  // no prerequisite
    };
    for (const Case &c : cases) {
        topic_flagset known = knowing(c.known);
        EXPECT_EQ(available(known, c.category, c.bit, c.year, c.flag), c.expected)
            << c.category << "." << c.bit << " year " << c.year << " flag " << c.flag;
    }
}

TEST(KnowledgeTopics, LogicChainOneAtATime) {
    topic_flagset known{};
    for (int k = 0; k <= 4; ++k) {
        for (int later = k + 1; later <= 4; ++later)
            EXPECT_FALSE(available(known, 0, later)) << later;
        ASSERT_TRUE(available(known, 0, k)) << k;
        known[0] |= 1u << k;
    }
}

TEST(KnowledgeTopics, CategoriesOutsideTheTableNameNoTopic) {
    topic_flagset all{};
    all.fill(0xFFFFFFFFu);
    for (int c : {14, 15, 1000, -1, -14, -2147483647 - 1}) {
        EXPECT_TRUE(topic_is_available(all, c, 1, 0, false)) << c;
        EXPECT_FALSE(topic_flags_test(all, c, 0xFFFFFFFFu)) << c;
    }
    EXPECT_TRUE(topic_flags_test(all, 13, 1));
    EXPECT_FALSE(topic_flags_test(topic_flagset{}, 13, 1));
}

TEST(KnowledgeTopics, SetOperationsAndRecord) {
    topic_flagset target = knowing({{0, 0}, {3, 5}});
    topic_flagset source = knowing({{3, 5}, {7, 1}, {13, 29}});
    topic_flags_or(target, source);
    EXPECT_EQ(target, knowing({{0, 0}, {3, 5}, {7, 1}, {13, 29}}));
    topic_flags_and_not(target, source);
    EXPECT_EQ(target, knowing({{0, 0}}));

    topic_recordst record;
    record.known[2] = 5;
    record.ids[1] = 9;
    record.list = {1};
    topic_record_init(record);
    EXPECT_EQ(record.known, topic_flagset{});
    EXPECT_EQ(record.ids, (std::array<int32_t, 4>{-1, -1, -1, -1}));
    EXPECT_TRUE(record.list.empty());

    int defined = 0;
    for (int c = 0; c < knowledge_category_count; ++c)
        for (int k = 0; k < 32; ++k)
            defined += topic_is_defined(c, k);
    EXPECT_EQ(defined, 312);
}
