#pragma once
// A job's link to one of its items. The job code gives it its members.

#include <cstdint>

struct itemst;

struct job_item_refst {
    // needed by hleft: the linked item and what the job does with it.
    itemst *item = nullptr; // borrowed
    int32_t role = 0;
    int32_t fetch_flags = 0;     // bit 0: still to be fetched
    int32_t job_item_index = -1; // the requirement the item fills
};
