#include <gtest/gtest.h>

#include "core/unit_item_queries.h"
#include "map/map_connectivity.h"
#include "support/plant_map.h"

namespace {

class TreeTilesTest : public PlantMapTest {
protected:
    // A tree at (20, 20) whose 7 x 7 grid starts at square (17, 17).
    plantst *tree() {
        plantst *p = manual_tree(20, 20, ground);
        return p;
    }
    static void set(plantst *p, int32_t level, int16_t x, int16_t y, uint8_t bits) {
        *p->tree->body_cell(level, x - 17, y - 17) = bits;
    }
    int16_t tile(int16_t x, int16_t y, int32_t level) { return map->tiletype(x, y, static_cast<int16_t>(ground + level)); }
    void write(plantst *p, bool &covered) { p->tree->write_tiles(*p, covered); }
};

TEST_F(TreeTilesTest, TrunkTilesByTrunkNeighbours) {
    for (bool dead : {false, true}) {
        plantst *p = tree();
        if (dead)
            p->flags |= plant_flag_dead;
        for (int16_t x = 19; x <= 21; ++x)
            for (int16_t y = 19; y <= 21; ++y)
                set(p, 0, x, y, tree_cell_trunk);
        // A north-south run on level 2.
        for (int16_t y = 19; y <= 21; ++y)
            set(p, 2, 20, y, tree_cell_trunk);
        bool covered = false;
        write(p, covered);
        EXPECT_EQ(tile(20, 20, 0), dead ? 200 : 192);
        EXPECT_EQ(tile(20, 20, 2), dead ? 197 : 189);
        EXPECT_EQ(tile(19, 19, 0), dead ? 139 : 99); // south and east with the diagonal between
        p->destroy();
    }
}

TEST_F(TreeTilesTest, SlopingTrunkTopIsNoTrunkNeighbour) {
    plantst *p = tree();
    set(p, 1, 20, 20, tree_cell_trunk);
    set(p, 1, 20, 21, tree_cell_trunk);
    // West of it, a twig over trunk becomes a sloping top, written first.
    set(p, 0, 19, 20, tree_cell_trunk);
    set(p, 1, 19, 20, tree_cell_twig);
    bool covered = false;
    write(p, covered);
    EXPECT_EQ(tile(19, 20, 1), 94);
    EXPECT_EQ(tile(20, 20, 1), 93); // only the south neighbour counts
}

TEST_F(TreeTilesTest, CellAboveTrunkBecomesSlopingTop) {
    plantst *p = tree();
    set(p, 0, 20, 20, tree_cell_trunk);
    set(p, 1, 20, 20, tree_cell_twig);
    set(p, 0, 22, 20, tree_cell_trunk);
    set(p, 1, 22, 20, tree_cell_light); // a pure light branch stays a branch
    bool covered = false;
    write(p, covered);
    EXPECT_EQ(tile(20, 20, 1), 94);
    EXPECT_TRUE(*p->tree->body_cell(1, 3, 3) & tree_cell_trunk);
    EXPECT_EQ(tile(22, 20, 1), 115);
}

TEST_F(TreeTilesTest, HeavyBranchTilesByJoins) {
    struct Case {
        uint8_t joins;
        int16_t live, dead;
    } cases[] = {{tree_cell_join_east | tree_cell_join_south, 114, 154},
                 {tree_cell_heavy, 179, 184},
                 {tree_cell_join_west, 108, 148},
                 {tree_cell_join_north | tree_cell_join_south, 107, 147},
                 {tree_cell_join_east | tree_cell_join_south | tree_cell_join_north, 175, 180}};
    for (bool dead : {false, true}) {
        plantst *p = tree();
        if (dead)
            p->flags |= plant_flag_dead;
        int16_t x = 17;
        for (const Case &c : cases)
            set(p, 2, x++, 17, static_cast<uint8_t>(c.joins | tree_cell_light));
        set(p, 2, 17, 19, tree_cell_light);
        bool covered = false;
        write(p, covered);
        x = 17;
        for (const Case &c : cases)
            EXPECT_EQ(tile(x++, 17, 2), dead ? c.dead : c.live);
        EXPECT_EQ(tile(17, 19, 2), dead ? 155 : 115);
        for (int16_t cx = 17; cx <= 23; ++cx)
            for (int16_t cy = 17; cy <= 23; ++cy)
                map->tiletype(cx, cy, ground + 2) = 32;
        p->destroy();
    }
}

TEST_F(TreeTilesTest, TwigOnlyOnOpenSpaceAndBranchesOnlyOverOpenOrBranchTiles) {
    plantst *p = tree();
    set(p, 2, 18, 18, tree_cell_twig);
    set(p, 2, 19, 18, tree_cell_twig);
    set(p, 2, 20, 18, tree_cell_light);
    map->tiletype(19, 18, ground + 2) = 115;
    map->tiletype(20, 18, ground + 2) = 215;
    bool covered = false;
    write(p, covered);
    EXPECT_EQ(tile(18, 18, 2), 116);
    EXPECT_EQ(tile(19, 18, 2), 115);
    EXPECT_EQ(tile(20, 18, 2), 215);
}

TEST_F(TreeTilesTest, RootsTurnSoilIntoRootTiles) {
    plantst *p = tree();
    p->flags |= plant_flag_dead;
    *p->tree->root_cell(0, 3, 3) = tree_cell_trunk;
    *p->tree->root_cell(0, 4, 3) = tree_cell_trunk;
    map->tiletype(21, 20, ground - 1) = 215;
    bool covered = false;
    write(p, covered);
    EXPECT_EQ(map->tiletype(20, 20, ground - 1), 92);
    EXPECT_EQ(map->tiletype(21, 20, ground - 1), 215);
}

TEST_F(TreeTilesTest, TrunkOnAWalkableSquareSetsTheOutFlagBranchDoesNot) {
    map_set_walkable_group(20, 20, ground, 4);
    map_set_walkable_group(21, 20, ground + 1, 4);
    map->designation(20, 20, ground) |= 3;
    plantst *p = tree();
    set(p, 1, 21, 20, tree_cell_light);
    bool covered = false;
    write(p, covered);
    EXPECT_FALSE(covered);
    set(p, 0, 20, 20, tree_cell_trunk);
    write(p, covered);
    EXPECT_TRUE(covered);
    EXPECT_EQ(map->designation(20, 20, ground) & designation_liquid_depth, 0u);
}

class TreeGrowthDropTest : public TreeTilesTest {
protected:
    void SetUp() override {
        TreeTilesTest::SetUp();
        map_flows_clear();
        plant_rawst &raw = add_raw("apple");
        auto growth = std::make_unique<plant_growthst>();
        growth->growth_flags = plant_growth_drops_off;
        growth->timing_end = 200000;
        growth->host_tiles = plant_growth_host_heavy_branches;
        growth->density = 1000;
        growth->item_type = 55;
        raw.growths.push_back(std::move(growth));
        p = tree();
        p->plant_raw = raw_index(raw);
        set(p, 2, 21, 20, tree_cell_join_west | tree_cell_light);
        map->tiletype(21, 20, ground + 2) = 108;
        game_mode = 1;
    }
    void TearDown() override {
        map_flows_clear();
        TreeTilesTest::TearDown();
    }
    // Drops over the ticks from..to; the ticks that dropped.
    std::vector<int32_t> drops_between(int32_t from, int32_t to) {
        std::vector<int32_t> ticks;
        for (int32_t v = from; v <= to; ++v) {
            const size_t before = map_flows.size();
            calendar_year_tick = v;
            p->tree->drop_growths(*p);
            if (map_flows.size() != before)
                ticks.push_back(v);
        }
        return ticks;
    }
    plantst *p = nullptr;
};

TEST_F(TreeGrowthDropTest, EachSquareDropsOnceInTheWindowBeforeTheTimingEnd) {
    EXPECT_TRUE(drops_between(200000 - 6000, 200000 - 2001).empty());
    const std::vector<int32_t> ticks = drops_between(200000 - 2000, 200000);
    ASSERT_EQ(ticks.size(), 1u);
    ASSERT_EQ(map_flows.size(), 1u);
    EXPECT_EQ(map_flows[0]->type, 13);
    EXPECT_EQ(map_flows[0]->density, 1000);
    EXPECT_EQ(map_flows[0]->x, 21);
    EXPECT_EQ(map_flows[0]->z, ground + 2);

    // Dropping again onto the cloud raises it, to 10,000 at most.
    map_flows[0]->density = 9500;
    calendar_year_tick = ticks[0];
    p->tree->drop_growths(*p);
    EXPECT_EQ(map_flows[0]->density, 10000);
}

TEST_F(TreeGrowthDropTest, DeadTreeAndWrongTileDropNothing) {
    p->flags |= plant_flag_dead;
    EXPECT_TRUE(drops_between(200000 - 2000, 200000).empty());
    p->flags = 0;
    map->tiletype(21, 20, ground + 2) = 115;
    EXPECT_TRUE(drops_between(200000 - 2000, 200000).empty());
}

} // namespace
