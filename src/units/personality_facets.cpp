#include "units/personality_facets.h"

#include "raws/vocabulary/token_table.h"

namespace {

// clang-format off
constexpr vocab_tokenst personality_facet_tokens[] = {
    {"LOVE_PROPENSITY", 0}, {"HATE_PROPENSITY", 1}, {"ENVY_PROPENSITY", 2}, {"CHEER_PROPENSITY", 3},
    {"DEPRESSION_PROPENSITY", 4}, {"ANGER_PROPENSITY", 5}, {"ANXIETY_PROPENSITY", 6}, {"LUST_PROPENSITY", 7},
    {"STRESS_VULNERABILITY", 8}, {"GREED", 9}, {"IMMODERATION", 10}, {"VIOLENT", 11}, {"PERSEVERANCE", 12},
    {"PERSEVERENCE", 12, true}, {"WASTEFULNESS", 13}, {"DISCORD", 14}, {"FRIENDLINESS", 15}, {"POLITENESS", 16},
    {"DISDAIN_ADVICE", 17}, {"BRAVERY", 18}, {"CONFIDENCE", 19}, {"VANITY", 20}, {"AMBITION", 21},
    {"GRATITUDE", 22}, {"IMMODESTY", 23}, {"HUMOR", 24}, {"VENGEFUL", 25}, {"PRIDE", 26}, {"CRUELTY", 27},
    {"SINGLEMINDED", 28}, {"HOPEFUL", 29}, {"CURIOUS", 30}, {"BASHFUL", 31}, {"PRIVACY", 32},
    {"PERFECTIONIST", 33}, {"CLOSEMINDED", 34}, {"TOLERANT", 35}, {"EMOTIONALLY_OBSESSIVE", 36},
    {"SWAYED_BY_EMOTIONS", 37}, {"ALTRUISM", 38}, {"DUTIFULNESS", 39}, {"THOUGHTLESSNESS", 40},
    {"ORDERLINESS", 41}, {"TRUST", 42}, {"GREGARIOUSNESS", 43}, {"ASSERTIVENESS", 44}, {"ACTIVITY_LEVEL", 45},
    {"EXCITEMENT_SEEKING", 46}, {"IMAGINATION", 47}, {"ABSTRACT_INCLINED", 48}, {"ART_INCLINED", 49},
};
// clang-format on

constexpr vocab_tablest personality_facet_table{personality_facet_tokens, "Personality Facet"};

} // namespace

int32_t parse_personality_facet_token(const std::string &token) {
    return vocab_parse(personality_facet_table, token);
}
