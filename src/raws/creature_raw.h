#pragma once
// Creature and caste records of the raw store.
// Stand-in: only the members that the shared flag lookups read so far; the
// creature raw loader fills in the rest.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/save_helpers.h"

struct caste_rawst {
    std::string caste_id;
    flagarrayst flags; // caste flags 0-182, 23 bytes
};

struct creature_rawst {
    std::string creature_id;
    std::vector<std::unique_ptr<caste_rawst>> caste; // index = caste number
    flagarrayst flags;                               // creature flags 0-135, 17 bytes
};

// The creature part of the raw store; the index in `all` is the race number.
struct creature_raw_listst {
    std::vector<creature_rawst *> alphabetical; // not owning
    std::vector<std::unique_ptr<creature_rawst>> all;
};
