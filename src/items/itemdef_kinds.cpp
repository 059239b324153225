#include "items/itemdef_kinds.h"

#include "items/itemdef.h"

namespace {

struct itemdef_kinds_type_rowst {
    int16_t item_type;
    itemdef_kind kind;
};

constexpr itemdef_kinds_type_rowst itemdef_kinds_by_item_type[] = {
    {13, itemdef_kind_instrument}, {14, itemdef_kind_toy},    {24, itemdef_kind_weapon},    {25, itemdef_kind_armor},
    {26, itemdef_kind_shoes},      {27, itemdef_kind_shield}, {28, itemdef_kind_helm},      {29, itemdef_kind_gloves},
    {38, itemdef_kind_ammo},       {59, itemdef_kind_pants},  {64, itemdef_kind_siegeammo}, {67, itemdef_kind_trapcomp},
    {71, itemdef_kind_food},       {85, itemdef_kind_tool},
};
} // namespace

itemdefst *itemdef_find_by_kind(const itemdef_kind_listsst &by_kind, itemdef_kind kind, int16_t subtype) {
    if (kind < 0 || kind >= itemdef_kind_count)
        return nullptr;
    const std::vector<itemdefst *> &list = by_kind.lists[static_cast<size_t>(kind)];
    for (size_t i = list.size(); i-- > 0;)
        if (list[i] && list[i]->subtype == subtype)
            return list[i];
    return nullptr;
}

void itemdef_kind_lists_add(itemdef_kind_listsst &by_kind, itemdef_kind kind, itemdefst *definition) {
    if (kind >= 0 && kind < itemdef_kind_count && definition)
        by_kind.lists[static_cast<size_t>(kind)].push_back(definition);
}

itemdefst *itemdef_find_instrument(const itemdef_kind_listsst &b, int16_t s) {
    return itemdef_find_by_kind(b, itemdef_kind_instrument, s);
}
itemdefst *itemdef_find_toy(const itemdef_kind_listsst &b, int16_t s) {
    return itemdef_find_by_kind(b, itemdef_kind_toy, s);
}
itemdefst *itemdef_find_weapon(const itemdef_kind_listsst &b, int16_t s) {
    return itemdef_find_by_kind(b, itemdef_kind_weapon, s);
}
itemdefst *itemdef_find_armor(const itemdef_kind_listsst &b, int16_t s) {
    return itemdef_find_by_kind(b, itemdef_kind_armor, s);
}
itemdefst *itemdef_find_shoes(const itemdef_kind_listsst &b, int16_t s) {
    return itemdef_find_by_kind(b, itemdef_kind_shoes, s);
}
itemdefst *itemdef_find_shield(const itemdef_kind_listsst &b, int16_t s) {
    return itemdef_find_by_kind(b, itemdef_kind_shield, s);
}
itemdefst *itemdef_find_helm(const itemdef_kind_listsst &b, int16_t s) {
    return itemdef_find_by_kind(b, itemdef_kind_helm, s);
}
itemdefst *itemdef_find_gloves(const itemdef_kind_listsst &b, int16_t s) {
    return itemdef_find_by_kind(b, itemdef_kind_gloves, s);
}
itemdefst *itemdef_find_ammo(const itemdef_kind_listsst &b, int16_t s) {
    return itemdef_find_by_kind(b, itemdef_kind_ammo, s);
}
itemdefst *itemdef_find_pants(const itemdef_kind_listsst &b, int16_t s) {
    return itemdef_find_by_kind(b, itemdef_kind_pants, s);
}
itemdefst *itemdef_find_siegeammo(const itemdef_kind_listsst &b, int16_t s) {
    return itemdef_find_by_kind(b, itemdef_kind_siegeammo, s);
}
itemdefst *itemdef_find_trapcomp(const itemdef_kind_listsst &b, int16_t s) {
    return itemdef_find_by_kind(b, itemdef_kind_trapcomp, s);
}
itemdefst *itemdef_find_food(const itemdef_kind_listsst &b, int16_t s) {
    return itemdef_find_by_kind(b, itemdef_kind_food, s);
}
itemdefst *itemdef_find_tool(const itemdef_kind_listsst &b, int16_t s) {
    return itemdef_find_by_kind(b, itemdef_kind_tool, s);
}

int32_t itemdef_kind_of_item_type(int16_t item_type) {
    for (const itemdef_kinds_type_rowst &row : itemdef_kinds_by_item_type)
        if (row.item_type == item_type)
            return row.kind;
    return -1;
}
