#include "world/world_dat_pieces.h"

#include <gtest/gtest.h>

#include "support/save_bytes.h"
#include "world/region_header.h"

using namespace save_bytes;

namespace {

region_headerst numbered_header() {
    region_headerst h;
    for (int32_t i = 0; i < region_header_id_count; ++i)
        h.last_ids[static_cast<size_t>(i)] = 100 + i;
    for (int32_t i = 0; i < region_header_flag_count; ++i)
        h.region_flags[static_cast<size_t>(i)] = static_cast<uint8_t>(i + 1);
    h.world_name = "Oskel";
    h.save_folder = "region3";
    return h;
}

// The file form of a header that carries its first `ids` ids.
std::string header_bytes(const region_headerst &h, int32_t ids) {
    std::string s;
    for (int32_t i = 0; i < ids; ++i)
        s += le32(h.last_ids[static_cast<size_t>(i)]);
    s += std::string("\0", 1); // unnamed
    for (uint8_t f : h.region_flags)
        s += static_cast<char>(f);
    return s + str16(h.world_name);
}

} // namespace

TEST(RegionHeader, WritesAllIdsNameFlagsAndWorldNameButNotTheFolder) {
    region_headerst h = numbered_header();
    std::string bytes = content_of([&](compressed_filest &f) { EXPECT_TRUE(h.write_save(f)); });
    EXPECT_EQ(bytes, header_bytes(h, 34));
    EXPECT_EQ(region_header_id_kind(0), id_kind::unit);
    EXPECT_EQ(region_header_id_kind(6), id_kind::building);
    EXPECT_EQ(region_header_id_kind(13), id_kind::unused);
    EXPECT_EQ(region_header_id_kind(33), id_kind::occupation);
}

TEST(RegionHeader, OlderFilesStopEarlierAndLeaveTheLaterIdsAlone) {
    struct Case {
        int32_t version;
        int32_t ids;
    };
    const Case cases[] = {
        {1443, 28}, {region_header_art_form_ids_after_version, 28},  {region_header_scale_rhythm_ids_after_version, 31},
        {1485, 33}, {region_header_occupation_id_after_version, 33}, {1493, 34},
        {1555, 34},
    };
    region_headerst source = numbered_header();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.version);
        EXPECT_EQ(region_header_id_count_for_version(c.version), c.ids);
        region_headerst back;
        read_content(header_bytes(source, c.ids), [&](compressed_filest &f) {
            EXPECT_TRUE(back.read_save(f, c.version));
            uint8_t extra = 0;
            EXPECT_FALSE(f.read_uint8(extra));
        });
        for (int32_t i = 0; i < region_header_id_count; ++i)
            EXPECT_EQ(back.last_ids[static_cast<size_t>(i)], i < c.ids ? 100 + i : -1) << i;
        EXPECT_EQ(back.region_flags, source.region_flags);
        EXPECT_EQ(back.world_name, "Oskel");
        EXPECT_TRUE(back.save_folder.empty());
    }
}

TEST(WorldPopulations, EmptySlotIsOneZeroByte) {
    world_chunk_countersst counters{7, 42, 3, 499};
    std::vector<std::unique_ptr<entity_populationst>> pops;
    auto p = std::make_unique<entity_populationst>();
    p->id = 5;
    p->races = {12, -3};
    p->race_counts = {40, 2};
    p->world_region_id = 9;
    p->further_id = 77;
    p->flags = 1;
    p->region_entries.push_back(nullptr);
    auto entry = std::make_unique<population_region_entryst>();
    entry->triples_a.push_back({1, 2, 3});
    entry->pairs.push_back({8, 9});
    p->region_entries.push_back(std::move(entry));
    pops.push_back(std::move(p));

    std::string bytes =
        content_of([&](compressed_filest &f) { EXPECT_TRUE(world_populations_write(f, counters, pops)); });
    std::string expected = le32(7) + le16(42) + le32(3) + le16(499) + le32(1) + le32(5) + std::string("\0", 1) +
                           le32(2) + le16(12) + le16(-3) + words({2, 40, 2, 0, 9, -1, 77, 1, 2}) +
                           std::string("\0\1", 2) + words({1, 1, 2, 3, 0, 1, 8, 9});
    EXPECT_EQ(bytes, expected);

    world_chunk_countersst counters_back;
    std::vector<std::unique_ptr<entity_populationst>> back;
    read_content(bytes, [&](compressed_filest &f) { EXPECT_TRUE(world_populations_read(f, counters_back, back)); });
    EXPECT_EQ(counters_back.art_image_chunk_next_slot, 499);
    ASSERT_EQ(back.size(), 1u);
    ASSERT_EQ(back[0]->region_entries.size(), 2u);
    EXPECT_EQ(back[0]->region_entries[0], nullptr);
    ASSERT_NE(back[0]->region_entries[1], nullptr);
    EXPECT_EQ(back[0]->region_entries[1]->pairs[0][1], 9);
    EXPECT_EQ(back[0]->further_id, 77);
    EXPECT_EQ(back[0]->flags, 1);
    EXPECT_EQ(content_of([&](compressed_filest &f) { EXPECT_TRUE(world_populations_write(f, counters_back, back)); }),
              bytes);
}

TEST(WorldYearSlotLists, PartByPartThenListByList) {
    auto lists = std::make_unique<year_slot_listsst>();
    (*lists)[1][0] = {17};
    (*lists)[0][1] = {-1, 4};
    (*lists)[5][335] = {9};
    std::string bytes = content_of([&](compressed_filest &f) { EXPECT_TRUE(world_write_year_slot_lists(f, *lists)); });
    ASSERT_EQ(bytes.size(), (2016u + 4u) * 4u);
    EXPECT_EQ(bytes.substr(0, 36), words({0, 1, 17, 0, 0, 0, 0, 2, -1}));
    EXPECT_EQ(bytes.substr(bytes.size() - 8), words({1, 9}));

    auto back = std::make_unique<year_slot_listsst>();
    (*back)[2][2] = {5, 5};
    read_content(bytes, [&](compressed_filest &f) { EXPECT_TRUE(world_read_year_slot_lists(f, *back)); });
    EXPECT_EQ(*back, *lists);
}

TEST(WorldNamedEntries, TextAndTwoValuesEach) {
    std::vector<world_named_entryst> entries{{"north", 3, -1}, {"", 0, 8}};
    std::string bytes = content_of([&](compressed_filest &f) { EXPECT_TRUE(world_write_named_entries(f, entries)); });
    EXPECT_EQ(bytes, le32(2) + str16("north") + words({3, -1}) + le16(0) + words({0, 8}));
    std::vector<world_named_entryst> back;
    read_content(bytes, [&](compressed_filest &f) { EXPECT_TRUE(world_read_named_entries(f, back)); });
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[0].text, "north");
    EXPECT_EQ(back[1].value_b, 8);
}

TEST(WorldDatPieces, DamagedCountsAreReportedWithoutCrashing) {
    struct Case {
        const char *what;
        std::string bytes;
        bool (*read)(compressed_filest &);
    };
    const Case cases[] = {
        {"negative population count", le32(0) + le16(0) + le32(0) + le16(0) + le32(-1),
         [](compressed_filest &f) {
             world_chunk_countersst c;
             std::vector<std::unique_ptr<entity_populationst>> p;
             return world_populations_read(f, c, p);
         }},
        {"huge race list", le32(1) + std::string("\0", 1) + le32(0x7fffffff) + std::string(40, '\0'),
         [](compressed_filest &f) { return entity_populationst{}.read_save(f); }},
        {"huge slot count", le32(1) + std::string("\0", 1) + words({0, 0, 0, -1, -1, -1, 0, 1 << 30}),
         [](compressed_filest &f) { return entity_populationst{}.read_save(f); }},
        {"entry cut inside its triples", words({5, 1, 2, 3, 4}),
         [](compressed_filest &f) { return population_region_entryst{}.read_save(f); }},
        {"negative named entry count", le32(-4),
         [](compressed_filest &f) {
             std::vector<world_named_entryst> e;
             return world_read_named_entries(f, e);
         }},
        {"negative year slot list", le32(0) + le32(-2),
         [](compressed_filest &f) {
             auto l = std::make_unique<year_slot_listsst>();
             return world_read_year_slot_lists(f, *l);
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        DamageCounter damage;
        read_content(c.bytes, [&](compressed_filest &f) { EXPECT_FALSE(c.read(f)); });
        EXPECT_EQ(DamageCounter::reports(), 1);
    }
}
