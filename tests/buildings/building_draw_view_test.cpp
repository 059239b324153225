#include "buildings/building_look_fixture.h"

#include "buildings/building_draw_view.h"
#include "colony/map_viewport.h"
#include "platform/screen_grid.h"
#include "platform/screen_stack.h"
#include "support/test_map.h"

namespace {

void look_view_place(buildingst &b, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t z) {
    b.x1 = x1, b.y1 = y1, b.x2 = x2, b.y2 = y2, b.z = z;
    b.centre_x = x1, b.centre_y = y1;
}

// A 12 x 5 view of the map from (10, 20) on level 3.
map_viewportst look_view() {
    map_viewportst view;
    view.left = 0, view.top = 0, view.right = 12, view.bottom = 5;
    view.origin_x = 10, view.origin_y = 20, view.origin_z = 3;
    return view;
}

} // namespace

TEST_F(BuildingLook, SmallMapDrawnIntoTheScreenGrid) {
    using namespace look_mat;
    game_mode = 0;
    colony_side_menu_state = {};
    test_screen_grid grid(12, 5);

    auto &door = make<building_actualst>(8, 0, iron); // planned
    look_view_place(door, 11, 21, 11, 21, 3);
    auto &table = make<building_actualst>(2, 0, granite);
    table.build_stage = 1;
    look_view_place(table, 12, 21, 12, 21, 3);
    auto &bridge = make<building_actualst>(19, 0, granite);
    bridge.build_stage = 3;
    look_view_place(bridge, 14, 20, 16, 20, 3);
    auto &raised = make<building_bridgest>(19, 0, granite);
    raised.build_stage = 3;
    raised.bridge_flags = bridge_flag_raised;
    raised.direction = 1;
    look_view_place(raised, 10, 23, 12, 24, 3);
    auto &pile = make(29);
    look_view_place(pile, 18, 22, 19, 23, 3);
    auto &outside = make<building_actualst>(0, 0, granite); // right of the view
    outside.build_stage = 1;
    look_view_place(outside, 22, 22, 22, 22, 3);

    const map_viewportst view = look_view();
    for (const auto &b : buildings_)
        building_draw_into_view(*b, view);

    const std::vector<std::string> expected = {
        "....\xC6\xCD\xB5.....", ".\xD8\xD1.........", "........==..", "..\xD2.....==..", "..\xD0.........",
    };
    for (int32_t y = 0; y < 5; ++y)
        EXPECT_EQ(grid.row_text(y), expected[static_cast<size_t>(y)]) << "row " << y;
    EXPECT_EQ(grid.tile(1, 1)[1], 0);
    EXPECT_EQ(grid.tile(1, 1)[2], 7);
    EXPECT_EQ(grid.tile(8, 2)[3], 1);

    // The selected table blinks green in the building mode.
    colony_side_menu_state.mode = 17;
    colony_side_menu_state.selected_building = &table;
    viewport_frame_ms = 100;
    building_draw_into_view(table, view);
    EXPECT_EQ(grid.tile(2, 1)[1], 2);
    EXPECT_EQ(grid.tile(2, 1)[3], 1);
    viewport_frame_ms = 600;
    building_draw_into_view(table, view);
    EXPECT_EQ(grid.tile(2, 1)[1], 7);
    colony_side_menu_state = {};
}

TEST_F(BuildingLook, RaisedBridgeBoxAndPartFlags) {
    auto &bridge = make<building_bridgest>(19, 0, look_mat::granite);
    look_view_place(bridge, 5, 5, 8, 7, 0);
    building_extentsst box;
    bridge.get_extents(box);
    EXPECT_EQ((std::array<int, 4>{box.x1, box.x2, box.y1, box.y2}), (std::array<int, 4>{5, 8, 5, 7}));
    bridge.bridge_flags = bridge_flag_raised;
    bridge.direction = 1;
    bridge.get_extents(box);
    EXPECT_EQ((std::array<int, 4>{box.x1, box.x2, box.y1, box.y2}), (std::array<int, 4>{8, 8, 5, 7}));
    for (int32_t dx = 0; dx <= 3; ++dx)
        EXPECT_EQ(bridge.is_blocking_tile(dx, 1), dx == 3) << dx;
    bridge.direction = -1;
    bridge.get_extents(box);
    EXPECT_EQ(box.x1, 5);

    EXPECT_FALSE(bridge.all_parts_flagged());
    EXPECT_FALSE(bridge.has_flagged_part());
    look_test_item &a = item();
    look_test_item &b = item();
    hold(bridge, a, building_use_built_in);
    hold(bridge, b, building_use_built_in);
    hold(bridge, item(), building_use_held); // held items do not count
    a.flags |= 0x1000000;
    EXPECT_FALSE(bridge.all_parts_flagged());
    b.flags |= 0x1000000 | 0x400000;
    EXPECT_TRUE(bridge.all_parts_flagged());
    EXPECT_TRUE(bridge.has_flagged_part());
}

TEST_F(BuildingLook, BridgeSupportFromItsRing) {
    // A bridge over a chasm at (2..4, 2) with open space around it; walls on
    // the corner squares do not count.
    test_map map(test_map::levels_t{{"#     #", "#     #", "       ", "#     #"}});
    auto &bridge = make<building_bridgest>(19, 0, look_mat::granite);
    look_view_place(bridge, 2, 2, 4, 2, 0);
    bridge.bridge_flags = 0x10;
    bridge_check_support(bridge);
    EXPECT_EQ(bridge.bridge_flags & 0x10, 0);
    map.tiletype(1, 1, 0) = 215; // a corner of the ring
    bridge_check_support(bridge);
    EXPECT_EQ(bridge.bridge_flags & 0x10, 0);
    map.tiletype(5, 2, 0) = 215; // east of the bridge
    bridge_check_support(bridge);
    EXPECT_EQ(bridge.bridge_flags & 0x10, 0x10);
}
