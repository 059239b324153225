// Placing water and magma on a tile: the deep bit, pressure, temperatures,
// water and magma arriving, magma meeting water.
#include <gtest/gtest.h>

#include "../support/test_map.h"
#include "core/announcements.h"
#include "core/language_name_text.h"
#include "liquid_fixture.h"
#include "map/liquid_placement.h"
#include "map/map_object.h"
#include "map/square_crush.h"
#include "map/square_update.h"
#include "map/tile_lookups.h"
#include "map/tiletype_shapes.h"
#include "raws/inorganic_raw.h"
#include "world/world_lookups.h"
#include "world/world_square_biome.h"
#include "history/historical_figure_info.h"
#include "map/map_life_cycle.h"

namespace {

class LiquidPlacement : public LiquidFixture {};

uint32_t placed_depth_at(const test_map &map, int16_t x, int16_t y, int16_t z) {
    return map.designation(x, y, z) & designation_liquid_depth;
}

TEST_F(LiquidPlacement, WaterDepthDecidesTheDeepBitAndThreeKeepsIt) {
    test_map map(test_map::levels_t{{"###", "#.#", "###"}});
    local_blockst &b = *map.block(1, 1, 0);
    struct step {
        uint8_t depth;
        bool deep_before, deep_after;
    } steps[] = {{3, true, true}, {3, false, false}, {2, true, false}, {4, false, true}, {0, true, false}};
    for (const step &s : steps) {
        map.designation(1, 1, 0) = s.deep_before ? designation_deep_liquid | 5u : 5u;
        b.set_tile_liquid(1, 1, s.depth, 0);
        EXPECT_EQ((map.designation(1, 1, 0) & designation_deep_liquid) != 0, s.deep_after) << int(s.depth);
        EXPECT_EQ(placed_depth_at(map, 1, 1, 0), s.depth);
    }
}

TEST_F(LiquidPlacement, PressureStaysForAFullTileOfTheSameLiquidAndClearsOtherwise) {
    test_map map(test_map::levels_t{{"#####", "#777#", "#####"}});
    for (int16_t x = 1; x <= 3; ++x)
        map.designation(x, 1, 0) |= designation_pressure;
    map.block(2, 1, 0)->set_tile_liquid(2, 1, 7, 0);
    for (int16_t x = 1; x <= 3; ++x)
        EXPECT_NE(map.designation(x, 1, 0) & designation_pressure, 0u);
    map.block(2, 1, 0)->set_tile_liquid(2, 1, 6, 0);
    for (int16_t x = 1; x <= 3; ++x)
        EXPECT_EQ(map.designation(x, 1, 0) & designation_pressure, 0u) << x;
}

TEST_F(LiquidPlacement, PressureClearKeepsTheMarksOfARunningFill) {
    test_map map(test_map::levels_t{{"#####", "#777#", "#####"}});
    map.designation(1, 1, 0) |= designation_pressure;
    map.block(1, 1, 0)->flood_mark[map_tile_index(3, 1)] = 1234;
    const int32_t counter = world.flood_counter;
    liquid_pressure_clear(*map.block(1, 1, 0), 1, 1);
    EXPECT_EQ(map.designation(1, 1, 0) & designation_pressure, 0u);
    EXPECT_EQ(world.flood_counter, counter);
    EXPECT_EQ(map.block(1, 1, 0)->flood_mark[map_tile_index(3, 1)], 1234);
}

TEST_F(LiquidPlacement, PressureClearLeavesTheLevelsBelow) {
    test_map map(test_map::levels_t{{"###", "#7#", "###"}, {"###", "#7#", "###"}},
                 {});
    map.tiletype(1, 1, 1) = 32; // open space over the lower water
    map.designation(1, 1, 0) |= designation_pressure;
    map.designation(1, 1, 1) |= designation_pressure;
    map.block(1, 1, 1)->set_tile_liquid(1, 1, 5, 0);
    EXPECT_EQ(map.designation(1, 1, 1) & designation_pressure, 0u);
    EXPECT_NE(map.designation(1, 1, 0) & designation_pressure, 0u);
}

TEST_F(LiquidPlacement, MagmaOnShallowWaterStaysLiquidAndOnDeeperWaterTurnsToStone) {
    test_map map(test_map::levels_t{{"####", "#12#", "####"}, {"    ", "    ", "    "}});
    map.block(1, 1, 0)->set_tile_liquid(1, 1, 1, designation_magma);
    EXPECT_EQ(map.tiletype(1, 1, 0), 332);
    EXPECT_EQ(map.designation(1, 1, 0) & (designation_magma | designation_liquid_depth), designation_magma | 1u);

    std::vector<int32_t> mist;
    liquid_services_hooks.add_mist_at = [&](int16_t, int16_t, int16_t z, int32_t kind, int32_t) {
        mist.push_back(z * 1000 + kind);
    };
    map.block(2, 1, 0)->set_tile_liquid(2, 1, 1, designation_magma);
    EXPECT_EQ(map.tiletype(2, 1, 0), 327);
    EXPECT_TRUE(tiletype_is_material_group_b(327));
    EXPECT_EQ(placed_depth_at(map, 2, 1, 0), 0u);
    const int16_t above = map.tiletype(2, 1, 1);
    EXPECT_GE(above, 336);
    EXPECT_LE(above, 339);
    EXPECT_EQ(map.tiletype(1, 1, 1), 32);
    EXPECT_EQ(mist, (std::vector<int32_t>{100, 1100}));
}

TEST_F(LiquidPlacement, StoneFromLavaCrushesTheUnitAndItsDeathWaitsForTheSpread) {
    test_map map(test_map::levels_t{{"###", "#2#", "###"}});
    unitst &unit = add_unit(1, 1, 0);
    std::vector<std::pair<int32_t, int32_t>> deaths;
    map_life_cycle.kill_unit = [&](unitst &u, uint8_t, int16_t cause, int32_t) -> itemst * {
        deaths.push_back({u.id, cause});
        return nullptr;
    };
    {
        crush_death_deferral spread;
        map.block(1, 1, 0)->set_tile_liquid(1, 1, 3, designation_magma);
        EXPECT_NE(unit.flags1 & 0x2, 0u);
        EXPECT_TRUE(deaths.empty());
        ASSERT_EQ(crush_pending_deaths().size(), 1u);
    }
    EXPECT_EQ(deaths, (std::vector<std::pair<int32_t, int32_t>>{{unit.id, death_cause_lava_stone}}));
    EXPECT_TRUE(crush_pending_deaths().empty());
}

TEST_F(LiquidPlacement, RemovedMagmaCoolsTheTileByGroundAndBiome) {
    test_map map(test_map::levels_t{{"####", "#aa#", "####"}});
    auto soil = std::make_unique<inorganic_rawst>();
    flagarray_allocate(soil->flags, 4);
    flagarray_set(soil->flags, 11);
    world.raws.inorganics.push_back(std::move(soil));
    world_square_biome_standin_set(1, 1, {1}); // glacier
    for (int16_t x : {1, 2})
        map.designation(x, 1, 0) |= designation_subterranean;
    map.block(1, 1, 0)->set_tile_liquid(1, 1, 0, designation_magma);
    EXPECT_EQ(map.block(1, 1, 0)->temperature_target[map_tile_index(1, 1)], 9990);

    world_square_biome_standin_set(1, 1, {18});
    map.block(2, 1, 0)->set_tile_liquid(2, 1, 0, designation_magma);
    EXPECT_EQ(map.block(2, 1, 0)->temperature_target[map_tile_index(2, 1)], 10015);
    world_square_biome_standin_set(0, 0, {});
    world.raws.inorganics.clear();
}

TEST_F(LiquidPlacement, MagmaHeatsTheTilesAroundAndTheyCoolWhenItGoes) {
    test_map map(test_map::levels_t{{"#####", "#...#", "#####"}, {"     ", "     ", "     "}});
    local_blockst &b = *map.block(2, 1, 0);
    b.set_tile_liquid(2, 1, 7, designation_magma);
    EXPECT_EQ(b.temperature[map_tile_index(2, 1)], 12000);
    EXPECT_EQ(b.temperature_target[map_tile_index(1, 1)], 10075);
    EXPECT_EQ(b.temperature_target[map_tile_index(3, 2)], 10075);
    EXPECT_EQ(map.block(2, 1, 1)->temperature_target[map_tile_index(2, 1)], 10075);
    EXPECT_EQ(b.temperature[map_tile_index(1, 1)], 0); // only the target moves
    b.set_tile_liquid(2, 1, 0, designation_magma);
    EXPECT_EQ(b.temperature_target[map_tile_index(1, 1)], 10015); // the resting world temperature
    EXPECT_EQ(map.block(2, 1, 1)->temperature_target[map_tile_index(2, 1)], 10015);
    EXPECT_EQ(b.temperature_target[map_tile_index(1, 2)], 10075); // diagonal: not one of the six
}

TEST_F(LiquidPlacement, WaterLeavesShrubsAloneAndMagmaBurnsThemWithTheirGatherJobs) {
    test_map map(test_map::levels_t{{"####", "#..#", "####"}});
    map.tiletype(1, 1, 0) = 34;
    map.tiletype(2, 1, 0) = 34;
    std::vector<int16_t> jobs_deleted;
    liquid_services_hooks.delete_jobs_at = [&](int16_t type, int16_t, int16_t, int16_t) {
        jobs_deleted.push_back(type);
    };
    map.block(1, 1, 0)->set_tile_liquid(1, 1, 2, 0);
    EXPECT_EQ(map.tiletype(1, 1, 0), 34);
    EXPECT_TRUE(jobs_deleted.empty());
    map.block(2, 1, 0)->set_tile_liquid(2, 1, 2, designation_magma);
    EXPECT_GE(map.tiletype(2, 1, 0), 238);
    EXPECT_LE(map.tiletype(2, 1, 0), 240);
    EXPECT_EQ(jobs_deleted, std::vector<int16_t>{10});
}

TEST_F(LiquidPlacement, ArrivingWaterSoaksTheItemsOfTheTileNewestFirst) {
    test_map map(test_map::levels_t{{"###", "#.#", "###"}});
    add_item(1, 1, 0, 5);
    add_item(1, 1, 0, 68); // drink
    add_item(1, 1, 0, 5, false); // held, not on the ground
    add_item(1, 1, 0, 5);
    std::vector<int32_t> walked;
    liquid_services_hooks.item_add_contaminant = [&](itemst &item, int16_t mat_type, int32_t, int16_t state,
                                                     uint16_t) {
        EXPECT_EQ(mat_type, 6);
        EXPECT_EQ(state, 1);
        walked.push_back(item.id);
    };
    map_life_cycle.destroy_item = [&](itemst &item, bool remove_contents, int16_t x, int16_t, int16_t, bool announce) {
        EXPECT_TRUE(remove_contents);
        EXPECT_EQ(x, -30000);
        EXPECT_TRUE(announce);
        walked.push_back(-item.id);
    };
    map.block(1, 1, 0)->set_tile_liquid(1, 1, 1, 0);
    EXPECT_EQ(walked, (std::vector<int32_t>{4, -2, 1}));
    // A floor gets mud.
    EXPECT_TRUE(map_block_has_material_spatter_at(*map.block(1, 1, 0), 1, 1));
}

TEST_F(LiquidPlacement, MagmaBurnsWhatDoesNotWithstandIt) {
    test_map map(test_map::levels_t{{"###", "#.#", "###"}});
    liquid_test_itemst &wood_log = add_item(1, 1, 0, 5);
    wood_log.mat_type = 420; // a plant material
    liquid_test_itemst &food = add_item(1, 1, 0, 71);
    liquid_test_itemst &stone_thing = add_item(1, 1, 0, 5);
    stone_thing.mat_type = 0;
    std::vector<int32_t> burnt;
    liquid_services_hooks.item_burn = [&](itemst &item, uint16_t t) {
        EXPECT_EQ(t, 12000);
        burnt.push_back(item.id);
    };
    map.block(1, 1, 0)->set_tile_liquid(1, 1, 4, designation_magma);
    EXPECT_EQ(burnt, (std::vector<int32_t>{food.id, wood_log.id}));

    liquid_services_hooks.material_temperature_safe = [](int16_t, int32_t, uint16_t) { return true; };
    EXPECT_FALSE(liquid_magma_burns_item(wood_log));
    EXPECT_TRUE(liquid_magma_burns_item(food));
    EXPECT_FALSE(liquid_magma_burns_item(stone_thing));
}

TEST_F(LiquidPlacement, MagmaDefacesAMasterworkWithLavaOnTheSurfaceAndMagmaBelow) {
    test_map map(test_map::levels_t{{"####", "#..#", "####"}});
    add_figure(7, "ola");
    std::string name;
    language_name_native_string(find_histfig_by_id(7)->name, name);
    unitst &artist = add_unit(5, 5, 0);
    artist.hist_figure_id = 7;
    std::vector<int32_t> lost;
    liquid_services_hooks.masterpiece_lost_event = [&](int32_t event, int32_t cause, int32_t) {
        lost.push_back(event * 10 + cause);
        return 900;
    };
    announcements_enabled = 1;
    game_mode = 0;
    announcement_flags[95] |= announcement_flag_colony;
    for (int16_t x : {1, 2}) {
        engraving_recordst *e = world.map_objects.engravings.create();
        e->x = x;
        e->y = 1;
        e->z = 0;
        e->quality = 5;
        e->artist_figure_id = 7;
        e->masterpiece_event_id = 40 + x;
    }
    engraving_recordst *plain = world.map_objects.engravings.create();
    plain->x = 1;
    plain->y = 1;
    plain->z = 0;
    map.designation(2, 1, 0) |= designation_subterranean;
    const size_t reports = world.announcements.reports.size();
    map.block(1, 1, 0)->set_tile_liquid(1, 1, 7, designation_magma);
    map.block(2, 1, 0)->set_tile_liquid(2, 1, 7, designation_magma);
    announcement_flags[95] = 0;
    announcements_enabled = 0;
    EXPECT_TRUE(world.map_objects.engravings.empty());
    ASSERT_EQ(world.announcements.reports.size(), reports + 2);
    EXPECT_EQ(world.announcements.reports[reports]->text, "The impertinent lava has defaced a " + name + "!");
    EXPECT_EQ(world.announcements.reports[reports + 1]->text, "The impertinent magma has defaced a " + name + "!");
    EXPECT_EQ(lost, (std::vector<int32_t>{411, 421}));
    const historical_figurest *figure = find_histfig_by_id(7);
    ASSERT_TRUE(figure->info && figure->info->masterpieces);
    EXPECT_EQ(figure->info->masterpieces->lost_masterpiece_events, (std::vector<int32_t>{900, 900}));
}

} // namespace
