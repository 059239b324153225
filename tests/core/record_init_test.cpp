#include "core/record_init.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/compressed_file.h"
#include "history/incident.h"
#include "items/artifact.h"
#include "platform/text_files.h"
#include "support/save_bytes.h"
#include "support/temp_dir.h"
#include "units/activity.h"
#include "world/next_ids.h"
#include "world/world.h"

namespace {

// Writes r.dat with `write`, then reads the file back with `read`.
void round_trip(const std::function<void(compressed_filest &)> &write,
                const std::function<void(compressed_filest &)> &read) {
    save_bytes::round_trip_file("r.dat", false, write, read);
}

class participants_eventst : public activity_eventst {
public:
    int32_t get_type() const override { return 0; }
    activity_participantsst *get_participants() override { return with ? &participants : nullptr; }
    activity_participantsst participants;
    bool with = true;
};

} // namespace

TEST(RecordInit, IdBlockResetKeepsItsWords) {
    id_block_recordst r;
    r.entries = {1, 2};
    r.words.fill(5);
    r.lead_ids = {7, 8};
    r.ids.fill(9);
    r.count = 3;
    r.more_ids.fill(4);
    id_block_record_reset(r);
    EXPECT_EQ(r.entries.size(), 2u);
    EXPECT_EQ(r.words[41], 5);
    EXPECT_EQ(r.lead_ids[1], -1);
    EXPECT_EQ(r.ids[7], -1);
    EXPECT_EQ(r.count, 0);
    EXPECT_EQ(r.more_ids[2], -1);
    id_block_record_init(r);
    EXPECT_TRUE(r.entries.empty());
    EXPECT_EQ(r.words[0], 0);
}

TEST(RecordInit, InitialisersGiveStartValues) {
    conversation_targetst t;
    t.lead = {11, 12};
    t.pos_x = 4;
    t.more_ids[8] = 3;
    t.last = 6;
    conversation_target_init(t);
    EXPECT_EQ(t.lead[1], 12); // the owner's words stay
    EXPECT_EQ(t.pos_x, -1);
    EXPECT_EQ(t.more_ids[8], -1);
    EXPECT_EQ(t.last, 0);

    build_itemst b;
    b.item_type = 3;
    b.texts[5] = "x";
    b.flags[4] = 1;
    build_item_init(b);
    EXPECT_EQ(b.item_type, -1);
    EXPECT_EQ(b.mat_index, -1);
    EXPECT_EQ(b.values, (std::array<int32_t, 4>{-1, -1, 1, -1}));
    EXPECT_EQ(b.texts[5], "");
    EXPECT_EQ(b.flags[4], 0u);

    int_pairst pair;
    int_pair_set(pair, 1, 2);
    EXPECT_EQ(pair.first, 2);
    EXPECT_EQ(pair.second, 1);
    byte_triplest triple;
    byte_triple_set(triple, 1, 2, 3);
    EXPECT_EQ(triple.bytes, (std::array<uint8_t, 3>{1, 2, 3}));
    map_point_idst m{1, 2, 3, 4};
    map_point_id_init(m);
    EXPECT_EQ(m.z, -1);
    EXPECT_EQ(m.id, -1);
    reply_recordst reply;
    reply.ids[0] = 5;
    reply.value = 3;
    reply_record_init(reply);
    EXPECT_EQ(reply.ids[0], -1);
    EXPECT_EQ(reply.value, 0);
}

TEST(RecordInit, AllocatorsTakeIdsAndJoinTheirLists) {
    const int32_t next = next_id_table[static_cast<size_t>(id_kind::artifact)];
    auto artifact = artifact_new();
    EXPECT_EQ(artifact->id, next);
    EXPECT_EQ(artifact->stored_x, -1000000);
    EXPECT_EQ(artifactst(true).id, -1);
    EXPECT_EQ(next_id_table[static_cast<size_t>(id_kind::artifact)], next + 1);

    map_point_recordst *p = map_point_record_new();
    p->value = 7;
    ASSERT_FALSE(world.map_point_records.empty());
    EXPECT_EQ(world.map_point_records.back()->value, 7);
    world.map_point_records.clear();
    EXPECT_NE(incident_new(), nullptr);
}

TEST(RecordInit, TextFileRegisteredOnce) {
    ScopedWorkDir dir;
    dir.write("a.txt", "one\ntwo\n\nthree\n");
    std::vector<std::unique_ptr<text_filest>> files;
    files.push_back(text_file_entry_new(3, "other.txt"));
    EXPECT_EQ(files[0]->separator, '@');
    int32_t id = 40;
    text_file_register(files, "a.txt", id);
    ASSERT_EQ(files.size(), 2u);
    EXPECT_EQ(files[1]->id, 40);
    EXPECT_EQ(files[1]->line_count, 3);
    id = 99;
    text_file_register(files, "a.txt", id);
    EXPECT_EQ(files.size(), 2u);
    EXPECT_EQ(id, 40);
    id = 98;
    text_file_register(files, "A.txt", id); // paths compare exactly
    EXPECT_EQ(files.size(), 3u);
}

TEST(RecordInit, ActivitySavePairs) {
    ScopedWorkDir dir;
    activity_participantsst a;
    a.lists[0] = {1, 2, 3};
    a.lists[3] = {-4};
    a.activity_id = 12;
    a.event_id = 2;
    activity_spotst spot{5, 1, 2, 3, {6, 7, 8, 9}};
    round_trip(
        [&](compressed_filest &f) {
            EXPECT_TRUE(activity_participants_write(f, a));
            EXPECT_TRUE(activity_spot_write(f, spot));
        },
        [&](compressed_filest &f) {
            activity_participantsst b;
            b.lists[1] = {9};
            EXPECT_TRUE(activity_participants_read(f, b));
            EXPECT_EQ(b.lists, a.lists);
            EXPECT_EQ(b.activity_id, 12);
            EXPECT_EQ(b.event_id, 2);
            activity_spotst s;
            EXPECT_TRUE(activity_spot_read(f, s));
            EXPECT_EQ(s.id, 5);
            EXPECT_EQ(s.z, 3);
            EXPECT_EQ(s.words, spot.words);
        });
    // 4 counts + 4 values + 2 ids, then 4 + 6 + 16 bytes.
    EXPECT_EQ(dir.read("r.dat").size(), 8u + 40u + 26u);

    participants_eventst event;
    EXPECT_FALSE(event.has_participants());
    event.participants.lists[1] = {3};
    EXPECT_TRUE(event.has_participants());
    event.with = false;
    EXPECT_FALSE(event.has_participants());
}

TEST(RecordInit, FigureKnowledgeStartsEmpty) {
    int32_t marker = 0;
    figure_knowledgest k;
    k.known_site_ids = {2, 5};
    k.id = 8;
    k.words.fill(3);
    k.first = &marker;
    k.second = &marker;
    figure_knowledgest &same = figure_knowledge_init(k);
    EXPECT_EQ(&same, &k);
    EXPECT_TRUE(k.known_site_ids.empty());
    EXPECT_EQ(k.id, -1);
    for (int32_t w : k.words)
        EXPECT_EQ(w, 0);
    EXPECT_EQ(k.first, nullptr);
    EXPECT_EQ(k.second, nullptr);
}

namespace {

struct record_init_test_entryst {
    int32_t value = 0;
};
struct record_init_test_subst {
    std::vector<std::unique_ptr<record_init_test_entryst>> entries;
};
struct record_init_test_rawst {
    std::vector<std::unique_ptr<record_init_test_subst>> subs;
};

} // namespace

TEST(RecordInit, NestedRawEntryOnlyForPlantMaterials) {
    // Two raws; raw 1 has two sub-records, the second holding entries 10 and 11.
    std::vector<std::unique_ptr<record_init_test_rawst>> raws;
    for (int r = 0; r < 2; ++r)
        raws.push_back(std::make_unique<record_init_test_rawst>());
    for (int s = 0; s < 2; ++s)
        raws[1]->subs.push_back(std::make_unique<record_init_test_subst>());
    for (int32_t v : {10, 11})
        raws[1]->subs[1]->entries.push_back(std::make_unique<record_init_test_entryst>(v));

    int32_t lookups = 0;
    auto subs = [&](const record_init_test_rawst &r) -> const auto & {
        ++lookups;
        return r.subs;
    };
    auto entries = [&](const record_init_test_subst &s) -> const auto & {
        ++lookups;
        return s.entries;
    };
    const struct {
        int32_t mat_type, index, sub, entry, value; // value -1: null
        int32_t lookups;
    } cases[] = {
        {419, 1, 1, 0, 10, 2}, {618, 1, 1, 1, 11, 2},  {500, 1, 1, 1, 11, 2},
        {418, 1, 1, 0, -1, 0}, {619, 1, 1, 0, -1, 0},  {-1, 1, 1, 0, -1, 0},   // not a plant material: nothing indexed
        {419, 2, 0, 0, -1, 0}, {419, -1, 0, 0, -1, 0},                         // raw outside the list
        {419, 0, 0, 0, -1, 1}, {419, 1, 2, 0, -1, 1},  {419, 1, -1, 0, -1, 1}, // sub-record outside
        {419, 1, 0, 0, -1, 2}, {419, 1, 1, 2, -1, 2},  {419, 1, 1, -3, -1, 2}, // entry outside
    };
    for (const auto &c : cases) {
        lookups = 0;
        const record_init_test_entryst *found =
            raws_get_nested_entry(raws, c.mat_type, c.index, c.sub, c.entry, subs, entries);
        EXPECT_EQ(found ? found->value : -1, c.value) << c.mat_type << " " << c.index << " " << c.sub << " " << c.entry;
        EXPECT_EQ(lookups, c.lookups) << c.mat_type << " " << c.index << " " << c.sub << " " << c.entry;
    }
}

TEST(RecordInit, RecordCountIsTheCountWord) {
    id_block_recordst r;
    EXPECT_EQ(record_get_count(r), 0);
    r.count = 12;
    EXPECT_EQ(record_get_count(r), 12);
    id_block_record_reset(r);
    EXPECT_EQ(record_get_count(r), 0);
}
