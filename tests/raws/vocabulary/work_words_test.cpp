#include "raws/vocabulary/work_words.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "vocab_log.h"

namespace {

struct work_casest {
    std::function<int32_t(const std::string &)> parse;
    std::string token;
    int32_t want;
    std::string line; // logged, or ""
};

int32_t work_item(const std::string &t) {
    return token_to_item_type(t, "");
}
int32_t work_item_extract(const std::string &t) {
    return token_to_item_type(t, "EXTRACT_STORAGE");
}
int32_t work_material(const std::string &t) {
    return token_to_builtin_material_type(t, "");
}
int32_t work_material_reagent(const std::string &t) {
    return token_to_builtin_material_type(t, "REAGENT");
}

} // namespace

TEST(WorkWords, ParsersSpotValuesAliasesAndMisses) {
    const work_casest cases[] = {
        {profession_from_token, "MINER", 0, ""},
        {profession_from_token, "TAVERN_KEEPER", 128, ""},
        {profession_from_token, "MINE", -1, "Unrecognized Unit Type Token: MINE"},
        {token_to_labor, "MINE", 0, ""},
        {token_to_labor, "POTTERY", 68, ""},
        {token_to_labor, "GELD", 78, ""},
        {token_to_labor, "BOOKBINDING", 82, ""},
        {token_to_labor, "X", -1, "Unrecognized Labor Token: X"},
        {skill_from_token, "MINING", 0, ""},
        {skill_from_token, "BOOKBINDING", 134, ""},
        {skill_from_token, "PERSEVERANCE", -1, "Unrecognized Skill Token: PERSEVERANCE"},
        {work_item, "BAR", 0, ""},
        {work_item, "STONE", 4, ""},
        {work_item, "BOULDER", 4, ""},
        {work_item, "WOOD", 5, ""},
        {work_item, "BRANCH", 90, ""},
        {work_item, "NONE", -1, ""},
        {work_item, "X", -1, "Unrecognized Item Token: X"},
        {work_item_extract, "X", -1, "EXTRACT_STORAGE:Unrecognized Item Token: X"},
        {token_to_material_state, "SOLID", 0, ""},
        {token_to_material_state, "SOLID_POWDER", 3, ""},
        {token_to_material_state, "PRESSED", 5, ""},
        {token_to_material_state, "ALL", -1, "Unrecognized Material State Token: ALL"},
        {token_to_specific_item_improvement, "ROLLERS", 1, ""},
        {token_to_specific_item_improvement, "X", -1, "Unrecognized Specific Item Improvement Token: X"},
        {token_to_item_improvement, "GLAZED", 1, ""},
        {token_to_item_improvement, "ITEMSPECIFIC", 5, ""},
        {token_to_item_improvement, "WRITING", 12, ""},
        {token_to_item_improvement, "X", -1, "Unrecognized Item Improvement Token: X"},
        {token_to_tool_use, "NEST_BOX", 13, ""},
        {token_to_tool_use, "BOOKCASE", 21, ""},
        {token_to_tool_use, "X", -1, "Unrecognized Tool Use Token: X"},
        {work_material, "INORGANIC", 0, ""},
        {work_material, "METAL", 0, ""},
        {work_material, "COAL", 7, ""},
        {work_material, "GRIME", 18, ""},
        {work_material, "NONE", -1, ""},
        {work_material, "GET_MATERIAL_FROM_REAGENT", -1, ""},
        {work_material, "X", -1, "Unrecognized Material Token: X"},
        {work_material_reagent, "X", -1, "REAGENT:Unrecognized Material Token: X"},
    };
    VocabLog log;
    for (const work_casest &c : cases) {
        EXPECT_EQ(c.parse(c.token), c.want) << c.token;
        EXPECT_EQ(log.fresh(), vocab_logged(c.line)) << c.token;
    }
}

TEST(WorkWords, WritersAreTheParsersInverses) {
    VocabLog log;
    std::string token;
    for (int16_t n = 0; n <= 128; ++n) {
        profession_token(n, token);
        EXPECT_EQ(profession_from_token(token), n) << token;
    }
    for (int16_t n = 0; n <= 134; ++n) {
        skill_token(n, token);
        EXPECT_EQ(skill_from_token(token), n) << token;
    }
    for (int16_t n = 0; n <= 90; ++n) {
        item_type_token(n, token);
        EXPECT_EQ(token_to_item_type(token, ""), n) << token;
    }
    EXPECT_EQ(log.fresh(), "");

    item_type_token(4, token);
    EXPECT_EQ(token, "BOULDER");
    profession_token(128, token);
    EXPECT_EQ(token, "TAVERN_KEEPER");
    for (int16_t outside : {-1, 129}) {
        token = "kept";
        profession_token(outside, token);
        EXPECT_EQ(token, "NONE");
    }
    token = "kept";
    skill_token(135, token);
    EXPECT_EQ(token, "NONE");
    token = "kept";
    item_type_token(91, token);
    EXPECT_EQ(token, "NONE");
}

TEST(WorkWords, MaterialStateLists) {
    VocabLog log;
    std::vector<int16_t> list = {9, 9};
    token_to_material_state_list("ALL", list);
    EXPECT_EQ(list, (std::vector<int16_t>{0, 3, 4, 5, 1, 2}));
    token_to_material_state_list("ALL_SOLID", list);
    EXPECT_EQ(list, (std::vector<int16_t>{0, 3, 4, 5}));
    token_to_material_state_list("SOLID_PASTE", list);
    EXPECT_EQ(list, (std::vector<int16_t>{4}));
    EXPECT_EQ(log.fresh(), "");
    token_to_material_state_list("FROZEN", list);
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(log.fresh(), "Unrecognized Material State Token: FROZEN\r\n");
}

TEST(WorkWords, OneFieldMaterialTokens) {
    VocabLog log;
    for (const char *yes : {"AMBER", "WATER", "GRIME", "ANY_HARD_STONE"})
        EXPECT_TRUE(token_is_builtin_material(yes)) << yes;
    for (const char *no : {"COAL", "STONE", "METAL", "INORGANIC", "CREATURE_MAT", "", "amber"})
        EXPECT_FALSE(token_is_builtin_material(no)) << no;
    EXPECT_EQ(log.fresh(), "");
}

TEST(WorkWords, SkillLevelTotalExperience) {
    const std::pair<int32_t, int32_t> cases[] = {{-5, 0},   {0, 0},    {1, 500},    {2, 1100},
                                                 {3, 1800}, {6, 4500}, {11, 11000}, {3000, 451350000}};
    for (const auto &[level, want] : cases)
        EXPECT_EQ(skill_level_total_experience(level), want) << level;
}
