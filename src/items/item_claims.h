#pragma once
// Releasing an item's claim on a world location entry.

#include <cstdint>

struct buildingst;
struct itemst;

// Files the value in the location entry of the key (made when missing);
// nothing without a generated world.
void world_location_return_value(int32_t key, int32_t value);

// Hands the item's claimed value back to its location entry (made when
// missing), clears the claim, and releases the items it contains or is
// contained in and the building that holds it, each once.
void item_commit_pending_store_id(itemst &item);
