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
// While the timer owes a level: an item above level 2 falls apart (true);
// otherwise it leaves the world lists, the timer loses a step, the level rises
// by one and it rejoins them. False when nothing fell apart.
bool item_apply_wear(itemst &item, bool destroy_directly);
// item_add_wear_time, then item_apply_wear when a level is owed; true when the
// item fell apart.
bool item_add_wear(itemst &item, int32_t amount, bool destroy_directly);
