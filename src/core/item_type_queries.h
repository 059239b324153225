#pragma once
// Small questions about item types.

#include <cstdint>

// False for the nine item types whose material fields hold a creature or
// other data rather than a plain material (corpses and their pieces,
// remains, fish, vermin, pets, prepared food, eggs); true for every other.
bool item_type_uses_plain_material(int16_t item_type);
