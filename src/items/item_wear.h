#pragma once
// Wear of items: time gathered on the wear timer and the wear levels it turns
// into (0 sound to 3 nearly gone; past 3 the item falls apart). Items without
// the actual layer and artifacts never wear.

#include <cstdint>

struct itemst;

// The timer owes a wear level while it stands above this; each level takes
// item_wear_step off it.
inline constexpr int32_t item_wear_period = 806399;
inline constexpr int32_t item_wear_step = 806400;

// Adds the amount to the wear timer (kept within 0 and the int32 range); true
// when the timer now owes a level.
bool item_add_wear_time(itemst &item, int32_t amount);
// While the timer owes a level: an item above level 2 falls apart (true):
// with destroy_directly and when it may be destroyed it is detached and taken
// out of the world's lists (flags 0x20010), otherwise destroyed with its
// contents where it lies. Below that the level rises by one and the timer
// loses a step, the item leaving and rejoining its lists around the change.
// False when nothing fell apart.
bool item_apply_wear(itemst &item, bool destroy_directly);
// item_add_wear_time, then item_apply_wear when a level is owed; true when the
// item fell apart.
bool item_add_wear(itemst &item, int32_t amount, bool destroy_directly);
// Prepares the item for destruction; false for an item that cannot be
// destroyed (flag 0x40000).
// Stand-in: itemst::try_destroy of the item code replaces it; the release of
// references and claims goes through the death services' hook meanwhile.
bool item_try_destroy(itemst &item);
