#pragma once
// A unit leaving the loaded local map: by death (leaving false) or for good
// off its edge (leaving true), where thieves and kidnappers are reported and
// what it carries off is settled.

#include <cstdint>

struct unitst;
struct buildingst;

// Second flag word: leaving the map; to be deleted with the departed-unit purge.
inline constexpr uint32_t unit_flag2_leaving = 0x100;
inline constexpr uint32_t unit_flag2_purge_delete = 0x200;

// Emotion a pet's owner feels when the pet is carried off.
inline constexpr int32_t emotion_pet_taken = 31;

// Cuts every tie between the unit and the loaded map.
void unit_remove_from_local_map(unitst &unit, bool leaving);

// Releases the unit's grips, last first, after the other unit of each lets go of its grips on this one.
void unit_release_all_grips(unitst &unit);

// The unit that inherits the owned items: the spouse when present and not
// inactive, else the youngest child, else the youngest sibling; null when none.
unitst *unit_pick_heir(const unitst &unit);

// Ownership rules of buildings at their owner's death.
bool building_keeps_owner_after_death(const buildingst &building);
bool building_passes_to_spouse(const buildingst &building);

