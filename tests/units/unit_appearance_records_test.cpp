#include <gtest/gtest.h>

#include "units/unit_appearance_fixture.h"

namespace {

using arec_test_amt = appearance_modifier_type;

} // namespace

class UnitAppearanceRecordsTest : public UnitAppearanceFixture {};

TEST_F(UnitAppearanceRecordsTest, ValuesAtTheBandEdgesScoreImportanceOnce) {
    // d2 = 95 and d3 = 105 by default.
    struct casest {
        int32_t value;
        int32_t score; // -1: no record
    };
    const casest cases[] = {{95, 3000}, {105, 3000}, {96, -1}, {104, -1}, {94, 6000}, {107, 9000}};
    for (const casest &c : cases) {
        caste->body_appearance_modifiers.clear();
        ctx.body_modifier_values.clear();
        add_body(arec_test_amt::WRINKLY, 3000, c.value);
        ctx.build_descriptions();
        if (c.score < 0) {
            EXPECT_TRUE(ctx.descriptions.empty()) << c.value;
            continue;
        }
        ASSERT_EQ(ctx.descriptions.size(), 1u) << c.value;
        EXPECT_EQ(ctx.descriptions[0]->kind, DESCRIPTION_BODY);
        ASSERT_EQ(ctx.descriptions[0]->body_scores.size(), 1u);
        EXPECT_EQ(ctx.descriptions[0]->body_scores[0], c.score) << c.value;
    }
}

TEST_F(UnitAppearanceRecordsTest, OnlyScoresOfTwoThousandOpenRecords) {
    add_body(arec_test_amt::WRINKLY, 1999, 95);
    ctx.build_descriptions();
    EXPECT_TRUE(ctx.descriptions.empty());

    caste->body_appearance_modifiers.clear();
    ctx.body_modifier_values.clear();
    add_body(arec_test_amt::WRINKLY, 10000, 95);
    ctx.build_descriptions();
    ASSERT_EQ(ctx.descriptions.size(), 1u);
    EXPECT_EQ(ctx.descriptions[0]->body_scores[0], 10000);
}

TEST_F(UnitAppearanceRecordsTest, BuildRecordsTakeWeakMeasuresAndScoresCountTheBuild) {
    const int32_t height = add_body(arec_test_amt::HEIGHT, 2000, 95);
    const int32_t broad = add_body(arec_test_amt::BROADNESS, 1, 95);
    add_body(arec_test_amt::WRINKLY, 1999, 95); // a body record would not take it
    ctx.muscle = -3;
    ctx.fat = 2;
    ctx.build_descriptions();
    ASSERT_EQ(ctx.descriptions.size(), 1u);
    const appearance_descriptionst &r = *ctx.descriptions[0];
    EXPECT_EQ(r.kind, DESCRIPTION_BUILD);
    EXPECT_EQ(r.body_modifiers, (std::vector<int32_t>{height, broad}));
    // importance x 1, plus importance x max(|muscle|, |fat|).
    EXPECT_EQ(r.body_scores, (std::vector<int32_t>{2000 + 6000, 1 + 3}));
}

TEST_F(UnitAppearanceRecordsTest, AFourthModifierOfOnePartOpensItsOwnRecord) {
    const arec_test_amt types[] = {arec_test_amt::WRINKLY, arec_test_amt::CONVEX, arec_test_amt::THICKNESS,
                                   arec_test_amt::DENSE};
    const int32_t importance[] = {5000, 4000, 3000, 2500};
    for (int i = 0; i < 4; ++i)
        add_bp(types[i], importance[i], 95, {{head, 0}});
    ctx.build_descriptions();
    ASSERT_EQ(ctx.descriptions.size(), 2u);
    EXPECT_EQ(ctx.descriptions[0]->bp_modifiers, (std::vector<int32_t>{0, 1, 2}));
    EXPECT_EQ(ctx.descriptions[0]->bp_scores, (std::vector<int32_t>{5000, 4000, 3000}));
    EXPECT_EQ(ctx.descriptions[1]->bp_modifiers, (std::vector<int32_t>{3}));

    // Below 2,000 the fourth stays untold.
    caste->bp_appearance_modifiers[3]->importance = 1999;
    ctx.build_descriptions();
    EXPECT_EQ(ctx.descriptions.size(), 1u);
}

TEST_F(UnitAppearanceRecordsTest, RecordsGroupByPartsNounAndKind) {
    add_bp(arec_test_amt::WRINKLY, 5000, 95, {{head, 0}});
    add_bp(arec_test_amt::HIGH_CHEEKBONES, 4000, 95, {{head, 0}});
    add_bp(arec_test_amt::CONVEX, 3000, 95, {{head, 0}}, "skull", 0); // another noun
    add_bp(arec_test_amt::JUTTING_CHIN, 100, 95, {{head, 0}});        // a face record takes it whatever its score
    const int32_t pattern = add_colour_word("grey");
    add_color(2500, {pattern}, {{head, 0}});
    add_color(2400, {pattern}, {{head, 0}});
    ctx.build_descriptions();
    ASSERT_EQ(ctx.descriptions.size(), 3u);
    EXPECT_EQ(ctx.descriptions[0]->kind, DESCRIPTION_PART);
    EXPECT_EQ(ctx.descriptions[0]->bp_modifiers, (std::vector<int32_t>{0}));
    EXPECT_EQ(ctx.descriptions[0]->color_modifiers, (std::vector<int32_t>{0, 1}));
    EXPECT_EQ(ctx.descriptions[1]->kind, DESCRIPTION_FACE);
    EXPECT_EQ(ctx.descriptions[1]->bp_modifiers, (std::vector<int32_t>{1, 3}));
    EXPECT_EQ(ctx.descriptions[2]->bp_modifiers, (std::vector<int32_t>{2}));
}

TEST_F(UnitAppearanceRecordsTest, OnlyTheHighestMissingPartIsTold) {
    ctx.part_status[left_arm] |= 0x2;
    ctx.part_status[left_hand] |= 0x2;
    ctx.layer_status[static_cast<size_t>(global_of(right_arm, 1))] |= 0x1;
    ctx.build_descriptions();
    std::vector<std::pair<int32_t, int32_t>> told;
    for (const auto &r : ctx.descriptions)
        for (size_t k = 0; k < r->lost_parts.size(); ++k)
            told.emplace_back(r->lost_parts[k], r->lost_layers[k]);
    EXPECT_EQ(told, (std::vector<std::pair<int32_t, int32_t>>{{left_arm, -1}, {right_arm, 1}}));
}

TEST_F(UnitAppearanceRecordsTest, ShortHairHidesItsPart) {
    add_hair_style(1, 4);
    add_bp(arec_test_amt::WRINKLY, 5000, 95, {{head, 0}});
    add_bp(arec_test_amt::CONVEX, 4000, 95, {{upper_body, 0}});
    wound_partst &cut = add_wound_entry(head, 0);
    cut.flags = 0x4;
    cut.mark_size = 30;
    ctx.build_descriptions();
    ASSERT_EQ(ctx.hidden_parts.size(), 7u);
    EXPECT_EQ(ctx.hidden_parts[head], 1);
    EXPECT_EQ(ctx.hidden_parts[upper_body], 0);
    // The head's wrinkles and its scar go; the upper body's modifier and the
    // style stay.
    int32_t scars = 0, styles = 0;
    std::vector<int32_t> bp;
    for (const auto &r : ctx.descriptions) {
        scars += static_cast<int32_t>(r->scars.size());
        styles += static_cast<int32_t>(r->style_slots.size());
        bp.insert(bp.end(), r->bp_modifiers.begin(), r->bp_modifiers.end());
    }
    EXPECT_EQ(scars, 0);
    EXPECT_EQ(styles, 1);
    EXPECT_EQ(bp, (std::vector<int32_t>{2}));
}

TEST_F(UnitAppearanceRecordsTest, LongHairIsToldByItsStyle) {
    add_hair_style(0, 100);
    caste->bp_appearance_modifiers[0]->importance = 5000;
    ctx.bp_modifier_values[0] = 200; // far outside: a record opens
    ctx.build_descriptions();
    ASSERT_EQ(ctx.descriptions.size(), 1u);
    EXPECT_TRUE(ctx.descriptions[0]->bp_modifiers.empty());
    EXPECT_EQ(ctx.descriptions[0]->style_slots, (std::vector<int32_t>{hair_slot}));
    EXPECT_EQ(ctx.hidden_parts[head], 0);
}

TEST_F(UnitAppearanceRecordsTest, ACreatureBeingCreatedHasNoWoundsOrScars) {
    add_bp(arec_test_amt::WRINKLY, 5000, 95, {{head, 0}});
    ctx.wounds = nullptr;
    ctx.build_descriptions();
    EXPECT_TRUE(ctx.wound_summaries.empty());
    ASSERT_EQ(ctx.descriptions.size(), 1u);
    EXPECT_TRUE(ctx.descriptions[0]->scars.empty());
}

TEST_F(UnitAppearanceRecordsTest, WoundsLeaveScarsAndSummariesWorstFirst) {
    wound_partst &cut = add_wound_entry(left_arm, 0);
    cut.flags = 0x4;
    cut.mark_size = 40;
    cut.mark_curve = 70;
    cut.bleeding = 11; // 2
    wound_partst &smash = add_wound_entry(right_arm, 1);
    smash.breach = 100; // broken bone: 50
    smash.flags = 0x10000000;
    wound_partst &exit = add_wound_entry(right_arm, 0);
    exit.exit_layer = 0;
    exit.breach = 5; // opening 5 in the outermost layer
    exit.flags = 0x2;
    ctx.build_descriptions();
    ASSERT_EQ(ctx.wound_summaries.size(), 2u);
    const appearance_wound_summaryst &worst = *ctx.wound_summaries[0];
    EXPECT_EQ(worst.part, right_arm);
    EXPECT_TRUE(worst.broken);
    EXPECT_EQ(worst.compound_fractures, 1);
    EXPECT_EQ(worst.compound_layer, 1);
    EXPECT_EQ(worst.opening, 5);
    EXPECT_EQ(worst.opening_flags, 0x2);
    EXPECT_EQ(worst.severity, 50 + 50 + 5);
    EXPECT_EQ(ctx.wound_summaries[1]->severity, 2);
    // The cut on the arm's skin scars; the breached ones do not.
    ASSERT_EQ(ctx.descriptions.size(), 1u);
    ASSERT_EQ(ctx.descriptions[0]->scars.size(), 1u);
    EXPECT_EQ(ctx.descriptions[0]->scars[0]->part, left_arm);
    EXPECT_EQ(ctx.descriptions[0]->scars[0]->size, 40);
}

TEST_F(UnitAppearanceRecordsTest, NothingWithoutACasteOrBody) {
    add_body(arec_test_amt::WRINKLY, 5000, 95);
    ctx.body_plan = nullptr;
    ctx.build_descriptions();
    EXPECT_TRUE(ctx.descriptions.empty());
    std::string text = "kept";
    unit_describe_body(ctx, text);
    EXPECT_EQ(text, "kept");
}

TEST_F(UnitAppearanceRecordsTest, HugeValuesAndBadIndicesStaySound) {
    add_body(arec_test_amt::WRINKLY, 10000, 2147483647);
    add_body(arec_test_amt::HEIGHT, 10000, -2147483647);
    ctx.muscle = -2147483647;
    add_bp(arec_test_amt::DENSE, 10000, 95, {{99, 0}, {head, 7}});
    add_color(3000, {0}, {{-5, -1}});
    ctx.color_choices[0] = 12;
    ctx.part_status.resize(2); // shorter than the body
    ctx.layer_status.clear();
    ctx.build_descriptions();
    ASSERT_FALSE(ctx.descriptions.empty());
    EXPECT_EQ(ctx.descriptions[0]->body_scores[0], 2147483647);
    std::string text;
    unit_describe_body(ctx, text);
}
