#include "map/feature_population.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "core/random.h"
#include "core/save_helpers.h"
#include "map/feature.h"
#include "support/creature_list.h"
#include "support/fresh_world.h"
#include "support/raw_text.h"
#include "support/temp_dir.h"
#include "world/population_key.h"
#include "world/region.h"
#include "world/world.h"

namespace {

// Our own creatures: 0 a cave eel (population 2-2, cluster 5-5), 1 a bat that
// is never found (FREQUENCY 0), 2 a cave crab (population 0-0, cluster 1-1),
// 3 a great swarm (population 10000-10000).
class FeaturePopulations : public FreshWorld {
protected:
    void SetUp() override {
        FreshWorld::SetUp();
        world.raws.clear();
        add("CAVE_EEL", "cave eels", 2, 5, 100);
        add("NEVER_BAT", "never bats", 3, 3, 0);
        add("CAVE_CRAB", "cave crabs", 0, 1, 100);
        add("GREAT_SWARM", "great swarms", 10000, 1, 100);
        random_push_seed(11);
    }
    void TearDown() override {
        random_pop();
        world.raws.clear();
        FreshWorld::TearDown();
    }
    static void add(const std::string &id, const std::string &plural, int16_t population, int16_t cluster,
                    int16_t frequency) {
        creature_rawst &raw = test_add_creature(world.raws.creatures, id);
        raw.name[1] = plural;
        raw.population_number_min = raw.population_number_max = population;
        raw.cluster_number_min = raw.cluster_number_max = cluster;
        raw.frequency = frequency;
    }
    static population_recordst &add_record(uint16_t x, int16_t y, int16_t feature, int32_t index, int32_t count) {
        auto record = std::make_unique<population_recordst>();
        record->population_key.region_x = x;
        record->population_key.region_y = y;
        record->population_key.feature_index = feature;
        record->population_key.population_index = index;
        record->count = count;
        world.population_records.push_back(std::move(record));
        return *world.population_records.back();
    }
};

} // namespace

TEST_F(FeaturePopulations, AddingCountsByKindAndScale) {
    ScopedWorkDir dir;
    feature_init_cavest cave;
    EXPECT_EQ(cave.add_population(0, 0, 2), nullptr); // no live feature
    featurest *live = cave.create_feature();
    population_entryst *eels = cave.add_population(0, 0, 2);
    ASSERT_NE(eels, nullptr);
    EXPECT_EQ(eels->count, 10); // 2 x 2 raised to 2 x 5
    EXPECT_EQ(eels->max_count, 10);
    EXPECT_EQ(eels->unsaved, 0);
    EXPECT_EQ(eels->values[0], -1);
    // The same type and index again changes nothing; another type is another population.
    EXPECT_EQ(cave.add_population(0, 0, 7), eels);
    EXPECT_EQ(live->population.size(), 1u);
    EXPECT_NE(cave.add_population(1, 0, 2), eels);
    EXPECT_EQ(cave.add_population(1, -1, 2), nullptr);
    EXPECT_EQ(live->population.size(), 2u);
    // Plants are unbounded; so is a creature index out of range for plants.
    EXPECT_EQ(cave.add_population(5, 40, 2)->count, unbounded_count);
    // The cap, and a roll of 0, which is logged and raised to the scale.
    EXPECT_EQ(cave.add_population(0, 3, 10000)->count, population_count_cap);
    EXPECT_EQ(cave.add_population(1, 2, 3)->count, 3);
    EXPECT_EQ(raw_test_log_lines(dir), std::vector<std::string>{"cave crabs: Null Pop Num"});

    feature_init_underworld_from_layerst underworld;
    underworld.create_feature();
    EXPECT_EQ(underworld.add_population(0, 0, 2)->count, unbounded_count);
    EXPECT_EQ(underworld.add_population(1, 2, 2)->count, unbounded_count);
}

TEST_F(FeaturePopulations, DrawingNeverTakesAFrequencyOfZero) {
    ScopedWorkDir dir; // the crab's zero roll is logged
    feature_init_cavest cave;
    featurest *live = cave.create_feature();
    std::vector<int16_t> none = {1, 1, 40};
    feature_draw_populations(cave, none, 7, 0, 1); // would never end if it waited for them
    EXPECT_TRUE(none.empty());
    EXPECT_TRUE(live->population.empty());

    std::vector<int16_t> mixed = {1, 0, 2, 3};
    feature_draw_populations(cave, mixed, 2, 1, 1);
    EXPECT_EQ(live->population.size(), 2u);
    EXPECT_EQ(mixed.size(), 1u);
    for (const auto &entry : live->population)
        EXPECT_NE(entry->object_index, 1);
    std::vector<int16_t> rest = {0, 2, 3};
    feature_draw_populations(cave, rest, 7, 0, 1);
    EXPECT_TRUE(rest.empty());
    EXPECT_EQ(live->population.size(), 5u);
}

TEST_F(FeaturePopulations, AlterationsCarryCountsOverToTheNextFeature) {
    feature_init_magma_poolst pool;
    featurest *live = pool.create_feature();
    pool.add_population(0, 0, 1); // 5
    pool.add_population(5, 3, 1); // unbounded
    pool.add_population(0, 3, 1); // 10000
    auto old = std::make_unique<feature_alteration_new_pop_maxst>();
    old->population_index = 1;
    old->new_count = 3;
    pool.alterations.push_back(std::move(old));
    auto lava = std::make_unique<feature_alteration_new_lava_fill_zst>();
    lava->fill_z = 12;
    pool.alterations.push_back(std::move(lava));

    live->population[0]->count = 2;
    live->population[2]->count = 9999990;
    add_record(4, 5, 2, 2, 100); // back to feature 2: capped
    add_record(4, 5, 2, 0, 1);   // 2 + 1
    add_record(4, 5, 2, 9, 1);   // no such population: only deleted
    add_record(4, 5, 3, 0, 50);  // another feature: stays
    add_record(4, 5, 2, 1, 7);   // an unbounded population stays so
    pool.record_population_changes(4, 5, 2, true);
    ASSERT_EQ(world.population_records.size(), 1u);
    EXPECT_EQ(world.population_records[0]->population_key.feature_index, 3);
    ASSERT_EQ(pool.get_feature(), live); // kept
    EXPECT_EQ(live->population[0]->count, 3);
    EXPECT_EQ(live->population[1]->count, unbounded_count);
    EXPECT_EQ(live->population[2]->count, population_count_cap);
    // The old population alteration is gone; new ones from the last population to the first.
    ASSERT_EQ(pool.alterations.size(), 3u);
    EXPECT_EQ(pool.alterations[0]->get_type(), feature_alteration_type_new_lava_fill_z);
    auto *first = dynamic_cast<feature_alteration_new_pop_maxst *>(pool.alterations[1].get());
    auto *second = dynamic_cast<feature_alteration_new_pop_maxst *>(pool.alterations[2].get());
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->population_index, 2);
    EXPECT_EQ(first->new_count, population_count_cap);
    EXPECT_EQ(second->population_index, 0);
    EXPECT_EQ(second->new_count, 3);

    // The next feature starts from the recorded counts, which are its new maxima.
    pool.record_population_changes(4, 5, 2, false);
    EXPECT_EQ(pool.get_feature(), nullptr);
    featurest *next = pool.create_feature();
    pool.add_population(0, 0, 1);
    pool.add_population(5, 3, 1);
    pool.add_population(0, 3, 1);
    pool.apply_alterations();
    EXPECT_EQ(next->population[0]->count, 3);
    EXPECT_EQ(next->population[0]->max_count, 3);
    EXPECT_EQ(next->population[2]->max_count, population_count_cap);
    EXPECT_EQ(*feature_lava_fill_z(*next), 12);

    // Counts equal to their maxima leave no population alteration.
    pool.record_population_changes(4, 5, 2, true);
    ASSERT_EQ(pool.alterations.size(), 1u);
    EXPECT_EQ(pool.alterations[0]->get_type(), feature_alteration_type_new_lava_fill_z);
}

TEST_F(FeaturePopulations, AlterationsOutOfRangeAreSkipped) {
    feature_init_cavest cave;
    featurest *live = cave.create_feature();
    cave.add_population(0, 0, 1);
    for (int32_t index : {-1, 1, 400}) {
        auto alteration = std::make_unique<feature_alteration_new_pop_maxst>();
        alteration->population_index = index;
        alteration->new_count = 1;
        cave.alterations.push_back(std::move(alteration));
    }
    cave.alterations.push_back(std::make_unique<feature_alteration_new_lava_fill_zst>());
    cave.apply_alterations();
    EXPECT_EQ(live->population[0]->count, 5);
    EXPECT_EQ(live->population.size(), 1u);
}

namespace {

// Wild creatures made to order for the filling of a live feature; every one
// stands any temperature and lives at depth 0 unless told otherwise.
class FeatureFilling : public FreshWorld {
protected:
    void SetUp() override {
        FreshWorld::SetUp();
        world.raws.clear();
        world.region = std::make_unique<regionst>();
        random_push_seed(17);
    }
    void TearDown() override {
        random_pop();
        feature_population_hooks = feature_population_hooksst{};
        world.region.reset();
        world.raws.clear();
        FreshWorld::TearDown();
    }
    static int16_t wild(std::initializer_list<int32_t> flags, int32_t depth_min = 0, int32_t depth_max = 0) {
        creature_rawst &raw =
            test_add_creature(world.raws.creatures, "WILD_" + std::to_string(world.raws.creatures.all.size()));
        for (int32_t flag : flags)
            flagarray_set(raw.flags, flag);
        raw.frequency = 100;
        raw.population_number_min = raw.population_number_max = 2;
        raw.cluster_number_min = raw.cluster_number_max = 1;
        raw.min_temperature = raw.max_temperature = 60001;
        raw.underground_depth_min = depth_min;
        raw.underground_depth_max = depth_max;
        return static_cast<int16_t>(world.raws.creatures.all.size() - 1);
    }
    static std::vector<int16_t> races_of(const featurest &live) {
        std::vector<int16_t> out;
        for (const auto &entry : live.population)
            out.push_back(entry->object_index);
        std::sort(out.begin(), out.end());
        return out;
    }
    static void with_water_share(int16_t share) {
        feature_population_hooks.layer_water_share = [share](int32_t id, int16_t &out) {
            out = share;
            return id == 4;
        };
    }
};

constexpr int32_t flag_large_roaming = 8, flag_vermin_fish = 9, flag_vermin_eater = 3;
constexpr int32_t flag_good = 63, flag_evil = 64, flag_savage = 65;
// Creature flags of the biomes: rivers 42-47 give 57-62, cavern water 48 gives
// 42 and the chasm 49 gives 43.
constexpr int32_t river_flag(int32_t biome) {
    return biome + 15;
}
constexpr int32_t flag_cavern_water = 42, flag_chasm = 43;

} // namespace

TEST_F(FeatureFilling, RiverBiomeByLatitudeAndSalinity) {
    std::vector<int16_t> fish; // by river biome 42-47
    for (int32_t biome = 42; biome <= 47; ++biome) {
        fish.push_back(wild({flag_vermin_fish, river_flag(biome)}));
        // Only a low temperature raised to 10001 lets them in.
        world.raws.creatures.all.back()->min_temperature = 10001;
    }
    struct casest {
        int32_t pole, height, y;
        int16_t temperature, salinity;
        int32_t biome; // the river biome wanted
    };
    const casest cases[] = {
        {0, 33, 21, 0, 10, 42},  {0, 33, 22, 0, 10, 45}, // latitude 168 and 176
        {0, 33, 21, 0, 32, 42},  {0, 33, 21, 0, 33, 43},  {0, 33, 21, 0, 65, 43},
        {0, 33, 21, 0, 66, 44},  {0, 33, 22, 0, 66, 47},  {0, 33, 22, 0, 40, 46},
        {1, 33, 10, 0, 0, 45},   {1, 33, 11, 0, 0, 42},   // from the south pole
        {2, 33, 11, 0, 0, 45},   {2, 33, 10, 0, 0, 42},   // both poles, northern half
        {2, 33, 21, 0, 0, 45},   {2, 33, 22, 0, 0, 42},   // and southern half
        {0, 17, 10, 0, 0, 42},   {0, 17, 11, 0, 0, 45},   // 160 and 176
        {0, 257, 171, 0, 0, 45}, {0, 257, 170, 0, 0, 42}, // no scaling
        {-1, 33, 0, 75, 0, 45},  {-1, 33, 0, 74, 0, 42},  // no poles: the temperature value
        {3, 33, 30, 99, 0, 42},                           // any other setting is temperate
    };
    feature_population_hooks.latitude_values = [](int32_t, int32_t, uint16_t &low, uint16_t &high) {
        low = 9000;
        high = 10050;
    };
    for (const casest &c : cases) {
        SCOPED_TRACE(testing::Message() << "pole " << c.pole << " height " << c.height << " y " << c.y << " salinity "
                                        << c.salinity);
        world.region->pole = c.pole;
        world.region->height = c.height;
        feature_population_hooks.world_square = [c](int32_t, int32_t y, int16_t &salinity, int16_t &temperature) {
            EXPECT_EQ(y, c.y);
            salinity = c.salinity;
            temperature = c.temperature;
            return true;
        };
        feature_init_outdoor_riverst river;
        featurest *live = river.create_feature();
        feature_populations_update(river, 5, c.y, 1, 0, 0);
        ASSERT_EQ(live->population.size(), 1u);
        EXPECT_EQ(live->population[0]->object_index, fish[static_cast<size_t>(c.biome - 42)]);
        EXPECT_EQ(live->population[0]->type, population_type_vermin);
    }

    // A square that cannot be read gives the river no biome.
    feature_population_hooks.world_square = nullptr;
    feature_init_outdoor_riverst river;
    featurest *live = river.create_feature();
    feature_populations_update(river, 5, 21, 1, 0, 0);
    EXPECT_TRUE(live->population.empty());
}

TEST_F(FeatureFilling, CavernBiomesFollowTheLayersWaterShare) {
    const int16_t chasm_beast = wild({flag_large_roaming, flag_chasm}, 1, 3);
    const int16_t cave_fish = wild({flag_vermin_fish, flag_cavern_water}, 1, 3);
    const int16_t water_beast = wild({flag_large_roaming, flag_cavern_water}, 2, 2);
    wild({flag_large_roaming, flag_chasm}, 3, 4); // lives deeper than the layer
    wild({flag_large_roaming});                   // no cavern biome
    struct casest {
        int16_t share;
        std::vector<int16_t> races;
    };
    const casest cases[] = {
        {9, {chasm_beast}},
        {10, {chasm_beast, cave_fish, water_beast}},
        {90, {chasm_beast, cave_fish, water_beast}},
        {91, {cave_fish, water_beast}},
    };
    for (const casest &c : cases) {
        SCOPED_TRACE(c.share);
        with_water_share(c.share);
        feature_init_subterranean_from_layerst cavern;
        cavern.layer_id = 4;
        featurest *live = cavern.create_feature();
        feature_populations_update(cavern, -1, -1, 3, 2, 2);
        EXPECT_EQ(races_of(*live), c.races);
        for (const auto &entry : live->population)
            EXPECT_EQ(entry->count, 6); // scale 3 x POPULATION_NUMBER 2
        // Filling again adds nothing that is there already.
        const size_t size = live->population.size();
        feature_populations_update(cavern, -1, -1, 3, 2, 2);
        EXPECT_EQ(live->population.size(), size);
    }

    // A layer the world does not know gives no biome.
    feature_init_subterranean_from_layerst lost;
    lost.layer_id = 8;
    featurest *live = lost.create_feature();
    feature_populations_update(lost, -1, -1, 1, 2, 2);
    EXPECT_TRUE(live->population.empty());
}

TEST_F(FeatureFilling, TheUnderworldIsUnboundedAtDepthFive) {
    const int16_t demon = wild({flag_large_roaming, flag_chasm}, 5, 5);
    wild({flag_large_roaming, flag_chasm}, 1, 3);
    feature_init_underworld_from_layerst underworld;
    featurest *live = underworld.create_feature();
    feature_populations_update(underworld, -1, -1, 1, 1, 3);
    ASSERT_EQ(races_of(*live), std::vector<int16_t>{demon});
    EXPECT_EQ(live->population[0]->count, unbounded_count);
}

TEST_F(FeatureFilling, EachAlignmentPassNeedsItsFeatureFlag) {
    const int16_t plain = wild({flag_large_roaming, flag_chasm});
    const int16_t savage = wild({flag_large_roaming, flag_chasm, flag_savage});
    const int16_t evil = wild({flag_large_roaming, flag_chasm, flag_evil});
    const int16_t good = wild({flag_large_roaming, flag_chasm, flag_good});
    const int16_t savage_evil = wild({flag_large_roaming, flag_chasm, flag_savage, flag_evil});
    const int16_t evil_good = wild({flag_large_roaming, flag_chasm, flag_evil, flag_good});
    struct casest {
        uint8_t flags;
        std::vector<int16_t> races;
    };
    const casest cases[] = {
        {0x0, {plain}},
        {0x1, {plain, savage, savage_evil}},
        {0x2, {plain, evil, evil_good}},
        {0x4, {plain, good}},
        {0x7, {plain, savage, evil, good, savage_evil, evil_good}},
    };
    with_water_share(0);
    for (const casest &c : cases) {
        SCOPED_TRACE(static_cast<int32_t>(c.flags));
        feature_init_subterranean_from_layerst cavern;
        cavern.layer_id = 4;
        cavern.flags.bits = {c.flags};
        featurest *live = cavern.create_feature();
        feature_populations_update(cavern, -1, -1, 1, 0, 0);
        EXPECT_EQ(races_of(*live), c.races);
    }
}

TEST_F(FeatureFilling, CreaturesWithoutTheirSpecificFoodAreDropped) {
    with_water_share(0);
    const int16_t prey = wild({flag_vermin_eater, flag_chasm});
    const int16_t hunter = wild({flag_large_roaming, flag_chasm});
    world.raws.creatures.all[static_cast<size_t>(hunter)]->caste[0]->specific_food_creature_ids = {prey};
    const int16_t grazer = wild({flag_large_roaming, flag_chasm});
    world.raws.creatures.all[static_cast<size_t>(grazer)]->caste[0]->specific_food_plant_ids = {0};
    // A second caste that eats anything does not save the race.
    creature_rawst &picky = *world.raws.creatures.all[static_cast<size_t>(grazer)];
    picky.caste.push_back(std::make_unique<caste_rawst>());

    for (bool prey_found : {true, false}) {
        SCOPED_TRACE(prey_found);
        world.raws.creatures.all[static_cast<size_t>(prey)]->frequency = prey_found ? 100 : 0;
        feature_init_subterranean_from_layerst cavern;
        cavern.layer_id = 4;
        featurest *live = cavern.create_feature();
        feature_populations_update(cavern, -1, -1, 1, 0, 0);
        const std::vector<int16_t> expected = prey_found ? std::vector<int16_t>{prey, hunter} : std::vector<int16_t>{};
        EXPECT_EQ(races_of(*live), expected);
    }
}

TEST_F(FeatureFilling, APortalDrawsEvilDeepCreaturesAndNothingWithoutALiveFeature) {
    const int16_t fiend = wild({flag_large_roaming, flag_evil}, 5, 5);
    wild({flag_large_roaming, flag_evil, 94}, 5, 5); // does not exist
    wild({flag_large_roaming}, 5, 5);                // not evil
    feature_init_deep_surface_portalst portal;
    feature_populations_update(portal, 1, 1, 10, 0, 0); // no live feature yet
    featurest *live = portal.create_feature();
    feature_populations_update(portal, 1, 1, 10, 0, 0);
    ASSERT_EQ(races_of(*live), std::vector<int16_t>{fiend});
    EXPECT_EQ(live->population[0]->count, 20); // scale 10
}
