#pragma once
// The steps of creature finalisation that work on one caste's body: binding
// tissue layers to tissues, thicknesses and insulation, the main material,
// the temperatures a caste bears, mannerism flags, sizes of worn items,
// butchering yields and default gaits. creature_finalize runs them in order.

#include <cstdint>

struct creature_rawst;
struct caste_rawst;

// Binds every layer to its tissue, numbers the layers, derives part and layer
// flags, scales thicknesses to 1000 per part, sums insulation and picks the
// body's materials and main material. Tissues must already be resolved.
void caste_body_finalize_layers(creature_rawst &creature, caste_rawst &caste);
// The coldest and hottest temperatures each part and the caste bear, then
// folded into the creature's own range.
void caste_finalize_temperatures(creature_rawst &creature, caste_rawst &caste);
// flags2 and flags3 from the caste flags and the mannerism texts.
void caste_set_mannerism_flags(caste_rawst &caste);
// The 33 wear sizes from the parts' share of the adult size.
void caste_set_wear_sizes(caste_rawst &caste);
// The butcher material lists and the largest product material.
void caste_finalize_butchering(const creature_rawst &creature, caste_rawst &caste, int16_t race, int16_t caste_index);
// Default gaits, the fastest and default gait of each kind, the grazing value
// and the grasp and gait flags of caste and creature.
void caste_finalize_gaits(creature_rawst &creature, caste_rawst &caste);

// The low `number` bits set; all 32 for 32 or more, none below 1.
int32_t body_part_numbered_mask(int32_t number);
// The grazing value of an adult size under a grazing coefficient.
int32_t caste_grazer_value(int32_t adult_size, int32_t coefficient);
