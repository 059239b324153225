#include <gtest/gtest.h>

#include "raws/creatures/body_detail_plan.h"
#include "support/raw_text.h"
#include "raws/loader/raw_lint.h"

using Lines = std::vector<std::string>;

namespace {

struct DetailPlanTest : ::testing::Test {
    ScopedWorkDir dir;
    std::vector<std::unique_ptr<body_detail_planst>> plans;
    const body_detail_planst &parse(const std::string &tokens) {
        plans.clear();
        body_detail_plan_parse_object(raw_test_file("[OBJECT:BODY_DETAIL_PLAN]\n[BODY_DETAIL_PLAN:P]" + tokens), plans);
        return *plans.at(0);
    }
};

} // namespace

TEST_F(DetailPlanTest, LayerRows) {
    struct Case {
        const char *token;
        uint8_t over;
    } cases[] = {{"BP_LAYERS", 1}, {"BP_LAYERS_UNDER", 0}, {"BP_LAYERS_OVER", 1}};
    for (const Case &c : cases) {
        const body_detail_planst &p = parse(std::string("[") + c.token + ":BY_CATEGORY:BODY:SKIN:1:FAT:5:MUSCLE:25]");
        EXPECT_EQ(p.layer_tissues, (Lines{"SKIN", "FAT", "MUSCLE"})) << c.token;
        EXPECT_EQ(p.layer_thicknesses, (std::vector<int32_t>{1, 5, 25})) << c.token;
        EXPECT_EQ(p.layer_selector_kinds, (std::vector<int16_t>{2, 2, 2})) << c.token;
        EXPECT_EQ(p.layer_selector_values, (Lines{"BODY", "BODY", "BODY"})) << c.token;
        EXPECT_EQ(p.layer_over, (std::vector<uint8_t>(3, c.over))) << c.token;
        EXPECT_EQ(p.layer_positions, (std::vector<int16_t>(3, -1))) << c.token;
        EXPECT_EQ(p.layer_relation_types, (std::vector<int16_t>(3, -1))) << c.token;
        EXPECT_EQ(p.layer_relation_target_values, Lines(3)) << c.token;
    }
    EXPECT_EQ(raw_test_log_lines(dir), Lines{});
}

TEST_F(DetailPlanTest, PositionsAndRelationsRefineTheLastLayer) {
    const body_detail_planst &p = parse("[BP_LAYERS:BY_TOKEN:EYE:FRONT:LENS:1:FRONT:LID:2:AROUND:BY_TOKEN:HEAD]\n"
                                        "[BP_LAYERS:BY_TYPE:SIGHT:WINDOW:3:AROUND:NOWHERE:TEAR:4:CLEANED_BY:TOKEN]\n"
                                        "[BP_LAYERS_UNDER:BY_TOKEN:EYE:BOTTOM:GOO]");
    EXPECT_EQ(p.layer_tissues, (Lines{"LENS", "LID", "WINDOW", "TEAR"}));
    // The leading FRONT found no row; BOTTOM in the last token refines the
    // previous token's last row.
    EXPECT_EQ(p.layer_positions, (std::vector<int16_t>{0, -1, -1, 6}));
    EXPECT_EQ(p.layer_relation_types, (std::vector<int16_t>{-1, 0, -1, -1}));
    EXPECT_EQ(p.layer_relation_target_kinds, (std::vector<int16_t>{-1, 1, -1, -1}));
    EXPECT_EQ(p.layer_relation_target_values, (Lines{"", "HEAD", "", ""}));
    EXPECT_EQ(p.layer_selector_kinds, (std::vector<int16_t>{1, 1, 0, 0}));
    EXPECT_EQ(raw_test_log_lines(dir), Lines{}); // words inside the lists never log
}

TEST_F(DetailPlanTest, LayerBudget) {
    std::string tokens = "[BP_LAYERS:BY_TOKEN:X";
    for (int i = 0; i < 1005; ++i)
        tokens += ":T:1";
    tokens += "][ADD_TISSUE:BONE:BONE_TEMPLATE]";
    const body_detail_planst &p = parse(tokens);
    EXPECT_EQ(p.layer_tissues.size(), 1000u);
    EXPECT_EQ(p.add_tissue_names, Lines{"BONE"}); // reading goes on after the cut list
}

TEST_F(DetailPlanTest, Relsizes) {
    struct Case {
        const char *fields;
        std::vector<int32_t> want;
        Lines log;
    } cases[] = {
        {"BY_TOKEN:UB:0", {1}, {}},
        {"BY_TOKEN:UB:2000", {2000}, {}},
        {"BY_TOKEN:UB:300000000", {100000000}, {}},
        {"BY_TOKEN:UB", {}, {}},
        {"BY_TOKEN", {}, {"P: BP_RELSIZE needs 2 tokens: BY_TOKEN:"}},
        {"BY_WHAT:UB:10", {}, {"Unrecognized Body Part Group Token: BY_WHAT"}},
    };
    for (const Case &c : cases) {
        ScopedWorkDir local;
        const body_detail_planst &p = parse(std::string("[BP_RELSIZE:") + c.fields + "]");
        EXPECT_EQ(p.relsizes, c.want) << c.fields;
        EXPECT_EQ(p.relsize_selector_kinds.size(), c.want.size()) << c.fields;
        EXPECT_EQ(raw_test_log_lines(local), c.log) << c.fields;
    }
}

TEST_F(DetailPlanTest, FieldCountsAndLookups) {
    struct Case {
        const char *token;
        Lines log;
        size_t materials, tissues, positions, relations;
    } cases[] = {
        {"[ADD_MATERIAL:SKIN:SKIN_TEMPLATE]", {}, 1, 0, 0, 0},
        {"[ADD_MATERIAL:SKIN]", {"P: ADD_MATERIAL needs 2 tokens: SKIN:"}, 0, 0, 0, 0},
        {"[ADD_TISSUE]", {"P: ADD_TISSUE needs 2 tokens: :"}, 0, 0, 0, 0},
        {"[BP_POSITION:BY_TOKEN:EYE:FRONT]", {}, 0, 0, 1, 0},
        {"[BP_POSITION:BY_TOKEN:EYE]", {"P: BP_POSITION needs 3 tokens: BY_TOKEN:EYE:"}, 0, 0, 0, 0},
        {"[BP_POSITION:BY_FOO:EYE:MIDDLE]",
         {"Unrecognized Body Part Group Token: BY_FOO", "Unrecognized Body Part Position Token: MIDDLE"},
         0,
         0,
         0,
         0},
        {"[BP_RELATION:BY_TOKEN:EYELID:AROUND:BY_TOKEN:EYE:50]", {}, 0, 0, 0, 1},
        {"[BP_RELATION:BY_TOKEN:EYELID:ATOP:BY_TOKEN:EYE:50]",
         {"Unrecognized Body Part Relation Token: ATOP"},
         0,
         0,
         0,
         0},
        {"[BP_RELATION:BY_TOKEN:EYELID:AROUND:BY_TOKEN]",
         {"P: BP_RELATION needs 6 tokens: BY_TOKEN:EYELID:AROUND:BY_TOKEN::"},
         0,
         0,
         0,
         0},
        {"[BP_LAYERS:BY_TOKEN]", {"P: BP_LAYERS needs 2 tokens: BY_TOKEN:"}, 0, 0, 0, 0},
        {"[BP_LAYERS:BYTOKN:X:SKIN:1]", {"Unrecognized Body Part Group Token: BYTOKN"}, 0, 0, 0, 0},
        {"[SKIN_COLOR:RED]", {"P:Unrecognized Body Detail Plan Token: SKIN_COLOR"}, 0, 0, 0, 0},
    };
    for (const Case &c : cases) {
        ScopedWorkDir local;
        const body_detail_planst &p = parse(c.token);
        EXPECT_EQ(raw_test_log_lines(local), c.log) << c.token;
        EXPECT_EQ(p.add_material_names.size(), c.materials) << c.token;
        EXPECT_EQ(p.add_tissue_templates.size(), c.tissues) << c.token;
        EXPECT_EQ(p.positions.size(), c.positions) << c.token;
        EXPECT_EQ(p.relation_extents.size(), c.relations) << c.token;
        EXPECT_TRUE(p.layer_tissues.empty()) << c.token;
    }
    const body_detail_planst &p = parse("[BP_RELATION:BY_CATEGORY:LID:CLEANS:BY_TYPE:SIGHT:70000]");
    EXPECT_EQ(p.relation_selector_kinds[0], 2);
    EXPECT_EQ(p.relation_selector_values[0], "LID");
    EXPECT_EQ(p.relation_types[0], 6);
    EXPECT_EQ(p.relation_target_kinds[0], 0);
    EXPECT_EQ(p.relation_target_values[0], "SIGHT");
    EXPECT_EQ(p.relation_extents[0], 32767);
}

TEST_F(DetailPlanTest, EmptyIdLeavesNoCurrentPlan) {
    const std::string text = "[BODY_DETAIL_PLAN:A][ADD_TISSUE:HAIR:HAIR_T]\n"
                             "[BODY_DETAIL_PLAN:][ADD_TISSUE:FUR:FUR_T][NONSENSE]\n"
                             "[BODY_DETAIL_PLAN:B][ADD_TISSUE:HORN:HORN_T]";
    body_detail_plan_parse_object(raw_test_file(text), plans);
    ASSERT_EQ(plans.size(), 2u);
    EXPECT_EQ(plans[0]->add_tissue_names, Lines{"HAIR"});
    EXPECT_EQ(plans[1]->add_tissue_names, Lines{"HORN"});
    EXPECT_EQ(raw_test_log_lines(dir), Lines{});

    ScopedWorkDir lint;
    plans.clear();
    raw_lint_line_numbers = true;
    raw_current_line_numbers = {0, 1, 2, 3};
    body_detail_plan_parse_object(raw_test_file(text + "[BP_POSITION:BY_TOKEN]"), plans);
    raw_lint_line_numbers = false;
    raw_current_line_numbers.clear();
    EXPECT_EQ(raw_test_log_lines(lint),
              (Lines{"BODY_DETAIL_PLAN with an empty token: ignored until the next object (line 2)",
                     "B: BP_POSITION needs 3 tokens: BY_TOKEN:: (line 3)"}));
}
