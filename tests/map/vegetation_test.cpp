// Vegetation on single squares: trampling, removal, grass spreading,
// sprouting and the defacement of engravings whose surface goes; vermin
// colonies and column marks the square changes touch.
#include <gtest/gtest.h>

#include "../support/raw_text.h"
#include "../support/test_map.h"
#include "core/announcements.h"
#include "core/social_services_standin.h"
#include "liquid_fixture.h"
#include "map/block_events.h"
#include "map/engraving_deface.h"
#include "map/map_object.h"
#include "map/plant.h"
#include "map/tree_shape.h"
#include "map/square_update.h"
#include "map/vegetation.h"
#include "map/vermin_group.h"
#include "units/personality.h"

namespace {

class Vegetation : public LiquidFixture {
protected:
    void TearDown() override {
        vegetation_hooks = vegetation_hooksst{};
        social_services_hooks.add_emotion = nullptr;
        announcement_flags[announcement_artwork_defaced] = 0;
        announcements_enabled = 0;
        LiquidFixture::TearDown();
    }
    void grass(test_map &map, int16_t x, int16_t y, int32_t plant, uint8_t amount) {
        map.tiletype(x, y, 0) = 344;
        map_block_set_grass(*map.block(x, y, 0), x, y, plant, amount);
    }
    static uint8_t grass_amount(test_map &map, int16_t x, int16_t y) {
        block_square_event_grassst *g = map_block_find_grass_at(*map.block(x, y, 0), x, y);
        return g ? g->amount[static_cast<size_t>(map_tile_index(x, y))] : 0;
    }
    static bool soil_floor(int16_t t) { return t >= 348 && t <= 351; }
    engraving_recordst &engrave(int16_t x, int16_t y, int16_t quality, int32_t artist) {
        engraving_recordst *e = world.map_objects.engravings.create();
        e->x = x;
        e->y = y;
        e->z = 0;
        e->quality = quality;
        e->artist_figure_id = artist;
        return *e;
    }
};

TEST_F(Vegetation, TramplingWearsGrassDownThenLeavesSoil) {
    test_map map(test_map::levels_t{{"...."}});
    grass(map, 1, 0, 7, 25);
    world.clear_vegetation_at(1, 0, 0, false, vegetation_cause_plain);
    EXPECT_EQ(grass_amount(map, 1, 0), 15);
    EXPECT_EQ(map.tiletype(1, 0, 0), 344);
    world.clear_vegetation_at(1, 0, 0, false, vegetation_cause_plain);
    EXPECT_EQ(grass_amount(map, 1, 0), 5);
    world.clear_vegetation_at(1, 0, 0, false, vegetation_cause_plain);
    EXPECT_EQ(grass_amount(map, 1, 0), 0);
    EXPECT_TRUE(soil_floor(map.tiletype(1, 0, 0)));

    // Removing, or the builder's cause, takes the grass outright.
    grass(map, 2, 0, 7, 90);
    world.clear_vegetation_at(2, 0, 0, false, vegetation_cause_builder);
    EXPECT_TRUE(soil_floor(map.tiletype(2, 0, 0)));
}

TEST_F(Vegetation, PlantsDieWhenTrampledAndTheGroundIsRemadeWhenRemoved) {
    struct casest {
        int16_t tile;
        bool remove;
        int16_t low, high; // the tile range expected after
    };
    const casest cases[] = {
        {34, false, 389, 389},  // shrub -> dead shrub
        {227, false, 388, 388}, // sapling -> dead sapling
        {389, false, 348, 351}, // dead shrub -> soil
        {231, false, 237, 237}, // grassy ramp without grass -> bare ramp
        {34, true, 332, 335},   // removed: a rough floor of the rock layer
        {332, false, 332, 332}, // bare rock: nothing grows, nothing changes
    };
    for (const casest &c : cases) {
        test_map map(test_map::levels_t{{"...."}});
        map.tiletype(1, 0, 0) = c.tile;
        world.clear_vegetation_at(1, 0, 0, c.remove, vegetation_cause_plain);
        const int16_t t = map.tiletype(1, 0, 0);
        EXPECT_TRUE(t >= c.low && t <= c.high) << c.tile << (c.remove ? " removed" : " trampled") << " gave " << t;
    }
}

TEST_F(Vegetation, AGatherMarkGoesOnlyWithAChangedPlantInColonyMode) {
    test_map map(test_map::levels_t{{"...."}});
    game_mode = 0;
    map.tiletype(1, 0, 0) = 34;
    map.designation(1, 0, 0) |= 16;
    map.tiletype(2, 0, 0) = 332;
    map.designation(2, 0, 0) |= 16;
    world.clear_vegetation_at(1, 0, 0, false, vegetation_cause_plain);
    world.clear_vegetation_at(2, 0, 0, false, vegetation_cause_plain);
    EXPECT_EQ(map.designation(1, 0, 0) & 0x70u, 0u);
    EXPECT_EQ(map.designation(2, 0, 0) & 0x70u, 16u);
}

TEST_F(Vegetation, CarelessWorkDefacesOnlyWhereTheEngravedSurfaceWent) {
    test_map map(test_map::levels_t{{"...."}});
    add_figure(3, "ola");
    unitst &artist = add_unit(3, 0, 0);
    artist.hist_figure_id = 3;
    std::vector<int32_t> felt;
    social_services_hooks.add_emotion = [&](unitst &, const emotion_paramsst &p) { felt.push_back(p.kind); };
    announcements_enabled = 1;
    game_mode = 0;
    announcement_flags[announcement_artwork_defaced] |= announcement_flag_colony;

    // The surface stays (cause 2 touches no plant): nothing happens.
    map.tiletype(1, 0, 0) = 43;
    engrave(1, 0, 5, 3);
    world.clear_vegetation_at(1, 0, 0, true, vegetation_cause_surface_gone);
    EXPECT_EQ(world.map_objects.engravings.size(), 1u);
    EXPECT_EQ(map.tiletype(1, 0, 0), 43);

    // Removing remakes an engraved floor as rough ground: the farmer is blamed.
    const size_t reports = world.announcements.reports.size();
    world.clear_vegetation_at(1, 0, 0, true, vegetation_cause_farmer);
    EXPECT_TRUE(world.map_objects.engravings.empty());
    ASSERT_EQ(world.announcements.reports.size(), reports + 1);
    EXPECT_EQ(world.announcements.reports.back()->text.rfind("A careless farmer has defaced a ", 0), 0u);
    EXPECT_EQ(felt, std::vector<int32_t>{engraving_emotion_defaced});

    // An ordinary engraving goes silently, blamed on nobody.
    map.tiletype(2, 0, 0) = 44;
    engrave(2, 0, 2, 3);
    world.clear_vegetation_at(2, 0, 0, true, vegetation_cause_builder);
    EXPECT_TRUE(world.map_objects.engravings.empty());
    EXPECT_EQ(world.announcements.reports.size(), reports + 1);
}

TEST_F(Vegetation, GrassSpreadsFromTheSquaresPopulationOrNotAtAll) {
    test_map map(test_map::levels_t{{"...."}});
    map.tiletype(1, 0, 0) = 350;
    world.grass_over_square(1, 0, 0, 350, false);
    EXPECT_EQ(map.tiletype(1, 0, 0), 350); // no population record

    int16_t sx = -1, sy = -1;
    get_tile_region_coords(sx, sy, 1, 0, 0);
    auto record = std::make_unique<local_grass_populationst>();
    record->region_x = sx;
    record->region_y = sy;
    record->plant_ids = {42};
    world.local_grass_populations.push_back(std::move(record));
    map.occupancy(1, 0, 0) |= 0x1f00;
    world.grass_over_square(1, 0, 0, 350, false);
    EXPECT_TRUE(tiletype_is_grass(map.tiletype(1, 0, 0)));
    block_square_event_grassst *g = map_block_find_grass_at(*map.block(1, 0, 0), 1, 0);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->plant_index, 42);
    EXPECT_EQ(grass_amount(map, 1, 0), 25);
    EXPECT_EQ(map.occupancy(1, 0, 0) & 0x1f00u, 0u);

    // An up/down stairway keeps its shape.
    world.grass_over_square(2, 0, 0, 39, false);
    const int16_t t = map.tiletype(2, 0, 0);
    EXPECT_TRUE(t == 49 || t == 52) << t;
}

TEST_F(Vegetation, MudLetsAShrubSproutUndergroundAndTheVegetationDefaces) {
    test_map map(test_map::levels_t{{"...."}});
    add_figure(3, "ola");
    announcements_enabled = 1;
    game_mode = 0;
    announcement_flags[announcement_artwork_defaced] |= announcement_flag_colony;
    vegetation_hooks.growth_potential = [](int16_t, int16_t, int16_t, bool underground, bool &flag) {
        EXPECT_TRUE(underground);
        flag = false;
        return 30; // enough for a shrub only
    };
    vegetation_hooks.choose_shrub = [](int16_t, int16_t, int16_t, bool, bool, int32_t) { return 5; };
    map.tiletype(1, 0, 0) = 43;
    map.designation(1, 0, 0) |= designation_subterranean;
    map.tiletype(2, 0, 0) = 43;
    map.designation(2, 0, 0) |= designation_subterranean;
    engrave(1, 0, 5, 3);

    // Without mud nothing ever grows.
    for (int i = 0; i < 400; ++i)
        world.grow_vegetation_at(2, 0, 0);
    EXPECT_EQ(map.tiletype(2, 0, 0), 43);

    world.add_spatter_at(1, 0, 0, 12, -1, 0, 50, false);
    const size_t reports = world.announcements.reports.size();
    for (int i = 0; i < 2000 && map.tiletype(1, 0, 0) == 43; ++i)
        world.grow_vegetation_at(1, 0, 0);
    ASSERT_EQ(map.tiletype(1, 0, 0), 34);
    plantst *shrub = find_plant_at(1, 0, 0);
    ASSERT_NE(shrub, nullptr);
    EXPECT_EQ(shrub->kind, plant_kind_shrub);
    EXPECT_EQ(shrub->plant_raw, 5);
    EXPECT_TRUE(world.map_objects.engravings.empty());
    ASSERT_EQ(world.announcements.reports.size(), reports + 1);
    EXPECT_EQ(world.announcements.reports.back()->text.rfind("The impertinent vegetation has defaced a ", 0), 0u);
}

TEST_F(Vegetation, FellingATreeBesideAConstructedWallLeavesAConstructedFloorOnIt) {
    // Level 0: rock under the trunk, a constructed pillar under the branch.
    test_map map(test_map::levels_t{{"....", ".##."}, {"    ", "    "}});
    map.tiletype(2, 1, 0) = 491;
    auto pillar = std::make_unique<map_constructionst>();
    pillar->x = 2;
    pillar->y = 1;
    pillar->z = 0;
    pillar->material_type = 0;
    pillar->material_index = 4;
    position_list_insert(world.map_objects.constructions, std::move(pillar));

    plantst *tree = plant_place(plant_kind_tree, 3, 1, 1, 1, 0);
    tree->tree = std::make_unique<tree_shapest>();
    tree->tree->init(1, 3, 1, 0);
    *tree->tree->body_cell(0, 1, 0) = tree_cell_trunk;
    *tree->tree->body_cell(0, 2, 0) = tree_cell_light;
    map.tiletype(1, 1, 1) = 93;
    map.tiletype(2, 1, 1) = 120;

    world.clear_vegetation_at(2, 1, 1, false, vegetation_cause_plain); // trampling leaves trees alone
    ASSERT_EQ(find_plant_at(1, 1, 1), tree);
    world.clear_vegetation_at(2, 1, 1, true, vegetation_cause_plain);
    EXPECT_EQ(find_plant_at(1, 1, 1), nullptr);
    EXPECT_TRUE(world.plants.empty());
    const int16_t over_rock = map.tiletype(1, 1, 1);
    EXPECT_TRUE(over_rock >= 332 && over_rock <= 335) << over_rock;
    EXPECT_EQ(map.tiletype(2, 1, 1), 489);
    const map_constructionst *floor = world.find_construction(2, 1, 1);
    ASSERT_NE(floor, nullptr);
    EXPECT_EQ(floor->material_index, 4);
    EXPECT_EQ(floor->flags, 2);
}

TEST_F(Vegetation, NothingSproutsOnStairsOrRamps) {
    test_map map(test_map::levels_t{{"...."}});
    vegetation_hooks.growth_potential = [](int16_t, int16_t, int16_t, bool, bool &) { return 100; };
    vegetation_hooks.choose_tree = [](int16_t, int16_t, int16_t, bool, bool, int32_t) { return 2; };
    vegetation_hooks.choose_shrub = vegetation_hooks.choose_tree;
    const int16_t shapes[] = {231, 49, 344};
    for (int16_t x = 0; x < 3; ++x) {
        map.tiletype(x, 0, 0) = shapes[x];
        map.designation(x, 0, 0) |= designation_lit;
        map_block_set_grass(*map.block(x, 0, 0), x, 0, 7, 50);
    }
    for (int i = 0; i < 1000; ++i)
        for (int16_t x = 0; x < 3; ++x)
            world.grow_vegetation_at(x, 0, 0);
    EXPECT_EQ(map.tiletype(0, 0, 0), 231);
    EXPECT_EQ(map.tiletype(1, 0, 0), 49);
    const int16_t t = map.tiletype(2, 0, 0);
    EXPECT_TRUE(t == 34 || t == 227) << t;
}

TEST_F(Vegetation, TheRegionsSuppressionStopsSurfaceGrowth) {
    test_map map(test_map::levels_t{{"...."}});
    vegetation_hooks.region_growth_suppression = [](int16_t, int16_t, int8_t &percent) {
        percent = 100;
        return true;
    };
    map.tiletype(1, 0, 0) = 240;
    map.designation(1, 0, 0) |= designation_lit;
    for (int i = 0; i < 50; ++i)
        world.grow_vegetation_at(1, 0, 0);
    EXPECT_EQ(map.tiletype(1, 0, 0), 240);
    vegetation_hooks.region_growth_suppression = nullptr;
    world.grow_vegetation_at(1, 0, 0);
    EXPECT_TRUE(soil_floor(map.tiletype(1, 0, 0)));
}

TEST_F(Vegetation, VerminColoniesAtTheSquareAreFreedAndAStrayOneIsLogged) {
    ScopedWorkDir dir;
    test_map map(test_map::levels_t{{"...."}});
    auto colony_at = [](int16_t x) {
        vermin_groupst *g = world.map_objects.all_vermin.create();
        g->x = x;
        g->y = 0;
        g->z = 0;
        g->flags |= vermin_flag_colony;
        g->register_colony();
        return g;
    };
    colony_at(1);
    colony_at(1);
    vermin_groupst *other = colony_at(2);
    remove_vermin_colony(1, 0, 0);
    ASSERT_EQ(world.map_objects.vermin_colonies.size(), 1u);
    EXPECT_EQ(world.map_objects.vermin_colonies[0], other);
    EXPECT_EQ(world.map_objects.all_vermin.size(), 1u);

    vermin_groupst stray;
    stray.x = 3;
    stray.y = 0;
    stray.z = 0;
    world.map_objects.vermin_colonies.push_back(&stray);
    remove_vermin_colony(3, 0, 0);
    EXPECT_EQ(world.map_objects.vermin_colonies.size(), 2u);
    EXPECT_EQ(raw_test_log_lines(dir), std::vector<std::string>{"failed vermin colony deletion"});
    world.map_objects.vermin_colonies.pop_back();
}

TEST_F(Vegetation, AColumnUpdateMarksItsColumnOrLogsOutsideTheMap) {
    ScopedWorkDir dir;
    test_map map(test_map::levels_t{{"...."}});
    world.update_column(3, 0);
    local_columnst *column = loaded_map.column_at(0, 0);
    ASSERT_NE(column, nullptr);
    EXPECT_TRUE(flagarray_is_set(column->flags, 0));
    world.update_column(-1, 0);
    EXPECT_EQ(raw_test_log_lines(dir), std::vector<std::string>{"column update out of bounds: -1,0 16,16"});
}

} // namespace
