#include "raws/vocabulary/creature_words.h"

#include "raws/vocabulary/token_table.h"

namespace {

// Tables packed several tokens to a line.
// clang-format off
constexpr vocab_tokenst creature_location_hint_tokens[] = {
    {"IN_WATER", 0}, {"IN_MAGMA", 1}, {"NO_WATER", 2}, {"NO_MAGMA", 3},
};

constexpr vocab_tokenst creature_usage_hint_tokens[] = {
    {"MAJOR_CURSE", 0}, {"GREETING", 1}, {"CLEAN_SELF", 2}, {"CLEAN_FRIEND", 3}, {"ATTACK", 4}, {"FLEEING", 5},
    {"NEGATIVE_SOCIAL_RESPONSE", 6}, {"TORMENT", 7},
};

constexpr vocab_tokenst creature_breath_attack_tokens[] = {
    {"TRAILING_DUST_FLOW", 0}, {"TRAILING_VAPOR_FLOW", 1}, {"TRAILING_GAS_FLOW", 2}, {"SOLID_GLOB", 3},
    {"LIQUID_GLOB", 4}, {"UNDIRECTED_GAS", 5}, {"UNDIRECTED_VAPOR", 6}, {"UNDIRECTED_DUST", 7}, {"WEB_SPRAY", 8},
    {"DRAGONFIRE", 9}, {"FIREJET", 10}, {"FIREBALL", 11}, {"WEATHER_CREEPING_GAS", 12},
    {"WEATHER_CREEPING_VAPOR", 13}, {"WEATHER_CREEPING_DUST", 14}, {"WEATHER_FALLING_MATERIAL", 15},
    {"SPATTER_POWDER", 16}, {"SPATTER_LIQUID", 17}, {"UNDIRECTED_ITEM_CLOUD", 18}, {"TRAILING_ITEM_FLOW", 19},
};

constexpr vocab_tokenst creature_lair_tokens[] = {
    {"SIMPLE_MOUND", 0}, {"SIMPLE_BURROW", 1}, {"LABYRINTH", 2}, {"SHRINE", 3}, {"WILDERNESS_LOCATION", 4},
};

constexpr vocab_tokenst creature_lair_characteristic_tokens[] = {
    {"HAS_DOORS", 0},
};

constexpr vocab_tokenst creature_habit_tokens[] = {
    {"GRIND_BONE_MEAL", 0}, {"COOK_BLOOD", 1}, {"GRIND_VERMIN", 2}, {"COOK_VERMIN", 3}, {"COOK_PEOPLE", 4},
    {"COLLECT_TROPHIES", 5}, {"EAT_BONE_PORRIDGE", 6}, {"USE_ANY_MELEE_WEAPON", 7}, {"COLLECT_WEALTH", 8},
    {"GIANT_NEST", 9},
};

constexpr vocab_tokenst creature_sound_tokens[] = {
    {"ALERT", 0}, {"PEACEFUL_INTERMITTENT", 1}, {"NONE", -1, true},
};

constexpr vocab_tokenst creature_sound_method_tokens[] = {
    {"VOCALIZATION", 0}, {"NONE", -1, true},
};

constexpr vocab_tokenst creature_sound_production_tokens[] = {
    {"PLUCKED_BY_BP", 0}, {"PLUCKED", 1}, {"BOWED", 2}, {"STRUCK_BY_BP", 3}, {"STRUCK", 4},
    {"VIBRATE_BP_AGAINST_OPENING", 5}, {"BLOW_AGAINST_FIPPLE", 6}, {"BLOW_OVER_OPENING_SIDE", 7},
    {"BLOW_OVER_OPENING_END", 8}, {"BLOW_OVER_SINGLE_REED", 9}, {"BLOW_OVER_DOUBLE_REED", 10},
    {"BLOW_OVER_FREE_REED", 11}, {"STRUCK_TOGETHER", 12}, {"SHAKEN", 13}, {"SCRAPED", 14}, {"FRICTION", 15},
    {"RESONATOR", 16}, {"BAG_OVER_REED", 17}, {"AIR_OVER_REED", 18}, {"AIR_OVER_FREE_REED", 19},
    {"AIR_AGAINST_FIPPLE", 20},
};

constexpr vocab_tokenst creature_pitch_choice_tokens[] = {
    {"MEMBRANE_POSITION", 0}, {"SUBPART_CHOICE", 1}, {"KEYBOARD", 2}, {"STOPPING_FRET", 3},
    {"STOPPING_AGAINST_BODY", 4}, {"STOPPING_HOLE", 5}, {"STOPPING_HOLE_KEY", 6}, {"SLIDE", 7},
    {"HARMONIC_SERIES", 8}, {"VALVE_ROUTES_AIR", 9}, {"BP_IN_BELL", 10}, {"FOOT_PEDALS", 11},
};

constexpr vocab_tokenst creature_tuning_tokens[] = {
    {"PEGS", 0}, {"ADJUSTABLE_BRIDGES", 1}, {"CROOKS", 2}, {"TIGHTENING", 3}, {"LEVERS", 4},
};

constexpr vocab_tokenst creature_timbre_tokens[] = {
    {"CLEAR", 0}, {"NOISY", 1}, {"FULL", 2}, {"THIN", 3}, {"ROUND", 4}, {"SHARP", 5}, {"SMOOTH", 6}, {"CHOPPY", 7},
    {"STEADY", 8}, {"EVOLVING", 9}, {"STRONG", 10}, {"DELICATE", 11}, {"BRIGHT", 12}, {"GRACEFUL", 13},
    {"SPARSE", 14}, {"BREATHY", 15}, {"STRAINED", 16}, {"BROAD", 17}, {"LIGHT", 18}, {"MELLOW", 19}, {"WOBBLING", 20},
    {"FOCUSED", 21}, {"EVEN", 22}, {"FLUID", 23}, {"VIBRATING", 24}, {"QUAVERING", 25}, {"EERIE", 26},
    {"FRAGILE", 27}, {"BRITTLE", 28}, {"PURE", 29}, {"PIERCING", 30}, {"STRIDENT", 31}, {"WAVERING", 32},
    {"HARSH", 33}, {"REEDY", 34}, {"NASAL", 35}, {"BUZZY", 36}, {"ROUGH", 37}, {"WARM", 38}, {"RUGGED", 39},
    {"HEAVY", 40}, {"FLAT", 41}, {"DARK", 42}, {"CRISP", 43}, {"SONOROUS", 44}, {"WATERY", 45}, {"GENTLE", 46},
    {"SLICING", 47}, {"LIQUID", 48}, {"RAUCOUS", 49}, {"BREEZY", 50}, {"RASPY", 51}, {"WISPY", 52}, {"SHRILL", 53},
    {"MUDDY", 54}, {"RICH", 55}, {"DULL", 56}, {"FLOATING", 57}, {"RINGING", 58}, {"RESONANT", 59}, {"SWEET", 60},
    {"RIPPLING", 61}, {"SPARKLING", 62},
};

// clang-format on

} // namespace

int32_t token_to_location_hint(const std::string &token) {
    return vocab_parse({creature_location_hint_tokens, "Location Hint"}, token);
}

int32_t token_to_usage_hint(const std::string &token) {
    return vocab_parse({creature_usage_hint_tokens, "Usage Hint"}, token);
}

int32_t token_to_breath_attack(const std::string &token) {
    return vocab_parse({creature_breath_attack_tokens, "Breath Attack"}, token);
}

int32_t token_to_lair_type(const std::string &token) {
    return vocab_parse({creature_lair_tokens, "Lair"}, token);
}

int32_t token_to_lair_characteristic(const std::string &token) {
    return vocab_parse({creature_lair_characteristic_tokens, "Lair Characteristic"}, token);
}

int32_t token_to_habit(const std::string &token) {
    return vocab_parse({creature_habit_tokens, "Habit"}, token);
}

int32_t token_to_creature_sound(const std::string &token) {
    return vocab_parse({creature_sound_tokens, "Creature Sound"}, token);
}

int32_t token_to_creature_sound_method(const std::string &token) {
    return vocab_parse({creature_sound_method_tokens, "Creature Sound Method"}, token);
}

int32_t token_to_sound_production(const std::string &token) {
    return vocab_parse({creature_sound_production_tokens, "Sound Production"}, token);
}

int32_t token_to_pitch_choice(const std::string &token) {
    return vocab_parse({creature_pitch_choice_tokens, "Pitch Choice"}, token);
}

int32_t token_to_tuning(const std::string &token) {
    return vocab_parse({creature_tuning_tokens, "Tuning"}, token);
}

int32_t token_to_timbre(const std::string &token) {
    return vocab_parse({creature_timbre_tokens, "Timbre"}, token);
}

void timbre_token(int32_t timbre, std::string &out) {
    vocab_write_or_keep({creature_timbre_tokens}, timbre, out);
}

void timbre_word(int32_t timbre, std::string &out) {
    const char *token = vocab_token({creature_timbre_tokens}, timbre);
    if (!token)
        return;
    out = token;
    for (char &c : out)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
}
