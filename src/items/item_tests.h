#pragma once
// Small tests every item answers (animal products, hidden items, items free
// to take) and the placement tests of the item code.

#include <cstdint>

struct itemst;

// Whether an item of the type and material counts as an animal product for
// buyers who refuse them: the animal kinds always, the plant, stone and
// critter kinds never, the rest by the material's IMPLIES_ANIMAL_KILL.
// By the item type alone: 1 always, 0 never, -1 when the material's flag decides.
int32_t item_type_implies_animal_kill(int16_t item_type);
bool item_implies_animal_kill(int16_t item_type, int16_t mat_type, int32_t mat_index);

// In inventory and hidden by whoever holds it (a hidden unit, a hidden group).
bool item_is_hidden_via_holder(const itemst &item);
// Removed, hidden by its holder, or on a square the player has not found.
bool item_is_hidden(const itemst &item);
// Loose, or inside a bin that nothing else claims.
bool item_is_loose_or_in_usable_bin(const itemst &item);
