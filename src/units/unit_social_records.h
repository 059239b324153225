#pragma once
// What a unit carries into meetings and encounters: the topics it wants to
// raise, its petitions and complaint time, and its record of each figure it
// has met.

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

// Topic kinds a unit voices: 25 complaint, 26 and 27 requests with a
// subject, 28 and 29, 48 a wish for citizenship.
struct unit_pending_topicst {
    int32_t kind = -1;
    int16_t subject = -1;
};

// Petition kinds: 4-7 residency, 8 waits for the figure's reception.
struct unit_petitionst {
    uint8_t done = 0; // bit 0
    int32_t kind = -1;
    int32_t figure_id = -1; // -1: the petitioner itself
};

// Bits of unit_meeting_datast::flags.
inline constexpr int32_t unit_meeting_flag_met_citizen = 0x1;

struct unit_meeting_datast {
    int32_t flags = 0;
    int32_t complaint_year = -1; // of the last complaint
    int32_t complaint_tick = -1;
    std::vector<std::unique_ptr<unit_petitionst>> petitions;
};

// Relation value kinds.
inline constexpr int32_t unit_relation_friendship = 1;
inline constexpr int32_t unit_relation_grudge = 2;

// One unit's record about another figure.
struct unit_relation_recordst {
    int32_t figure_id = -1;
    std::vector<std::pair<int32_t, int32_t>> values; // kind -> value, sorted by kind
    int32_t meeting_count = 0;
    int32_t last_year = -1;
    int32_t last_tick = -1;

    // The value of the kind; 0 when absent.
    int32_t value_of(int32_t kind) const;
    // Adds to the value of the kind, making the entry when missing.
    void add_value(int32_t kind, int32_t amount);
};
