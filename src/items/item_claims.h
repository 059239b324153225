#pragma once
// Releasing an item's claim on a world location entry.

struct buildingst;
struct itemst;

// Hands the item's claimed value back to its location entry (made when
// missing), clears the claim, and releases the items it contains or is
// contained in and the building that holds it, each once.
void item_commit_pending_store_id(itemst &item);

// Stand-in: buildingst::release_world_claim of the building code replaces
// this hook; null releases nothing.
extern void (*building_release_world_claim_hook)(buildingst &building);
