// The dungeon flood: depth labels from the open air on a site's border.
#include <gtest/gtest.h>

#include <memory>

#include "../support/test_map.h"
#include "liquid_fixture.h"
#include "map/dungeon_flood.h"
#include "map/square_update.h"
#include "world/region.h"

namespace {

class DungeonFlood : public LiquidFixture {
protected:
    void SetUp() override {
        LiquidFixture::SetUp();
        site.x1 = site.x2 = site.y1 = site.y2 = 0; // one region tile: local 0-47
        result = std::make_unique<dungeon_flood_resultst>();
        result->fill(0);
    }
    static void open_to_sky(test_map &map, int16_t x, int16_t y, int16_t z) {
        map.designation(x, y, z) |= designation_lit | designation_outside;
    }
    static int16_t label(test_map &map, int16_t x, int16_t y, int16_t z) {
        return map.block(x, y, z)->flood_label[map_tile_index(x, y)];
    }
    world_sitest site;
    std::unique_ptr<dungeon_flood_resultst> result;
};

TEST_F(DungeonFlood, LabelsGrowByOneEveryTenWavesAndAreCounted) {
    test_map map(test_map::levels_t{{"............", "############"}});
    game_mode = 0;
    open_to_sky(map, 0, 0, 0);
    open_to_sky(map, 0, 1, 0); // a wall: no seed
    world.dungeon_flood_fill(&site, *result);
    EXPECT_EQ(label(map, 0, 0, 0), 1);
    for (int16_t x = 1; x <= 10; ++x)
        EXPECT_EQ(label(map, x, 0, 0), 2) << x;
    EXPECT_EQ(label(map, 11, 0, 0), 3);
    EXPECT_EQ((*result)[3], 1);
    EXPECT_EQ((*result)[4], 10);
    EXPECT_EQ((*result)[5], 1);
    EXPECT_EQ((*result)[0], 12);
    EXPECT_EQ((*result)[1], 0);
}

TEST_F(DungeonFlood, DiagonalStepsOnlyOutsideColonyMode) {
    for (int32_t mode : {0, 1}) {
        test_map map(test_map::levels_t{{".#", "#."}});
        game_mode = mode;
        open_to_sky(map, 0, 0, 0);
        result->fill(0);
        world.dungeon_flood_fill(&site, *result);
        EXPECT_EQ(label(map, 1, 1, 0), mode == 0 ? 0 : 2) << "mode " << mode;
    }
}

TEST_F(DungeonFlood, StairsLeadBetweenLevelsAndNothingIsSeededWithoutOpenAir) {
    test_map map(test_map::levels_t{{".<"}, {" >"}});
    game_mode = 0;
    world.dungeon_flood_fill(&site, *result);
    EXPECT_EQ((*result)[0], 0); // no lit, open-sky square on the border
    EXPECT_EQ(label(map, 1, 0, 1), 0);

    open_to_sky(map, 0, 0, 0);
    result->fill(0);
    world.dungeon_flood_fill(&site, *result);
    EXPECT_EQ(label(map, 1, 0, 0), 2);
    EXPECT_EQ(label(map, 1, 0, 1), 2);
    EXPECT_EQ((*result)[0], 3);

    result->fill(7);
    world.dungeon_flood_fill(nullptr, *result); // no site: untouched
    EXPECT_EQ((*result)[0], 7);
    EXPECT_EQ(label(map, 1, 0, 1), 2);
}

} // namespace
