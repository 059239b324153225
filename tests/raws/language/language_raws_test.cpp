#include <gtest/gtest.h>

#include <cstdio>
#include <random>

#include "core/language_name_text.h"
#include "core/save_helpers.h"

#include "raws/language/language_test_support.h"
#include "raws/loader/raw_lint.h"

namespace {

using Forms = std::array<std::string, PART_OF_SPEECH_COUNT>;

class LanguageRaws : public LanguageTest {};

TEST_F(LanguageRaws, WordTokensSetFormsFlagsAndDistance) {
    struct Case {
        const char *tokens;
        Forms forms;
        int8_t adj_dist;
        int32_t flags;
    } cases[] = {
        {"[NOUN:tarn:tarns]", {"tarn", "tarns"}, 0, 0},
        {"[NOUN:tarn]", {"tarn", ""}, 0, 0},                     // singular only: no plural
        {"[NOUN]", {}, 0, 0},                                    // no singular: nothing
        {"[NOUN:tarn:tarns][NOUN::x]", {"tarn", "tarns"}, 0, 0}, // a missing first field changes nothing
        {"[ADJ:grey][PREFIX:grey]", {"", "", "grey", "grey"}, 0, 0},
        {"[VERB:a:b:c:d:e]", {"", "", "", "", "a", "b", "c", "d", "e"}, 0, 0},
        {"[VERB:a:b:c:d]", {}, 0, 0},  // four fields: no form changes
        {"[VERB:a:b::d:e]", {}, 0, 0}, // an empty one likewise
        {"[ADJ_DIST:300]", {}, 44, 0}, // low 8 bits
        {"[ADJ_DIST:7]", {}, 7, 0},
        {"[ADJ_DIST: -3x]", {}, -3, 0}, // blanks and sign, stops at the letter
        {"[ADJ_DIST]", {}, 0, 0},
        {"[FRONT_COMPOUND_NOUN_SING][OF_NOUN_PLUR][STANDARD_VERB]", {}, 0, 0x1 | 0x4000 | 0x8000},
        {"[THE_COMPOUND_PREFIX]\n[REAR_COMPOUND_ADJ]", {}, 0, 0x1000 | 0x40},
    };
    for (const Case &c : cases) {
        world.raws.language.words.clear();
        parse(std::string("[OBJECT:LANGUAGE]\n[WORD:W]\n") + c.tokens);
        ASSERT_EQ(language().words.size(), 1u) << c.tokens;
        EXPECT_EQ(word(0).forms, c.forms) << c.tokens;
        EXPECT_EQ(word(0).adj_dist, c.adj_dist) << c.tokens;
        EXPECT_EQ(word(0).flags, c.flags) << c.tokens;
    }
    EXPECT_EQ(dir.read("errorlog.txt"), "");
}

TEST_F(LanguageRaws, CollectsEveryTokenOfTheEntryOnly) {
    parse("[OBJECT:LANGUAGE][NOUN:lost]\n"
          "[WORD:MOSS][NOUN:moss:mosses]\n" // the header's line: its tokens belong to the new entry
          "\t[ADJ:mossy]  [NOUN:moss::x]\n"
          "[SYMBOL:GREEN][S_WORD:MOSS:extra]\n"
          "[TRANSLATION:HILLTONGUE][T_WORD:MOSS:rova]\n");
    ASSERT_EQ(language().words.size(), 1u);
    EXPECT_EQ(word(0).raw_tokens, (std::vector<std::string>{"[NOUN:moss:mosses]", "[ADJ:mossy]", "[NOUN:moss]"}));
    EXPECT_EQ(word(0).forms[1], ""); // the last NOUN had no plural
    EXPECT_EQ(word(0).forms[2], "mossy");
    ASSERT_EQ(language().symbols.size(), 1u);
    EXPECT_EQ(language().symbols[0]->word_tokens, std::vector<std::string>{"MOSS"});
    ASSERT_EQ(language().translations.size(), 1u);
    EXPECT_EQ(language().translations[0]->word_tokens, std::vector<std::string>{"MOSS"});
    EXPECT_EQ(language().translations[0]->texts, std::vector<std::string>{"rova"});
    EXPECT_EQ(dir.read("errorlog.txt"), "");
}

TEST_F(LanguageRaws, UnknownTokensAreLoggedWithTheEntryId) {
    parse("[WORD:FERN][NOUN:fern][FERNY][GENERATED]\n"
          "[SYMBOL:WILD][S_WORD][GLOSS:x]\n"
          "[TRANSLATION:T][T_WORD:FERN][T_WORD:FERN:vel][COLOUR]");
    EXPECT_EQ(log_lines(), (std::vector<std::string>{
                               "FERN:Unrecognized Word Token: FERNY",
                               "FERN:Unrecognized Word Token: GENERATED", // only generated text may carry it
                               "WILD:Unrecognized Symbol Token: GLOSS",
                               "T:Unrecognized Translation Token: COLOUR",
                           }));
    EXPECT_EQ(word(0).flags, 0);
    EXPECT_TRUE(language().symbols[0]->word_tokens.empty()); // S_WORD without its field
    EXPECT_EQ(language().translations[0]->texts, std::vector<std::string>{"vel"});
}

TEST_F(LanguageRaws, GeneratedTextSetsTheGeneratedFlags) {
    parse("[WORD:A][GENERATED]\n[SYMBOL:B][GENERATED]\n[TRANSLATION:C][GENERATED]", true);
    EXPECT_EQ(word(0).flags, WORD_GENERATED);
    EXPECT_EQ(language().symbols[0]->flags, LANGUAGE_ENTRY_GENERATED);
    EXPECT_EQ(language().translations[0]->flags, LANGUAGE_ENTRY_GENERATED);
    EXPECT_EQ(dir.read("errorlog.txt"), "");
}

// A header without an id once kept the previous entry current, so its S_WORD
// tokens were read twice.
TEST_F(LanguageRaws, HeaderWithoutIdLeavesNothingCurrent) {
    for (const char *header : {"[SYMBOL:]", "[SYMBOL]", "[SYMBOL]RIVER"}) {
        world.raws.clear();
        std::remove("errorlog.txt");
        parse(std::string("[SYMBOL:WATER][S_WORD:A]\n") + header + "\n[S_WORD:B]\n[SYMBOL:STONE][S_WORD:C]");
        ASSERT_EQ(language().symbols.size(), 2u) << header;
        EXPECT_EQ(language().symbols[0]->word_tokens, std::vector<std::string>{"A"}) << header;
        EXPECT_EQ(language().symbols[0]->raw_tokens, std::vector<std::string>{"[S_WORD:A]"}) << header;
        EXPECT_EQ(language().symbols[1]->word_tokens, std::vector<std::string>{"C"}) << header;
        EXPECT_EQ(log_lines(), std::vector<std::string>{"Object header without an id: SYMBOL"}) << header;
    }
}

TEST_F(LanguageRaws, RepeatedTokenKeepsTheFirstEntry) {
    parse("[WORD:ASH][NOUN:ash]\n[WORD:ASH][NOUN:cinder][BOGUS]\n[WORD:OAK][NOUN:oak]");
    ASSERT_EQ(language().words.size(), 2u);
    EXPECT_EQ(word(0).forms[0], "ash");
    EXPECT_EQ(word(1).forms[0], "oak");
    // The refused entry's tokens reach nothing, so BOGUS is not reported either.
    EXPECT_EQ(log_lines(), std::vector<std::string>{"Duplicate Object: word ASH"});
}

TEST_F(LanguageRaws, LintSwitchNamesTheLineOfTheToken) {
    raw_lint_line_numbers = true;
    raw_current_line_numbers = {1, 3, 5, 6};
    language_parse_object({"name", "[WORD:ELM]", "[NOUN:elm][SHADY]", "[WORD:]"}, false);
    raw_lint_line_numbers = false;
    raw_current_line_numbers.clear();
    // The entry is read at the next header, so its line comes first.
    EXPECT_EQ(log_lines(), (std::vector<std::string>{"ELM:Unrecognized Word Token: SHADY (line 5)",
                                                     "Object header without an id: WORD (line 6)"}));
}

TEST_F(LanguageRaws, FewerThanTwoLinesReadNothing) {
    language_parse_object({}, false);
    language_parse_object({"[WORD:X]"}, false); // the name line is never read
    EXPECT_TRUE(language().words.empty());
}

TEST_F(LanguageRaws, SymbolFinalisingResolvesWordsUnderItsHeader) {
    parse("[WORD:A]\n[WORD:B]\n[SYMBOL:S][S_WORD:B][S_WORD:NONE][S_WORD:A][S_WORD:B]");
    word_token_indexst index(language().words);
    language().symbols[0]->finalize(index);
    EXPECT_EQ(language().symbols[0]->words, (std::vector<int32_t>{1, 0, 1}));
    EXPECT_TRUE(language().symbols[0]->word_tokens.empty());
    EXPECT_EQ(errorlog_pending_header, "");
    EXPECT_EQ(log_lines(),
              (std::vector<std::string>{"*** Error(s) finalizing the symbol S", "Unrecognized word token: NONE"}));
}

TEST_F(LanguageRaws, TranslationFinalisingKeepsTheLaterTextAndItsWordCount) {
    std::string text;
    for (int i = 0; i < 100; ++i)
        text += "[WORD:W" + std::to_string(i) + "]\n";
    text += "[TRANSLATION:T][T_WORD:W3:first][T_WORD:W7:seven][T_WORD:W3:later][T_WORD:GONE:x][T_WORD:W9]";
    parse(text);
    translation_defst &t = *language().translations[0];
    t.finalize(word_token_indexst(language().words));
    ASSERT_EQ(t.word_texts.size(), 100u);
    EXPECT_EQ(t.word_text(3), "later");
    EXPECT_EQ(t.word_text(7), "seven");
    EXPECT_EQ(t.word_text(9), ""); // T_WORD without its text
    EXPECT_TRUE(t.word_tokens.empty() && t.texts.empty());
    EXPECT_EQ(log_lines(),
              (std::vector<std::string>{"*** Error(s) finalizing the translation T", "Unrecognized word token: GONE"}));

    // Words made later (world generation) have no text until the next stage.
    parse("[WORD:NEW]", true);
    EXPECT_EQ(language().words.size(), 101u);
    EXPECT_EQ(t.word_texts.size(), 100u);
    EXPECT_EQ(t.word_text(100), "");
    EXPECT_EQ(t.word_text(-1), "");
}

TEST_F(LanguageRaws, GeneratedEntriesWriteLayersThatReadBackTheSame) {
    parse("[WORD:PLAIN][NOUN:plain]\n[SYMBOL:KEPT]");
    parse("[WORD:GW][GENERATED][NOUN:gorm:gorms][THE_NOUN_SING]\n"
          "[SYMBOL:GS][S_WORD:GW][GENERATED]\n"
          "[TRANSLATION:GT][GENERATED][T_WORD:GW:gor]",
          true);
    std::vector<std::vector<std::string>> layers;
    language_write_layer(layers);
    const std::vector<std::vector<std::string>> want = {
        {"language_layer", "[OBJECT:LANGUAGE]", "[WORD:GW]", "[GENERATED]", "[NOUN:gorm:gorms]", "[THE_NOUN_SING]"},
        {"language_layer", "[OBJECT:LANGUAGE]", "[SYMBOL:GS]", "[S_WORD:GW]", "[GENERATED]"},
        {"language_layer", "[OBJECT:LANGUAGE]", "[TRANSLATION:GT]", "[GENERATED]", "[T_WORD:GW:gor]"},
    };
    EXPECT_EQ(layers, want);

    world.raws.clear();
    for (const auto &layer : layers)
        language_parse_object(layer, true);
    ASSERT_EQ(language().words.size(), 1u);
    EXPECT_EQ(word(0).forms[1], "gorms");
    EXPECT_EQ(word(0).flags, WORD_GENERATED | WORD_THE_NOUN_SING);
    EXPECT_EQ(language().symbols[0]->word_tokens, std::vector<std::string>{"GW"});
    EXPECT_EQ(language().translations[0]->texts, std::vector<std::string>{"gor"});
    std::vector<std::vector<std::string>> again;
    language_write_layer(again);
    EXPECT_EQ(again, want);
}

TEST_F(LanguageRaws, AppendFormChecksWordAndPartOfSpeech) {
    add_word("OX", 0, true, true);
    struct Case {
        int32_t word, part;
        const char *want;
    } cases[] = {{0, 0, "<OX-ns"}, {0, 8, "<OX-v5"}, {0, 9, "<"}, {0, -1, "<"}, {1, 0, "<"}, {-1, 0, "<"}};
    for (const Case &c : cases) {
        std::string text = "<";
        word_append_form(c.word, text, c.part);
        EXPECT_EQ(text, c.want) << c.word << "," << c.part;
    }
}

TEST_F(LanguageRaws, DamagedTextNeverStopsTheReader) {
    const std::vector<std::string> lines = {
        "name",
        "[WORD:A", // unclosed header
        "[NOUN:x", // unclosed token
        std::string("[WORD:B]\0[ADJ:y]", 16),
        "[",
        "[[[::]]]",
        "[WORD:C]\r",
        std::string(100000, '['),
        "[SYMBOL:S][S_WORD:" + std::string(100000, 'q'),
    };
    language_parse_object(lines, false);
    ASSERT_EQ(language().words.size(), 3u);
    EXPECT_EQ(word(0).id, "A");
    EXPECT_EQ(word(0).forms[0], "x");
    EXPECT_EQ(word(1).forms[2], "y");
    ASSERT_EQ(language().symbols.size(), 1u);
    EXPECT_EQ(language().symbols[0]->word_tokens[0].size(), 100000u);
}

} // namespace

namespace {

// Truncated and byte-flipped language text goes through reading, the stage and
// name making without harm.
TEST_F(LanguageRaws, MangledTextLoadsWithoutHarm) {
    const std::string fixture = "[OBJECT:LANGUAGE]\n"
                                "[WORD:BRINE][NOUN:brine:brines][ADJ:briny][FRONT_COMPOUND_NOUN_SING][ADJ_DIST:4]\n"
                                "[WORD:KELP][NOUN:kelp:STP][VERB:k1:k2:k3:k4:k5][STANDARD_VERB][THE_NOUN_SING]\n"
                                "[SYMBOL:NAME_OCEAN][S_WORD:BRINE][S_WORD:KELP]\n"
                                "[SYMBOL:DOMESTIC][S_WORD:KELP]\n"
                                "[TRANSLATION:SEA][T_WORD:BRINE:sal][T_WORD:KELP:vorm]\n";
    std::mt19937 bytes(2024);
    for (int32_t round = 0; round < 120; ++round) {
        world.raws.clear();
        std::string text = fixture.substr(0, bytes() % (fixture.size() + 1));
        for (int32_t flips = static_cast<int32_t>(bytes() % 6); flips > 0 && !text.empty(); --flips)
            text[bytes() % text.size()] = static_cast<char>(bytes() % 256);
        parse(text, round % 2 == 1);
        language_finish_stage();
        for (int32_t row = 0; row < WORD_SELECTOR_ROW_COUNT; row += 20) {
            language_namest name;
            language_name_generate_by_pattern(name, -1, static_cast<int16_t>(row % 48), row);
            std::string out;
            language_name_translated_string(name, out);
            language_name_native_string(name, out);
        }
    }
    SUCCEED();
}

} // namespace
