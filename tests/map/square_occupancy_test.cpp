#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "adventure/time_of_day.h"
#include "colony/colony_state.h"
#include "core/random.h"
#include "core/save_helpers.h"
#include "items/item.h"
#include "map/map_connectivity.h"
#include "map/tile_lookups.h"
#include "map/tile_tests.h"
#include "raws/creatures/creature_raw.h"
#include "support/fresh_world.h"
#include "support/test_map.h"
#include "units/unit.h"
#include "world/region.h"

namespace {

// Creature 0 with castes: 0 plain walker, 1 amphibious, 2 flier, 3 fire
// immune, 4 aquatic beach 0, 5 aquatic beach 100.
class SquareOccupancy : public FreshWorld {
protected:
    void SetUp() override {
        FreshWorld::SetUp();
        world.raws.clear();
        auto raw = std::make_unique<creature_rawst>();
        const int32_t flags[] = {-1, 0, 19, 22, 1, 1};
        for (int32_t f : flags) {
            auto caste = std::make_unique<caste_rawst>();
            if (f >= 0)
                flagarray_set(caste->flags, f);
            raw->caste.push_back(std::move(caste));
        }
        raw->caste[5]->misc[21] = 100;
        world.raws.creatures.all.push_back(std::move(raw));
    }
    void TearDown() override {
        world.raws.clear();
        FreshWorld::TearDown();
    }
};

TEST_F(SquareOccupancy, CasteFlagsDecideWaterMagmaAndOpenSpace) {
    // x: 0 wall, 1 floor, 2 water 2, 3 water 1, 4 magma 1, 5 open space over nothing.
    test_map map(test_map::levels_t{{"#.21a "}});
    struct Case {
        int16_t caste;
        int16_t x;
        bool ok;
    };
    const Case cases[] = {
        {0, 0, false}, {0, 1, true},  {0, 2, false}, {1, 2, true}, {0, 3, true},
        {0, 4, false}, {3, 4, true},  {0, 5, false}, {2, 5, true}, {5, 1, true},
    };
    for (const Case &c : cases)
        EXPECT_EQ(world.creature_can_occupy_square(0, c.caste, c.x, 0, 0), c.ok) << "caste " << c.caste << " x " << c.x;
    EXPECT_FALSE(world.creature_can_occupy_square(0, 0, 40, 0, 0)); // no block
    // An aquatic caste with beach frequency 0 never lands on dry ground.
    for (int i = 0; i < 20; ++i)
        EXPECT_FALSE(world.creature_can_occupy_square(0, 4, 1, 0, 0));
}

TEST_F(SquareOccupancy, AnyCasteUsesTheCreatureSummaryFlagsWithoutADraw) {
    test_map map(test_map::levels_t{{"#.2a "}});
    creature_rawst &raw = *world.raws.creatures.all[0];
    EXPECT_TRUE(world.creature_can_occupy_square(0, -1, 1, 0, 0));
    EXPECT_TRUE(world.creature_can_occupy_square(0, -1, 2, 0, 0));
    flagarray_set(raw.flags, 83);
    EXPECT_FALSE(world.creature_can_occupy_square(0, -1, 2, 0, 0));
    flagarray_set(raw.flags, 82);
    EXPECT_FALSE(world.creature_can_occupy_square(0, -1, 3, 0, 0));
    flagarray_set(raw.flags, 85);
    EXPECT_FALSE(world.creature_can_occupy_square(0, -1, 4, 0, 0));
    flagarray_set(raw.flags, 84);
    EXPECT_FALSE(world.creature_can_occupy_square(0, -1, 1, 0, 0));
    // An unknown race skips the summary checks but not the square's own test.
    EXPECT_TRUE(world.creature_can_occupy_square(7, -1, 2, 0, 0));
    EXPECT_FALSE(world.creature_can_occupy_square(7, -1, 0, 0, 0));
}

TEST(RegionClimate, LatitudeAndPrevailingWindOfARow) {
    regionst region;
    region.height = 17;
    int32_t latitude = -1;
    EXPECT_EQ(region.latitude_of_row(10, &latitude), 15);
    EXPECT_EQ(latitude, 160);
    EXPECT_EQ(region.latitude_of_row(0, &latitude), -15);
    region.latitude_of_row(13, &latitude);
    EXPECT_EQ(latitude, 208);
    region.reverse_sun = 1;
    EXPECT_EQ(region.latitude_of_row(10), -15);
    region.reverse_sun = 0;
    region.height = 257;
    region.pole = 2;
    region.latitude_of_row(0, &latitude);
    EXPECT_EQ(latitude, 0);
    region.latitude_of_row(256, &latitude);
    EXPECT_EQ(latitude, 0);
    EXPECT_EQ(region.latitude_of_row(128, &latitude), 0); // the calm band past 220
    EXPECT_EQ(latitude, 256);
    region.pole = 1;
    region.latitude_of_row(256, &latitude);
    EXPECT_EQ(latitude, 0);
}

TEST(RegionClimate, BreezesByTimeOfDayAndNoneUnderStormClouds) {
    regionst region;
    region.width = 1;
    region.height = 1;
    region.squares.resize(1);
    world_squarest &square = region.squares[0];
    square.breezes = 0x80 | 0x20 | 0x08 | 0x02; // morning west and south, afternoon east and north
    struct Case {
        uint16_t time;
        int16_t bx, by;
    };
    const Case cases[] = {{100, 0, 0}, {650, 0, 0}, {800, -10, 10}, {500, 10, -10}, {1600, 0, 0}, {2000, 0, 0}};
    for (const Case &c : cases) {
        int16_t bx = 99, by = 99;
        region.square_climate_offsets(0, 0, bx, by, c.time);
        EXPECT_EQ(bx, c.bx) << c.time;
        EXPECT_EQ(by, c.by) << c.time;
    }
    square.sky = 3 << 2; // towering storm cloud
    int16_t bx = 99, by = 99;
    region.square_climate_offsets(0, 0, bx, by, 800);
    EXPECT_EQ(bx, 0);
    EXPECT_EQ(by, 0);
}

TEST(RegionClimate, WindAtASquareAddsTheRowWindToTheBreeze) {
    test_map map(test_map::levels_t{{"..."}});
    world.region = std::make_unique<regionst>();
    world.region->width = 1;
    world.region->height = 17;
    world.region->squares.resize(17);
    world.region->squares[0].breezes = 0x80;
    time_of_day_standin_set(700);
    int16_t a = 0, b = 0;
    world.get_wind_at(a, b, 1, 0, 0);
    EXPECT_EQ(a, -10 - 15);
    EXPECT_EQ(b, 0);
    world.region.reset();
}

class WebPlacement : public FreshWorld {};

TEST_F(WebPlacement, NeedsAClearDrySquareWithoutAWebOfThatMaterial) {
    test_map map(test_map::levels_t{{"#..1"}});
    EXPECT_FALSE(world.can_place_web_at(0, 0, 0, 0, 5));
    EXPECT_FALSE(world.can_place_web_at(3, 0, 0, 0, 5));
    EXPECT_TRUE(world.can_place_web_at(1, 0, 0, 0, 5));
    item_craftedst web;
    web.x = 1, web.y = 0, web.z = 0;
    web.flags = 0x200 | 0x1;
    web.mat_type = 0;
    web.mat_index = 5;
    auto &webs = world.item_lists[world_item_list_web_threads - 1];
    webs.push_back(&web);
    EXPECT_FALSE(world.can_place_web_at(1, 0, 0, 0, 5));
    EXPECT_TRUE(world.can_place_web_at(1, 0, 0, 0, 6));
    EXPECT_TRUE(world.can_place_web_at(2, 0, 0, 0, 5));
    web.flags = 0x200; // carried, not on the ground
    EXPECT_TRUE(world.can_place_web_at(1, 0, 0, 0, 5));
    webs.clear();
}

TEST_F(WebPlacement, LayerMaterialComesFromTheSquaresGeologyElseAtRandom) {
    test_map map(test_map::levels_t{{".."}});
    world.region = std::make_unique<regionst>();
    world.region->width = 1;
    world.region->height = 1;
    world.region->squares.resize(1);
    world.region->squares[0].geology_index = 0;
    auto geology = std::make_unique<world_geologyst>();
    for (int32_t i = 0; i < 10; ++i) {
        geology->layers.push_back(std::make_unique<world_geology_layerst>());
        geology->layers.back()->mat_index = 100 + i;
    }
    world.region->geology.push_back(std::move(geology));
    world.inorganic_materials = {7, 8, 9};
    local_blockst &block = *map.block(0, 0, 0);
    local_blockst_set_layer_number(block, 0, 0, 3);
    EXPECT_EQ(local_blockst_layer_material_at(block, 0, 0), 103);
    local_blockst_set_layer_number(block, 1, 0, 12);
    const int32_t random_pick = local_blockst_layer_material_at(block, 1, 0);
    EXPECT_GE(random_pick, 0);
    EXPECT_LT(random_pick, 3);
    EXPECT_EQ(world_square_geo_biome_at(world.region.get(), 0, 0), world.region->geology[0].get());
    EXPECT_EQ(world_square_geo_biome_at(world.region.get(), 1, 0), nullptr);
    world.region->squares[0].geology_index = 1;
    EXPECT_EQ(world_square_geo_biome_at(world.region.get(), 0, 0), nullptr);
    world.inorganic_materials = {7};
    EXPECT_EQ(local_blockst_layer_material_at(block, 1, 0), 0);
    world.region.reset();
}

// The first tile type of the range that passes the test, or -1.
int16_t first_tiletype(bool (*test)(int16_t)) {
    for (int16_t t = 0; t <= tiletype_last_code; ++t)
        if (test(t))
            return t;
    return -1;
}

TEST(TallyWorkedTiles, CountsWorkedWallsFloorsAndUndergroundFloors) {
    test_map map(test_map::levels_t{{"...."}});
    const int16_t smooth_a = first_tiletype(
        [](int16_t t) { return tiletype_is_smooth(t) && tiletype_is_material_group_a(t) && t != 65 && t != 322 &&
                               t != 323 && t != 356 && t != 432 && t != 490 && !(t >= 43 && t <= 47); });
    const int16_t smooth_b = first_tiletype(
        [](int16_t t) { return tiletype_is_smooth(t) && !tiletype_is_material_group_a(t) && t != 65 && t != 322 &&
                               t != 323 && t != 356 && t != 432 && t != 490 && !(t >= 43 && t <= 47); });
    ASSERT_GE(smooth_a, 0);
    ASSERT_GE(smooth_b, 0);
    local_blockst &block = *map.block(0, 0, 0);
    for (int32_t k = 0; k < map_block_tiles; ++k)
        block.designation[k] |= designation_hidden;
    const auto show = [&](int16_t x, int16_t t, uint32_t extra) {
        block.tiletype[map_tile_index(x, 0)] = t;
        block.designation[map_tile_index(x, 0)] = extra;
    };
    show(0, smooth_a, 0);
    show(1, smooth_b, 0);
    show(2, 65, 0);         // a fortification counts nothing
    show(3, 332, 0x8000);   // an underground rock floor
    show(4, 332, 0x8000 | 0x10000000); // inside a feature
    int32_t value = 0, count = 0;
    local_blockst_tally_worked_tiles(block, value, count);
    EXPECT_EQ(value, 4 + 8);
    EXPECT_EQ(count, 1);
}

class CitizensOnASquare : public FreshWorld {
protected:
    void TearDown() override {
        world.active_units.clear();
        colony_state.civ_id = -1;
        FreshWorld::TearDown();
    }
};

TEST_F(CitizensOnASquare, OnlyAnotherCitizenWhoCouldStepAsideBlocks) {
    // (1, 1) sits in a room; (6, 1) is walled in on all eight sides.
    test_map map(test_map::levels_t{{"#########",
                                     "#...##.##",
                                     "#...#####"}});
    map.tiletype(6, 1, 0) = 332;
    map_connectivity_recompute();
    colony_state.civ_id = 3;
    unitst citizen(true), other(true), visitor(true);
    citizen.id = 1, other.id = 2, visitor.id = 3;
    for (unitst *u : {&citizen, &other, &visitor}) {
        u->civ_id = 3;
        world.active_units.push_back(u);
    }
    visitor.flags1 |= unit_flag1_visitor;
    const auto stand = [&](unitst &u, int16_t x, int16_t y) {
        u.pos_x = x, u.pos_y = y, u.pos_z = 0;
        map.occupancy(x, y, 0) |= 0x10;
    };
    EXPECT_TRUE(world.square_free_of_other_citizens(2, 1, 0, 1)); // nobody there
    stand(citizen, 2, 1);
    EXPECT_TRUE(world.square_free_of_other_citizens(2, 1, 0, 1)); // the asking unit itself
    EXPECT_FALSE(world.square_free_of_other_citizens(2, 1, 0, 2));
    stand(visitor, 3, 2);
    EXPECT_TRUE(world.square_free_of_other_citizens(3, 2, 0, 2)); // a visitor is no citizen
    stand(other, 6, 1);
    EXPECT_TRUE(world.square_free_of_other_citizens(6, 1, 0, 1)); // walled in: cannot step aside
    colony_state.civ_id = 4;
    EXPECT_TRUE(world.square_free_of_other_citizens(2, 1, 0, 2)); // of another civilisation
}

} // namespace
