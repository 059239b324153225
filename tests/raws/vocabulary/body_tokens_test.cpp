#include <gtest/gtest.h>

#include "support/raw_text.h"
#include "raws/vocabulary/body_tokens.h"

using Lines = std::vector<std::string>;

TEST(BodyTokens, FlagNumbersKeepTheirGaps) {
    ScopedWorkDir dir;
    EXPECT_EQ(token_to_body_part_flag("GELDABLE", true), 38);
    EXPECT_EQ(token_to_body_part_flag("UNDER_PRESSURE", true), 30);
    EXPECT_EQ(token_to_body_part_flag("TOTEMABLE", true), 27);
    EXPECT_EQ(token_to_body_part_flag("HEAD", true), 0);
    std::string out;
    for (int32_t gap : {28, 29, 31, 34, 35, 37}) {
        body_part_flag_token(gap, out);
        EXPECT_EQ(out, "NONE") << gap;
    }
    body_part_flag_token(38, out);
    EXPECT_EQ(out, "GELDABLE");
    EXPECT_EQ(raw_test_log_lines(dir), Lines{});
}

TEST(BodyTokens, SwitchedParsersLogOnlyWhenAsked) {
    struct Case {
        int32_t (*parse)(const std::string &, bool);
        const char *token;
        bool log;
        int32_t want;
        const char *line; // "" for none
    } cases[] = {
        {token_to_body_part_group, "BYTOKEN", true, 1, ""},
        {token_to_body_part_group, "BY_TOKEN", true, 1, ""},
        {token_to_body_part_group, "TOKEN", true, 1, ""},
        {token_to_body_part_group, "BYCATEGORY", true, 2, ""},
        {token_to_body_part_group, "by_token", true, -1, "Unrecognized Body Part Group Token: by_token"},
        {token_to_body_part_group, "by_token", false, -1, ""},
        {token_to_body_part_position, "MIDDLE", false, -1, ""},
        {token_to_body_part_position, "MIDDLE", true, -1, "Unrecognized Body Part Position Token: MIDDLE"},
        {token_to_body_part_position, "BOTTOM", true, 6, ""},
        {token_to_body_part_relation, "CLEANED_BY", true, 7, ""},
        {token_to_body_part_relation, "UNDER", true, -1, "Unrecognized Body Part Relation Token: UNDER"},
        {token_to_body_part_flag, "WING", true, -1, "Unrecognized Body Part Flag Token: WING"},
        {token_to_body_part_flag, "WING", false, -1, ""},
    };
    for (const Case &c : cases) {
        ScopedWorkDir dir;
        EXPECT_EQ(c.parse(c.token, c.log), c.want) << c.token;
        Lines want;
        if (*c.line)
            want.push_back(c.line);
        EXPECT_EQ(raw_test_log_lines(dir), want) << c.token << " " << c.log;
    }
}

TEST(BodyTokens, PlainParsersAndTheSilentNone) {
    struct Case {
        int32_t (*parse)(const std::string &);
        const char *token;
        int32_t want;
        const char *line;
    } cases[] = {
        {token_to_genetic_model, "NONE", -1, ""},
        {token_to_genetic_model, "DOMINANT_MORE", 2, ""},
        {token_to_genetic_model, "RECESSIVE", -1, "Unrecognized Genetic Model Token: RECESSIVE"},
        {token_to_pattern, "NONE", -1, "Unrecognized Pattern Token: NONE"},
        {token_to_pattern, "MOTTLED", 5, ""},
        {token_to_mental_attribute, "SOCIAL_AWARENESS", 12, ""},
        {token_to_mental_attribute, "STRENGTH", -1, "Unrecognized Mental Attribute Token: STRENGTH"},
        {token_to_physical_attribute, "DISEASE_RESISTANCE", 5, ""},
        {token_to_physical_attribute, "NONE", -1, "Unrecognized Physical Attribute Token: NONE"},
        {token_to_appearance_modifier, "RASPY_VOICE", 23, ""},
        {token_to_appearance_rate_scale, "YEARLY", 3, ""},
        {token_to_appearance_rate_scale, "HOURLY", -1, "Unrecognized Appearance Modifier Rate Scale Token: HOURLY"},
        {token_to_replacement_method, "ROOT", 1, ""},
        {token_to_tissue_shape, "CUSTOM", 4, ""},
        {token_to_word_property, "PLURAL", 1, ""},
        {token_to_word_property, "plural", -1, "Unrecognized Word Property Token: plural"},
    };
    for (const Case &c : cases) {
        ScopedWorkDir dir;
        EXPECT_EQ(c.parse(c.token), c.want) << c.token;
        Lines want;
        if (*c.line)
            want.push_back(c.line);
        EXPECT_EQ(raw_test_log_lines(dir), want) << c.token;
    }
}

TEST(BodyTokens, WritersInvertTheParsers) {
    ScopedWorkDir dir;
    std::string out;
    for (int32_t v = 0; v < 24; ++v) {
        appearance_modifier_token(v, out);
        EXPECT_EQ(token_to_appearance_modifier(out), v);
    }
    for (int32_t v = 0; v < 13; ++v) {
        mental_attribute_token(v, out);
        EXPECT_EQ(token_to_mental_attribute(out), v);
    }
    struct Case {
        void (*write)(int32_t, std::string &);
        int32_t value;
        const char *want;
    } cases[] = {
        {body_part_group_token, 1, "TOKEN"}, // never an alias
        {pattern_token, 6, "NONE"},
        {pattern_token, -1, "NONE"},
        {genetic_model_token, -1, "NONE"},
        {genetic_model_token, 1, "DOMINANT_LESS"},
        {body_part_relation_token, 7, "CLEANED_BY"},
    };
    for (const Case &c : cases) {
        out = "old";
        c.write(c.value, out);
        EXPECT_EQ(out, c.want) << c.value;
    }
    EXPECT_EQ(raw_test_log_lines(dir), Lines{});
}

TEST(BodyTokens, RelationInverse) {
    const int16_t cases[][2] = {{0, 1}, {1, 0}, {2, 3}, {3, 2}, {4, 5}, {5, 4}, {6, 7}, {7, 6}, {8, -1}, {-1, -1}};
    for (const auto &c : cases)
        EXPECT_EQ(body_part_relation_inverse(c[0]), c[1]) << c[0];
}

TEST(BodyTokens, HairShapings) {
    struct Case {
        const char *token;
        const char *context;
        std::vector<int16_t> want;
        const char *line;
    } cases[] = {
        {"STANDARD_MOUSTACHE_SHAPINGS", "TISSUE_STYLE_UNIT", {0, 2, 4}, ""},
        {"STANDARD_HAIR_SHAPINGS", "", {0, 1, 2, 3, 4}, ""},
        {"STANDARD_BEARD_SHAPINGS", "", {0, 1, 2, 4}, ""},
        {"STANDARD_SIDEBURNS_SHAPINGS", "", {0, 1, 4}, ""},
        {"BRAIDED", "", {1}, ""},
        {"MOHAWK", "TISSUE_STYLE_UNIT", {}, "TISSUE_STYLE_UNIT:Unrecognized Tissue Layer Shapings Token: MOHAWK"},
        {"MOHAWK", "", {}, "Unrecognized Tissue Layer Shapings Token: MOHAWK"},
    };
    for (const Case &c : cases) {
        ScopedWorkDir dir;
        std::vector<int16_t> list{9, 9, 9}; // earlier values are dropped
        token_to_hair_shapings(list, c.token, c.context);
        EXPECT_EQ(list, c.want) << c.token;
        Lines want;
        if (*c.line)
            want.push_back(c.line);
        EXPECT_EQ(raw_test_log_lines(dir), want) << c.token;
    }
}
