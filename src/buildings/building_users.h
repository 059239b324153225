#pragma once
// The units using a bed, chair, table or traction bench, and the world's
// sorted list of the buildings that have users. The users list is saved
// with its building (building_save.cpp).

#include <cstdint>
#include <vector>

struct buildingst;

// Lists the building as in use; appends the user when the building keeps users.
void building_add_user(std::vector<int32_t> &in_use, buildingst *building, int32_t unit_id, int16_t use_kind);
// Takes every entry of the unit off; a building left without users leaves the list.
void building_remove_user(std::vector<int32_t> &in_use, buildingst *building, int32_t unit_id);
// Drops users who no longer hold a link to their building, then buildings
// without users.
void buildings_in_use_prune(std::vector<int32_t> &in_use);
// Whether the pass is due: colony ticks at 20 modulo 50, adventure ticks at
// 2,880 modulo 7,200.
bool buildings_in_use_prune_due(bool adventure, int32_t tick);
