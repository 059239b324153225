#include <gtest/gtest.h>

#include "core/compressed_file.h"
#include "map/block_events.h"
#include "support/plant_map.h"
#include "support/save_bytes.h"

namespace {

using PlantTest = PlantMapTest;

TEST_F(PlantTest, PlantIsFiledUnderItsRegionTilesFirstColumn) {
    plantst *p = plant_place(plant_kind_shrub, -1, 50, 10, ground, 0);
    const auto &own = loaded_map.column_at(3, 0)->plants;
    ASSERT_EQ(own.size(), 1u);
    EXPECT_EQ(own[0], p);
    EXPECT_TRUE(loaded_map.column_at(0, 0)->plants.empty());
    EXPECT_TRUE(loaded_map.column_at(3, 0 + 0)->plants.size() == 1);
    EXPECT_EQ(world.plant_lists[plant_kind_shrub].size(), 1u);
    EXPECT_EQ(find_plant_at(50, 10, ground), p);
    // A plant filed elsewhere is not seen from the square's own region tile.
    loaded_map.column_at(0, 0)->plants.push_back(p);
    loaded_map.column_at(3, 0)->plants.clear();
    EXPECT_EQ(find_plant_at(50, 10, ground), nullptr);
    loaded_map.column_at(0, 0)->plants.clear();
    loaded_map.column_at(3, 0)->plants.push_back(p);

    p->destroy();
    EXPECT_TRUE(world.plants.empty());
    EXPECT_TRUE(loaded_map.column_at(3, 0)->plants.empty());
    EXPECT_TRUE(world.plant_lists[plant_kind_shrub].empty());
    EXPECT_EQ(find_plant_at(-1, 10, ground), nullptr);
    EXPECT_EQ(find_plant_at(500, 10, ground), nullptr);
}

TEST_F(PlantTest, TreeIsFoundWhereItsBranchesAndRootsReach) {
    plantst *p = manual_tree(20, 20, ground);
    tree_shapest &t = *p->tree;
    for (int32_t L = 0; L <= 3; ++L)
        *t.body_cell(L, 3, 3) = tree_cell_trunk;
    *t.body_cell(3, 4, 3) = tree_cell_join_west | tree_cell_light;
    *t.body_cell(3, 5, 3) = tree_cell_blocked;
    *t.root_cell(0, 3, 3) = tree_cell_trunk;
    EXPECT_EQ(find_plant_at(20, 20, ground + 3), p);
    EXPECT_EQ(find_plant_at(21, 20, ground + 3), p);
    EXPECT_EQ(find_plant_at(22, 20, ground + 3), nullptr); // blocked alone is no part
    EXPECT_EQ(find_plant_at(20, 20, ground - 1), p);
    EXPECT_EQ(find_plant_at(21, 20, ground - 1), nullptr);
    EXPECT_EQ(find_plant_at(20, 20, ground + 4), nullptr);
}

TEST_F(PlantTest, ShrubsAndSaplingsDrownByTheirRawsLevels) {
    plant_rawst &never = add_raw("reed");
    never.shrub_drown_level = 0;
    plant_rawst &four = add_raw("rose");
    four.shrub_drown_level = 4;
    four.sapling_drown_level = 4;
    struct Case {
        const plant_rawst *raw;
        int16_t kind;
        int16_t tile;
        uint32_t depth;
        int16_t tile_after;
        bool dead;
    } cases[] = {
        {&never, plant_kind_shrub, 34, 7, 34, false},  {&four, plant_kind_shrub, 34, 3, 34, false},
        {&four, plant_kind_shrub, 34, 4, 389, true},   {&four, plant_kind_shrub_wet, 34, 7, 389, true},
        {&four, plant_kind_tree, 227, 3, 227, false},  {&four, plant_kind_tree, 227, 4, 388, true},
    };
    int16_t x = 2;
    for (const Case &c : cases) {
        plantst *p = plant_place(c.kind, raw_index(*c.raw), x, 5, ground, 0);
        map->tiletype(x, 5, ground) = c.tile;
        map->designation(x, 5, ground) |= c.depth;
        bool covered = false;
        EXPECT_FALSE(p->update(covered));
        EXPECT_EQ(map->tiletype(x, 5, ground), c.tile_after) << x;
        EXPECT_EQ(p->is_dead(), c.dead) << x;
        x = static_cast<int16_t>(x + 2);
    }
    // A doomed shrub dies dry.
    plantst *doomed = plant_place(plant_kind_shrub, raw_index(never), 30, 5, ground, 0);
    map->tiletype(30, 5, ground) = 34;
    doomed->flags |= plant_flag_doomed;
    bool covered = false;
    doomed->update(covered);
    EXPECT_EQ(map->tiletype(30, 5, ground), 389);
}

TEST_F(PlantTest, RainWashesSpattersOntoTheSquareAndWetsThePlant) {
    plantst *p = plant_place(plant_kind_shrub, -1, 10, 10, ground, 0);
    auto blood = std::make_unique<contaminantst>();
    blood->mat_type = 20;
    blood->mat_index = 3;
    blood->mat_state = material_state_liquid;
    blood->size = 2500;
    p->spatters.push_back(std::move(blood));
    p->rain_on(10030);
    ASSERT_EQ(p->spatters.size(), 2u);
    EXPECT_EQ(p->spatters[0]->size, 1500);
    EXPECT_EQ(p->spatters[1]->mat_type, 6);
    EXPECT_EQ(p->spatters[1]->mat_index, -1);
    EXPECT_EQ(p->spatters[1]->size, 1000);
    EXPECT_EQ(p->spatters[1]->temperature, 10030);
    const top_spatterst square = world.get_top_spatter_at(10, 10, ground);
    EXPECT_EQ(square.mat_type, 20);
    EXPECT_EQ(square.amount, 100); // 1000 wraps on the square

    // The rain water ends the walk: what lies before it stays.
    p->rain_on(10030);
    EXPECT_EQ(p->spatters[0]->size, 1500);
    EXPECT_EQ(p->spatters[1]->size, 1000);
}

TEST_F(PlantTest, SoakedPlantTakesNoMoreRainAndSmallWaterIsWashedOff) {
    plantst *p = plant_place(plant_kind_shrub, -1, 10, 10, ground, 0);
    auto water = std::make_unique<contaminantst>();
    water->mat_type = 6;
    water->mat_index = 5;
    water->size = 1200;
    p->spatters.push_back(std::move(water));
    p->rain_on(10000);
    ASSERT_EQ(p->spatters.size(), 1u);
    EXPECT_EQ(p->spatters[0]->size, 1200);

    p->spatters[0]->size = 800;
    p->rain_on(10000);
    ASSERT_EQ(p->spatters.size(), 1u);
    EXPECT_EQ(p->spatters[0]->mat_index, -1);
    EXPECT_EQ(world.get_top_spatter_at(10, 10, ground).mat_type, -1);
}

TEST_F(PlantTest, EvaporatingSpattersDecayOneAtATime) {
    plantst *p = plant_place(plant_kind_shrub, -1, 10, 10, ground, 0);
    for (int32_t size : {1, 5}) {
        auto s = std::make_unique<contaminantst>();
        s->mat_type = 6;
        s->size = size;
        s->flags = contaminant_flag_evaporates;
        p->spatters.push_back(std::move(s));
    }
    p->decay_spatters();
    ASSERT_EQ(p->spatters.size(), 1u);
    EXPECT_EQ(p->spatters[0]->size, 4);
}

TEST_F(PlantTest, GrowthCounterStopsAtItsLimitAndWaitsInAdventureMode) {
    plantst *p = plant_place(plant_kind_shrub, -1, 10, 10, ground, plant_growth_counter_max - 1);
    bool covered = false;
    p->update(covered);
    EXPECT_EQ(p->growth_counter, plant_growth_counter_max);
    p->update(covered);
    EXPECT_EQ(p->growth_counter, plant_growth_counter_max);

    game_mode = 1;
    p->growth_counter = 0;
    calendar_year_tick = 1441;
    p->update(covered);
    EXPECT_EQ(p->growth_counter, 0);
    calendar_year_tick = 2880;
    p->update(covered);
    EXPECT_EQ(p->growth_counter, 1);
}

TEST_F(PlantTest, PlantWithoutBlockReportsItAndThePassDestroysIt) {
    plant_place(plant_kind_shrub, -1, 10, 10, ground, 0);
    plantst *lost = plant_place(plant_kind_shrub, -1, 10, 10, 40, 0);
    bool covered = false;
    EXPECT_TRUE(lost->update(covered));
    game_mode = 1;
    plants_update_pass(0);
    EXPECT_EQ(world.plants.size(), 1u);
}

TEST_F(PlantTest, SproutedSaplingWaitsThreeGrowthSteps) {
    plant_rawst &raw = add_raw("oak");
    plantst *p = plant_place(plant_kind_tree, raw_index(raw), 10, 10, ground, 0);
    map->tiletype(10, 10, ground) = 227;
    EXPECT_EQ(p->value, 400000);
    EXPECT_EQ(plant_place(plant_kind_shrub, raw_index(raw), 12, 10, ground, 0)->value, 100000);
    bool covered = false;
    p->update(covered);
    EXPECT_EQ(p->tree, nullptr);
    EXPECT_EQ(map->tiletype(10, 10, ground), 227);
    EXPECT_GE(p->update_phase, 0);
    EXPECT_LT(p->update_phase, 10);
}

TEST_F(PlantTest, PartNamesByTileType) {
    plant_rawst &raw = add_raw("oak");
    raw.twigs_name = "oak sprigs";
    plantst *tree = plant_place(plant_kind_tree, raw_index(raw), 10, 10, ground, 0);
    plantst *shrub = plant_place(plant_kind_shrub, raw_index(raw), 12, 10, ground, 0);
    const std::pair<int16_t, const char *> cases[] = {
        {227, "Oak"},          {92, "oak roots"},          {192, "oak trunk"},   {179, "thick oak branches"},
        {110, "smooth oak branches"}, {155, "oak branches"}, {116, "oak sprigs"}, {160, "oak cap"}, {332, ""}};
    for (const auto &c : cases) {
        std::string name;
        tree->get_part_name(name, c.first);
        EXPECT_EQ(name, c.second) << c.first;
    }
    std::string name;
    shrub->get_part_name(name, 34);
    EXPECT_EQ(name, "Oaks");
}

TEST_F(PlantTest, SaveWritesOneZeroByteWithoutTreeAndRoundTrips) {
    plantst *p = plant_place(plant_kind_shrub, 3, 10, 11, ground, 77);
    const std::string bare = save_bytes::content_of([&](compressed_filest &f) { EXPECT_TRUE(p->write_save(f)); });
    ASSERT_EQ(bare.size(), 37u);
    EXPECT_EQ(bare.back(), '\0');
    EXPECT_EQ(save_bytes::get32(bare, 32), 0); // no spatters

    auto s = std::make_unique<contaminantst>();
    s->mat_type = 20;
    s->mat_index = 4;
    s->size = 300;
    p->spatters.push_back(std::move(s));
    p->tree = std::make_unique<tree_shapest>();
    p->tree->init(3, 5, 5, 1);
    *p->tree->body_cell(2, 1, 4) = tree_cell_twig;
    p->tree->top_trunk_level = 2;
    const std::string full = save_bytes::content_of([&](compressed_filest &f) { EXPECT_TRUE(p->write_save(f)); });
    save_bytes::read_content(full, [&](compressed_filest &f) {
        plantst back;
        ASSERT_TRUE(back.read_save(f, current_save_version));
        EXPECT_EQ(back.kind, plant_kind_shrub);
        EXPECT_EQ(back.plant_raw, 3);
        EXPECT_EQ(back.growth_counter, 77);
        EXPECT_EQ(back.x, 10);
        EXPECT_EQ(back.y, 11);
        EXPECT_EQ(back.value, 100000);
        ASSERT_EQ(back.spatters.size(), 1u);
        EXPECT_EQ(back.spatters[0]->size, 300);
        ASSERT_NE(back.tree, nullptr);
        EXPECT_EQ(*back.tree->body_cell(2, 1, 4), tree_cell_twig);
        EXPECT_EQ(back.tree->top_trunk_level, 2);
    });
}

TEST_F(PlantTest, ImpossibleSpatterCountIsADamagedFile) {
    plantst *p = plant_place(plant_kind_shrub, 3, 10, 11, ground, 77);
    std::string bytes = save_bytes::content_of([&](compressed_filest &f) { EXPECT_TRUE(p->write_save(f)); });
    for (int32_t count : {-1, 1 << 30, plant_spatter_count_max + 1}) {
        std::string damaged = bytes.substr(0, 32) + save_bytes::le32(count) + bytes.substr(36);
        save_bytes::DamageCounter damage;
        save_bytes::read_content(damaged, [&](compressed_filest &f) {
            plantst back;
            EXPECT_FALSE(back.read_save(f, current_save_version));
            EXPECT_TRUE(back.spatters.empty());
        });
        EXPECT_EQ(save_bytes::DamageCounter::reports(), 1) << count;
    }
}

} // namespace
