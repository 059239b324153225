#include "map/square_placement.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/save_helpers.h"
#include "map/block_events.h"
#include "map/map_block.h"
#include "map/square_update.h"
#include "map/tile_lookups.h"
#include "support/fresh_world.h"
#include "support/test_map.h"
#include "world/region.h"
#include "world/world.h"

namespace {

class SquareChanges : public FreshWorld {};

world_sitest *square_test_add_site(int32_t id, bool flag7) {
    auto site = std::make_unique<world_sitest>();
    site->id = id;
    site->global_min_x = 0;
    site->global_min_y = 0;
    site->global_max_x = 2;
    site->global_max_y = 2;
    flagarray_allocate(site->site_flags, 2);
    if (flag7)
        flagarray_set(site->site_flags, 7);
    world.region->sites.push_back(std::move(site));
    return world.region->sites.back().get();
}

int32_t square_test_announced = 0;
void square_test_count_announcement(world_sitest &) {
    ++square_test_announced;
}

} // namespace

TEST_F(SquareChanges, SmoothingPicksTheGroupsSmoothTile) {
    // 336 rough floor of group b, 360 an ice wall, 215 a plain wall of group a.
    test_map map(test_map::levels_t{{"bI#", "###"}, {"   "}}, {{'b', 336}, {'I', 360}});
    world.smooth_square(0, 0, 0, false);
    EXPECT_EQ(map.tiletype(0, 0, 0), 44);
    world.smooth_square(1, 0, 0, false);
    EXPECT_EQ(map.tiletype(1, 0, 0), 83);
    world.smooth_square(2, 0, 0, false);
    EXPECT_EQ(map.tiletype(2, 0, 0), 79);
    map.tiletype(0, 1, 0) = 44; // already smooth: left alone
    world.smooth_square(0, 1, 0, false);
    EXPECT_EQ(map.tiletype(0, 1, 0), 44);
}

TEST_F(SquareChanges, PlacingTilesMakesBlocksAndMendsRampTops) {
    test_map map(test_map::levels_t{{"."}, {"."}, {"v"}});
    // A wall under the open space over a ramp: that square becomes open space.
    world.set_tile_creating_blocks(0, 0, 1, dig_kind_natural_wall, tile_materialst{}, true);
    EXPECT_EQ(map.tiletype(0, 0, 1), 215);
    EXPECT_EQ(map.tiletype(0, 0, 2), 32);
    const uint32_t d = map.designation(0, 0, 1);
    EXPECT_TRUE(d & designation_lit);
    EXPECT_FALSE(d & (designation_subterranean | designation_outside));

    // The top level has no level above it to make a block for.
    world.set_tile_creating_blocks(0, 0, 2, dig_kind_natural_floor, tile_materialst{}, false);
    EXPECT_EQ(map.tiletype(0, 0, 2), 332);
}

TEST_F(SquareChanges, SpatterGrassAndLayerWrappers) {
    test_map map(test_map::levels_t{{"...."}});
    local_blockst &b = *map.block(0, 0, 0);
    world.add_spatter_at_counted(0, 0, 0, 12, -1, 0, 200, false);
    EXPECT_EQ(world.add_spatter_at_counted(0, 0, 0, 12, -1, 0, 100, false), 45);
    EXPECT_EQ(map_block_find_material_spatter(b, 12, -1, 0)->amount[map_tile_index(0, 0)], 255);
    world.add_spatter_at(1, 0, 0, 12, -1, 0, 200, false);
    world.add_spatter_at(1, 0, 0, 12, -1, 0, 100, false);
    EXPECT_EQ(map_block_find_material_spatter(b, 12, -1, 0)->amount[map_tile_index(1, 0)], 100);
    EXPECT_EQ(world.add_spatter_at_counted(0, 0, 0, -1, -1, 0, 7, false), 7);
    EXPECT_EQ(world.add_spatter_at_counted(40, 0, 0, 12, -1, 0, 7, false), 0); // no block

    world.set_grass_at(2, 0, 0, 5, 90);
    world.set_grass_at(2, 0, 0, 6, 0);
    world.regrow_grass_at(2, 0, 0);
    EXPECT_EQ(map_block_find_grass_at(b, 2, 0)->amount[map_tile_index(2, 0)], 100);

    map.designation(3, 0, 0) = 0xffffffffu;
    world.set_layer_at(3, 0, 0, 5);
    EXPECT_EQ(map.designation(3, 0, 0), (0xffffffffu & ~0x3c00u) | (5u << 10));
}

TEST_F(SquareChanges, OpenSkyLightsTheColumnDownToTheFloor) {
    test_map map(test_map::levels_t{{"#"}, {"."}, {" "}, {" "}});
    map.designation(0, 0, 0) = designation_outside | designation_subterranean;
    world.update_column_sky_exposure(0, 0, false);
    for (int16_t z : {1, 2, 3})
        EXPECT_EQ(map.designation(0, 0, z) & (designation_outside | designation_lit),
                  designation_outside | designation_lit)
            << z;
    EXPECT_FALSE(map.designation(0, 0, 0) & designation_outside);
    EXPECT_FALSE(map.designation(0, 0, 0) & designation_lit); // still subterranean under the floor

    // Digging out the floor lets the sky reach the square below: it is no
    // longer subterranean and takes its temperature from outdoors.
    map.tiletype(0, 0, 1) = 32;
    map.tiletype(0, 0, 0) = 332;
    square_outdoor_temperature_seam = [](int16_t, int16_t, int16_t, int32_t &t) {
        t = 40;
        return true;
    };
    world.update_column_sky_exposure(0, 0, true);
    square_outdoor_temperature_seam = nullptr;
    EXPECT_FALSE(map.designation(0, 0, 0) & designation_subterranean);
    EXPECT_EQ(map.block(0, 0, 0)->temperature_target[0], 10030);
}

TEST_F(SquareChanges, SkyCoverClasses) {
    test_map map(test_map::levels_t{{" .#"}});
    EXPECT_EQ(world.square_sky_cover(-1, 0, 0), 2);
    EXPECT_EQ(world.square_sky_cover(0, 0, 0), 0);
    EXPECT_EQ(world.square_sky_cover(2, 0, 0), 2);
    map.tiletype(1, 0, 0) = 495; // a constructed tile
    EXPECT_EQ(world.square_sky_cover(1, 0, 0), 1);
    map.tiletype(1, 0, 0) = 120; // a shading tree tile
    EXPECT_EQ(world.square_sky_cover(1, 0, 0), 3);
}

TEST_F(SquareChanges, SiteLookupsPreferFlaggedSitesAndAnnounceOnce) {
    test_map map(test_map::levels_t{{"."}});
    world.region = std::make_unique<regionst>();
    for (bool flagged_first : {true, false}) {
        world.region->sites.clear();
        world_sitest *plain = nullptr, *flagged = nullptr;
        if (flagged_first) {
            flagged = square_test_add_site(1, true);
            plain = square_test_add_site(2, false);
        } else {
            plain = square_test_add_site(1, false);
            flagged = square_test_add_site(2, true);
        }
        EXPECT_EQ(world.find_site_at(0, 0, 0, true, false), flagged);
        EXPECT_EQ(world.find_site_at(0, 0, 0, false, false), plain);
        flagarray_set(plain->site_flags, 2); // hidden
        EXPECT_EQ(world.find_site_at(0, 0, 0, false, false), flagged);
        EXPECT_EQ(world.find_site_at(0, 0, 0, false, true), plain);
        EXPECT_EQ(world.find_site_at_region_tile(0, 0), flagged);
        plain->min_depth = 1; // underground: a surface square does not match it
        EXPECT_EQ(world.find_site_at(0, 0, 0, false, true), flagged);
    }

    world_sitest *site = world.region->sites.front().get();
    flagarray_set(site->site_flags, 0);
    world.region->flagged_sites = {site};
    square_test_announced = 0;
    site_announce_located_seam = square_test_count_announcement;
    world.announce_located_sites_at(5, 5);
    world.announce_located_sites_at(5, 5);
    site_announce_located_seam = nullptr;
    EXPECT_EQ(square_test_announced, 1);
    EXPECT_FALSE(world_site_has_flag(*site, 0));
    world.region.reset();
}
