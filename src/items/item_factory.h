#pragma once
// Making items: the factory by type code, the improvements a made item takes
// from its maker or a decorating job, the dye and sewing tests, the weight of
// an item with all it carries, and item projectiles. Clones share their steps
// in item.cpp; placing a new item is the holders' work (item_holders.h).

#include <cstdint>

struct entityst;
struct itemimprovementst;
struct itemst;
struct jobst;
struct proj_itemst;

// A new item of the class of the type code, filed in worldst::items but placed
// nowhere and in no category list: the caller places it and enters its lists.
// Null for type -1; any other code outside 0-90 makes a figurine (and says so
// in the error log). add_defaults gives a made item its maker's improvements.
itemst *item_new_by_type(int16_t item_type, int16_t subtype, int16_t mat_type, int32_t mat_index, int32_t entity_id,
                         bool add_defaults);

// The thread, cloth and listed parts a newly made item takes from its
// material, its maker entity (or null) and its source item (or null).
void apply_job_improvements(itemst &item, entityst *entity);
void add_improvement(itemst &item, itemst *source, entityst *entity);

// The world's improvement routine: an improvement of the type and material on
// the item, appended to its list; null when it cannot be made there.
itemimprovementst *make_item_improvement(itemst &item, int32_t improvement_type, int16_t mat_type, int32_t mat_index,
                                         int32_t shape, int32_t maker);
// An improvement from a job: with a job, its first item gives the material
// (and the shape when shape is -1). Null without a plain material, and for
// items that take no improvements.
itemimprovementst *make_improvement(itemst &item, int32_t improvement_type, jobst *job, int32_t maker,
                                    int16_t mat_type, int32_t mat_index, int32_t shape);
// Whether a decorating job (or, without a job, the material) may add to the item.
bool can_be_improved_with(const itemst &item, const jobst *job, int16_t mat_type, int32_t mat_index);

// Thread answers by its own dye; a made item by its thread improvements.
bool is_undyed(const itemst &item);
bool is_dyed(const itemst &item);
// is_undyed for thread and cloth only.
bool is_undyed_b(const itemst &item);
bool can_take_sewn_image(const itemst &item);

// The item's own weight into its cache pair (the cache flag is left alone).
void get_weight(itemst &item);
// The item's weight with its contents, caged units and riders; marks the cache valid.
void item_total_weight(itemst &item);

// A new item projectile filed in the world's projectile list with the next
// projectile id; the caller gives it its item, the item's reference and in_job.
proj_itemst *proj_itemst_new();
// Cuts the item's reference to the projectile (in_job goes with the last one),
// then takes the projectile out of the world's list and frees it.
void proj_itemst_delete(proj_itemst *projectile);
bool proj_itemst_lacks_object(const proj_itemst &projectile);
