#include "items/item_claims.h"

#include <algorithm>

#include "buildings/building.h"
#include "core/sorted_vector.h"
#include "items/item.h"
#include "world/region.h"
#include "world/world_location_entry.h"
#include "world/world.h"

namespace {
constexpr int32_t item_claims_ref_contains_item = 10;
constexpr int32_t item_claims_ref_contained_in_item = 11;
constexpr int32_t item_claims_ref_building_holder = 36;
constexpr int32_t item_claims_building_flag_claimed = 0x80;
} // namespace

void world_location_return_value(int32_t key, int32_t value) {
    // Without a generated world there is no entry to hand the value to.
    if (!world.region)
        return;
    auto &entries = world.region->location_entries;
    world_location_entryst *entry = sorted_find(entries, key);
    if (entry == nullptr) {
        auto fresh = std::make_unique<world_location_entryst>();
        world_location_entry_init(*fresh);
        fresh->id = key;
        entry = fresh.get();
        sorted_insert(entries, std::move(fresh));
    }
    auto place = std::lower_bound(entry->values.begin(), entry->values.end(), value);
    if (place == entry->values.end() || *place != value)
        entry->values.insert(place, value);
}

void item_commit_pending_store_id(itemst &item) {
    if (item.world_location_key == -1)
        return;
    world_location_return_value(item.world_location_key, item.world_location_value);
    item.world_location_key = -1;
    // By index: a release further down may not touch this list, but the
    // bound is read again all the same.
    for (size_t i = 0; i < item.general_refs.size(); ++i) {
        const general_refst &ref = *item.general_refs[i];
        const int32_t kind = ref.get_type();
        if (kind == item_claims_ref_contains_item || kind == item_claims_ref_contained_in_item) {
            if (itemst *other = ref.get_item()) {
                if (other->world_location_key != -1)
                    item_commit_pending_store_id(*other);
                other->flags &= ~item_flag_world_claimed;
            }
        } else if (kind == item_claims_ref_building_holder) {
            if (buildingst *building = ref.get_building()) {
                building->release_world_claim();
                building->flags &= ~item_claims_building_flag_claimed;
            }
        }
    }
}
