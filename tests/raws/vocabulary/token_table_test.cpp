#include "raws/vocabulary/token_table.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "support/temp_dir.h"

namespace {

constexpr vocab_tokenst form_test_tokens[] = {
    {"ROCK", 4, true}, {"STONE", 4}, {"BAR", 0}, {"LATE", 9}, {"NONE", -1, true},
};
constexpr vocab_tablest form_test_table{form_test_tokens, "Test Kind"};
constexpr vocab_tablest form_test_silent{form_test_tokens};
// Words sharing first letters, and an empty word.
constexpr vocab_tokenst form_test_near_tokens[] = {{"LATER", 1}, {"LATE", 2}, {"", 3}, {"L", 4}};
constexpr vocab_tablest form_test_near{form_test_near_tokens};

} // namespace

TEST(TokenTable, LookupMessagesAndWriters) {
    ScopedWorkDir dir;
    EXPECT_EQ(vocab_parse(form_test_table, "ROCK"), 4);
    EXPECT_EQ(vocab_parse(form_test_table, "STONE"), 4);
    EXPECT_EQ(vocab_parse(form_test_table, "LATE"), 9);
    EXPECT_EQ(vocab_parse(form_test_table, "NONE"), -1); // silent
    EXPECT_EQ(dir.read("errorlog.txt"), "");

    EXPECT_EQ(vocab_parse(form_test_table, "stone"), -1);
    EXPECT_EQ(vocab_parse(form_test_table, ""), -1);
    EXPECT_EQ(vocab_parse(form_test_table, "X", "EXTRACT_STORAGE"), -1);
    EXPECT_EQ(vocab_parse(form_test_silent, "X"), -1);
    EXPECT_EQ(vocab_find(form_test_table, "X"), -1);
    EXPECT_EQ(dir.read("errorlog.txt"), "Unrecognized Test Kind Token: stone\r\n"
                                        "Unrecognized Test Kind Token: \r\n"
                                        "EXTRACT_STORAGE:Unrecognized Test Kind Token: X\r\n");

    // The alias is read but the other form is written.
    std::string out = "old";
    vocab_write_or_none(form_test_table, 4, out);
    EXPECT_EQ(out, "STONE");
    for (int32_t gap : {-1, 1, 10}) {
        out = "old";
        vocab_write_or_keep(form_test_table, gap, out);
        EXPECT_EQ(out, "old") << gap;
        vocab_write_or_none(form_test_table, gap, out);
        EXPECT_EQ(out, "NONE") << gap;
    }
}

TEST(TokenTable, WholeWordsOnlyWhateverTheFirstLetters) {
    const std::pair<std::string, int32_t> cases[] = {
        {"LATE", 2}, {"LATER", 1}, {"L", 4}, {"", 3}, {"LAT", -1}, {"LATEST", -1}, {"l", -1}, {std::string("L\0", 2), -1},
    };
    for (const auto &[token, want] : cases)
        EXPECT_EQ(vocab_find(form_test_near, token), want) << token;
    EXPECT_EQ(vocab_find(form_test_table, ""), -1);
}
