#include "raws/vocabulary/culture_words.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <string_view>

#include "raws/vocabulary/token_table.h"

namespace {

// Tables packed several tokens to a line.
// clang-format off
constexpr vocab_tokenst culture_responsibility_tokens[] = {
    {"LAW_MAKING", 0}, {"LAW_ENFORCEMENT", 1}, {"RECEIVE_DIPLOMATS", 2}, {"MEET_WORKERS", 3},
    {"MANAGE_PRODUCTION", 4}, {"TRADE", 5}, {"ACCOUNTING", 6}, {"ESTABLISH_COLONY_TRADE_AGREEMENTS", 7},
    {"MAKE_INTRODUCTIONS", 8}, {"MAKE_PEACE_AGREEMENTS", 9}, {"MAKE_TOPIC_AGREEMENTS", 10}, {"COLLECT_TAXES", 11},
    {"ESCORT_TAX_COLLECTOR", 12}, {"EXECUTIONS", 13}, {"TAME_EXOTICS", 14}, {"RELIGION", 15}, {"ATTACK_ENEMIES", 16},
    {"PATROL_TERRITORY", 17}, {"MILITARY_GOALS", 18}, {"MILITARY_STRATEGY", 19}, {"UPGRADE_SQUAD_EQUIPMENT", 20},
    {"EQUIPMENT_MANIFESTS", 21}, {"SORT_AMMUNITION", 22}, {"BUILD_MORALE", 23}, {"HEALTH_MANAGEMENT", 24},
};

constexpr vocab_tokenst culture_value_tokens[] = {
    {"LAW", 0}, {"LOYALTY", 1}, {"FAMILY", 2}, {"FRIENDSHIP", 3}, {"POWER", 4}, {"TRUTH", 5}, {"CUNNING", 6},
    {"ELOQUENCE", 7}, {"FAIRNESS", 8}, {"DECORUM", 9}, {"TRADITION", 10}, {"ARTWORK", 11}, {"COOPERATION", 12},
    {"INDEPENDENCE", 13}, {"STOICISM", 14}, {"INTROSPECTION", 15}, {"SELF_CONTROL", 16}, {"TRANQUILITY", 17},
    {"HARMONY", 18}, {"MERRIMENT", 19}, {"CRAFTSMANSHIP", 20}, {"MARTIAL_PROWESS", 21}, {"SKILL", 22},
    {"HARD_WORK", 23}, {"SACRIFICE", 24}, {"COMPETITION", 25}, {"PERSEVERANCE", 26}, {"PERSEVERENCE", 26, true},
    {"LEISURE_TIME", 27}, {"COMMERCE", 28}, {"ROMANCE", 29}, {"NATURE", 30}, {"PEACE", 31}, {"KNOWLEDGE", 32},
};

constexpr vocab_tokenst culture_ethic_action_tokens[] = {
    {"KILL_ENTITY_MEMBER", 0}, {"KILL_NEUTRAL", 1}, {"KILL_ENEMY", 2}, {"KILL_ANIMAL", 3}, {"KILL_PLANT", 4},
    {"TORTURE_AS_EXAMPLE", 5}, {"TORTURE_FOR_INFORMATION", 6}, {"TORTURE_FOR_FUN", 7}, {"TORTURE_ANIMALS", 8},
    {"TREASON", 9}, {"OATH_BREAKING", 10}, {"LYING", 11}, {"VANDALISM", 12}, {"TRESPASSING", 13}, {"THEFT", 14},
    {"ASSAULT", 15}, {"SLAVERY", 16}, {"EAT_SAPIENT_OTHER", 17}, {"EAT_SAPIENT_KILL", 18},
    {"MAKE_TROPHY_SAME_RACE", 19}, {"MAKE_TROPHY_SAPIENT", 20}, {"MAKE_TROPHY_ANIMAL", 21},
};

constexpr vocab_tokenst culture_ethic_response_tokens[] = {
    {"NOT_APPLICABLE", 0}, {"ACCEPTABLE", 1}, {"PERSONAL_MATTER", 2}, {"JUSTIFIED_IF_NO_REPERCUSSIONS", 3},
    {"JUSTIFIED_IF_GOOD_REASON", 4}, {"JUSTIFIED_IF_EXTREME_REASON", 5}, {"JUSTIFIED_IF_SELF_DEFENSE", 6},
    {"ONLY_IF_SANCTIONED", 7}, {"MISGUIDED", 8}, {"SHUN", 9}, {"APPALLING", 10}, {"PUNISH_REPRIMAND", 11},
    {"PUNISH_SERIOUS", 12}, {"PUNISH_EXILE", 13}, {"PUNISH_CAPITAL", 14}, {"UNTHINKABLE", 15}, {"REQUIRED", 16},
};

constexpr vocab_tokenst culture_world_construction_tokens[] = {
    {"ROAD", 0}, {"TUNNEL", 1}, {"BRIDGE", 2}, {"WALL", 3},
};

constexpr vocab_tokenst culture_religion_tokens[] = {
    {"PANTHEON", 0}, {"REGIONAL_FORCE", 1},
};

constexpr vocab_tokenst culture_season_tokens[] = {
    {"SPRING", 0}, {"SUMMER", 1}, {"AUTUMN", 2}, {"WINTER", 3},
};

constexpr vocab_tokenst culture_sphere_tokens[] = {
    {"AGRICULTURE", 0}, {"ANIMALS", 1}, {"ART", 2}, {"BALANCE", 3}, {"BEAUTY", 4}, {"BIRTH", 5}, {"BLIGHT", 6},
    {"BOUNDARIES", 7}, {"CAVERNS", 8}, {"CHAOS", 9}, {"CHARITY", 10}, {"CHILDREN", 11}, {"COASTS", 12},
    {"CONSOLATION", 13}, {"COURAGE", 14}, {"CRAFTS", 15}, {"CREATION", 16}, {"DANCE", 17}, {"DARKNESS", 18},
    {"DAWN", 19}, {"DAY", 20}, {"DEATH", 21}, {"DEFORMITY", 22}, {"DEPRAVITY", 23}, {"DISCIPLINE", 24},
    {"DISEASE", 25}, {"DREAMS", 26}, {"DUSK", 27}, {"DUTY", 28}, {"EARTH", 29}, {"FAMILY", 30}, {"FAME", 31},
    {"FATE", 32}, {"FERTILITY", 33}, {"FESTIVALS", 34}, {"FIRE", 35}, {"FISH", 36}, {"FISHING", 37}, {"FOOD", 38},
    {"FORGIVENESS", 39}, {"FORTRESSES", 40}, {"FREEDOM", 41}, {"GAMBLING", 42}, {"GAMES", 43}, {"GENEROSITY", 44},
    {"HAPPINESS", 45}, {"HEALING", 46}, {"HOSPITALITY", 47}, {"HUNTING", 48}, {"INSPIRATION", 49}, {"JEALOUSY", 50},
    {"JEWELS", 51}, {"JUSTICE", 52}, {"LABOR", 53}, {"LAKES", 54}, {"LAWS", 55}, {"LIES", 56}, {"LIGHT", 57},
    {"LIGHTNING", 58}, {"LONGEVITY", 59}, {"LOVE", 60}, {"LOYALTY", 61}, {"LUCK", 62}, {"LUST", 63}, {"MARRIAGE", 64},
    {"MERCY", 65}, {"METALS", 66}, {"MINERALS", 67}, {"MISERY", 68}, {"MIST", 69}, {"MOON", 70}, {"MOUNTAINS", 71},
    {"MUCK", 72}, {"MURDER", 73}, {"MUSIC", 74}, {"NATURE", 75}, {"NIGHT", 76}, {"NIGHTMARES", 77}, {"OATHS", 78},
    {"OCEANS", 79}, {"ORDER", 80}, {"PAINTING", 81}, {"PEACE", 82}, {"PERSUASION", 83}, {"PLANTS", 84},
    {"POETRY", 85}, {"PREGNANCY", 86}, {"RAIN", 87}, {"RAINBOWS", 88}, {"REBIRTH", 89}, {"REVELRY", 90},
    {"REVENGE", 91}, {"RIVERS", 92}, {"RULERSHIP", 93}, {"RUMORS", 94}, {"SACRIFICE", 95}, {"SALT", 96},
    {"SCHOLARSHIP", 97}, {"SEASONS", 98}, {"SILENCE", 99}, {"SKY", 100}, {"SONG", 101}, {"SPEECH", 102},
    {"STARS", 103}, {"STORMS", 104}, {"STRENGTH", 105}, {"SUICIDE", 106}, {"SUN", 107}, {"THEFT", 108},
    {"THRALLDOM", 109}, {"THUNDER", 110}, {"TORTURE", 111}, {"TRADE", 112}, {"TRAVELERS", 113}, {"TREACHERY", 114},
    {"TREES", 115}, {"TRICKERY", 116}, {"TRUTH", 117}, {"TWILIGHT", 118}, {"VALOR", 119}, {"VICTORY", 120},
    {"VOLCANOS", 121}, {"WAR", 122}, {"WATER", 123}, {"WEALTH", 124}, {"WEATHER", 125}, {"WIND", 126},
    {"WISDOM", 127}, {"WRITING", 128}, {"YOUTH", 129},
};

constexpr vocab_tokenst culture_goal_tokens[] = {
    {"STAY_ALIVE", 0}, {"MAINTAIN_ENTITY_STATUS", 1}, {"START_A_FAMILY", 2}, {"RULE_THE_WORLD", 3},
    {"CREATE_A_GREAT_WORK_OF_ART", 4}, {"CRAFT_A_MASTERWORK", 5}, {"BRING_PEACE_TO_THE_WORLD", 6},
    {"BECOME_A_LEGENDARY_WARRIOR", 7}, {"MASTER_A_SKILL", 8}, {"FALL_IN_LOVE", 9},
    {"SEE_THE_GREAT_NATURAL_SITES", 10}, {"IMMORTALITY", 11}, {"MAKE_A_GREAT_DISCOVERY", 12},
};

constexpr vocab_tokenst culture_art_facet_tokens[] = {
    {"OWN_RACE", 0}, {"FANCIFUL", 1}, {"GOOD", 2}, {"EVIL", 3},
};

constexpr vocab_tokenst culture_art_image_element_tokens[] = {
    {"CREATURE", 0}, {"PLANT", 1}, {"TREE", 2}, {"SHAPE", 3}, {"ITEM", 4},
};

constexpr vocab_tokenst culture_site_tokens[] = {
    {"PLAYER_FORTRESS", 0}, {"DARK_FORTRESS", 1}, {"CAVE", 2}, {"CAVE_DETAILED", 3}, {"TREE_CITY", 4}, {"CITY", 5},
    {"FORTRESS", 8}, {"MONUMENT", 10},
};

constexpr vocab_tokenst culture_creature_texture_tokens[] = {
    {"DEFAULT", 0}, {"LAW_ENFORCE", 1}, {"TAX_ESCORT", 2}, {"ANIMATED", 3}, {"ADVENTURER", 4}, {"GHOST", 5},
};

constexpr vocab_tokenst culture_histfig_link_tokens[] = {
    {"MOTHER", 0}, {"FATHER", 1}, {"SPOUSE", 2}, {"CHILD", 3}, {"DEITY", 4}, {"LOVER", 5}, {"PRISONER", 6},
    {"IMPRISONER", 7}, {"MASTER", 8}, {"APPRENTICE", 9}, {"COMPANION", 10}, {"FORMER_MASTER", 11},
    {"FORMER_APPRENTICE", 12},
};

constexpr vocab_tokenst culture_entity_link_tokens[] = {
    {"MEMBER", 0}, {"FORMER_MEMBER", 1}, {"MERCENARY", 2}, {"FORMER_MERCENARY", 3}, {"SLAVE", 4}, {"FORMER_SLAVE", 5},
    {"PRISONER", 6}, {"FORMER_PRISONER", 7}, {"ENEMY", 8}, {"CRIMINAL", 9},
};

constexpr vocab_tokenst culture_symbol_noun_tokens[] = {
    {"CIV", 1}, {"SITE", 2}, {"VESSEL", 3}, {"MILITARY_UNIT", 4}, {"RELIGION", 5}, {"TEMPLE", 6}, {"WAR", 7},
    {"BATTLE", 8}, {"SIEGE", 9}, {"ROAD", 10}, {"BRIDGE", 11}, {"TUNNEL", 12}, {"WALL", 13}, {"LIBRARY", 14},
    {"FESTIVAL", 15},
};

// clang-format on

} // namespace

int32_t token_to_position_responsibility(const std::string &token) {
    return vocab_parse({culture_responsibility_tokens, "Position Responsibility"}, token);
}

int32_t token_to_value(const std::string &token) {
    return vocab_parse({culture_value_tokens, "Value"}, token);
}

int32_t token_to_ethic_action(const std::string &token) {
    return vocab_parse({culture_ethic_action_tokens, "Ethic Action"}, token);
}

int32_t token_to_ethic_response(const std::string &token) {
    return vocab_parse({culture_ethic_response_tokens, "Ethic Response"}, token);
}

int32_t token_to_world_construction(const std::string &token) {
    return vocab_parse({culture_world_construction_tokens, "World Construction"}, token);
}

int32_t token_to_religion_type(const std::string &token) {
    return vocab_parse({culture_religion_tokens, "Religion"}, token);
}

int32_t token_to_season(const std::string &token) {
    return vocab_parse({culture_season_tokens, "Season"}, token);
}

int32_t token_to_sphere(const std::string &token) {
    // The sphere words in byte order, searched instead of compared one by one;
    // the stable sort keeps the table's first of equal words first, as its
    // in-order scan finds it.
    static const auto by_word = [] {
        std::array<const vocab_tokenst *, std::size(culture_sphere_tokens)> sorted{};
        for (size_t i = 0; i < sorted.size(); ++i)
            sorted[i] = &culture_sphere_tokens[i];
        std::stable_sort(sorted.begin(), sorted.end(), [](const vocab_tokenst *a, const vocab_tokenst *b) {
            return std::string_view(a->token) < std::string_view(b->token);
        });
        return sorted;
    }();
    const std::string_view wanted(token);
    const auto found =
        std::lower_bound(by_word.begin(), by_word.end(), wanted, [](const vocab_tokenst *entry, std::string_view word) {
            return std::string_view(entry->token) < word;
        });
    if (found != by_word.end() && std::string_view((*found)->token) == wanted)
        return (*found)->value;
    return vocab_parse({culture_sphere_tokens, "Sphere"}, token); // writes the unrecognised line
}

void sphere_token(int16_t sphere, std::string &out) {
    vocab_write_or_keep({culture_sphere_tokens}, sphere, out);
}

int32_t token_to_goal(const std::string &token) {
    return vocab_parse({culture_goal_tokens, "Goal"}, token);
}

int32_t token_to_art_facet(const std::string &token) {
    return vocab_parse({culture_art_facet_tokens, "Art Facet"}, token);
}

int32_t token_to_art_image_element(const std::string &token) {
    return vocab_parse({culture_art_image_element_tokens, "Art Image Element"}, token);
}

int32_t token_to_site_type(const std::string &token) {
    return vocab_parse({culture_site_tokens, "Site"}, token);
}

int32_t token_to_creature_texture(const std::string &token, bool log) {
    return vocab_parse({culture_creature_texture_tokens, log ? "Creature Texture" : nullptr}, token);
}

int32_t token_to_histfig_link(const std::string &token) {
    return vocab_parse({culture_histfig_link_tokens, "Historical Figure Hist Fig Link"}, token);
}

int32_t token_to_entity_link(const std::string &token) {
    return vocab_find({culture_entity_link_tokens}, token);
}

int32_t token_to_symbol_noun_kind(const std::string &token) {
    const int32_t kind = vocab_find({culture_symbol_noun_tokens}, token);
    return kind < 0 ? 0 : kind;
}
