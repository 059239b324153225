#pragma once
// The world's item lists: list numbers, the type lists and their list ids,
// the sorted insert and removal, and the membership rules of every kind.
// List n (1-133) is worldst::item_lists[n - 1]; list 0 is worldst::items.

#include <cstdint>
#include <string>
#include <vector>

#include "items/items_fwd.h"

// Numbers of the category lists.
inline constexpr int16_t item_list_all = 0;
inline constexpr int16_t item_list_in_play = 1;
inline constexpr int16_t item_list_artifacts = 2;
inline constexpr int16_t item_list_weapon_and_trapcomp = 4;
inline constexpr int16_t item_list_spear_like = 5;
inline constexpr int16_t item_list_body_armor = 6;
inline constexpr int16_t item_list_head_armor = 7;
inline constexpr int16_t item_list_foot_armor = 8;
inline constexpr int16_t item_list_shields = 9;
inline constexpr int16_t item_list_hand_armor = 10;
inline constexpr int16_t item_list_leg_armor = 11;
inline constexpr int16_t item_list_refuse = 22;
inline constexpr int16_t item_list_fresh_food = 23;
inline constexpr int16_t item_list_liquid_and_powder = 24;
inline constexpr int16_t item_list_trap_bait = 25;
inline constexpr int16_t item_list_creature_holding = 26;
inline constexpr int16_t item_list_furniture = 27;
inline constexpr int16_t item_list_set_traps = 28;
inline constexpr int16_t item_list_food_plain = 29;
inline constexpr int16_t item_list_food_carnivore = 30;
inline constexpr int16_t item_list_food_bone_eater = 31;
inline constexpr int16_t item_list_vermin_edible = 32;
inline constexpr int16_t item_list_vermin_edible_and_storage = 33;
inline constexpr int16_t item_list_organic = 34;
inline constexpr int16_t item_list_marked_remains = 35;
inline constexpr int16_t item_list_flag_7 = 36;
inline constexpr int16_t item_list_small_goods = 37;
inline constexpr int16_t item_list_clothing = 38;
inline constexpr int16_t item_list_trap_weapons = 39;
inline constexpr int16_t item_list_armor = 40;
inline constexpr int16_t item_list_placed_instruments = 50;
inline constexpr int16_t item_list_flag_9_thread = 76;
inline constexpr int16_t item_list_flag_11 = 78;
inline constexpr int16_t item_list_flag_10 = 79;
inline constexpr int16_t item_list_drinks = 81;
inline constexpr int16_t item_list_cookable = 84;
inline constexpr int16_t item_list_boxes = 85;
inline constexpr int16_t item_list_critters = 88;
inline constexpr int16_t item_list_corpse_like = 96;
inline constexpr int16_t item_list_containers = 129;
inline constexpr int16_t item_list_food_storage = 130;
inline constexpr int16_t item_list_on_ground = 131;
inline constexpr int16_t item_list_melt = 132;
inline constexpr int16_t item_list_offload = 133;
inline constexpr int16_t item_list_last = 133;

// The borrowed list of that number (1-133); null for 0 and anything outside.
std::vector<itemst *> *item_list(int16_t number);

// Appends when the list is empty or its last id is smaller, else places the
// item by binary search; nothing when an item with that id is there.
void item_vector_insert_sorted(itemst *item, std::vector<itemst *> &list);
// Removes this very item from an id-sorted list; nothing when it is not there.
void item_vector_remove_sorted(itemst *item, std::vector<itemst *> &list);

// The type list of the type; items_in_play (list 1) outside 0-90.
std::vector<itemst *> &item_type_list(int16_t item_type);
// The list id job item requirements store for the type; 1 outside 0-90.
int16_t item_type_list_id(int16_t item_type);
// The list number of a list id (0-133); -1 outside.
int16_t item_list_number_of_id(int16_t list_id);
// The list number of the type's list; 1 outside 0-90.
int16_t item_type_list_number(int16_t item_type);

// The lists (numbers) an item belongs to in its present state, in the order
// add_to_world_lists enters them; list 1 is not included, list 132 is when
// the melt flag is set. At most 24 entries.
struct item_list_setst {
    int16_t count = 0;
    int16_t numbers[24] = {};
    void add(int16_t number) {
        if (count < 24)
            numbers[count++] = number;
    }
    bool has(int16_t number) const;
};
void item_expected_lists(const itemst &item, item_list_setst &out);

// Stand-in: the military code's three equipment lists per item type, kept by
// the colony; the item code only takes items out of them.
std::vector<itemst *> &colony_equipment_item_list(int16_t item_type, int32_t which);

// Recomputes every item's lists and two-sided container links and reports
// each mismatch as one line; empty when the lists are sound. An item in its
// type list must be in exactly the lists its state asks for, any other item
// in none. Lists 1, 131 and 133 hold items by history and are checked only
// for order and for holding live items.
std::vector<std::string> item_lists_check();

// Types the colony's equipment lists keep (flasks, weapons, armour, ammunition, packs).
bool item_lists_equipment_type(int16_t type);
