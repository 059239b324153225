#pragma once
// What syndrome effects do to units and figures: the apply and
// apply_to_histfig members of the effect classes are defined in
// syndrome_apply.cpp and syndrome_apply_histfig.cpp. This header holds the
// helpers they share and the seams to behaviour that lives elsewhere.

#include <cstdint>

#include "units/units_fwd.h"

struct syndromest;
struct unit_syndromest;

// Circumstance code of an emotion a syndrome makes a unit feel.
inline constexpr int32_t syndrome_emotion_circumstance = 187;
// Unit counter of a unit drinking blood: it shows a hidden curse.
inline constexpr int16_t unit_counter_drinking_blood = 51;
// Per-layer running totals stop here.
inline constexpr int32_t syndrome_layer_total_cap = 1000000000;

// Stand-in: worldst::add_spatter_at and worldst::add_material_vapor_at of the
// map code replace these; a null seam puts nothing on the map.
extern void (*syndrome_add_spatter_seam)(int16_t x, int16_t y, int16_t z, int16_t mat_type, int32_t mat_index,
                                         int16_t mat_state, int32_t amount);
extern void (*syndrome_add_vapor_seam)(int16_t x, int16_t y, int16_t z, int16_t mat_type, int32_t mat_index,
                                       int16_t mat_state, int32_t amount);
// Stand-in: personalityst::add_emotion of the personality code replaces this;
// a null seam drops the emotion.
extern void (*syndrome_add_emotion_seam)(personalityst &personality, int32_t circumstance, int32_t subject,
                                         int32_t emotion, int32_t strength, bool can_feel);

// Care mark by value: serious from 20, mild from 5; never for a syndrome
// that keeps its victims out of hospital.
void syndrome_mark_care(unit_syndromest &active, const syndromest &syndrome, int32_t value);
// Sets the given care bits unless the syndrome keeps its victims out of hospital.
void syndrome_mark_care_bits(unit_syndromest &active, const syndromest &syndrome, uint32_t bits);

// Whether a CAN_BE_HIDDEN display change shows on the unit this tick; flash
// tiles ignore the blood-drinking counter in adventure play.
bool syndrome_hidden_change_shows(unitst &unit, bool flash);
// The unit's figure belongs to an entity whose members others would recognise.
bool syndrome_unit_belongs_to_entity(const unitst &unit);
// The adventurer: the first of the player's units in adventure play.
bool unit_is_adventurer(const unitst &unit);
