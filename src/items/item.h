#pragma once
// The root of the item classes. Only what the shared helpers use so far; the
// item code adds the classes and grows the same record.

#include <cstdint>

#include "items/item_weight.h"
#include "items/items_fwd.h"

struct itemst {
    int32_t id = -1;
    uint32_t flags = 0;
    item_weightst weight; // cached total: own weight, contents, caged units

    virtual ~itemst() = default;

    // Recomputes the cached total weight and marks it valid.
    virtual void recompute_total_weight();
    // The whole units of the total weight, recomputed first when stale.
    int32_t get_total_weight();
};
