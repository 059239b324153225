#include "core/building_placement.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "buildings/building.h"
#include "buildings/building_classes.h"
#include "buildings/building_handler.h"
#include "core/room_sharing.h"
#include "map/map_block.h"
#include "map/map_scratch.h"
#include "map/room_flood.h"
#include "map/square_support.h"
#include "map/tile_lookups.h"
#include "platform/screen_stack.h"
#include "support/fresh_world.h"
#include "support/test_map.h"
#include "world/world.h"

namespace {

class BuildingPlacement : public FreshWorld {
protected:
    void TearDown() override {
        placement_in_progress = building_placement_in_progressst{};
        FreshWorld::TearDown();
    }
};

template <class T> T *placement_test_add(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t z) {
    auto b = std::make_unique<T>();
    b->x1 = x1, b->y1 = y1, b->x2 = x2, b->y2 = y2, b->z = z;
    b->centre_x = x1, b->centre_y = y1;
    return world.buildings->add_building(std::move(b));
}

// A room box over (x, y) .. (x + w - 1, y + h - 1) whose squares are all interior.
void placement_test_room(buildingst &b, int32_t x, int32_t y, int32_t w, int32_t h) {
    b.is_room = true;
    b.room_x = x, b.room_y = y, b.room_width = w, b.room_height = h;
    b.room_extents.assign(static_cast<size_t>(w * h), room_extent_interior);
}

// 32 x 32 of rock floor on one level.
test_map::levels_t placement_test_floor() {
    return {std::vector<std::string>(32, std::string(32, '.'))};
}

} // namespace

TEST_F(BuildingPlacement, EdgesWaterMagmaAndDoors) {
    test_map map(placement_test_floor());
    placement_in_progress.type = building_type::bed;
    EXPECT_EQ(building_placement_check(4, 10, 0, true, 0, true, false), 14);
    EXPECT_EQ(building_placement_check(5, 10, 0, true, 0, true, false), 0);
    EXPECT_EQ(building_placement_check(26, 10, 0, true, 0, true, false), 0);
    EXPECT_EQ(building_placement_check(27, 10, 0, true, 0, true, false), 14);
    map.designation(0, 10, 0) |= 0x8000; // underground: the edge does not matter
    EXPECT_EQ(building_placement_check(0, 10, 0, true, 0, true, false), 0);
    EXPECT_EQ(building_placement_check(4, 10, 0, false, 0, true, false), 0); // not planning
    map.designation(10, 10, 0) |= 0x10000;
    EXPECT_EQ(building_placement_check(10, 10, 0, true, 0, true, false), 13);
    EXPECT_EQ(building_placement_check(10, 10, 0, true, 0, false, false), 0);
    EXPECT_EQ(building_placement_check(40, 10, 0, false, 0, false, false), 9);

    placement_in_progress.type = building_type::road_dirt; // roads reach the edge
    EXPECT_EQ(building_placement_check(0, 0, 0, true, 0, true, false), 0);

    placement_in_progress.type = building_type::trade_depot;
    EXPECT_EQ(building_placement_check(9, 12, 0, true, 0, true, false), 14);
    EXPECT_EQ(building_placement_check(10, 12, 0, true, 0, true, false), 0);

    placement_in_progress.type = building_type::chair;
    // A square that may be open (role 1) always gets to the liquid test; a
    // plain square (role 0) is refused first by the passability of deep
    // water and of magma.
    const struct {
        uint32_t designation;
        int32_t reason, plain_reason;
    } liquids[] = {{1, 0, 0}, {2, 10, 10}, {7, 10, 6}, {1 | 0x200000, 11, 6}};
    for (const auto &c : liquids) {
        map.designation(12, 12, 0) = c.designation;
        EXPECT_EQ(building_placement_check(12, 12, 0, true, 1, true, false), c.reason) << c.designation;
        EXPECT_EQ(building_placement_check(12, 12, 0, true, 0, true, false), c.plain_reason) << c.designation;
    }
    map.designation(12, 12, 0) = 0;
    map.occupancy(12, 12, 0) = 1;
    EXPECT_EQ(building_placement_check(12, 12, 0, true, 0, true, false), 12);
    EXPECT_EQ(building_placement_check(12, 12, 0, true, 0, true, true), 0);

    placement_in_progress.type = building_type::door;
    EXPECT_EQ(building_placement_check(15, 15, 0, true, 0, true, false), 8);
    map.tiletype(15, 16, 0) = 215;
    EXPECT_EQ(building_placement_check(15, 15, 0, true, 0, true, false), 0);

    map.tiletype(20, 20, 0) = 514; // a ramp blocks
    EXPECT_EQ(building_placement_check(20, 20, 0, true, 0, true, false), 6);
}

TEST_F(BuildingPlacement, WellsAndHatchesOverOpenSpace) {
    test_map map(test_map::levels_t{{"     ", "  .  ", "     "}}); // unreached squares are open space
    EXPECT_EQ(floor_cover_check(2, 1, 0), 17);
    EXPECT_EQ(well_check(2, 1, 0), 16);
    map.tiletype(2, 1, 0) = 32;
    EXPECT_EQ(well_check(2, 1, 0), 17);
    map.tiletype(1, 1, 0) = 332;
    EXPECT_EQ(well_check(2, 1, 0), 0);
    EXPECT_EQ(floor_cover_check(2, 1, 0), 0);
}

TEST_F(BuildingPlacement, Footprints) {
    const struct {
        int16_t type, subtype, width, height;
        int16_t west, north, east, south;
    } cases[] = {
        {29, -1, 4, 5, 2, 2, 1, 2}, {29, -1, 5, 4, 2, 2, 2, 1}, {29, -1, 1, 1, 0, 0, 0, 0},
        {13, 9, 1, 1, 2, 2, 2, 2},  {13, 17, 1, 1, 0, 0, 0, 0}, {13, 3, 1, 1, 1, 1, 1, 1},
        {6, -1, 1, 1, 2, 2, 2, 2},  {5, 1, 1, 1, 1, 1, 1, 1},   {1, -1, 9, 9, 0, 0, 0, 0},
    };
    for (const auto &c : cases) {
        placement_in_progress.width = c.width;
        placement_in_progress.height = c.height;
        int16_t w = -9, n = -9, e = -9, s = -9;
        building_footprint(c.type, c.subtype, -1, w, n, e, s);
        EXPECT_EQ((std::vector<int16_t>{w, n, e, s}), (std::vector<int16_t>{c.west, c.north, c.east, c.south}))
            << c.type << "/" << c.subtype << " " << c.width;
    }
}

TEST_F(BuildingPlacement, BuildingAtAnswersTheLatestListedBuilding) {
    test_map map(placement_test_floor());
    auto *older = placement_test_add<building_tablest>(2, 2, 4, 4, 0);
    EXPECT_EQ(building_at(3, 3, 0), older);
    auto *newer = placement_test_add<building_chairst>(3, 3, 3, 3, 0);
    EXPECT_EQ(building_at(3, 3, 0), newer); // the index notices the new building
    EXPECT_EQ(building_at(2, 2, 0), older);
    placement_test_add<building_civzonest>(0, 0, 20, 20, 0);
    EXPECT_EQ(building_at(10, 10, 0), nullptr); // zones do not count
    auto *pile = placement_test_add<building_stockpilest>(6, 6, 7, 6, 0);
    pile->room_x = 6, pile->room_y = 6, pile->room_width = 2, pile->room_height = 1;
    pile->room_extents = {0, 1};
    building_at_index_invalidate();
    EXPECT_EQ(building_at(6, 6, 0), nullptr);
    EXPECT_EQ(building_at(7, 6, 0), pile);
    EXPECT_EQ(building_at(3, 3, 1), nullptr);
    EXPECT_EQ(building_at(-1, 3, 0), nullptr);
}

TEST_F(BuildingPlacement, SharedRoomsAreMarkedBothWays) {
    test_map map(placement_test_floor());
    auto *hall = placement_test_add<building_tablest>(2, 2, 2, 2, 0);
    placement_test_room(*hall, 2, 2, 4, 4); // 2..5
    auto *bedroom = placement_test_add<building_bedst>(5, 5, 5, 5, 0);
    placement_test_room(*bedroom, 5, 5, 3, 3); // 5..7: shares (5, 5)
    auto *apart = placement_test_add<building_chairst>(10, 10, 10, 10, 0);
    placement_test_room(*apart, 10, 10, 2, 2);
    apart->flags |= building_flag_room_shared; // a stale mark goes
    auto *border = placement_test_add<building_coffinst>(6, 1, 6, 1, 0);
    placement_test_room(*border, 6, 1, 2, 2); // touches the hall at (6, 2) only as a border
    border->room_extents = {2, 2, 2, 3};
    room_sharing_update();
    EXPECT_TRUE(hall->flags & building_flag_room_shared);
    EXPECT_TRUE(bedroom->flags & building_flag_room_shared);
    EXPECT_FALSE(apart->flags & building_flag_room_shared);
    EXPECT_FALSE(border->flags & building_flag_room_shared);

    bedroom->room_x = 20; // no longer overlapping: both lose the mark
    room_sharing_update();
    EXPECT_FALSE(hall->flags & building_flag_room_shared);
    EXPECT_FALSE(bedroom->flags & building_flag_room_shared);
    // A later fill's stamp, even with a small step, lies above every owner stamp.
    const int32_t owners_from = world.flood_counter;
    EXPECT_GT(map_take_stamp(1, 1), owners_from + 3);
}

TEST_F(BuildingPlacement, RoomFloodRadiusAndWalls) {
    test_map map(test_map::levels_t{{"#######", "#######", "##...##", "##...##", "##...##", "#######", "#######"}});
    game_mode = 0;
    auto *bed = placement_test_add<building_bedst>(3, 3, 3, 3, 0);
    room_flood_radius = 0;
    world.size_room(*bed);
    EXPECT_EQ(room_flood_x.size(), 1u);
    EXPECT_EQ(room_flood_x[0], 3);
    room_flood_radius = 3;
    world.size_room(*bed);
    EXPECT_EQ(room_flood_x.size(), 9u + 16u);
    EXPECT_EQ(room_flood_y.size(), room_flood_x.size());
    EXPECT_EQ(room_flood_level, 0);
    game_mode = -1;
}

TEST_F(BuildingPlacement, BridgesHoldThroughLoweredNeighbours) {
    auto bridge = [](int32_t x1, int32_t y1, int32_t x2, int32_t y2, int16_t flags) {
        auto *b = placement_test_add<building_bridgest>(x1, y1, x2, y2, 0);
        b->bridge_flags = flags;
        world.buildings->list_insert(building_list::bridges, b);
        return b;
    };
    auto *anchored = bridge(0, 0, 2, 2, bridge_flag_anchored);
    auto *corner = bridge(3, 3, 5, 5, 0);        // touches only at a corner
    auto *beyond = bridge(6, 3, 6, 5, 0);        // joined through the corner bridge
    auto *raised = bridge(20, 20, 21, 21, bridge_flag_raised);
    auto *held = bridge(10, 0, 11, 0, bridge_flag_anchored | bridge_flag_raised);
    auto *leaning = bridge(12, 0, 13, 0, 0); // beside a raised anchored bridge
    world.check_bridge_support();
    EXPECT_FALSE(anchored->bridge_flags & bridge_flag_remove);
    EXPECT_FALSE(corner->bridge_flags & bridge_flag_remove);
    EXPECT_FALSE(beyond->bridge_flags & bridge_flag_remove);
    EXPECT_TRUE(raised->bridge_flags & bridge_flag_remove);
    EXPECT_FALSE(held->bridge_flags & bridge_flag_remove);
    EXPECT_TRUE(leaning->bridge_flags & bridge_flag_remove);
}
