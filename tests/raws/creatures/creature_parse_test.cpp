#include <gtest/gtest.h>

#include "raws/creatures/creature_parse.h"
#include "raws/creatures/creature_variation.h"
#include "raws/loader/raw_lint.h"
#include "support/raw_text.h"
#include "support/temp_dir.h"

namespace {
using token_list = std::vector<std::string>;

struct CollectResult {
    creature_raw_listst store;
    std::string log;
};

void collect(CollectResult &result, const token_list &lines,
             const std::vector<std::unique_ptr<creature_variationst>> &variations) {
    ScopedWorkDir dir;
    creature_parse_object(lines, false, result.store, variations);
    // The made-up tokens and bodies of these cases are unknown to the built
    // creature; only the collection's own lines matter here.
    for (const std::string &line : raw_test_log_lines(dir))
        if (line.find(":Unrecognized Creature Token: ") == std::string::npos &&
            line.find(":Unrecognized Creature Caste Body Token: ") == std::string::npos)
            result.log += line + "\n";
}

std::vector<std::unique_ptr<creature_variationst>> fixture_variations() {
    std::vector<std::unique_ptr<creature_variationst>> variations;
    creature_variation_parse_object({"v", "[CREATURE_VARIATION:SIZED]", "[CV_ADD_TAG:BODY_SIZE:!ARG1]",
                                     "[CV_ADD_TAG:SECOND:!ARG2]", "[CV_REMOVE_TAG:OLD]"},
                                    variations);
    return variations;
}
} // namespace

TEST(CreatureCollection, Cases) {
    const auto variations = fixture_variations();
    struct Case {
        const char *what;
        token_list lines; // after the name line and the object header
        token_list want;  // raws of the last creature
        const char *log;
    } cases[] = {
        {"tokens in order, two on one line",
         {"[CREATURE:TOAD]", "[NAME:toad:toads:toad][CASTE_NAME:a:b:c]", "[BODY]"},
         {"[NAME:toad:toads:toad]", "[CASTE_NAME:a:b:c]", "[BODY]"},
         ""},
        {"text before the first creature is ignored", {"[NAME:x]", "[CREATURE:TOAD]", "[BODY]"}, {"[BODY]"}, ""},
        {"copy of a later creature: Order is important!",
         {"[CREATURE:TOAD]", "[COPY_TAGS_FROM:NEWT]", "[BODY]", "[CREATURE:NEWT]", "[FLIER]"},
         {"[FLIER]"},
         "TOAD:Unrecognized Creature Copy (Order is important!): NEWT\n"},
        {"copy of an earlier creature drops what came before it",
         {"[CREATURE:NEWT]", "[A]", "[B]", "[CREATURE:TOAD]", "[LOST]", "[COPY_TAGS_FROM:NEWT]", "[C]"},
         {"[A]", "[B]", "[C]"},
         ""},
        {"GO_TO_START",
         {"[CREATURE:TOAD]", "[A]", "[B]", "[GO_TO_START]", "[X]", "[Y]"},
         {"[X]", "[Y]", "[A]", "[B]"},
         ""},
        {"GO_TO_TAG BODY skips CASTE_BODY",
         {"[CREATURE:TOAD]", "[CASTE_BODY:Q]", "[BODY:Q]", "[GO_TO_TAG:BODY]", "[X]", "[GO_TO_END]", "[Z]"},
         {"[CASTE_BODY:Q]", "[X]", "[BODY:Q]", "[Z]"},
         ""},
        {"GO_TO_TAG with fields",
         {"[CREATURE:TOAD]", "[BP:A:x]", "[BP:B:y]", "[GO_TO_TAG:BP:B]", "[X]"},
         {"[BP:A:x]", "[X]", "[BP:B:y]"},
         ""},
        {"GO_TO_TAG without a match goes to the end",
         {"[CREATURE:TOAD]", "[A]", "[GO_TO_START]", "[GO_TO_TAG:NONE_SUCH]", "[X]"},
         {"[A]", "[X]"},
         "TOAD:GO_TO_TAG could not find target, setting to end: NONE_SUCH\n"},
        {"variation with a | argument",
         {"[CREATURE:TOAD]", "[OLD]", "[A]", "[GO_TO_START]", "[APPLY_CREATURE_VARIATION:SIZED:1|2:x]", "[B]"},
         {"[BODY_SIZE:1:2]", "[SECOND:x]", "[B]", "[A]"},
         ""},
        {"unknown variation",
         {"[CREATURE:TOAD]", "[APPLY_CREATURE_VARIATION:NONE_SUCH:1]", "[A]"},
         {"[A]"},
         "TOAD:Unrecognized Creature Variation: NONE_SUCH\n"},
        {"the creature's own variation",
         {"[CREATURE:TOAD]", "[A]", "[CV_CONVERT_TAG]", "[CVCT_TARGET:A]", "[CVCT_REPLACEMENT:B]", "[CV_ADD_TAG:NEW]",
          "[APPLY_CURRENT_CREATURE_VARIATION]", "[CV_ADD_TAG:LATER]", "[APPLY_CURRENT_CREATURE_VARIATION]"},
         {"[B]", "[NEW]", "[LATER]"},
         ""},
        {"an empty id leaves nothing current",
         {"[CREATURE:TOAD]", "[A]", "[CREATURE:]", "[NOT_FOR_TOAD]"},
         {"[A]"},
         ""},
    };
    for (const Case &c : cases) {
        CollectResult result;
        token_list lines{"creature_test", "[OBJECT:CREATURE]"};
        lines.insert(lines.end(), c.lines.begin(), c.lines.end());
        collect(result, lines, variations);
        ASSERT_FALSE(result.store.all.empty()) << c.what;
        EXPECT_EQ(result.store.all.back()->raws, c.want) << c.what;
        EXPECT_EQ(result.store.all.back()->raws.size(), result.store.all.back()->raw_line_indices.size()) << c.what;
        EXPECT_EQ(result.log, c.log) << c.what;
    }
}

TEST(CreatureCollection, SourceLinesOfTokens) {
    const auto variations = fixture_variations();
    CollectResult result;
    collect(result,
            {"f", "[OBJECT:CREATURE]", "[CREATURE:NEWT]", "[A]", "[B]", "[CREATURE:TOAD]", "[COPY_TAGS_FROM:NEWT]",
             "[C]", "[APPLY_CREATURE_VARIATION:SIZED:1:2]"},
            variations);
    ASSERT_EQ(result.store.all.size(), 2u);
    const creature_rawst &toad = *result.store.all[1];
    EXPECT_EQ(toad.raws, (token_list{"[A]", "[B]", "[C]", "[BODY_SIZE:1]", "[SECOND:2]"}));
    EXPECT_EQ(toad.raw_line_indices, (std::vector<size_t>{6, 6, 7, 8, 8}));
    EXPECT_EQ(result.store.all[0]->raw_line_indices, (std::vector<size_t>{3, 4}));
}

TEST(CreatureCollection, RepeatedTokenReplacesTheEarlierCreature) {
    CollectResult result;
    collect(result, {"f", "[OBJECT:CREATURE]", "[CREATURE:TOAD]", "[A]", "[CREATURE:NEWT]", "[CREATURE:TOAD]", "[B]"},
            {});
    ASSERT_EQ(result.store.all.size(), 2u);
    EXPECT_EQ(result.store.all[0]->creature_id, "TOAD");
    EXPECT_EQ(result.store.all[0]->raws, token_list{"[B]"});
    EXPECT_EQ(result.log, "Duplicate Object: creature TOAD\n");
}

TEST(CreatureCollection, EmptyIdLogsOnlyUnderTheLintSwitch) {
    for (bool lint : {false, true}) {
        raw_lint_line_numbers = lint;
        raw_current_line_numbers = {1, 3, 5};
        CollectResult result;
        collect(result, {"f", "[OBJECT:CREATURE]", "[CREATURE]", "[A]"}, {});
        raw_lint_line_numbers = false;
        raw_current_line_numbers.clear();
        EXPECT_TRUE(result.store.all.empty());
        EXPECT_EQ(result.log, lint ? "CREATURE without an id: its tokens are skipped (line 5)\n" : "");
    }
}

TEST(CreatureCollection, BrokenTextDoesNotCrash) {
    CollectResult result;
    collect(result,
            {"f", "[CREATURE:TOAD", "[", "[[[", "[GO_TO_TAG]", "[GO_TO_TAG:", "[COPY_TAGS_FROM", "]]]",
             "[APPLY_CREATURE_VARIATION:", "[CV_CONVERT_TAG][CVCT_TARGET", "[A:B", "[APPLY_CURRENT_CREATURE_VARIATION]",
             std::string("[N\0UL]", 6)},
            {});
    ASSERT_EQ(result.store.all.size(), 1u);
    EXPECT_EQ(result.store.all[0]->creature_id, "TOAD");
}
