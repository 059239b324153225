#include "core/small_records.h"

#include <gtest/gtest.h>

#include "history/dance_form.h"
#include "history/entity.h"
#include "simulation/calendar.h"
#include "support/save_bytes.h"

using namespace save_bytes;

TEST(SmallRecords, SetTypeClearsTheIdsTheTypeUses) {
    struct Case {
        int32_t type;
        std::array<int32_t, 4> ids;
    } cases[] = {
        {2, {-1, -1, 7, 7}}, {5, {-1, -1, 7, 7}},  {4, {-1, -1, -1, 7}}, {17, {-1, -1, -1, 7}},
        {0, {-1, -1, -1, -1}}, {24, {-1, -1, -1, -1}}, {25, {7, 7, 7, 7}}, {-1, {7, 7, 7, 7}},
    };
    for (const Case &c : cases) {
        typed_id_recordst r;
        r.ids = {7, 7, 7, 7};
        r.words = {1, 2, 3, 4, 5};
        typed_id_record_set_type(r, c.type);
        EXPECT_EQ(typed_id_record_get_type(r), c.type);
        EXPECT_EQ(r.ids, c.ids) << c.type;
        EXPECT_EQ(r.words, (std::array<int32_t, 5>{1, 2, 3, 4, 0})) << c.type;
    }
}

TEST(SmallRecords, EqualsAndCopyClearing) {
    typed_id_recordst a, b;
    a.type = b.type = 4;
    a.ids = b.ids = {1, 2, 3, 4};
    EXPECT_TRUE(typed_id_record_equals(a, b, 99));
    b.ids[2] = -1;
    EXPECT_FALSE(typed_id_record_equals(a, b, 99));
    EXPECT_TRUE(typed_id_record_equals(a, b, 3));
    EXPECT_TRUE(typed_id_record_equals(b, a, 3));
    b.ids[2] = 3;
    b.words[3] = 1;
    EXPECT_FALSE(typed_id_record_equals(a, b, 3));

    typed_id_recordst c;
    id_record_copy_clearing(c, a, 3);
    EXPECT_EQ(c.ids, (std::array<int32_t, 4>{1, 2, -1, 4}));
    id_record_copy_clearing(c, a, 5);
    EXPECT_EQ(c.ids, a.ids);
}

TEST(SmallRecords, Initialisers) {
    id_group_listst list;
    list.entries.push_back(std::make_unique<id_group_entryst>());
    list.flags = 2;
    list.word_a = 5;
    list.id_b = 4;
    id_group_list_init(list);
    EXPECT_TRUE(list.entries.empty());
    EXPECT_EQ(list.flags, 0);
    EXPECT_EQ(list.word_a, 5); // left as it was
    EXPECT_EQ(list.id_b, -1);

    id_group_entryst entry;
    entry.kind = 8;
    entry.flags = 1;
    id_group_entry_init(entry);
    EXPECT_EQ(entry.kind, 8);
    EXPECT_EQ(entry.flags, 0);
    EXPECT_EQ(entry.ids[4], -1);

    site_target_recordst target;
    EXPECT_EQ(target.kind, -1);
    EXPECT_EQ(target.word, 0);
    EXPECT_EQ(target.more_ids[3], -1);

    fixed_inline_list<int32_t, 4> fixed;
    fixed.count = 3;
    fixed.items[0] = 9;
    fixed.tail = {1, 2, 3};
    fixed_list_clear(fixed);
    EXPECT_EQ(fixed.count, 0);
    EXPECT_EQ(fixed.items[0], 9);
    EXPECT_EQ(fixed.tail, (std::array<int32_t, 3>{0, 0, 0}));
}

TEST(SmallRecords, TallyListByYears) {
    std::vector<std::unique_ptr<tally_entryst>> list;
    calendar_year = 100;
    tally_list_add(list, 5, 1, 2, 3, 4);
    calendar_year = 120;
    tally_list_add(list, 7, 1, 2, 3, 4);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0]->total, 12);
    EXPECT_EQ(list[0]->running, 12);
    EXPECT_EQ(list[0]->first_year, 100);
    EXPECT_EQ(list[0]->last_year, 120);
    calendar_year = 141; // 21 years on
    tally_list_add(list, 1, 1, 2, 3, 4);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[1]->total, 1);
    tally_list_add(list, 1, 1, 2, 3, 5); // another sub-kind
    EXPECT_EQ(list.size(), 3u);
    calendar_year = 0;
}

TEST(SmallRecords, LeadIdListsAndVectors) {
    std::vector<std::unique_ptr<lead_id_entryst>> list;
    auto first = std::make_unique<lead_id_entryst>();
    first->id = 5;
    EXPECT_EQ(sorted_vector_insert_lead_id_entry(std::move(first), list), 0);
    auto same = std::make_unique<lead_id_entryst>();
    same->id = 5;
    EXPECT_EQ(sorted_vector_insert_lead_id_entry(std::move(same), list), -1);
    EXPECT_EQ(list.size(), 1u);

    lead_id_entryst *e = sorted_vector_get_or_add_entry(list, 2);
    EXPECT_EQ(list[0].get(), e);
    EXPECT_EQ(e->ref_id, -1);
    EXPECT_EQ(sorted_vector_get_or_add_entry(list, 2), e);
    EXPECT_EQ(find_by_lead_id_checked(list, -1), nullptr);
    EXPECT_EQ(find_by_lead_id_checked(list, 5), list[1].get());
    EXPECT_EQ(binsearch_lead_id_in<std::unique_ptr<lead_id_entryst>>(nullptr, 5), nullptr);
    EXPECT_EQ(binsearch_lead_id_in(&list, 2), e);

    EXPECT_EQ(bit_vector_index_of({false, true, true}, true), 1);
    EXPECT_EQ(bit_vector_index_of({true}, false), -1);
    std::vector<int32_t> v{1, 2, 2147483647};
    EXPECT_EQ(vector_sum_int32(v), 2147483650LL);
    vector_zero_fill(v);
    EXPECT_EQ(v, (std::vector<int32_t>{0, 0, 0}));
}

TEST(SmallRecords, DanceSectionVersionGate) {
    dance_form_sectionst s;
    EXPECT_EQ(s.words, (std::array<int32_t, 9>{0, 1, 1, -1, -1, -1, -1, -1, -1}));
    s.ids = {4};
    s.more_words = {13, 14, 15};
    s.lists[3] = {8};
    std::string bytes = words({0, 1, 1, -1, -1, -1, -1, -1, -1, 1, 4, 0, 13, 14, 15, 0, 0, 0, 1, 8, -1});
    EXPECT_EQ(content_of([&](compressed_filest &f) { EXPECT_TRUE(s.write_save(f)); }), bytes);

    dance_form_sectionst now;
    read_content(bytes, [&](compressed_filest &f) { EXPECT_TRUE(now.read_save(f, 1517)); });
    EXPECT_EQ(now.more_words[2], 15);
    EXPECT_EQ(now.lists[3], (std::vector<int32_t>{8}));

    std::string old_bytes = words({0, 1, 1, -1, -1, -1, -1, -1, -1, 1, 4, 0, 13, 14, 0, 0, 0, 1, 8, -1});
    dance_form_sectionst old;
    read_content(old_bytes, [&](compressed_filest &f) { EXPECT_TRUE(old.read_save(f, 1516)); });
    EXPECT_EQ(old.more_words[2], -1);
    EXPECT_EQ(old.last_word, -1);
    EXPECT_EQ(old.lists[3], (std::vector<int32_t>{8}));

    dance_form_movest move;
    move.name = "spin";
    move.last_word = 2;
    std::string move_bytes = le16(4) + "spin" + words({0, 0, 0, 0, 2});
    EXPECT_EQ(content_of([&](compressed_filest &f) { EXPECT_TRUE(move.write_save(f)); }), move_bytes);
    dance_form_movest back;
    read_content(move_bytes, [&](compressed_filest &f) { EXPECT_TRUE(back.read_save(f)); });
    EXPECT_EQ(back.name, "spin");
    EXPECT_EQ(back.last_word, 2);
}

TEST(SmallRecords, EntityDiplomacyStates) {
    std::vector<std::unique_ptr<entity_diplomacy_statest>> list;
    auto s = std::make_unique<entity_diplomacy_statest>();
    s->entity_id = 3;
    s->state = 2;
    s->ids_b = {5};
    s->value = 9;
    list.push_back(std::move(s));
    std::string bytes = le32(1) + le32(3) + le16(2) + le32(-1) + words({0, 1, 5, 9});
    EXPECT_EQ(content_of([&](compressed_filest &f) { EXPECT_TRUE(entity_diplomacy_list_write(list, f)); }), bytes);
    std::vector<std::unique_ptr<entity_diplomacy_statest>> back;
    read_content(bytes, [&](compressed_filest &f) { EXPECT_TRUE(entity_diplomacy_list_read(back, f)); });
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(back[0]->state, 2);
    EXPECT_EQ(back[0]->ids_b, (std::vector<int32_t>{5}));
}
