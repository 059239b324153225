#include "buildings/building_look_fixture.h"

#include "buildings/building_draw_view.h"
#include "colony/map_viewport.h"
#include "map/map_block.h"
#include "map/map_scratch.h"
#include "platform/screen_grid.h"
#include "platform/screen_stack.h"
#include "support/test_map.h"
#include "units/unit.h"

namespace {

void view_query_place(buildingst &b, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t z) {
    b.x1 = x1, b.y1 = y1, b.x2 = x2, b.y2 = y2, b.z = z;
    b.centre_x = x1, b.centre_y = y1;
}

// A 12 x 5 view of the map from (10, 20) on level 3.
map_viewportst view_query_view() {
    map_viewportst view;
    view.left = 0, view.top = 0, view.right = 12, view.bottom = 5;
    view.origin_x = 10, view.origin_y = 20, view.origin_z = 3;
    return view;
}

class BuildingViewQueries : public BuildingLook {
protected:
    void SetUp() override {
        BuildingLook::SetUp();
        saved_mode = game_mode;
        game_mode = 0;
        colony_side_menu_state = {};
    }
    void TearDown() override {
        game_mode = saved_mode;
        colony_side_menu_state = {};
        world.active_units.clear();
        BuildingLook::TearDown();
    }
    int32_t saved_mode = 0;
};

TEST_F(BuildingViewQueries, MarkedPartsHideABuildingInTheColony) {
    auto &table = make<building_actualst>(2, 0, look_mat::granite);
    look_test_item &part = item();
    hold(table, part, building_use_built_in);
    EXPECT_TRUE(table.is_shown());
    part.flags |= 0x1000000;
    EXPECT_FALSE(table.is_shown());
    colony_side_menu_state.mode = 32;
    EXPECT_TRUE(table.is_shown());
    colony_side_menu_state.mode = 0;
    game_mode = 1;
    EXPECT_TRUE(table.is_shown());

    auto &pile = make(29);
    EXPECT_FALSE(pile.is_shown()); // no stockpiles in adventure
    game_mode = 0;
    EXPECT_TRUE(pile.is_shown());
}

TEST_F(BuildingViewQueries, AdventurersSeeLeversAndKnownTraps) {
    game_mode = 1;
    auto &lever = make<building_trapst>(23);
    lever.trap_type = 0;
    auto &plate = make<building_trapst>(23);
    plate.trap_type = 1;
    EXPECT_TRUE(lever.is_shown());
    EXPECT_FALSE(plate.is_shown()); // no adventurer
    unitst adventurer;
    world.active_units = {&adventurer};
    EXPECT_FALSE(plate.is_shown());
    adventurer.known_trap_ids = {plate.id - 1, plate.id};
    EXPECT_TRUE(plate.is_shown());
    adventurer.known_trap_ids.clear();
    adventurer.flags2 = 0x80000;
    EXPECT_TRUE(plate.is_shown());
}

TEST_F(BuildingViewQueries, InViewByClassState) {
    const map_viewportst view = view_query_view();
    auto &door = make<building_doorst>(8);
    view_query_place(door, 11, 21, 11, 21, 3);
    EXPECT_TRUE(door.overlaps_area(view));
    door.close_timer = 1; // opening: drawn by the map, not the door
    EXPECT_FALSE(door.overlaps_area(view));

    auto &grate = make<building_grate_floorst>(37);
    view_query_place(grate, 21, 24, 23, 26, 3); // one corner inside
    EXPECT_TRUE(grate.overlaps_area(view));
    grate.gate_flags = 0;
    EXPECT_FALSE(grate.overlaps_area(view));
    auto &far = make<building_grate_floorst>(37);
    view_query_place(far, 22, 20, 22, 20, 3);
    EXPECT_FALSE(far.overlaps_area(view));

    auto &well = make<building_wellst>(18);
    view_query_place(well, 12, 22, 12, 22, 5);
    well.bucket_z = 1;
    EXPECT_TRUE(well.overlaps_area(view));
    well.bucket_z = 4;
    EXPECT_FALSE(well.overlaps_area(view));

    auto &bridge = make<building_bridgest>(19);
    view_query_place(bridge, 12, 22, 14, 22, 3);
    bridge.bridge_flags = bridge_flag_raised;
    bridge.direction = 2;
    EXPECT_TRUE(bridge.overlaps_area(view));
    bridge.direction = -1;
    EXPECT_FALSE(bridge.overlaps_area(view));

    auto &zone = make<building_civzonest>(30);
    zone.zone_type = 9;
    view_query_place(zone, 12, 22, 14, 22, 3);
    EXPECT_FALSE(zone.overlaps_area(view));
    colony_side_menu_state.mode = 44;
    EXPECT_TRUE(zone.overlaps_area(view));
    zone.zone_type = 0;
    EXPECT_FALSE(zone.overlaps_area(view));
}

TEST_F(BuildingViewQueries, AdventureRemembersTurnedGlyphs) {
    const std::vector<std::string> open_level(25, std::string(24, ' '));
    test_map map(test_map::levels_t{open_level, open_level, open_level, open_level});
    test_screen_grid grid(12, 5);
    map_viewportst view = view_query_view();
    view.layout = 3; // turned half round
    auto &bridge = make<building_bridgest>(19, 0, look_mat::granite);
    bridge.build_stage = 3;
    view_query_place(bridge, 11, 21, 13, 21, 3);
    building_draw_into_view(bridge, view);
    const uint8_t upright = grid.tile(1, 1)[0];
    const uint8_t turned = rotate_glyph(upright, 3);
    ASSERT_NE(turned, upright);
    const auto memory = [](int16_t x, int16_t y) {
        return map_block_at_tile(x, y, 3)->tile_memory[map_tile_index(x, y)];
    };
    EXPECT_EQ(memory(11, 21), 0); // the colony remembers nothing

    game_mode = 1;
    map.designation(11, 21, 3) = 0xC0;
    building_draw_into_view(bridge, view);
    EXPECT_EQ(grid.tile(1, 1)[0], turned);
    EXPECT_EQ(memory(11, 21), turned);
    EXPECT_EQ(map.designation(11, 21, 3) & 0xE0u, 0x20u);

    // Furniture keeps its glyph unturned; while the mode word is 46 nothing is remembered.
    auto &table = make<building_actualst>(2, 0, look_mat::granite);
    table.build_stage = 1;
    view_query_place(table, 15, 22, 15, 22, 3);
    adventure_mode_word = 46;
    building_draw_into_view(table, view);
    adventure_mode_word = 0;
    EXPECT_EQ(memory(15, 22), 0);
    building_draw_into_view(table, view);
    EXPECT_EQ(memory(15, 22), grid.tile(5, 2)[0]);
    game_mode = 0;
    const uint8_t table_glyph = grid.tile(5, 2)[0];
    building_draw_into_view(table, view);
    EXPECT_EQ(grid.tile(5, 2)[0], table_glyph);
}

TEST_F(BuildingViewQueries, PilesBlinkOverItemsAndContentsMarkCells) {
    test_screen_grid grid(12, 5);
    map_viewportst view = view_query_view();
    view.cell_bits.assign(12 * 5, 0);
    auto &pile = make(29);
    view_query_place(pile, 10, 20, 11, 20, 3);
    view.cell_bits[0] = 0x2; // an item drawn on the first square
    auto drawn = [&](int32_t sx) { return grid.tile(sx, 0)[0]; };
    viewport_frame_ms = 100;
    building_draw_into_view(pile, view);
    const uint8_t pile_glyph = drawn(1);
    EXPECT_NE(pile_glyph, 0);
    EXPECT_NE(drawn(0), pile_glyph);
    viewport_frame_ms = 400;
    building_draw_into_view(pile, view);
    EXPECT_EQ(drawn(0), pile_glyph);
    EXPECT_EQ(view.cell_bits[1], 0); // a pile has no contents

    auto &table = make<building_actualst>(2, 0, look_mat::granite);
    table.build_stage = 1;
    view_query_place(table, 13, 21, 13, 21, 3);
    building_draw_into_view(table, view);
    EXPECT_EQ(view.cell_bits[1 * 12 + 3], 0x1);
}

TEST_F(BuildingViewQueries, LeverLinkTargetBlinks) {
    test_screen_grid grid(12, 5);
    const map_viewportst view = view_query_view();
    auto &lever = make<building_trapst>(23);
    lever.trap_type = 0;
    auto &gate = make<building_actualst>(2, 0, look_mat::granite);
    gate.build_stage = 1;
    view_query_place(gate, 12, 21, 12, 21, 3);
    auto &other = make<building_actualst>(2, 0, look_mat::granite);
    colony_side_menu_state.mode = 17;
    colony_side_menu_state.selected_building = &lever;
    colony_side_menu_state.link_choice_active = true;
    colony_side_menu_state.link_candidates = {&other, &gate};
    colony_side_menu_state.link_candidate_index = 1;
    viewport_frame_ms = 200;
    building_draw_into_view(gate, view);
    EXPECT_EQ(grid.tile(2, 1)[1], 2);
    EXPECT_EQ(grid.tile(2, 1)[3], 1);
    colony_side_menu_state.link_choice_state = 't'; // the first candidate only
    building_draw_into_view(gate, view);
    EXPECT_EQ(grid.tile(2, 1)[1], 7);
}

TEST_F(BuildingViewQueries, LevelMapCountsStepsFromTheFootprint) {
    test_map map(test_map::levels_t{{"#######", "#.....#", "#.###.#", "#.....#", "#######"}});
    auto &chair = make<building_chairst>(0);
    view_query_place(chair, 1, 1, 2, 1, 0); // two squares
    const int32_t base = building_level_map(chair);
    auto distance = [&](int16_t x, int16_t y) {
        return map_block_at_tile(x, y, 0)->flood_mark[map_tile_index(x, y)] - base;
    };
    EXPECT_EQ(distance(1, 1), 0);
    EXPECT_EQ(distance(2, 1), 0);
    EXPECT_EQ(distance(3, 1), 1);
    EXPECT_EQ(distance(5, 1), 3);
    EXPECT_EQ(distance(1, 3), 2);
    EXPECT_LT(distance(3, 2), 0); // walls are never reached

    // The base wraps to 1 past its limit, clearing every mark first.
    map_block_at_tile(3, 2, 0)->flood_mark[map_tile_index(3, 2)] = 1999999999;
    world.flood_counter = 2000000000;
    world.flood_marks_stale = false;
    EXPECT_EQ(building_level_map(chair), 1);
    EXPECT_EQ(map_block_at_tile(3, 2, 0)->flood_mark[map_tile_index(3, 2)], 0);
    EXPECT_EQ(map_block_at_tile(5, 1, 0)->flood_mark[map_tile_index(5, 1)], 1 + 3);
}

} // namespace
