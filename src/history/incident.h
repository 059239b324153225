#pragma once
// A recorded incident (a death, a crime, a reunion, a performance). Only what
// the shared helpers read so far; the incident code grows the same record.

#include <array>
#include <cstdint>
#include <vector>

struct incidentst {
    int32_t id = -1;
    int32_t type = -1;                           // 0 a death, 1 a crime, ...
    std::array<int32_t, 4> party_ids{-1, -1, -1, -1};
    int32_t subject_hfid = -1;                   // the figure the incident concerns
    // When it happened and its flag word (bit 1: not made known).
    int32_t year = -1;
    int32_t flags = 0;
    // What a death leaves for witnesses and the justice code.
    int32_t pos_x = -30000, pos_y = -30000, pos_z = -30000; // absolute: 48 tiles per region square
    int32_t site_id = -1;
    int32_t layer_id = -1;
    int32_t region_id = -1;
    int16_t death_cause = -1;
    // The dead and the slayer: unit id, figure id, race, caste, representative entity.
    std::array<int32_t, 5> victim{-1, -1, -1, -1, -1};
    std::array<int32_t, 5> slayer{-1, -1, -1, -1, -1};
    int32_t entity_id = -1; // the colony government when a citizen died
    int32_t activity_id = -1;
    int32_t activity_collection_id = -1;
    std::vector<int32_t> witnesses;
    int32_t tick = -1;
    int32_t crime_id = -1;
    int32_t collection_id = -1;
};
