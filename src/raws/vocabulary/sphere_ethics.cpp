#include "raws/vocabulary/sphere_ethics.h"

#include <cstddef>

namespace {

enum class sphere_ethic_patternt : int8_t {
    embodies,
    opposes,
    opposes_mildly,
    war_against_enemies,
    trophy_of_war,
};

struct sphere_ethic_rowst {
    int16_t action, sphere;
    sphere_ethic_patternt pattern;
};

struct sphere_execution_rowst {
    int16_t sphere, cause;
    int32_t change;
};

struct sphere_priest_colour_rowst {
    int16_t sphere, foreground, brightness;
};

// (action, sphere, pattern); pairs not listed give 0.
constexpr sphere_ethic_rowst sphere_ethic_rows[] = {
    {0, 73, sphere_ethic_patternt::embodies},             // MURDER
    {1, 73, sphere_ethic_patternt::embodies},             // MURDER
    {2, 122, sphere_ethic_patternt::war_against_enemies}, // WAR
    {3, 48, sphere_ethic_patternt::embodies},             // HUNTING
    {21, 48, sphere_ethic_patternt::embodies},            // HUNTING
    {3, 1, sphere_ethic_patternt::opposes_mildly},        // ANIMALS
    {3, 36, sphere_ethic_patternt::opposes_mildly},       // FISH
    {21, 1, sphere_ethic_patternt::opposes_mildly},       // ANIMALS
    {21, 36, sphere_ethic_patternt::opposes_mildly},      // FISH
    {4, 115, sphere_ethic_patternt::opposes_mildly},      // TREES
    {4, 84, sphere_ethic_patternt::opposes_mildly},       // PLANTS
    {5, 111, sphere_ethic_patternt::embodies},            // TORTURE
    {6, 111, sphere_ethic_patternt::embodies},            // TORTURE
    {7, 111, sphere_ethic_patternt::embodies},            // TORTURE
    {7, 23, sphere_ethic_patternt::embodies},             // DEPRAVITY
    {7, 68, sphere_ethic_patternt::embodies},             // MISERY
    {8, 111, sphere_ethic_patternt::embodies},            // TORTURE
    {8, 1, sphere_ethic_patternt::opposes},               // ANIMALS
    {9, 114, sphere_ethic_patternt::embodies},            // TREACHERY
    {9, 28, sphere_ethic_patternt::opposes},              // DUTY
    {9, 55, sphere_ethic_patternt::opposes},              // LAWS
    {9, 61, sphere_ethic_patternt::opposes},              // LOYALTY
    {10, 114, sphere_ethic_patternt::embodies},           // TREACHERY
    {10, 28, sphere_ethic_patternt::opposes},             // DUTY
    {10, 55, sphere_ethic_patternt::opposes},             // LAWS
    {10, 61, sphere_ethic_patternt::opposes},             // LOYALTY
    {10, 52, sphere_ethic_patternt::opposes},             // JUSTICE
    {10, 78, sphere_ethic_patternt::opposes},             // OATHS
    {11, 116, sphere_ethic_patternt::embodies},           // TRICKERY
    {11, 56, sphere_ethic_patternt::embodies},            // LIES
    {11, 117, sphere_ethic_patternt::opposes},            // TRUTH
    {14, 108, sphere_ethic_patternt::embodies},           // THEFT
    {16, 109, sphere_ethic_patternt::embodies},           // THRALLDOM
    {16, 41, sphere_ethic_patternt::opposes},             // FREEDOM
    {19, 122, sphere_ethic_patternt::trophy_of_war},      // WAR
    {20, 122, sphere_ethic_patternt::trophy_of_war},      // WAR
};
// (sphere, death cause, change) of the execution methods 31-38.
constexpr sphere_execution_rowst sphere_execution_rows[] = {
    {1, 36, +200},                                                                    // ANIMALS
    {48, 36, +200},                                                                   // HUNTING
    {8, 33, +200},   {8, 38, -200},                                                   // CAVERNS
    {29, 33, +200},  {29, 38, -200},                                                  // EARTH
    {72, 33, +200},  {72, 38, -200},                                                  // MUCK
    {9, 31, -100},   {9, 32, -100},   {9, 35, +50},    {9, 36, +100},  {9, 37, +100}, // CHAOS
    {12, 34, +200},  {12, 35, -200},                                                  // COASTS
    {36, 34, +200},  {36, 35, -200},                                                  // FISH
    {54, 34, +200},  {54, 35, -200},                                                  // LAKES
    {79, 34, +200},  {79, 35, -200},                                                  // OCEANS
    {92, 34, +200},  {92, 35, -200},                                                  // RIVERS
    {123, 34, +200}, {123, 35, -200},                                                 // WATER
    {35, 34, -200},  {35, 35, +200},                                                  // FIRE
    {37, 34, +25},   {37, 35, -50},                                                   // FISHING
    {68, 31, -200},  {68, 32, +100},  {68, 33, +100},  {68, 34, +25},  {68, 35, +50},
    {68, 36, +100},  {68, 37, +15},   {68, 38, +25}, // MISERY
    {111, 31, -200}, {111, 32, +100}, {111, 33, +100}, {111, 34, +25}, {111, 35, +50},
    {111, 36, +100}, {111, 37, +15},  {111, 38, +25},                  // TORTURE
    {75, 36, +25},                                                     // NATURE
    {80, 31, +200},  {80, 32, +200},  {80, 36, -100},  {80, 37, -100}, // ORDER
    {100, 33, -100}, {100, 34, -100}, {100, 38, +50},                  // SKY
};
// (sphere, foreground, brightness) in the order offered; background is 0.
constexpr sphere_priest_colour_rowst sphere_priest_colour_rows[] = {
    {0, 6, 0},   {0, 2, 0},   {0, 2, 1},                                          // AGRICULTURE
    {1, 6, 0},   {1, 7, 0},                                                       // ANIMALS
    {2, 1, 1},   {2, 2, 1},   {2, 3, 1},   {2, 4, 1},   {2, 5, 1},   {2, 6, 1},   // ART
    {3, 7, 0},                                                                    // BALANCE
    {4, 1, 1},   {4, 2, 1},   {4, 3, 1},   {4, 4, 1},   {4, 5, 1},   {4, 6, 1},   // BEAUTY
    {5, 7, 0},                                                                    // BIRTH
    {6, 0, 1},   {6, 2, 0},   {6, 5, 0},                                          // BLIGHT
    {7, 7, 0},                                                                    // BOUNDARIES
    {8, 0, 1},                                                                    // CAVERNS
    {9, 4, 1},   {9, 5, 1},   {9, 6, 1},                                          // CHAOS
    {10, 7, 1},                                                                   // CHARITY
    {11, 1, 1},  {11, 5, 1},  {11, 7, 1},                                         // CHILDREN
    {12, 3, 1},                                                                   // COASTS
    {13, 7, 1},                                                                   // CONSOLATION
    {14, 4, 1},                                                                   // COURAGE
    {15, 1, 1},  {15, 2, 1},  {15, 3, 1},  {15, 4, 1},  {15, 5, 1},  {15, 6, 1},  // CRAFTS
    {16, 7, 1},                                                                   // CREATION
    {17, 1, 1},  {17, 2, 1},  {17, 3, 1},  {17, 4, 1},  {17, 5, 1},  {17, 6, 1},  // DANCE
    {18, 0, 1},                                                                   // DARKNESS
    {19, 6, 1},                                                                   // DAWN
    {20, 3, 1},  {20, 6, 1},  {20, 7, 1},                                         // DAY
    {21, 0, 1},                                                                   // DEATH
    {22, 2, 0},  {22, 5, 0},  {22, 0, 1},                                         // DEFORMITY
    {23, 0, 1},                                                                   // DEPRAVITY
    {24, 0, 1},                                                                   // DISCIPLINE
    {25, 2, 0},  {25, 5, 0},  {25, 0, 1},                                         // DISEASE
    {26, 1, 1},  {26, 2, 1},  {26, 3, 1},  {26, 4, 1},  {26, 5, 1},  {26, 6, 1},  // DREAMS
    {27, 1, 0},  {27, 5, 0},  {27, 0, 1},                                         // DUSK
    {28, 7, 1},                                                                   // DUTY
    {29, 6, 0},  {29, 7, 0},                                                      // EARTH
    {30, 7, 1},                                                                   // FAMILY
    {31, 6, 1},                                                                   // FAME
    {32, 7, 0},                                                                   // FATE
    {33, 2, 1},                                                                   // FERTILITY
    {34, 1, 1},  {34, 2, 1},  {34, 3, 1},  {34, 4, 1},  {34, 5, 1},  {34, 6, 1},  // FESTIVALS
    {35, 4, 1},  {35, 6, 1},                                                      // FIRE
    {36, 1, 1},  {36, 1, 1},  {36, 3, 1},  {36, 3, 1},                            // FISH
    {37, 1, 1},  {37, 1, 1},  {37, 3, 1},  {37, 3, 1},                            // FISHING
    {38, 6, 1},                                                                   // FOOD
    {39, 7, 1},                                                                   // FORGIVENESS
    {40, 7, 0},                                                                   // FORTRESSES
    {41, 7, 1},                                                                   // FREEDOM
    {42, 6, 1},                                                                   // GAMBLING
    {43, 1, 1},  {43, 2, 1},  {43, 3, 1},  {43, 4, 1},  {43, 5, 1},  {43, 6, 1},  // GAMES
    {44, 7, 1},                                                                   // GENEROSITY
    {45, 7, 1},                                                                   // HAPPINESS
    {46, 7, 1},                                                                   // HEALING
    {47, 7, 1},                                                                   // HOSPITALITY
    {48, 2, 0},  {48, 6, 0},                                                      // HUNTING
    {49, 7, 1},                                                                   // INSPIRATION
    {50, 0, 1},                                                                   // JEALOUSY
    {51, 1, 1},  {51, 2, 1},  {51, 4, 1},                                         // JEWELS
    {52, 7, 1},                                                                   // JUSTICE
    {53, 7, 0},                                                                   // LABOR
    {54, 1, 0},  {54, 1, 1},                                                      // LAKES
    {55, 0, 1},  {55, 7, 0},  {55, 7, 1},                                         // LAWS
    {56, 0, 1},                                                                   // LIES
    {57, 6, 1},  {57, 7, 1},                                                      // LIGHT
    {58, 6, 1},  {58, 7, 1},                                                      // LIGHTNING
    {59, 7, 1},                                                                   // LONGEVITY
    {60, 4, 1},                                                                   // LOVE
    {61, 7, 1},                                                                   // LOYALTY
    {62, 7, 1},                                                                   // LUCK
    {63, 4, 1},                                                                   // LUST
    {64, 7, 1},                                                                   // MARRIAGE
    {65, 7, 1},                                                                   // MERCY
    {66, 7, 0},  {66, 3, 1},  {66, 6, 1},  {66, 7, 1},                            // METALS
    {67, 7, 0},                                                                   // MINERALS
    {68, 0, 1},                                                                   // MISERY
    {69, 3, 0},  {69, 3, 1},  {69, 7, 0},  {69, 7, 1},                            // MIST
    {70, 7, 1},                                                                   // MOON
    {71, 0, 1},  {71, 6, 0},  {71, 7, 0},  {71, 7, 1},                            // MOUNTAINS
    {72, 6, 0},                                                                   // MUCK
    {73, 0, 1},                                                                   // MURDER
    {74, 1, 1},  {74, 2, 1},  {74, 3, 1},  {74, 4, 1},  {74, 5, 1},  {74, 6, 1},  // MUSIC
    {75, 2, 0},  {75, 2, 1},  {75, 6, 0},                                         // NATURE
    {76, 0, 1},                                                                   // NIGHT
    {77, 0, 1},  {77, 5, 1},                                                      // NIGHTMARES
    {78, 7, 1},                                                                   // OATHS
    {79, 1, 0},                                                                   // OCEANS
    {80, 7, 1},                                                                   // ORDER
    {81, 1, 1},  {81, 2, 1},  {81, 3, 1},  {81, 4, 1},  {81, 5, 1},  {81, 6, 1},  // PAINTING
    {82, 7, 0},  {82, 7, 1},                                                      // PEACE
    {83, 7, 1},                                                                   // PERSUASION
    {84, 2, 0},  {84, 2, 1},                                                      // PLANTS
    {85, 1, 1},  {85, 2, 1},  {85, 3, 1},  {85, 4, 1},  {85, 5, 1},  {85, 6, 1},  // POETRY
    {86, 1, 1},  {86, 5, 1},  {86, 7, 1},                                         // PREGNANCY
    {87, 0, 1},  {87, 1, 1},                                                      // RAIN
    {88, 1, 1},  {88, 2, 1},  {88, 3, 1},  {88, 4, 1},  {88, 5, 1},  {88, 6, 1},  // RAINBOWS
    {89, 2, 1},                                                                   // REBIRTH
    {90, 1, 1},  {90, 2, 1},  {90, 3, 1},  {90, 4, 1},  {90, 5, 1},  {90, 6, 1},  // REVELRY
    {91, 4, 0},  {91, 0, 1},                                                      // REVENGE
    {92, 1, 1},  {92, 3, 0},  {92, 3, 1},                                         // RIVERS
    {93, 7, 1},                                                                   // RULERSHIP
    {94, 0, 1},                                                                   // RUMORS
    {95, 7, 1},                                                                   // SACRIFICE
    {96, 7, 1},                                                                   // SALT
    {97, 7, 1},                                                                   // SCHOLARSHIP
    {98, 7, 1},                                                                   // SEASONS
    {99, 0, 1},  {99, 7, 0},                                                      // SILENCE
    {100, 3, 1}, {100, 7, 1},                                                     // SKY
    {101, 1, 1}, {101, 2, 1}, {101, 3, 1}, {101, 4, 1}, {101, 5, 1}, {101, 6, 1}, // SONG
    {102, 7, 1},                                                                  // SPEECH
    {103, 0, 1}, {103, 7, 1},                                                     // STARS
    {104, 0, 1}, {104, 7, 0}, {104, 7, 1},                                        // STORMS
    {105, 7, 1},                                                                  // STRENGTH
    {106, 0, 1},                                                                  // SUICIDE
    {107, 4, 1}, {107, 6, 1}, {107, 7, 1},                                        // SUN
    {108, 0, 1},                                                                  // THEFT
    {109, 0, 1},                                                                  // THRALLDOM
    {110, 6, 1},                                                                  // THUNDER
    {111, 0, 1},                                                                  // TORTURE
    {112, 6, 1},                                                                  // TRADE
    {113, 7, 1},                                                                  // TRAVELERS
    {114, 0, 1},                                                                  // TREACHERY
    {115, 2, 0},                                                                  // TREES
    {116, 0, 1},                                                                  // TRICKERY
    {117, 7, 1},                                                                  // TRUTH
    {118, 1, 0}, {118, 5, 0}, {118, 0, 1},                                        // TWILIGHT
    {119, 7, 1},                                                                  // VALOR
    {120, 4, 0}, {120, 4, 1}, {120, 7, 1},                                        // VICTORY
    {121, 4, 0}, {121, 4, 1},                                                     // VOLCANOS
    {122, 4, 0}, {122, 4, 1},                                                     // WAR
    {123, 1, 0}, {123, 1, 1}, {123, 3, 0}, {123, 3, 1},                           // WATER
    {124, 6, 1},                                                                  // WEALTH
    {125, 1, 1}, {125, 3, 1}, {125, 6, 1}, {125, 7, 1},                           // WEATHER
    {126, 3, 1}, {126, 7, 1},                                                     // WIND
    {127, 7, 1},                                                                  // WISDOM
    {128, 7, 1},                                                                  // WRITING
    {129, 2, 1}, {129, 7, 1},                                                     // YOUTH
};

enum class sphere_ethic_stancet { neither, approving, punishing, condemning };

sphere_ethic_stancet sphere_ethic_stance(int16_t response) {
    switch (response) {
    case 1:  // ACCEPTABLE
    case 16: // REQUIRED
        return sphere_ethic_stancet::approving;
    case 11:
    case 12:
    case 13:
    case 14: // the punishments
        return sphere_ethic_stancet::punishing;
    case 8:
    case 9:
    case 10:
    case 15: // MISGUIDED, SHUN, APPALLING, UNTHINKABLE
        return sphere_ethic_stancet::condemning;
    default:
        return sphere_ethic_stancet::neither;
    }
}

int32_t sphere_ethic_pattern_value(sphere_ethic_patternt pattern, sphere_ethic_stancet stance) {
    using enum sphere_ethic_stancet;
    switch (pattern) {
    case sphere_ethic_patternt::embodies:
        return stance == approving ? 100 : stance == punishing ? -100 : stance == condemning ? -50 : 0;
    case sphere_ethic_patternt::opposes:
        return stance == approving ? -100 : stance == punishing ? 100 : stance == condemning ? 50 : 0;
    case sphere_ethic_patternt::opposes_mildly:
        return stance == punishing ? 100 : stance == condemning ? 50 : 0;
    case sphere_ethic_patternt::war_against_enemies:
        return stance == punishing || stance == condemning ? -100 : 0;
    case sphere_ethic_patternt::trophy_of_war:
        return stance == approving ? 100 : 0;
    }
    return 0;
}

} // namespace

int32_t ethic_sphere_affinity(int16_t action, int16_t response, int16_t sphere) {
    if (response == 0) // NOT_APPLICABLE
        return 0;
    for (const sphere_ethic_rowst &row : sphere_ethic_rows) {
        if (row.action == action && row.sphere == sphere)
            return sphere_ethic_pattern_value(row.pattern, sphere_ethic_stance(response));
    }
    return 0;
}

void execution_weights_by_sphere(std::array<int32_t, DEATH_CAUSE_COUNT> &weights, int16_t sphere) {
    for (const sphere_execution_rowst &row : sphere_execution_rows) {
        if (row.sphere == sphere)
            weights[static_cast<size_t>(row.cause)] += row.change;
    }
}

void priest_colours_by_sphere(int16_t sphere, std::vector<int16_t> &foregrounds, std::vector<int16_t> &backgrounds,
                              std::vector<int16_t> &brightnesses) {
    for (const sphere_priest_colour_rowst &row : sphere_priest_colour_rows) {
        if (row.sphere != sphere)
            continue;
        foregrounds.push_back(row.foreground);
        backgrounds.push_back(0);
        brightnesses.push_back(row.brightness);
    }
}
