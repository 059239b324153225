#pragma once
// The materials built into the program rather than read from the raws (glass,
// water, ash, mud, filth ...) and the three stand-bys a failed material
// reference falls back to. They live in the built-in table of the world's
// material tables (world.raws.material_tables.builtin_materials), indexed by
// material type: slots 0-19 and 419 are filled, the others stay empty.

#include <cstdint>

constexpr int32_t builtin_material_slot_count = 659;

// Deletes the table, then builds every built-in material afresh. State colours
// are looked up among the loaded colour patterns (-1 for a token none has);
// ash gets its glaze product only while an inorganic "ASH_GLAZE" exists.
void builtin_materials_create();
// Deletes the material of every filled slot and empties the slot.
void builtin_materials_delete();
