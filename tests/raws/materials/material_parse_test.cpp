// The material token parser: every token applied to the selected materials,
// with its clamps, "NONE" and "STP" words, material words and messages.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/save_helpers.h"
#include "core/string_helpers.h"
#include "raws/materials/material.h"
#include "raws/materials/syndrome.h"
#include "support/raw_text.h"
#include "support/temp_dir.h"
#include "world/world.h"

namespace {

// Reads every token of the line as an owner's parser would, handing each to
// the material parser; gives the tokens it did not recognise.
std::vector<std::string> material_parse_test_line(const std::string &line, const std::vector<materialst *> &selected) {
    std::vector<std::vector<std::unique_ptr<syndromest>> *> lists;
    for (materialst *m : selected)
        lists.push_back(&m->syndromes);
    std::vector<syndromest *> syndromes(selected.size(), nullptr);
    std::vector<creature_interaction_effectst *> effects(selected.size(), nullptr);
    std::vector<creature_interactionst *> uses;
    std::vector<std::string> unrecognised;
    int32_t i = 0;
    while (static_cast<size_t>(i) < line.size()) {
        if (line[static_cast<size_t>(i)] != '[') {
            ++i;
            continue;
        }
        int32_t position = i;
        std::string token;
        token_read_next_field(token, line, position, ':');
        if (!material_parse_token(token, position, line, selected, lists, syndromes, effects, uses))
            unrecognised.push_back(token);
        i = position >= i ? position + 1 : i + 1;
    }
    return unrecognised;
}

std::vector<std::string> material_parse_test_one(const std::string &line, materialst &m) {
    return material_parse_test_line(line, {&m});
}

class MaterialParse : public ::testing::Test {
protected:
    void SetUp() override { world.raws.clear(); }
    void TearDown() override { world.raws.clear(); }
    ScopedWorkDir dir;
};

} // namespace

TEST_F(MaterialParse, DisplayColourSetsAllThreeColourWords) {
    materialst m;
    material_parse_test_one("[DISPLAY_COLOR:4:0:1]", m);
    EXPECT_EQ(m.tile_color, (std::array<int16_t, 3>{4, 0, 1}));
    EXPECT_EQ(m.build_color, (std::array<int16_t, 3>{0, 4, 0}));
    EXPECT_EQ(m.basic_color, (std::array<int16_t, 2>{4, 1}));
    material_parse_test_one("[DISPLAY_COLOR:7:7:0]", m);
    EXPECT_EQ(m.build_color, (std::array<int16_t, 3>{7, 7, 1}));
    // A missing field leaves every colour as it was.
    material_parse_test_one("[DISPLAY_COLOR:2:3][BUILD_COLOR:1:2][BASIC_COLOR:6]", m);
    EXPECT_EQ(m.tile_color, (std::array<int16_t, 3>{7, 7, 0}));
    EXPECT_EQ(m.build_color, (std::array<int16_t, 3>{7, 7, 1}));
    EXPECT_EQ(m.basic_color, (std::array<int16_t, 2>{7, 0}));
    material_parse_test_one("[BUILD_COLOR:1:2:1][TILE_COLOR:3:4:0][BASIC_COLOR:5:1]", m);
    EXPECT_EQ(m.build_color, (std::array<int16_t, 3>{1, 2, 1}));
    EXPECT_EQ(m.tile_color, (std::array<int16_t, 3>{3, 4, 0}));
    EXPECT_EQ(m.basic_color, (std::array<int16_t, 2>{5, 1}));
}

TEST_F(MaterialParse, NumericClampsAndNone) {
    const struct {
        const char *line;
        int32_t materialst::*field;
        int32_t expected;
    } cases[] = {
        {"[SOLID_DENSITY:250000]", &materialst::solid_density, 200000},
        {"[SOLID_DENSITY:-4]", &materialst::solid_density, 0},
        {"[LIQUID_DENSITY:NONE]", &materialst::liquid_density, -71534568},
        {"[MOLAR_MASS:250000]", &materialst::molar_mass, 250000},
        {"[ABSORPTION:NONE]", &materialst::absorption, -71534568},
        {"[MAX_EDGE:99999999999]", &materialst::max_edge, 2147483647},
        {"[MATERIAL_VALUE:abc]", &materialst::material_value, 0},
        {"[SOAP_LEVEL:7]", &materialst::soap_level, 7},
        {"[MATERIAL_VALUE:3][MULTIPLY_VALUE:4]", &materialst::material_value, 12},
        {"[MATERIAL_VALUE:2000000][MULTIPLY_VALUE:2000000]", &materialst::material_value, 2147483647},
        {"[MATERIAL_VALUE:-2000000][MULTIPLY_VALUE:2000000]", &materialst::material_value, -2147483647 - 1},
    };
    for (const auto &c : cases) {
        materialst m;
        EXPECT_TRUE(material_parse_test_one(c.line, m).empty()) << c.line;
        EXPECT_EQ(m.*c.field, c.expected) << c.line;
    }
}

TEST_F(MaterialParse, MechanicalValues) {
    materialst m;
    material_parse_test_one("[IMPACT_YIELD:0][IMPACT_STRAIN_AT_YIELD:-5][TENSILE_FRACTURE:300000000]"
                            "[SHEAR_ELASTICITY:700][COMPRESSIVE_YIELD:NONE][BENDING_FRACTURE:12][TORSION_YIELD:9]",
                            m);
    EXPECT_EQ(m.yield[material_impact], 1);
    EXPECT_EQ(m.strain_at_yield[material_impact], 0);
    EXPECT_EQ(m.fracture[material_tensile], 100000000);
    EXPECT_EQ(m.strain_at_yield[material_shear], 700);
    EXPECT_EQ(m.yield[material_compressive], -71534568);
    EXPECT_EQ(m.fracture[material_bending], 12);
    EXPECT_EQ(m.yield[material_torsion], 9);
    EXPECT_EQ(material_parse_test_one("[IMPACT_HARDNESS:5][TENSILE:5]", m),
              (std::vector<std::string>{"IMPACT_HARDNESS", "TENSILE"}));
}

TEST_F(MaterialParse, Temperatures) {
    materialst m;
    material_parse_test_one("[IF_EXISTS_SET_MELTING_POINT:12000][BOILING_POINT:70000][SPEC_HEAT:NONE]", m);
    EXPECT_EQ(m.melting_point, 60001);
    EXPECT_EQ(m.boiling_point, 70000 - 65536);
    EXPECT_EQ(m.spec_heat, 60001);
    material_parse_test_one(
        "[MELTING_POINT:11000][IF_EXISTS_SET_MELTING_POINT:12000][IF_EXISTS_SET_BOILING_POINT:NONE]", m);
    EXPECT_EQ(m.melting_point, 12000);
    EXPECT_EQ(m.boiling_point, 60001);
    EXPECT_EQ(material_parse_test_one("[IF_EXISTS_SET_SPEC_HEAT:5]", m),
              std::vector<std::string>{"IF_EXISTS_SET_SPEC_HEAT"});
}

TEST_F(MaterialParse, NamesWithNoneAndStp) {
    materialst m;
    m.meat_name_first = "prime";
    material_parse_test_one("[MEAT_NAME:NONE:haunch:STP]", m);
    EXPECT_EQ(m.meat_name_first, "prime");
    EXPECT_EQ(m.meat_name_singular, "haunch");
    EXPECT_EQ(m.meat_name_plural, "haunchs");
    material_parse_test_one("[MEAT_NAME:a:b][BLOCK_NAME:brick:STP]", m);
    EXPECT_EQ(m.meat_name_first, "prime");
    EXPECT_EQ(m.block_name_plural, "bricks");
    material_parse_test_one("[BLOCK_NAME:NONE:slabs][STONE_NAME:granite]", m);
    EXPECT_EQ(m.block_name_singular, "brick");
    EXPECT_EQ(m.block_name_plural, "slabs");
    EXPECT_EQ(m.stone_name, "granite");
}

TEST_F(MaterialParse, GemNeedsAllThreeArguments) {
    materialst m;
    material_parse_test_one("[IS_GEM:ruby:rubies]", m);
    EXPECT_TRUE(m.gem_name_singular.empty());
    EXPECT_FALSE(flagarray_is_set(m.flags, 48));
    material_parse_test_one("[STATE_NAME:ALL:x][IS_GEM:ruby:rubies:OVERWRITE_SOLID]", m);
    EXPECT_EQ(m.gem_name_plural, "rubies");
    EXPECT_TRUE(flagarray_is_set(m.flags, 48));
    EXPECT_EQ(m.state_name, (std::array<std::string, 6>{"ruby", "x", "x", "ruby", "ruby", "ruby"}));
    EXPECT_EQ(m.state_adj, (std::array<std::string, 6>{"ruby", "", "", "ruby", "ruby", "ruby"}));
}

TEST_F(MaterialParse, StateTokens) {
    materialst m;
    material_parse_test_one("[STATE_NAME_ADJ:ALL_SOLID:ice][STATE_ADJ:GAS:steamy][STATE_COLOR:LIQUID:BLUE]"
                            "[STATE_NAME:WET:x][STATE_NAME:SOLID]",
                            m);
    EXPECT_EQ(m.state_name, (std::array<std::string, 6>{"ice", "", "", "ice", "ice", "ice"}));
    EXPECT_EQ(m.state_adj, (std::array<std::string, 6>{"ice", "", "steamy", "ice", "ice", "ice"}));
    EXPECT_EQ(m.state_color_token[material_state_liquid], "BLUE");
    EXPECT_EQ(raw_test_log_lines(dir), std::vector<std::string>{"Unrecognized Material State Token: WET"});
}

TEST_F(MaterialParse, TilesDietDyeAndWords) {
    materialst m;
    material_parse_test_one("[TILE:'x'][ITEM_SYMBOL:300][TEMP_DIET_INFO:PUS][POWDER_DYE:RED][REACTION_CLASS:A]"
                            "[REACTION_CLASS:B][TEMP_DIET_INFO:SOUP][TILE:']",
                            m);
    EXPECT_EQ(m.tile, 'x');
    EXPECT_EQ(m.item_symbol, 300 & 0xff);
    EXPECT_EQ(m.temp_diet_info, 4);
    EXPECT_EQ(m.powder_dye_token, "RED");
    EXPECT_EQ(m.reaction_class, (std::vector<std::string>{"A", "B"}));
}

TEST_F(MaterialParse, ItemAndSphereTokensLogThroughTheirParsers) {
    materialst m;
    material_parse_test_one("[EXTRACT_STORAGE:FLASK][EXTRACT_STORAGE:JUG][BUTCHER_SPECIAL:NONE:NONE][SPHERE:NOPE]"
                            "[SPHERE:FIRE]",
                            m);
    EXPECT_EQ(m.extract_storage, -1);
    EXPECT_EQ(m.butcher_special_type, -1);
    EXPECT_EQ(m.butcher_special_subtype, -1);
    EXPECT_EQ(m.sphere.size(), 1u);
    EXPECT_EQ(raw_test_log_lines(dir), (std::vector<std::string>{"EXTRACT_STORAGE:Unrecognized Item Token: JUG",
                                                                 "Unrecognized Sphere Token: NOPE"}));
}

TEST_F(MaterialParse, ReactionProductWords) {
    materialst m;
    material_parse_test_one("[MATERIAL_REACTION_PRODUCT:TAN_MAT:GLASS_GREEN]"
                            "[MATERIAL_REACTION_PRODUCT:TAN_MAT:CREATURE_MAT:X]"
                            "[MATERIAL_REACTION_PRODUCT:COKE_MAT:COAL]"
                            "[ITEM_REACTION_PRODUCT:BAG_ITEM:BAG:NONE:LOCAL_CREATURE_MAT:SILK]"
                            "[MATERIAL_REACTION_PRODUCT:SEED_MAT:PLANT_MAT:OAK:SEED]",
                            m);
    const material_reaction_productst &p = m.reaction_product;
    EXPECT_EQ(p.id, (std::vector<std::string>{"TAN_MAT", "BAG_ITEM", "SEED_MAT"}));
    EXPECT_EQ(p.item_token, (std::vector<std::string>{"NONE", "BAG", "NONE"}));
    EXPECT_EQ(p.item_subtype_token, (std::vector<std::string>{"NONE", "NONE", "NONE"}));
    EXPECT_EQ(p.material_token[0], (std::vector<std::string>{"GLASS_GREEN", "LOCAL_CREATURE_MAT", "PLANT_MAT"}));
    EXPECT_EQ(p.material_token[1], (std::vector<std::string>{"", "SILK", "OAK"}));
    EXPECT_EQ(p.material_token[2], (std::vector<std::string>{"", "", "SEED"}));
    EXPECT_TRUE(p.item_type.empty());

    material_parse_test_one("[HARDENS_WITH_WATER:WATER][HARDENS_WITH_WATER:INORGANIC:GYPSUM]", m);
    EXPECT_EQ(m.hardens_with_water.token, (std::array<std::string, 3>{"INORGANIC", "GYPSUM", ""}));
}

TEST_F(MaterialParse, SelectionDecidesFlagTokens) {
    EXPECT_EQ(material_parse_test_line("[IS_METAL][PREFIX:x][STONE_NAME:y][NOT_A_TOKEN]", {}),
              (std::vector<std::string>{"IS_METAL", "NOT_A_TOKEN"}));
    materialst a, b;
    a.prefix = "old";
    EXPECT_TRUE(material_parse_test_line("[IS_METAL][PREFIX:NONE][STONE_NAME:flint]", {&a, &b}).empty());
    for (const materialst *m : {&a, &b}) {
        EXPECT_TRUE(flagarray_is_set(m->flags, 47));
        EXPECT_EQ(m->prefix, "");
        EXPECT_EQ(m->stone_name, "flint");
    }
    material_parse_test_line("[PREFIX:cave]", {&b});
    EXPECT_EQ(b.prefix, "cave");
}

// A token without its arguments does not take the next token's text.
TEST_F(MaterialParse, ArgumentsStopAtTheClosingBracket) {
    materialst m;
    EXPECT_TRUE(material_parse_test_one("[STONE_NAME][IS_STONE][MEAT_NAME:a:b][IS_METAL]", m).empty());
    EXPECT_EQ(m.stone_name, "");
    EXPECT_TRUE(flagarray_is_set(m.flags, 60));
    EXPECT_TRUE(flagarray_is_set(m.flags, 47));
    EXPECT_EQ(m.meat_name_singular, "");
    // An open token reads to the end of the line.
    material_parse_test_one("[STONE_NAME:granite", m);
    EXPECT_EQ(m.stone_name, "granite");
}

TEST_F(MaterialParse, HostileTextNeverFails) {
    const std::vector<std::string> lines = {"[",
                                            "[:",
                                            "[]",
                                            "[::::]",
                                            "[DISPLAY_COLOR",
                                            "[DISPLAY_COLOR:::",
                                            "[TILE:'",
                                            "[STATE_NAME:ALL:",
                                            "[MATERIAL_REACTION_PRODUCT:",
                                            "[MATERIAL_REACTION_PRODUCT:A:CREATURE_MAT:",
                                            "[SOLID_DENSITY:-99999999999999]",
                                            "[MULTIPLY_VALUE:-99999999999]",
                                            "[HARDENS_WITH_WATER:PLANT_MAT:X",
                                            std::string(5000, '['),
                                            "[IS_GEM:" + std::string(10000, 'a') + ":b:OVERWRITE_SOLID",
                                            std::string("[PREFIX:\0x]", 11)};
    for (const std::string &line : lines) {
        materialst m;
        material_parse_test_one(line, m);
        material_parse_test_line(line, {});
    }
    SUCCEED();
}
