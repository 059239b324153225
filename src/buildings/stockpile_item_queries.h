#pragma once
// What stockpiles ask of items, the colony's standing orders and member
// races. The first group follows the item classes' own answers as far as the
// item records carry them.

#include <cstdint>
#include <vector>

struct itemst;
struct materialst;

// The storage category (a stockpile_category bit: weapons, armor, ammo,
// coins, bars and blocks, gems, finished goods, leather, cloth or sheet) and
// its index; -1 for items without one.
// Stand-in: the item classes' storage-category lookup replaces this table by item type.
int32_t item_storage_category(const itemst &item, int32_t &index);
// The same by item type, for a caller that has read it already.
int32_t item_storage_category(int16_t item_type);

// Corpses, their pieces, remains, meat, fish, tanned skins and eggs; other
// kinds by the material's IMPLIES_ANIMAL_KILL, except the plain kinds.
bool item_is_animal_origin(const itemst &item);
// The same with the item's material already looked up (stockpile_item_material).
bool item_is_animal_origin(const itemst &item, const materialst *material);
bool item_is_animal_origin(int16_t item_type, const materialst *material);
// Worn out (wear 3), an unclaimed body, or rotten food.
bool item_counts_as_refuse(const itemst &item);
bool item_counts_as_refuse(const itemst &item, int16_t item_type);
// Stand-in: the item classes' food test replaces this: unrotten meat, fish,
// eggs, plants, seeds, growths, cheese, prepared food, globs and powders.
bool item_counts_as_food(const itemst &item);
// With the item's type and material reference already read.
bool item_counts_as_food(const itemst &item, int16_t item_type, int16_t mat_type, int32_t mat_index);
// The kinds of that list, whatever their state.
bool item_type_is_food_kind(int16_t item_type);
// Stand-in: the item classes' furniture test replaces this: the furniture
// item types (beds, doors, containers, mechanisms ...).
bool item_is_furniture_kind(const itemst &item);
bool item_is_furniture_kind(int16_t item_type);
// Cages and animal traps.
bool item_holds_creatures(const itemst &item);
bool item_holds_creatures(int16_t item_type);
// The items the item contains, through its contains-item references.
void item_contained_items(const itemst &item, std::vector<itemst *> &out);
// A powder whose inorganic carries the sand flag.
bool item_is_sand(const itemst &item);
bool item_is_sand(int16_t item_type, int16_t mat_type, int32_t mat_index);
// Stand-in: the item code's total quality (with improvements) replaces this;
// here the core quality.
int16_t item_get_total_quality(const itemst &item);

// The material of the item's own material fields; null when none.
const materialst *stockpile_item_material(const itemst &item);
// The same for a material reference already read.
const materialst *stockpile_item_material(int16_t mat_type, int32_t mat_index);

// 0 when the item fits a wearer of the race, 1 or 2 when it does not.
// Stand-in: the unit body code's size fit replaces this; every item fits.
int32_t item_size_fit(int16_t item_type, int16_t subtype, int16_t maker_race, int16_t wearer_race);

// Stand-in: the colony screen's standing orders replace this record; all on
// when a colony starts.
struct colony_standing_orderst {
    uint8_t gather_animals = 1;
    uint8_t gather_food = 1;
    uint8_t gather_furniture = 1;
    uint8_t gather_bodies = 1;
    uint8_t gather_refuse = 1;
    uint8_t gather_refuse_outside = 1;
    uint8_t gather_vermin_remains = 1;
    uint8_t gather_minerals = 1;
    uint8_t gather_wood = 1;
};
extern colony_standing_orderst colony_standing_orders;

// Stand-in: the colony's group record keeps its member races; until then
// this list.
extern std::vector<int16_t> colony_member_races;
