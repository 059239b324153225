// The material record: its start values, flag tokens, the reference lookup and
// the finaliser of the tokens a material keeps as text.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/save_helpers.h"
#include "raws/creatures/creature_raw.h"
#include "raws/creatures/descriptor.h"
#include "raws/inorganic_raw.h"
#include "raws/materials/material.h"
#include "raws/plants/plant_raw.h"
#include "support/raw_text.h"
#include "support/temp_dir.h"
#include "world/world.h"

namespace {

std::unique_ptr<materialst> material_test_named(const std::string &id) {
    auto m = std::make_unique<materialst>();
    m->id = id;
    return m;
}

std::vector<int32_t> material_test_descriptor_bits(const flagarrayst &flags) {
    std::vector<int32_t> set;
    for (int32_t bit : {41, 42, 43, 44, 45, 69, 70, 71})
        if (flagarray_is_set(flags, bit))
            set.push_back(bit);
    return set;
}

} // namespace

TEST(MaterialRecord, NewMaterialStartValues) {
    const materialst m;
    for (int16_t kind = -1; kind <= 7; ++kind)
        EXPECT_EQ(material_get_temperature(m, kind), 60001) << kind;
    EXPECT_EQ(m.flags.byte_count(), 10);
    EXPECT_EQ(m.solid_density, -71534568);
    EXPECT_EQ(m.yield[material_impact], 10000);
    EXPECT_EQ(m.strain_at_yield[material_bending], 0);
    EXPECT_EQ(m.material_value, 1);
    EXPECT_EQ(m.extract_storage, 17);
    EXPECT_EQ(m.tile, 219);
    EXPECT_EQ(m.item_symbol, 7);
    EXPECT_EQ(m.build_color, (std::array<int16_t, 3>{7, 7, 1}));
    EXPECT_EQ(m.basic_color, (std::array<int16_t, 2>{7, 0}));
    EXPECT_EQ(m.state_color[material_state_gas], -1);
    EXPECT_EQ(m.category_index[38], -1);
}

TEST(MaterialRecord, TemperatureKinds) {
    materialst m;
    m.spec_heat = 1;
    m.boiling_point = 2;
    m.melting_point = 3;
    m.heatdam_point = 4;
    m.colddam_point = 5;
    m.ignite_point = 6;
    m.mat_fixed_temp = 7;
    for (int16_t kind = 0; kind < 7; ++kind)
        EXPECT_EQ(material_get_temperature(m, kind), kind + 1);
}

TEST(MaterialFlags, TokensSetTheirBits) {
    flagarrayst flags{std::vector<uint8_t>(10)};
    EXPECT_TRUE(material_flag_set(flags, "ALCOHOL_PLANT"));
    EXPECT_TRUE(flagarray_is_set(flags, 13));
    EXPECT_TRUE(flagarray_is_set(flags, 5));
    EXPECT_TRUE(material_flag_set(flags, "LIQUID_MISC_OTHER"));
    EXPECT_TRUE(flagarray_is_set(flags, 22));
    EXPECT_TRUE(flagarray_is_set(flags, 35));
    EXPECT_TRUE(material_flag_set(flags, "STOCKPILE_GLOB_SOLID"));
    EXPECT_TRUE(flagarray_is_set(flags, 19));
    EXPECT_TRUE(material_flag_set(flags, "IS_CERAMIC"));
    EXPECT_TRUE(flagarray_is_set(flags, 74));
    // IS_GEM takes names, so it is no plain flag token.
    EXPECT_FALSE(material_flag_set(flags, "IS_GEM"));
    EXPECT_FALSE(flagarray_is_set(flags, 48));
    EXPECT_FALSE(material_flag_set(flags, "is_metal"));
    EXPECT_FALSE(material_flag_set(flags, ""));
}

TEST(MaterialFlags, MapDescriptorsExcludeEachOther) {
    flagarrayst flags{std::vector<uint8_t>(10)};
    ASSERT_TRUE(material_flag_set(flags, "BLOOD_MAP_DESCRIPTOR"));
    ASSERT_TRUE(material_flag_set(flags, "TEARS_MAP_DESCRIPTOR"));
    ASSERT_TRUE(material_flag_set(flags, "PUS_MAP_DESCRIPTOR"));
    EXPECT_EQ(material_test_descriptor_bits(flags), std::vector<int32_t>{45});
    ASSERT_TRUE(material_flag_set(flags, "BONE"));
    EXPECT_EQ(material_test_descriptor_bits(flags), std::vector<int32_t>{45});
}

TEST(MaterialFlags, ShortSetSkipsBitsBeyondIt) {
    flagarrayst flags{std::vector<uint8_t>(2)};
    EXPECT_TRUE(material_flag_set(flags, "IS_METAL"));
    EXPECT_TRUE(material_flag_set(flags, "ALCOHOL_CREATURE")); // 14 fits, 5 fits
    EXPECT_EQ(flags.byte_count(), 2);
    EXPECT_EQ(flags.bits[0], 1u << 5);
    EXPECT_EQ(flags.bits[1], 1u << 6);
}

// A small world: four inorganics' worth of references, a creature of five
// materials at race 3, a plant of four materials and built-in slots 0, 7, 19
// and 419.
class MaterialReference : public ::testing::Test {
protected:
    void SetUp() override {
        world.raws.clear();
        saved_resolver = material_figure_race_resolver;
        auto &builtin = world.raws.material_tables.builtin_materials;
        builtin.resize(659);
        builtin.replace(0, material_test_named("INORGANIC"));
        builtin.replace(7, material_test_named("COAL"));
        for (int32_t slot = 1; slot <= 18; ++slot)
            if (!builtin[static_cast<size_t>(slot)])
                builtin.replace(static_cast<size_t>(slot), material_test_named("BUILTIN"));
        builtin.replace(19, material_test_named("CREATURE_1"));
        builtin.replace(419, material_test_named("PLANT_1"));
        auto inorganic = std::make_unique<inorganic_rawst>();
        inorganic->id = "GRANITE";
        inorganic->material.id = "GRANITE_MAT";
        world.raws.inorganics.push_back(std::move(inorganic));
        for (int32_t race = 0; race < 4; ++race) {
            auto creature = std::make_unique<creature_rawst>();
            if (race == 3)
                for (const char *id : {"SKIN", "FAT", "BONE", "BLOOD", "HAIR"})
                    creature->materials.push_back(material_test_named(id));
            world.raws.creatures.all.push_back(std::move(creature));
        }
        auto plant = std::make_unique<plant_rawst>();
        for (const char *id : {"STRUCTURAL", "WOOD", "SEED", "LEAF"})
            plant->materials.push_back(material_test_named(id));
        world.raws.plants.push_back(std::move(plant));
        // Figure 7 is of race 3; no other figure exists.
        material_figure_race_resolver = [](int32_t id) { return id == 7 ? 3 : -1; };
    }
    void TearDown() override {
        material_figure_race_resolver = saved_resolver;
        world.raws.clear();
    }
    static std::string id_of(int16_t type, int32_t index) {
        const materialst *m = world.get_material(type, index);
        return m ? m->id : "(none)";
    }
    int32_t (*saved_resolver)(int32_t) = nullptr;
};

TEST_F(MaterialReference, ResolvesByTypeWithFamilyFallbacks) {
    const struct {
        int16_t type;
        int32_t index;
        const char *expected;
    } cases[] = {
        {0, 0, "GRANITE_MAT"},   {0, -1, "INORGANIC"},   {0, 1, "INORGANIC"},   {7, 12345, "COAL"},
        {620, 0, "(none)"},      {-1, 0, "(none)"},      {659, 0, "(none)"},    {-32768, 0, "(none)"},
        {19, 3, "SKIN"},         {23, 3, "HAIR"},        {25, 3, "CREATURE_1"}, {19, 4, "CREATURE_1"},
        {19, -1, "CREATURE_1"},  {19, 0, "CREATURE_1"},  {221, 7, "BONE"},      {219, 99, "CREATURE_1"},
        {219, -1, "CREATURE_1"}, {419, 0, "STRUCTURAL"}, {422, 0, "LEAF"},      {425, 0, "PLANT_1"},
        {419, -1, "PLANT_1"},    {419, 1, "PLANT_1"},    {618, 0, "PLANT_1"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(id_of(c.type, c.index), c.expected) << c.type << ", " << c.index;
}

TEST_F(MaterialReference, FigureWithoutResolverGivesTheStandIn) {
    material_figure_race_resolver = nullptr;
    EXPECT_EQ(id_of(221, 7), "CREATURE_1");
}

TEST_F(MaterialReference, EmptyBuiltinTableGivesNone) {
    world.raws.material_tables.builtin_materials.clear();
    EXPECT_EQ(id_of(0, -1), "(none)");
    EXPECT_EQ(id_of(25, 3), "(none)");
    EXPECT_EQ(id_of(0, 0), "GRANITE_MAT");
}

class MaterialFinalize : public ::testing::Test {
protected:
    void SetUp() override {
        world.raws.clear();
        for (const char *id : {"RED", "GRAY", "RED"}) {
            auto color = std::make_unique<descriptor_colorst>();
            color->id = id;
            world.raws.descriptors.colors.push_back(std::move(color));
        }
        for (const char *id : {"GRAY", "RED", "GRAY"}) {
            auto pattern = std::make_unique<descriptor_patternst>();
            pattern->id = id;
            world.raws.descriptors.patterns.push_back(std::move(pattern));
        }
    }
    void TearDown() override { world.raws.clear(); }
    ScopedWorkDir dir;
};

TEST_F(MaterialFinalize, PowderDyeFromTheLastColour) {
    materialst m;
    m.powder_dye_token = "RED";
    m.finalize("CAT:SKIN", 0);
    EXPECT_EQ(m.powder_dye, 2);
    EXPECT_TRUE(flagarray_is_set(m.flags, 33));
    EXPECT_TRUE(m.powder_dye_token.empty());

    materialst small;
    small.flags.bits.resize(4);
    small.powder_dye_token = "GRAY";
    small.finalize("CAT:SKIN", 0);
    EXPECT_EQ(small.powder_dye, 1);
    EXPECT_EQ(small.flags.bits, std::vector<uint8_t>(4));

    materialst unknown;
    unknown.powder_dye_token = "PUCE";
    unknown.finalize("CAT:SKIN", 0);
    EXPECT_EQ(unknown.powder_dye, -1);
    EXPECT_FALSE(flagarray_is_set(unknown.flags, 33));
    EXPECT_EQ(raw_test_log_text(dir), "");
}

TEST_F(MaterialFinalize, StateColoursFromTheFirstPattern) {
    materialst m;
    m.state_color_token[material_state_solid] = "GRAY";
    m.state_color_token[material_state_liquid] = "PUCE";
    m.state_color[material_state_liquid] = 5;
    m.finalize("CAT:BLOOD", 0);
    EXPECT_EQ(m.state_color[material_state_solid], 0);
    EXPECT_EQ(m.state_color[material_state_liquid], 5);
    EXPECT_TRUE(m.state_color_token[material_state_solid].empty());
    EXPECT_TRUE(m.state_color_token[material_state_liquid].empty());
    EXPECT_EQ(raw_test_log_lines(dir),
              std::vector<std::string>{"CAT:BLOOD: Unrecognized Color Token in Material Template: PUCE"});
}

TEST_F(MaterialFinalize, ProductsAndHardening) {
    auto inorganic = std::make_unique<inorganic_rawst>();
    inorganic->id = "GYPSUM";
    world.raws.inorganics.push_back(std::move(inorganic));
    materialst m;
    m.reaction_product.id = {"TAN_MAT", "ASH_MAT"};
    m.reaction_product.item_token = {"NONE", "NONE"};
    m.reaction_product.item_subtype_token = {"NONE", "NONE"};
    m.reaction_product.material_token = {{{"GLASS_GREEN", "INORGANIC"}, {"", "GYPSUM"}, {"", ""}}};
    m.hardens_with_water.token = {"INORGANIC", "GYPSUM", ""};
    m.finalize("STONE:X", -1);
    ASSERT_EQ(m.reaction_product.material_type.size(), 2u);
    EXPECT_EQ(m.reaction_product.item_type, (std::vector<int16_t>{-1, -1}));
    EXPECT_EQ(m.reaction_product.material_type, (std::vector<int16_t>{3, 0}));
    EXPECT_EQ(m.reaction_product.material_index, (std::vector<int32_t>{-1, 0}));
    EXPECT_EQ(m.hardens_with_water.material_type, 0);
    EXPECT_EQ(m.hardens_with_water.material_index, 0);
    EXPECT_EQ(m.hardens_with_water.token[1], "GYPSUM");
    EXPECT_EQ(raw_test_log_text(dir), "");
}
