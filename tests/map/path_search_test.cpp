// The A* machinery (open set, costs, codes, relaxation) and worldst::find_path.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "../support/test_map.h"
#include "map/map_block.h"
#include "map/passability.h"
#include "map/path_search.h"
#include "map/tile_lookups.h"
#include "support/raw_text.h"
#include "support/temp_dir.h"
#include "world/world.h"

namespace {

struct path_lists {
    std::vector<int16_t> x, y, z;
    size_t size() const { return x.size(); }
};

int32_t find(path_lists &p, int16_t sx, int16_t sy, int16_t sz, int16_t gx, int16_t gy, int16_t gz,
             uint32_t mask = movement_mask_walker, bool avoid = false, int32_t max_expansions = 0, bool jumps = false,
             bool climbing = false) {
    return world.find_path(sx, sy, sz, gx, gy, gz, p.x, p.y, p.z, mask, avoid, max_expansions, jumps, climbing);
}

// Every step of the path joins neighbouring squares and it ends at the goal.
void expect_walk(const path_lists &p, int16_t sx, int16_t sy, int16_t sz, int16_t gx, int16_t gy, int16_t gz) {
    ASSERT_FALSE(p.x.empty());
    int16_t x = sx, y = sy, z = sz;
    for (size_t i = 0; i < p.size(); ++i) {
        EXPECT_LE(std::abs(p.x[i] - x), 1);
        EXPECT_LE(std::abs(p.y[i] - y), 1);
        EXPECT_LE(std::abs(p.z[i] - z), 1);
        x = p.x[i], y = p.y[i], z = p.z[i];
    }
    EXPECT_EQ(x, gx);
    EXPECT_EQ(y, gy);
    EXPECT_EQ(z, gz);
}

const test_map::levels_t room = {{"##########", "#........#", "#........#", "#........#", "#........#",
                                  "##########"}};

TEST(PathSearchOpenSet, PopsInOrderOfFAndDropsThe80001stPush) {
    map_scratch_get().open_count = 0;
    const int32_t fs[] = {50, 10, 40, 10, 30, 20, 60, 5, 45};
    for (int32_t f : fs)
        path_open_set_push(1, 2, 3, f, 0);
    std::vector<int32_t> popped;
    map_open_entryst e;
    while (path_open_set_pop(e))
        popped.push_back(e.f);
    EXPECT_TRUE(std::is_sorted(popped.begin(), popped.end()));
    EXPECT_EQ(popped.size(), std::size(fs));

    for (int32_t i = 0; i < map_open_set_entries; ++i)
        path_open_set_push(0, 0, 0, 100000 - i % 1000, 0);
    EXPECT_EQ(map_scratch_get().open_count, map_open_set_entries);
    path_open_set_push(9, 9, 9, -1, 0); // the smallest of all, yet dropped
    EXPECT_EQ(map_scratch_get().open_count, map_open_set_entries);
    ASSERT_TRUE(path_open_set_pop(e));
    EXPECT_NE(e.x, 9);
    map_scratch_get().open_count = 0;
}

TEST(PathSearchOpenSet, RemovingASquareKeepsTheHeapOrder) {
    map_scratch_get().open_count = 0;
    for (int16_t i = 0; i < 40; ++i)
        path_open_set_push(i, 0, 0, (i * 37) % 41, 0);
    path_open_set_remove_square(7, 0, 0);
    path_open_set_remove_square(99, 0, 0); // absent: nothing
    path_open_set_remove_at(500);          // past the count: nothing
    EXPECT_EQ(map_scratch_get().open_count, 39);
    std::vector<int32_t> popped;
    map_open_entryst e;
    while (path_open_set_pop(e)) {
        EXPECT_NE(e.x, 7);
        popped.push_back(e.f);
    }
    EXPECT_TRUE(std::is_sorted(popped.begin(), popped.end()));
}

TEST(PathSearchCosts, EstimateAndStepCostsWithTrafficWeights) {
    EXPECT_EQ(path_distance_estimate(0, 0, 0), 0);
    EXPECT_EQ(path_distance_estimate(1, 1, 0), 362);
    EXPECT_EQ(path_distance_estimate(-3, 1, 5), 106 + 256 * 5);

    test_map map(room);
    const auto saved = world.traffic_weights;
    world.traffic_weights = {1, 1, 1, 1};
    EXPECT_EQ(path_step_cost(1, 1, 0, 2, 1, 0, 0x100, false, false), 256);
    EXPECT_EQ(path_step_cost(1, 1, 0, 2, 2, 0, 0x100, false, false), 362);
    world.traffic_weights = {2, 3, 5, 7};
    struct {
        uint32_t bits;
        int32_t weight;
    } const cases[] = {{0, 3}, {0x1000000, 5}, {0x2000000, 2}, {0x3000000, 7}};
    for (const auto &c : cases) {
        map.designation(2, 2, 0) = c.bits;
        EXPECT_EQ(path_step_cost(1, 1, 0, 2, 2, 0, 0x100, false, false), 362 * c.weight) << c.bits;
        EXPECT_EQ(path_step_cost(1, 1, 0, 2, 2, 0, 0, false, false), 362) << "no traffic bit";
    }
    EXPECT_EQ(path_step_cost(1, 1, 0, 3, 1, 0, 0, true, false), 768);
    EXPECT_EQ(path_step_cost(1, 1, 0, 1, 1, 1, 0, false, true), 512);
    EXPECT_EQ(path_step_cost(1, 1, 0, 1, 1, 1, 0x100, false, false), 256 * 3) << "no block: normal weight";
    world.traffic_weights = saved;
}

TEST(PathSearchCodes, BaseAt60000ClearsEveryCodeAndRestartsAtOne) {
    test_map map(test_map::levels_t{{std::string(32, '#'), "#........#", "#........#"}}); // two blocks wide
    path_search_begin(1, 1, 0, 3, 3, 0);
    const uint16_t b = world.path_code_base;
    path_search_begin(1, 1, 0, 3, 3, 0);
    EXPECT_EQ(world.path_code_base, b + 160);
    set_tile_path_code(5, 5, 0, 60100);
    set_tile_path_code(30, 3, 0, 60100); // another block
    world.path_code_base = 60000;
    path_search_begin(1, 1, 0, 3, 3, 0);
    EXPECT_EQ(world.path_code_base, 1);
    EXPECT_EQ(map.block(5, 5, 0)->path_code[map_tile_index(5, 5)], 0);
    EXPECT_EQ(map.block(30, 3, 0)->path_code[map_tile_index(30, 3)], 0);
    EXPECT_EQ(map.block(1, 1, 0)->path_code[map_tile_index(1, 1)], 1) << "the first square gets the base";
    EXPECT_EQ(map_scratch_get().open_count, 1);
}

TEST(PathSearchRelax, EqualCostKeepsTheFirstParentAndABetterOneReopens) {
    test_map map(room);
    const uint16_t b = path_search_begin(4, 2, 0, 1, 2, 0);
    map_scratch_get().open_count = 0;
    local_blockst *blk = map.block(3, 2, 0);
    auto code = [&](int16_t x, int16_t y) { return blk->path_code[map_tile_index(x, y)]; };
    auto mark = [&](int16_t x, int16_t y) { return blk->flood_mark[map_tile_index(x, y)]; };
    const int32_t stamp = mark(4, 2);
    world.path_relax_square(3, 2, 0, 1, 2, 0, 4, 2, 0, movement_mask_walker, false, false);
    EXPECT_EQ(mark(3, 2), stamp + 256);
    EXPECT_EQ(code(3, 2), b + 3); // reached by the step (-1, 0, 0)
    // (3, 1) -> (3, 2) would also cost stamp + 256 if (3, 1) carried the goal's cost.
    blk->flood_mark[map_tile_index(3, 1)] = stamp;
    blk->path_code[map_tile_index(3, 1)] = b + 48;
    world.path_relax_square(3, 2, 0, 1, 2, 0, 3, 1, 0, movement_mask_walker, false, false);
    EXPECT_EQ(code(3, 2), b + 3) << "equal cost changes nothing";
    EXPECT_EQ(map_scratch_get().open_count, 1);
    // Close it, then offer a cheaper way: it is pushed again with an open code.
    blk->path_code[map_tile_index(3, 2)] = static_cast<uint16_t>(b + 48 + 3);
    map_scratch_get().open_count = 0;
    blk->flood_mark[map_tile_index(3, 3)] = stamp - 100;
    blk->path_code[map_tile_index(3, 3)] = b + 48;
    world.path_relax_square(3, 2, 0, 1, 2, 0, 3, 3, 0, movement_mask_walker, false, false);
    EXPECT_EQ(mark(3, 2), stamp - 100 + 256);
    EXPECT_EQ(code(3, 2), b + 6); // step (0, -1, 0)
    EXPECT_EQ(map_scratch_get().open_count, 1);
}

TEST(PathFind, SameSquareAndMissingBlocksAnswerTheirCodesAndKeepTheLists) {
    test_map map(room);
    path_lists p;
    p.x = {7}, p.y = {7}, p.z = {7};
    EXPECT_EQ(find(p, 2, 2, 0, 2, 2, 0), 1);
    EXPECT_EQ(find(p, -1, 2, 0, 2, 2, 0), 2);
    EXPECT_EQ(find(p, 2, 2, 0, 2, 2, 5), 3);
    EXPECT_EQ(find(p, 2, 2, 0, 0, 0, 0), 0) << "goal in a wall";
    EXPECT_EQ(p.x, std::vector<int16_t>{7});
    EXPECT_EQ(p.z, std::vector<int16_t>{7});
}

TEST(PathFind, OneStepAndLongerPaths) {
    test_map map(room);
    path_lists p;
    ASSERT_EQ(find(p, 2, 2, 0, 3, 3, 0), 0);
    ASSERT_EQ(p.size(), 1u);
    EXPECT_EQ(p.x[0], 3);
    EXPECT_EQ(p.y[0], 3);
    path_lists q;
    ASSERT_EQ(find(q, 1, 1, 0, 8, 4, 0), 0);
    expect_walk(q, 1, 1, 0, 8, 4, 0);
    EXPECT_EQ(q.size(), 7u); // the chessboard distance: the estimate is exact on open floor
}

TEST(PathFind, ExpansionLimits) {
    test_map map(room);
    path_lists p;
    EXPECT_EQ(find(p, 2, 2, 0, 3, 3, 0, movement_mask_walker, false, 1), 0);
    EXPECT_TRUE(p.x.empty()) << "one expansion never reaches the start";
    EXPECT_EQ(find(p, 2, 2, 0, 3, 3, 0, movement_mask_walker, false, 2), 0);
    EXPECT_EQ(p.size(), 1u) << "with two, a start beside the goal is taken second";
    path_lists q;
    EXPECT_EQ(find(q, 1, 1, 0, 8, 4, 0, movement_mask_walker, false, 3), 0);
    EXPECT_TRUE(q.x.empty());
}

TEST(PathFind, IgnoringTerrainGivesTheStraightLine) {
    test_map map(room);
    path_lists p;
    ASSERT_EQ(find(p, 0, 0, 0, 3, 1, 0, 0x1000000), 0); // through the walls
    EXPECT_EQ(p.x, (std::vector<int16_t>{1, 2, 3}));
    EXPECT_EQ(p.y, (std::vector<int16_t>{0, 1, 1}));
}

TEST(PathFind, AvoidingStandingUnitsBlocksACorridorUnlessTheUnitIsTheStart) {
    test_map map(test_map::levels_t{{"#######", "#.....#", "#######"}});
    map.occupancy(3, 1, 0) |= 0x8;
    path_lists p;
    EXPECT_EQ(find(p, 1, 1, 0, 5, 1, 0, movement_mask_walker, true), 0);
    EXPECT_TRUE(p.x.empty());
    EXPECT_EQ(find(p, 1, 1, 0, 5, 1, 0, movement_mask_walker, false), 0);
    EXPECT_EQ(p.size(), 4u);
    path_lists q;
    EXPECT_EQ(find(q, 3, 1, 0, 5, 1, 0, movement_mask_walker, true), 0);
    EXPECT_EQ(q.size(), 2u);
}

TEST(PathFind, StairsChangeLevel) {
    test_map map(test_map::levels_t{{"#####", "#..<#", "#####"}, {"#####", "#.>.#", "#####"}});
    map.tiletype(2, 1, 1) = 332;
    map.tiletype(3, 1, 1) = 512; // down stair over the up stair
    path_lists p;
    ASSERT_EQ(find(p, 1, 1, 0, 1, 1, 1), 0);
    expect_walk(p, 1, 1, 0, 1, 1, 1);
}

TEST(PathFind, ReadBackEndsWithoutAPathAtAnUnreachedOrInvalidCode) {
    test_map map(room);
    ScopedWorkDir dir;
    const uint16_t b = 1000;
    auto set_code = [&](int16_t x, int16_t y, uint16_t c) { map.block(x, y, 0)->path_code[map_tile_index(x, y)] = c; };
    path_lists p;
    p.x = {42}, p.y = {42}, p.z = {42};
    // (1, 1) -> (2, 1) by the closed code of direction 3 (reached by -x), then (2, 1) unreached.
    set_code(1, 1, b + 48 + 3);
    set_code(2, 1, b - 1);
    EXPECT_FALSE(path_read_back({1, 1, 0}, {4, 1, 0}, b, p.x, p.y, p.z));
    EXPECT_EQ(p.x, std::vector<int16_t>{42});
    // An open code is followed with its line; a code naming no direction ends the walk.
    set_code(2, 1, b + 3);
    set_code(3, 1, b + 48 + 45);
    EXPECT_FALSE(path_read_back({1, 1, 0}, {4, 1, 0}, b, p.x, p.y, p.z));
    EXPECT_EQ(p.x, std::vector<int16_t>{42});
    set_code(3, 1, b + 48 + 3);
    EXPECT_TRUE(path_read_back({1, 1, 0}, {4, 1, 0}, b, p.x, p.y, p.z));
    EXPECT_EQ(p.x, (std::vector<int16_t>{2, 3, 4}));
    const auto lines = raw_test_log_lines(dir);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "path moved off track");
    EXPECT_EQ(lines[1], "path not closed, attempting to follow");
    EXPECT_EQ(lines[2], "path not closed, attempting to follow");
}

} // namespace
