#include "map/burrow_helpers.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "map/map_burrows.h"
#include "map/map_connectivity.h"
#include "map/map_records_standin.h"
#include "platform/init_options.h"
#include "platform/screen_stack.h"
#include "support/fresh_world.h"
#include "support/scripted_random.h"
#include "support/test_map.h"
#include "units/unit.h"

namespace {

// A 32 x 16 floor (two blocks), a unit standing at (0, 0, 0), and burrow 5.
class BurrowPick : public FreshWorld {
protected:
    void SetUp() override {
        FreshWorld::SetUp();
        map = std::make_unique<test_map>(test_map::levels_t{{std::string(32, '.')}});
        for (int16_t y = 1; y < 16; ++y)
            for (int16_t x = 0; x < 32; ++x)
                map->tiletype(x, y, 0) = map->tiletype(0, 0, 0);
        map_connectivity_recompute();
        unit.pos_x = unit.pos_y = unit.pos_z = 0;
        burrow.id = 5;
    }
    void TearDown() override {
        map.reset();
        FreshWorld::TearDown();
    }
    void add_tile(int16_t x, int16_t y) { map_block_add_burrow_tile(*map->block(x, y, 0), burrow.id, x, y); }
    void list_block(int32_t bx) {
        burrow.block_x.push_back(bx);
        burrow.block_y.push_back(0);
        burrow.block_z.push_back(0);
    }
    std::unique_ptr<test_map> map;
    unitst unit{true};
    burrowst burrow;
};

TEST_F(BurrowPick, SquareInBurrowReadsTheBlockMaskOfThatBurrow) {
    add_tile(3, 4);
    EXPECT_TRUE(world.square_in_burrow(5, 3, 4, 0));
    EXPECT_FALSE(world.square_in_burrow(5, 4, 3, 0));
    EXPECT_FALSE(world.square_in_burrow(6, 3, 4, 0));
    EXPECT_FALSE(world.square_in_burrow(5, 3, 4, 1));  // off the map
    EXPECT_FALSE(world.square_in_burrow(5, -1, 4, 0)); // off the map
}

TEST_F(BurrowPick, NoBlocksGivesFalseWithoutADraw) {
    scripted_random script({1, 2, 3});
    int16_t x = 77, y = 77, z = 77;
    EXPECT_FALSE(pick_random_burrow_tile(burrow, unit, x, y, z));
    EXPECT_EQ(script.used(), 0);
    EXPECT_EQ(x, 77);
}

TEST_F(BurrowPick, OneBlockDrawsTwoNumbersATryAndMoreBlocksThree) {
    // Listed blocks with no square in the burrow: every try fails.
    list_block(0);
    int16_t x = 0, y = 0, z = 0;
    {
        scripted_random script({});
        EXPECT_FALSE(pick_random_burrow_tile(burrow, unit, x, y, z));
        EXPECT_EQ(script.used(), 20);
    }
    list_block(1);
    {
        scripted_random script({});
        EXPECT_FALSE(pick_random_burrow_tile(burrow, unit, x, y, z));
        EXPECT_EQ(script.used(), 30);
    }
}

TEST_F(BurrowPick, DrawsPickTheBlockThenTheOffsets) {
    list_block(0);
    list_block(1);
    add_tile(16 + 9, 2);
    // Index 1 of 2, offset x 9, offset y 2 (the top four bits of each word).
    scripted_random script({scripted_random::below(1, 2), 9u << 27, 2u << 27});
    int16_t x = -1, y = -1, z = -1;
    ASSERT_TRUE(pick_random_burrow_tile(burrow, unit, x, y, z));
    EXPECT_EQ(std::make_pair(x, y), std::make_pair(int16_t{25}, int16_t{2}));
    EXPECT_EQ(z, 0);
    EXPECT_EQ(script.used(), 3);
}

TEST_F(BurrowPick, NeverYieldsASquareOutsideTheMask) {
    list_block(0);
    add_tile(6, 6);
    add_tile(7, 6);
    std::set<std::pair<int16_t, int16_t>> seen;
    random_push_seed(1234);
    for (int i = 0; i < 400; ++i) {
        int16_t x = -1, y = -1, z = -1;
        if (pick_random_burrow_tile(burrow, unit, x, y, z))
            seen.insert({x, y});
    }
    random_pop();
    EXPECT_FALSE(seen.empty());
    for (const auto &[x, y] : seen)
        EXPECT_TRUE(y == 6 && (x == 6 || x == 7)) << x << "," << y;
}

TEST_F(BurrowPick, ASquareTheUnitCannotReachIsRefused) {
    list_block(0);
    add_tile(6, 6);
    map->tiletype(6, 6, 0) = 215; // a wall
    map_connectivity_recompute();
    int16_t x = -1, y = -1, z = -1;
    scripted_random script({});
    EXPECT_FALSE(pick_random_burrow_tile(burrow, unit, x, y, z));
}

TEST(RandomBelowSix, TheLargestWordGivesFive) {
    {
        scripted_random script({2147483646u, 357913941u, 357913942u, 0u});
        EXPECT_EQ(random_below_six(), 5);
        EXPECT_EQ(random_below_six(), 0);
        EXPECT_EQ(random_below_six(), 1);
        EXPECT_EQ(random_below_six(), 0);
    }
}

class RecenterView : public ::testing::Test {
protected:
    void SetUp() override {
        saved_mode = game_mode;
        saved_ms = init_txt_options.recenter_shutdown_ms;
        game_mode = 0;
        colony_view_state = colony_view_statest{};
        interface_recenter_state = interface_recenter_statest{};
        colony_refresh_flags[0] = colony_refresh_flags[1] = 0;
        colony_view_state.side_menu_mode = 4;
        colony_view_state.selection[0] = 2;
        colony_view_state.mark_x[1] = 8;
        colony_view_state.view_x = 12;
        colony_view_state.cursor_x = 3;
    }
    void TearDown() override {
        game_mode = saved_mode;
        init_txt_options.recenter_shutdown_ms = saved_ms;
        colony_view_state = colony_view_statest{};
    }
    int32_t saved_mode = 0;
    int32_t saved_ms = 0;
};

TEST_F(RecenterView, NoPositionOnlyResetsMenusAndPauses) {
    init_txt_options.recenter_shutdown_ms = 0;
    recenter_colony_view(-30000, 5, 5, 1);
    const colony_view_statest &v = colony_view_state;
    EXPECT_EQ(v.side_menu_mode, 0);
    EXPECT_EQ(v.selection[0], -1);
    EXPECT_EQ(v.mark_x[1], -30000);
    EXPECT_EQ(v.paused, 1);
    EXPECT_EQ(v.view_x, 12);
    EXPECT_EQ(v.cursor_x, 3);
    EXPECT_EQ(colony_refresh_flags[0], 0);
    EXPECT_EQ(interface_recenter_state.hold_back_ms, 0);
}

TEST_F(RecenterView, AdventureModeChangesNothing) {
    game_mode = 1;
    recenter_colony_view(10, 10, 0, 1);
    EXPECT_EQ(colony_view_state.side_menu_mode, 4);
    EXPECT_EQ(colony_view_state.paused, 0);
    EXPECT_EQ(colony_view_state.cursor_x, 3);
}

TEST_F(RecenterView, APositionMovesTheViewHidesTheCursorAndHoldsBack) {
    test_map map(test_map::levels_t{{"."}, {"."}});
    colony_view_state.view_width = 16;
    colony_view_state.view_height = 16;
    colony_view_state.view_x = 0;
    init_txt_options.recenter_shutdown_ms = 300;
    recenter_colony_view(5, 6, 1, 0);
    const colony_view_statest &v = colony_view_state;
    EXPECT_EQ(v.paused, 0);
    EXPECT_EQ(v.cursor_x, -30000);
    EXPECT_EQ(v.view_z, 1);
    EXPECT_EQ(colony_refresh_flags[0], 1);
    EXPECT_EQ(colony_refresh_flags[1], 1);
    EXPECT_EQ(interface_recenter_state.hold_back_ms, 300);
}

TEST(OverallStatusScreen, OpensOnTopOfTheStack) {
    viewscreen_overallstatusst *screen = open_overall_status_screen();
    EXPECT_EQ(screen_stack.top(), screen);
    screen_stack_remove(screen);
}

} // namespace
