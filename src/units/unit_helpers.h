#pragma once
// Helpers on records a unit owns that are not members of the unit.

#include <array>
#include <cstdint>

#include "units/units_fwd.h"

struct creature_rawst;

// Adds each non-zero change, the sum kept within -20000..20000.
void add_facet_changes(std::array<int16_t, personality_facet_count> &values,
                       const std::array<int16_t, personality_facet_count> &changes);

// A caste of the creature: any caste for flag 137, else one of those with the
// caste flag (0-135). -1 for a creature without castes or without a match.
int16_t creature_pick_caste(const creature_rawst &creature, int32_t caste_flag);
