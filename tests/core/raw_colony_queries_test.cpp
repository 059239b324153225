#include <gtest/gtest.h>

#include "core/raw_colony_queries.h"
#include "core/unit_item_queries.h"
#include "history/entity.h"
#include "simulation/calendar.h"
#include "support/noun_world.h"

namespace {

class RawColonyQueries : public NounWorld {
protected:
    void TearDown() override {
        calendar_year_tick = 0;
        colony_kitchen = kitchen_tablest{};
        colony_knowledge = nullptr;
        colony_seen_races.clear();
        NounWorld::TearDown();
    }
    caste_rawst &cow_caste(size_t i = 0) { return *world.raws.creatures.all[0]->caste[i]; }
};

TEST_F(RawColonyQueries, IndicesByValueDescending) {
    std::vector<int16_t> out;
    indices_by_value_desc(out, {0, 5, 7, 5});
    EXPECT_EQ(out, (std::vector<int16_t>{2, 1, 3}));
    // An entry already there whose index is past the values reads as 0.
    out = {9};
    indices_by_value_desc(out, {0, 5, 7, 5});
    EXPECT_EQ(out, (std::vector<int16_t>{2, 1, 3, 9}));
    out.clear();
    indices_by_value_desc(out, {});
    EXPECT_TRUE(out.empty());
}

TEST_F(RawColonyQueries, PetValues) {
    cow_caste().int_values[2] = 30;
    EXPECT_EQ(caste_pet_value_for_profession(99, 0, 0), 60); // trained war animal
    EXPECT_EQ(caste_pet_value_for_profession(98, 0, 0), 60);
    EXPECT_EQ(caste_pet_value_for_profession(102, 0, 0), 30);
    EXPECT_EQ(caste_pet_value_for_profession(99, 0, 1), 0);
    EXPECT_EQ(caste_pet_value(0, -1), 30); // a negative caste reads caste 0
    EXPECT_EQ(caste_pet_value(1, 0), 0);
    cow_caste().int_values[2] = 2000000000;
    EXPECT_EQ(caste_pet_value_for_profession(98, 0, 0), 2147483647);
}

TEST_F(RawColonyQueries, CreatureAndPlantQueries) {
    EXPECT_EQ(creature_frequency(0), 50);
    EXPECT_EQ(creature_frequency(-1), 0);
    EXPECT_TRUE(creature_caste_flag_test(-1, 0, false, -1, -1));
    EXPECT_FALSE(creature_caste_flag_test(0, 0, false, -1, -1)); // a caste exists
    EXPECT_FALSE(creature_caste_flag_test(0, 0, false, -1, 35)); // it lacks flag 35
    flagarray_set(cow_caste().flags, 35);
    EXPECT_TRUE(creature_caste_flag_test(0, 0, false, -1, 35));

    plant("BERRY", "berry", {0, 1, 5});
    plant("EVER", "evergreen", {0, 1, 2, 3});
    EXPECT_TRUE(plant_has_seed(1));
    EXPECT_FALSE(plant_has_seed(0));
    EXPECT_FALSE(plant_has_seed(-1));
    calendar_year_tick = 3 * 100800; // winter
    EXPECT_TRUE(plant_out_of_season(1));
    EXPECT_FALSE(plant_out_of_season(2));
    EXPECT_TRUE(plant_out_of_season(-1));
    calendar_year_tick = 100;
    EXPECT_FALSE(plant_out_of_season(1));
}

TEST_F(RawColonyQueries, KitchenFlagsOfMatchingRowsCombine) {
    EXPECT_EQ(kitchen_exclusion_flags(47, -1, 19, 0), 0);
    colony_kitchen.item_types = {47, 47, 47};
    colony_kitchen.item_subtypes = {-1, -1, -1};
    colony_kitchen.mat_types = {19, 19, 19};
    colony_kitchen.mat_indices = {0, 0, 1};
    colony_kitchen.exclusion_flags = {1, 2, 4};
    EXPECT_EQ(kitchen_exclusion_flags(47, -1, 19, 0), 3);
    colony_kitchen.exclusion_flags.pop_back(); // a short column limits the rows
    EXPECT_EQ(kitchen_exclusion_flags(47, -1, 19, 1), 0);
}

TEST_F(RawColonyQueries, KnowledgeMarksPlantsAndCreatures) {
    knowledge_recordst record;
    record.known_plants.resize(2);
    record.second_plants.resize(2);
    record.known_creatures.resize(1);
    record.second_creatures.resize(1);
    knowledge_mark_material_source(record, 419, 1, true);
    EXPECT_EQ(record.known_plants, (std::vector<uint8_t>{0, 1}));
    EXPECT_EQ(record.second_plants, (std::vector<uint8_t>{0, 1}));
    knowledge_mark_material_source(record, 419, 5, true); // outside the arrays
    knowledge_mark_material_source(record, 19, 0, false);
    EXPECT_EQ(record.known_creatures, std::vector<uint8_t>{1});
    EXPECT_EQ(record.second_creatures, std::vector<uint8_t>{0});

    // The colony's own record hands the race to its first sighting.
    knowledge_recordst colony;
    colony.known_creatures.resize(1);
    colony_knowledge = &colony;
    colony_seen_races.assign(1, 0);
    knowledge_mark_material_source(colony, 19, 0, false);
    EXPECT_EQ(colony_seen_races, std::vector<uint8_t>{1});
    EXPECT_EQ(colony.known_creatures, std::vector<uint8_t>{0});
}

TEST_F(RawColonyQueries, CreatureImageValueScalesByTheGroupsMultipliers) {
    entityst group(true);
    caste_rawst &caste = *world.raws.creatures.all[0]->caste[0];
    creature_rawst &cow = *world.raws.creatures.all[0];
    EXPECT_EQ(creature_image_value(group, 0, 0), 10); // all multipliers 256
    EXPECT_EQ(creature_image_value(group, 9, 9), 10); // no such race
    group.value_multipliers = {{1423, 512}, {1506, 1024}, {1552, 128}, {1553, 768}, {1554, 0}, {1555, 2560}};
    EXPECT_EQ(creature_image_value(group, 0, 0), 10);
    flagarray_set(caste.flags, 94); // vegetation: 1024 x 10 / 256
    EXPECT_EQ(creature_image_value(group, 0, 0), 40);
    flagarray_set(caste.flags, 96);
    EXPECT_EQ(creature_image_value(group, 0, 0), 80);
    flagarray_set(cow.flags, 11);
    EXPECT_EQ(creature_image_value(group, 0, 0), 240);
    group.race = 0;
    EXPECT_EQ(creature_image_value(group, 0, 0), 120);
    flagarray_set(cow.flags, 63); // multiplier 0: at least 1
    EXPECT_EQ(creature_image_value(group, 0, 0), 1);
    flagarray_set(cow.flags, 64); // 64 wins over 63
    EXPECT_EQ(creature_image_value(group, 0, 0), 1200);
    EXPECT_EQ(creature_image_value(group, 0, 5), 10 * 768 / 256 * 128 / 256 * 2560 / 256); // caste out of range
}

} // namespace
