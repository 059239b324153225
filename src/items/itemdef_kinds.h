#pragma once
// Item definitions by kind: each kind's borrowed list, in which a definition's
// position is its index within the kind, and the lookups by subtype number.
// Stand-in: the item definition raws (the store's per-kind lists, filled when a
// definition is added) replace this record and its filling.

#include <array>
#include <cstdint>
#include <vector>

struct itemdefst;

enum itemdef_kind : int32_t {
    itemdef_kind_weapon,
    itemdef_kind_trapcomp,
    itemdef_kind_toy,
    itemdef_kind_tool,
    itemdef_kind_instrument,
    itemdef_kind_armor,
    itemdef_kind_ammo,
    itemdef_kind_siegeammo,
    itemdef_kind_gloves,
    itemdef_kind_shoes,
    itemdef_kind_shield,
    itemdef_kind_helm,
    itemdef_kind_pants,
    itemdef_kind_food,
    itemdef_kind_count
};

struct itemdef_kind_listsst {
    std::array<std::vector<itemdefst *>, itemdef_kind_count> lists; // not owning
};

// Appends the definition to its kind's list.
void itemdef_kind_lists_add(itemdef_kind_listsst &by_kind, itemdef_kind kind, itemdefst *definition);

// The last definition of the kind with this subtype; null when none.
itemdefst *itemdef_find_by_kind(const itemdef_kind_listsst &by_kind, itemdef_kind kind, int16_t subtype);
itemdefst *itemdef_find_instrument(const itemdef_kind_listsst &by_kind, int16_t subtype);
itemdefst *itemdef_find_toy(const itemdef_kind_listsst &by_kind, int16_t subtype);
itemdefst *itemdef_find_weapon(const itemdef_kind_listsst &by_kind, int16_t subtype);
itemdefst *itemdef_find_armor(const itemdef_kind_listsst &by_kind, int16_t subtype);
itemdefst *itemdef_find_shoes(const itemdef_kind_listsst &by_kind, int16_t subtype);
itemdefst *itemdef_find_shield(const itemdef_kind_listsst &by_kind, int16_t subtype);
itemdefst *itemdef_find_helm(const itemdef_kind_listsst &by_kind, int16_t subtype);
itemdefst *itemdef_find_gloves(const itemdef_kind_listsst &by_kind, int16_t subtype);
itemdefst *itemdef_find_ammo(const itemdef_kind_listsst &by_kind, int16_t subtype);
itemdefst *itemdef_find_pants(const itemdef_kind_listsst &by_kind, int16_t subtype);
itemdefst *itemdef_find_siegeammo(const itemdef_kind_listsst &by_kind, int16_t subtype);
itemdefst *itemdef_find_trapcomp(const itemdef_kind_listsst &by_kind, int16_t subtype);
itemdefst *itemdef_find_food(const itemdef_kind_listsst &by_kind, int16_t subtype);
itemdefst *itemdef_find_tool(const itemdef_kind_listsst &by_kind, int16_t subtype);

// The kind whose subtypes an item type names (13 INSTRUMENT ... 85 TOOL); -1 for others.
int32_t itemdef_kind_of_item_type(int16_t item_type);
