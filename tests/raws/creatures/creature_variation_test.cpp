#include <gtest/gtest.h>

#include "raws/creatures/creature_variation.h"
#include "raws/loader/raw_lint.h"
#include "support/raw_text.h"
#include "support/temp_dir.h"

namespace {
using token_list = std::vector<std::string>;

// One variation from edit tokens, as a CREATURE_VARIATION object.
std::unique_ptr<creature_variationst> make_variation(const token_list &tokens) {
    std::vector<std::unique_ptr<creature_variationst>> store;
    token_list lines{"variation_test", "[OBJECT:CREATURE_VARIATION]", "[CREATURE_VARIATION:TEST]"};
    lines.insert(lines.end(), tokens.begin(), tokens.end());
    creature_variation_parse_object(lines, store);
    EXPECT_EQ(store.size(), 1u);
    return std::move(store[0]);
}
} // namespace

TEST(CreatureVariation, ConvertCases) {
    struct Case {
        const char *what;
        token_list edits;
        token_list args;
        token_list tokens;
        int32_t position;
        token_list want;
        int32_t want_position;
    } cases[] = {
        {"remove by name with and without fields",
         {"[CV_REMOVE_TAG:BODY]"},
         {},
         {"[BODY:QUADRUPED]", "[BODY]", "[BODY_SIZE:0:0:1000]"},
         0,
         {"[BODY_SIZE:0:0:1000]"},
         0},
        {"convert in master tokens only",
         {"[CV_CONVERT_TAG]", "[CVCT_MASTER:BODY]", "[CVCT_TARGET:QUADRUPED]", "[CVCT_REPLACEMENT:HUMANOID]"},
         {},
         {"[BODY:QUADRUPED_NECK:TAIL]", "[BODY_SIZE:0:0:1000]", "[QUADRUPED]"},
         0,
         {"[BODY:HUMANOID_NECK:TAIL]", "[BODY_SIZE:0:0:1000]", "[QUADRUPED]"},
         0},
        {"replacement holding its target applies once",
         {"[CV_CONVERT_TAG]", "[CVCT_TARGET:LEG]", "[CVCT_REPLACEMENT:LEG_LONG]"},
         {},
         {"[BP:LEG:LEG:legs]"},
         0,
         {"[BP:LEG_LONG:LEG_LONG:legs]"},
         0},
        {"arguments substituted",
         {"[CV_ADD_TAG:BODY_SIZE:!ARG1:0:!ARG2]"},
         {"2", "5"},
         {},
         0,
         {"[BODY_SIZE:2:0:5]"},
         1},
        {"!ARG12 is the twelfth argument",
         {"[CV_ADD_TAG:X:!ARG12:!ARG1:!ARG1X]"},
         {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l"},
         {},
         0,
         {"[X:l:a:aX]"},
         1},
        {"!ARG12 with one argument is the first followed by 2", {"[CV_ADD_TAG:X:!ARG12]"}, {"a"}, {}, 0, {"[X:a2]"}, 1},
        {"an argument holding a placeholder is not searched again",
         {"[CV_ADD_TAG:X:!ARG2]"},
         {"one", "!ARG1"},
         {},
         0,
         {"[X:!ARG1]"},
         1},
        {"condition on a missing argument is met", {"[CV_ADD_CTAG:3:YES:FLIER]"}, {"a", "b"}, {}, 0, {"[FLIER]"}, 1},
        {"condition not met moves nothing",
         {"[CV_ADD_CTAG:1:YES:FLIER]", "[CV_REMOVE_CTAG:1:YES:BODY]"},
         {"NO"},
         {"[BODY]"},
         0,
         {"[BODY]"},
         0},
        {"two additions at position 4 of 10",
         {"[CV_ADD_TAG:NEW_A]", "[CV_NEW_TAG:NEW_B]"},
         {},
         {"[T0]", "[T1]", "[T2]", "[T3]", "[T4]", "[T5]", "[T6]", "[T7]", "[T8]", "[T9]"},
         4,
         {"[T0]", "[T1]", "[T2]", "[T3]", "[NEW_A]", "[NEW_B]", "[T4]", "[T5]", "[T6]", "[T7]", "[T8]", "[T9]"},
         6},
        {"position past the end appends", {"[CV_ADD_TAG:NEW_A]"}, {}, {"[T0]"}, 9, {"[T0]", "[NEW_A]"}, 10},
        {"conversion without target changes nothing",
         {"[CV_CONVERT_TAG]", "[CVCT_MASTER:BODY]", "[CVCT_REPLACEMENT:HUMANOID]"},
         {},
         {"[BODY:QUADRUPED]"},
         0,
         {"[BODY:QUADRUPED]"},
         0},
        {"conditional conversion",
         {"[CV_CONVERT_CTAG:1:BIG]", "[CVCT_TARGET:SMALL]", "[CVCT_REPLACEMENT:LARGE]"},
         {"BIG"},
         {"[SIZE:SMALL]"},
         0,
         {"[SIZE:LARGE]"},
         0},
        {"colons inside edited text survive",
         {"[CV_CONVERT_TAG]", "[CVCT_TARGET:BP:A]", "[CVCT_REPLACEMENT:BP:B:C]"},
         {},
         {"[BP:A:x]"},
         0,
         {"[BP:B:C:x]"},
         0},
        {"later conversions see earlier results",
         {"[CV_CONVERT_TAG]", "[CVCT_TARGET:B]", "[CVCT_REPLACEMENT:C]", "[CV_CONVERT_TAG]", "[CVCT_TARGET:A]",
          "[CVCT_REPLACEMENT:B]"},
         {},
         {"[A]"},
         0,
         {"[C]"},
         0},
    };
    for (const Case &c : cases) {
        auto variation = make_variation(c.edits);
        token_list tokens = c.tokens;
        int32_t position = c.position;
        creature_variation_convert(*variation, tokens, position, c.args);
        EXPECT_EQ(tokens, c.want) << c.what;
        EXPECT_EQ(position, c.want_position) << c.what;
    }
}

TEST(CreatureVariation, LineIndicesFollowTheTokens) {
    auto variation = make_variation({"[CV_REMOVE_TAG:GONE]", "[CV_ADD_TAG:NEW]"});
    token_list tokens{"[A]", "[GONE]", "[B]"};
    std::vector<size_t> lines{1, 2, 3};
    int32_t position = 1;
    creature_variation_convert(*variation, tokens, position, {}, &lines, 9);
    EXPECT_EQ(tokens, (token_list{"[A]", "[NEW]", "[B]"}));
    EXPECT_EQ(lines, (std::vector<size_t>{1, 9, 3}));
}

TEST(CreatureVariation, ParsingObjects) {
    ScopedWorkDir dir;
    std::vector<std::unique_ptr<creature_variationst>> store;
    creature_variation_parse_object(
        {"v", "[OBJECT:CREATURE_VARIATION]", "[CV_ADD_TAG:LOST]",
         "[CREATURE_VARIATION:FIRST][CV_CONVERT_TAG][CVCT_TARGET:A]", "[CREATURE_VARIATION:SECOND]",
         // Before SECOND's first conversion: reaches no conversion.
         "[CVCT_REPLACEMENT:Z]", "[CV_ADD_CTAG:2]", "[CV_REMOVE_TAG]", "[FLY]", "[CREATURE_VARIATION:]",
         "[CV_ADD_TAG:ORPHAN]", "[CREATURE_VARIATION:FIRST]", "[CV_ADD_TAG:AGAIN]"},
        store);
    ASSERT_EQ(store.size(), 2u);
    // A repeated token replaces the earlier definition at its index.
    EXPECT_EQ(store[0]->id, "FIRST");
    EXPECT_EQ(store[0]->add_tags, token_list{"AGAIN"});
    EXPECT_TRUE(store[0]->convert_tags.empty());
    EXPECT_EQ(store[1]->id, "SECOND");
    EXPECT_TRUE(store[1]->add_tags.empty());
    EXPECT_TRUE(store[1]->remove_tags.empty());
    EXPECT_TRUE(store[1]->convert_tags.empty());
    EXPECT_EQ(raw_test_log_text(dir), "SECOND:Unrecognized Creature Variation Token: FLY\n"
                              "Duplicate Object: creature_variation FIRST\n");
}

TEST(CreatureVariation, ConversionEndsWithItsVariation) {
    std::vector<std::unique_ptr<creature_variationst>> store;
    creature_variation_parse_object({"v", "[CREATURE_VARIATION:ONE]", "[CV_CONVERT_TAG]", "[CVCT_TARGET:A]",
                                     "[CREATURE_VARIATION:TWO]", "[CVCT_TARGET:B]", "[CVCT_REPLACEMENT:C]"},
                                    store);
    ASSERT_EQ(store.size(), 2u);
    ASSERT_EQ(store[0]->convert_tags.size(), 1u);
    EXPECT_EQ(store[0]->convert_tags[0]->target, "A");
    EXPECT_TRUE(store[0]->convert_tags[0]->replacement.empty());
}

TEST(CreatureVariation, EmptyIdLogsOnlyUnderTheLintSwitch) {
    for (bool lint : {false, true}) {
        ScopedWorkDir dir;
        raw_lint_line_numbers = lint;
        raw_current_line_numbers = {1, 2, 4};
        std::vector<std::unique_ptr<creature_variationst>> store;
        creature_variation_parse_object({"v", "[OBJECT:CREATURE_VARIATION]", "[CREATURE_VARIATION:]"}, store);
        raw_lint_line_numbers = false;
        raw_current_line_numbers.clear();
        EXPECT_TRUE(store.empty());
        EXPECT_EQ(raw_test_log_text(dir), lint ? "CREATURE_VARIATION without an id: its tokens are skipped (line 4)\n" : "");
    }
}
