#include "map/tile_lookups.h"

#include "core/compressed_file.h"
#include "map/map_block.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <list>
#include <memory>

namespace {

using predicate = bool (*)(int16_t);

struct family_case {
    const char *name;
    predicate test;
    int count; // how many codes of 0-694 belong
    long sum;  // the sum of those codes: catches a shifted or swapped range
};

const family_case families[] = {
    {"open", tiletype_is_open, 381, 157421},
    {"passable", tiletype_is_passable, 367, 154890},
    {"has_floor", tiletype_has_floor, 307, 142110},
    {"open_space", tiletype_is_open_space, 4, 110},
    {"flow_surface", tiletype_is_flow_surface, 168, 74049},
    {"natural_floor", tiletype_is_natural_floor, 61, 22378},
    {"rock_floor", tiletype_is_rock_floor, 16, 5804},
    {"pebbles", tiletype_is_pebbles, 16, 6652},
    {"grass", tiletype_is_grass, 16, 6068},
    {"shrub", tiletype_is_shrub, 2, 423},
    {"sapling", tiletype_is_sapling, 2, 615},
    {"up_stair", tiletype_is_up_stair, 10, 908},
    {"down_stair", tiletype_is_down_stair, 10, 900},
    {"up_down_stair", tiletype_is_up_down_stair, 10, 892},
    {"ramp", tiletype_is_ramp, 113, 65407},
    {"plain_wall", tiletype_is_plain_wall, 5, 1669},
    {"rough_wall", tiletype_is_rough_wall, 4, 1309},
    {"rough_wall_variant", tiletype_is_rough_wall_variant, 12, 3783},
    {"smooth", tiletype_is_smooth, 114, 42883},
    {"constructed", tiletype_is_constructed, 56, 32299},
    {"tree_part", tiletype_is_tree_part, 104, 15016},
    {"tree_trunk", tiletype_is_tree_trunk, 42, 6198},
    {"ice", tiletype_is_ice, 64, 30717},
    {"material_group_a", tiletype_is_material_group_a, 69, 27602},
};

TEST(TiletypeFamilies, CountsAndSumsOverAllCodes) {
    for (const family_case &f : families) {
        int count = 0;
        long sum = 0;
        for (int t = 0; t <= tiletype_last_code; ++t)
            if (f.test(int16_t(t))) {
                ++count;
                sum += t;
            }
        EXPECT_EQ(count, f.count) << f.name;
        EXPECT_EQ(sum, f.sum) << f.name;
        for (int16_t outside : {int16_t(-1), int16_t(-32768), int16_t(695), int16_t(32767)})
            EXPECT_FALSE(f.test(outside)) << f.name << " " << outside;
    }
}

struct point_case {
    predicate test;
    int16_t tiletype;
    bool expected;
    const char *what;
};

TEST(TiletypeFamilies, PointCases) {
    const point_case cases[] = {
        {tiletype_is_open, 0, false, "empty tile"},
        {tiletype_is_open, 215, false, "a wall"},
        {tiletype_is_open, 259, false, "259"},
        {tiletype_is_open, 262, false, "262"},
        {tiletype_is_open, 1, true, "open space 1"},
        {tiletype_is_open, 32, true, "open space 32"},
        {tiletype_is_open, 694, true, "last code"},
        {tiletype_is_passable, 32, false, "open space is open but not passable"},
        {tiletype_is_passable, 116, false, "116"},
        {tiletype_is_passable, 117, true, "117"},
        {tiletype_is_passable, 491, false, "491 is not open"},
        {tiletype_has_floor, 32, false, "open space"},
        {tiletype_has_floor, 511, true, "first constructed stair"},
        {tiletype_is_ramp, 605, true, "first of the ramp run"},
        {tiletype_is_ramp, 604, false, "just before it"},
        {tiletype_is_rough_wall, 360, false, "plain but not rough"},
        {tiletype_is_plain_wall, 360, true, "plain wall 360"},
        {tiletype_is_tree_trunk, 94, false, "94 sits between trunk codes"},
        {tiletype_is_tree_part, 149, false, "gap in tree parts"},
        {tiletype_is_sapling, 388, true, "sapling 388"},
    };
    for (const point_case &c : cases)
        EXPECT_EQ(c.test(c.tiletype), c.expected) << c.what;
}

TEST(TiletypeFamilies, SubsetsHold) {
    const std::pair<predicate, predicate> subsets[] = {
        {tiletype_is_passable, tiletype_is_open},
        {tiletype_is_open_space, tiletype_is_open},
        {tiletype_has_floor, tiletype_is_open},
        {tiletype_is_natural_floor, tiletype_has_floor},
        {tiletype_is_rock_floor, tiletype_is_natural_floor},
        {tiletype_is_pebbles, tiletype_is_natural_floor},
        {tiletype_is_grass, tiletype_is_natural_floor},
        {tiletype_is_up_stair, tiletype_has_floor},
        {tiletype_is_down_stair, tiletype_has_floor},
        {tiletype_is_up_down_stair, tiletype_has_floor},
        {tiletype_is_ramp, tiletype_is_open},
        {tiletype_is_rough_wall, tiletype_is_plain_wall},
        {tiletype_is_tree_trunk, tiletype_is_tree_part},
    };
    for (size_t i = 0; i < std::size(subsets); ++i)
        for (int t = 0; t <= tiletype_last_code; ++t)
            if (subsets[i].first(int16_t(t))) {
                EXPECT_TRUE(subsets[i].second(int16_t(t))) << "pair " << i << " code " << t;
            }
    for (int t = 0; t <= tiletype_last_code; ++t)
        EXPECT_FALSE(tiletype_is_open_space(int16_t(t)) && tiletype_is_passable(int16_t(t))) << t;
}

TEST(TiletypeSurfaceClass, Table) {
    int counts[3] = {0, 0, 0};
    long zero_sum = 0;
    for (int t = 0; t <= tiletype_last_code; ++t) {
        int32_t c = tiletype_surface_class(int16_t(t));
        ASSERT_TRUE(c >= -1 && c <= 1) << t;
        ++counts[c + 1];
        if (c == 0)
            zero_sum += t;
    }
    EXPECT_EQ(counts[0], 5);
    EXPECT_EQ(counts[1], 279);
    EXPECT_EQ(counts[2], 411);
    EXPECT_EQ(zero_sum, 70332);
    const std::pair<int16_t, int32_t> cases[] = {{0, -1},  {1, -1},  {42, -1}, {4, 0},   {27, 0},  {215, 0}, {71, 0},
                                                 {261, 0}, {491, 0}, {5, 1},   {260, 1}, {332, 1}, {694, 1}};
    for (auto [t, expected] : cases)
        EXPECT_EQ(tiletype_surface_class(t), expected) << t;
}

// A 48 x 32 x 3 map with blocks at block (0,0) and (2,1) on level 1 only.
class LoadedMap : public ::testing::Test {
protected:
    void SetUp() override {
        loaded_map = local_map_gridst{};
        loaded_map.allocate_grids(48, 32, 3);
        loaded_map.map_origin[0] = 100;
        loaded_map.map_origin[1] = 50;
        loaded_map.map_origin[2] = 20;
        loaded_map.region_width = 33;
        loaded_map.region_height = 33;
        a.x = 0, a.y = 0, a.z = 1;
        b.x = 32, b.y = 16, b.z = 1;
        loaded_map.set_block(0, 0, 1, &a);
        loaded_map.set_block(2, 1, 1, &b);
        column.column_level = 22;
        loaded_map.set_column(1, 1, &column);
    }
    void TearDown() override { loaded_map = local_map_gridst{}; }
    local_blockst a, b;
    local_columnst column;
};

TEST_F(LoadedMap, BlockLookupAndBounds) {
    EXPECT_EQ(get_map_block(0, 0, 1), &a);
    EXPECT_EQ(get_map_block(15, 15, 1), &a);
    EXPECT_EQ(get_map_block(47, 31, 1), &b);
    EXPECT_EQ(get_map_block(16, 0, 1), nullptr); // no block there
    struct bounds_case {
        int16_t x, y, z;
    };
    for (bounds_case c : {bounds_case{-1, 0, 1}, {0, -1, 1}, {0, 0, -1}, {48, 0, 1}, {0, 32, 1}, {0, 0, 3}})
        EXPECT_EQ(get_map_block(c.x, c.y, c.z), nullptr) << c.x << "," << c.y << "," << c.z;
    EXPECT_TRUE(map_block_exists(3, 3, 1));
    EXPECT_FALSE(map_block_exists(3, 3, 0));
}

TEST_F(LoadedMap, MapSizeNotAWholeNumberOfBlocksStaysInsideTheGrid) {
    loaded_map.map_size[0] = 50; // two spare tiles past the last whole block
    EXPECT_EQ(get_map_block(49, 0, 1), nullptr);
    EXPECT_FALSE(map_tile_is_below_column_level(49, 0, 0));
}

TEST_F(LoadedMap, TileWordsAndTiletypeWrite) {
    a.designation[map_tile_index(3, 5)] = 0x00200005u;
    a.occupancy[map_tile_index(3, 5)] = 0x2Eu;
    EXPECT_EQ(get_tile_designation(3, 5, 1), 0x00200005);
    EXPECT_EQ(get_tile_occupancy(3, 5, 1), 0x2E);
    EXPECT_EQ(get_tile_building_occupancy(3, 5, 1), 6);
    set_tiletype_at(3, 5, 1, 215);
    EXPECT_EQ(a.tiletype[map_tile_index(3, 5)], 215);
    EXPECT_EQ(a.tiletype[map_tile_index(5, 3)], 0); // x-major indexing

    set_tiletype_at(20, 5, 1, 215); // no block: nothing happens
    set_tiletype_at(-1, 5, 1, 215);
    EXPECT_EQ(get_tile_designation(20, 5, 1), 0);
    EXPECT_EQ(get_tile_occupancy(-3, 5, 1), 0);
    EXPECT_EQ(get_tile_building_occupancy(3, 5, 2), 0);

    loaded_map.free_grids(); // no map loaded
    EXPECT_EQ(get_map_block(3, 5, 1), nullptr);
    EXPECT_EQ(get_tile_designation(3, 5, 1), 0);
}

TEST_F(LoadedMap, RegionCoordsWithoutBlock) {
    int16_t sx = -9, sy = -9;
    // (20 / 48 + 100) / 16 = 6; (30 / 48 + 50) / 16 = 3
    get_tile_region_coords(sx, sy, 20, 30, 0);
    EXPECT_EQ(sx, 6);
    EXPECT_EQ(sy, 3);
    // x = -1 truncates toward zero: (-1 / 48 + 100) / 16 = 6
    get_tile_region_coords(sx, sy, -1, 30, 0);
    EXPECT_EQ(sx, 6);
    // Clamped into the world.
    loaded_map.map_origin[0] = -40;
    loaded_map.map_origin[1] = 900;
    get_tile_region_coords(sx, sy, 20, 30, 0);
    EXPECT_EQ(sx, 0);
    EXPECT_EQ(sy, 32);
}

TEST_F(LoadedMap, RegionCoordsThroughTheBlockOffsets) {
    // Codes: 4 the centre, 0 north-west, 8 south-east, 5 east.
    const uint8_t codes[9] = {4, 0, 8, 5, 4, 4, 4, 4, 4};
    std::copy(std::begin(codes), std::end(codes), b.region_offset);
    struct offset_case {
        uint32_t number; // designation bits 17-20
        int16_t sx, sy;
    };
    // Tile (40, 20): (40 / 48 + 100) / 16 = 6, (20 / 48 + 50) / 16 = 3.
    for (offset_case c : {offset_case{0, 6, 3}, {1, 5, 2}, {2, 7, 4}, {3, 7, 3}, {12, 6, 3}, {15, 6, 3}}) {
        b.designation[map_tile_index(8, 4)] = c.number << 17;
        int16_t sx = -9, sy = -9;
        get_tile_region_coords(sx, sy, 40, 20, 1);
        EXPECT_EQ(sx, c.sx) << "number " << c.number;
        EXPECT_EQ(sy, c.sy) << "number " << c.number;
    }
}

TEST_F(LoadedMap, BelowColumnLevel) {
    // Column (1,1) covers x 16-31, y 16-31; level 22 against z + 20.
    EXPECT_TRUE(map_tile_is_below_column_level(20, 20, 1));
    EXPECT_FALSE(map_tile_is_below_column_level(20, 20, 2)); // 22 is not below 22
    EXPECT_FALSE(map_tile_is_below_column_level(40, 20, 1)); // a block holds it
    EXPECT_FALSE(map_tile_is_below_column_level(5, 20, 0));  // no column there
    EXPECT_FALSE(map_tile_is_below_column_level(-1, 20, 0));
    EXPECT_FALSE(map_tile_is_below_column_level(20, 100, 0));
}

struct fake_projectile {
    int16_t x, y, z;
};

TEST_F(LoadedMap, ProjectilesOutsideLoadedBlocksAreDropped) {
    std::list<std::unique_ptr<fake_projectile>> list;
    for (fake_projectile p : {fake_projectile{1, 1, 1}, {20, 1, 1}, {40, 20, 1}, {-1, 0, 1}, {1, 1, 0}})
        list.push_back(std::make_unique<fake_projectile>(p));
    projectile_list_drop_unloaded(
        list, [](const fake_projectile &p, int16_t &x, int16_t &y, int16_t &z) { x = p.x, y = p.y, z = p.z; });
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list.front()->x, 1);
    EXPECT_EQ(list.back()->x, 40);
}

TEST(AreaMask, Contains) {
    area_maskst mask;
    EXPECT_FALSE(area_mask_7x7_contains(mask, -30000, -30000, -30000)); // unset never matches
    mask.x = 10, mask.y = 20, mask.z = 5;
    EXPECT_FALSE(area_mask_7x7_contains(mask, 10, 20, 5)); // centre cell clear
    mask.cells[3 * 7 + 3] = 1;
    mask.cells[0] = 1;         // (-3, -3)
    mask.cells[6 * 7 + 6] = 1; // (+3, +3)
    mask.cells[1 * 7 + 5] = 1; // dx 5, dy 1: row-major
    EXPECT_TRUE(area_mask_7x7_contains(mask, 10, 20, 5));
    EXPECT_TRUE(area_mask_7x7_contains(mask, 7, 17, 5));
    EXPECT_TRUE(area_mask_7x7_contains(mask, 13, 23, 5));
    EXPECT_TRUE(area_mask_7x7_contains(mask, 12, 18, 5));
    EXPECT_FALSE(area_mask_7x7_contains(mask, 11, 20, 5)); // a clear cell
    EXPECT_FALSE(area_mask_7x7_contains(mask, 10, 20, 6)); // another level
    EXPECT_FALSE(area_mask_7x7_contains(mask, 14, 24, 5)); // one beyond the square
    EXPECT_FALSE(area_mask_7x7_contains(mask, 6, 16, 5));

    area_maskst copy;
    area_mask_copy(copy, mask);
    EXPECT_TRUE(area_mask_7x7_contains(copy, 12, 18, 5));
}

TEST(AreaMask, SaveRoundTripIs55Bytes) {
    ScopedWorkDir dir;
    area_maskst mask;
    mask.x = -2, mask.y = 300, mask.z = 7;
    for (int i = 0; i < 49; ++i)
        mask.cells[i] = uint8_t(i * 5);
    {
        compressed_filest file;
        file.compressed = false;
        ASSERT_TRUE(file.open("mask.dat", false));
        ASSERT_TRUE(area_mask_write(mask, file));
        file.close();
    }
    std::string bytes = dir.read("mask.dat");
    ASSERT_EQ(bytes.size(), 55u);
    EXPECT_EQ(uint8_t(bytes[48]), 240);
    EXPECT_EQ(uint8_t(bytes[49]), 0xFE); // x = -2 little-endian
    EXPECT_EQ(uint8_t(bytes[50]), 0xFF);
    EXPECT_EQ(uint8_t(bytes[51]), 0x2C); // y = 300
    EXPECT_EQ(uint8_t(bytes[52]), 0x01);

    area_maskst back;
    compressed_filest file;
    file.compressed = false;
    ASSERT_TRUE(file.open("mask.dat", true));
    ASSERT_TRUE(area_mask_read(back, file));
    EXPECT_EQ(std::string(reinterpret_cast<char *>(back.cells), 49),
              std::string(reinterpret_cast<char *>(mask.cells), 49));
    EXPECT_EQ(back.x, -2);
    EXPECT_EQ(back.y, 300);
    EXPECT_EQ(back.z, 7);
}

TEST(MaxAbsInt16, Table) {
    const int16_t cases[][3] = {
        {-5, 3, 5}, {0, 0, 0}, {3, -7, 7}, {32767, -32767, 32767}, {-32768, 5, 5}, {-32768, -32768, -32768}};
    for (const auto &c : cases)
        EXPECT_EQ(max_abs_int16(c[0], c[1]), c[2]) << c[0] << "," << c[1];
}

} // namespace
