#include "map/tile_values.h"

#include <gtest/gtest.h>

#include "core/random.h"
#include "map/map_block.h"
#include "map/tile_layers.h"
#include "map/tile_lookups.h"
#include "raws/caste_lookups.h"
#include "raws/creatures/creature_raw.h"
#include "world/region.h"
#include "world/world.h"

namespace {

class TileValues : public ::testing::Test {
protected:
    void SetUp() override {
        world.clear();
        world.inorganic_materials.clear();
        loaded_map.allocate_grids(32, 32, 2);
        block.x = 16;
        block.y = 0;
        block.z = 1;
        loaded_map.set_block(1, 0, 1, &block);
        loaded_map.set_column(1, 0, &column);
        loaded_map.set_column(0, 0, &column);
    }
    void TearDown() override {
        loaded_map.free_grids();
        world.clear();
        world.inorganic_materials.clear();
    }
    local_blockst block;
    local_columnst column;
};

} // namespace

TEST_F(TileValues, LookupsReadTheBlockOrGiveZero) {
    block.tiletype[map_tile_index(3, 4)] = 515;
    block.designation[map_tile_index(3, 4)] = 0x405; // depth 5, layer 1
    block.temperature[map_tile_index(3, 4)] = 10015;
    EXPECT_EQ(get_tiletype_at(19, 4, 1), 515);
    EXPECT_EQ(get_tile_liquid_level(19, 4, 1), 5);
    EXPECT_EQ(block_tile_liquid_level(block, 3, 4), 5);
    EXPECT_EQ(get_tile_temperature(19, 4, 1), 10015);
    for (auto [x, y, z] : {std::tuple{3, 4, 1}, {19, 4, 0}, {-1, 0, 1}, {400, 4, 1}, {19, 4, 5}}) {
        EXPECT_EQ(get_tiletype_at(x, y, z), 0);
        EXPECT_EQ(get_tile_liquid_level(x, y, z), 0);
        EXPECT_EQ(get_tile_temperature(x, y, z), 0);
    }
}

TEST_F(TileValues, AboveColumnLevel) {
    column.column_level = 0;
    EXPECT_FALSE(map_tile_is_above_column_level(19, 4, 1)); // a block is there
    EXPECT_TRUE(map_tile_is_above_column_level(3, 4, 1));
    EXPECT_FALSE(map_tile_is_above_column_level(3, 4, 0));
    EXPECT_FALSE(map_tile_is_above_column_level(-1, 4, 1));
    EXPECT_FALSE(map_tile_is_above_column_level(3, 20, 1)); // no column there
}

TEST_F(TileValues, LayerMaterialFromGeologyElseRandom) {
    world.region = std::make_unique<regionst>();
    world.region->width = 1;
    world.region->height = 1;
    world.region->squares.resize(1);
    world.region->squares[0].geology_index = 0;
    auto geology = std::make_unique<world_geologyst>();
    for (int m : {7, 9})
        geology->layers.push_back(std::make_unique<world_geology_layerst>(world_geology_layerst{m}));
    world.region->geology.push_back(std::move(geology));
    loaded_map.region_width = 1;
    loaded_map.region_height = 1;
    block.designation[map_tile_index(3, 4)] = 1u << 10;
    EXPECT_EQ(get_tile_layer_material(19, 4, 1), 9);

    block.designation[map_tile_index(3, 4)] = 5u << 10; // no such layer
    EXPECT_EQ(get_tile_layer_material(19, 4, 1), 0);
    world.inorganic_materials = {0, 1, 2};
    random_seed_from_clock(5);
    for (int i = 0; i < 20; ++i) {
        int32_t m = get_tile_layer_material(3, 4, 1); // no block
        EXPECT_GE(m, 0);
        EXPECT_LT(m, 3);
    }
}

TEST(CasteLookups, OutOfRangeGivesNothing) {
    creature_raw_listst raws;
    auto creature = std::make_unique<creature_rawst>();
    auto caste = std::make_unique<caste_rawst>();
    caste->misc[25] = 77;
    caste->misc[0] = 3;
    creature->caste.push_back(std::move(caste));
    raws.all.push_back(std::move(creature));
    ASSERT_NE(get_caste_raw(raws, 0, 0), nullptr);
    EXPECT_EQ(get_caste_raw(raws, -1, 0), nullptr);
    EXPECT_EQ(get_caste_raw(raws, 0, -1), nullptr);
    EXPECT_EQ(get_caste_raw(raws, 1, 0), nullptr);
    EXPECT_EQ(get_caste_raw(raws, 0, 1), nullptr);
    EXPECT_EQ(caste_get_misc_value(raws, 0, 0, 25), 77);
    EXPECT_EQ(caste_get_misc_value(raws, 0, 0, 0), 3);
    EXPECT_EQ(caste_get_misc_value(raws, 0, 0, 26), 0);
    EXPECT_EQ(caste_get_misc_value(raws, 0, 0, -1), 0);
    EXPECT_EQ(caste_get_misc_value(raws, 0, 1, 0), 0);
    EXPECT_EQ(caste_get_body_info(raws, 0, 0), &raws.all[0]->caste[0]->body_info);
    EXPECT_EQ(caste_get_body_info(raws, 0, 5), nullptr);
}

TEST(TileLayers, InitAndRelationMatrix) {
    tile_layers_16x16st layers;
    tile_layers_16x16_init(layers);
    EXPECT_EQ(layers.tiles[15][15], (std::array<int32_t, 13>{-1, -1, -1, -1, 0, 1, -1, -1, -1, -1, 0, 1, 0}));
    EXPECT_EQ(layers.tiles[0][7][5], 1);
}
