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

#include "adventure/relation_matrix.h"
#include "core/random.h"
#include "world/region.h"
#include "world/world.h"

TEST(SmallRecords, SharedLookups) {
    relation_matrixst matrix;
    matrix.row_flags[3] = 1;
    (*matrix.table)[1234] = 5;
    matrix.count = 4;
    relation_matrix_clear_all(matrix);
    EXPECT_EQ(matrix.row_flags[3], 0);
    EXPECT_EQ(matrix.count, 0);
    EXPECT_TRUE(std::all_of(matrix.table->begin(), matrix.table->end(), [](int32_t v) { return v == -1; }));

    random_seed_from_clock(3);
    std::vector<int16_range_entryst> ranges{{4, 4}, {2, 6}};
    EXPECT_EQ(random_in_entry_range(ranges, 0), 4);
    EXPECT_EQ(random_in_entry_range(ranges, -1), 0);
    EXPECT_EQ(random_in_entry_range(ranges, 2), 0);
    for (int i = 0; i < 30; ++i) {
        int32_t v = random_in_entry_range(ranges, 1);
        EXPECT_GE(v, 2);
        EXPECT_LE(v, 6);
    }
    EXPECT_EQ(raw_entry_code({3, -1}), 3);
    EXPECT_EQ(raw_entry_code({3, 8}), 8);

    struct flagged {
        flagarrayst flags;
    };
    std::vector<std::unique_ptr<flagged>> list;
    for (int i = 0; i < 3; ++i) {
        list.push_back(std::make_unique<flagged>());
        flagarray_allocate(list.back()->flags, 13);
    }
    flagarray_set(list[0]->flags, 101);
    flagarray_set(list[2]->flags, 101);
    std::vector<int16_t> out{9};
    world_list_indices_with_flag(list, out, 101);
    EXPECT_EQ(out, (std::vector<int16_t>{0, 2}));
    world_list_indices_with_flag(list, out, -1);
    EXPECT_TRUE(out.empty());
    world_list_indices_with_flag(list, out, 500);
    EXPECT_TRUE(out.empty());

    struct keyed {
        int32_t id;
        int32_t second_id;
        std::vector<int32_t> ids;
    };
    std::vector<std::unique_ptr<keyed>> records;
    records.push_back(std::make_unique<keyed>(keyed{0, 10, {1, 5}}));
    records.push_back(std::make_unique<keyed>(keyed{1, 20, {5, 9}}));
    EXPECT_EQ(find_by_second_id(records, 20), records[1].get());
    EXPECT_EQ(find_by_second_id(records, 15), nullptr);
    auto ids_of = [](const keyed &k) -> const std::vector<int32_t> & { return k.ids; };
    EXPECT_EQ(record_holding_id(records, 5, ids_of), records[1].get()); // from the last back
    EXPECT_EQ(record_holding_id(records, 1, ids_of), records[0].get());
    EXPECT_EQ(record_holding_id(records, -1, ids_of), nullptr);
    EXPECT_EQ(record_holding_id(records, 7, ids_of), nullptr);

    regionst region;
    region.width = 2;
    region.height = 3;
    region.squares.resize(6);
    flagarray_allocate(region.squares[5].flags, 2);
    flagarray_set(region.squares[5].flags, 9);
    EXPECT_TRUE(world_square_has_flag(region, 1, 2, 9));
    EXPECT_FALSE(world_square_has_flag(region, 1, 2, 8));
    EXPECT_FALSE(world_square_has_flag(region, -1, 2, 9));
    EXPECT_FALSE(world_square_has_flag(region, 1, 3, 9));
}

TEST(SmallRecords, EntityHoldingId) {
    world.clear();
    auto a = std::make_unique<entityst>(true);
    a->id = 1;
    a->held_ids = {4, 8};
    auto b = std::make_unique<entityst>(true);
    b->id = 2;
    b->held_ids = {8};
    world.entities.push_back(std::move(a));
    world.entities.push_back(std::move(b));
    EXPECT_EQ(entity_holding_id(8), world.entities[0].get());
    EXPECT_EQ(entity_holding_id(5), nullptr);
    world.clear();
}

TEST(SmallRecords, ZeroFlaggedAndIdInitialisersPutAUsedRecordBack) {
    zero_record_40st z40;
    z40.words.fill(9);
    zero_record_40(z40);
    EXPECT_EQ(z40.words, (std::array<int32_t, 10>{}));

    zero_record_64st z64;
    z64.lead = 3;
    z64.words.fill(9);
    zero_record_64(z64);
    EXPECT_EQ(z64.lead, 0);
    EXPECT_EQ(z64.words, (std::array<int32_t, 15>{}));

    flagged_record_72st f72;
    f72.words.fill(9);
    f72.flag = 0;
    zero_record_72_flagged(f72);
    EXPECT_EQ(f72.words, (std::array<int32_t, 17>{}));
    EXPECT_EQ(f72.flag, 1);

    int target = 0;
    ptr_count_id_recordst pci{&target, 4, 5, 6};
    ptr_count_id_init(pci);
    EXPECT_EQ(pci.ptr, nullptr);
    EXPECT_EQ(pci.count, 0);
    EXPECT_EQ(pci.id, -1);
    EXPECT_EQ(pci.word, 0);

    four_ids_recordst four{8, 1, 2, 3, 4};
    four_ids_init(four);
    EXPECT_EQ(four.lead, 8); // the word before the four is not touched
    EXPECT_EQ(four.id_a, -1);
    EXPECT_EQ(four.word, 0);
    EXPECT_EQ(four.id_b, -1);
    EXPECT_EQ(four.id_c, -1);

    quad_id_recordst quad{{1, 2, 3, 4}, 5, 6};
    quad_id_record_init(quad);
    EXPECT_EQ(quad.ids, (std::array<int32_t, 4>{-1, -1, -1, -1}));
    EXPECT_EQ(quad.word, 0);
    EXPECT_EQ(quad.flag, 1);

    // A new record already has the same values.
    EXPECT_EQ(flagged_record_72st{}.flag, 1);
    EXPECT_EQ(quad_id_recordst{}.flag, 1);
    EXPECT_EQ(four_ids_recordst{}.id_c, -1);
}

TEST(SmallRecords, FindByLeadIdInWorldList) {
    std::vector<std::unique_ptr<lead_id_entryst>> list;
    for (int32_t id : {2, 5, 9}) {
        auto e = std::make_unique<lead_id_entryst>();
        e->id = id;
        list.push_back(std::move(e));
    }
    struct Case {
        int32_t key;
        int32_t want; // index, -1 none
    } cases[] = {{2, 0}, {5, 1}, {9, 2}, {-1, -1}, {4, -1}, {10, -1}};
    for (const Case &c : cases) {
        lead_id_entryst *found = find_by_lead_id_in_world_list(list, c.key);
        EXPECT_EQ(found, c.want < 0 ? nullptr : list[static_cast<size_t>(c.want)].get()) << c.key;
    }
    std::vector<std::unique_ptr<lead_id_entryst>> empty;
    EXPECT_EQ(find_by_lead_id_in_world_list(empty, 2), nullptr);
}
