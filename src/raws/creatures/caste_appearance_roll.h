#pragma once
// The looks of a new creature of a caste: one value per body and part
// appearance modifier and one colour choice per colour modifier.

#include <cstdint>
#include <vector>

struct appearance_overridest;
struct creature_raw_listst;
struct unit_genesst;

// Resizes and fills the three vectors; nothing for a bad race or caste.
// Stand-in: the appearance roll with gene records, overrides and growth
// replaces this. The modifier records have no fields yet, so no caste has
// modifiers to roll and the vectors come back sized to the caste's (empty)
// lists; the gene record and the override record are not read.
void caste_roll_appearance(const creature_raw_listst &list, int16_t race, int16_t caste,
                           std::vector<int32_t> &body_values, std::vector<int32_t> &part_values,
                           std::vector<int32_t> &colors, unit_genesst *genes, int32_t age,
                           const appearance_overridest *overrides);
