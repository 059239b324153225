#pragma once
// The creature part of the raw store, apart from the creature records so that
// the world object can hold it without their definitions.

#include <cstdint>
#include <memory>
#include <vector>

#include "raws/materials/material_owner_list.h"

struct creature_rawst;

// The index in `all` is the race number.
struct creature_raw_listst {
    std::vector<creature_rawst *> alphabetical; // not owning
    material_owner_listst<creature_rawst> all;
    int32_t caste_count = 0;
    std::vector<int32_t> caste_race;  // by global caste number
    std::vector<int32_t> caste_index; // by global caste number
};
