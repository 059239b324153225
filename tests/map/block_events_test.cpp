#include "map/block_events.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/item_type_queries.h"
#include "map/map_block.h"
#include "raws/inorganic_raw.h"
#include "raws/materials/material.h"
#include "simulation/calendar.h"
#include "support/save_bytes.h"
#include "support/scripted_random.h"
#include "world/world.h"

namespace {

constexpr size_t tile_5_6 = 5 * 16 + 6;

// Inorganic 0 melts at 10,000 and boils at 10,180.
class BlockEvents : public ::testing::Test {
protected:
    void SetUp() override {
        world.raws.clear();
        auto stone = std::make_unique<inorganic_rawst>();
        stone->material.melting_point = 10000;
        stone->material.boiling_point = 10180;
        world.raws.inorganics.push_back(std::move(stone));
        local_blockst_clear(block);
    }
    void TearDown() override { world.raws.clear(); }
    template <class Event> Event &event(size_t i) { return static_cast<Event &>(*block.block_events.at(i)); }
    local_blockst block;
};

} // namespace

TEST_F(BlockEvents, MaterialSpatterSaturatesAt255) {
    EXPECT_EQ(map_block_add_material_spatter(block, 5, 6, 0, 0, 0, 200, false), 0);
    EXPECT_EQ(block.flags & block_flag_material_spatter, block_flag_material_spatter);
    EXPECT_EQ(map_block_add_material_spatter(block, 5, 6, 0, 0, 0, 100, false), 45);
    ASSERT_EQ(block.block_events.size(), 1u);
    EXPECT_EQ(event<block_square_event_material_spatterst>(0).amount[tile_5_6], 255);
    // Material type -1 hands everything back and makes nothing.
    EXPECT_EQ(map_block_add_material_spatter(block, 5, 6, -1, 0, 0, 30, false), 30);
    EXPECT_EQ(block.block_events.size(), 1u);
    // Another state of the same material is another event.
    map_block_add_material_spatter(block, 5, 6, 0, 0, 1, 1, false);
    EXPECT_EQ(block.block_events.size(), 2u);
}

TEST_F(BlockEvents, WrappingAddStoresIn100To199) {
    map_block_add_material_spatter_wrapping(block, 5, 6, 0, 0, 0, 200, false);
    map_block_add_material_spatter_wrapping(block, 5, 6, 0, 0, 0, 100, false);
    EXPECT_EQ(event<block_square_event_material_spatterst>(0).amount[tile_5_6], 100);
}

TEST_F(BlockEvents, SpatterTemperatureLimitsFromTheMaterial) {
    const struct {
        int16_t mat_type;
        int16_t state;
        uint16_t min_temp, max_temp;
    } cases[] = {
        {0, 1, 9999, 10180},                                              // liquid
        {0, 2, 10179, block_event_no_temperature},                        // gas
        {0, 0, block_event_no_temperature, 10000},                        // solid, powder ...
        {0, 4, block_event_no_temperature, 10000},                        //
        {0, 6, block_event_no_temperature, block_event_no_temperature},   // no such state
        {600, 1, block_event_no_temperature, block_event_no_temperature}, // no material
    };
    for (const auto &c : cases) {
        local_blockst b;
        map_block_add_material_spatter(b, 1, 1, c.mat_type, 0, c.state, 10, false);
        const auto &e = static_cast<block_square_event_material_spatterst &>(*b.block_events.at(0));
        EXPECT_EQ(e.min_temp, c.min_temp) << c.state;
        EXPECT_EQ(e.max_temp, c.max_temp) << c.state;
    }
    // The liquid's amount goes at its boiling point, not just below.
    map_block_add_material_spatter(block, 5, 6, 0, 0, 1, 40, false);
    auto &liquid = event<block_square_event_material_spatterst>(0);
    liquid.remove_amount_at(5, 6, 10179);
    EXPECT_EQ(liquid.amount[tile_5_6], 40);
    liquid.remove_amount_at(5, 6, 10180);
    EXPECT_EQ(liquid.amount[tile_5_6], 0);
    map_block_add_material_spatter(block, 5, 6, 0, 0, 1, 40, false);
    liquid.remove_amount_at(5, 6, 9999);
    EXPECT_EQ(liquid.amount[tile_5_6], 0);
}

TEST_F(BlockEvents, ItemSpatter) {
    EXPECT_EQ(map_block_add_item_spatter(block, 5, 6, 1, -1, 0, 0, -1, 9000), 0);
    EXPECT_EQ(map_block_add_item_spatter(block, 5, 6, 1, -1, 0, 0, -1, 1500), 500);
    auto &bars = event<block_square_event_item_spatterst>(0);
    EXPECT_EQ(bars.amount[tile_5_6], 10000);
    EXPECT_EQ(bars.countdown[tile_5_6], 7);
    EXPECT_EQ(bars.max_temp, 10000); // a plain material: its melting point
    EXPECT_EQ(block.flags & block_flag_item_spatter, block_flag_item_spatter);
    // A corpse's material fields are not a plain material: no limit.
    map_block_add_item_spatter(block, 5, 6, 23, -1, 0, 0, -1, 5);
    EXPECT_EQ(event<block_square_event_item_spatterst>(1).max_temp, block_event_no_temperature);
    bars.remove_amount_at(5, 6, 10000);
    EXPECT_EQ(bars.amount[tile_5_6], 0);
}

TEST(ItemTypeQueries, PlainMaterialTypes) {
    for (int16_t type = -1; type <= 91; ++type) {
        const bool creature_like = type == 23 || type == 45 || type == 46 || type == 48 || type == 49 || type == 50 ||
                                   type == 51 || type == 71 || type == 87;
        EXPECT_EQ(item_type_uses_plain_material(type), !creature_like) << type;
    }
}

TEST_F(BlockEvents, SpatterWipesOnlyWipeableTracks) {
    for (uint8_t kind : {0, 1, 3}) {
        local_blockst b;
        map_block_add_spoor(b, 5, 6, {spoor_flag_present, kind, 0, 0, 0});
        map_block_add_material_spatter(b, 5, 6, 0, 0, 0, 1, false);
        EXPECT_EQ(map_block_find_spoor_at(b, 5, 6) != nullptr, kind == 0) << int(kind);
    }
    local_blockst b;
    map_block_add_spoor(b, 5, 6, {spoor_flag_present, 2, 0, 0, 0});
    map_block_add_material_spatter(b, 5, 6, 0, 0, 0, 0, false); // nothing added: the track stays
    EXPECT_NE(map_block_find_spoor_at(b, 5, 6), nullptr);
    map_block_add_item_spatter(b, 5, 6, 0, 0, 0, 0, 0, 1);
    EXPECT_EQ(map_block_find_spoor_at(b, 5, 6), nullptr);
    map_block_add_material_spatter(b, 1, 1, 0, 0, 0, 9, false);
    map_block_clear_spatter_at(b, 1, 1);
    EXPECT_FALSE(map_block_has_material_spatter_at(b, 1, 1));
}

TEST_F(BlockEvents, TracksAndMuddling) {
    calendar_year = 3;
    calendar_year_tick = 50;
    EXPECT_EQ(map_block_add_spoor(block, 5, 6, {spoor_flag_present | 4, 1, 7, 8, 9}), 0);
    auto *spoor = map_block_find_spoor_at(block, 5, 6);
    ASSERT_NE(spoor, nullptr);
    EXPECT_EQ(spoor->base_year, 3);
    EXPECT_EQ(spoor->base_tick, 50);
    EXPECT_EQ(spoor->tile[tile_5_6].time, 0);
    EXPECT_EQ(block.occupancy[tile_5_6], occupancy_spoor);

    calendar_year_tick = 60;
    {
        // Bit 30 set: the second track muddles the first.
        scripted_random words({0x40000000u});
        map_block_add_spoor(block, 5, 6, {spoor_flag_present | 8, 0, 1, 1, 1});
        EXPECT_EQ(words.used(), 1);
    }
    EXPECT_EQ(spoor->tile[tile_5_6].kind, spoor_kind_muddled);
    EXPECT_EQ(spoor->tile[tile_5_6].flags, spoor_flag_present | 0x180);
    EXPECT_EQ(spoor->tile[tile_5_6].value_a, 7);
    EXPECT_EQ(spoor->tile[tile_5_6].time, 10 * 144);
    {
        // A muddle stays four times in five, with only its time renewed.
        scripted_random words({scripted_random::divided(3, 429496730u)});
        map_block_add_spoor(block, 5, 6, {spoor_flag_present, 0, 2, 2, 2});
        EXPECT_EQ(spoor->tile[tile_5_6].kind, spoor_kind_muddled);
    }
    {
        // Otherwise the new track replaces it without a second draw.
        scripted_random words({0});
        map_block_add_spoor(block, 5, 6, {spoor_flag_present | 2, 0, 2, 2, 2});
        EXPECT_EQ(words.used(), 1);
        EXPECT_EQ(spoor->tile[tile_5_6].kind, 0);
        EXPECT_EQ(spoor->tile[tile_5_6].flags, spoor_flag_present | 2);
    }
    {
        // Two kind-0 tracks: no draw.
        scripted_random words({0x40000000u});
        map_block_add_spoor(block, 5, 6, {spoor_flag_present, 0, 3, 3, 3});
        EXPECT_EQ(words.used(), 0);
        EXPECT_EQ(spoor->tile[tile_5_6].value_a, 3);
    }
    calendar_year = 0;
    calendar_year_tick = 0;
}

TEST_F(BlockEvents, GrassOneEventPerPlant) {
    map_block_set_grass(block, 5, 6, 3, 40);
    map_block_set_grass(block, 0, 0, 5, 10);
    map_block_set_grass(block, 0, 0, 7, 10); // clears plant 5 on (0, 0)
    map_block_set_grass(block, 5, 6, 7, 20);
    ASSERT_EQ(block.block_events.size(), 3u);
    map_block_set_grass(block, 5, 6, 5, 60); // plant 3 before it is cleared, plant 7 after it stays
    EXPECT_EQ(event<block_square_event_grassst>(0).amount[tile_5_6], 0);
    EXPECT_EQ(event<block_square_event_grassst>(1).amount[tile_5_6], 60);
    EXPECT_EQ(event<block_square_event_grassst>(2).amount[tile_5_6], 20);
    EXPECT_EQ(map_block_find_grass_at(block, 5, 6)->plant_index, 5);
    map_block_grow_grass_at(block, 5, 6);
    map_block_grow_grass_at(block, 5, 6);
    EXPECT_EQ(event<block_square_event_grassst>(1).amount[tile_5_6], 100);
    EXPECT_EQ(event<block_square_event_grassst>(2).amount[tile_5_6], 70);
    EXPECT_EQ(event<block_square_event_grassst>(0).amount[tile_5_6], 0); // bare stays bare
    map_block_set_grass(block, 5, 6, -1, 0);
    EXPECT_EQ(map_block_find_grass_at(block, 5, 6), nullptr);
    EXPECT_TRUE(event<block_square_event_grassst>(1).is_empty());
    EXPECT_FALSE(event<block_square_event_grassst>(2).is_empty()); // plant 7 still on (0, 0)
}

TEST_F(BlockEvents, VeinsIceConstructionsPriorities) {
    map_block_add_mineral_tile(block, 5, 6, 2, 0);
    map_block_add_mineral_tile(block, 5, 7, 2, 0);
    map_block_add_mineral_tile(block, 5, 6, 4, 0);
    ASSERT_EQ(block.block_events.size(), 2u);
    EXPECT_EQ(map_block_find_mineral_at(block, 5, 6)->inorganic_id, 4);
    EXPECT_EQ(map_block_find_mineral_at(block, 5, 7)->inorganic_id, 2);
    EXPECT_EQ(event<block_square_event_mineralst>(0).tile_bitmask[6], 0); // left vein 2
    EXPECT_EQ(event<block_square_event_mineralst>(1).tile_bitmask[6], 1 << 5);

    block.tiletype[tile_5_6] = 332;
    map_block_set_frozen_tile(block, 5, 6, 258);
    map_block_set_frozen_tile(block, 5, 6, 258); // refrozen ice keeps the first type
    auto *ice = map_block_find_frozen_liquid(block);
    ASSERT_NE(ice, nullptr);
    EXPECT_EQ(ice->tiles[tile_5_6], 332);
    EXPECT_EQ(block.tiletype[tile_5_6], 258);
    EXPECT_EQ(block.block_events.size(), 3u);

    EXPECT_FALSE(map_block_has_world_construction(block));
    auto built = std::make_unique<block_square_event_world_constructionst>();
    built->construction_id = 12;
    built->tile_bitmask[2] = 1 << 3;
    block.block_events.push_back(std::move(built));
    EXPECT_TRUE(map_block_has_world_construction(block));
    EXPECT_EQ(map_block_find_world_construction_at(block, 3, 2)->construction_id, 12);
    EXPECT_EQ(map_block_find_world_construction_at(block, 2, 3), nullptr);
    EXPECT_EQ(map_block_find_designation_priority(block), nullptr);
    block.block_events.push_back(block_square_event_create(block_event_designation_priority));
    EXPECT_NE(map_block_find_designation_priority(block), nullptr);
}

TEST(BlockEventKinds, MadeByTypeCodeWithDefaults) {
    for (int16_t type = 0; type < block_event_type_count; ++type) {
        auto e = block_square_event_create(type);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->get_type(), type);
        EXPECT_TRUE(e->is_empty()) << type;
    }
    for (int16_t type : {int16_t{-1}, int16_t{8}, int16_t{300}})
        EXPECT_EQ(block_square_event_create(type), nullptr);
    block_square_event_item_spatterst item;
    EXPECT_EQ(item.min_temp, 60001);
    EXPECT_EQ(item.variant, -1);
    block_square_event_spoorst spoor;
    EXPECT_EQ(spoor.base_year, -1);
}

TEST(BlockEventKinds, ReaderMakesTheKindAndRefusesUnknownCodes) {
    save_bytes::DamageCounter damage;
    for (int16_t code : {int16_t{6}, int16_t{8}}) {
        save_bytes::read_content(save_bytes::le16(code), [&](compressed_filest &f) {
            auto e = block_square_event_read_new(f);
            EXPECT_EQ(e != nullptr, code == 6);
            if (e) {
                EXPECT_EQ(e->get_type(), 6);
            }
        });
    }
    EXPECT_EQ(save_bytes::DamageCounter::reports(), 1);
}
