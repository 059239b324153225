// Tile-type classes and the small record operations beside them.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

#include "core/random.h"
#include "items/defs/itemdef.h"
#include "items/defs/itemdef_classes.h"
#include "map/tile_class.h"
#include "raws/creatures/body.h"
#include "raws/loader/raw_store.h"
#include "raws/plants/plant_raw.h"
#include "world/world.h"

namespace {

TEST(TileClassTests, PredicatesHoldExactlyTheirTypes) {
    std::set<int16_t> pillar, boulder, smooth, soil;
    for (int16_t t = -5; t <= 700; ++t) {
        if (tiletype_is_pillar(t))
            pillar.insert(t);
        if (tiletype_is_boulder(t))
            boulder.insert(t);
        if (tiletype_is_smooth_floor(t))
            smooth.insert(t);
        if (tiletype_is_soil_floor(t))
            soil.insert(t);
    }
    EXPECT_EQ(pillar, (std::set<int16_t>{79, 80, 81, 82, 83, 491}));
    EXPECT_EQ(boulder, (std::set<int16_t>{398, 399, 400, 441}));
    EXPECT_EQ(smooth, (std::set<int16_t>{43, 44, 45, 46, 47, 489}));
    EXPECT_EQ(soil, (std::set<int16_t>{348, 349, 350, 351, 352, 353, 354, 355}));
}

plant_growthst tile_class_growth(const std::vector<std::pair<int32_t, int32_t>> &timings) {
    plant_growthst growth;
    for (auto [start, end] : timings) {
        auto print = std::make_unique<plant_growth_printst>();
        print->timing_start = start;
        print->timing_end = end;
        growth.prints.push_back(std::move(print));
    }
    return growth;
}

TEST(TileClassTests, GrowthPrintWrapsOverTheYearAndFallsBackToTheLast) {
    const plant_growthst growth = tile_class_growth({{300000, 50000}, {60000, 70000}, {80000, 90000}});
    EXPECT_EQ(plant_growth_print_index(growth, 320000), 0);
    EXPECT_EQ(plant_growth_print_index(growth, 10000), 0);
    EXPECT_EQ(plant_growth_print_index(growth, 65000), 1);
    EXPECT_EQ(plant_growth_print_index(growth, 100000), 2); // nothing matches: the last
    EXPECT_EQ(plant_growth_print_index(tile_class_growth({{10, 20}, {-1, 0}}), 5000), 1);
    EXPECT_EQ(plant_growth_print_index(plant_growthst{}, 5), -1);
}

TEST(TileClassTests, NearestFoodLevel) {
    EXPECT_EQ(food_level_nearest_index({2, 3, 4}, 3), 1);
    EXPECT_EQ(food_level_nearest_index({}, 3), -1);
    EXPECT_EQ(food_level_nearest_index({1, 9}, 7), 1);
    std::set<int32_t> chosen;
    random_push_seed(77);
    for (int i = 0; i < 64; ++i)
        chosen.insert(food_level_nearest_index({3, 1, 3}, 3));
    random_pop();
    EXPECT_EQ(chosen, (std::set<int32_t>{0, 2}));
}

TEST(TileClassTests, NearestFoodDefinitionOfTheWorld) {
    world.raws.itemdefs->clear();
    EXPECT_EQ(food_definition_nearest_level(3), nullptr);
    auto food = [](int16_t level) {
        auto *definition = static_cast<itemdef_foodst *>(world.raws.itemdefs->create(itemdef_kind_food));
        definition->level = level;
        return definition;
    };
    food(2);
    itemdef_foodst *fine = food(4);
    food(1);
    EXPECT_EQ(food_definition_nearest_level(5), fine);
    EXPECT_EQ(food_definition_nearest_level(4), fine);
    world.raws.itemdefs->clear();
}

TEST(TileClassTests, BodyPartLinkOutsideTheListIsNone) {
    std::vector<std::unique_ptr<body_part_rawst>> parts;
    parts.push_back(std::make_unique<body_part_rawst>());
    parts.push_back(std::make_unique<body_part_rawst>());
    parts[1]->con_part_id = 0;
    EXPECT_EQ(body_part_get_link(parts, 1), 0);
    EXPECT_EQ(body_part_get_link(parts, 0), -1);
    EXPECT_EQ(body_part_get_link(parts, -1), -1);
    EXPECT_EQ(body_part_get_link(parts, 2), -1);
}

} // namespace
