// Sight lines: what a line marks, where it stops, and the spoor it notices.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "../support/test_map.h"
#include "core/random.h"
#include "map/block_events.h"
#include "map/map_block.h"
#include "map/sight_line.h"
#include "world/world.h"

namespace {

class SightLineTests : public ::testing::Test {
protected:
    void SetUp() override {
        for (int dx = -26; dx <= 26; ++dx)
            for (int dy = -26; dy <= 26; ++dy)
                world.sight_distance[static_cast<size_t>((dx + 26) * 53 + dy + 26)] =
                    static_cast<int16_t>(std::max(std::abs(dx), std::abs(dy)));
        noticed_spoor.clear();
        sight_line_discovery_hook = [this](int16_t, int16_t, int16_t, int32_t kind) {
            ++discoveries;
            EXPECT_EQ(kind, 1);
        };
    }
    void TearDown() override { sight_line_discovery_hook = nullptr; }
    int discoveries = 0;
};

constexpr uint32_t sight_seen = designation_seen_by_line | designation_in_sight_range;

TEST_F(SightLineTests, FirstStepIntoAWallMarksTheViewerAndTheWall) {
    test_map map(test_map::levels_t{{"..........", "..........", ".....#....", "..........", ".........."}});
    world.mark_sight_line(4, 2, 0, 8, 2, 0, 10, 0, 0);
    EXPECT_EQ(map.designation(4, 2, 0) & sight_seen, sight_seen);
    EXPECT_EQ(map.designation(5, 2, 0) & sight_seen, sight_seen); // beside the viewer
    EXPECT_EQ(map.designation(6, 2, 0) & sight_seen, 0u);
    EXPECT_EQ(map.designation(4, 1, 0) & sight_seen, 0u); // open floor beside is not marked
}

TEST_F(SightLineTests, OutOfRangeSquaresKeepTheirHiddenBitAndDiscoveryIsAnnouncedOnce) {
    test_map map(test_map::levels_t{{"..........", "..........", "..........", ".........."}});
    for (int16_t x = 0; x < 10; ++x)
        map.designation(x, 2, 0) |= designation_hidden;
    world.mark_sight_line(0, 2, 0, 6, 2, 0, 2, 0, 0);
    EXPECT_EQ(map.designation(2, 2, 0) & (sight_seen | designation_hidden), sight_seen);
    EXPECT_EQ(map.designation(3, 2, 0) & (sight_seen | designation_hidden),
              designation_seen_by_line | designation_hidden);
    EXPECT_EQ(map.designation(6, 2, 0) & designation_seen_by_line, designation_seen_by_line);
    EXPECT_EQ(map.designation(7, 2, 0) & designation_seen_by_line, 0u);
    EXPECT_EQ(discoveries, 3);
    world.mark_sight_line(0, 2, 0, 6, 2, 0, 2, 0, 0);
    EXPECT_EQ(discoveries, 3);
}

TEST_F(SightLineTests, LineOnlyOptionStopsAtTheViewer) {
    test_map map(test_map::levels_t{{"......", "..#...", "......"}});
    world.mark_sight_line(1, 1, 0, 5, 1, 0, 10, vision_line_only, 0);
    EXPECT_EQ(map.designation(1, 1, 0) & sight_seen, sight_seen);
    EXPECT_EQ(map.designation(2, 1, 0) & sight_seen, 0u);
}

TEST_F(SightLineTests, DeepMagmaBlocksOnlyWhenAsked) {
    test_map map(test_map::levels_t{{"........", "..g.....", "........"}});
    world.mark_sight_line(0, 1, 0, 6, 1, 0, 10, 0, 0);
    EXPECT_NE(map.designation(6, 1, 0) & designation_seen_by_line, 0u);
    test_map again(test_map::levels_t{{"........", "..g.....", "........"}});
    world.mark_sight_line(0, 1, 0, 6, 1, 0, 10, vision_magma_blocks, 0);
    EXPECT_NE(again.designation(2, 1, 0) & designation_seen_by_line, 0u); // beside the line
    EXPECT_EQ(again.designation(3, 1, 0) & designation_seen_by_line, 0u);
}

TEST_F(SightLineTests, VerticalLineStopsWhereTheLevelsDoNotJoin) {
    test_map map(test_map::levels_t{{"      "}, {"      "}, {"      "}, {"      "}});
    map.tiletype(2, 0, 2) = 332; // a floor between levels 1 and 2
    world.mark_sight_line(2, 0, 0, 2, 0, 3, 10, 0, 0);
    EXPECT_NE(map.designation(2, 0, 0) & designation_seen_by_line, 0u);
    EXPECT_NE(map.designation(2, 0, 1) & designation_seen_by_line, 0u);
    EXPECT_EQ(map.designation(2, 0, 2) & designation_seen_by_line, 0u);
    EXPECT_EQ(map.designation(2, 0, 3) & designation_seen_by_line, 0u);
}

TEST_F(SightLineTests, SpoorIsNoticedByTrackingAgainstItsThreshold) {
    test_map map(test_map::levels_t{{"..........", "..........", ".........."}});
    random_push_seed(2);
    spoor_entryst track;
    track.flags = spoor_flag_present | 0x80 | 0x100;
    track.kind = 1;
    map_block_add_spoor(*map.block(2, 1, 0), 2, 1, track);
    random_pop();
    map.occupancy(2, 1, 0) |= occupancy_spoor;
    // Distance 2, range 10: (3 * 20) / 10 + 10 = 16, halved with both bits.
    world.mark_sight_line(0, 1, 0, 6, 1, 0, 10, 0, 7);
    EXPECT_FALSE(noticed_spoor.contains(2, 1, 0));
    world.mark_sight_line(0, 1, 0, 6, 1, 0, 10, 0, 8);
    EXPECT_TRUE(noticed_spoor.contains(2, 1, 0));
    EXPECT_EQ(noticed_spoor.next, 1);
    world.mark_sight_line(0, 1, 0, 6, 1, 0, 10, 0, 8);
    EXPECT_EQ(noticed_spoor.next, 1); // never stored twice
    world.mark_sight_line(0, 1, 0, 6, 1, 0, 10, vision_line_only, 100);
    EXPECT_EQ(noticed_spoor.next, 1);
}

TEST_F(SightLineTests, SpoorRingOverwritesTheOldest) {
    for (int32_t n = 0; n <= noticed_spoor_capacity; ++n)
        noticed_spoor.add(n, 0, 0);
    EXPECT_FALSE(noticed_spoor.contains(0, 0, 0));
    EXPECT_TRUE(noticed_spoor.contains(1, 0, 0));
    EXPECT_TRUE(noticed_spoor.contains(noticed_spoor_capacity, 0, 0));
    EXPECT_EQ(noticed_spoor.next, 1);
}

} // namespace
