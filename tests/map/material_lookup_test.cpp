#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "raws/creatures/creature_raw.h"
#include "raws/materials/builtin_materials.h"
#include "raws/materials/material.h"
#include "support/temp_dir.h"
#include "world/world.h"

namespace {

// The built-in table as the game builds it, no inorganics, no figures, one
// plant without materials and race 0 with three materials.
class MapMaterialLookup : public ::testing::Test {
protected:
    void SetUp() override {
        world.raws.clear();
        builtin_materials_create();
        auto creature = std::make_unique<creature_rawst>();
        for (const char *id : {"SKIN", "FAT", "BONE"}) {
            auto m = std::make_unique<materialst>();
            m->id = id;
            creature->materials.push_back(std::move(m));
        }
        world.raws.creatures.all.push_back(std::move(creature));
    }
    void TearDown() override { world.raws.clear(); }
    ScopedWorkDir dir;
};

} // namespace

TEST_F(MapMaterialLookup, EdgeCases) {
    const struct {
        int16_t type;
        int32_t index;
        const char *expected; // nullptr: no material
    } cases[] = {
        {-1, 0, nullptr},       {-1, -1, nullptr},     {0, -1, "INORGANIC"},  {0, 3, "INORGANIC"},
        {7, 0, "COAL"},         {7, 123456, "COAL"},   {6, -1, "WATER"},      {19, 0, "SKIN"},
        {21, 0, "BONE"},        {25, 0, "CREATURE_1"}, {19, 1, "CREATURE_1"}, {219, -1, "CREATURE_1"},
        {219, 0, "CREATURE_1"}, {419, -1, "PLANT_1"},  {419, 0, "PLANT_1"},   {618, 2, "PLANT_1"},
        {620, 0, nullptr},      {658, 0, nullptr},     {659, 0, nullptr},     {-32768, 0, nullptr},
    };
    for (const auto &c : cases) {
        const materialst *m = world.get_material(c.type, c.index);
        if (!c.expected) {
            EXPECT_EQ(m, nullptr) << c.type << ", " << c.index;
            continue;
        }
        ASSERT_NE(m, nullptr) << c.type << ", " << c.index;
        EXPECT_EQ(m->id, c.expected) << c.type << ", " << c.index;
    }
    // The stand-ins are the table's own slots.
    EXPECT_EQ(world.get_material(0, -1), world.raws.material_tables.builtin_materials[0].get());
    EXPECT_EQ(world.get_material(25, 0), world.raws.material_tables.builtin_materials[19].get());
    EXPECT_EQ(world.get_material(419, -1), world.raws.material_tables.builtin_materials[419].get());
}
