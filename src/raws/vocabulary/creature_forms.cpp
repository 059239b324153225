#include "raws/vocabulary/creature_forms.h"

#include "core/random.h"

namespace {

struct creature_forms_rowst {
    int16_t form;
    const char *name;
    uint8_t tile;
    int32_t min_body_size;
    int16_t layout;
    int16_t animal_class;
    int16_t front_digits;
    int16_t rear_digits;
    uint32_t flags;
    int32_t weight;
    bool four_legged;
    bool water;
    bool vile;
    bool basic;
};

// clang-format off
constexpr creature_forms_rowst creature_forms_table[random_creature_form_count] = {
    {0, "blob", 'B', 70000, 0, 7, -1, -1, (1u << 20), 1000, false, false, true, true},
    {1, "humanoid", 'H', 70000, 11, 7, -1, -1, 0, 1000, false, false, false, true},
    {2, "quadruped", 'Q', 70000, 9, 7, -1, -1, (1u << 31), 1000, false, false, false, true},
    {3, "silverfish", 'I', 70000, 1, 1, -1, -1, (1u << 0) | (1u << 18), 22, false, false, true, false},
    {4, "mayfly", 'I', 70000, 1, 1, -1, -1, (1u << 0) | (1u << 1) | (1u << 18), 22, false, false, false, false},
    {5, "dragonfly", 'I', 70000, 1, 1, -1, -1, (1u << 1) | (1u << 18), 22, false, true, false, false},
    {6, "damselfly", 'I', 70000, 1, 1, -1, -1, (1u << 1) | (1u << 18), 22, false, true, false, false},
    {7, "stonefly", 'I', 70000, 1, 1, -1, -1, (1u << 0) | (1u << 18), 22, false, false, false, false},
    {8, "earwig", 'I', 70000, 1, 1, -1, -1, (1u << 0) | (1u << 18), 22, false, false, false, false},
    {9, "grasshopper", 'I', 70000, 1, 1, -1, -1, (1u << 0) | (1u << 18), 22, false, false, false, false},
    {10, "cricket", 'I', 70000, 1, 1, -1, -1, (1u << 0) | (1u << 18), 22, false, false, false, false},
    {11, "stick insect", 'I', 70000, 1, 1, -1, -1, (1u << 0) | (1u << 18), 22, false, false, false, false},
    {12, "cockroach", 'I', 70000, 1, 1, -1, -1, (1u << 0) | (1u << 18), 22, false, false, true, false},
    {13, "termite", 'I', 70000, 1, 1, -1, -1, (1u << 0) | (1u << 18), 22, false, false, false, false},
    {14, "mantis", 'I', 70000, 9, 1, -1, -1, (1u << 0) | (1u << 2) | (1u << 18) | (1u << 31), 22, false, false, false, false},
    {15, "louse", 'I', 70000, 1, 1, -1, -1, (1u << 18), 22, false, false, true, false},
    {16, "thrips", 'I', 70000, 1, 1, -1, -1, (1u << 0) | (1u << 18), 22, false, false, false, false},
    {17, "aphid", 'I', 70000, 1, 1, -1, -1, (1u << 0) | (1u << 18), 22, false, false, false, false},
    {18, "cicada", 'I', 70000, 1, 1, -1, -1, (1u << 1) | (1u << 18), 22, false, false, false, false},
    {19, "assassin bug", 'I', 70000, 1, 1, -1, -1, (1u << 0) | (1u << 18), 22, false, false, true, false},
    {20, "wasp", 'I', 70000, 1, 1, -1, -1, (1u << 0) | (1u << 1) | (1u << 3) | (1u << 18), 22, false, false, false, false},
    {21, "bee", 'I', 70000, 1, 1, -1, -1, (1u << 0) | (1u << 1) | (1u << 3) | (1u << 18), 22, false, false, false, false},
    {22, "hornet", 'I', 70000, 1, 1, -1, -1, (1u << 0) | (1u << 1) | (1u << 3) | (1u << 18), 22, false, false, false, false},
    {23, "ant", 'I', 70000, 1, 1, -1, -1, (1u << 0) | (1u << 18), 22, false, false, false, false},
    {24, "tiger beetle", 'I', 70000, 1, 1, -1, -1, (1u << 0) | (1u << 18), 22, false, false, false, false},
    {25, "ladybug", 'I', 70000, 1, 1, -1, -1, (1u << 0) | (1u << 18), 22, false, false, false, false},
    {26, "weevil", 'I', 70000, 1, 1, -1, -1, (1u << 0) | (1u << 18), 22, false, false, true, false},
    {27, "darkling beetle", 'I', 70000, 1, 1, -1, -1, (1u << 0) | (1u << 18), 22, false, false, false, false},
    {28, "click beetle", 'I', 70000, 1, 1, -1, -1, (1u << 0) | (1u << 18), 22, false, false, false, false},
    {29, "firefly", 'I', 70000, 1, 1, -1, -1, (1u << 0) | (1u << 1) | (1u << 18), 22, false, false, false, false},
    {30, "scarab beetle", 'I', 70000, 1, 1, -1, -1, (1u << 0) | (1u << 18), 22, false, false, false, false},
    {31, "stag beetle", 'I', 70000, 1, 1, -1, -1, (1u << 0) | (1u << 4) | (1u << 18), 22, false, false, false, false},
    {32, "dung beetle", 'I', 70000, 1, 1, -1, -1, (1u << 0) | (1u << 18), 22, false, false, true, false},
    {33, "rhinoceros beetle", 'I', 70000, 1, 1, -1, -1, (1u << 0) | (1u << 5) | (1u << 18), 22, false, false, false, false},
    {34, "rove beetle", 'I', 70000, 1, 1, -1, -1, (1u << 0) | (1u << 18), 22, false, false, false, false},
    {35, "snakefly", 'I', 70000, 1, 1, -1, -1, (1u << 0) | (1u << 1) | (1u << 18), 22, false, false, false, false},
    {36, "lacewing", 'I', 70000, 1, 1, -1, -1, (1u << 0) | (1u << 1) | (1u << 18), 22, false, false, false, false},
    {37, "antlion larva", 'I', 70000, 1, 1, -1, -1, (1u << 18), 22, false, false, false, false},
    {38, "fly", 'I', 70000, 1, 1, -1, -1, (1u << 1) | (1u << 18), 22, false, false, true, false},
    {39, "mosquito", 'I', 70000, 1, 1, -1, -1, (1u << 0) | (1u << 1) | (1u << 6) | (1u << 18), 22, false, false, true, false},
    {40, "flea", 'I', 70000, 1, 1, -1, -1, (1u << 18), 22, false, false, true, false},
    {41, "scorpionfly", 'I', 70000, 1, 1, -1, -1, (1u << 0) | (1u << 1) | (1u << 18), 22, false, false, false, false},
    {42, "caddisfly", 'I', 70000, 1, 1, -1, -1, (1u << 0) | (1u << 1) | (1u << 18), 22, false, false, false, false},
    {43, "butterfly", 'I', 70000, 1, 1, -1, -1, (1u << 0) | (1u << 1) | (1u << 18), 22, false, false, false, false},
    {44, "moth", 'I', 70000, 1, 1, -1, -1, (1u << 0) | (1u << 1) | (1u << 18), 22, false, false, false, false},
    {45, "caterpillar", 'I', 70000, 2, 1, -1, -1, (1u << 18), 22, false, false, false, false},
    {46, "maggot", 'I', 70000, 2, 1, -1, -1, (1u << 18), 22, false, false, true, false},
    {47, "spider", 'S', 70000, 3, 1, -1, -1, (1u << 18) | (1u << 29) | (1u << 30), 200, false, false, true, false},
    {48, "tarantula", 'S', 70000, 3, 1, -1, -1, (1u << 18) | (1u << 29), 200, false, false, true, false},
    {49, "scorpion", 'S', 70000, 4, 1, -1, -1, (1u << 8) | (1u << 28), 200, false, false, true, false},
    {50, "tick", 'T', 70000, 5, 1, -1, -1, (1u << 18), 200, false, false, true, false},
    {51, "mite", 'M', 70000, 5, 1, -1, -1, (1u << 18), 200, false, false, true, false},
    {52, "shrimp", 'S', 70000, 5, 1, -1, -1, (1u << 0) | (1u << 10), 250, false, true, false, false},
    {53, "lobster", 157, 70000, 6, 1, -1, -1, (1u << 9) | (1u << 10), 250, false, true, false, false},
    {54, "crab", 'C', 70000, 6, 1, -1, -1, (1u << 8) | (1u << 18), 500, false, true, false, false},
    {55, "nematode", 'N', 70000, 7, 2, -1, -1, (1u << 18), 75, false, false, true, false},
    {56, "snail", 'S', 70000, 7, 2, -1, -1, (1u << 0) | (1u << 11) | (1u << 18), 175, false, false, true, false},
    {57, "slug", 'S', 70000, 7, 2, -1, -1, (1u << 0) | (1u << 17) | (1u << 18), 175, false, false, true, false},
    {58, "earthworm", 'W', 70000, 7, 2, -1, -1, (1u << 18), 175, false, false, true, false},
    {59, "leech", 'L', 70000, 7, 2, -1, -1, (1u << 7) | (1u << 18), 175, false, false, true, false},
    {60, "bristleworm", 'W', 70000, 7, 2, -1, -1, (1u << 0) | (1u << 18), 75, false, false, true, false},
    {61, "ribbon worm", 'W', 70000, 7, 2, -1, -1, (1u << 18), 75, false, false, true, false},
    {62, "flat worm", 'W', 70000, 7, 2, -1, -1, (1u << 18), 75, false, false, true, false},
    {63, "toad", 'T', 70000, 9, 3, 4, 4, (1u << 18), 250, true, true, false, false},
    {64, "frog", 'F', 70000, 9, 3, 4, 4, (1u << 18), 250, true, true, false, false},
    {65, "salamander", 'S', 70000, 9, 3, 4, 4, (1u << 10), 250, true, true, false, false},
    {66, "newt", 'N', 70000, 9, 3, 4, 4, (1u << 10), 250, true, true, false, false},
    {67, "alligator", 'A', 400000, 9, 4, 4, 4, (1u << 10) | (1u << 21), 500, true, true, false, false},
    {68, "crocodile", 'C', 400000, 9, 4, 4, 4, (1u << 10) | (1u << 21), 500, true, true, false, false},
    {69, "lizard", 'L', 70000, 9, 4, 4, 4, (1u << 10) | (1u << 21), 198, true, false, false, false},
    {70, "chameleon", 'C', 70000, 9, 4, 4, 4, (1u << 10) | (1u << 21), 44, true, false, false, false},
    {71, "iguana", 'I', 70000, 9, 4, 4, 4, (1u << 10) | (1u << 21), 44, true, false, false, false},
    {72, "gecko", 'G', 70000, 9, 4, 4, 4, (1u << 10), 44, true, false, false, false},
    {73, "skink", 'S', 70000, 9, 4, 4, 4, (1u << 10) | (1u << 21), 44, true, false, false, false},
    {74, "gila monster", 'G', 70000, 9, 4, 4, 4, (1u << 10) | (1u << 21) | (1u << 29), 44, true, false, false, false},
    {75, "monitor", 'M', 70000, 9, 4, 4, 4, (1u << 10) | (1u << 21), 44, true, false, false, false},
    {76, "serpent", 'S', 70000, 10, 4, -1, -1, (1u << 18), 198, false, false, false, false},
    {77, "viper", 'V', 70000, 10, 4, -1, -1, (1u << 18) | (1u << 29), 44, false, false, true, false},
    {78, "rattlesnake", 'R', 70000, 10, 4, -1, -1, (1u << 18) | (1u << 29), 33, false, false, true, false},
    {79, "cobra", 'C', 70000, 10, 4, -1, -1, (1u << 18) | (1u << 29), 44, false, false, true, false},
    {80, "python", 'P', 70000, 10, 4, -1, -1, (1u << 18), 44, false, false, true, false},
    {81, "anaconda", 'A', 300000, 10, 4, -1, -1, (1u << 18), 33, false, true, true, false},
    {82, "turtle", 'T', 70000, 9, 4, 4, 4, (1u << 11), 66, true, true, false, false},
    {83, "tortoise", 'T', 70000, 9, 4, -1, -1, (1u << 11), 66, true, false, false, false},
    {84, "pterosaur", 'P', 400000, 12, 4, 4, 4, (1u << 12), 250, false, false, false, false},
    {85, "dimetrodon", 'D', 500000, 9, 4, 4, 4, (1u << 10) | (1u << 21), 250, false, false, false, false},
    {86, "sauropod", 'S', 6000000, 9, 4, -1, -1, (1u << 10), 250, false, false, false, false},
    {87, "theropod", 'T', 2000000, 11, 5, 4, 4, (1u << 10) | (1u << 21), 250, false, false, false, false},
    {88, "iguanodont", 'I', 2000000, 11, 4, 4, 4, (1u << 10) | (1u << 21), 62, false, false, false, false},
    {89, "hadrosaurid", 'H', 2000000, 9, 4, 4, 4, (1u << 10) | (1u << 21), 62, false, false, false, false},
    {90, "stegosaurid", 'S', 2000000, 9, 4, 4, 4, (1u << 10) | (1u << 21), 125, false, false, false, false},
    {91, "ceratopsid", 'C', 2000000, 9, 4, -1, -1, (1u << 10), 125, false, false, false, false},
    {92, "ankylosaurid", 'A', 2000000, 9, 4, -1, -1, (1u << 10), 125, false, false, false, false},
    {93, "duck", 'D', 70000, 12, 6, -1, 3, (1u << 13) | (1u << 14), 13, false, true, false, false},
    {94, "goose", 'G', 70000, 12, 6, -1, 3, (1u << 13) | (1u << 14), 13, false, true, false, false},
    {95, "swan", 'S', 70000, 12, 6, -1, 3, (1u << 13) | (1u << 14), 13, false, true, false, false},
    {96, "turkey", 'T', 70000, 12, 6, -1, 3, (1u << 13) | (1u << 14), 13, false, false, false, false},
    {97, "grouse", 'G', 70000, 12, 6, -1, 3, (1u << 13) | (1u << 14), 13, false, false, false, false},
    {98, "chicken", 'C', 70000, 12, 6, -1, 3, (1u << 13) | (1u << 14), 13, false, false, false, false},
    {99, "quail", 'Q', 70000, 12, 6, -1, 3, (1u << 13) | (1u << 14), 13, false, false, false, false},
    {100, "pheasant", 'P', 70000, 12, 6, -1, 3, (1u << 13) | (1u << 14), 13, false, false, false, false},
    {101, "gull", 'G', 70000, 12, 6, -1, 3, (1u << 13) | (1u << 14), 13, false, true, false, false},
    {102, "loon", 'L', 70000, 12, 6, -1, 3, (1u << 13) | (1u << 14), 13, false, true, false, false},
    {103, "grebe", 'G', 70000, 12, 6, -1, 3, (1u << 13) | (1u << 14), 13, false, true, false, false},
    {104, "albatross", 'A', 70000, 12, 6, -1, 3, (1u << 13) | (1u << 14), 13, false, true, false, false},
    {105, "petrel", 'P', 70000, 12, 6, -1, 3, (1u << 13) | (1u << 14), 13, false, true, false, false},
    {106, "penguin", 'P', 70000, 12, 6, -1, 3, (1u << 13) | (1u << 19), 13, false, true, false, false},
    {107, "pelican", 'P', 70000, 12, 6, -1, 3, (1u << 13) | (1u << 14), 13, false, true, false, false},
    {108, "stork", 'S', 70000, 12, 6, -1, 3, (1u << 13) | (1u << 14), 13, false, true, false, false},
    {109, "vulture", 'V', 70000, 12, 6, -1, 3, (1u << 13) | (1u << 14), 13, false, false, true, false},
    {110, "flamingo", 'F', 70000, 12, 6, -1, 3, (1u << 13) | (1u << 14), 13, false, true, false, false},
    {111, "falcon", 'F', 70000, 12, 6, -1, 3, (1u << 13) | (1u << 14) | (1u << 22), 13, false, false, false, false},
    {112, "kestrel", 'K', 70000, 12, 6, -1, 3, (1u << 13) | (1u << 14) | (1u << 22), 13, false, false, false, false},
    {113, "condor", 'C', 70000, 12, 6, -1, 3, (1u << 13) | (1u << 14), 13, false, false, false, false},
    {114, "osprey", 'O', 70000, 12, 6, -1, 3, (1u << 13) | (1u << 14) | (1u << 22), 13, false, false, false, false},
    {115, "buzzard", 'B', 70000, 12, 6, -1, 3, (1u << 13) | (1u << 14), 13, false, false, true, false},
    {116, "eagle", 'E', 70000, 12, 6, -1, 3, (1u << 13) | (1u << 14) | (1u << 22), 13, false, false, false, false},
    {117, "harrier", 'H', 70000, 12, 6, -1, 3, (1u << 13) | (1u << 14) | (1u << 22), 13, false, false, false, false},
    {118, "hawk", 'H', 70000, 12, 6, -1, 3, (1u << 13) | (1u << 14) | (1u << 22), 13, false, false, false, false},
    {119, "kite", 'K', 70000, 12, 6, -1, 3, (1u << 13) | (1u << 14) | (1u << 22), 13, false, false, false, false},
    {120, "crane", 'C', 70000, 12, 6, -1, 3, (1u << 13) | (1u << 14), 13, false, true, false, false},
    {121, "dove", 'D', 70000, 12, 6, -1, 3, (1u << 13) | (1u << 14), 13, false, false, false, false},
    {122, "pigeon", 'P', 70000, 12, 6, -1, 3, (1u << 13) | (1u << 14), 13, false, false, false, false},
    {123, "parrot", 'P', 70000, 12, 6, -1, 3, (1u << 13) | (1u << 14), 13, false, false, false, false},
    {124, "cockatoo", 'C', 70000, 12, 6, -1, 3, (1u << 13) | (1u << 14), 13, false, false, false, false},
    {125, "cuckoo", 'C', 70000, 12, 6, -1, 3, (1u << 13) | (1u << 14), 13, false, false, false, false},
    {126, "owl", 'O', 70000, 12, 6, -1, 3, (1u << 13) | (1u << 14) | (1u << 22), 13, false, false, false, false},
    {127, "nightjar", 'N', 70000, 12, 6, -1, 3, (1u << 13) | (1u << 14), 13, false, false, false, false},
    {128, "swift", 'S', 70000, 12, 6, -1, 3, (1u << 13) | (1u << 14), 13, false, false, false, false},
    {129, "hummingbird", 'H', 70000, 12, 6, -1, 3, (1u << 13) | (1u << 14), 13, false, false, false, false},
    {130, "kingfisher", 'K', 70000, 12, 6, -1, 3, (1u << 13) | (1u << 14), 13, false, true, false, false},
    {131, "hornbill", 'H', 70000, 12, 6, -1, 3, (1u << 13) | (1u << 14), 13, false, false, false, false},
    {132, "quetzal", 'Q', 70000, 12, 6, -1, 3, (1u << 13) | (1u << 14), 13, false, false, false, false},
    {133, "toucan", 'T', 70000, 12, 6, -1, 3, (1u << 13) | (1u << 14), 13, false, false, false, false},
    {134, "woodpecker", 'W', 70000, 12, 6, -1, 3, (1u << 13) | (1u << 14), 13, false, false, false, false},
    {135, "lyrebird", 'L', 70000, 12, 6, -1, 3, (1u << 13) | (1u << 14), 13, false, false, false, false},
    {136, "thornbill", 'T', 70000, 12, 6, -1, 3, (1u << 13) | (1u << 14), 13, false, false, false, false},
    {137, "honeyeater", 'H', 70000, 12, 6, -1, 3, (1u << 13) | (1u << 14), 13, false, false, false, false},
    {138, "oriole", 'O', 70000, 12, 6, -1, 3, (1u << 13) | (1u << 14) | (1u << 27), 13, false, false, false, false},
    {139, "fantail", 'F', 70000, 12, 6, -1, 3, (1u << 13) | (1u << 14), 13, false, false, false, false},
    {140, "shrike", 'S', 70000, 12, 6, -1, 3, (1u << 13) | (1u << 14), 13, false, false, false, false},
    {141, "crow", 'C', 70000, 12, 6, -1, 3, (1u << 13) | (1u << 14), 13, false, false, false, false},
    {142, "raven", 'R', 70000, 12, 6, -1, 3, (1u << 13) | (1u << 14), 13, false, false, false, false},
    {143, "jay", 'J', 70000, 12, 6, -1, 3, (1u << 13) | (1u << 14), 13, false, false, false, false},
    {144, "magpie", 'M', 70000, 12, 6, -1, 3, (1u << 13) | (1u << 14), 13, false, false, false, false},
    {145, "kinglet", 'K', 70000, 12, 6, -1, 3, (1u << 13) | (1u << 14), 13, false, false, false, false},
    {146, "lark", 'L', 70000, 12, 6, -1, 3, (1u << 13) | (1u << 14), 13, false, false, false, false},
    {147, "swallow", 'S', 70000, 12, 6, -1, 3, (1u << 13) | (1u << 14), 13, false, false, false, false},
    {148, "martin", 'M', 70000, 12, 6, -1, 3, (1u << 13) | (1u << 14), 13, false, false, false, false},
    {149, "bushtit", 'B', 70000, 12, 6, -1, 3, (1u << 13) | (1u << 14), 13, false, false, false, false},
    {150, "warbler", 'W', 70000, 12, 6, -1, 3, (1u << 13) | (1u << 14), 13, false, false, false, false},
    {151, "thrush", 'T', 70000, 12, 6, -1, 3, (1u << 13) | (1u << 14), 13, false, false, false, false},
    {152, "oxpecker", 'O', 70000, 12, 6, -1, 3, (1u << 13) | (1u << 14), 13, false, false, false, false},
    {153, "starling", 'S', 70000, 12, 6, -1, 3, (1u << 13) | (1u << 14), 13, false, false, false, false},
    {154, "mockingbird", 'M', 70000, 12, 6, -1, 3, (1u << 13) | (1u << 14), 13, false, false, false, false},
    {155, "wren", 'W', 70000, 12, 6, -1, 3, (1u << 13) | (1u << 14), 13, false, false, false, false},
    {156, "nuthatch", 'N', 70000, 12, 6, -1, 3, (1u << 13) | (1u << 14), 13, false, false, false, false},
    {157, "sparrow", 'S', 70000, 12, 6, -1, 3, (1u << 13) | (1u << 14), 13, false, false, false, false},
    {158, "tanager", 'T', 70000, 12, 6, -1, 3, (1u << 13) | (1u << 14) | (1u << 27), 13, false, false, false, false},
    {159, "cardinal", 'C', 70000, 12, 6, -1, 3, (1u << 13) | (1u << 14) | (1u << 27), 13, false, false, false, false},
    {160, "bunting", 'B', 70000, 12, 6, -1, 3, (1u << 13) | (1u << 14), 13, false, false, false, false},
    {161, "finch", 'F', 70000, 12, 6, -1, 3, (1u << 13) | (1u << 14), 13, false, false, false, false},
    {162, "titmouse", 'T', 70000, 12, 6, -1, 3, (1u << 13) | (1u << 14), 13, false, false, false, false},
    {163, "chickadee", 'C', 70000, 12, 6, -1, 3, (1u << 13) | (1u << 14), 13, false, false, false, false},
    {164, "waxwing", 'W', 70000, 12, 6, -1, 3, (1u << 13) | (1u << 14), 13, false, false, false, false},
    {165, "flycatcher", 'F', 70000, 12, 6, -1, 3, (1u << 13) | (1u << 14), 13, false, false, false, false},
    {166, "opossum", 'O', 70000, 9, 0, 5, 5, (1u << 10) | (1u << 21) | (1u << 25), 14, true, false, false, false},
    {167, "koala", 'K', 70000, 9, 0, 5, 5, (1u << 21), 14, true, false, false, false},
    {168, "wombat", 'W', 70000, 9, 0, 5, 5, (1u << 21) | (1u << 25), 14, true, false, false, false},
    {169, "kangaroo", 'K', 150000, 9, 0, 4, 4, (1u << 10) | (1u << 21), 14, true, false, false, false},
    {170, "sloth", 'S', 70000, 9, 0, 3, 3, (1u << 10) | (1u << 21), 14, true, false, false, false},
    {171, "anteater", 'A', 70000, 9, 0, 4, 5, (1u << 10) | (1u << 21) | (1u << 25), 14, true, false, false, false},
    {172, "armadillo", 'A', 70000, 9, 0, 4, 5, (1u << 10) | (1u << 21), 14, true, false, false, false},
    {173, "squirrel", 'S', 70000, 9, 0, 4, 5, (1u << 10) | (1u << 21) | (1u << 25), 14, true, false, false, false},
    {174, "marmot", 'M', 70000, 9, 0, 4, 5, (1u << 10) | (1u << 21) | (1u << 25), 14, true, false, false, false},
    {175, "beaver", 'B', 70000, 9, 0, 4, 5, (1u << 10) | (1u << 21) | (1u << 25), 14, true, false, false, false},
    {176, "gopher", 'G', 70000, 9, 0, 4, 5, (1u << 10) | (1u << 21) | (1u << 25), 14, true, false, false, false},
    {177, "rat", 'R', 70000, 9, 0, 4, 5, (1u << 10) | (1u << 21) | (1u << 25), 14, true, false, false, false},
    {178, "mouse", 'M', 70000, 9, 0, 4, 5, (1u << 10) | (1u << 21) | (1u << 25), 14, true, false, false, false},
    {179, "porcupine", 'P', 70000, 9, 0, 4, 5, (1u << 10) | (1u << 21) | (1u << 25), 14, true, false, false, false},
    {180, "chinchilla", 'C', 70000, 9, 0, 4, 4, (1u << 10) | (1u << 21) | (1u << 25), 14, true, false, false, false},
    {181, "cavy", 'C', 70000, 9, 0, 4, 3, (1u << 21) | (1u << 25), 14, true, false, false, false},
    {182, "capybara", 'C', 70000, 9, 0, 4, 3, (1u << 21) | (1u << 25), 14, true, false, false, false},
    {183, "rabbit", 'R', 70000, 9, 0, 4, 4, (1u << 10) | (1u << 21) | (1u << 25), 14, true, false, false, false},
    {184, "hare", 'H', 70000, 9, 0, 4, 4, (1u << 10) | (1u << 21) | (1u << 25), 14, true, false, false, false},
    {185, "lemur", 'L', 70000, 9, 0, 5, 5, (1u << 10) | (1u << 21), 14, true, false, false, false},
    {186, "loris", 'L', 70000, 9, 0, 5, 5, (1u << 10) | (1u << 23), 14, true, false, false, false},
    {187, "monkey", 'M', 70000, 13, 0, 5, 5, (1u << 10) | (1u << 23), 14, true, false, false, false},
    {188, "ape", 'A', 200000, 13, 0, 5, 5, (1u << 23), 14, true, false, false, false},
    {189, "hedgehog", 'H', 70000, 9, 0, 4, 5, (1u << 10) | (1u << 21) | (1u << 25), 14, true, false, false, false},
    {190, "shrew", 'S', 70000, 9, 0, 5, 5, (1u << 10) | (1u << 21) | (1u << 25), 14, true, false, false, false},
    {191, "mole", 'M', 70000, 9, 0, 5, 5, (1u << 10) | (1u << 21) | (1u << 25), 14, true, false, false, false},
    {192, "fruit bat", 'F', 70000, 12, 0, -1, 5, (1u << 12) | (1u << 21), 14, false, false, false, false},
    {193, "bat", 'B', 70000, 12, 0, -1, 5, (1u << 12) | (1u << 21), 14, false, false, false, false},
    {194, "wolf", 'W', 100000, 9, 0, 4, 4, (1u << 10) | (1u << 21) | (1u << 25), 14, true, false, false, false},
    {195, "coyote", 'C', 70000, 9, 0, 4, 4, (1u << 10) | (1u << 21) | (1u << 25), 14, true, false, false, false},
    {196, "fox", 'F', 70000, 9, 0, 4, 4, (1u << 10) | (1u << 21) | (1u << 25), 14, true, false, false, false},
    {197, "jackal", 'J', 70000, 9, 0, 4, 4, (1u << 10) | (1u << 21) | (1u << 25), 14, true, false, false, false},
    {198, "raccoon", 'R', 70000, 9, 0, 5, 5, (1u << 10) | (1u << 21) | (1u << 25), 14, true, false, false, false},
    {199, "coati", 'C', 70000, 9, 0, 5, 5, (1u << 10) | (1u << 21) | (1u << 25), 14, true, false, false, false},
    {200, "weasel", 'W', 70000, 9, 0, 5, 5, (1u << 10) | (1u << 21) | (1u << 25), 14, true, false, false, false},
    {201, "otter", 'O', 70000, 9, 0, 5, 5, (1u << 10) | (1u << 21) | (1u << 25), 14, true, true, false, false},
    {202, "badger", 'B', 70000, 9, 0, 5, 4, (1u << 10) | (1u << 21) | (1u << 25), 14, true, false, false, false},
    {203, "skunk", 'S', 70000, 9, 0, 5, 5, (1u << 10) | (1u << 21) | (1u << 25) | (1u << 27), 14, true, false, false, false},
    {204, "bear", 'B', 500000, 9, 0, 5, 5, (1u << 10) | (1u << 21) | (1u << 25), 14, true, false, false, false},
    {205, "panda", 'P', 300000, 9, 0, 5, 5, (1u << 10) | (1u << 21) | (1u << 25), 14, true, false, false, false},
    {206, "cat", 'C', 70000, 9, 0, 5, 4, (1u << 10) | (1u << 21) | (1u << 25), 14, true, false, false, false},
    {207, "panther", 'P', 400000, 9, 0, 5, 4, (1u << 10) | (1u << 21) | (1u << 25), 14, true, false, false, false},
    {208, "mongoose", 'M', 70000, 9, 0, 5, 4, (1u << 10) | (1u << 21) | (1u << 25), 14, true, false, false, false},
    {209, "hyena", 'H', 300000, 9, 0, 4, 4, (1u << 10) | (1u << 21) | (1u << 25), 14, true, false, false, false},
    {210, "civet", 'C', 70000, 9, 0, 5, 4, (1u << 10) | (1u << 21) | (1u << 25), 14, true, false, false, false},
    {211, "walrus", 'W', 2000000, 8, 0, -1, -1, (1u << 15), 14, true, true, false, false},
    {212, "pangolin", 'P', 70000, 9, 0, 5, 4, (1u << 10) | (1u << 21) | (1u << 25), 14, true, false, false, false},
    {213, "elephant", 'E', 7000000, 9, 0, -1, -1, (1u << 10) | (1u << 16), 14, true, false, false, false},
    {214, "mammoth", 'M', 9000000, 9, 0, -1, -1, (1u << 10) | (1u << 16), 14, true, false, false, false},
    {215, "horse", 'H', 1000000, 9, 0, -1, -1, (1u << 10) | (1u << 24), 14, true, false, false, false},
    {216, "ass", 'A', 700000, 9, 0, -1, -1, (1u << 10) | (1u << 24), 14, true, false, false, false},
    {217, "zebra", 'Z', 700000, 9, 0, -1, -1, (1u << 10) | (1u << 24) | (1u << 27), 14, true, false, false, false},
    {218, "tapir", 'T', 400000, 9, 0, 4, 3, (1u << 10) | (1u << 23), 14, true, false, false, false},
    {219, "rhinoceros", 'R', 1000000, 9, 0, 3, 3, (1u << 10) | (1u << 23), 14, true, false, false, false},
    {220, "pig", 'P', 1000000, 9, 0, -1, -1, (1u << 10) | (1u << 24), 14, true, false, false, false},
    {221, "warthog", 'W', 70000, 9, 0, -1, -1, (1u << 10) | (1u << 24), 14, true, false, false, false},
    {222, "hippopotamus", 'H', 2000000, 9, 0, 4, 4, (1u << 10), 14, true, true, false, false},
    {223, "camel", 'C', 1000000, 9, 0, 2, 2, (1u << 10), 14, true, false, false, false},
    {224, "llama", 'L', 1000000, 9, 0, 2, 2, (1u << 10), 14, true, false, false, false},
    {225, "giraffe", 'G', 4000000, 9, 0, -1, -1, (1u << 10) | (1u << 24), 14, true, false, false, false},
    {226, "deer", 'D', 400000, 9, 0, -1, -1, (1u << 10) | (1u << 24), 14, true, false, false, false},
    {227, "elk", 'E', 500000, 9, 0, -1, -1, (1u << 10) | (1u << 24), 14, true, false, false, false},
    {228, "moose", 'M', 1000000, 9, 0, -1, -1, (1u << 10) | (1u << 24), 14, true, false, false, false},
    {229, "antelope", 'A', 200000, 9, 0, -1, -1, (1u << 10) | (1u << 24), 14, true, false, false, false},
    {230, "sheep", 'S', 200000, 9, 0, -1, -1, (1u << 10) | (1u << 24), 14, true, false, false, false},
    {231, "goat", 'G', 200000, 9, 0, -1, -1, (1u << 10) | (1u << 24), 14, true, false, false, false},
    {232, "bison", 'B', 1500000, 9, 0, -1, -1, (1u << 10) | (1u << 24), 14, true, false, false, false},
    {233, "buffalo", 'B', 1500000, 9, 0, -1, -1, (1u << 10) | (1u << 24), 14, true, false, false, false},
    {234, "bull", 'B', 1500000, 9, 0, -1, -1, (1u << 10) | (1u << 24), 14, true, false, false, false},
};
// clang-format on

const creature_forms_rowst *creature_forms_row(int16_t form) {
    if (form < 0 || form >= random_creature_form_count)
        return nullptr;
    return &creature_forms_table[form];
}

} // namespace

void random_creature_form_set(random_creature_formst &out, int16_t form) {
    out.form = form;
    const creature_forms_rowst *row = creature_forms_row(form);
    if (!row)
        return;
    out.name = row->name;
    out.flags = static_cast<int32_t>(row->flags);
    out.min_body_size = row->min_body_size;
    out.layout = row->layout;
    out.animal_class = row->animal_class;
    out.front_digits = row->front_digits;
    out.rear_digits = row->rear_digits;
    out.tile = row->tile;
    if (row->four_legged && row->layout != 11)
        out.flags |= static_cast<int32_t>(1u << random_creature_form_four_legged_bit);
}

int32_t random_creature_form_weight(int16_t form) {
    const creature_forms_rowst *row = creature_forms_row(form);
    return row ? row->weight : 0;
}

bool random_creature_form_is_four_legged(int16_t form) {
    const creature_forms_rowst *row = creature_forms_row(form);
    return row && row->four_legged;
}

bool random_creature_form_is_water(int16_t form) {
    const creature_forms_rowst *row = creature_forms_row(form);
    return row && row->water;
}

bool random_creature_form_is_vile(int16_t form) {
    const creature_forms_rowst *row = creature_forms_row(form);
    return row && row->vile;
}

bool random_creature_form_is_basic(int16_t form) {
    const creature_forms_rowst *row = creature_forms_row(form);
    return row && row->basic;
}

void random_creature_form_candidates(std::vector<int16_t> &forms, std::vector<int32_t> &weights, bool allow_water,
                                     bool four_legged_only, const random_creature_contextst *context,
                                     bool no_basic_forms) {
    forms.clear();
    weights.clear();
    const bool exclude_vile = context != nullptr && context->exclude_vile != 0;
    for (const creature_forms_rowst &row : creature_forms_table) {
        if (row.water && !allow_water)
            continue;
        if (four_legged_only && !row.four_legged)
            continue;
        if (row.vile && exclude_vile)
            continue;
        if (row.basic && no_basic_forms)
            continue;
        forms.push_back(row.form);
        weights.push_back(row.weight);
    }
}

std::unique_ptr<random_creature_formst> random_creature_form_pick(bool allow_water, bool four_legged_only,
                                                                  const random_creature_contextst *context,
                                                                  bool no_basic_forms) {
    std::vector<int16_t> forms;
    std::vector<int32_t> weights;
    random_creature_form_candidates(forms, weights, allow_water, four_legged_only, context, no_basic_forms);
    int16_t form = 0;
    if (!forms.empty()) {
        const int32_t pick = random_weighted_index(weights);
        if (pick >= 0 && static_cast<size_t>(pick) < forms.size())
            form = forms[static_cast<size_t>(pick)];
    }
    auto out = std::make_unique<random_creature_formst>();
    random_creature_form_set(*out, form);
    return out;
}
