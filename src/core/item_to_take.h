#pragma once
// Which item a curious beast or a thief goes for.

#include <array>
#include <cstdint>
#include <vector>

struct itemst;
struct unitst;

// One of the most valuable items the unit can reach and carry, looked for in
// edible things (EATER), drinks (GUZZLER) and, for curious item beasts and
// thieves, valuables, armour, weapons and clothing; x -30000 means anywhere,
// otherwise only an item at (x, y, z). Null when none.
itemst *unit_choose_item_to_take(int16_t x, int16_t y, int16_t z, unitst &unit);

// What the search reads of the item and unit code.
// Stand-in: the item code's category lists, container references, owner
// civilisation and value, and the unit's reachability test and targets
// replace these; until then the lists are empty, a carried item never
// counts, every square is reachable, items belong to no civilisation, are
// worth 0 and units have no target. Tests install their own.
struct item_to_take_servicesst {
    std::array<std::vector<itemst *>, 6> category_lists;      // edible, drinks, valuables, armour, weapons, clothing
    bool (*in_loose_container)(const itemst &item) = nullptr; // inside a container that is not itself contained
    bool (*can_reach_square)(const unitst &unit, int16_t x, int16_t y, int16_t z) = nullptr;
    int32_t (*item_civilisation)(const itemst &item) = nullptr;
    int32_t (*item_value)(const itemst &item) = nullptr;
    bool (*unit_has_target)(const unitst &unit) = nullptr;
};
extern item_to_take_servicesst item_to_take_services;
