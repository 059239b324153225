#pragma once
// What an item's material makes of it: the creature material of creature
// kinds, absorption and glaze, wear from age, the improvements a new item
// starts with, the colours its improvements show and what melting gives back.

#include <cstdint>
#include <vector>

struct itemst;

// The caste's own creature material; caste -1 reads the race's first caste.
// Type 0 and index -1 (no material) for a bad race or caste.
int16_t item_creature_actual_material_type(int16_t race, int16_t caste);
int32_t item_creature_actual_material_index(int16_t race, int16_t caste);

// ABSORPTION of the actual material (a glaze covering's for a glazed made
// item); 0 for types without a plain material; item_property_none when the
// material is missing.
int32_t item_get_absorption(const itemst &item);
// A covering improvement with its glaze bit exists.
bool item_is_glazed(const itemst &item);

// Wear from age of a made item of a creature or plant material: the wear time
// units for the multiples of the step (5, or 1 without a material record)
// passed between old_age and the item's present age; items with flag 0x40000
// never wear. True when the timer then owes a wear level.
bool item_wear_from_age(itemst &item, int32_t old_age);

// Replaces the item's improvements with copies of the other item's.
void item_copy_improvements_from(itemst &item, const itemst &other);
// Appends the colours the item's dye and improvements show.
void item_collect_improvement_materials(itemst &item, std::vector<int16_t> &colors, int32_t element);

// Tenths of a bar that melting the item gives.
int32_t item_melt_yield(const itemst &item);

