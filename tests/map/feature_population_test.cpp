#include "map/feature_population.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/random.h"
#include "map/feature.h"
#include "support/creature_list.h"
#include "support/fresh_world.h"
#include "support/raw_text.h"
#include "support/temp_dir.h"
#include "world/population_key.h"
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
