// The built-in materials: which slots they fill, how a rebuild replaces them,
// their colours from the loaded patterns, and ash's glaze product.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/save_helpers.h"
#include "raws/creatures/descriptor.h"
#include "raws/inorganic_raw.h"
#include "raws/materials/builtin_materials.h"
#include "raws/materials/material.h"
#include "support/raw_text.h"
#include "support/temp_dir.h"
#include "world/world.h"

namespace {

// Patterns GRAY 0, RED 1, WHITE 2, CLEAR 3, BROWN 4; no AMBER.
class BuiltinMaterials : public ::testing::Test {
protected:
    void SetUp() override {
        world.raws.clear();
        for (const char *id : {"GRAY", "RED", "WHITE", "CLEAR", "BROWN"}) {
            auto pattern = std::make_unique<descriptor_patternst>();
            pattern->id = id;
            world.raws.descriptors.patterns.push_back(std::move(pattern));
        }
    }
    void TearDown() override { world.raws.clear(); }
    static void add_inorganic(const std::string &id) {
        auto inorganic = std::make_unique<inorganic_rawst>();
        inorganic->id = id;
        world.raws.inorganics.push_back(std::move(inorganic));
    }
    static std::vector<int32_t> filled_slots() {
        std::vector<int32_t> slots;
        const auto &table = world.raws.material_tables.builtin_materials;
        for (size_t i = 0; i < table.size(); ++i)
            if (table[i])
                slots.push_back(static_cast<int32_t>(i));
        return slots;
    }
    ScopedWorkDir dir;
};

TEST_F(BuiltinMaterials, RebuildingTwiceKeepsTwentyOneSlots) {
    std::vector<int32_t> expected;
    for (int32_t slot = 0; slot <= 19; ++slot)
        expected.push_back(slot);
    expected.push_back(419);

    builtin_materials_create();
    world.raws.material_tables.builtin_materials[9]->id = "CHANGED";
    builtin_materials_create();
    EXPECT_EQ(world.raws.material_tables.builtin_materials.size(), 659u);
    EXPECT_EQ(filled_slots(), expected);
    EXPECT_EQ(world.raws.material_tables.builtin_materials[9]->id, "ASH"); // built afresh

    builtin_materials_delete();
    EXPECT_TRUE(filled_slots().empty());
    EXPECT_EQ(world.raws.material_tables.builtin_materials.size(), 659u);
}

TEST_F(BuiltinMaterials, TypesOneToEighteenResolveToTheirTokens) {
    builtin_materials_create();
    const char *tokens[] = {"AMBER",   "CORAL",   "GLASS_GREEN",       "GLASS_CLEAR", "GLASS_CRYSTAL", "WATER", "COAL",
                            "POTASH",  "ASH",     "PEARLASH",          "LYE",         "MUD",           "VOMIT", "SALT",
                            "FILTH_B", "FILTH_Y", "UNKNOWN_SUBSTANCE", "GRIME"};
    for (int16_t type = 1; type <= 18; ++type) {
        const materialst *m = world.get_material(type, 4321);
        ASSERT_NE(m, nullptr) << type;
        EXPECT_EQ(m->id, tokens[type - 1]);
    }
    // The stand-ins of failed references.
    EXPECT_EQ(world.get_material(0, -1)->id, "INORGANIC");
    EXPECT_EQ(world.get_material(19, -1)->id, "CREATURE_1");
    EXPECT_EQ(world.get_material(419, -1)->id, "PLANT_1");
    EXPECT_EQ(world.get_material(20, -1)->state_name[material_state_liquid], "unknown creature substance");
    EXPECT_EQ(world.get_material(620, 0), nullptr);
}

TEST_F(BuiltinMaterials, WaterNamesTemperaturesAndFlags) {
    builtin_materials_create();
    const materialst *water = world.get_material(6, 12345);
    ASSERT_NE(water, nullptr);
    const std::vector<std::string> names{"ice", "water", "steam", "snow", "slush", "ice"};
    for (int32_t s = 0; s < material_state_count; ++s) {
        EXPECT_EQ(water->state_name[static_cast<size_t>(s)], names[static_cast<size_t>(s)]);
        EXPECT_EQ(water->state_adj[static_cast<size_t>(s)], names[static_cast<size_t>(s)]);
    }
    EXPECT_EQ(water->melting_point, 10000);
    EXPECT_EQ(water->boiling_point, 10180);
    EXPECT_EQ(water->spec_heat, 4181);
    EXPECT_EQ(water->heatdam_point, material_temperature_none);
    EXPECT_EQ(water->solid_density, 920);
    EXPECT_EQ(water->liquid_density, 1000);
    EXPECT_TRUE(flagarray_is_set(water->flags, 72));
    EXPECT_EQ(water->basic_color, (std::array<int16_t, 2>{1, 0}));
    EXPECT_EQ(water->build_color, (std::array<int16_t, 3>{3, 0, 0}));
    EXPECT_EQ(water->extract_storage, 17);
    EXPECT_EQ(water->tile, 219);

    // Materials without liquid or gas names keep them empty, and none has a
    // cold damage point.
    const materialst *coal = world.get_material(7, 0);
    EXPECT_EQ(coal->state_name[material_state_liquid], "");
    EXPECT_EQ(coal->liquid_density, material_property_none);
    EXPECT_EQ(coal->ignite_point, 11440);
    for (const auto &m : world.raws.material_tables.builtin_materials) {
        if (!m)
            continue;
        EXPECT_EQ(m->colddam_point, material_temperature_none) << m->id;
    }
    EXPECT_EQ(world.get_material(0, -1)->mat_fixed_temp, 12000);
    EXPECT_EQ(world.get_material(16, 0)->temp_diet_info, 7);
    EXPECT_EQ(world.get_material(18, 0)->temp_diet_info, 6);
    EXPECT_EQ(world.get_material(12, 0)->state_name[material_state_powder], "dirt");
}

TEST_F(BuiltinMaterials, StateColoursFromPatternsMissingOnesNone) {
    builtin_materials_create();
    const materialst *rock = world.get_material(0, -1);
    EXPECT_EQ(rock->state_color, (std::array<int32_t, 6>{0, 1, 1, 0, 0, 0})); // GRAY; RED liquid and gas
    const materialst *water = world.get_material(6, 0);
    EXPECT_EQ(water->state_color, (std::array<int32_t, 6>{2, 3, 3, 2, 2, 2}));
    // No AMBER pattern: every state colour none, the material still built.
    const materialst *amber = world.get_material(1, 0);
    ASSERT_NE(amber, nullptr);
    EXPECT_EQ(amber->state_color, (std::array<int32_t, 6>{-1, -1, -1, -1, -1, -1}));
    EXPECT_EQ(amber->state_name[material_state_powder], "ground amber");
    EXPECT_TRUE(flagarray_is_set(amber->flags, 57));
    const materialst *green = world.get_material(3, 0);
    EXPECT_EQ(green->state_color, (std::array<int32_t, 6>{-1, 1, 1, -1, -1, -1})); // no DARK_GREEN
    EXPECT_EQ(raw_test_log_text(dir), "");
}

TEST_F(BuiltinMaterials, GlassMechanicsOthersKeepDefaults) {
    builtin_materials_create();
    for (int16_t type : {3, 4, 5}) {
        const materialst *glass = world.get_material(type, 0);
        EXPECT_TRUE(flagarray_is_set(glass->flags, 11));
        EXPECT_TRUE(flagarray_is_set(glass->flags, 49));
        EXPECT_EQ(glass->max_edge, 15000);
        // BENDING, SHEAR, TORSION, IMPACT, TENSILE, COMPRESSIVE
        EXPECT_EQ(glass->yield, (std::array<int32_t, 6>{33000, 33000, 33000, 1000000, 33000, 1000000}));
        EXPECT_EQ(glass->fracture, (std::array<int32_t, 6>{33000, 33000, 33000, 1000000, 33000, 1000000}));
        EXPECT_EQ(glass->strain_at_yield, (std::array<int32_t, 6>{47, 113, 113, 2222, 47, 2222}));
    }
    EXPECT_EQ(world.get_material(4, 0)->material_value, 5);
    EXPECT_EQ(world.get_material(5, 0)->material_value, 10);
    const materialst *salt = world.get_material(14, 0);
    EXPECT_FALSE(flagarray_is_set(salt->flags, 49));
    EXPECT_EQ(salt->max_edge, 0);
    EXPECT_EQ(salt->yield, (std::array<int32_t, 6>{10000, 10000, 10000, 10000, 10000, 10000}));
    EXPECT_EQ(salt->strain_at_yield, (std::array<int32_t, 6>{}));
}

TEST_F(BuiltinMaterials, AshGlazeOnlyWithTheInorganic) {
    builtin_materials_create();
    EXPECT_TRUE(world.get_material(9, 0)->reaction_product.id.empty());

    add_inorganic("ASH_GLAZE");
    add_inorganic("GRANITE");
    add_inorganic("ASH_GLAZE_X");
    builtin_materials_create();
    const material_reaction_productst &p = world.get_material(9, 0)->reaction_product;
    ASSERT_EQ(p.id, std::vector<std::string>{"GLAZE_MAT"});
    EXPECT_EQ(p.item_type, std::vector<int16_t>{-1});
    EXPECT_EQ(p.item_subtype, std::vector<int16_t>{-1});
    EXPECT_EQ(p.material_type, std::vector<int16_t>{0});
    EXPECT_EQ(p.material_index, std::vector<int32_t>{0});
    EXPECT_EQ(p.item_token, std::vector<std::string>{"NONE"});
    EXPECT_EQ(p.item_subtype_token, std::vector<std::string>{"NONE"});
    EXPECT_EQ(p.material_token[0], std::vector<std::string>{"INORGANIC"});
    EXPECT_EQ(p.material_token[1], std::vector<std::string>{"ASH_GLAZE"});
    EXPECT_EQ(p.material_token[2], std::vector<std::string>{""});
    // No other built-in gets a product.
    for (const auto &m : world.raws.material_tables.builtin_materials) {
        if (!m || m->id == "ASH")
            continue;
        EXPECT_TRUE(m->reaction_product.id.empty()) << m->id;
    }

    // Gone again once the inorganic is.
    world.raws.inorganics.clear();
    builtin_materials_create();
    EXPECT_TRUE(world.get_material(9, 0)->reaction_product.id.empty());
}

} // namespace
