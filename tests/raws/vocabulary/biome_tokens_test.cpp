#include "raws/vocabulary/biome_tokens.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "vocab_log.h"

namespace {

using biome_listt = std::vector<int16_t>;

biome_listt biome_range(int16_t first, int16_t last) {
    biome_listt out;
    for (int16_t b = first; b <= last; ++b)
        out.push_back(b);
    return out;
}

biome_listt biome_parsed(const std::string &token) {
    biome_listt list;
    token_to_biome_list(list, token);
    return list;
}

} // namespace

TEST(BiomeTokens, SingleBiomesAndAliases) {
    VocabLog log;
    const std::pair<std::string, int16_t> cases[] = {
        {"MOUNTAIN", 0},
        {"MOUNTAINS", 0},
        {"TAIGA", 12},
        {"FOREST_TAIGA", 12},
        {"DESERT_SAND", 26},
        {"OCEAN_ARCTIC", 29},
        {"POOL_TEMPERATE_FRESHWATER", 30},
        {"LAKE_TROPICAL_SALTWATER", 41},
        {"SUBTERRANEAN_LAVA", 50},
    };
    for (const auto &[token, want] : cases)
        EXPECT_EQ(biome_parsed(token), biome_listt{want}) << token;
    EXPECT_EQ(log.fresh(), "");

    EXPECT_TRUE(biome_parsed("any_land").empty());
    EXPECT_EQ(log.fresh(), "Unrecognized Biome Token: any_land\r\n");
    EXPECT_TRUE(biome_parsed("").empty());
    EXPECT_EQ(log.fresh(), "Unrecognized Biome Token: \r\n");
}

TEST(BiomeTokens, Groups) {
    biome_listt all_main = biome_range(0, 29);
    for (int16_t b = 36; b <= 41; ++b)
        all_main.push_back(b);
    const std::pair<std::string, biome_listt> cases[] = {
        {"ALL_MAIN", all_main},
        {"ANY_LAND", biome_range(0, 26)},
        {"NOT_FREEZING", biome_range(3, 26)},
        {"ANY_POOL", biome_range(30, 35)},
        {"ANY_RIVER", biome_range(42, 47)},
        {"ANY_TEMPERATE", {13, 14, 18, 19, 20, 3, 4, 5, 6}},
        {"ANY_TROPICAL_BROADLEAF", {16, 17, 21, 22, 23, 7, 8, 9, 10, 11}},
        {"ANY_TEMPERATE_SWAMP", {3, 4}},
        {"ANY_DESERT", {24, 25, 26}},
    };
    VocabLog log;
    for (const auto &[token, want] : cases)
        EXPECT_EQ(biome_parsed(token), want) << token;
    EXPECT_EQ(biome_parsed("ALL_MAIN").size(), 36u);
    EXPECT_EQ(biome_parsed("ANY_LAND").size(), 27u);
    EXPECT_EQ(biome_parsed("NOT_FREEZING").size(), 24u);

    // Taiga only in the three broad groups.
    for (const char *group : {"ANY_TEMPERATE", "ANY_TROPICAL", "ANY_FOREST", "ANY_TEMPERATE_FOREST", "ANY_WETLAND"}) {
        const biome_listt list = biome_parsed(group);
        EXPECT_EQ(std::count(list.begin(), list.end(), 12), 0) << group;
    }

    // The list accumulates, duplicates and all.
    biome_listt list = {50};
    token_to_biome_list(list, "ANY_OCEAN");
    token_to_biome_list(list, "OCEAN_ARCTIC");
    token_to_biome_list(list, "nothing");
    EXPECT_EQ(list, (biome_listt{50, 27, 28, 29, 29}));
    EXPECT_EQ(log.fresh(), "Unrecognized Biome Token: nothing\r\n");
}

TEST(BiomeTokens, CreatureFlags) {
    const std::pair<int32_t, int32_t> cases[] = {{0, 12},  {29, 41},  {30, 45},  {47, 62},      {48, 42},
                                                 {50, 44}, {51, 137}, {-1, 137}, {-32768, 137}, {1000, 137}};
    for (const auto &[biome, flag] : cases)
        EXPECT_EQ(biome_type_to_creature_flag(biome), flag) << biome;
}

TEST(BiomeTokens, Classes) {
    struct biome_class_casest {
        int32_t biome;
        bool ocean, lake, water, glacier_tundra, mountain_glacier;
    };
    const biome_class_casest cases[] = {
        {0, false, false, false, false, true},   {1, false, false, false, true, true},
        {2, false, false, false, true, false},   {26, false, false, false, false, false},
        {27, true, false, true, true, true},     {29, true, false, true, true, true},
        {30, false, false, true, false, false},  {36, false, true, true, true, true},
        {41, false, true, true, true, true},     {42, false, false, true, false, false},
        {47, false, false, true, false, false},  {48, false, false, false, false, false},
        {-1, false, false, false, false, false}, {100000, false, false, false, false, false},
    };
    for (const biome_class_casest &c : cases) {
        EXPECT_EQ(biome_is_ocean(c.biome), c.ocean) << c.biome;
        EXPECT_EQ(biome_is_lake(c.biome), c.lake) << c.biome;
        EXPECT_EQ(biome_is_water(c.biome), c.water) << c.biome;
        EXPECT_EQ(biome_is_glacier_tundra_or_open_water(c.biome), c.glacier_tundra) << c.biome;
        EXPECT_EQ(biome_is_mountain_glacier_or_open_water(c.biome), c.mountain_glacier) << c.biome;
    }
}
