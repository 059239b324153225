#pragma once
// A job's link to one of its items. The job code gives it its members.

#include <cstdint>

struct itemst;

struct job_item_refst {
    // needed by h44: the item and its role (2: the item the job carries).
    itemst *item = nullptr; // borrowed
    int32_t role = -1;
};
