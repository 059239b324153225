// Lines of sight and fire and the plain step lines.
#include <gtest/gtest.h>

#include <vector>

#include "../support/test_map.h"
#include "map/lines.h"
#include "map/map_scratch.h"
#include "map/tiletype_shapes.h"
#include "world/world.h"

namespace {

std::vector<std::vector<int16_t>> squares(const map_line_buffert &line) {
    std::vector<std::vector<int16_t>> out;
    for (const map_coordst &c : line)
        out.push_back({c.x, c.y, c.z});
    return out;
}

TEST(LineStep, DominantAxisWithTiesToXThenY) {
    map_line_buffert line;
    line_step_3d(0, 0, 0, 3, 1, 0, line);
    EXPECT_EQ(squares(line), (std::vector<std::vector<int16_t>>{{0, 0, 0}, {1, 0, 0}, {2, 1, 0}, {3, 1, 0}}));
    line_step_3d(5, 5, 5, 5, 5, 5, line);
    EXPECT_EQ(line.size(), 1u);
    line_step_3d(0, 0, 0, 2, 0, 2, line); // x and z tie: x leads, z follows the error sum
    EXPECT_EQ(squares(line), (std::vector<std::vector<int16_t>>{{0, 0, 0}, {1, 0, 1}, {2, 0, 2}}));
    line_step_3d(0, 0, 0, 1, 0, 3, line); // z leads
    EXPECT_EQ(line.size(), 4u);
    EXPECT_EQ(line[1].z, 1);
    line_step_2d(4, 0, 0, 2, line);
    EXPECT_EQ(squares(line), (std::vector<std::vector<int16_t>>{{4, 0, 0}, {3, 0, 0}, {2, 1, 0}, {1, 1, 0}, {0, 2, 0}}));
}

TEST(LineStep, FarApartPointsStillEndAtTheSecondPoint) {
    map_line_buffert line;
    line_step_3d(-30000, 0, 0, 30000, 7, 0, line);
    ASSERT_EQ(line.size(), 60001u);
    EXPECT_EQ(line.back().x, 30000);
    EXPECT_EQ(line[line.size() - 2].x, 29999);
    EXPECT_EQ(line[line.size() - 2].y, 7);
}

TEST(LineStep, WritesTheCallersBufferAndLeavesTheFillSlotsAlone) {
    map_scratchst &scratch = map_scratch_get();
    scratch.slot(0)[0] = {11, 12, 13};
    line_step_3d(0, 0, 0, 3, 3, 3);
    EXPECT_EQ(map_line_buffer().size(), 4u);
    EXPECT_EQ(scratch.slot(0)[0].x, 11);
}

const test_map::levels_t hall = {{"##########", "#........#", "#........#", "##########"}};

TEST(LineOfSight, ClearBlockedAndLeavingTheMap) {
    test_map map(hall);
    map_line_buffert line;
    EXPECT_TRUE(line_of_sight_3d(1, 1, 0, 1, 1, 0, line_vision_normal, line));
    EXPECT_TRUE(line.empty());
    EXPECT_TRUE(line_of_sight_3d(1, 1, 0, 8, 2, 0, line_vision_normal, line));
    EXPECT_EQ(line.size(), 7u) << "the second point is tested, not written";
    EXPECT_FALSE(line_of_sight_3d(1, 1, 0, 8, 2, 0, line_vision_blind, line));
    map.tiletype(4, 1, 0) = 215;
    map.tiletype(4, 2, 0) = 215;
    EXPECT_FALSE(line_of_sight_3d(1, 1, 0, 8, 2, 0, line_vision_normal, line));
    EXPECT_EQ(line.size(), 3u) << "the blocking square is not written";
    EXPECT_FALSE(line_of_sight_3d(1, 1, 0, -5, 1, 0, line_vision_normal, line)) << "the west wall";
    map.tiletype(0, 1, 0) = 332;
    EXPECT_TRUE(line_of_sight_3d(1, 1, 0, -5, 1, 0, line_vision_normal, line)) << "leaves the map";
}

TEST(LineOfSight, MagmaBlocksNormalEyesOnly) {
    test_map map(test_map::levels_t{{"#####", "#.g.#", "#####"}});
    EXPECT_FALSE(line_of_sight_3d(1, 1, 0, 3, 1, 0, line_vision_normal));
    EXPECT_TRUE(line_of_sight_3d(1, 1, 0, 3, 1, 0, 0));
}

TEST(LineOfFire, FortificationsBlockFromTheSecondStepInMode1) {
    test_map map(test_map::levels_t{{"##########", "#........#", "##########"}});
    ASSERT_TRUE(tiletype_is_fortification(65));
    map.tiletype(2, 1, 0) = 65;
    map_line_buffert line;
    EXPECT_TRUE(line_of_fire_3d(1, 1, 0, 6, 1, 0, true, false, -1, 1, line)) << "beside the shooter";
    map.tiletype(2, 1, 0) = 332;
    map.tiletype(3, 1, 0) = 65;
    EXPECT_FALSE(line_of_fire_3d(1, 1, 0, 6, 1, 0, true, false, -1, 1, line)) << "two squares away";
    EXPECT_EQ(line.size(), 2u);
}

TEST(LineOfFire, ExtendAndStepLimits) {
    test_map map(hall);
    map_line_buffert line;
    EXPECT_TRUE(line_of_fire_3d(1, 1, 0, 4, 1, 0, true, true, -1, 0, line));
    EXPECT_EQ(line.size(), 4u) << "covers the target and one beyond";
    EXPECT_TRUE(line_of_fire_3d(1, 1, 0, 4, 1, 0, true, false, 2, 0, line));
    EXPECT_EQ(line.size(), 2u);
    EXPECT_FALSE(line_of_fire_3d(1, 1, 0, 9, 1, 0, true, false, -1, 0, line)) << "the far wall";
    // Off the map: true without a step limit, false with one and the check on.
    map.tiletype(0, 1, 0) = 332;
    EXPECT_TRUE(line_of_fire_3d(1, 1, 0, -3, 1, 0, true, false, -1, 0, line));
    EXPECT_FALSE(line_of_fire_3d(1, 1, 0, -3, 1, 0, true, false, 4, 0, line));
    EXPECT_TRUE(line_of_fire_3d(1, 1, 0, 1, 1, 0, true, false, -1, 0, line));
    EXPECT_TRUE(line.empty());
}

} // namespace
