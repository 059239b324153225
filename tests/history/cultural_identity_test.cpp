#include "history/cultural_identity.h"

#include <gtest/gtest.h>

#include "history/historical_figure.h"
#include "history/history_event.h"
#include "history/incident.h"
#include "support/save_bytes.h"
#include "world/next_ids.h"
#include "world/world.h"

using namespace save_bytes;

namespace {

std::string group_bytes(int32_t id, bool with_strength, int32_t strength = 100) {
    std::string s = words({id, -1, -1, -1, -1, -1, -1, 2, 9}) + words({1, 6}) + words({1, 7000});
    if (with_strength)
        s += le32(strength);
    return s;
}

// The identity's bytes with `value_count` values (value i is i + 1).
std::string identity_bytes(int32_t value_count, bool group_strength) {
    std::string s = words({4, 10, 20}) + le32(1) + group_bytes(3, group_strength, 60);
    s += le32(1) + words({2, 0, 55, 1, 2, 3, 4, 0}); // one topic of type 2: two ids, five words
    for (int i = 0; i < 22; ++i)
        s += le16(static_cast<int16_t>(i % 17));
    for (int i = 0; i < value_count; ++i)
        s += le32(i + 1);
    s += le32(150) + words({2, 5, 9}) + words({-1, 7, 800000});
    return s;
}

struct FigureEvent : history_eventst {
    int32_t direct = -1, target = -1;
    bool involves_figure(const historical_figurest &f) const override { return f.id == direct; }
    bool involves_figure_as_target(const historical_figurest &f) const override { return f.id == target; }
};

class CulturalIdentities : public ::testing::Test {
protected:
    void SetUp() override {
        world.clear();
        next_id_table_reset();
    }
    void TearDown() override { world.clear(); }
    void add_event(int32_t id, int32_t year, int32_t direct, int32_t target) {
        auto ev = std::make_unique<FigureEvent>();
        ev->id = id;
        ev->year = year;
        ev->direct = direct;
        ev->target = target;
        world.history_events.push_back(std::move(ev));
    }
};

} // namespace

TEST_F(CulturalIdentities, ConstructorTakesIdAndStartValues) {
    next_id_table[static_cast<size_t>(id_kind::cultural_identity)] = 40;
    cultural_identityst *ci = cultural_identity_new();
    EXPECT_EQ(ci->id, 40);
    EXPECT_EQ(ci->site_id, -1);
    EXPECT_EQ(ci->topic_year, -1);
    EXPECT_EQ(ci->word_a, -1);
    EXPECT_EQ(ci->amount, 0);
    ASSERT_EQ(world.cultural_identities.size(), 1u);
    cultural_identity_delete(ci);
    EXPECT_TRUE(world.cultural_identities.empty());
}

TEST_F(CulturalIdentities, CurrentSaveRoundTripsByteForByte) {
    std::string bytes = identity_bytes(64, true);
    cultural_identityst ci(true);
    read_content(bytes, [&](compressed_filest &f) { EXPECT_TRUE(ci.read_save(f, 1555)); });
    EXPECT_EQ(ci.id, 4);
    ASSERT_EQ(ci.groups.size(), 1u);
    EXPECT_EQ(ci.groups[0]->strength, 60);
    ASSERT_EQ(ci.topics.size(), 1u);
    EXPECT_EQ(ci.topics[0]->ids[1], 55);
    EXPECT_EQ(ci.ethics[5], 5);
    EXPECT_EQ(ci.values[63], 64);
    EXPECT_EQ(ci.event_ids, (std::vector<int32_t>{5, 9}));
    EXPECT_EQ(ci.amount, 800000);
    EXPECT_EQ(content_of([&](compressed_filest &f) { EXPECT_TRUE(ci.write_save(f)); }), bytes);
}

TEST_F(CulturalIdentities, OldSavesHoldFewerValuesAndNoGroupStrength) {
    // Version 1486: 32 values; the other 32 are zero even if they held something.
    cultural_identityst ci(true);
    ci.values.fill(77);
    read_content(identity_bytes(32, true), [&](compressed_filest &f) { EXPECT_TRUE(ci.read_save(f, 1486)); });
    EXPECT_EQ(ci.values[31], 32);
    for (int i = 32; i < 64; ++i)
        EXPECT_EQ(ci.values[static_cast<size_t>(i)], 0) << i;
    EXPECT_EQ(ci.amount, 800000);

    // Version 1425: the group keeps its strength of 100.
    cultural_identityst old(true);
    read_content(identity_bytes(32, false), [&](compressed_filest &f) { EXPECT_TRUE(old.read_save(f, 1425)); });
    ASSERT_EQ(old.groups.size(), 1u);
    EXPECT_EQ(old.groups[0]->strength, 100);
    EXPECT_EQ(old.topic_year, 150);
}

TEST_F(CulturalIdentities, GroupWeakened) {
    cultural_identityst ci(true);
    auto g = std::make_unique<cultural_identity_groupst>();
    g->ids[0] = 3;
    g->list_a = {2, 6, 1};
    g->list_b = {3000, 2000, 9000};
    g->strength = 50;
    ci.groups.push_back(std::move(g));
    EXPECT_TRUE(ci.group_weakened(3));
    EXPECT_FALSE(ci.group_weakened(4)); // no such group
    ci.groups[0]->strength = 51;
    EXPECT_FALSE(ci.group_weakened(3));
    ci.groups[0]->strength = 10;
    ci.groups[0]->list_b[1] = 1999; // total below 5,000
    EXPECT_FALSE(ci.group_weakened(3));
    ci.groups[0]->list_b[1] = 2000;
    ci.groups[0]->flags = 2;
    EXPECT_FALSE(ci.group_weakened(3));
}

TEST_F(CulturalIdentities, AcceptsFigureByTopicsAndEvents) {
    auto hf = std::make_unique<historical_figurest>(false);
    historical_figurest *figure = hf.get();
    world.historical_figures.push_back(std::move(hf));
    cultural_identityst ci(true);
    EXPECT_FALSE(ci.accepts_figure(nullptr));
    EXPECT_FALSE(ci.accepts_figure(figure));

    // An incident topic about the figure.
    auto inc = std::make_unique<incidentst>();
    inc->id = 9;
    inc->type = 0;
    inc->subject_hfid = figure->id;
    world.incidents.push_back(std::move(inc));
    typed_id_recordst topic;
    topic.type = 2;
    topic.ids = {1, 9, -1, -1};
    ci.add_topic(topic, 100, 5);
    EXPECT_TRUE(ci.accepts_figure(figure));
    world.incidents[0]->type = 1;
    EXPECT_FALSE(ci.accepts_figure(figure));

    // Events, newest first: a later event against the figure decides.
    add_event(1, 90, figure->id, -1);
    add_event(2, 95, -1, figure->id);
    ci.topic_year = 100;
    EXPECT_FALSE(ci.accepts_figure(figure));
    ci.event_ids = {1};
    ci.topic_year = 50; // neither event counts by its year
    EXPECT_TRUE(ci.accepts_figure(figure));
}

TEST_F(CulturalIdentities, DatedTopicKeepsTheEarlierDate) {
    cultural_identityst ci(true);
    typed_id_recordst topic;
    topic.type = 2;
    topic.ids = {1, 9, -1, -1};
    ci.add_topic(topic, 100, 5);
    ci.add_topic(topic, 90, 7);
    ci.add_topic(topic, 120, 1);
    ASSERT_EQ(ci.topics.size(), 1u);
    EXPECT_EQ(ci.topics[0]->words[0], 90);
    EXPECT_EQ(ci.topics[0]->words[1], 7);
}
