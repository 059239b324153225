// Material templates: the object parser and its token variant, the finaliser,
// the lookup and the two copies that start a material.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/logs.h"
#include "core/save_helpers.h"
#include "raws/creatures/descriptor.h"
#include "raws/materials/material_template.h"
#include "raws/materials/syndrome.h"
#include "support/raw_text.h"
#include "support/temp_dir.h"
#include "world/world.h"

namespace {

class MaterialTemplate : public ::testing::Test {
protected:
    void SetUp() override { world.raws.clear(); }
    void TearDown() override { world.raws.clear(); }
    void parse(const std::string &text) {
        material_template_parse_object(raw_test_file(text), world.raws.material_templates);
    }
    ScopedWorkDir dir;
};

std::unique_ptr<syndromest> material_template_test_syndrome(const std::string &name) {
    auto s = std::make_unique<syndromest>();
    s->name = name;
    s->affected_class = {"GENERAL_POISON"};
    s->flags = 0x1;
    return s;
}

} // namespace

TEST_F(MaterialTemplate, LaterOfTwoEqualIdsIsFound) {
    parse("[OBJECT:MATERIAL_TEMPLATE]\n"
          "[MATERIAL_TEMPLATE:STONE][MATERIAL_VALUE:1]\n"
          "[MATERIAL_TEMPLATE:METAL][MATERIAL_VALUE:2]\n"
          "[MATERIAL_TEMPLATE:STONE][MATERIAL_VALUE:3]\n");
    // The later definition takes the earlier one's place, so indices stay put.
    ASSERT_EQ(world.raws.material_templates.size(), 2u);
    ASSERT_NE(material_template_find("STONE"), nullptr);
    EXPECT_EQ(material_template_find("STONE")->material_value, 3);
    EXPECT_EQ(world.raws.material_templates[0].get(), material_template_find("STONE"));
    EXPECT_EQ(material_template_find("METAL")->material_value, 2);
    EXPECT_EQ(material_template_find("WOOD"), nullptr);
    EXPECT_EQ(raw_test_log_text(dir), "Duplicate Object: material_template STONE\n");
}

TEST_F(MaterialTemplate, EmptyIdSkipsItsTokensSilently) {
    parse("[MATERIAL_TEMPLATE:A]\n[MATERIAL_TEMPLATE:][NOT_A_TOKEN][MATERIAL_VALUE:9]\n"
          "[MATERIAL_TEMPLATE][IS_METAL]\n[MATERIAL_TEMPLATE:B]");
    ASSERT_EQ(world.raws.material_templates.size(), 2u);
    EXPECT_EQ(world.raws.material_templates[0]->material_value, 1);
    EXPECT_EQ(world.raws.material_templates[1]->id, "B");
    EXPECT_EQ(raw_test_log_text(dir), "");
}

TEST_F(MaterialTemplate, TokensOfTheTemplateVariant) {
    parse("[MATERIAL_TEMPLATE:T][STATE_COLOR:ALL_SOLID:GRAY][STATE_COLOR:LIQUID:RED]\n"
          "[IS_GEM:amber:ambers][SOAP_LEVEL:7][STONE_NAME:flint][STONE_NAME]\n"
          "[PREFIX:x][MULTIPLY_VALUE:2][IS_METAL][UNDIGGABLE]\n"
          "[MATERIAL_TEMPLATE:U][IS_GEM][SOAP_LEVEL:0]\n"
          "[MATERIAL_TEMPLATE:V][IS_GEM:opal:opals:OVERWRITE_SOLID][IS_GEM:jet]\n");
    ASSERT_EQ(world.raws.material_templates.size(), 3u);
    const material_templatest &t = *world.raws.material_templates[0];
    EXPECT_EQ(t.state_color_token, (std::array<std::string, 6>{"GRAY", "RED", "", "GRAY", "GRAY", "GRAY"}));
    EXPECT_TRUE(flagarray_is_set(t.flags, 48));
    EXPECT_EQ(t.gem_name_singular, "amber");
    EXPECT_EQ(t.gem_name_plural, "ambers");
    EXPECT_EQ(t.soap_level, 3);
    EXPECT_EQ(t.stone_name, ""); // an empty argument empties it
    EXPECT_EQ(t.material_value, 1);
    EXPECT_TRUE(flagarray_is_set(t.flags, 47));
    EXPECT_TRUE(flagarray_is_set(t.flags, 61));
    const material_templatest &u = *world.raws.material_templates[1];
    EXPECT_TRUE(flagarray_is_set(u.flags, 48));
    EXPECT_EQ(u.soap_level, 1);
    const material_templatest &v = *world.raws.material_templates[2];
    EXPECT_EQ(v.state_name[material_state_pressed], "opal");
    EXPECT_EQ(v.gem_name_singular, "jet");
    EXPECT_EQ(v.gem_name_plural, "");
    EXPECT_EQ(raw_test_log_lines(dir),
              (std::vector<std::string>{"TUnrecognized Material Template Token: PREFIX",
                                        "TUnrecognized Material Template Token: MULTIPLY_VALUE"}));
}

TEST_F(MaterialTemplate, FinaliseUnderItsHeader) {
    auto color = std::make_unique<descriptor_colorst>();
    color->id = "RED";
    world.raws.descriptors.colors.push_back(std::move(color));
    auto pattern = std::make_unique<descriptor_patternst>();
    pattern->id = "RED";
    world.raws.descriptors.patterns.push_back(std::move(pattern));
    parse("[MATERIAL_TEMPLATE:GOOD][STATE_COLOR:ALL:RED][POWDER_DYE:RED][MATERIAL_REACTION_PRODUCT:P:ASH]\n"
          "[MATERIAL_TEMPLATE:BAD][STATE_COLOR:LIQUID:PUCE][POWDER_DYE:PUCE]\n");
    material_template_finalize();
    const material_templatest &good = *world.raws.material_templates[0];
    EXPECT_EQ(good.state_color, (std::array<int32_t, 6>{0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(good.powder_dye, 0);
    EXPECT_TRUE(flagarray_is_set(good.flags, 33));
    EXPECT_EQ(good.reaction_product.material_type, std::vector<int16_t>{9});
    const material_templatest &bad = *world.raws.material_templates[1];
    EXPECT_EQ(bad.powder_dye, -1);
    EXPECT_FALSE(flagarray_is_set(bad.flags, 33));
    EXPECT_TRUE(bad.state_color_token[material_state_liquid].empty());
    EXPECT_TRUE(bad.powder_dye_token.empty());
    EXPECT_EQ(raw_test_log_lines(dir),
              (std::vector<std::string>{"*** Error(s) finalizing the material template BAD",
                                        "Unrecognized Color Token in Material Template: PUCE"}));
    EXPECT_TRUE(errorlog_pending_header.empty());
}

TEST_F(MaterialTemplate, CopyFromTemplateOwnsItsSyndromes) {
    parse("[MATERIAL_TEMPLATE:SKIN][STATE_NAME:ALL:skin][IS_GEM:a:b][ITEMS_LEATHER][SOAP_LEVEL:2]\n"
          "[MATERIAL_REACTION_PRODUCT:TAN_MAT:LOCAL_CREATURE_MAT:LEATHER][MELTING_POINT:10500]\n");
    material_templatest &t = *world.raws.material_templates[0];
    t.syndromes.push_back(material_template_test_syndrome("rash"));
    t.syndromes.push_back(material_template_test_syndrome("itch"));
    materialst m;
    m.id = "SKIN";
    m.prefix = "cave";
    m.category_index[4] = 12;
    m.syndromes.push_back(material_template_test_syndrome("old"));
    m.flags.bits.resize(4);
    material_copy_from(m, t);
    EXPECT_EQ(m.id, "SKIN");
    EXPECT_EQ(m.prefix, "cave");
    EXPECT_EQ(m.category_index[4], 12);
    EXPECT_EQ(m.state_name[material_state_gas], "skin");
    EXPECT_EQ(m.gem_name_plural, "b");
    EXPECT_EQ(m.flags.bits, t.flags.bits);
    EXPECT_EQ(m.soap_level, 2);
    EXPECT_EQ(m.melting_point, 10500);
    EXPECT_EQ(m.reaction_product.material_token[1], std::vector<std::string>{"LEATHER"});
    ASSERT_EQ(m.syndromes.size(), 2u);
    EXPECT_EQ(m.syndromes[0]->name, "rash");
    EXPECT_EQ(m.syndromes[1]->name, "itch");
    EXPECT_EQ(m.syndromes[1]->affected_class, std::vector<std::string>{"GENERAL_POISON"});
    EXPECT_NE(m.syndromes[0].get(), t.syndromes[0].get());
    t.syndromes.clear();
    t.reaction_product.id.clear();
    EXPECT_EQ(m.syndromes[0]->name, "rash");
    EXPECT_EQ(m.reaction_product.id, std::vector<std::string>{"TAN_MAT"});
}

TEST_F(MaterialTemplate, CopyFromMaterialLeavesGemStoneAndSyndromes) {
    materialst source;
    source.id = "BLOOD";
    source.prefix = "frost";
    source.gem_name_singular = "gem";
    source.stone_name = "stone";
    source.state_name[material_state_liquid] = "ichor";
    source.reaction_class = {"X"};
    flagarray_set(source.flags, 1);
    source.syndromes.push_back(material_template_test_syndrome("venom"));
    materialst copy;
    copy.id = "ICHOR";
    material_copy_from_material(copy, source);
    EXPECT_EQ(copy.id, "ICHOR");
    EXPECT_EQ(copy.prefix, "frost");
    EXPECT_EQ(copy.gem_name_singular, "");
    EXPECT_EQ(copy.stone_name, "");
    EXPECT_TRUE(copy.syndromes.empty());
    EXPECT_EQ(copy.state_name[material_state_liquid], "ichor");
    EXPECT_EQ(copy.reaction_class, std::vector<std::string>{"X"});
    EXPECT_TRUE(flagarray_is_set(copy.flags, 1));
    material_copy_from_material(copy, copy);
    EXPECT_EQ(copy.prefix, "frost");
}

TEST_F(MaterialTemplate, HostileFilesNeverFail) {
    const std::vector<std::string> texts = {"",
                                            "[",
                                            "[MATERIAL_TEMPLATE",
                                            "[MATERIAL_TEMPLATE:",
                                            "[MATERIAL_TEMPLATE:A][",
                                            "[MATERIAL_TEMPLATE:A][]][:]",
                                            "[MATERIAL_TEMPLATE:A][IS_GEM:",
                                            "[MATERIAL_TEMPLATE:A][SOAP_LEVEL:99999999999999][MAX_EDGE:-99999999999]",
                                            "[MATERIAL_TEMPLATE:A]" + std::string(20000, '['),
                                            "[MATERIAL_TEMPLATE:A][STATE_COLOR:ALL:" + std::string(20000, ':')};
    for (const std::string &text : texts) {
        material_template_parse_object(raw_test_file(text), world.raws.material_templates);
        material_template_parse_object({text}, world.raws.material_templates);
    }
    material_template_finalize();
    SUCCEED();
}
