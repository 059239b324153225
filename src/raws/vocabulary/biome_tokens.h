#pragma once
// Biome types 0-50 as raw text names them, the creature flag of each biome,
// and the biome classes the map code asks about.

#include <cstdint>
#include <string>
#include <vector>

constexpr int16_t biome_type_count = 51;
// The creature flag number of a biome outside 0-50; no creature carries it.
constexpr int32_t biome_no_creature_flag = 137;

// Appends the biomes a BIOME field names (one biome, or a group such as
// "ANY_LAND") to list, never emptying it; a token naming none appends
// nothing and logs "Unrecognized Biome Token: " + token.
void token_to_biome_list(std::vector<int16_t> &list, const std::string &token);

// Biomes 0-29 give creature flags 12-41, 30-47 give 45-62, 48-50 give 42-44.
int32_t biome_type_to_creature_flag(int32_t biome);

bool biome_is_ocean(int32_t biome);                          // 27-29
bool biome_is_lake(int32_t biome);                           // 36-41
bool biome_is_water(int32_t biome);                          // 27-47
bool biome_is_glacier_tundra_or_open_water(int32_t biome);   // 1, 2, 27-29, 36-41
bool biome_is_mountain_glacier_or_open_water(int32_t biome); // 0, 1, 27-29, 36-41
