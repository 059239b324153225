#pragma once
// Items inside items: putting into and taking out of containers, moving a
// container's contents, placing an item where another is, and the upward
// walks that answer where an item is and what holds it. Each link is a pair
// of references: the container's contains-item (10), the content's
// contained-in-item (11); a caged or carried creature is contains-unit (9).
//
// Every upward walk stops after item_containment_depth_cap steps with one
// error-log line: only a damaged save can make a containment loop.

#include <cstdint>
#include <vector>

struct buildingst;
struct itemst;
struct unitst;

inline constexpr int32_t item_containment_depth_cap = 1000;

// What holds an item on the way up: an item (5), a unit (1) or a vermin group (9).
struct item_holderst {
    int32_t kind = -1;
    void *object = nullptr;
    bool operator==(const item_holderst &) const = default;
};
inline constexpr int32_t item_holder_item = 5;
inline constexpr int32_t item_holder_unit = 1;
inline constexpr int32_t item_holder_vermin = 9;

// Logs the loop once per walk; the walk then answers as at the end of a chain.
void item_containment_report_loop(const itemst &item);

// Puts the item into the container, first breaking any chain that would
// close a loop, and drops whatever rides the item.
void move_into_container(itemst &item, itemst &container);
// Takes the item out of its container (both references go).
void item_remove_from_container(itemst &item);
// Moves every content and caged unit to the tile, or into the building when
// one is given that takes contents; recursive moves the contents' own first.
void item_move_contents(itemst &container, int16_t x, int16_t y, int16_t z, bool recursive, buildingst *building);
// Puts the item where the other item is: on its tile, in its container, in
// the inventory of the unit holding it, or in its building.
void take_place_of(itemst &item, itemst &other);

// The map position of the item or of what holds it; x -30000 when nowhere (a
// removed item leaves y and z as they were).
void item_get_position(const itemst &item, int16_t &x, int16_t &y, int16_t &z);
// True when target is met on the way up; out is the last holder stepped on.
bool item_is_within(const itemst &item, const item_holderst &target, item_holderst &out);
// Some unit holds the item or one of its containers.
bool item_is_held_by_unit(const itemst &item);
// Whether the item can be got at: not removed, not held by a unit, and its
// containers likewise; cages are never reachable.
bool is_reachable(const itemst &item);
// True when item lies inside container through containers, holding units and cages.
bool encloses_item(const itemst &container, const itemst &item);
bool encloses_unit(const itemst &container, const unitst &unit);

// Lifts the item off its map tile; forget_climbers drops the climbing units,
// update hands back a pending location claim.
void remove_from_map_tile(itemst &item, bool forget_climbers, bool update);
// No sky above the item (or no map block there); false when it is nowhere.
bool item_is_sheltered(const itemst &item);
// The units inside the item and its contents lose their held state.
void item_release_contained_units(itemst &item);
// A reference of the kind whose building exists, on the item or any content.
bool item_contains_ref_with_target(const itemst &item, int32_t kind);
// Deletes the listed items that lie nowhere or off the loaded map.
void items_purge_off_map(const std::vector<itemst *> &items);
