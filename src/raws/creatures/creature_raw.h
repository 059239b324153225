#pragma once
// Creature and caste records of the raw store.
// Stand-in: only the members that the shared flag lookups read so far; the
// creature raw loader fills in the rest.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/save_helpers.h"
#include "raws/creatures/body.h"

inline constexpr int32_t caste_misc_value_count = 26;

struct caste_rawst {
    std::string caste_id;
    flagarrayst flags; // caste flags 0-182, 23 bytes
    std::array<int16_t, caste_misc_value_count> misc{};
    caste_bodyst body;
    int16_t spoor_value = 0;        // chance class of leaving spoor on soft floors
    int32_t spoor_record_value = 0; // what spoor on other floors records
    int32_t combat_value = 0;       // stored combat value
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

// Reads the CREATURE objects of one file into the store.
void creature_parse_object(const std::vector<std::string> &lines, bool generated, creature_raw_listst &store);
