#pragma once
// A job's link to one of its items. The job code gives it its members.

#include <cstdint>

struct itemst;

struct job_item_refst {
    // The linked item and what the job does with it.
    itemst *item = nullptr;      // borrowed; the item carries a specific reference back
    int32_t role = -1;           // 1 reagent, 2 hauled, 6 vehicle, 7 into a container, 8 wheelbarrow
    int32_t fetch_flags = 0;     // bit 0: still to be fetched
    int32_t job_item_index = -1; // the requirement the item fills
};
