#include "raws/creatures/tissue.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/logs.h"
#include "core/string_helpers.h"
#include "raws/creatures/creature_raw.h"
#include "raws/creatures/descriptor.h"
#include "raws/loader/raw_lint.h"
#include "support/creature_list.h"
#include "support/raw_text.h"
#include "world/world.h"

using Lines = std::vector<std::string>;
using MaterialTokens = std::array<std::string, 3>;

namespace {

class TissueTest : public ::testing::Test {
protected:
    void SetUp() override { world.raws.clear(); }
    void TearDown() override {
        world.raws.clear();
        raw_lint_line_numbers = false;
        raw_current_line_numbers.clear();
        errorlog_pending_header.clear();
    }

    // Applies the tokens of one line to tissue, as the creature parser does;
    // the names of the tokens that were not tissue tokens.
    template <typename T, typename Parse> Lines apply(T &tissue, const std::string &line, Parse parse) {
        Lines unknown;
        for (int32_t pos = 0; pos < static_cast<int32_t>(line.size()); ++pos) {
            if (line[static_cast<size_t>(pos)] != '[')
                continue;
            std::string token;
            if (token_read_next_field(token, line, pos, ':') && !parse(tissue, token, pos, line, 1))
                unknown.push_back(token);
        }
        return unknown;
    }
    Lines own(tissue_rawst &tissue, const std::string &line) { return apply(tissue, line, tissue_parse_definition); }
    Lines templ(tissue_templatest &tissue, const std::string &line) {
        return apply(tissue, line, tissue_template_parse_token);
    }

    const std::vector<std::unique_ptr<tissue_templatest>> &read_templates(const std::string &text) {
        tissue_template_parse_object(raw_test_file("tissue_template_test\n[OBJECT:TISSUE_TEMPLATE]\n" + text),
                                     world.raws.tissue_templates);
        return world.raws.tissue_templates;
    }

    ScopedWorkDir dir;
};

} // namespace

TEST_F(TissueTest, NewRecordsHoldTheirDefaults) {
    const tissue_rawst t;
    EXPECT_EQ(t.flags.byte_count(), 3);
    EXPECT_EQ(t.mat_type, -1);
    EXPECT_EQ(t.mat_index, -1);
    EXPECT_EQ(t.relative_thickness, 1);
    EXPECT_EQ(t.tissue_shape, 0);
    EXPECT_EQ(t.custom_shape_id, -1);
    EXPECT_EQ(t.subordinate_tissue_id, -1);
    EXPECT_EQ(t.heatdam_point, 60001);
    EXPECT_EQ(t.spec_heat, 60001);
    const tissue_templatest tt;
    EXPECT_EQ(tt.flags.byte_count(), 3);
    EXPECT_EQ(tt.relative_thickness, 1);
    EXPECT_EQ(tt.custom_shape_id, -1);
}

TEST_F(TissueTest, Names) {
    struct Case {
        std::string line;
        std::string singular, plural; // of a creature's tissue
        std::string template_plural;  // of a template
    } cases[] = {
        {"[TISSUE_NAME:skin:STP]", "skin", "skins", "STP"},
        {"[TISSUE_NAME:skin:NP]", "skin", "skin", "NP"},
        {"[TISSUE_NAME:tooth:teeth]", "tooth", "teeth", "teeth"},
        {"[TISSUE_NAME]", "old", "olds", "olds"},
    };
    for (const Case &c : cases) {
        tissue_rawst t;
        t.tissue_name_singular = "old";
        t.tissue_name_plural = "olds";
        EXPECT_EQ(own(t, c.line), Lines{}) << c.line;
        EXPECT_EQ(t.tissue_name_singular, c.singular) << c.line;
        EXPECT_EQ(t.tissue_name_plural, c.plural) << c.line;
        tissue_templatest tt;
        tt.tissue_name_singular = "old";
        tt.tissue_name_plural = "olds";
        templ(tt, c.line);
        EXPECT_EQ(tt.tissue_name_plural, c.template_plural) << c.line;
    }
    EXPECT_EQ(raw_test_log_lines(dir), Lines{});

    // One field: a line, and both names as they were.
    tissue_rawst t;
    t.id = "SKIN";
    t.tissue_name_singular = "old";
    own(t, "[TISSUE_NAME:hide]");
    EXPECT_EQ(t.tissue_name_singular, "old");
    EXPECT_EQ(t.tissue_name_plural, "");
    tissue_templatest tt;
    tt.id = "HAIR";
    templ(tt, "[TISSUE_NAME:hair]");
    EXPECT_EQ(raw_test_log_lines(dir), (Lines{"Tissue Definition SKIN:hide missing plural string",
                                              "Tissue Template HAIR:hair missing plural string"}));
}

TEST_F(TissueTest, MaterialFields) {
    struct Case {
        std::string line;
        MaterialTokens want;
    } cases[] = {
        {"[TISSUE_MATERIAL:AMBER]", {"AMBER", "", ""}},
        {"[TISSUE_MATERIAL:LOCAL_CREATURE_MAT:SKIN]", {"LOCAL_CREATURE_MAT", "SKIN", ""}},
        {"[TISSUE_MATERIAL:CREATURE_MAT:TOAD:SKIN]", {"CREATURE_MAT", "TOAD", "SKIN"}},
        {"[TISSUE_MATERIAL:PLANT_MAT:REED:FIBER]", {"PLANT_MAT", "REED", "FIBER"}},
        // Incomplete: nothing changes.
        {"[TISSUE_MATERIAL:CREATURE_MAT:TOAD]", {"OLD", "A", "B"}},
        {"[TISSUE_MATERIAL:INORGANIC]", {"OLD", "A", "B"}},
        {"[TISSUE_MATERIAL]", {"OLD", "A", "B"}},
        // The next token is no field of this one.
        {"[TISSUE_MATERIAL:INORGANIC][SCARS]", {"OLD", "A", "B"}},
    };
    for (const Case &c : cases) {
        tissue_rawst t;
        t.tissue_material_tokens = {"OLD", "A", "B"};
        EXPECT_EQ(own(t, c.line), Lines{}) << c.line;
        EXPECT_EQ(t.tissue_material_tokens, c.want) << c.line;
    }
    tissue_rawst t;
    own(t, "[TISSUE_MATERIAL:INORGANIC][SCARS]");
    EXPECT_TRUE(flagarray_is_set(t.flags, tissue_flag_scars));
}

TEST_F(TissueTest, NumbersShapesStatesAndFlags) {
    tissue_rawst t;
    EXPECT_EQ(own(t, "[RELATIVE_THICKNESS:-3][HEALING_RATE:100][VASCULAR:5][PAIN_RECEPTORS:50][INSULATION:70000]"
                     "[SUBORDINATE_TO_TISSUE:FAT][TISSUE_MAT_STATE:SOLID_PASTE][THICKENS_ON_STRENGTH][SPLINTABLE]"
                     "[CONNECTS][WINGS][VASCULAR]"),
              (Lines{"WINGS"}));
    EXPECT_EQ(t.relative_thickness, -3); // numbers are not clamped
    EXPECT_EQ(t.healing_rate, 100);
    EXPECT_EQ(t.vascular, 5); // a missing field keeps the value
    EXPECT_EQ(t.pain_receptors, 50);
    EXPECT_EQ(t.insulation, static_cast<int16_t>(70000));
    EXPECT_EQ(t.subordinate_to_tissue, "FAT");
    EXPECT_EQ(t.tissue_mat_state, 4);
    EXPECT_EQ(t.flags.bits, (std::vector<uint8_t>{0x01, 0x40, 0x20}));

    struct Case {
        std::string line;
        int16_t shape;
        std::string custom;
    } cases[] = {
        {"[TISSUE_SHAPE:SCALES]", 3, ""}, {"[TISSUE_SHAPE:CUSTOM:SPIRAL]", 4, "SPIRAL"},
        {"[TISSUE_SHAPE:CUSTOM]", 0, ""}, {"[TISSUE_SHAPE:CUSTOM][SCARS]", 0, ""},
        {"[TISSUE_SHAPE:BLOB]", -1, ""},  {"[TISSUE_SHAPE]", 2, ""},
    };
    for (const Case &c : cases) {
        tissue_rawst s;
        s.tissue_shape = 2;
        own(s, c.line);
        EXPECT_EQ(s.tissue_shape, c.shape) << c.line;
        EXPECT_EQ(s.custom_shape_token, c.custom) << c.line;
    }
    tissue_templatest tt;
    templ(tt, "[TISSUE_MAT_STATE:FOAM]");
    EXPECT_EQ(tt.tissue_mat_state, -1);
    EXPECT_EQ(raw_test_log_lines(dir),
              (Lines{"Unrecognized Tissue Shape Token: BLOB", "Unrecognized Material State Token: FOAM"}));
}

TEST_F(TissueTest, CopiesTakeAllButIdPluralAndTemperatures) {
    tissue_rawst source;
    source.id = "SKIN";
    own(source, "[TISSUE_NAME:skin:STP][TISSUE_MATERIAL:LOCAL_CREATURE_MAT:SKIN][RELATIVE_THICKNESS:4]"
                "[HEALING_RATE:7][VASCULAR:2][PAIN_RECEPTORS:9][INSULATION:3][TISSUE_SHAPE:CUSTOM:SPIRAL]"
                "[SUBORDINATE_TO_TISSUE:FAT][TISSUE_MAT_STATE:LIQUID][SCARS]");
    source.mat_type = 19;
    source.mat_index = 2;
    source.custom_shape_id = 5;
    source.subordinate_tissue_id = 1;
    source.heatdam_point = 10000;

    tissue_rawst copy;
    copy.id = "HIDE";
    copy.tissue_name_plural = "stale";
    copy.copy_from_tissue(source);
    EXPECT_EQ(copy.id, "HIDE");
    EXPECT_EQ(copy.tissue_name_singular, "skin");
    EXPECT_EQ(copy.tissue_name_plural, "");
    EXPECT_EQ(copy.tissue_material_tokens, (MaterialTokens{"LOCAL_CREATURE_MAT", "SKIN", ""}));
    EXPECT_EQ(copy.mat_type, 19);
    EXPECT_EQ(copy.mat_index, 2);
    EXPECT_EQ(copy.relative_thickness, 4);
    EXPECT_EQ(copy.healing_rate, 7);
    EXPECT_EQ(copy.vascular, 2);
    EXPECT_EQ(copy.pain_receptors, 9);
    EXPECT_EQ(copy.insulation, 3);
    EXPECT_EQ(copy.tissue_shape, 4);
    EXPECT_EQ(copy.custom_shape_token, "SPIRAL");
    EXPECT_EQ(copy.custom_shape_id, 5);
    EXPECT_EQ(copy.subordinate_to_tissue, "FAT");
    EXPECT_EQ(copy.subordinate_tissue_id, 1);
    EXPECT_EQ(copy.tissue_mat_state, 1);
    EXPECT_EQ(copy.flags.bits, source.flags.bits);
    EXPECT_EQ(copy.heatdam_point, 60001);

    // The copy owns its values: changing the source leaves it alone.
    flagarray_set(source.flags, tissue_flag_hear);
    source.tissue_material_tokens[1] = "BONE";
    EXPECT_FALSE(flagarray_is_set(copy.flags, tissue_flag_hear));
    EXPECT_EQ(copy.tissue_material_tokens[1], "SKIN");

    // A value copy of a whole tissue (a caste copy) is independent too.
    tissue_rawst value = copy;
    flagarray_set(copy.flags, tissue_flag_sight);
    EXPECT_FALSE(flagarray_is_set(value.flags, tissue_flag_sight));

    tissue_templatest templ_source;
    templ_source.id = "HAIR_TEMPLATE";
    templ(templ_source, "[TISSUE_NAME:hair:hairs][TISSUE_MATERIAL:LOCAL_CREATURE_MAT:HAIR][TISSUE_SHAPE:STRANDS]"
                        "[INSULATION:100][STYLEABLE]");
    tissue_rawst from_template;
    from_template.id = "HAIR";
    from_template.subordinate_tissue_id = 6;
    from_template.copy_from_template(templ_source);
    EXPECT_EQ(from_template.id, "HAIR");
    EXPECT_EQ(from_template.tissue_name_singular, "hair");
    EXPECT_EQ(from_template.tissue_name_plural, "");
    EXPECT_EQ(from_template.tissue_shape, 1);
    EXPECT_EQ(from_template.insulation, 100);
    EXPECT_EQ(from_template.subordinate_tissue_id, 6); // a template has none to give
    EXPECT_TRUE(flagarray_is_set(from_template.flags, tissue_flag_styleable));
}

TEST_F(TissueTest, TemplateObjects) {
    raw_lint_line_numbers = true;
    raw_current_line_numbers = {100, 101, 102, 103, 104, 105, 106, 107};
    const auto &store = read_templates("[TISSUE_TEMPLATE:SKIN_TEMPLATE]\n"
                                       "  [TISSUE_NAME:skin:NP][SCARS][GLOW:3]\n"
                                       "[TISSUE_TEMPLATE]\n"
                                       "[SCARS][NOT_READ]\n"
                                       "[TISSUE_TEMPLATE:BONE_TEMPLATE][TISSUE_NAME:bone][STRUCTURAL]\n");
    ASSERT_EQ(store.size(), 2u);
    EXPECT_EQ(store[0]->id, "SKIN_TEMPLATE");
    EXPECT_EQ(store[0]->tissue_name_plural, "NP");
    EXPECT_TRUE(flagarray_is_set(store[0]->flags, tissue_flag_scars));
    EXPECT_EQ(store[1]->id, "BONE_TEMPLATE");
    EXPECT_TRUE(flagarray_is_set(store[1]->flags, tissue_flag_structural));
    EXPECT_EQ(raw_test_log_lines(dir),
              (Lines{"SKIN_TEMPLATE:Unrecognized Tissue Template Token: GLOW (line 104)",
                     "TISSUE_TEMPLATE with an empty token: ignored until the next object (line 105)",
                     "Tissue Template BONE_TEMPLATE:bone missing plural string (line 107)"}));
}

TEST_F(TissueTest, TemplateFinalisation) {
    creature_rawst &toad = test_add_creature(world.raws.creatures, "TOAD");
    auto skin = std::make_unique<materialst>();
    skin->id = "SKIN";
    toad.materials.push_back(std::move(skin));
    auto shape = std::make_unique<descriptor_shapest>();
    shape->id = "SPIRAL";
    world.raws.descriptors.shapes.push_back(std::move(shape));

    read_templates("[TISSUE_TEMPLATE:LOCAL][TISSUE_MATERIAL:LOCAL_CREATURE_MAT:SKIN][TISSUE_SHAPE:CUSTOM:NOWHERE]\n"
                   "[TISSUE_TEMPLATE:GOOD][TISSUE_MATERIAL:CREATURE_MAT:TOAD:SKIN][TISSUE_SHAPE:CUSTOM:SPIRAL]\n"
                   "[TISSUE_TEMPLATE:BAD][TISSUE_MATERIAL:CREATURE_MAT:TOAD:HORN][TISSUE_SHAPE:CUSTOM:NOWHERE]\n"
                   "[TISSUE_TEMPLATE:AMBER][TISSUE_MATERIAL:AMBER]\n");
    const auto &store = world.raws.tissue_templates;
    ASSERT_EQ(store.size(), 4u);
    store[0]->mat_type = 5;
    tissue_templates_finalize();

    // A local material waits for its user, custom shape token and all.
    EXPECT_EQ(store[0]->mat_type, -1);
    EXPECT_EQ(store[0]->mat_index, -1);
    EXPECT_EQ(store[0]->custom_shape_token, "NOWHERE");
    EXPECT_EQ(store[0]->tissue_shape, 4);

    EXPECT_EQ(store[1]->mat_type, 19);
    EXPECT_EQ(store[1]->mat_index, 0);
    EXPECT_EQ(store[1]->custom_shape_id, 0);
    EXPECT_EQ(store[1]->tissue_shape, 4);
    EXPECT_EQ(store[1]->custom_shape_token, "");

    EXPECT_EQ(store[2]->mat_type, 19); // the creature's first material
    EXPECT_EQ(store[2]->custom_shape_id, -1);
    EXPECT_EQ(store[2]->tissue_shape, 0);
    EXPECT_EQ(store[2]->custom_shape_token, "");

    EXPECT_EQ(store[3]->mat_type, 1);
    EXPECT_EQ(errorlog_pending_header, "");
    EXPECT_EQ(raw_test_log_lines(dir), (Lines{"*** Error(s) finalizing the template BAD",
                                              "undefined creature material set to default: TOAD HORN",
                                              "Custom tissue shape not found: NOWHERE"}));
}
