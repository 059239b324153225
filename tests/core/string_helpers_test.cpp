#include "core/string_helpers.h"

#include <gtest/gtest.h>

#include <climits>

TEST(NumberText, DigitsAndParsing) {
    struct Case {
        int32_t n;
        const char *text;
    } cases[] = {
        {0, "0"}, {7, "7"}, {-7, "-7"}, {1234567, "1234567"}, {INT32_MAX, "2147483647"}, {INT32_MIN, "-2147483648"}};
    for (const Case &c : cases) {
        std::string out = "old";
        int_to_string(c.n, out);
        EXPECT_EQ(out, c.text);
        EXPECT_EQ(string_to_int(c.text), c.n);
        std::string appended = "x=";
        string_append_int(c.n, appended);
        EXPECT_EQ(appended, std::string("x=") + c.text);
    }
}

TEST(NumberText, StringToIntTakesLeadingNumberAndSaturates) {
    struct Case {
        const char *text;
        int32_t n;
    } cases[] = {
        {"", 0},
        {"abc", 0},
        {"  42", 42},
        {"\t-17x", -17},
        {"+8", 8},
        {"- 8", 0},
        {"12:34", 12},
        {"007", 7},
        {"2147483648", INT32_MAX},
        {"99999999999999999999", INT32_MAX},
        {"-2147483649", INT32_MIN},
    };
    for (const Case &c : cases)
        EXPECT_EQ(string_to_int(c.text), c.n) << c.text;
}

TEST(NumberText, Words) {
    struct Case {
        int32_t n;
        const char *words;
    } cases[] = {
        {0, "zero"},
        {7, "seven"},
        {19, "nineteen"},
        {20, "twenty"},
        {21, "twenty-one"},
        {40, "forty"},
        {99, "ninety-nine"},
        {100, "one hundred"},
        {105, "one hundred five"},
        {115, "one hundred fifteen"},
        {2041, "two thousand forty-one"},
        {999999, "nine hundred ninety-nine thousand nine hundred ninety-nine"},
        {1000000, "one million"},
        {1000000000, "one billion"},
        {-7, "negative seven"},
        {-1000, "negative one thousand"},
        {INT32_MAX, "two billion one hundred forty-seven million four hundred eighty-three thousand six hundred "
                    "forty-seven"},
        {INT32_MIN, "negative two billion one hundred forty-seven million four hundred eighty-three thousand six "
                    "hundred forty-eight"},
    };
    for (const Case &c : cases) {
        std::string out = "left over";
        number_to_words(c.n, out);
        EXPECT_EQ(out, c.words) << c.n;
    }
}

TEST(NumberText, Ordinals) {
    struct Case {
        int32_t n;
        const char *words;
        const char *digits;
    } cases[] = {
        {0, "Zeroth", "0th"},
        {1, "First", "1st"},
        {2, "Second", "2nd"},
        {3, "Third", "3rd"},
        {11, "Eleventh", "11th"},
        {12, "Twelfth", "12th"},
        {13, "Thirteenth", "13th"},
        {19, "Nineteenth", "19th"},
        {20, "20th", "20th"},
        {21, "21st", "21st"},
        {22, "22nd", "22nd"},
        {23, "23rd", "23rd"},
        {111, "111th", "111th"},
        {112, "112th", "112th"},
        {101, "101st", "101st"},
        {1000002, "1000002nd", "1000002nd"},
        {-3, "Negative Third", "-3rd"},
        {-21, "Negative 21st", "-21st"},
        {INT32_MAX, "2147483647th", "2147483647th"},
        {INT32_MIN, "Negative 2147483648th", "-2147483648th"},
    };
    for (const Case &c : cases) {
        std::string out = "left over";
        number_to_ordinal(c.n, out, false);
        EXPECT_EQ(out, c.words) << c.n;
        number_to_ordinal(c.n, out, true);
        EXPECT_EQ(out, c.digits) << c.n;
    }
}

TEST(TokenFields, ReadFieldAt) {
    struct Case {
        const char *line;
        int32_t start;
        char sep;
        bool ok;
        const char *field;
    } cases[] = {
        {"KEY:VALUE]", 0, ':', true, "KEY"},
        {"KEY:VALUE]", 4, ':', true, "VALUE"},
        {"KEY:VALUE]", 3, ':', false, ""},  // starts on the separator
        {"KEY:VALUE]", 9, ':', false, ""},  // starts on ']'
        {"KEY:VALUE]", 10, ':', false, ""}, // at the end
        {"KEY:VALUE]", 99, ':', false, ""}, // past the end
        {"KEY:VALUE]", -2, ':', false, ""}, // before the start
        {"", 0, ':', false, ""},
        {"a,b:c", 0, ',', true, "a"},
        {"no end", 3, ':', true, "end"},
    };
    for (const Case &c : cases) {
        std::string out = "stale";
        EXPECT_EQ(string_read_field_at(out, c.line, c.start, c.sep), c.ok) << c.line << " @" << c.start;
        EXPECT_EQ(out, c.field) << c.line << " @" << c.start;
    }
    std::string out;
    EXPECT_TRUE(string_read_field(out, "WORD:1", ':'));
    EXPECT_EQ(out, "WORD");
}

TEST(TokenFields, NextFieldWalksALine) {
    std::string line = "[TILE:5::X]";
    int32_t pos = 0;
    std::string out;
    EXPECT_TRUE(token_read_next_field(out, line, pos, ':'));
    EXPECT_EQ(out, "TILE");
    EXPECT_EQ(pos, 5);
    EXPECT_TRUE(token_read_next_field(out, line, pos, ':'));
    EXPECT_EQ(out, "5");
    EXPECT_FALSE(token_read_next_field(out, line, pos, ':')); // empty field
    EXPECT_EQ(pos, 8);
    EXPECT_TRUE(token_read_next_field(out, line, pos, ':'));
    EXPECT_EQ(out, "X");
    EXPECT_EQ(pos, 10);
    EXPECT_FALSE(token_read_next_field(out, line, pos, ':'));
    EXPECT_EQ(pos, 11);
    EXPECT_FALSE(token_read_next_field(out, line, pos, ':')); // stays at the end
    EXPECT_EQ(pos, 11);

    pos = 5;
    EXPECT_FALSE(token_read_next_field(out, "", pos, ':'));
    pos = -50;
    EXPECT_TRUE(token_read_next_field(out, line, pos, ':'));
    EXPECT_EQ(out, "[TILE");
}

TEST(TokenFields, OwnFieldStopsAtTheTokensEnd) {
    const std::string line = "[RELSIZE:BY_TOKEN][TL_VASCULAR:5]";
    int32_t pos = 8; // on the ':' after the name
    std::string out = "old";
    EXPECT_TRUE(token_read_own_field(out, line, pos));
    EXPECT_EQ(out, "BY_TOKEN");
    EXPECT_EQ(pos, 17);
    out = "old";
    EXPECT_FALSE(token_read_own_field(out, line, pos)); // never "[TL_VASCULAR"
    EXPECT_EQ(out, "");
    EXPECT_EQ(pos, 17);
    pos = static_cast<int32_t>(line.size());
    EXPECT_FALSE(token_read_own_field(out, line, pos));
    EXPECT_EQ(pos, static_cast<int32_t>(line.size()));
}

TEST(TokenFields, NextTokenFindsNames) {
    struct Case {
        const char *line;
        bool at_position;
        int32_t start;
        bool ok;
        const char *name;
        int32_t pos;
    } cases[] = {
        {"[A:1]", false, 0, true, "A", 0},
        {"junk [NAME:x] [B]", false, 0, true, "NAME", 5},
        {"junk [NAME:x] [B]", false, 6, true, "B", 14},
        {"[]  [:x] [OK]", false, 0, true, "OK", 9}, // empty names skipped
        {"text [", false, 0, false, "", -7},        // '[' last: nothing
        {"", false, 0, false, "", -7},
        {"no brackets", false, 0, false, "", -7},
        {"[A]", false, 50, false, "", -7},
        {"[A]", false, -5, true, "A", 0},
        {"KEY:VALUE", true, 0, true, "KEY", -1},
        {"[X:KEY:V]", true, 3, true, "KEY", 2},
        {"[X::V]", true, 3, true, "V", 3}, // position 3 names nothing
    };
    for (const Case &c : cases) {
        std::string out = "stale";
        int32_t pos = -7;
        EXPECT_EQ(token_line_next_token(c.line, out, c.at_position, pos, c.start), c.ok) << c.line;
        EXPECT_EQ(out, c.name) << c.line;
        EXPECT_EQ(pos, c.pos) << c.line;
    }
}

TEST(TokenFields, NextTokenThenFieldsReadTheToken) {
    std::string line = "  [CREATURE:CAT] [NAME:cat:cats]";
    std::string name, out;
    int32_t pos = 0;
    ASSERT_TRUE(token_line_next_token(line, name, false, pos, 17));
    EXPECT_EQ(name, "NAME");
    EXPECT_TRUE(token_read_bracketed(out, line, pos));
    EXPECT_EQ(out, "[NAME:cat:cats]");
    EXPECT_EQ(line[pos], ']');
}

TEST(TokenFields, BracketedAndJoined) {
    struct Case {
        const char *line;
        int32_t start;
        bool ok;
        const char *bracketed;
        const char *joined;
    } cases[] = {
        {"[A:B:C]", 0, true, "[A:B:C]", "A:B:C"},
        {"[]", 0, false, "[]", ""},
        {"[A::C]", 0, true, "[A::C]", "A::C"},
        {"[:]", 0, true, "[:]", ":"},
        {"[A:B", 0, true, "[A:B]", "A:B"}, // unterminated: stops at the end
        {"", 0, false, "[]", ""},
        {"x[Q:1]tail", 1, true, "[Q:1]", "Q:1"},
        {"[A:B]", 4, false, "[]", ""}, // already on the closing bracket
        {"[A:B]", 40, false, "[]", ""},
    };
    for (const Case &c : cases) {
        std::string out = "stale";
        int32_t pos = c.start;
        EXPECT_EQ(token_read_bracketed(out, c.line, pos), c.ok) << c.line;
        EXPECT_EQ(out, c.bracketed) << c.line;
        pos = c.start;
        EXPECT_EQ(token_read_rest_joined(out, c.line, pos), c.ok && std::string(c.joined) != "") << c.line;
        EXPECT_EQ(out, c.joined) << c.line;
    }
}

TEST(TextReplaceToken, FirstOccurrenceOnly) {
    std::string text = "[NAME] met [NAME]";
    text_replace_token("NAME", text, ']', "Odren", '[');
    EXPECT_EQ(text, "Odren met [NAME]");
    text = "hello $who";
    text_replace_token("who", text, 0, "world", '$');
    EXPECT_EQ(text, "hello world");
    text = "unchanged";
    text_replace_token("absent", text, ']', "x", '[');
    EXPECT_EQ(text, "unchanged");
    text_replace_token("", text, 0, "x", 0); // empty placeholder matches nothing
    EXPECT_EQ(text, "unchanged");
}

TEST(CaseHelpers, UpperLowerAndFold) {
    std::string accented = "Ab\x80\x87\x8E\x84\x9C\xA5";
    std::string lower = accented, upper = accented, folded = accented;
    lower_case_string(lower);
    EXPECT_EQ(lower, "ab\x87\x87\x84\x84\x9C\xA4");
    upper_case_string(upper);
    EXPECT_EQ(upper, "AB\x80\x80\x8E\x8E\x9C\xA5");
    fold_string_to_plain_lower(folded);
    EXPECT_EQ(folded, "abccaa\x9Cn");

    std::string ring = "\x8F", pound = "\x9C", high = "\xA6\xFF\x9B\x9F";
    fold_string_to_plain_lower(ring);
    fold_string_to_plain_lower(pound);
    fold_string_to_plain_lower(high);
    EXPECT_EQ(ring, "a");
    EXPECT_EQ(pound, "\x9C");
    EXPECT_EQ(high, "\xA6\xFF\x9B\x9F");
}

TEST(CaseHelpers, Capitalize) {
    struct Case {
        const char *in;
        const char *words;
        const char *first;
    } cases[] = {
        {"the 'old' king, o'brien", "The 'Old' King, O'brien", "The 'old' king, o'brien"},
        {"  \"quoted\" text", "  \"Quoted\" Text", "  \"Quoted\" text"},
        {"a,'b c", "A,'B C", "A,'b c"},
        {"\x87"
         "a",
         "\x80"
         "a",
         "\x80"
         "a"},
        {" 'x", " 'X", " 'x"}, // the first word start is the apostrophe
        {"9 lives", "9 Lives", "9 lives"},
        {"", "", ""},
        {"   ", "   ", "   "},
    };
    for (const Case &c : cases) {
        std::string words = c.in, first = c.in;
        capitalize_string_words(words);
        capitalize_string_first_letter(first);
        EXPECT_EQ(words, c.words) << c.in;
        EXPECT_EQ(first, c.first) << c.in;
    }
}

TEST(Abbreviate, StepDropsArticlesThenInnerVowelsThenCuts) {
    struct Case {
        const char *in;
        int32_t target;
        const char *out;
    } cases[] = {
        {"The Mossy Anvil", 11, "Mossy Anvil"},
        {"The Mossy Anvil", 10, "Mossy Anvl"},
        {"The Mossy Anvil", 9, "Mssy Anvl"},
        {"The Mossy Anvil", 6, "Mssy A"},
        {"a dog", 3, "dog"},
        {"An Eye", 3, "Eye"},
        {"THE end", 2, "en"},
        {"Eeee", 2, "Ee"},   // the first character is never dropped
        {"oo oo", 3, "o o"}, // a vowel after a blank stays
        {"short", 9, "short"},
        {"abc", -4, ""},
        {"", 0, ""},
    };
    for (const Case &c : cases) {
        std::string s = c.in;
        string_abbreviate_step(s, c.target);
        EXPECT_EQ(s, c.out) << c.in << " -> " << c.target;
    }
}

TEST(Abbreviate, ToWidthByCharactersOrTrueTypeMeasure) {
    std::string s = "The Mossy Anvil";
    abbreviate_string_to_width(s, 15);
    EXPECT_EQ(s, "The Mossy Anvil");
    abbreviate_string_to_width(s, 9);
    EXPECT_EQ(s, "Mssy Anvl");

    // A font twice as narrow as the grid: half a tile per character, rounded up.
    auto half = [](const std::string &t) { return static_cast<int32_t>((t.size() + 1) / 2); };
    s = "The Mossy Anvil";
    abbreviate_string_to_width(s, 5, half); // 8 tiles, then 6, then 5
    EXPECT_EQ(s, "Mossy Anvl");
    s = "Anything";
    abbreviate_string_to_width(s, -1, half); // cannot fit: ends empty
    EXPECT_EQ(s, "");

    // Through the hooks the TrueType code installs.
    truetype_in_use_hook = [] { return true; };
    ttf_text_width_tiles_hook = half;
    EXPECT_TRUE(truetype_in_use());
    s = "The Mossy Anvil";
    abbreviate_string_to_width(s, 6);
    EXPECT_EQ(s, "Mossy Anvil");
    truetype_in_use_hook = nullptr;
    ttf_text_width_tiles_hook = nullptr;
    EXPECT_FALSE(truetype_in_use());
}
