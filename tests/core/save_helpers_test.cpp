#include "core/save_helpers.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "support/save_bytes.h"

namespace {

// These tests read raw bodies unless they ask for compressed ones.
void helpers_read_content(const std::string &content, const std::function<void(compressed_filest &)> &read,
                  bool compressed = false) {
    save_bytes::read_content(content, read, compressed);
}
using save_bytes::content_of;
using save_bytes::le16;
using save_bytes::le32;

int &helpers_damage_reports = save_bytes::DamageCounter::reports();

class SaveHelpers : public ::testing::Test {
protected:
    save_bytes::DamageCounter damage_;
};

} // namespace

TEST_F(SaveHelpers, VectorsWriteCountThenElements) {
    std::vector<int16_t> v16{1, -2, 300};
    std::vector<int32_t> v32{-1, 0x12345678};
    EXPECT_EQ(content_of([&](compressed_filest &f) { EXPECT_TRUE(file_write_vector_int16(f, v16)); }),
              le32(3) + le16(1) + le16(-2) + le16(300));
    EXPECT_EQ(content_of([&](compressed_filest &f) { EXPECT_TRUE(file_write_vector_int32(f, v32)); }),
              le32(2) + le32(-1) + le32(0x12345678));
    EXPECT_EQ(content_of([&](compressed_filest &f) { file_write_vector_int32(f, {}); }), le32(0));

    // Reading replaces what the vector held; an empty one empties it.
    for (bool compressed : {false, true}) {
        helpers_read_content(
            le32(3) + le16(1) + le16(-2) + le16(300) + le32(0),
            [&](compressed_filest &f) {
                std::vector<int16_t> got{9, 9, 9, 9, 9};
                EXPECT_TRUE(file_read_vector_int16(f, got));
                EXPECT_EQ(got, v16);
                std::vector<int32_t> empty{5};
                EXPECT_TRUE(file_read_vector_int32(f, empty));
                EXPECT_TRUE(empty.empty());
            },
            compressed);
    }

    // A large vector crosses chunk boundaries and encoding blocks.
    std::vector<int32_t> big(30000);
    for (size_t i = 0; i < big.size(); ++i)
        big[i] = static_cast<int32_t>(i * 2654435761u);
    std::string content = content_of([&](compressed_filest &f) { file_write_vector_int32(f, big); });
    helpers_read_content(
        content,
        [&](compressed_filest &f) {
            std::vector<int32_t> got;
            EXPECT_TRUE(file_read_vector_int32(f, got));
            EXPECT_EQ(got, big);
        },
        true);
    EXPECT_EQ(helpers_damage_reports, 0);
}

TEST_F(SaveHelpers, BadCountsAreDamageAndAllocateNothing) {
    struct Case {
        const char *name;
        std::string content;
        bool damage;
    } cases[] = {
        {"negative count", le32(-1) + le32(7), true},
        {"most negative count", le32(INT32_MIN), true},
        {"count far beyond the file", le32(INT32_MAX) + le32(7), true},
        {"count just beyond the file", le32(3) + le32(1) + le32(2), true},
    };
    for (bool compressed : {false, true}) {
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(c.name) + (compressed ? " compressed" : " raw"));
            bool damage = c.damage;
            helpers_damage_reports = 0;
            helpers_read_content(
                c.content,
                [&](compressed_filest &f) {
                    std::vector<int32_t> got{1, 2};
                    EXPECT_FALSE(file_read_vector_int32(f, got));
                    EXPECT_LE(got.size(), 2u);
                    EXPECT_EQ(f.failed(), damage);
                },
                compressed);
            EXPECT_EQ(helpers_damage_reports, damage ? 1 : 0);
        }
    }

    // Every list reader goes through the same check.
    helpers_damage_reports = 0;
    helpers_read_content(le32(-5), [&](compressed_filest &f) {
        std::vector<std::unique_ptr<typed_id_recordst>> list;
        EXPECT_FALSE(typed_id_record_list_read(f, list));
        EXPECT_TRUE(list.empty());
    });
    helpers_read_content(le32(1000000) + le32(1), [&](compressed_filest &f) {
        creature_count_listst counts;
        EXPECT_FALSE(counts.read_save(f));
        EXPECT_TRUE(counts.entries.empty());
    });
    helpers_read_content(le32(-3), [&](compressed_filest &f) {
        flagarrayst flags;
        flagarray_allocate(flags, 4);
        EXPECT_FALSE(file_read_flagarray(f, flags));
        EXPECT_EQ(flags.byte_count(), 0);
    });
    EXPECT_EQ(helpers_damage_reports, 3);
}

TEST_F(SaveHelpers, FlagArrayGrowsOnlyAsItsBytesArrive) {
    // Zeros compress so well that a count of 800,000 passes the size check of
    // a compressed body that holds only 500,000 bytes: the array must not
    // take the stored count on trust.
    std::string content = le32(800000) + std::string(500000, '\0');
    helpers_read_content(
        content,
        [&](compressed_filest &f) {
            flagarrayst flags;
            flagarray_allocate(flags, 2);
            EXPECT_FALSE(file_read_flagarray(f, flags));
            EXPECT_LE(flags.byte_count(), 500000);
            EXPECT_LT(flags.bits.capacity(), 800000u);
        },
        true);
    EXPECT_EQ(helpers_damage_reports, 0);
}

TEST_F(SaveHelpers, FlagArrays) {
    flagarrayst flags;
    flagarray_allocate(flags, 3);
    flagarray_set(flags, 0);
    flagarray_set(flags, 9);
    flagarray_set(flags, 23);
    // Out of range: nothing happens, nothing is set.
    flagarray_set(flags, -1);
    flagarray_set(flags, 24);
    EXPECT_FALSE(flagarray_is_set(flags, -1));
    EXPECT_FALSE(flagarray_is_set(flags, 24));
    EXPECT_TRUE(flagarray_is_set(flags, 9));
    EXPECT_FALSE(flagarray_is_set(flags, 8));
    EXPECT_EQ(flags.bits, (std::vector<uint8_t>{0x01, 0x02, 0x80}));
    flagarray_clear(flags, 9);
    flagarray_clear(flags, 99);
    EXPECT_FALSE(flagarray_is_set(flags, 9));
    flagarray_set(flags, 9);

    std::string content = content_of([&](compressed_filest &f) { EXPECT_TRUE(file_write_flagarray(f, flags)); });
    EXPECT_EQ(content, le32(3) + std::string("\x01\x02\x80", 3));

    helpers_read_content(content + le32(0), [&](compressed_filest &f) {
        flagarrayst same;
        flagarray_allocate(same, 3);
        const uint8_t *storage = same.bits.data();
        EXPECT_TRUE(file_read_flagarray(f, same));
        EXPECT_EQ(same.bits, flags.bits);
        EXPECT_EQ(same.bits.data(), storage); // same size: storage reused
        EXPECT_TRUE(file_read_flagarray(f, same));
        EXPECT_EQ(same.byte_count(), 0);
    });

    // Assigning from an empty array clears every bit and keeps the size.
    flagarrayst target = flags;
    flagarray_assign(target, flagarrayst{});
    EXPECT_EQ(target.bits, (std::vector<uint8_t>{0, 0, 0}));
    flagarrayst bigger;
    flagarray_allocate(bigger, 5);
    flagarray_set(bigger, 33);
    flagarray_assign(target, bigger);
    EXPECT_EQ(target.bits, bigger.bits);
    flagarray_free(target);
    EXPECT_EQ(target.byte_count(), 0);
}

TEST_F(SaveHelpers, LanguageNames) {
    language_namest none;
    none.words[0] = 5; // not saved without has_name
    EXPECT_EQ(content_of([&](compressed_filest &f) { EXPECT_TRUE(none.write_save(f)); }), std::string(1, '\0'));

    language_namest name;
    name.has_name = true;
    name.first_name = "odren";
    name.nickname = "";
    for (int i = 0; i < 7; ++i) {
        name.words[i] = 100 + i;
        name.parts_of_speech[i] = static_cast<int16_t>(i % 3);
    }
    name.language = 4;
    name.type = 2;
    std::string content = content_of([&](compressed_filest &f) { EXPECT_TRUE(name.write_save(f)); });
    EXPECT_EQ(content.size(), 1u + 2 + 5 + 2 + 28 + 14 + 4 + 2);
    EXPECT_EQ(content.substr(0, 8), std::string("\x01\x05\x00odren", 8));
    EXPECT_EQ(content.substr(content.size() - 6), le32(4) + le16(2));

    helpers_read_content(content + std::string(1, '\0'), [&](compressed_filest &f) {
        language_namest got;
        EXPECT_TRUE(got.read_save(f));
        EXPECT_EQ(got.first_name, "odren");
        EXPECT_EQ(got.words, name.words);
        EXPECT_EQ(got.parts_of_speech, name.parts_of_speech);
        EXPECT_EQ(got.language, 4);
        EXPECT_EQ(got.type, 2);
        // A nameless one keeps the defaults of a fresh name.
        language_namest fresh;
        EXPECT_TRUE(fresh.read_save(f));
        EXPECT_FALSE(fresh.has_name);
        EXPECT_EQ(fresh.words[6], -1);
        EXPECT_EQ(fresh.type, -1);
    });

    name.clear();
    EXPECT_FALSE(name.has_name);
    EXPECT_EQ(name.first_name, "");
    EXPECT_EQ(name.words[3], -1);
    EXPECT_EQ(name.parts_of_speech[3], 0);
    EXPECT_EQ(name.language, -1);
}

TEST_F(SaveHelpers, TypedIdRecordsSaveTheIdsTheirTypeCounts) {
    for (int32_t type = -2; type <= 26; ++type) {
        SCOPED_TRACE(type);
        typed_id_recordst r;
        r.type = type;
        r.ids = {11, 12, 13, 14};
        r.words = {21, 22, 23, 24, 25};
        int32_t k = typed_id_record_id_count(type);
        std::string content = content_of([&](compressed_filest &f) { EXPECT_TRUE(typed_id_record_write(r, f)); });
        EXPECT_EQ(content.size(), static_cast<size_t>(24 + 4 * k));
        helpers_read_content(content, [&](compressed_filest &f) {
            typed_id_recordst got;
            got.ids = {-7, -7, -7, -7};
            EXPECT_TRUE(typed_id_record_read(got, f));
            EXPECT_EQ(got.type, type);
            EXPECT_EQ(got.words, r.words);
            for (int32_t i = 0; i < 4; ++i)
                EXPECT_EQ(got.ids[i], i < k ? r.ids[i] : -7); // the rest left as they were
        });
        typed_id_recordst copy;
        copy.ids = {-7, -7, -7, -7};
        typed_id_record_copy(copy, r);
        EXPECT_EQ(copy.type, type);
        EXPECT_EQ(copy.words, r.words);
        EXPECT_EQ(copy.ids[3], k == 4 ? 14 : -7);
    }
    struct {
        int32_t type;
        size_t bytes;
    } sizes[] = {{2, 32}, {4, 36}, {0, 40}, {-1, 24}, {24, 40}, {25, 24}};
    for (auto s : sizes)
        EXPECT_EQ(24 + 4 * static_cast<size_t>(typed_id_record_id_count(s.type)), s.bytes) << s.type;

    std::vector<std::unique_ptr<typed_id_recordst>> list;
    for (int32_t t : {2, 17, 30}) {
        list.push_back(std::make_unique<typed_id_recordst>());
        list.back()->type = t;
        list.back()->ids = {t, t + 1, t + 2, t + 3};
    }
    std::string content = content_of([&](compressed_filest &f) { EXPECT_TRUE(typed_id_record_list_write(f, list)); });
    EXPECT_EQ(content.size(), 4u + 32 + 36 + 24);
    helpers_read_content(content, [&](compressed_filest &f) {
        std::vector<std::unique_ptr<typed_id_recordst>> got;
        EXPECT_TRUE(typed_id_record_list_read(f, got));
        ASSERT_EQ(got.size(), 3u);
        EXPECT_EQ(got[1]->type, 17);
        EXPECT_EQ(got[1]->ids[2], 19);
        EXPECT_EQ(got[1]->ids[3], -1);
        EXPECT_EQ(got[2]->ids[0], -1);
    });
}

TEST_F(SaveHelpers, LocationDetailsVersionGate) {
    location_detailsst d;
    EXPECT_EQ(d.copies_to_scribe, 2);
    EXPECT_EQ(d.value, 100);
    d.setting = 1;
    d.desired_goblets = 2;
    d.desired_instruments = 3;
    d.desired_writing_material = 4;
    d.copies_to_scribe = 5;
    d.goblet_count = 9; // not saved
    std::string content = content_of([&](compressed_filest &f) { EXPECT_TRUE(d.write_save(f)); });
    EXPECT_EQ(content, le32(1) + le32(2) + le32(3) + le32(4) + le32(5));

    helpers_read_content(content, [&](compressed_filest &f) {
        location_detailsst got;
        EXPECT_TRUE(got.read_save(f, location_details_instruments_version));
        EXPECT_EQ(got.desired_instruments, 3);
        EXPECT_EQ(got.copies_to_scribe, 5);
        EXPECT_EQ(got.goblet_count, 0);
    });
    // An older save has no instruments word: the next word is the writing material.
    helpers_read_content(le32(1) + le32(2) + le32(4) + le32(5), [&](compressed_filest &f) {
        location_detailsst got;
        EXPECT_TRUE(got.read_save(f, 1525));
        EXPECT_EQ(got.desired_instruments, 0);
        EXPECT_EQ(got.desired_writing_material, 4);
        EXPECT_EQ(got.copies_to_scribe, 5);
    });
}

TEST_F(SaveHelpers, SmallRecordListsRoundTrip) {
    std::vector<std::unique_ptr<location_tallyst>> tallies;
    tallies.push_back(std::make_unique<location_tallyst>());
    tallies[0]->key_ids = {3, 4};
    tallies[0]->counts[7] = 10;

    creature_count_listst counts;
    counts.entries.push_back(std::make_unique<creature_count_entryst>());
    counts.entries[0]->count = 6;
    counts.entries[0]->ids[0] = 42;
    counts.ids = {7, 8};

    library_copy_schedulest schedule;
    schedule.entry_word = 1;
    schedule.entries.push_back(std::make_unique<library_copy_entryst>());
    schedule.entries[0]->lead_words = {5, 6};
    schedule.entries[0]->ids[4] = 77;
    schedule.next_check_year = 250;
    schedule.next_check_tick = 1200;

    std::string content = content_of([&](compressed_filest &f) {
        EXPECT_TRUE(location_tally_list_write(f, tallies));
        EXPECT_TRUE(counts.write_save(f));
        EXPECT_TRUE(schedule.write_save(f));
    });
    EXPECT_EQ(content.size(), (4u + 56) + (4 + 32 + 4 + 8) + (4 + 4 + 28 + 4 + 4));
    // The entry's eight words: count, five ids, two values.
    EXPECT_EQ(content.substr(60, 16), le32(1) + le32(6) + le32(42) + le32(-1));

    helpers_read_content(content, [&](compressed_filest &f) {
        std::vector<std::unique_ptr<location_tallyst>> t;
        creature_count_listst c;
        library_copy_schedulest s;
        EXPECT_TRUE(location_tally_list_read(f, t));
        EXPECT_TRUE(c.read_save(f));
        EXPECT_TRUE(s.read_save(f));
        ASSERT_EQ(t.size(), 1u);
        EXPECT_EQ(t[0]->key_ids, tallies[0]->key_ids);
        EXPECT_EQ(t[0]->ids[0], -1);
        EXPECT_EQ(t[0]->counts, tallies[0]->counts);
        ASSERT_EQ(c.entries.size(), 1u);
        EXPECT_EQ(c.entries[0]->count, 6);
        EXPECT_EQ(c.entries[0]->ids, counts.entries[0]->ids);
        EXPECT_EQ(c.ids, counts.ids);
        ASSERT_EQ(s.entries.size(), 1u);
        EXPECT_EQ(s.entries[0]->lead_words, schedule.entries[0]->lead_words);
        EXPECT_EQ(s.entries[0]->ids, schedule.entries[0]->ids);
        EXPECT_EQ(s.next_check_year, 250);
        EXPECT_EQ(s.next_check_tick, 1200);
        c.clear();
        EXPECT_TRUE(c.entries.empty());
        EXPECT_TRUE(c.ids.empty());
    });
    EXPECT_EQ(helpers_damage_reports, 0);
}
