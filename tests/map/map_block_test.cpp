#include "map/map_block.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "colony/colony_state.h"
#include "core/compressed_file.h"
#include "core/random.h"
#include "map/block_events.h"
#include "map/map_burrows.h"
#include "map/tile_lookups.h"
#include "support/save_bytes.h"
#include "support/test_map.h"
#include "world/world.h"

namespace {

using save_bytes::content_of;
using save_bytes::DamageCounter;
using save_bytes::read_content;

// A block with something in every layer, one event of each kind and two
// burrow masks (A = 4 then B = 9 from the head).
void fill_block(local_blockst &b) {
    for (int32_t k = 0; k < map_block_tiles; ++k) {
        b.tiletype[k] = static_cast<int16_t>(k + 1);
        b.designation[k] = 0x10000u * static_cast<uint32_t>(k) + 3;
        b.occupancy[k] = static_cast<uint32_t>(k) << 3;
        b.tile_memory[k] = static_cast<uint8_t>(255 - k);
        b.flood_label[k] = static_cast<int16_t>(-k);
        b.temperature[k] = static_cast<uint16_t>(10000 + k);
        b.temperature_target[k] = static_cast<uint16_t>(10100 + k);
        b.aux_layer[k] = static_cast<int16_t>(7 * k);
        b.liquid_flow[k] = static_cast<uint16_t>(0x8000 + k);
    }
    b.flags = 0x30;
    for (uint8_t i = 0; i < 9; ++i)
        b.region_offset[i] = static_cast<uint8_t>(8 - i);
    for (int16_t type = 0; type < block_event_type_count; ++type)
        b.block_events.push_back(block_square_event_create(type));
    auto &spoor = static_cast<block_square_event_spoorst &>(*b.block_events[block_event_spoor]);
    spoor.base_year = 12;
    spoor.base_tick = 400;
    spoor.tile[17] = {spoor_flag_present | 0x180, 2, 5, 6, 7, 99};
    spoor.tile[18].flags = 0x20; // no track: only the flags are kept
    auto &spatter = static_cast<block_square_event_item_spatterst &>(*b.block_events[block_event_item_spatter]);
    spatter.amount[3] = 9000;
    spatter.countdown[3] = 7;
    spatter.max_temp = 10500;
    b.local_feature = 3;
    b.global_feature = 4;
    b.third_index = 5;
    b.change_counter = 6;
    b.mark_value = 77;
    for (int32_t id : {9, 4}) { // each goes in after the head: 4 then 9
        auto mask = std::make_unique<burrow_maskst>();
        mask->burrow_id = id;
        mask->rows[2] = static_cast<uint16_t>(id);
        b.burrow_masks.insert(b.burrow_masks.begin(), std::move(mask));
    }
}

std::string block_bytes(const local_blockst &b, bool extra) {
    return content_of([&](compressed_filest &f) { EXPECT_TRUE(b.write_save(f, extra)); });
}

bool read_block(const std::string &bytes, local_blockst &into, int32_t version, bool extra) {
    bool ok = false;
    read_content(bytes, [&](compressed_filest &f) { ok = into.read_save(f, version, extra); });
    return ok;
}

} // namespace

TEST(MapBlockSave, RoundTripsWithAndWithoutExtraLayers) {
    local_blockst original;
    fill_block(original);
    for (bool extra : {true, false}) {
        SCOPED_TRACE(extra);
        const std::string bytes = block_bytes(original, extra);
        local_blockst copy;
        local_blockst_clear(copy);
        ASSERT_TRUE(read_block(bytes, copy, current_save_version, extra));
        for (int32_t k = 0; k < map_block_tiles; ++k) {
            ASSERT_EQ(copy.tiletype[k], original.tiletype[k]);
            ASSERT_EQ(copy.designation[k], original.designation[k]);
            ASSERT_EQ(copy.occupancy[k], original.occupancy[k]);
            ASSERT_EQ(copy.tile_memory[k], original.tile_memory[k]);
            ASSERT_EQ(copy.flood_label[k], original.flood_label[k]);
            // Without the extra layers they keep what the caller cleared.
            ASSERT_EQ(copy.temperature[k], extra ? original.temperature[k] : 0);
            ASSERT_EQ(copy.temperature_target[k], extra ? original.temperature_target[k] : 0);
            ASSERT_EQ(copy.aux_layer[k], extra ? original.aux_layer[k] : 0);
            ASSERT_EQ(copy.liquid_flow[k], extra ? original.liquid_flow[k] : 0);
        }
        EXPECT_EQ(copy.flags, original.flags);
        EXPECT_EQ(std::string(std::begin(copy.region_offset), std::end(copy.region_offset)),
                  std::string(std::begin(original.region_offset), std::end(original.region_offset)));
        ASSERT_EQ(copy.block_events.size(), 8u);
        for (int16_t type = 0; type < block_event_type_count; ++type)
            EXPECT_EQ(copy.block_events[static_cast<size_t>(type)]->get_type(), type);
        EXPECT_EQ(copy.local_feature, 3);
        EXPECT_EQ(copy.global_feature, 4);
        EXPECT_EQ(copy.third_index, 5);
        EXPECT_EQ(copy.change_counter, 6);
        EXPECT_EQ(copy.mark_value, 77);
        // Written again, the copy gives the same bytes apart from the burrow order.
        ASSERT_EQ(copy.burrow_masks.size(), 2u);
        std::swap(copy.burrow_masks[0], copy.burrow_masks[1]);
        EXPECT_EQ(block_bytes(copy, extra), bytes);
    }
    EXPECT_EQ(block_bytes(original, true).size(), block_bytes(original, false).size() + 256 * 8);
}

TEST(MapBlockSave, EventsKeepTheirFields) {
    local_blockst original;
    fill_block(original);
    local_blockst copy;
    ASSERT_TRUE(read_block(block_bytes(original, true), copy, current_save_version, true));
    const auto &spoor = static_cast<const block_square_event_spoorst &>(*copy.block_events[block_event_spoor]);
    EXPECT_EQ(spoor.base_year, 12);
    EXPECT_EQ(spoor.base_tick, 400);
    EXPECT_EQ(spoor.tile[17].kind, 2);
    EXPECT_EQ(spoor.tile[17].value_c, 7);
    EXPECT_EQ(spoor.tile[17].time, 99);
    EXPECT_EQ(spoor.tile[18].flags, 0x20);
    const auto &spatter =
        static_cast<const block_square_event_item_spatterst &>(*copy.block_events[block_event_item_spatter]);
    EXPECT_EQ(spatter.amount[3], 9000);
    EXPECT_EQ(spatter.countdown[3], 7);
    EXPECT_EQ(spatter.max_temp, 10500);
    EXPECT_EQ(spatter.min_temp, block_event_no_temperature);
}

TEST(MapBlockSave, OldSavesWithEventsGetTheSpatterFlag) {
    local_blockst with_event;
    local_blockst_clear(with_event);
    with_event.block_events.push_back(block_square_event_create(block_event_grass));
    local_blockst without;
    local_blockst_clear(without);
    const struct {
        const local_blockst *block;
        int32_t version;
        bool flagged;
    } cases[] = {{&with_event, 1459, true}, {&with_event, 1460, false}, {&without, 1459, false}};
    for (const auto &c : cases) {
        local_blockst copy;
        ASSERT_TRUE(read_block(block_bytes(*c.block, false), copy, c.version, false));
        EXPECT_EQ((copy.flags & block_flag_material_spatter) != 0, c.flagged) << c.version;
    }
}

TEST(MapBlockSave, BurrowMasksComeBackReversed) {
    local_blockst original;
    local_blockst_clear(original);
    for (int32_t id : {2, 1}) { // A (1) then B (2) from the head
        auto mask = std::make_unique<burrow_maskst>();
        mask->burrow_id = id;
        mask->rows[id] = 0x8001;
        original.burrow_masks.insert(original.burrow_masks.begin(), std::move(mask));
    }
    local_blockst copy;
    ASSERT_TRUE(read_block(block_bytes(original, false), copy, current_save_version, false));
    ASSERT_EQ(copy.burrow_masks.size(), 2u);
    EXPECT_EQ(copy.burrow_masks[0]->burrow_id, 2);
    EXPECT_EQ(copy.burrow_masks[1]->burrow_id, 1);
    EXPECT_EQ(copy.burrow_masks[1]->rows[1], 0x8001);
}

TEST(MapBlock, ClearAndHide) {
    local_blockst b;
    fill_block(b);
    b.path_code[5] = 44;
    local_blockst_clear(b);
    for (int32_t k = 0; k < map_block_tiles; ++k) {
        ASSERT_EQ(b.tiletype[k], 32);
        ASSERT_EQ(b.designation[k] | b.occupancy[k] | b.tile_memory[k] | b.temperature[k] | b.temperature_target[k] |
                      b.liquid_flow[k],
                  0u);
        ASSERT_EQ(b.flood_mark[k] | b.walkable_group[k] | b.flood_label[k] | b.aux_layer[k], 0);
    }
    EXPECT_EQ(b.path_code[5], 44);        // path codes stay
    EXPECT_EQ(b.block_events.size(), 8u); // so do the block-wide fields
    EXPECT_EQ(b.mark_value, 77);

    b.designation[9] = 0xe7;
    b.tile_memory[9] = 5;
    local_blockst_hide_all(b);
    EXPECT_EQ(b.designation[9], 0x207u);
    EXPECT_EQ(b.designation[10], 0x200u);
    EXPECT_EQ(b.tile_memory[9], 0);
}

TEST(MapBlock, DefaultsOfNewRecords) {
    local_blockst b;
    EXPECT_EQ(b.local_feature, -1);
    EXPECT_EQ(b.global_feature, -1);
    EXPECT_EQ(b.third_index, -1);
    EXPECT_EQ(b.fourth_index, -1);
    local_columnst c;
    EXPECT_EQ(c.column_a, 99);
    EXPECT_EQ(c.column_b, 1);
    EXPECT_EQ(c.column_c, 1);
    EXPECT_EQ(c.ground_marks_z, -30000);
    ASSERT_EQ(c.flags.byte_count(), 1);
    EXPECT_EQ(c.flags.bits[0], 0);
}

// ---- columns

namespace {

void fill_column(local_columnst &c) {
    c.column_a = 5;
    flagarray_set(c.flags, 0);
    flagarray_set(c.flags, 3);
    for (int32_t k = 0; k < map_block_tiles; ++k)
        c.column_height[k] = static_cast<int16_t>(100 + k);
    c.cave_columns[7] = {{0, 5, 0, 1}, {7, 7, 30000, 2}}; // from the head
    c.cave_columns[200] = {{3, 4, 1, 0}};
    auto rect = std::make_unique<cave_column_rectanglest>();
    rect->weight = 52;
    rect->x1 = 1;
    rect->x2 = 4;
    rect->y1 = 2;
    rect->y2 = 6;
    rect->z = 3;
    rect->neighbour_x = {1, 2};
    rect->neighbour_y = {3, 4};
    rect->neighbour_index = {0, 5};
    rect->flags = 0x5; // not saved
    c.cave_rectangles.push_back(std::move(rect));
    c.lowest_level = 2;
    c.ground_marks_z = 4;
    for (int i = 0; i < 2; ++i) {
        auto mark = std::make_unique<ground_markst>();
        mark->mark_x = {1, 2, 3, static_cast<int16_t>(i)};
        mark->mark_y = {4, 5, 6, 7};
        mark->mark_char = {96, 44, 46, 37};
        c.ground_marks.push_back(std::move(mark));
    }
}

std::string column_bytes(const local_columnst &c, bool cave) {
    return content_of([&](compressed_filest &f) { EXPECT_TRUE(c.write_save(f, cave)); });
}

bool read_column(const std::string &bytes, local_columnst &into, bool cave) {
    bool ok = false;
    read_content(bytes, [&](compressed_filest &f) { ok = into.read_save(f, cave); });
    return ok;
}

} // namespace

TEST(MapColumnSave, RoundTripsWithCaveData) {
    local_columnst original;
    fill_column(original);
    local_columnst copy;
    ASSERT_TRUE(read_column(column_bytes(original, true), copy, true));
    EXPECT_EQ(copy.column_a, 5);
    EXPECT_TRUE(flagarray_is_set(copy.flags, 0)); // the rebuild request stays with the data
    EXPECT_TRUE(flagarray_is_set(copy.flags, 3));
    EXPECT_EQ(copy.column_height[255], 355);
    // Each tile's run list comes back reversed.
    ASSERT_EQ(copy.cave_columns[7].size(), 2u);
    EXPECT_EQ(copy.cave_columns[7][0].z1, 7);
    EXPECT_EQ(copy.cave_columns[7][0].flags, 2);
    EXPECT_EQ(copy.cave_columns[7][1].z2, 5);
    EXPECT_EQ(copy.cave_columns[200].size(), 1u);
    ASSERT_EQ(copy.cave_rectangles.size(), 1u);
    const auto &rect = *copy.cave_rectangles[0];
    EXPECT_EQ(rect.weight, 52);
    EXPECT_EQ(rect.x1, 1);
    EXPECT_EQ(rect.x2, 4);
    EXPECT_EQ(rect.y1, 2);
    EXPECT_EQ(rect.y2, 6);
    EXPECT_EQ(rect.neighbour_index, (std::vector<int16_t>{0, 5}));
    // The supported mark is not saved; 0x02 comes back from its run's flag 0x01.
    EXPECT_EQ(rect.flags, 0x2);
    EXPECT_EQ(copy.lowest_level, 2);
    ASSERT_EQ(copy.ground_marks.size(), 2u);
    EXPECT_EQ(copy.ground_marks[1]->mark_x[3], 1);
    EXPECT_EQ(copy.ground_marks[0]->mark_char[0], 96);
    EXPECT_EQ(copy.ground_marks_z, 4);
    // A second trip gives the first lists back in their own order.
    local_columnst again;
    ASSERT_TRUE(read_column(column_bytes(copy, true), again, true));
    EXPECT_EQ(column_bytes(again, true), column_bytes(original, true));
}

TEST(MapColumnSave, WithoutCaveDataNoRebuildIsPending) {
    local_columnst original;
    fill_column(original);
    const std::string bytes = column_bytes(original, false);
    EXPECT_EQ(column_bytes(original, true).size(),
              bytes.size() + 256 * 4 + 2 * 7 + 1 * 7 + 4 + (4 + 10 + 3 * (4 + 4)) + 2);
    local_columnst copy;
    ASSERT_TRUE(read_column(bytes, copy, false));
    EXPECT_FALSE(flagarray_is_set(copy.flags, 0));
    EXPECT_TRUE(flagarray_is_set(copy.flags, 3));
    EXPECT_TRUE(copy.cave_columns[7].empty());
    EXPECT_TRUE(copy.cave_rectangles.empty());
    EXPECT_EQ(copy.ground_marks.size(), 2u);
    EXPECT_EQ(copy.column_height[0], 100);
}

TEST(MapColumn, ExtendingGroundMarks) {
    random_push_seed(5);
    local_columnst c;
    local_columnst_extend_ground_marks(c, 5, 7);
    EXPECT_EQ(c.ground_marks_z, 5);
    ASSERT_EQ(c.ground_marks.size(), 3u);
    const ground_markst *old_first = c.ground_marks[0].get();
    const ground_markst *old_last = c.ground_marks[2].get();
    local_columnst_extend_ground_marks(c, 3, 9);
    EXPECT_EQ(c.ground_marks_z, 3);
    ASSERT_EQ(c.ground_marks.size(), 7u);
    EXPECT_EQ(c.ground_marks[2].get(), old_first); // two in front
    EXPECT_EQ(c.ground_marks[4].get(), old_last);  // two behind
    local_columnst_extend_ground_marks(c, 4, 2);   // nothing when z2 < z1
    EXPECT_EQ(c.ground_marks.size(), 7u);
    for (const auto &mark : c.ground_marks)
        for (size_t i = 0; i < 4; ++i) {
            EXPECT_LE(mark->mark_x[i], 15);
            EXPECT_LE(mark->mark_y[i], 15);
            EXPECT_NE(std::string("`,.%'").find(static_cast<char>(mark->mark_char[i])), std::string::npos);
        }
    random_pop();
}

// ---- damaged saves

TEST(MapBlockSave, DamagedFilesAreReportedNotTrusted) {
    local_blockst original;
    local_blockst_clear(original);
    original.block_events.push_back(block_square_event_create(block_event_world_construction));
    const std::string good = block_bytes(original, false);
    const size_t events_at = 256 * 13 + 4 + 9; // the uint16 event count
    auto with = [&](size_t at, const std::string &bytes) {
        std::string s = good;
        s.replace(at, bytes.size(), bytes);
        return s;
    };
    const struct {
        const char *what;
        std::string bytes;
    } cases[] = {
        {"event type 8", with(events_at + 2, save_bytes::le16(8))},
        {"event type 0xffff", with(events_at + 2, save_bytes::le16(-1))},
        {"event count past the file", with(events_at, save_bytes::le16(-1))},
        {"negative burrow count", with(good.size() - 8, save_bytes::le32(-1))},
        {"huge burrow count", with(good.size() - 8, save_bytes::le32(0x7fffffff))},
    };
    for (const auto &c : cases) {
        DamageCounter damage;
        local_blockst copy;
        EXPECT_FALSE(read_block(c.bytes, copy, current_save_version, false)) << c.what;
        EXPECT_EQ(DamageCounter::reports(), 1) << c.what;
        EXPECT_LE(copy.block_events.size(), 1u) << c.what;
        EXPECT_TRUE(copy.burrow_masks.empty()) << c.what;
    }
}

TEST(MapColumnSave, DamagedCountsAreReported) {
    local_columnst original;
    fill_column(original);
    const std::string good = column_bytes(original, true);
    const size_t runs_at = 6 + 4 + 1 + 256 * 2; // first tile's run count
    const size_t rects_at = runs_at + 256 * 4 + 3 * 7;
    auto with = [&](size_t at, int32_t value) {
        std::string s = good;
        s.replace(at, 4, save_bytes::le32(value));
        return s;
    };
    const struct {
        const char *what;
        std::string bytes;
    } cases[] = {
        {"negative run count", with(runs_at, -5)},
        {"huge run count", with(runs_at, 0x40000000)},
        {"negative rectangle count", with(rects_at, -1)},
        {"huge rectangle count", with(rects_at, 0x7fffffff)},
        {"huge ground mark count", with(good.size() - 2 - 2 * 20 - 4, 0x7ffffff0)},
    };
    for (const auto &c : cases) {
        DamageCounter damage;
        local_columnst copy;
        EXPECT_FALSE(read_column(c.bytes, copy, true)) << c.what;
        EXPECT_EQ(DamageCounter::reports(), 1) << c.what;
        EXPECT_TRUE(copy.ground_marks.empty()) << c.what;
    }
}

// ---- burrows

namespace {

class MapBurrows : public ::testing::Test {
protected:
    void SetUp() override {
        colony_state.burrows.clear();
        for (int32_t id : {3, 8}) {
            auto b = std::make_unique<burrowst>();
            b->id = id;
            colony_state.burrows.push_back(std::move(b));
        }
        loaded_map.map_origin[0] = 10;
        loaded_map.map_origin[1] = 20;
        loaded_map.map_origin[2] = 100;
        block.x = 32;
        block.y = 16;
        block.z = 4;
    }
    void TearDown() override {
        colony_state.burrows.clear();
        loaded_map = local_map_gridst{};
    }
    burrowst &burrow(size_t i) { return *colony_state.burrows[i]; }
    local_blockst block;
};

} // namespace

TEST_F(MapBurrows, TheBurrowListsItsBlocksWhileAMaskHasTiles) {
    map_block_add_burrow_tile(block, 3, 1, 2);
    map_block_add_burrow_tile(block, 3, 5, 2);
    ASSERT_EQ(burrow(0).block_x, (std::vector<int32_t>{32}));
    EXPECT_EQ(burrow(0).block_y, (std::vector<int32_t>{61}));
    EXPECT_EQ(burrow(0).block_z, (std::vector<int32_t>{104}));
    ASSERT_EQ(block.burrow_masks.size(), 1u);
    EXPECT_EQ(block.burrow_masks[0]->rows[2], 0x22);

    map_block_remove_burrow_tile(block, 3, 1, 2); // tiles left: still listed
    EXPECT_EQ(burrow(0).block_x.size(), 1u);
    map_block_remove_burrow_tile(block, 3, 5, 2);
    EXPECT_TRUE(burrow(0).block_x.empty());
    EXPECT_TRUE(block.burrow_masks.empty());

    // An unknown burrow changes only the mask.
    map_block_add_burrow_tile(block, 5, 0, 0);
    EXPECT_EQ(block.burrow_masks.size(), 1u);
    map_block_remove_burrow_tile(block, 5, 0, 0);
    EXPECT_TRUE(block.burrow_masks.empty());
}

TEST_F(MapBurrows, QueriesByTile) {
    map_block_add_burrow_tile(block, 8, 4, 4);
    map_block_add_burrow_tile(block, 3, 4, 4);
    map_block_add_burrow_tile(block, 3, 0, 15);
    EXPECT_EQ(block.burrow_masks[0]->burrow_id, 3); // new masks go in after the head
    EXPECT_TRUE(map_block_tile_in_burrows(block, {1, 8}, 4, 4));
    EXPECT_FALSE(map_block_tile_in_burrows(block, {1, 8}, 0, 15));
    EXPECT_FALSE(map_block_tile_in_burrows(block, {}, 4, 4));
    std::vector<int32_t> ids{5};
    EXPECT_TRUE(map_block_collect_burrows_at(block, ids, 4, 4));
    EXPECT_EQ(ids, (std::vector<int32_t>{3, 5, 8}));
    EXPECT_TRUE(map_block_collect_burrows_at(block, ids, 4, 4)); // no duplicates
    EXPECT_EQ(ids.size(), 3u);
    std::vector<int32_t> none;
    EXPECT_FALSE(map_block_collect_burrows_at(block, none, 9, 9));
}

// ---- allocation

TEST(MapAllocate, BlocksAndColumnsAreMadeOnceAndCleared) {
    test_map map(test_map::levels_t{{"#.", ".#"}, {"  ", " 3"}});
    EXPECT_EQ(world.columns.size(), 1u);
    EXPECT_EQ(world.blocks.size(), 2u);
    EXPECT_EQ(map.tiletype(0, 0, 0), 215);
    EXPECT_EQ(map.tiletype(1, 1, 1), 332);
    EXPECT_EQ(map.designation(1, 1, 1) & designation_liquid_depth, 3u);
    EXPECT_EQ(map.tiletype(15, 15, 1), 32);
    world.ensure_block_at(5, 5, 1); // already there
    EXPECT_EQ(world.blocks.size(), 2u);
    world.ensure_block_at(5, 5, 9); // outside the grid
    world.ensure_block_at(-1, 5, 0);
    EXPECT_EQ(world.blocks.size(), 2u);
    EXPECT_EQ(map.block(3, 3, 1)->z, 1);
}
