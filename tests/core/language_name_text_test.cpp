#include <gtest/gtest.h>

#include "core/game_kind.h"
#include "core/language_name_text.h"
#include "core/random.h"
#include "core/save_helpers.h"
#include "platform/dinit_options.h"
#include "raws/language/language_test_support.h"

namespace {

class LanguageNameText : public LanguageTest {
protected:
    // Words whose forms are given by hand: noun singular, noun plural, adjective, prefix.
    static int32_t word_with(const std::string &id, const std::string &ns, const std::string &np = "",
                             const std::string &adj = "", const std::string &pre = "") {
        int32_t w = add_word(id, 0, false);
        auto &forms = world.raws.language.words[static_cast<size_t>(w)]->forms;
        forms.fill("");
        forms[0] = ns;
        forms[1] = np;
        forms[2] = adj;
        forms[3] = pre;
        return w;
    }
    static void set(language_namest &name, size_t slot, int32_t word, part_of_speech part) {
        name.words[slot] = word;
        name.parts_of_speech[slot] = static_cast<int16_t>(part);
    }
    static std::string translated(const language_namest &name, int32_t capitalise = 1, bool first_only = false) {
        std::string out = "old text";
        language_name_translated_string(name, out, capitalise, first_only);
        return out;
    }
    static std::string native(const language_namest &name) {
        std::string out = "old text";
        language_name_native_string(name, out);
        return out;
    }

    // A full name: first name, compound, two adjectives, prefix, noun and "of" noun.
    language_namest full_name() {
        int32_t ab = word_with("AB", "ab"), cd = word_with("CD", "cd"), red = word_with("RED", "", "", "red"),
                old = word_with("OLD", "", "", "old"), sky = word_with("SKY", "", "", "", "sky"),
                bear = word_with("BEAR", "bear", "bears"), stone = word_with("STONE", "stone", "stones");
        add_translation("HILL", {"ab", "cd", "ef", "gh", "ij", "kl", "mn"});
        language_namest name;
        name.has_name = true;
        name.language = 0;
        name.first_name = "ola";
        set(name, 0, ab, part_of_speech::noun_singular);
        set(name, 1, cd, part_of_speech::noun_singular);
        set(name, 2, red, part_of_speech::adjective);
        set(name, 3, old, part_of_speech::adjective);
        set(name, 4, sky, part_of_speech::prefix);
        set(name, 5, bear, part_of_speech::noun_singular);
        set(name, 6, stone, part_of_speech::noun_plural);
        return name;
    }

    // Thirty words fit for every place, one plain translation, the tables built.
    void small_language() {
        for (int32_t i = 0; i < 30; ++i) {
            int32_t w = add_word("W" + std::to_string(i), 0x7fff, true, true);
            world.raws.language.words[static_cast<size_t>(w)]->adj_dist = static_cast<int8_t>(i % 7);
        }
        std::vector<std::string> texts;
        for (int32_t i = 0; i < 30; ++i)
            texts.push_back("n" + std::to_string(i));
        language_finish_stage();
        add_translation("PLAIN", texts); // finished already: the stage would rebuild its texts from tokens
    }
    static const word_selectorst &row(int32_t r, bool primary) {
        return primary ? *world.raws.language.primary_word_selectors.at(r)
                       : *world.raws.language.secondary_word_selectors.at(r);
    }
};

TEST_F(LanguageNameText, TranslatedTextReadsThePartsInOrder) {
    language_namest name = full_name();
    EXPECT_EQ(translated(name), "Ola Abcd the Red Old Sky-Bear of Stones");
    EXPECT_EQ(translated(name, 0), "ola abcd the red old sky-bear of stones");
    EXPECT_EQ(native(name), "Ola Abcd Efghijkl Mn");

    struct Case {
        bool first_name, compound;
        const char *want;
    } first_only[] = {
        {true, true, "Ola"},
        {false, true, "Abcd"},
        {false, false, "The Red Old Sky-Bear"},
    };
    for (const Case &c : first_only) {
        language_namest n = name;
        if (!c.first_name)
            n.first_name.clear();
        if (!c.compound)
            n.words[0] = n.words[1] = -1;
        EXPECT_EQ(translated(n, 1, true), c.want);
    }
}

TEST_F(LanguageNameText, ArticleAndOfFollowCapitalisation) {
    language_namest name = full_name();
    name.first_name.clear();
    name.words[0] = name.words[1] = name.words[2] = name.words[3] = name.words[4] = -1;
    EXPECT_EQ(translated(name, 1), "The Bear of Stones");
    EXPECT_EQ(translated(name, 2), "the Bear of Stones");
    EXPECT_EQ(translated(name, 0), "the bear of stones");

    name.words[5] = -1; // "of" alone opens with a capital, whatever capitalise says
    EXPECT_EQ(translated(name, 0), "Of stones");
}

TEST_F(LanguageNameText, EdgesOfTheEpithet) {
    language_namest name = full_name();
    name.first_name.clear();
    name.words[0] = name.words[1] = name.words[6] = -1;
    name.words[5] = word_with("HOLLOW", ""); // a noun without text: the prefix keeps its hyphen
    EXPECT_EQ(translated(name), "The Red Old Sky-");

    name.words[5] = -1; // adjectives without a noun: nothing in either text
    EXPECT_EQ(translated(name), "");
    EXPECT_EQ(native(name), "");

    name.words[5] = 999; // outside the word list: no text, but the slot counts as set
    EXPECT_EQ(translated(name), "The Red Old Sky-");
}

TEST_F(LanguageNameText, NicknameFollowsTheSettingOfTheGameKind) {
    language_namest name = full_name();
    name.nickname = "Red";
    struct Case {
        int32_t mode;
        const char *translated, *native;
    } cases[] = {
        {DINIT_NICKNAME_REPLACE_FIRST, "`Red' Abcd the Red Old Sky-Bear of Stones", "`Red' Abcd Efghijkl Mn"},
        {DINIT_NICKNAME_CENTRALIZE, "Ola `Red' Abcd the Red Old Sky-Bear of Stones", "Ola `Red' Abcd Efghijkl Mn"},
        {DINIT_NICKNAME_REPLACE_ALL, "`Red'", "`Red'"},
    };
    const int32_t kind_before = game_kind;
    for (const Case &c : cases) {
        for (int32_t kind : {0, 3, 8}) {
            game_kind = kind;
            dinit_options.nickname_mode[kind] = c.mode;
            EXPECT_EQ(translated(name), c.translated) << kind;
            EXPECT_EQ(native(name), c.native) << kind;
            dinit_options.nickname_mode[kind] = DINIT_NICKNAME_REPLACE_FIRST;
        }
    }
    // Kinds the table has no entry for show the nickname in place of the first name.
    for (int32_t &mode : dinit_options.nickname_mode)
        mode = DINIT_NICKNAME_REPLACE_ALL;
    for (int32_t kind : {9, 10, -1}) {
        game_kind = kind;
        EXPECT_EQ(translated(name), cases[0].translated) << kind;
    }
    for (int32_t &mode : dinit_options.nickname_mode)
        mode = DINIT_NICKNAME_REPLACE_FIRST;
    game_kind = kind_before;
}

TEST_F(LanguageNameText, UnnamedNameLeavesTheTextAlone) {
    language_namest name = full_name();
    name.has_name = false;
    EXPECT_EQ(translated(name), "old text");
    EXPECT_EQ(native(name), "old text");
}

// Words made after the translation was finished have no text in it.
TEST_F(LanguageNameText, NativeTextSkipsWordsTheLanguageLacks) {
    language_namest name = full_name();
    name.first_name.clear();
    name.words[1] = word_with("LATE", "late");
    name.words[6] = -1;
    EXPECT_EQ(native(name), "Ab Efghijkl");
    name.language = 7;
    EXPECT_EQ(native(name), "");
}

TEST_F(LanguageNameText, GeneratedNamesFollowTheWordRulesAndRepeat) {
    small_language();
    auto make_all = [&] {
        std::vector<language_namest> names;
        random_push_seed(4242);
        for (int16_t type = -1; type <= 48; ++type) {
            for (int32_t r : {0, 3, 14, 37, 61}) {
                language_namest name;
                bool broken = language_name_generate(name, -1, type, row(r, true), row(r, false));
                EXPECT_FALSE(broken);
                names.push_back(name);
            }
        }
        random_pop();
        return names;
    };
    std::vector<language_namest> names = make_all();
    std::vector<language_namest> again = make_all();
    ASSERT_EQ(names.size(), again.size());
    for (size_t i = 0; i < names.size(); ++i) {
        const language_namest &n = names[i];
        EXPECT_EQ(n.words, again[i].words);
        EXPECT_EQ(n.parts_of_speech, again[i].parts_of_speech);
        EXPECT_EQ(n.first_name, again[i].first_name);
        EXPECT_TRUE(n.has_name);
        EXPECT_EQ(n.language, 0);
        EXPECT_FALSE(n.parts_of_speech[5] == 1 && n.parts_of_speech[6] == 1);
        for (size_t a = 0; a < 7; ++a)
            for (size_t b = a + 1; b < 7; ++b)
                EXPECT_FALSE(n.words[a] != -1 && n.words[a] == n.words[b]);
        if (n.words[2] != -1 && n.words[3] != -1) {
            EXPECT_GE(world.raws.language.words[n.words[2]]->adj_dist, world.raws.language.words[n.words[3]]->adj_dist);
        }
    }
    // Types outside 0-47 draw nothing but still make a name.
    EXPECT_EQ(names[0].type, -1);
    EXPECT_EQ(names[0].words, (std::array<int32_t, 7>{-1, -1, -1, -1, -1, -1, -1}));
    // Type 0: a first name in the language and a compound.
    const language_namest &person = names[5];
    EXPECT_EQ(person.type, 0);
    EXPECT_EQ(person.first_name[0], 'n');
    EXPECT_NE(person.words[0], -1);
    EXPECT_NE(person.words[1], -1);
    EXPECT_EQ(dir.read("errorlog.txt"), "");
}

TEST_F(LanguageNameText, RareSecondAdjectiveStandsByDistance) {
    small_language();
    random_push_seed(31);
    int32_t with_two = 0;
    for (int32_t i = 0; i < 20000 && with_two < 5; ++i) {
        language_namest name;
        language_name_generate(name, 0, 11, row(0, true), row(0, false));
        if (name.words[2] != -1 && name.words[3] != -1) {
            ++with_two;
            EXPECT_GE(world.raws.language.words[name.words[2]]->adj_dist,
                      world.raws.language.words[name.words[3]]->adj_dist);
        }
    }
    random_pop();
    EXPECT_GT(with_two, 0);
}

TEST_F(LanguageNameText, LanguageComesFromTheFirstTwentyPlainTranslations) {
    small_language();
    world.raws.language.translations.clear();
    for (int32_t i = 0; i < 25; ++i)
        add_translation("T" + std::to_string(i), {}, i == 6 || i == 22 ? 0 : LANGUAGE_ENTRY_GENERATED);
    language_namest name;
    for (int32_t i = 0; i < 10; ++i) {
        language_name_generate(name, -1, 4, row(0, true), row(0, false));
        EXPECT_EQ(name.language, 6);
    }
    world.raws.language.translations[6]->flags = LANGUAGE_ENTRY_GENERATED; // none left in the first twenty
    language_name_generate(name, -1, 4, row(0, true), row(0, false));
    EXPECT_EQ(name.language, 0);
}

// With no translation the generator still names language 0; the first name
// must not be read from the missing list, and the native text of a name whose
// language is not in the list is empty while its translated text stands.
TEST_F(LanguageNameText, NoTranslationWritesNoFirstNameWithTheSameDraws) {
    small_language();
    random_push_seed(8);
    language_namest with_language;
    language_name_generate(with_language, -1, 0, row(0, true), row(0, false));
    uint32_t after = random_below(100000);
    random_pop();
    ASSERT_FALSE(with_language.first_name.empty());

    world.raws.language.translations.clear();
    random_push_seed(8);
    language_namest without;
    language_name_generate(without, -1, 0, row(0, true), row(0, false));
    EXPECT_EQ(random_below(100000), after);
    random_pop();
    EXPECT_TRUE(without.has_name);
    EXPECT_EQ(without.language, 0);
    EXPECT_EQ(without.first_name, "");
    EXPECT_EQ(without.words, with_language.words);
    EXPECT_EQ(native(without), "");
    language_namest plain = with_language;
    plain.first_name.clear();
    EXPECT_EQ(translated(without), translated(plain));
    EXPECT_FALSE(translated(without).empty());
    EXPECT_EQ(dir.read("errorlog.txt"), "");
}

TEST_F(LanguageNameText, EpithetAndLastNameAddToAnExistingName) {
    small_language();
    language_namest name;
    name.has_name = true;
    name.language = 0;
    name.type = 0;
    name.first_name = "ola";
    name.words[0] = 1;
    name.words[1] = 2;
    random_push_seed(3);
    language_name_generate(name, -1, 8, row(0, true), row(0, false));
    EXPECT_EQ(name.first_name, "ola");
    EXPECT_EQ(name.words[0], 1);
    EXPECT_EQ(name.words[1], 2);
    EXPECT_EQ(name.type, 0);
    EXPECT_NE(name.words[5], -1); // the epithet's noun

    language_namest before = name;
    language_name_generate(name, -1, 9, row(0, true), row(0, false));
    random_pop();
    EXPECT_EQ(name.first_name, "ola");
    EXPECT_EQ(name.words[5], before.words[5]);
    EXPECT_EQ(name.words[6], before.words[6]);
    EXPECT_NE(name.words[0], -1);
}

TEST_F(LanguageNameText, PatternOutsideTheTablesLeavesTheName) {
    small_language();
    language_namest name = full_name();
    const language_namest before = name;
    for (int32_t r : {-1, 62}) {
        language_name_generate_by_pattern(name, -1, 0, r);
        EXPECT_EQ(name.words, before.words);
        EXPECT_EQ(name.first_name, before.first_name);
    }
    language_name_generate_by_pattern(name, -1, 4, WORD_SELECTOR_RIVER);
    EXPECT_NE(name.words, before.words);
    std::string text;
    language_name_translated_string(name, text);
    EXPECT_FALSE(text.empty());
}

} // namespace
