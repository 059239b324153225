#pragma once
// Free operations on an item's references; the member ones are in item.h.

#include <cstdint>

struct itemst;

// Clears the in-job bit when no projectile reference is left.
void item_clear_projectile_flag(itemst &item);
// Deletes every stolen-by and offered-to entity reference.
void item_clear_entity_claims(itemst &item);
// Appends a specific reference: the kind, the object and a value kept beside it.
void item_add_specific_ref(itemst &item, int32_t kind, void *object, void *extra);
// Deletes, last to first, every specific reference of the kind whose object
// and extra equal the given ones; a null argument matches any.
void item_remove_specific_refs(itemst &item, int32_t kind, void *object, void *extra);
