#pragma once
// The marks that let units' likes count once the colony has come across the
// liked thing. (The material a group picks for its items is
// entityst::pick_item_material, defined beside these.)

#include <cstdint>

// Marks, for every active unit with a mind, each material like whose material
// has the flag (a negative flag never matches) and whose material index is
// the race, any (-1), or the race argument is -1.
void unit_preferences_mark_race_materials(int32_t race, int32_t material_flag);
// Marks every like of the kind whose three keys match (-1 on either side
// matches anything); item-type likes of any type only for item types named
// by their plain material.
void unit_preferences_mark_matching(int16_t kind, int16_t key_one, int16_t key_two, int32_t key_three);
