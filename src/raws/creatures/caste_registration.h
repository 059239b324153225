#pragma once
// Registration of castes in the world's lists once materials are finished:
// every syndrome a material or an interaction carries gets its world number
// and is listed, by route of exposure, in the castes it can affect; castes
// caught as fish or laying eggs enter the organic category lists.

#include <cstdint>
#include <memory>
#include <vector>

struct creature_raw_listst;
struct syndromest;
struct world_material_tablesst;

// Numbers the syndromes of the list (and their effects) from the end of the
// world's syndrome table, records each with its origin (materials pass their
// type and index with interaction -1; interaction effects -1, -1 and the
// interaction's number) and links it to the castes it affects. A syndrome
// already standing at its number in the table is not entered a second time.
void syndromes_register(world_material_tablesst &tables, creature_raw_listst &creatures,
                        const std::vector<std::unique_ptr<syndromest>> &syndromes, int16_t mat_type, int32_t mat_index,
                        int32_t interaction);
// Inserts the syndrome's number into the route lists (injected, contact,
// inhaled, ingested) of every caste it affects; nothing without a number.
void syndrome_register_with_castes(creature_raw_listst &creatures, const syndromest &syndrome);
// Whether the syndrome can affect the caste by its classes and the affected
// and immune creature entries; false for a bad race or caste.
bool syndrome_affects_caste(const creature_raw_listst &creatures, const syndromest &syndrome, int16_t race,
                            int16_t caste);
// For each race of [first, end): registers its materials in the organic
// categories with their syndromes (material type 19 + position, the race as
// index; material_register_categories), then enters its FISHITEM
// castes in both fish categories and its LAYS_EGGS castes in the egg category,
// keeping their positions in int_values slots 16 and 17.
void creature_raws_register_materials_and_castes(world_material_tablesst &tables, creature_raw_listst &creatures,
                                                 int32_t first, int32_t end);
