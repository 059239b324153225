#pragma once
// The records of diplomatic meetings: the topics an envoy discusses, what a
// visiting diplomat carries home, and meetings that wait for a figure's
// reception. Kept light: entity and colony records hold them by value lists.

#include <cstdint>
#include <memory>
#include <vector>

#include "units/units_fwd.h"

struct unit_meetingst;

// Topic states.
inline constexpr int16_t meeting_topic_agreed = 0;
inline constexpr int16_t meeting_topic_rejected = 1;
inline constexpr int16_t meeting_topic_peace_accepted = 2;
inline constexpr int16_t meeting_topic_peace_rejected = 3;

// Topic kinds.
inline constexpr int16_t meeting_topic_peace = 1;
inline constexpr int16_t meeting_topic_lumber = 2;
inline constexpr int16_t meeting_topic_land_grant = 3;
inline constexpr int16_t meeting_topic_land_raise = 4;

struct meeting_topicst {
    int16_t state = -1; // any value but 0-3 is still open
    int16_t kind = -1;
    std::vector<int32_t> position_ids; // parallel to figure_ids
    std::vector<int32_t> figure_ids;
    int32_t year = -1; // of the decision
    int32_t tick = -1;
};

// Bits of diplomat_meetingst::flags.
inline constexpr int32_t diplomat_meeting_flag_lost = 0x2;
inline constexpr int32_t diplomat_meeting_flag_active = 0x4;

// One visiting diplomat.
struct diplomat_meetingst {
    int32_t entity_id = -1;
    int16_t kind = 0; // 0 a diplomat of a known entity, 1 a first contact
    int32_t diplomat_figure_id = -1;
    int32_t second_figure_id = -1;
    int32_t flags = 0;
    std::vector<std::unique_ptr<meeting_topicst>> topics;
    // Concluded agreements, parallel.
    std::vector<int32_t> agreement_partner_ids;
    std::vector<int16_t> agreement_topics;
    std::vector<int32_t> agreement_years;
    std::vector<int32_t> agreement_ticks;
    std::vector<int16_t> agreement_results; // -3 to 2
    // First contacts, parallel.
    std::vector<int32_t> contact_entity_ids;
    std::vector<int32_t> contact_years;
    std::vector<int32_t> contact_ticks;
};

// A meeting that waits until the petitioner's figure has been received.
struct colony_waiting_meetingst {
    unitst *listener = nullptr;       // borrowed
    unit_meetingst *meeting = nullptr; // borrowed from the behaviour code's list
};
