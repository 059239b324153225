#include <gtest/gtest.h>

#include "support/raw_text.h"
#include "support/temp_dir.h"
#include "units/personality_facets.h"

TEST(PersonalityFacets, Tokens) {
    ScopedWorkDir dir;
    const struct {
        const char *token;
        int32_t want;
    } cases[] = {
        {"LOVE_PROPENSITY", 0},  {"STRESS_VULNERABILITY", 8}, {"PERSEVERANCE", 12}, {"PERSEVERENCE", 12},
        {"WASTEFULNESS", 13},    {"DISDAIN_ADVICE", 17},      {"CURIOUS", 30},      {"SWAYED_BY_EMOTIONS", 37},
        {"THOUGHTLESSNESS", 40}, {"ACTIVITY_LEVEL", 45},      {"ART_INCLINED", 49},
    };
    for (const auto &c : cases)
        EXPECT_EQ(parse_personality_facet_token(c.token), c.want) << c.token;
    EXPECT_EQ(raw_test_log_text(dir), "");
}

TEST(PersonalityFacets, UnknownTokensAreLoggedOnce) {
    ScopedWorkDir dir;
    EXPECT_EQ(parse_personality_facet_token("greed"), -1);
    EXPECT_EQ(parse_personality_facet_token(""), -1);
    EXPECT_EQ(raw_test_log_lines(dir), (std::vector<std::string>{"Unrecognized Personality Facet Token: greed",
                                                                 "Unrecognized Personality Facet Token: "}));
}
