#include "raws/vocabulary/biome_tokens.h"

#include <span>

#include "core/logs.h"
#include "raws/vocabulary/token_table.h"

namespace {

// Tables packed several tokens to a line.
// clang-format off
constexpr vocab_tokenst biome_tokens_single[] = {
    {"MOUNTAIN", 0}, {"MOUNTAINS", 0, true}, {"GLACIER", 1}, {"TUNDRA", 2}, {"SWAMP_TEMPERATE_FRESHWATER", 3},
    {"SWAMP_TEMPERATE_SALTWATER", 4}, {"MARSH_TEMPERATE_FRESHWATER", 5}, {"MARSH_TEMPERATE_SALTWATER", 6},
    {"SWAMP_TROPICAL_FRESHWATER", 7}, {"SWAMP_TROPICAL_SALTWATER", 8}, {"SWAMP_MANGROVE", 9},
    {"MARSH_TROPICAL_FRESHWATER", 10}, {"MARSH_TROPICAL_SALTWATER", 11}, {"FOREST_TAIGA", 12}, {"TAIGA", 12, true},
    {"FOREST_TEMPERATE_CONIFER", 13}, {"FOREST_TEMPERATE_BROADLEAF", 14}, {"FOREST_TROPICAL_CONIFER", 15},
    {"FOREST_TROPICAL_DRY_BROADLEAF", 16}, {"FOREST_TROPICAL_MOIST_BROADLEAF", 17}, {"GRASSLAND_TEMPERATE", 18},
    {"SAVANNA_TEMPERATE", 19}, {"SHRUBLAND_TEMPERATE", 20}, {"GRASSLAND_TROPICAL", 21}, {"SAVANNA_TROPICAL", 22},
    {"SHRUBLAND_TROPICAL", 23}, {"DESERT_BADLAND", 24}, {"DESERT_ROCK", 25}, {"DESERT_SAND", 26},
    {"OCEAN_TROPICAL", 27}, {"OCEAN_TEMPERATE", 28}, {"OCEAN_ARCTIC", 29}, {"POOL_TEMPERATE_FRESHWATER", 30},
    {"POOL_TEMPERATE_BRACKISHWATER", 31}, {"POOL_TEMPERATE_SALTWATER", 32}, {"POOL_TROPICAL_FRESHWATER", 33},
    {"POOL_TROPICAL_BRACKISHWATER", 34}, {"POOL_TROPICAL_SALTWATER", 35}, {"LAKE_TEMPERATE_FRESHWATER", 36},
    {"LAKE_TEMPERATE_BRACKISHWATER", 37}, {"LAKE_TEMPERATE_SALTWATER", 38}, {"LAKE_TROPICAL_FRESHWATER", 39},
    {"LAKE_TROPICAL_BRACKISHWATER", 40}, {"LAKE_TROPICAL_SALTWATER", 41}, {"RIVER_TEMPERATE_FRESHWATER", 42},
    {"RIVER_TEMPERATE_BRACKISHWATER", 43}, {"RIVER_TEMPERATE_SALTWATER", 44}, {"RIVER_TROPICAL_FRESHWATER", 45},
    {"RIVER_TROPICAL_BRACKISHWATER", 46}, {"RIVER_TROPICAL_SALTWATER", 47}, {"SUBTERRANEAN_WATER", 48},
    {"SUBTERRANEAN_CHASM", 49}, {"SUBTERRANEAN_LAVA", 50},
};

// A group token and the biomes it appends, in the order appended.
struct biome_tokens_groupst {
    const char *token;
    std::span<const int16_t> biomes;
};

constexpr int16_t biome_tokens_group_all_main[] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11,
                                                   12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23,
                                                   24, 25, 26, 27, 28, 29, 36, 37, 38, 39, 40, 41};
constexpr int16_t biome_tokens_group_any_land[] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13,
                                                   14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26};
constexpr int16_t biome_tokens_group_any_ocean[] = {27, 28, 29};
constexpr int16_t biome_tokens_group_any_lake[] = {36, 37, 38, 39, 40, 41};
constexpr int16_t biome_tokens_group_any_temperate_lake[] = {36, 37, 38};
constexpr int16_t biome_tokens_group_any_tropical_lake[] = {39, 40, 41};
constexpr int16_t biome_tokens_group_any_river[] = {42, 43, 44, 45, 46, 47};
constexpr int16_t biome_tokens_group_any_temperate_river[] = {42, 43, 44};
constexpr int16_t biome_tokens_group_any_tropical_river[] = {45, 46, 47};
constexpr int16_t biome_tokens_group_any_pool[] = {30, 31, 32, 33, 34, 35};
constexpr int16_t biome_tokens_group_not_freezing[] = {3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14,
                                                       15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26};
constexpr int16_t biome_tokens_group_any_temperate[] = {13, 14, 18, 19, 20, 3, 4, 5, 6};
constexpr int16_t biome_tokens_group_any_tropical[] = {15, 16, 17, 21, 22, 23, 7, 8, 9, 10, 11};
constexpr int16_t biome_tokens_group_any_forest[] = {13, 14, 15, 16, 17};
constexpr int16_t biome_tokens_group_any_shrubland[] = {20, 23};
constexpr int16_t biome_tokens_group_any_grassland[] = {18, 21};
constexpr int16_t biome_tokens_group_any_savanna[] = {19, 22};
constexpr int16_t biome_tokens_group_any_temperate_forest[] = {13, 14};
constexpr int16_t biome_tokens_group_any_tropical_forest[] = {15, 16, 17};
constexpr int16_t biome_tokens_group_any_temperate_broadleaf[] = {14, 18, 19, 20, 3, 4, 5, 6};
constexpr int16_t biome_tokens_group_any_tropical_broadleaf[] = {16, 17, 21, 22, 23, 7, 8, 9, 10, 11};
constexpr int16_t biome_tokens_group_any_wetland[] = {3, 4, 5, 6, 7, 8, 9, 10, 11};
constexpr int16_t biome_tokens_group_any_tropical_wetland[] = {7, 8, 9, 10, 11};
constexpr int16_t biome_tokens_group_any_temperate_wetland[] = {3, 4, 5, 6};
constexpr int16_t biome_tokens_group_any_tropical_marsh[] = {10, 11};
constexpr int16_t biome_tokens_group_any_temperate_marsh[] = {5, 6};
constexpr int16_t biome_tokens_group_any_tropical_swamp[] = {7, 8, 9};
constexpr int16_t biome_tokens_group_any_temperate_swamp[] = {3, 4};
constexpr int16_t biome_tokens_group_any_desert[] = {24, 25, 26};

constexpr biome_tokens_groupst biome_tokens_groups[] = {
    {"ALL_MAIN", biome_tokens_group_all_main},
    {"ANY_LAND", biome_tokens_group_any_land},
    {"ANY_OCEAN", biome_tokens_group_any_ocean},
    {"ANY_LAKE", biome_tokens_group_any_lake},
    {"ANY_TEMPERATE_LAKE", biome_tokens_group_any_temperate_lake},
    {"ANY_TROPICAL_LAKE", biome_tokens_group_any_tropical_lake},
    {"ANY_RIVER", biome_tokens_group_any_river},
    {"ANY_TEMPERATE_RIVER", biome_tokens_group_any_temperate_river},
    {"ANY_TROPICAL_RIVER", biome_tokens_group_any_tropical_river},
    {"ANY_POOL", biome_tokens_group_any_pool},
    {"NOT_FREEZING", biome_tokens_group_not_freezing},
    {"ANY_TEMPERATE", biome_tokens_group_any_temperate},
    {"ANY_TROPICAL", biome_tokens_group_any_tropical},
    {"ANY_FOREST", biome_tokens_group_any_forest},
    {"ANY_SHRUBLAND", biome_tokens_group_any_shrubland},
    {"ANY_GRASSLAND", biome_tokens_group_any_grassland},
    {"ANY_SAVANNA", biome_tokens_group_any_savanna},
    {"ANY_TEMPERATE_FOREST", biome_tokens_group_any_temperate_forest},
    {"ANY_TROPICAL_FOREST", biome_tokens_group_any_tropical_forest},
    {"ANY_TEMPERATE_BROADLEAF", biome_tokens_group_any_temperate_broadleaf},
    {"ANY_TROPICAL_BROADLEAF", biome_tokens_group_any_tropical_broadleaf},
    {"ANY_WETLAND", biome_tokens_group_any_wetland},
    {"ANY_TROPICAL_WETLAND", biome_tokens_group_any_tropical_wetland},
    {"ANY_TEMPERATE_WETLAND", biome_tokens_group_any_temperate_wetland},
    {"ANY_TROPICAL_MARSH", biome_tokens_group_any_tropical_marsh},
    {"ANY_TEMPERATE_MARSH", biome_tokens_group_any_temperate_marsh},
    {"ANY_TROPICAL_SWAMP", biome_tokens_group_any_tropical_swamp},
    {"ANY_TEMPERATE_SWAMP", biome_tokens_group_any_temperate_swamp},
    {"ANY_DESERT", biome_tokens_group_any_desert},
};

// Whether biome lies in first..last, with negative numbers outside every range.
bool biome_tokens_in(int32_t biome, uint32_t first, uint32_t last) {
    return static_cast<uint32_t>(biome) - first <= last - first;
}

// clang-format on

} // namespace

void token_to_biome_list(std::vector<int16_t> &list, const std::string &token) {
    if (const vocab_tokenst *single = vocab_entry({biome_tokens_single}, token)) {
        list.push_back(static_cast<int16_t>(single->value));
        return;
    }
    for (const biome_tokens_groupst &group : biome_tokens_groups) {
        if (token == group.token) {
            list.insert(list.end(), group.biomes.begin(), group.biomes.end());
            return;
        }
    }
    errorlog_string(vocab_unrecognized_line("Biome", token));
}

int32_t biome_type_to_creature_flag(int32_t biome) {
    if (biome_tokens_in(biome, 0, 29))
        return biome + 12;
    if (biome_tokens_in(biome, 30, 47))
        return biome + 15;
    if (biome_tokens_in(biome, 48, 50))
        return biome - 6;
    return biome_no_creature_flag;
}

bool biome_is_ocean(int32_t biome) {
    return biome_tokens_in(biome, 27, 29);
}

bool biome_is_lake(int32_t biome) {
    return biome_tokens_in(biome, 36, 41);
}

bool biome_is_water(int32_t biome) {
    return biome_tokens_in(biome, 27, 47);
}

bool biome_is_glacier_tundra_or_open_water(int32_t biome) {
    return biome_tokens_in(biome, 1, 2) || biome_is_ocean(biome) || biome_is_lake(biome);
}

bool biome_is_mountain_glacier_or_open_water(int32_t biome) {
    return biome_tokens_in(biome, 0, 1) || biome_is_ocean(biome) || biome_is_lake(biome);
}
