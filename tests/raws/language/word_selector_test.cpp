#include <gtest/gtest.h>

#include "core/language_name_text.h"
#include "core/random.h"
#include "core/save_helpers.h"
#include "raws/language/language_test_support.h"

namespace {

class WordSelectors : public LanguageTest {
protected:
    using slot = word_selector_slot;
    using pos = part_of_speech;

    static const std::vector<int32_t> &slot_words(const word_selectorst &s, slot k) {
        return s.words[static_cast<size_t>(k)];
    }
    static std::vector<int32_t> slot_forms(const word_selectorst &s, slot k) { return s.forms[static_cast<size_t>(k)]; }
    static std::vector<int32_t> forms(std::initializer_list<pos> parts) {
        std::vector<int32_t> v;
        for (pos p : parts)
            v.push_back(static_cast<int32_t>(p));
        return v;
    }
    static const word_selectorst &primary(int32_t row) { return *world.raws.language.primary_word_selectors.at(row); }
    static const word_selectorst &secondary(int32_t row) {
        return *world.raws.language.secondary_word_selectors.at(row);
    }
};

TEST_F(WordSelectors, FillOffersAWordInEveryPlaceItsFlagsAllow) {
    int32_t both =
        add_word("BOTH", WORD_FRONT_COMPOUND_NOUN_SING | WORD_FRONT_COMPOUND_NOUN_PLUR | WORD_STANDARD_VERB, false);
    int32_t adjective = add_word("PLAIN", 0, true, true);
    int32_t many =
        add_word("MANY",
                 WORD_FRONT_COMPOUND_ADJ | WORD_FRONT_COMPOUND_PREFIX | WORD_REAR_COMPOUND_NOUN_SING |
                     WORD_REAR_COMPOUND_NOUN_PLUR | WORD_REAR_COMPOUND_ADJ | WORD_THE_NOUN_SING | WORD_THE_NOUN_PLUR |
                     WORD_THE_COMPOUND_NOUN_SING | WORD_THE_COMPOUND_NOUN_PLUR | WORD_THE_COMPOUND_ADJ |
                     WORD_THE_COMPOUND_PREFIX | WORD_OF_NOUN_SING | WORD_OF_NOUN_PLUR,
                 false);
    word_selectorst s;
    s.fill({both, 77, -1, adjective, many}); // indices outside the word list are skipped

    EXPECT_EQ(slot_words(s, slot::front_compound), (std::vector<int32_t>{both, both, both, both, many, many}));
    EXPECT_EQ(slot_forms(s, slot::front_compound), forms({pos::noun_singular, pos::noun_plural, pos::verb_form_1,
                                                          pos::verb_form_4, pos::adjective, pos::prefix}));
    EXPECT_EQ(slot_words(s, slot::rear_compound), (std::vector<int32_t>{both, both, both, both, many, many, many}));
    EXPECT_EQ(slot_forms(s, slot::rear_compound),
              forms({pos::verb_form_1, pos::verb_form_2, pos::verb_form_3, pos::verb_form_4, pos::noun_singular,
                     pos::noun_plural, pos::adjective}));
    EXPECT_EQ(slot_words(s, slot::the_noun), (std::vector<int32_t>{many, many}));
    EXPECT_EQ(slot_forms(s, slot::the_noun), forms({pos::noun_singular, pos::noun_plural}));
    // An adjective form is enough, whatever the flags; a fifth verb form feeds "of".
    EXPECT_EQ(slot_words(s, slot::adjective), std::vector<int32_t>{adjective});
    EXPECT_EQ(slot_words(s, slot::the_compound), (std::vector<int32_t>{many, many, many, many}));
    EXPECT_EQ(slot_forms(s, slot::the_compound),
              forms({pos::noun_singular, pos::noun_plural, pos::adjective, pos::prefix}));
    EXPECT_EQ(slot_words(s, slot::of_noun), (std::vector<int32_t>{adjective, many, many}));
    EXPECT_EQ(slot_forms(s, slot::of_noun), forms({pos::verb_form_5, pos::noun_singular, pos::noun_plural}));

    s.fill({});
    for (const auto &words : s.words)
        EXPECT_TRUE(words.empty());
}

TEST_F(WordSelectors, RemovingSymbolWordsTakesOneOccurrenceEachFromTheBack) {
    struct Case {
        std::vector<int32_t> list, symbol, want;
    } cases[] = {
        {{1, 2, 3, 2, 1}, {2}, {1, 2, 3, 1}},
        {{1, 2, 3, 2, 1}, {2, 2, 2}, {1, 3, 1}}, // more than the list holds
        {{1, 2, 3, 2, 1}, {1, 9, 3}, {1, 2, 2}},
        {{4, 5, 6}, {}, {4, 5, 6}},
        {{}, {1}, {}},
        {{7, 7, 7, 8}, {8, 7}, {7, 7}},
    };
    for (Case &c : cases) {
        word_list_remove_symbol_words(c.list, c.symbol);
        EXPECT_EQ(c.list, c.want);
    }
}

TEST_F(WordSelectors, RowsDrawOnTheirSymbolsLessTheExcluded) {
    for (int32_t i = 0; i < 8; ++i)
        add_word("W" + std::to_string(i), 0); // every word has an adjective: the adjective slot lists the row
    add_symbol("DOMESTIC", {1, 2});
    add_symbol("NAME_SWAMP", {2, 3, 4});
    add_symbol("EVIL", {5});
    add_symbol("DEATH", {6, 5});
    add_symbol("MYTHIC", {7});
    add_symbol("NAME_REGION", {});
    language_finish_stage();
    ASSERT_EQ(language().primary_word_selectors.size(), 62u);
    ASSERT_EQ(language().secondary_word_selectors.size(), 62u);

    auto adjectives = [](const word_selectorst &s) { return slot_words(s, slot::adjective); };
    // No NAME_CAVE: every word but the domestic ones.
    EXPECT_EQ(adjectives(primary(WORD_SELECTOR_CAVE)), (std::vector<int32_t>{0, 3, 4, 5, 6, 7}));
    // Word 2 is both a swamp word and domestic: not a candidate.
    EXPECT_EQ(adjectives(primary(WORD_SELECTOR_SWAMP)), (std::vector<int32_t>{3, 4}));
    EXPECT_EQ(adjectives(secondary(WORD_SELECTOR_SWAMP)), (std::vector<int32_t>{0, 3, 4, 6, 7}));
    // Symbols in table order, each word once.
    EXPECT_EQ(adjectives(primary(WORD_SELECTOR_ARTIFACT_DARK)), (std::vector<int32_t>{5, 6}));
    // An empty primary symbol offers every word; then the six and DEATH go.
    EXPECT_EQ(adjectives(primary(WORD_SELECTOR_REGION)), (std::vector<int32_t>{0, 3, 4, 7}));
    EXPECT_EQ(adjectives(secondary(WORD_SELECTOR_REGION)), std::vector<int32_t>{7});
    EXPECT_EQ(adjectives(primary(WORD_SELECTOR_ART)).size(), 8u); // no lists at all
    EXPECT_EQ(adjectives(primary(WORD_SELECTOR_DOMESTIC)), (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(dir.read("errorlog.txt"), "");
}

TEST_F(WordSelectors, LanguageStageFinishesSymbolsAndTranslationsFirst) {
    parse("[WORD:SUN][ADJ:sunny][FRONT_COMPOUND_NOUN_SING]\n[WORD:DOG][ADJ:doggy]\n"
          "[SYMBOL:DOMESTIC][S_WORD:DOG]\n[TRANSLATION:HILL][T_WORD:SUN:sol][T_WORD:DOG:kan]");
    language_finish_stage();
    EXPECT_EQ(language().symbols[0]->words, std::vector<int32_t>{1});
    EXPECT_EQ(language().translations[0]->word_text(1), "kan");
    EXPECT_EQ(slot_words(primary(WORD_SELECTOR_FIGURE), slot::adjective), std::vector<int32_t>{0});
    EXPECT_EQ(slot_words(primary(WORD_SELECTOR_FIGURE), slot::front_compound), std::vector<int32_t>{0});
}

TEST_F(WordSelectors, GenerationBatchFinishesItsTranslationsOnly) {
    parse("[WORD:A]\n[SYMBOL:S][S_WORD:A]\n[TRANSLATION:T0][T_WORD:A:x]\n[TRANSLATION:T1][T_WORD:A:y]\n"
          "[TRANSLATION:T2][T_WORD:A:z]");
    language_init_word_selectors(-1, -1, 0, 1, 99); // the range ends at the end of the list
    EXPECT_EQ(language().symbols[0]->word_tokens, std::vector<std::string>{"A"});
    EXPECT_TRUE(language().translations[0]->word_texts.empty());
    EXPECT_EQ(language().translations[1]->word_text(0), "y");
    EXPECT_EQ(language().translations[2]->word_text(0), "z");
    EXPECT_TRUE(language().primary_word_selectors.empty()); // no rows built
}

TEST_F(WordSelectors, EmptySlotFallsBackToAnyWordWithItsDraws) {
    for (int32_t i = 0; i < 40; ++i)
        add_word("W" + std::to_string(i), 0);
    word_selectorst empty;
    random_push_seed(1234);
    uint32_t want_word = random_below(40);
    uint32_t want_part = random_below(9);
    uint32_t after = random_below(1000);
    random_pop();

    random_push_seed(1234);
    int32_t word = 0;
    int16_t part = 0;
    word_selector_pick(empty, static_cast<int32_t>(slot::of_noun), word, part);
    EXPECT_EQ(word, static_cast<int32_t>(want_word));
    EXPECT_EQ(part, static_cast<int16_t>(want_part));
    EXPECT_EQ(random_below(1000), after);
    random_pop();
    EXPECT_EQ(log_lines(), std::vector<std::string>{"Impoverished Word Selector"});
}

// Once gave word 0 of an empty word list.
TEST_F(WordSelectors, NoWordsAtAllGiveNoWord) {
    word_selectorst empty;
    random_push_seed(99);
    uint32_t want_part = random_below(9); // no draw for the word: fewer than two
    uint32_t after = random_below(1000);
    random_pop();

    random_push_seed(99);
    int32_t word = 5;
    int16_t part = 0;
    word_selector_pick(empty, 0, word, part);
    EXPECT_EQ(word, -1);
    EXPECT_EQ(part, static_cast<int16_t>(want_part));
    EXPECT_EQ(random_below(1000), after);
    random_pop();
    EXPECT_EQ(log_lines(), std::vector<std::string>{"Impoverished Word Selector"});
}

TEST_F(WordSelectors, PicksRepeatUnderAFixedSeed) {
    for (int32_t i = 0; i < 30; ++i)
        add_word("W" + std::to_string(i), WORD_FRONT_COMPOUND_NOUN_SING | WORD_OF_NOUN_PLUR | WORD_STANDARD_VERB);
    add_symbol("DOMESTIC", {0, 1, 2});
    language_finish_stage();
    auto run = [&] {
        std::vector<std::pair<int32_t, int16_t>> picks;
        random_push_seed(777);
        const int32_t slots[] = {0, 1, 3, 5}; // the slots these words stand in
        for (int32_t i = 0; i < 200; ++i) {
            int32_t word = -1;
            int16_t part = -1;
            word_selector_pick(primary(WORD_SELECTOR_FIGURE), slots[i % 4], word, part);
            picks.emplace_back(word, part);
        }
        random_pop();
        return picks;
    };
    auto first = run();
    EXPECT_EQ(first, run());
    for (const auto &[word, part] : first)
        EXPECT_TRUE(word >= 3 && word < 30) << word; // the domestic words are left out
    EXPECT_EQ(dir.read("errorlog.txt"), "");
    // A slot with one candidate takes it without a draw.
    word_selectorst one;
    one.fill({4});
    random_push_seed(5);
    uint32_t next = random_below(1000);
    random_pop();
    random_push_seed(5);
    int32_t word = -1;
    int16_t part = -1;
    word_selector_pick(one, static_cast<int32_t>(slot::of_noun), word, part);
    EXPECT_EQ(random_below(1000), next);
    random_pop();
    EXPECT_EQ(word, 4);
    EXPECT_EQ(part, static_cast<int16_t>(pos::noun_plural));
}

TEST_F(WordSelectors, CollectsThePlainWordsOfANameOnce) {
    int32_t stone = add_word("STONE", 0);
    int32_t blue = add_word("BLUE", 0);
    world.raws.language.words[stone]->forms[0] = "Stone";
    world.raws.language.words[blue]->forms[2] = "blue";
    // A native text of two words joined by a hyphen, one with an accented letter (0x82).
    add_translation("T", {"kar-vel", std::string("\x82") + "ma"});
    language_namest name;
    name.has_name = true;
    name.language = 0;
    name.words[0] = stone;
    name.words[1] = blue;
    name.parts_of_speech[1] = static_cast<int16_t>(pos::adjective);
    std::vector<std::string> words{"vel"};
    language_name_collect_words(name, words);
    // Native "Kar-velema", translated "Stoneblue".
    EXPECT_EQ(words, (std::vector<std::string>{"vel", "kar", "velema", "stoneblue"}));

    name.has_name = false;
    language_name_collect_words(name, words);
    EXPECT_EQ(words.size(), 4u);
}

} // namespace
