// Track routes for carts.
#include <gtest/gtest.h>

#include <vector>

#include "../support/test_map.h"
#include "map/map_connectivity.h"
#include "world/world.h"

namespace {

constexpr int16_t track_ns = 519;     // north-south straight
constexpr int16_t track_ew = 524;     // east-west straight
constexpr int16_t track_corner = 520; // north and east

struct track_lists {
    std::vector<int16_t> x{9}, y{9}, z{9};
};

TEST(PathTrack, AStraightTrackCarriesACartAndRefusesATurn) {
    test_map map(test_map::levels_t{{"#######", "##N####", "##N####", "##NEE##", "##N####", "##N####", "#######"}},
                 {{'N', track_ns}, {'E', track_ew}});
    map_connectivity_recompute(); // the track mask asks for walkable squares
    track_lists p;
    EXPECT_EQ(world.path_search_variant(2, 1, 0, 2, 5, 0, -1), 0);
    ASSERT_EQ(world.find_track_path(p.x, p.y, p.z, 2, 1, 0, 2, 5, 0, -1), 0);
    EXPECT_EQ(p.x, (std::vector<int16_t>{2, 2, 2, 2, 2}));
    EXPECT_EQ(p.y, (std::vector<int16_t>{1, 2, 3, 4, 5})) << "the start first";
    EXPECT_EQ(world.path_search_variant(2, 1, 0, 4, 3, 0, -1), 3) << "a straight piece has no side opening";
    EXPECT_EQ(world.find_track_path(p.x, p.y, p.z, 2, 1, 0, 4, 3, 0, -1), 0);
    EXPECT_TRUE(p.x.empty());
    map.tiletype(2, 3, 0) = track_corner;
    map_connectivity_recompute();
    EXPECT_EQ(world.path_search_variant(2, 1, 0, 4, 3, 0, -1), 0) << "a corner turns";
}

TEST(PathTrack, FirstStepDemands) {
    test_map map(test_map::levels_t{{"#####", "##N##", "##N##", "##N##", "#####"}}, {{'N', track_ns}});
    map_connectivity_recompute();
    struct {
        int32_t first_step;
        int32_t result;
    } const cases[] = {{-1, 0}, {1, 0}, {0, 3}, {2, 3}, {3, 3}, {7, 3}};
    for (const auto &c : cases)
        EXPECT_EQ(world.path_search_variant(2, 1, 0, 2, 3, 0, c.first_step), c.result) << c.first_step;
}

TEST(PathTrack, SameSquareAndMissingBlocks) {
    test_map map(test_map::levels_t{{"..."}});
    track_lists p;
    EXPECT_EQ(world.path_search_variant(1, 0, 0, 1, 0, 0, -1), 1);
    EXPECT_EQ(world.path_search_variant(-1, 0, 0, 1, 0, 0, -1), 2);
    EXPECT_EQ(world.path_search_variant(1, 0, 0, 1, 0, 3, -1), 3);
    EXPECT_EQ(world.find_track_path(p.x, p.y, p.z, 1, 0, 0, 1, 0, 0, -1), 1);
    EXPECT_TRUE(p.x.empty()) << "the lists are emptied first";
}

} // namespace
