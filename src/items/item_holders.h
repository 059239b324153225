#pragma once
// What holds an item: a map tile, a container, a unit's inventory, a
// building, a projectile, a job, an activity, a vermin group; and who owns,
// was offered, stole, rides or climbs it. Every link is kept on both sides;
// here an item is laid on a tile, cut loose, deleted, and its owners relinked
// after a load. Containers themselves are item_containment.h.

#include <cstdint>

struct itemst;
struct jobst;
struct local_blockst;

// Modes of item_detach_from_holders.
inline constexpr int32_t item_detach_all = 0;          // the item is deleted or turned into something else
inline constexpr int32_t item_detach_remove = 1;       // taken off the map but survives
inline constexpr int32_t item_detach_move = 2;         // about to go to a new holder
inline constexpr int32_t item_detach_tasks = 3;        // only its jobs and activities let go
inline constexpr int32_t item_detach_keep_holders = 4; // as remove, but the container and holding unit stay

// Lays the item on the tile. True when something else became of it (it fell,
// was destroyed, poured out as liquid or became a vermin group) and it is not
// on that tile.
bool move_to_position(itemst &item, int16_t x, int16_t y, int16_t z);
// Cuts the item's links to its holders as the mode says, on both sides.
void item_detach_from_holders(itemst &item, int32_t mode);
// Detaches, leaves the world lists and frees the item (an offloaded item only
// frees). Always null, for `item = item_delete(item, ...)`.
itemst *item_delete(itemst *item, bool release_claim);
// After a load: the owning unit and the trade bringer list the item again.
void relink_owner_lists(itemst &item);

// Storage tables of chests and armour stands.
bool item_fits_in_chest(const itemst &item);
int32_t armor_stand_slot_of_type(const itemst &item);

// What the square does to the item (core/item_placement.cpp): false, the
// item may rest there; true, it spattered, was destroyed or is falling.
bool item_place_at(itemst &item, int16_t x, int16_t y, int16_t z);


// A block's sorted item id list: insert once, remove one.
void item_block_list_insert(local_blockst &block, int32_t item_id);
void item_block_list_remove(local_blockst &block, int32_t item_id);

// The job takes the item in the role (1 reagent, 2 hauled, 6 vehicle, 7 into
// a container, 8 wheelbarrow): an entry in the job's item list and a job
// reference on the item.
void job_attach_item(jobst &job, itemst &item, int32_t role, int32_t job_item_idx);
