// Square passability, liquid flags, moves between squares, tile tests of a
// block, digging and the flood-mark stamps.
#include <gtest/gtest.h>

#include <memory>

#include "../support/test_map.h"
#include "buildings/building.h"
#include "buildings/building_classes.h"
#include "buildings/building_handler.h"
#include "map/map_connectivity.h"
#include "map/map_scratch.h"
#include "map/passability.h"
#include "map/tile_tests.h"
#include "platform/screen_stack.h"
#include "world/world.h"

namespace {

constexpr uint32_t walker = movement_mask_walker;

struct PassabilityCase {
    const char *name;
    char tile;
    bool check;
    uint32_t mask;
    uint16_t temperature;
    bool passable;
};

class PassabilityTable : public ::testing::TestWithParam<PassabilityCase> {};

TEST_P(PassabilityTable, OneFloorSquareAmongFloors) {
    const PassabilityCase &c = GetParam();
    test_map map(test_map::levels_t{{"...", std::string(".") + c.tile + ".", "..."}});
    map_connectivity_recompute();
    // A square not walkable keeps group 0; give it one so the liquid and heat rules decide.
    map_set_walkable_group(1, 1, 0, 1);
    map.block(1, 1, 0)->temperature[map_tile_index(1, 1)] = c.temperature;
    EXPECT_EQ(world.is_square_passable(1, 1, 0, c.check, c.mask), c.passable) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Squares, PassabilityTable,
    ::testing::Values(PassabilityCase{"dry floor, check off", '.', false, 0, 0, true},
                      PassabilityCase{"open space, check off", ' ', false, 0, 0, false},
                      PassabilityCase{"water 3, check off", '3', false, 0, 0, true},
                      PassabilityCase{"water 7, check off", '7', false, 0, 0, false},
                      PassabilityCase{"magma 1, check off", 'a', false, 0, 0, false},
                      PassabilityCase{"walker on dry floor", '.', true, walker, 0, true},
                      PassabilityCase{"walker without water bit in water 1", '1', true, walker & ~0x1000u, 0, false},
                      PassabilityCase{"walker in water 3", '3', true, walker, 0, true},
                      PassabilityCase{"walker in water 7", '7', true, walker, 0, false},
                      PassabilityCase{"swimmer in water 7", '7', true, walker | 0x2000, 0, true},
                      PassabilityCase{"walker on magma 1", 'a', true, walker, 0, false},
                      PassabilityCase{"heat 10199", '.', true, walker, 10199, true},
                      PassabilityCase{"heat 10200", '.', true, walker, 10200, false},
                      PassabilityCase{"heat 10200 with 0x8000", '.', true, walker | 0x8000, 10200, true},
                      PassabilityCase{"walker over open space", ' ', true, walker, 0, false},
                      PassabilityCase{"flier over open space", ' ', true, walker | 0x400, 0, true},
                      PassabilityCase{"no liquid bits at all", '.', true, 0x1020, 0, false}),
    [](const auto &info) { return std::to_string(info.index); });

TEST(Passability, OffTheMapAndMissingBlocksNeverPass) {
    test_map map(test_map::levels_t{{"##", "##"}, {"##", "##"}});
    EXPECT_TRUE(world.is_square_passable(0, 0, 0, true, 0x1000000)); // a wall, terrain ignored
    for (auto [x, y, z] : {std::array<int, 3>{-1, 0, 0}, {16, 0, 0}, {0, -1, 0}, {0, 16, 0}, {0, 0, 2}, {0, 0, -1}})
        EXPECT_FALSE(world.is_square_passable(static_cast<int16_t>(x), static_cast<int16_t>(y), static_cast<int16_t>(z),
                                              true, 0x1000000));
    loaded_map.set_block(0, 0, 1, nullptr);
    EXPECT_FALSE(world.is_square_passable(0, 0, 1, true, 0x1000000));
}

TEST(Passability, GroupZeroRejectsUnlessTheMaskWaivesIt) {
    test_map map(test_map::levels_t{{"..."}});
    EXPECT_FALSE(world.is_square_passable(1, 0, 0, true, walker & ~0x800000u));
    EXPECT_TRUE(world.is_square_passable(1, 0, 0, true, (walker & ~0x800000u) | 0x400000)); // standable
    EXPECT_TRUE(world.is_square_passable(1, 0, 0, true, walker));
}

TEST(Passability, HiddenSquaresPassInAdventureModeOrWithTheBit) {
    test_map map(test_map::levels_t{{"..."}});
    map_connectivity_recompute();
    map.designation(1, 0, 0) |= designation_hidden;
    const int32_t saved = game_mode;
    game_mode = 0;
    EXPECT_FALSE(world.is_square_passable(1, 0, 0, true, walker & ~0x20u));
    EXPECT_TRUE(world.is_square_passable(1, 0, 0, true, walker));
    game_mode = 1;
    EXPECT_TRUE(world.is_square_passable(1, 0, 0, true, walker & ~0x20u));
    game_mode = saved;
}

TEST(LiquidFlags, FullWaterIsSubmergedOnlyUnderAClosedSquare) {
    test_map map(test_map::levels_t{{"77"}, {"# "}});
    EXPECT_EQ(world.get_square_liquid_flags(0, 0, 0),
              liquid_flag_water | liquid_flag_deep_water | liquid_flag_submerged_water);
    EXPECT_EQ(world.get_square_liquid_flags(1, 0, 0), liquid_flag_water | liquid_flag_deep_water);
    EXPECT_EQ(world.get_square_liquid_flags(0, 0, 1), 0);
    // Shallow water over an open square of full water below counts as deep.
    map.designation(1, 0, 1) = 2;
    EXPECT_EQ(world.get_square_liquid_flags(1, 0, 1), liquid_flag_water | liquid_flag_deep_water);
    map.designation(1, 0, 1) = 3 | designation_magma;
    EXPECT_EQ(world.get_square_liquid_flags(1, 0, 1), liquid_flag_magma | liquid_flag_deep_magma);
}

TEST(Passability, DoorsBlockByTheirFlagsAndTheMask) {
    test_map map(test_map::levels_t{{"...."}});
    map_connectivity_recompute();
    map.occupancy(1, 0, 0) = 7;
    map.occupancy(2, 0, 0) = 4;
    auto add_door = [](int32_t x, int32_t flags, int16_t material_type) {
        auto door = std::make_unique<building_doorst>();
        door->x1 = door->x2 = door->centre_x = x;
        door->y1 = door->y2 = door->centre_y = 0;
        door->z = 0;
        door->door_flags = static_cast<int16_t>(flags);
        door->mat_type = material_type;
        door->build_stage = door->get_max_build_stage();
        building_doorst *d = world.buildings->add_building(std::move(door));
        world.buildings->list_insert(building_list::doors, d);
        return d;
    };
    building_doorst *locked = add_door(1, 0x10, 0);
    EXPECT_TRUE(world.is_square_passable(1, 0, 0, true, walker));
    EXPECT_FALSE(world.is_square_passable(1, 0, 0, true, walker | 0x40));
    EXPECT_TRUE(world.is_square_passable(1, 0, 0, true, walker | 0x40 | 0x10));
    locked->door_flags = 0x50;
    EXPECT_TRUE(world.is_square_passable(1, 0, 0, true, walker | 0x40));
    EXPECT_FALSE(world.is_square_passable(1, 0, 0, true, walker | 0x80));
    locked->build_stage = -1; // not finished
    EXPECT_TRUE(world.is_square_passable(1, 0, 0, true, walker | 0x80));
    locked->build_stage = 1;
    locked->door_flags = 0x10;
    locked->mat_type = 420;
    EXPECT_TRUE(world.is_square_passable(1, 0, 0, true, walker | 0x40 | 0x4));
    // A class-4 square lets a creature through only by a complete door.
    EXPECT_FALSE(world.is_square_passable(2, 0, 0, true, walker | 0x4));
    map_set_walkable_group(2, 0, 0, 1);
    EXPECT_FALSE(world.is_square_passable(2, 0, 0, true, walker | 0x4));
    building_doorst *open = add_door(2, 0x20, 0);
    EXPECT_TRUE(world.is_square_passable(2, 0, 0, true, walker | 0x4));
    EXPECT_FALSE(world.is_square_passable(2, 0, 0, true, walker | 0x8));
    EXPECT_FALSE(world.is_square_passable(2, 0, 0, false, 0));
    open->door_flags = 0;
    EXPECT_TRUE(world.is_square_passable(2, 0, 0, true, walker | 0x8));
    world.buildings->delete_building(open);
    EXPECT_FALSE(world.is_square_passable(2, 0, 0, true, walker | 0x4));
    world.buildings->clear();
}

// ---- Moves ----

struct MoveCase {
    const char *name;
    test_map::levels_t levels;
    std::array<int16_t, 6> step; // from x, y, z, to x, y, z
    uint32_t mask;
    bool allowed;
};

class MoveTable : public ::testing::TestWithParam<MoveCase> {};

TEST_P(MoveTable, Step) {
    const MoveCase &c = GetParam();
    test_map map(c.levels);
    const local_blockst *from = map.block(c.step[0], c.step[1], c.step[2]);
    const int32_t k = map_tile_index(c.step[0], c.step[1]);
    EXPECT_EQ(world.can_move_between_squares(c.step[0], c.step[1], c.step[2], c.step[3], c.step[4], c.step[5], c.mask,
                                             false, false, from->tiletype[k],
                                             static_cast<int32_t>(from->designation[k] & designation_magma),
                                             static_cast<uint8_t>(from->designation[k] & 7)),
              c.allowed)
        << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Moves, MoveTable,
    ::testing::Values(
        MoveCase{"same level, whatever lies between", {{".#", "#."}}, {0, 0, 0, 1, 1, 0}, walker, true},
        MoveCase{"up stair under down stair", {{"<"}, {">"}}, {0, 0, 0, 0, 0, 1}, walker, true},
        MoveCase{"up stair under up/down stair", {{"<"}, {"X"}}, {0, 0, 0, 0, 0, 1}, walker, true},
        MoveCase{"up stair under open space", {{"<"}, {" "}}, {0, 0, 0, 0, 0, 1}, walker, false},
        MoveCase{"up stair under open space, climber", {{"<"}, {" "}}, {0, 0, 0, 0, 0, 1}, walker | 0x800, true},
        MoveCase{"down stair onto up stair", {{"<"}, {">"}}, {0, 0, 1, 0, 0, 0}, walker, true},
        MoveCase{"floor under floor", {{"."}, {"."}}, {0, 0, 0, 0, 0, 1}, walker | 0x800, false},
        MoveCase{"up a ramp beside a wall", {{"^#"}, {"v."}}, {0, 0, 0, 1, 0, 1}, walker, true},
        MoveCase{"up a ramp beside nothing to climb", {{"^."}, {"v."}}, {0, 0, 0, 1, 0, 1}, walker, false},
        MoveCase{"down onto a ramp under tile 1", {{"^#"}, {"v."}}, {1, 0, 1, 0, 0, 0}, walker, true},
        MoveCase{"down onto a ramp under open space 32", {{"^#"}, {" ."}}, {1, 0, 1, 0, 0, 0}, walker, false},
        MoveCase{"two levels apart", {{"<"}, {"X"}, {">"}}, {0, 0, 0, 0, 0, 2}, walker | 0x800, false},
        MoveCase{"terrain ignored into a wall", {{".#"}}, {0, 0, 0, 1, 0, 0}, 0x1000000, true},
        MoveCase{"terrain ignored off the edge", {{"."}}, {0, 0, 0, -1, 0, 0}, 0x1000000, false},
        MoveCase{"down stair onto up/down stair", {{"X"}, {">"}}, {0, 0, 1, 0, 0, 0}, walker, true}),
    [](const auto &info) { return std::to_string(info.index); });

TEST(Moves, RisingOutOfFullLiquid) {
    test_map map(test_map::levels_t{{"7"}, {" "}});
    map.designation(0, 0, 1) = 7;
    const auto rise = [](uint32_t mask, int32_t magma) {
        return world.can_move_between_squares(0, 0, 0, 0, 0, 1, mask, false, false, 332, magma, 7);
    };
    EXPECT_TRUE(rise(walker | 0x2000, 0)); // swimmer, even under full water
    EXPECT_FALSE(rise(walker | 0x800, 0)); // the square above is full
    EXPECT_FALSE(rise(walker | 0x2000, static_cast<int32_t>(designation_magma)));
    EXPECT_TRUE(rise(walker | 0x10000, static_cast<int32_t>(designation_magma)));
    map.designation(0, 0, 1) = 3;
    EXPECT_TRUE(rise(walker | 0x800, 0));
    // Sinking into full liquid below needs no climbing.
    map.designation(0, 0, 0) = 7;
    EXPECT_TRUE(world.can_move_between_squares(0, 0, 1, 0, 0, 0, walker, false, false, 32, 0, 3));
}

TEST(Moves, CheckedStepsTestBothSquares) {
    test_map map(test_map::levels_t{{"..#"}});
    map_connectivity_recompute();
    EXPECT_TRUE(world.can_move_between_squares(0, 0, 0, 1, 0, 0, walker, true, true, 332, 0, 0));
    EXPECT_FALSE(world.can_move_between_squares(1, 0, 0, 2, 0, 0, walker, true, true, 332, 0, 0));
    EXPECT_FALSE(world.can_move_between_squares(2, 0, 0, 1, 0, 0, walker, true, false, 215, 0, 0));
}

TEST(Moves, AClimberOnARampTakesNoHoldFromAWallBesideIt) {
    test_map map(test_map::levels_t{{".#^"}});
    EXPECT_TRUE(squares_adjacent_for_climb(0, 0, 0, 1, 0, 0));
    EXPECT_FALSE(squares_adjacent_for_climb(2, 0, 0, 1, 0, 0));
    EXPECT_FALSE(squares_adjacent_for_climb(1, 0, 1, 1, 0, 0)); // below the climber
}

// ---- Block tile tests ----

TEST(TileTests, DownwardOpeningAndLiquidLevels) {
    test_map map(test_map::levels_t{{" 5e"}}, {{'S', 511}});
    const local_blockst &b = *map.block(0, 0, 0);
    map.tiletype(1, 0, 0) = 0;
    EXPECT_EQ(local_blockst_downward_opening(b, 0, 0, 7, 9), 1);
    EXPECT_EQ(local_blockst_downward_opening(b, 1, 0, 7, 9), 0);
    map.tiletype(1, 0, 0) = 185;
    EXPECT_EQ(local_blockst_downward_opening(b, 1, 0, 7, 9), 0);
    map.tiletype(1, 0, 0) = 511;
    EXPECT_EQ(local_blockst_downward_opening(b, 1, 0, 7, 9), 7);
    map.tiletype(1, 0, 0) = 377;
    EXPECT_EQ(local_blockst_downward_opening(b, 1, 0, 7, 9), 9);
    EXPECT_EQ(local_blockst_water_level(b, 1, 0), 5);
    EXPECT_EQ(local_blockst_magma_level(b, 1, 0), 0);
    EXPECT_EQ(local_blockst_water_level(b, 2, 0), 0);
    EXPECT_EQ(local_blockst_magma_level(b, 2, 0), 5);
}

TEST(TileTests, AClosedHatchOverOpenSpaceIsWalkableAndHoldsThingsUp) {
    test_map map(test_map::levels_t{{" #"}});
    local_blockst &b = *map.block(0, 0, 0);
    EXPECT_FALSE(local_blockst_is_walkable_tile(b, 0, 0));
    map.occupancy(0, 0, 0) = 5;
    EXPECT_TRUE(local_blockst_is_walkable_tile(b, 0, 0));
    EXPECT_FALSE(local_blockst_can_hold_at(b, 0, 0, true, true, true, false, 0));
    map.occupancy(0, 0, 0) = 7;
    EXPECT_TRUE(local_blockst_can_hold_at(b, 0, 0, true, true, true, false, 0));
    auto hatch = std::make_unique<building_hatchst>();
    hatch->centre_x = 0, hatch->centre_y = 0, hatch->z = 0, hatch->door_flags = 0x10;
    building_hatchst *h = world.buildings->add_building(std::move(hatch));
    world.buildings->list_insert(building_list::hatches, h);
    EXPECT_TRUE(local_blockst_is_walkable_tile(b, 0, 0));
    EXPECT_FALSE(local_blockst_can_hold_at(b, 0, 0, true, true, true, false, 0));
    h->door_flags = 0;
    EXPECT_FALSE(local_blockst_is_walkable_tile(b, 0, 0));
    world.buildings->clear();
}

TEST(TileTests, LayerNumberAndWaterCourses) {
    test_map map(test_map::levels_t{{"."}});
    local_blockst &b = *map.block(0, 0, 0);
    b.designation[0] = 0xFFFFFFFFu;
    local_blockst_set_layer_number(b, 0, 0, 0x15);
    EXPECT_EQ(local_blockst_layer_number_at(b, 0, 0), 5);
    EXPECT_EQ(b.designation[0] | (15u << 10), 0xFFFFFFFFu);
    for (int16_t t : {2, 3, 89, 90, 361, 376, 465, 472})
        EXPECT_TRUE(tiletype_is_water_course(t)) << t;
    for (int16_t t : {1, 4, 360, 377, 464, 473, -1, 695})
        EXPECT_FALSE(tiletype_is_water_course(t)) << t;
}

TEST(TileTests, SettingATileUnderIceLeavesTheIce) {
    test_map map(test_map::levels_t{{".."}});
    local_blockst &b = *map.block(0, 0, 0);
    int16_t ice_tile = 0;
    for (int16_t t = 0; t <= tiletype_last_code && ice_tile == 0; ++t)
        if (tiletype_is_ice(t))
            ice_tile = t;
    ASSERT_NE(ice_tile, 0);
    map.tiletype(0, 0, 0) = ice_tile;
    set_tiletype_preserving_ice(0, 0, 0, 332); // no frozen-liquid event: nothing
    EXPECT_EQ(map.tiletype(0, 0, 0), ice_tile);
    auto event = std::make_unique<block_square_event_frozen_liquidst>();
    auto *ice = event.get();
    b.block_events.push_back(std::move(event));
    set_tiletype_preserving_ice(0, 0, 0, 332);
    EXPECT_EQ(map.tiletype(0, 0, 0), ice_tile);
    EXPECT_EQ(ice->tiles[static_cast<size_t>(map_tile_index(0, 0))], 332);
    set_tiletype_preserving_ice(1, 0, 0, 215);
    EXPECT_EQ(map.tiletype(1, 0, 0), 215);
    set_tiletype_preserving_ice(-1, 0, 0, 215); // off the map: nothing
}

// ---- Digging ----

TEST(SquareTests, TheOuterRingIsNeverDiggable) {
    test_map map(test_map::levels_t{{std::string(16, '#')}});
    for (int16_t y = 1; y < 16; ++y)
        for (int16_t x = 0; x < 16; ++x)
            map.tiletype(x, y, 0) = 215;
    for (int16_t i = 0; i < 16; ++i) {
        EXPECT_FALSE(world.square_is_diggable(0, i, 0, true, false));
        EXPECT_FALSE(world.square_is_diggable(15, i, 0, true, false));
        EXPECT_FALSE(world.square_is_diggable(i, 0, 0, true, false));
        EXPECT_FALSE(world.square_is_diggable(i, 15, 0, true, false));
    }
    EXPECT_TRUE(world.square_is_diggable(1, 1, 0, false, false));
    EXPECT_TRUE(world.square_is_diggable(14, 14, 0, false, false));
    map.tiletype(5, 5, 0) = 332;
    EXPECT_FALSE(world.square_is_diggable(5, 5, 0, false, false));
    map.designation(5, 5, 0) |= designation_hidden;
    EXPECT_TRUE(world.square_is_diggable(5, 5, 0, true, false));
    map.tiletype(6, 6, 0) = 514; // constructed ramp
    EXPECT_FALSE(world.square_is_diggable(6, 6, 0, false, true));
    map.tiletype(6, 6, 0) = 3; // natural ramp
    EXPECT_FALSE(world.square_is_diggable(6, 6, 0, false, false));
    EXPECT_TRUE(world.square_is_diggable(6, 6, 0, false, true));
}

TEST(SquareTests, FortificationsStopUnitsButNotFlows) {
    test_map map(test_map::levels_t{{".F."}}, {{'F', 65}});
    EXPECT_TRUE(world.is_square_clear(1, 0, 0, 0, false));
    EXPECT_FALSE(world.is_square_clear(1, 0, 0, 0, true));
    EXPECT_FALSE(world.is_square_clear(0, 0, 0, 2, false));
    EXPECT_EQ(world.get_worked_wall_kind(1, 0, 0, false), 1);
    EXPECT_EQ(world.get_worked_wall_kind(0, 0, 0, false), 0);
}

// ---- Flood-mark stamps and the fill guard ----

TEST(MapScratch, StampsStartAboveTheHighestMarkWritten) {
    test_map map(test_map::levels_t{{"."}});
    world.flood_marks_stale = true;
    const int32_t first = map_take_stamp(map_stamp_step_fill, 1);
    EXPECT_EQ(first, 1);
    // A path search stores its stamp plus distances far past the next stamp.
    map_scratch_get().note_mark(first + 3000000);
    const int32_t second = map_take_stamp(map_stamp_step_fill, 1);
    EXPECT_GT(second, first + 3000000);
    map.block(0, 0, 0)->flood_mark[0] = second + 10;
    map_scratch_get().note_mark(map_flood_mark_limit - 1);
    EXPECT_EQ(map_take_stamp(map_stamp_step_fill, 1), 1); // would pass the limit: cleared
    EXPECT_EQ(map.block(0, 0, 0)->flood_mark[0], 0);
    world.flood_counter = map_flood_mark_limit - 100;
    map_scratch_get().highest_mark = 0;
    EXPECT_EQ(map_take_stamp(map_stamp_step_connectivity, 5), 5);
}

TEST(MapScratch, GuardAllowsOnlyTheKnownNesting) {
    map_scratchst &scratch = map_scratch_get();
    {
        map_fill_guard spread(0x3, true);            // a liquid spread
        EXPECT_TRUE(scratch.may_start(0xC, false));  // a local connectivity update inside it
        EXPECT_FALSE(scratch.may_start(0xC, true));  // no second stamp
        EXPECT_FALSE(scratch.may_start(0x1, false)); // no slot it holds
        {
            map_fill_guard update(0xC, false);
            EXPECT_FALSE(scratch.may_start(0x3, true));
        }
    }
    {
        map_fill_guard update(0xC, false);
        EXPECT_TRUE(scratch.may_start(0x3, true)); // the lazy recomputation inside a local update
    }
    EXPECT_TRUE(scratch.may_start(0xF, true));
}

} // namespace
