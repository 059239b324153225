#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <tuple>

#include "core/compressed_file.h"
#include "core/random.h"
#include "support/plant_map.h"
#include "support/save_bytes.h"

namespace {

using TreeShapeTest = PlantMapTest;
using square_set = std::set<std::tuple<int32_t, int32_t, int32_t>>;

// Every square the tree's shape holds a part on.
square_set tree_squares(const plantst &p) {
    square_set out;
    const tree_shapest &t = *p.tree;
    for (int32_t L = 0; L < t.body_levels; ++L)
        for (int32_t cy = 0; cy < t.depth; ++cy)
            for (int32_t cx = 0; cx < t.width; ++cx)
                if (const uint8_t *v = t.body_cell(L, cx, cy); v && *v && *v != tree_cell_blocked)
                    out.emplace(p.x - t.width / 2 + cx, p.y - t.depth / 2 + cy, p.z + L);
    for (int32_t R = 0; R < t.root_levels; ++R)
        for (int32_t cy = 0; cy < t.depth; ++cy)
            for (int32_t cx = 0; cx < t.width; ++cx)
                if (const uint8_t *v = t.root_cell(R, cx, cy); v && *v && *v != tree_cell_blocked)
                    out.emplace(p.x - t.width / 2 + cx, p.y - t.depth / 2 + cy, p.z - 1 - R);
    return out;
}

plant_rawst &bushy(plant_rawst &raw) {
    raw.trunk_period = 1;
    raw.max_trunk_height = 6;
    raw.heavy_branch_radius = 3;
    raw.branch_radius = 3;
    raw.heavy_branch_density = 10;
    raw.branch_density = 20;
    raw.root_radius = 3;
    raw.root_density = 10;
    raw.trunk_width_period = 5;
    return raw;
}

TEST_F(TreeShapeTest, WalledInSaplingDies) {
    plant_rawst &raw = add_raw("oak");
    for (int16_t dx = -1; dx <= 1; ++dx)
        for (int16_t dy = -1; dy <= 1; ++dy) {
            map->tiletype(static_cast<int16_t>(10 + dx), static_cast<int16_t>(10 + dy), ground) = 215;
            map->tiletype(static_cast<int16_t>(10 + dx), static_cast<int16_t>(10 + dy), ground + 1) = 215;
        }
    map->tiletype(10, 10, ground) = 227;
    plantst *p = plant_place(plant_kind_tree, raw_index(raw), 10, 10, ground, plant_sapling_grown_counter + 1);
    bool covered = false;
    p->update(covered);
    EXPECT_EQ(p->tree, nullptr);
    EXPECT_TRUE(p->is_dead());
    EXPECT_EQ(map->tiletype(10, 10, ground), 388);
}

TEST_F(TreeShapeTest, SaplingInTheOpenBecomesATree) {
    plant_rawst &raw = add_raw("oak");
    map->tiletype(10, 10, ground) = 227;
    plantst *p = plant_place(plant_kind_tree, raw_index(raw), 10, 10, ground, plant_sapling_grown_counter);
    bool covered = false;
    p->update(covered); // the counter passes the mark in this update
    ASSERT_NE(p->tree, nullptr);
    EXPECT_GT(p->tree->count_cells(), 1);
    EXPECT_FALSE(p->is_dead());
    const int16_t base = map->tiletype(10, 10, ground);
    EXPECT_TRUE(base >= 93 && base <= 106) << base;
}

TEST_F(TreeShapeTest, SaplingWaitsWhileAUnitOrItemIsOnItsSquare) {
    plant_rawst &raw = add_raw("oak");
    map->tiletype(10, 10, ground) = 227;
    map->occupancy(10, 10, ground) |= 0x20;
    plantst *p = plant_place(plant_kind_tree, raw_index(raw), 10, 10, ground, plant_sapling_grown_counter + 5);
    bool covered = false;
    p->update(covered);
    EXPECT_EQ(p->tree, nullptr);
    EXPECT_FALSE(p->is_dead());
    EXPECT_EQ(map->tiletype(10, 10, ground), 227);
}

TEST_F(TreeShapeTest, NoCellLeavesTheRegionTile) {
    plant_rawst &raw = bushy(add_raw("oak"));
    for (int16_t x : {46, 49}) {
        random_seed_from_clock(static_cast<uint32_t>(x));
        plantst *p = manual_tree(x, 20, ground);
        p->plant_raw = raw_index(raw);
        p->growth_counter = 150 * plant_growth_step;
        *p->tree->body_cell(0, 3, 3) = tree_cell_trunk;
        p->tree->grow(*p, 150);
        const square_set squares = tree_squares(*p);
        EXPECT_GT(squares.size(), 10u);
        for (const auto &s : squares)
            EXPECT_EQ(std::get<0>(s) / 48, x / 48) << x << " reaches " << std::get<0>(s);
    }
}

TEST_F(TreeShapeTest, TwoTreesNeverShareACell) {
    plant_rawst &raw = bushy(add_raw("oak"));
    random_seed_from_clock(7);
    plantst *a = manual_tree(20, 20, ground);
    plantst *b = manual_tree(23, 21, ground);
    for (plantst *p : {a, b}) {
        p->plant_raw = raw_index(raw);
        *p->tree->body_cell(0, 3, 3) = tree_cell_trunk;
    }
    for (int32_t step = 1; step <= 80; ++step)
        for (plantst *p : {a, b}) {
            p->growth_counter = step * plant_growth_step;
            p->tree->grow(*p, 1);
        }
    const square_set sa = tree_squares(*a), sb = tree_squares(*b);
    EXPECT_GT(sa.size(), 5u);
    EXPECT_GT(sb.size(), 5u);
    for (const auto &s : sa)
        EXPECT_EQ(sb.count(s), 0u);
}

TEST_F(TreeShapeTest, HighElevationCapsTheTrunk) {
    plant_rawst &raw = bushy(add_raw("pine"));
    raw.max_trunk_height = 10;
    loaded_map.map_origin[2] = 148 - ground;
    plantst *p = manual_tree(20, 20, ground);
    p->plant_raw = raw_index(raw);
    *p->tree->body_cell(0, 3, 3) = tree_cell_trunk;
    p->growth_counter = 200 * plant_growth_step;
    p->tree->grow(*p, 200);
    EXPECT_LE(p->tree->top_trunk_level, 2);
    for (int32_t L = 3; L < p->tree->body_levels; ++L)
        for (int32_t i = 0; i < 49; ++i)
            EXPECT_FALSE(*p->tree->body_cell(L, i % 7, i / 7) & tree_cell_trunk) << L;
}

TEST_F(TreeShapeTest, UnbranchedTrunkKeepsToTheCentreColumn) {
    plant_rawst &raw = bushy(add_raw("palm"));
    raw.trunk_branching = 0;
    raw.trunk_width_period = 100000;
    plantst *p = manual_tree(20, 20, ground);
    p->plant_raw = raw_index(raw);
    *p->tree->body_cell(0, 3, 3) = tree_cell_trunk;
    p->growth_counter = 60 * plant_growth_step;
    p->tree->grow(*p, 60);
    EXPECT_GE(p->tree->top_trunk_level, 3);
    for (int32_t L = 0; L < p->tree->body_levels; ++L)
        for (int32_t i = 0; i < 49; ++i) {
            if (i != 3 * 7 + 3) {
                EXPECT_FALSE(*p->tree->body_cell(L, i % 7, i / 7) & tree_cell_trunk) << L << " " << i;
            }
        }
}

TEST_F(TreeShapeTest, SaveAndLoadKeepCellsBoxesAndTopLevel) {
    plant_rawst &raw = bushy(add_raw("oak"));
    random_seed_from_clock(3);
    plantst *p = manual_tree(20, 20, ground);
    p->plant_raw = raw_index(raw);
    *p->tree->body_cell(0, 3, 3) = tree_cell_trunk;
    p->growth_counter = 40 * plant_growth_step;
    p->tree->grow(*p, 40);
    p->tree->body[8].clear(); // a missing grid
    const tree_shapest &t = *p->tree;
    const std::string bytes = save_bytes::content_of([&](compressed_filest &f) { EXPECT_TRUE(t.write_save(f)); });
    save_bytes::read_content(bytes, [&](compressed_filest &f) {
        tree_shapest back;
        ASSERT_TRUE(back.read_save(f));
        EXPECT_EQ(back.width, t.width);
        EXPECT_EQ(back.depth, t.depth);
        EXPECT_EQ(back.body, t.body);
        EXPECT_EQ(back.roots, t.roots);
        EXPECT_EQ(back.box_x1, t.box_x1);
        EXPECT_EQ(back.box_x2, t.box_x2);
        EXPECT_EQ(back.box_y1, t.box_y1);
        EXPECT_EQ(back.box_y2, t.box_y2);
        EXPECT_EQ(back.top_trunk_level, t.top_trunk_level);
    });
}

TEST_F(TreeShapeTest, ImpossibleSizesAreADamagedFile) {
    tree_shapest t;
    t.init(2, 3, 3, 1);
    const std::string bytes = save_bytes::content_of([&](compressed_filest &f) { EXPECT_TRUE(t.write_save(f)); });
    // width, depth, body levels, and the root level count after the body.
    const size_t root_count_at = 12 + 1 + 2 * (1 + 9 + 8);
    const std::pair<size_t, int32_t> cases[] = {{0, 0},       {0, 96},           {4, -3}, {4, 1 << 20},
                                                {8, 1 << 28}, {8, -1},           {root_count_at, 1 << 28},
                                                {root_count_at, -2}};
    for (const auto &c : cases) {
        std::string damaged = bytes;
        damaged.replace(c.first, 4, save_bytes::le32(c.second));
        save_bytes::DamageCounter damage;
        save_bytes::read_content(damaged, [&](compressed_filest &f) {
            tree_shapest back;
            EXPECT_FALSE(back.read_save(f));
        });
        EXPECT_EQ(save_bytes::DamageCounter::reports(), 1) << c.first << " " << c.second;
    }
}

TEST_F(TreeShapeTest, MushroomGrowsACapAndNoBranches) {
    plant_rawst &raw = add_raw("cap");
    flagarray_set(raw.flags, plant_flag_tree_has_mushroom_cap);
    raw.cap_period = 1;
    raw.cap_radius = 2;
    plantst *p = manual_tree(20, 20, ground);
    p->plant_raw = raw_index(raw);
    p->growth_counter = 30 * plant_growth_step;
    p->tree->grow(*p, 30);
    int32_t cap = 0;
    for (int32_t L = 0; L < p->tree->body_levels; ++L)
        for (int32_t i = 0; i < 49; ++i) {
            const uint8_t v = *p->tree->body_cell(L, i % 7, i / 7);
            if (v == tree_cell_blocked)
                continue;
            EXPECT_EQ(v & (tree_cell_light | tree_cell_twig | 0x0e), 0) << L << " " << i;
            cap += (v & tree_cell_cap) != 0;
            if (v & tree_cell_cap) {
                EXPECT_LE(std::abs(i % 7 - 3), 2);
                EXPECT_LE(std::abs(i / 7 - 3), 2);
            }
        }
    EXPECT_GT(cap, 9);
    bool covered = false;
    p->tree->write_tiles(*p, covered);
    int32_t cap_tiles = 0;
    for (int16_t z = ground + 1; z < ground + 9; ++z)
        for (int16_t x = 17; x <= 23; ++x)
            for (int16_t y = 17; y <= 23; ++y) {
                const int16_t t = map->tiletype(x, y, z);
                cap_tiles += t >= 117 && t <= 130;
                EXPECT_FALSE(t >= 107 && t <= 116) << t;
            }
    EXPECT_GE(cap_tiles, cap);
}

TEST_F(TreeShapeTest, TreeWithAReferenceDoesNotGrow) {
    plant_rawst &raw = bushy(add_raw("oak"));
    plantst *p = manual_tree(20, 20, ground);
    p->plant_raw = raw_index(raw);
    *p->tree->body_cell(0, 3, 3) = tree_cell_trunk;
    p->reference_a = 12;
    p->growth_counter = 5 * plant_growth_step - 1;
    bool covered = false;
    p->update(covered);
    EXPECT_EQ(p->tree->count_cells(), 1);
    p->reference_a = -1;
    p->growth_counter = 6 * plant_growth_step - 1;
    p->update(covered);
    EXPECT_GT(p->tree->count_cells(), 1);
}

} // namespace
