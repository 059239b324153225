#pragma once
// Helpers on records a unit owns that are not members of the unit.

#include <array>
#include <cstdint>

#include "units/units_fwd.h"

struct creature_rawst;
struct itemst;
struct wound_partst;

// Adds each non-zero change, the sum kept within -20000..20000.
void add_facet_changes(std::array<int16_t, personality_facet_count> &values,
                       const std::array<int16_t, personality_facet_count> &changes);

// A caste of the creature: any caste for flag 137, else one of those with the
// caste flag (0-135). -1 for a creature without castes or without a match.
int16_t creature_pick_caste(const creature_rawst &creature, int32_t caste_flag);

// A copy of a wound part whose count and value pair starts over at (1, 0).
void copy_wound_part(wound_partst &into, const wound_partst &from);

// The caste has PET or PET_EXOTIC; false for a race or caste out of range.
bool caste_can_be_pet(int32_t race, int32_t caste);

// Stand-in: the item code's put-down places the item loose on the tile with
// its map lists; until then the item takes the position only.
void item_put_down_at(itemst &item, int16_t x, int16_t y, int16_t z);
// Stand-in: the item code's own test whether the item may lie loose replaces
// this; until then every item may.
bool item_can_lie_loose(const itemst &item);
