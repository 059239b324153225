#pragma once
// A recorded incident (a death, a crime, a reunion, a performance). Only what
// the shared helpers read so far; the incident code grows the same record.

#include <array>
#include <cstdint>

struct incidentst {
    int32_t id = -1;
    int32_t type = -1;                           // 0 a death, 1 a crime, ...
    std::array<int32_t, 4> party_ids{-1, -1, -1, -1};
    int32_t subject_hfid = -1;                   // the figure the incident concerns
    // needed by h37: when it happened and its flag word (bit 1: not made known).
    int32_t year = -1;
    int32_t flags = 0;
};
