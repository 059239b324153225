#include "world/static_states.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "world/state_containers.h"

namespace {

struct static_state_probest {
    int32_t id = 0;
    std::vector<int32_t> *deleted = nullptr;
    ~static_state_probest() { deleted->push_back(id); }
};

std::unique_ptr<static_state_probest> static_state_probe(int32_t id, std::vector<int32_t> &deleted) {
    auto p = std::make_unique<static_state_probest>();
    p->id = id;
    p->deleted = &deleted;
    return p;
}

TEST(StaticStates, FreshAdventureState) {
    auto s = std::make_unique<adventure_statest>();
    EXPECT_EQ(s->mode, 0);
    EXPECT_EQ(s->first_index, -1);
    EXPECT_EQ(s->middle_indices, (std::array<int16_t, 3>{-1, -1, -1}));
    EXPECT_EQ(s->count_eight, 8);
    EXPECT_EQ(s->byte_c, 1);
    EXPECT_EQ(s->indices_e, (std::array<int32_t, 2>{-1, -1}));
    EXPECT_EQ(s->bits.bit_count, 0);
    EXPECT_EQ(s->word_record_count, 0);
    for (const adventure_word_recordst &r : s->word_records) {
        EXPECT_EQ(r.words[0], -1);
        EXPECT_EQ(r.words[6], 0);
    }
    EXPECT_TRUE(s->tail.text.empty());
    EXPECT_EQ(s->tail.value, 0);

    s->last_text = "gone";
    s->block.lists32[3].assign(40, 1);
    s->tail.record.values.assign(5, 2);
    s->destroy();
    EXPECT_TRUE(s->last_text.empty());
    EXPECT_EQ(s->block.lists32[3].capacity(), 0u);
    EXPECT_TRUE(s->tail.record.values.empty());
}

TEST(StaticStates, ColonyInterfaceFirstStage) {
    auto s = std::make_unique<colony_interface_statest>();
    EXPECT_EQ(s->side_menu_mode, 0);
    EXPECT_EQ(s->limit, 4000);
    EXPECT_EQ(s->value, 0);
    EXPECT_EQ(s->entry_list.count, 0);
    EXPECT_EQ(s->borrowed, nullptr);
    EXPECT_EQ(s->table_group.bits.bit_count, 0);
    EXPECT_EQ(s->end_bytes, (std::array<uint8_t, 4>{1, 1, 1, 0}));
    s->table_group.strings.push_back(std::make_unique<std::string>("a"));
    s->destroy();
    EXPECT_TRUE(s->table_group.strings.empty());
}

TEST(StaticStates, CountedListsRestartTheirNumbers) {
    std::vector<int32_t> deleted;
    colony_counted_listst<static_state_probest> counted;
    colony_plain_listst<static_state_probest> plain;
    for (int32_t id = 0; id < 3; ++id) {
        counted.records.push_back(static_state_probe(id, deleted));
        counted.next_id = id + 1;
    }
    plain.records.push_back(static_state_probe(9, deleted));
    plain.next_id = 1;

    counted.clear();
    EXPECT_EQ(deleted, (std::vector<int32_t>{2, 1, 0}));
    counted.clear();
    EXPECT_TRUE(counted.records.empty());
    EXPECT_EQ(counted.next_id, 0);
    plain.clear();
    EXPECT_EQ(plain.next_id, 0);
    EXPECT_EQ(deleted.size(), 4u);
}

TEST(StaticStates, ClearThenDestroyTouchesNoRecordTwice) {
    std::vector<int32_t> deleted;
    colony_record_listst<static_state_probest> records;
    colony_flagged_listst<static_state_probest> flagged;
    colony_lists_groupst<static_state_probest, static_state_probest, static_state_probest> group;
    owned_plain_vectorst<static_state_probest> owned;
    colony_table_setst tables;

    records.records.push_back(static_state_probe(1, deleted));
    records.selected = records.records.back().get();
    flagged.records.push_back(static_state_probe(2, deleted));
    flagged.first_word = 7;
    flagged.second_word = 7;
    group.first.push_back(static_state_probe(3, deleted));
    group.second.push_back(static_state_probe(4, deleted));
    group.plain.push_back(static_state_probe(5, deleted));
    group.strings.push_back(std::make_unique<std::string>("kept by clear"));
    owned.records.push_back(static_state_probe(6, deleted));
    tables.tables[2][111].push_back(1);
    tables.records.push_back(std::make_unique<colony_table_recordst>());

    records.clear();
    flagged.clear();
    group.clear();
    owned.clear();
    tables.clear();
    EXPECT_EQ(records.selected, nullptr);
    EXPECT_EQ(flagged.first_word, 1);
    EXPECT_EQ(flagged.second_word, 0);
    EXPECT_EQ(group.strings.size(), 1u);
    EXPECT_TRUE(tables.tables[2][111].empty());
    EXPECT_TRUE(tables.records.empty());

    records.destroy();
    flagged.destroy();
    group.destroy();
    owned.destroy();
    tables.destroy();
    EXPECT_EQ(deleted, (std::vector<int32_t>{1, 2, 3, 4, 5, 6}));
    EXPECT_TRUE(group.strings.empty());
    EXPECT_EQ(group.first.capacity(), 0u);
}

} // namespace
