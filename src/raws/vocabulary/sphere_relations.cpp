#include "raws/vocabulary/sphere_relations.h"

#include <array>
#include <span>
#include <string_view>

#include "raws/language/language_raws.h"
#include "raws/loader/raw_lookups.h"
#include "world/world.h"

namespace {

struct sphere_relation_rowst {
    int16_t sphere, other;
};

struct sphere_symbol_rowst {
    int16_t sphere;
    const char *token;
};

// (sphere, broader sphere)
constexpr sphere_relation_rowst sphere_broader_rows[] = {
    {1, 75},               // ANIMALS
    {12, 7},               // COASTS
    {17, 2},               // DANCE
    {36, 1},               // FISH
    {54, 123},             // LAKES
    {58, 125},             // LIGHTNING
    {66, 29},              // METALS
    {67, 29},              // MINERALS
    {74, 2},               // MUSIC
    {79, 123},             // OCEANS
    {81, 2},               // PAINTING
    {84, 75},              // PLANTS
    {85, 2},               // POETRY
    {87, 123},  {87, 125}, // RAIN
    {88, 125},             // RAINBOWS
    {92, 123},             // RIVERS
    {96, 29},              // SALT
    {101, 2},              // SONG
    {104, 125},            // STORMS
    {110, 125},            // THUNDER
    {115, 84},             // TREES
    {119, 14},             // VALOR
    {126, 125},            // WIND
};
// (sphere, narrower sphere)
constexpr sphere_relation_rowst sphere_narrower_rows[] = {
    {1, 36},                                                             // ANIMALS
    {2, 17},   {2, 74},   {2, 81},   {2, 85},    {2, 101},               // ART
    {7, 12},                                                             // BOUNDARIES
    {14, 119},                                                           // COURAGE
    {29, 66},  {29, 67},  {29, 96},                                      // EARTH
    {75, 1},   {75, 84},                                                 // NATURE
    {84, 115},                                                           // PLANTS
    {123, 54}, {123, 79}, {123, 92}, {123, 87},                          // WATER
    {125, 58}, {125, 87}, {125, 88}, {125, 104}, {125, 110}, {125, 126}, // WEATHER
};
// (sphere, opposed sphere); not symmetric
constexpr sphere_relation_rowst sphere_opposed_rows[] = {
    {4, 6},     {4, 22},    {4, 25},   {4, 72},                                   // BEAUTY
    {6, 4},     {6, 38},    {6, 33},   {6, 46},                                   // BLIGHT
    {9, 24},    {9, 80},    {9, 55},                                              // CHAOS
    {10, 50},                                                                     // CHARITY
    {13, 68},                                                                     // CONSOLATION
    {18, 19},   {18, 20},   {18, 57},  {18, 118}, {18, 107},                      // DARKNESS
    {19, 76},   {19, 20},   {19, 18},                                             // DAWN
    {20, 18},   {20, 76},   {20, 19},  {20, 27},  {20, 26},  {20, 77}, {20, 118}, // DAY
    {21, 46},   {21, 59},   {21, 129},                                            // DEATH
    {22, 4},                                                                      // DEFORMITY
    {23, 55},                                                                     // DEPRAVITY
    {24, 9},                                                                      // DISCIPLINE
    {25, 4},    {25, 46},                                                         // DISEASE
    {26, 20},                                                                     // DREAMS
    {27, 76},   {27, 20},                                                         // DUSK
    {31, 99},                                                                     // FAME
    {32, 62},                                                                     // FATE
    {33, 6},                                                                      // FERTILITY
    {34, 68},                                                                     // FESTIVALS
    {35, 123},  {35, 79},   {35, 54},  {35, 92},                                  // FIRE
    {38, 6},                                                                      // FOOD
    {39, 91},                                                                     // FORGIVENESS
    {41, 80},                                                                     // FREEDOM
    {45, 68},                                                                     // HAPPINESS
    {46, 25},   {46, 6},    {46, 21},                                             // HEALING
    {50, 10},                                                                     // JEALOUSY
    {54, 35},                                                                     // LAKES
    {55, 9},    {55, 23},   {55, 73},  {55, 108},                                 // LAWS
    {56, 117},                                                                    // LIES
    {57, 18},   {57, 118},                                                        // LIGHT
    {59, 21},                                                                     // LONGEVITY
    {61, 114},                                                                    // LOYALTY
    {62, 32},                                                                     // LUCK
    {65, 91},                                                                     // MERCY
    {68, 13},   {68, 34},   {68, 90},  {68, 45},                                  // MISERY
    {72, 4},                                                                      // MUCK
    {73, 55},                                                                     // MURDER
    {74, 99},                                                                     // MUSIC
    {76, 20},   {76, 19},   {76, 27},  {76, 118},                                 // NIGHT
    {77, 20},                                                                     // NIGHTMARES
    {78, 114},                                                                    // OATHS
    {79, 35},                                                                     // OCEANS
    {80, 9},    {80, 41},                                                         // ORDER
    {90, 68},                                                                     // REVELRY
    {91, 39},   {91, 65},                                                         // REVENGE
    {92, 35},                                                                     // RIVERS
    {95, 124},                                                                    // SACRIFICE
    {99, 31},   {99, 74},                                                         // SILENCE
    {107, 18},                                                                    // SUN
    {108, 55},  {108, 112},                                                       // THEFT
    {112, 108},                                                                   // TRADE
    {114, 61},  {114, 78},                                                        // TREACHERY
    {116, 117},                                                                   // TRICKERY
    {117, 56},  {117, 116},                                                       // TRUTH
    {118, 57},  {118, 18},  {118, 20}, {118, 76},                                 // TWILIGHT
    {123, 35},                                                                    // WATER
    {124, 95},                                                                    // WEALTH
    {129, 21},                                                                    // YOUTH
};
// (sphere, associated sphere)
constexpr sphere_relation_rowst sphere_associated_rows[] = {
    {0, 38},    {0, 33},    {0, 87},                                                  // AGRICULTURE
    {1, 84},                                                                          // ANIMALS
    {2, 49},    {2, 4},                                                               // ART
    {4, 2},                                                                           // BEAUTY
    {5, 11},    {5, 16},    {5, 30},    {5, 64},    {5, 86},    {5, 89},    {5, 129}, // BIRTH
    {6, 25},    {6, 21},                                                              // BLIGHT
    {8, 71},    {8, 29},                                                              // CAVERNS
    {9, 122},                                                                         // CHAOS
    {10, 44},   {10, 95},                                                             // CHARITY
    {11, 5},    {11, 30},   {11, 129},  {11, 86},                                     // CHILDREN
    {12, 54},   {12, 79},                                                             // COASTS
    {15, 16},   {15, 53},   {15, 66},                                                 // CRAFTS
    {16, 15},   {16, 5},    {16, 86},   {16, 89},                                     // CREATION
    {17, 34},   {17, 74},   {17, 90},                                                 // DANCE
    {18, 76},                                                                         // DARKNESS
    {19, 107},  {19, 118},                                                            // DAWN
    {20, 57},   {20, 107},                                                            // DAY
    {21, 6},    {21, 25},   {21, 73},   {21, 89},   {21, 106},  {21, 122},            // DEATH
    {22, 25},                                                                         // DEFORMITY
    {23, 63},                                                                         // DEPRAVITY
    {24, 55},   {24, 80},                                                             // DISCIPLINE
    {25, 6},    {25, 21},   {25, 22},                                                 // DISEASE
    {26, 76},   {26, 77},                                                             // DREAMS
    {27, 118},                                                                        // DUSK
    {28, 80},                                                                         // DUTY
    {29, 8},    {29, 71},   {29, 121},                                                // EARTH
    {30, 5},    {30, 11},   {30, 64},   {30, 86},                                     // FAMILY
    {31, 94},                                                                         // FAME
    {33, 0},    {33, 38},   {33, 87},                                                 // FERTILITY
    {34, 17},   {34, 74},   {34, 90},   {34, 101},                                    // FESTIVALS
    {35, 66},   {35, 107},  {35, 121},                                                // FIRE
    {36, 79},   {36, 54},   {36, 92},   {36, 123},  {36, 37},                         // FISH
    {37, 36},   {37, 48},                                                             // FISHING
    {38, 0},    {38, 33},                                                             // FOOD
    {39, 65},                                                                         // FORGIVENESS
    {40, 122},                                                                        // FORTRESSES
    {42, 43},   {42, 62},                                                             // GAMBLING
    {43, 42},   {43, 62},                                                             // GAMES
    {44, 10},   {44, 95},                                                             // GENEROSITY
    {45, 90},                                                                         // HAPPINESS
    {48, 37},                                                                         // HUNTING
    {49, 2},    {49, 81},   {49, 85},                                                 // INSPIRATION
    {51, 67},   {51, 124},                                                            // JEWELS
    {52, 55},                                                                         // JUSTICE
    {53, 15},                                                                         // LABOR
    {54, 12},   {54, 36},   {54, 79},   {54, 92},                                     // LAKES
    {55, 24},   {55, 52},   {55, 78},   {55, 80},                                     // LAWS
    {56, 114},  {56, 116},                                                            // LIES
    {57, 20},   {57, 88},   {57, 107},                                                // LIGHT
    {58, 87},   {58, 104},  {58, 110},                                                // LIGHTNING
    {59, 129},                                                                        // LONGEVITY
    {61, 78},                                                                         // LOYALTY
    {62, 42},   {62, 43},                                                             // LUCK
    {63, 23},                                                                         // LUST
    {64, 5},    {64, 30},   {64, 78},   {64, 86},                                     // MARRIAGE
    {65, 39},                                                                         // MERCY
    {66, 15},   {66, 35},   {66, 67},                                                 // METALS
    {67, 51},   {67, 66},                                                             // MINERALS
    {68, 111},                                                                        // MISERY
    {70, 76},   {70, 100},                                                            // MOON
    {71, 8},    {71, 29},   {71, 121},                                                // MOUNTAINS
    {73, 21},                                                                         // MURDER
    {74, 17},   {74, 34},   {74, 90},   {74, 101},                                    // MUSIC
    {75, 87},   {75, 107},  {75, 123},  {75, 125},                                    // NATURE
    {76, 18},   {76, 26},   {76, 70},   {76, 77},   {76, 103},                        // NIGHT
    {77, 26},   {77, 76},                                                             // NIGHTMARES
    {78, 55},   {78, 61},   {78, 64},                                                 // OATHS
    {79, 12},   {79, 36},   {79, 54},   {79, 92},   {79, 96},                         // OCEANS
    {80, 24},   {80, 28},   {80, 55},                                                 // ORDER
    {81, 49},                                                                         // PAINTING
    {83, 85},   {83, 102},                                                            // PERSUASION
    {84, 1},    {84, 87},                                                             // PLANTS
    {85, 49},   {85, 83},   {85, 101},  {85, 128},                                    // POETRY
    {86, 5},    {86, 11},   {86, 16},   {86, 30},   {86, 64},                         // PREGNANCY
    {87, 0},    {87, 33},   {87, 58},   {87, 75},   {87, 84},   {87, 88},   {87, 104}, {87, 110}, {87, 115}, // RAIN
    {88, 57},   {88, 87},   {88, 100},                                                                       // RAINBOWS
    {89, 5},    {89, 16},   {89, 21},                                                                        // REBIRTH
    {90, 17},   {90, 34},   {90, 45},   {90, 74},   {90, 101},                                               // REVELRY
    {92, 36},   {92, 54},   {92, 79},                                                                        // RIVERS
    {94, 31},                                                                                                // RUMORS
    {95, 10},   {95, 44},                                                   // SACRIFICE
    {96, 79},                                                               // SALT
    {97, 127},  {97, 128},                                                  // SCHOLARSHIP
    {100, 70},  {100, 88},  {100, 107}, {100, 103}, {100, 125}, {100, 126}, // SKY
    {101, 34},  {101, 74},  {101, 85},  {101, 90},                          // SONG
    {102, 83},                                                              // SPEECH
    {103, 76},  {103, 100},                                                 // STARS
    {104, 58},  {104, 87},  {104, 110},                                     // STORMS
    {106, 21},                                                              // SUICIDE
    {107, 19},  {107, 20},  {107, 35},  {107, 57},  {107, 75},  {107, 100}, // SUN
    {110, 58},  {110, 87},  {110, 104},                                     // THUNDER
    {111, 68},                                                              // TORTURE
    {112, 124},                                                             // TRADE
    {114, 56},  {114, 116},                                                 // TREACHERY
    {115, 87},                                                              // TREES
    {116, 56},  {116, 114},                                                 // TRICKERY
    {118, 19},  {118, 27},                                                  // TWILIGHT
    {119, 122},                                                             // VALOR
    {120, 122},                                                             // VICTORY
    {121, 29},  {121, 35},  {121, 71},                                      // VOLCANOS
    {122, 9},   {122, 21},  {122, 40},  {122, 119}, {122, 120},             // WAR
    {123, 36},  {123, 75},                                                  // WATER
    {124, 51},  {124, 112},                                                 // WEALTH
    {125, 75},  {125, 100},                                                 // WEATHER
    {126, 100},                                                             // WIND
    {127, 97},                                                              // WISDOM
    {128, 85},  {128, 97},                                                  // WRITING
    {129, 5},   {129, 11},  {129, 59},                                      // YOUTH
};
// (sphere, symbol token) of the symbols a name tied to the sphere draws on.
constexpr sphere_symbol_rowst sphere_use_symbol_rows[] = {
    {0, "NATURE"},
    {0, "FOOD"}, // AGRICULTURE
    {1, "NATURE"},
    {1, "PRIMITIVE"}, // ANIMALS
    {2, "FLOWERY"},
    {2, "THOUGHT"}, // ART
    {3, "BALANCE"}, // BALANCE
    {4, "FLOWERY"}, // BEAUTY
    {5, "NEW"},     // BIRTH
    {6, "UGLY"},
    {6, "DEATH"},     // BLIGHT
    {7, "BOUNDARY"},  // BOUNDARIES
    {8, "NAME_CAVE"}, // CAVERNS
    {9, "VIOLENT"},
    {9, "WILD"},     // CHAOS
    {10, "GOOD"},    // CHARITY
    {11, "NEW"},     // CHILDREN
    {12, "AQUATIC"}, // COASTS
    {13, "PEACE"},
    {13, "GOOD"},      // CONSOLATION
    {14, "ASSERTIVE"}, // COURAGE
    {15, "ARTIFICE"},  // CRAFTS
    {16, "NEW"},       // CREATION
    {17, "FLOWERY"},
    {17, "DANCE"}, // DANCE
    {18, "MYSTERY"},
    {18, "DARKNESS"}, // DARKNESS
    {19, "NEW"},
    {19, "COLOR"},
    {19, "LIGHT"}, // DAWN
    {20, "LIGHT"}, // DAY
    {21, "DEATH"}, // DEATH
    {22, "UGLY"},  // DEFORMITY
    {23, "EVIL"},
    {23, "UGLY"},
    {23, "WILD"}, // DEPRAVITY
    {24, "LEADER"},
    {24, "ORDER"}, // DISCIPLINE
    {25, "DEATH"},
    {25, "UGLY"},    // DISEASE
    {26, "MYSTERY"}, // DREAMS
    {27, "MYSTERY"},
    {27, "DARKNESS"}, // DUSK
    {28, "LEADER"},   // DUTY
    {29, "EARTH"},    // EARTH
    {30, "FAMILY"},
    {30, "DOMESTIC"}, // FAMILY
    {31, "LEADER"},
    {31, "ASSERTIVE"}, // FAME
    {32, "MYSTERY"},
    {32, "MYTHIC"}, // FATE
    {33, "NEW"},    // FERTILITY
    {34, "FESTIVAL"},
    {34, "DOMESTIC"}, // FESTIVALS
    {35, "FIRE"},     // FIRE
    {36, "NATURE"},
    {36, "AQUATIC"}, // FISH
    {37, "NATURE"},
    {37, "AQUATIC"}, // FISHING
    {38, "FOOD"},    // FOOD
    {39, "GOOD"},    // FORGIVENESS
    {40, "PROTECT"}, // FORTRESSES
    {41, "FREEDOM"}, // FREEDOM
    {42, "GAMES"},
    {42, "LUCK"},
    {42, "WEALTH"}, // GAMBLING
    {43, "GAMES"},  // GAMES
    {44, "GOOD"},   // GENEROSITY
    {45, "GOOD"},   // HAPPINESS
    {46, "PEACE"},
    {46, "GOOD"}, // HEALING
    {47, "PEACE"},
    {47, "DOMESTIC"},
    {47, "GOOD"}, // HOSPITALITY
    {48, "NATURE"},
    {48, "PRIMITIVE"},
    {48, "WILD"},    // HUNTING
    {49, "THOUGHT"}, // INSPIRATION
    {50, "EVIL"},
    {50, "SUBORDINATE"}, // JEALOUSY
    {51, "COLOR"},
    {51, "EARTH"}, // JEWELS
    {52, "PROTECT"},
    {52, "GOOD"}, // JUSTICE
    {53, "DOMESTIC"},
    {53, "ARTIFICE"}, // LABOR
    {54, "AQUATIC"},
    {54, "NAME_LAKE"}, // LAKES
    {55, "PROTECT"},
    {55, "RESTRAIN"},
    {55, "ORDER"}, // LAWS
    {56, "EVIL"},
    {56, "MYSTERY"}, // LIES
    {57, "COLOR"},
    {57, "LIGHT"}, // LIGHT
    {58, "ASSERTIVE"},
    {58, "WILD"},
    {58, "LIGHT"}, // LIGHTNING
    {59, "OLD"},   // LONGEVITY
    {60, "FLOWERY"},
    {60, "ROMANTIC"}, // LOVE
    {61, "PROTECT"},
    {61, "GOOD"}, // LOYALTY
    {62, "LUCK"}, // LUCK
    {63, "PRIMITIVE"},
    {63, "ROMANTIC"}, // LUST
    {64, "FLOWERY"},
    {64, "ROMANTIC"}, // MARRIAGE
    {65, "GOOD"},
    {65, "PROTECT"},  // MERCY
    {66, "EARTH"},    // METALS
    {67, "EARTH"},    // MINERALS
    {68, "NEGATIVE"}, // MISERY
    {69, "MYSTERY"},  // MIST
    {70, "MYSTERY"},
    {70, "DARKNESS"},
    {70, "LIGHT"}, // MOON
    {71, "NAME_MOUNTAINS"},
    {71, "EARTH"}, // MOUNTAINS
    {72, "PRIMITIVE"},
    {72, "UGLY"}, // MUCK
    {73, "EVIL"},
    {73, "DEATH"}, // MURDER
    {74, "FLOWERY"},
    {74, "MUSIC"},    // MUSIC
    {75, "NATURE"},   // NATURE
    {76, "DARKNESS"}, // NIGHT
    {77, "EVIL"},
    {77, "VIOLENT"},
    {77, "UGLY"},
    {77, "DEATH"},
    {77, "MYSTERY"},
    {77, "DARKNESS"}, // NIGHTMARES
    {78, "ORDER"},
    {78, "PROTECT"}, // OATHS
    {79, "AQUATIC"},
    {79, "NAME_OCEAN"}, // OCEANS
    {80, "ORDER"},      // ORDER
    {81, "FLOWERY"},
    {81, "COLOR"},     // PAINTING
    {82, "PEACE"},     // PEACE
    {83, "ASSERTIVE"}, // PERSUASION
    {84, "NATURE"},    // PLANTS
    {85, "FLOWERY"},
    {85, "THOUGHT"}, // POETRY
    {86, "NEW"},
    {86, "ROMANTIC"}, // PREGNANCY
    {87, "SKY"},
    {87, "AQUATIC"}, // RAIN
    {88, "COLOR"},
    {88, "SKY"}, // RAINBOWS
    {89, "NEW"}, // REBIRTH
    {90, "GOOD"},
    {90, "WILD"},
    {90, "FESTIVAL"}, // REVELRY
    {91, "VIOLENT"},  // REVENGE
    {92, "AQUATIC"},  // RIVERS
    {93, "LEADER"},   // RULERSHIP
    {94, "MYSTERY"},
    {94, "WILD"},       // RUMORS
    {95, "PROTECT"},    // SACRIFICE
    {96, "NAME_OCEAN"}, // SALT
    {97, "THOUGHT"},    // SCHOLARSHIP
    {98, "NATURE"},     // SEASONS
    {99, "PEACE"},
    {99, "SILENCE"}, // SILENCE
    {100, "SKY"},    // SKY
    {101, "FLOWERY"},
    {101, "MUSIC"}, // SONG
    {102, "FLOWERY"},
    {102, "THOUGHT"}, // SPEECH
    {103, "MYSTERY"},
    {103, "SKY"}, // STARS
    {104, "ASSERTIVE"},
    {104, "WILD"},
    {104, "SKY"},       // STORMS
    {105, "ASSERTIVE"}, // STRENGTH
    {106, "DEATH"},     // SUICIDE
    {107, "ASSERTIVE"},
    {107, "LIGHT"},
    {107, "SKY"}, // SUN
    {108, "EVIL"},
    {108, "MYSTERY"}, // THEFT
    {109, "SUBORDINATE"},
    {109, "LEADER"}, // THRALLDOM
    {110, "ASSERTIVE"},
    {110, "WILD"},
    {110, "SKY"},  // THUNDER
    {111, "EVIL"}, // TORTURE
    {112, "TRADE"},
    {112, "TRAVEL"}, // TRADE
    {113, "TRADE"},
    {113, "TRAVEL"}, // TRAVELERS
    {114, "EVIL"},
    {114, "MYSTERY"}, // TREACHERY
    {115, "NATURE"},
    {115, "NAME_FOREST"}, // TREES
    {116, "MYSTERY"},     // TRICKERY
    {117, "TRUTH"},
    {117, "GOOD"}, // TRUTH
    {118, "MYSTERY"},
    {118, "DARKNESS"}, // TWILIGHT
    {119, "VIOLENT"},
    {119, "ASSERTIVE"}, // VALOR
    {120, "LEADER"},
    {120, "ASSERTIVE"}, // VICTORY
    {121, "FIRE"},
    {121, "NAME_VOLCANO"}, // VOLCANOS
    {122, "VIOLENT"},
    {122, "LEADER"},
    {122, "ASSERTIVE"}, // WAR
    {123, "AQUATIC"},   // WATER
    {124, "WEALTH"},    // WEALTH
    {125, "SKY"},       // WEATHER
    {126, "SKY"},
    {126, "ASSERTIVE"},
    {126, "WILD"},    // WIND
    {127, "THOUGHT"}, // WISDOM
    {128, "THOUGHT"}, // WRITING
    {129, "NEW"},
    {129, "ASSERTIVE"}, // YOUTH
};

constexpr std::array<const char *, 8> sphere_standard_avoid_tokens = {
    "DOMESTIC", "SUBORDINATE", "NEGATIVE", "UGLY", "NEGATOR", "EVIL", "DEATH", "VIOLENT",
};

constexpr int16_t SPHERE_RELATIONS_FOOD = 38;
constexpr int16_t SPHERE_RELATIONS_MUSIC = 74;
constexpr int16_t SPHERE_RELATIONS_SILENCE = 99;

void sphere_relations_collect(std::span<const sphere_relation_rowst> rows, int16_t sphere,
                              std::vector<int16_t> &spheres) {
    spheres.clear();
    for (const sphere_relation_rowst &row : rows) {
        if (row.sphere == sphere)
            spheres.push_back(row.other);
    }
}

// Looked up from the last token to the first; a token no symbol has is skipped.
void sphere_relations_append_symbols(const std::vector<const char *> &tokens, std::vector<int32_t> &indexes) {
    const auto &symbols = world.raws.language.symbols;
    for (auto it = tokens.rbegin(); it != tokens.rend(); ++it) {
        int32_t index = raw_list_index_from_front(symbols, *it);
        if (index >= 0)
            indexes.push_back(index);
    }
}

} // namespace

void sphere_broader_spheres(int16_t sphere, std::vector<int16_t> &spheres) {
    sphere_relations_collect(sphere_broader_rows, sphere, spheres);
}

void sphere_narrower_spheres(int16_t sphere, std::vector<int16_t> &spheres) {
    sphere_relations_collect(sphere_narrower_rows, sphere, spheres);
}

void sphere_opposed_spheres(int16_t sphere, std::vector<int16_t> &spheres) {
    sphere_relations_collect(sphere_opposed_rows, sphere, spheres);
}

void sphere_associated_spheres(int16_t sphere, std::vector<int16_t> &spheres) {
    sphere_relations_collect(sphere_associated_rows, sphere, spheres);
}

void sphere_name_symbols(int16_t sphere, std::vector<int32_t> &use, std::vector<int32_t> &avoid) {
    std::vector<const char *> use_tokens;
    for (const sphere_symbol_rowst &row : sphere_use_symbol_rows) {
        if (row.sphere == sphere)
            use_tokens.push_back(row.token);
    }

    std::vector<const char *> avoid_tokens;
    if (sphere == SPHERE_RELATIONS_MUSIC)
        avoid_tokens.push_back("SILENCE");
    else if (sphere == SPHERE_RELATIONS_SILENCE)
        avoid_tokens.push_back("MUSIC");
    for (const char *token : sphere_standard_avoid_tokens) {
        // Food may be homely.
        if (sphere == SPHERE_RELATIONS_FOOD && std::string_view(token) == "DOMESTIC")
            continue;
        avoid_tokens.push_back(token);
    }

    sphere_relations_append_symbols(use_tokens, use);
    sphere_relations_append_symbols(avoid_tokens, avoid);
}
