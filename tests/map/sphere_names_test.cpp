#include <gtest/gtest.h>

#include <algorithm>

#include "core/language_name_text.h"
#include "core/save_helpers.h"
#include "map/sphere_names.h"
#include "raws/language/language_test_support.h"
#include "raws/vocabulary/culture_words.h"
#include "support/scripted_random.h"

namespace {

class SphereNames : public LanguageTest {
protected:
    int32_t music = -1, hush = -1, home = -1, calm = -1;

    void SetUp() override {
        LanguageTest::SetUp();
        for (int32_t i = 0; i < 12; ++i)
            add_word("W" + std::to_string(i), 0x7fff, true, true);
        music = add_word("MUSIC_WORD", 0x7fff, true, true);
        hush = add_word("HUSH", 0x7fff, true, true);
        home = add_word("HOME", 0x7fff, true, true);
        calm = add_word("CALM", 0x7fff, true, true);
        add_symbol("MUSIC", {music});
        add_symbol("SILENCE", {hush});
        add_symbol("DOMESTIC", {home});
        add_symbol("PEACE", {calm});
        language_finish_stage();
        std::vector<std::string> texts;
        for (size_t i = 0; i < language().words.size(); ++i)
            texts.push_back("n" + std::to_string(i));
        add_translation("PLAIN", texts);
    }
    static std::vector<int32_t> nouns(const word_selectorst &selector) {
        std::vector<int32_t> words = selector.words[static_cast<size_t>(word_selector_slot::the_noun)];
        std::sort(words.begin(), words.end());
        words.erase(std::unique(words.begin(), words.end()), words.end());
        return words;
    }
};

TEST_F(SphereNames, CalledForSymbolsWinOverAvoidedOnes) {
    // Music avoids silence and silence avoids music; both call for themselves.
    word_selectorst selector;
    sphere_word_selector_build(
        selector, {static_cast<int16_t>(token_to_sphere("MUSIC")), static_cast<int16_t>(token_to_sphere("SILENCE"))});
    EXPECT_EQ(nouns(selector), (std::vector<int32_t>{music, hush, calm}));

    // Peace alone: its words, and the domestic words stay out of any fallback.
    sphere_word_selector_build(selector, {static_cast<int16_t>(token_to_sphere("PEACE"))});
    EXPECT_EQ(nouns(selector), std::vector<int32_t>{calm});

    // No spheres: nothing called for, nothing avoided: every word.
    sphere_word_selector_build(selector, {});
    EXPECT_EQ(nouns(selector).size(), language().words.size());
}

TEST_F(SphereNames, KindFortyDrawsTheNameParts) {
    int32_t with_epithet = 0, with_first_name = 0;
    for (uint32_t r = 0; r < 10; ++r) {
        scripted_random script({scripted_random::divided(r, 214748365)});
        language_namest name;
        name_generate_from_spheres(name, 40, -1, {});
        with_epithet += name.words[5] != -1;
        with_first_name += !name.first_name.empty();
        const bool compound = name.words[0] != -1;
        EXPECT_EQ(compound, r <= 1 || r == 3 || r == 6 || r == 9) << r;
    }
    EXPECT_EQ(with_epithet, 6);
    EXPECT_EQ(with_first_name, 5);
}

TEST_F(SphereNames, KindZeroAlwaysGivesAFirstNameOrAnEpithet) {
    random_push_seed(77);
    for (int32_t i = 0; i < 200; ++i) {
        language_namest name;
        name_generate_from_spheres(name, 0, -1, {static_cast<int16_t>(token_to_sphere("MUSIC"))});
        EXPECT_TRUE(!name.first_name.empty() || name.words[5] != -1);
    }
    random_pop();
    EXPECT_EQ(dir.read("errorlog.txt"), "");
}

TEST_F(SphereNames, TypesOfThePatternTableTakeThePatternsFrontSelector) {
    random_push_seed(5);
    language_namest name;
    world.name_generate_with_spheres(name, 5, -1, {static_cast<int16_t>(token_to_sphere("PEACE"))});
    EXPECT_EQ(name.words[5], calm); // the sphere selector, front and rear
    random_pop();
}

TEST_F(SphereNames, AnEmptySelectorRowIsLoggedAndStillNames) {
    word_selectorst empty;
    language_namest name;
    language_name_generate(name, -1, 10, empty, empty);
    EXPECT_TRUE(name.has_name);
    EXPECT_EQ(log_lines(), std::vector<std::string>{"Impoverished Word Selector"});
}

} // namespace
