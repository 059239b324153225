#include "raws/vocabulary/creature_words.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

#include "vocab_log.h"

namespace {

struct creature_word_casest {
    std::function<int32_t(const std::string &)> parse;
    std::string token;
    int32_t want;
    std::string line; // logged, or ""
};

} // namespace

TEST(CreatureWords, ParsersSpotValuesAndMisses) {
    const creature_word_casest cases[] = {
        {token_to_location_hint, "NO_MAGMA", 3, ""},
        {token_to_location_hint, "X", -1, "Unrecognized Location Hint Token: X"},
        {token_to_usage_hint, "TORMENT", 7, ""},
        {token_to_usage_hint, "X", -1, "Unrecognized Usage Hint Token: X"},
        {token_to_breath_attack, "SPATTER_LIQUID", 17, ""},
        {token_to_breath_attack, "UNDIRECTED_GAS", 5, ""},
        {token_to_breath_attack, "TRAILING_ITEM_FLOW", 19, ""},
        {token_to_breath_attack, "X", -1, "Unrecognized Breath Attack Token: X"},
        {token_to_lair_type, "WILDERNESS_LOCATION", 4, ""},
        {token_to_lair_type, "X", -1, "Unrecognized Lair Token: X"},
        {token_to_lair_characteristic, "HAS_DOORS", 0, ""},
        {token_to_lair_characteristic, "X", -1, "Unrecognized Lair Characteristic Token: X"},
        {token_to_habit, "GIANT_NEST", 9, ""},
        {token_to_habit, "X", -1, "Unrecognized Habit Token: X"},
        {token_to_creature_sound, "PEACEFUL_INTERMITTENT", 1, ""},
        {token_to_creature_sound, "NONE", -1, ""},
        {token_to_creature_sound, "VOCALIZATION", -1, "Unrecognized Creature Sound Token: VOCALIZATION"},
        {token_to_creature_sound_method, "VOCALIZATION", 0, ""},
        {token_to_creature_sound_method, "NONE", -1, ""},
        {token_to_creature_sound_method, "ALERT", -1, "Unrecognized Creature Sound Method Token: ALERT"},
        {token_to_sound_production, "AIR_AGAINST_FIPPLE", 20, ""},
        {token_to_sound_production, "X", -1, "Unrecognized Sound Production Token: X"},
        {token_to_pitch_choice, "FOOT_PEDALS", 11, ""},
        {token_to_pitch_choice, "X", -1, "Unrecognized Pitch Choice Token: X"},
        {token_to_tuning, "LEVERS", 4, ""},
        {token_to_tuning, "TIGHTENING", 3, ""},
        {token_to_tuning, "X", -1, "Unrecognized Tuning Token: X"},
        {token_to_timbre, "CLEAR", 0, ""},
        {token_to_timbre, "SPARKLING", 62, ""},
        {token_to_timbre, "clear", -1, "Unrecognized Timbre Token: clear"},
    };
    VocabLog log;
    for (const creature_word_casest &c : cases) {
        EXPECT_EQ(c.parse(c.token), c.want) << c.token;
        EXPECT_EQ(log.fresh(), vocab_logged(c.line)) << c.token;
    }
}

TEST(CreatureWords, TimbreWriters) {
    VocabLog log;
    std::string token;
    std::string word;
    for (int32_t n = 0; n <= 62; ++n) {
        timbre_token(n, token);
        EXPECT_EQ(token_to_timbre(token), n) << token;
        timbre_word(n, word);
        for (char &c : word)
            c = static_cast<char>(c - 'a' + 'A');
        EXPECT_EQ(word, token);
    }
    EXPECT_EQ(log.fresh(), "");
    timbre_token(0, token);
    EXPECT_EQ(token, "CLEAR");
    timbre_word(62, word);
    EXPECT_EQ(word, "sparkling");
    for (int32_t outside : {-1, 63}) {
        token = word = "kept";
        timbre_token(outside, token);
        timbre_word(outside, word);
        EXPECT_EQ(token, "kept");
        EXPECT_EQ(word, "kept");
    }
}
