#pragma once
// Meetings of units with the colony's officials: residency petitions become
// agreements and the unit's pending topics are voiced to the official.

#include <cstdint>

#include "units/units_fwd.h"

// Bits of unit_meetingst::flags.
inline constexpr int32_t unit_meeting_just_started = 0x4;
inline constexpr int32_t unit_meeting_finished = 0x10;

// First flag word: the unit waits for its figure's reception before voicing its topics.
inline constexpr uint32_t unit_flag1_awaits_reception = 0x800;

// Petition kinds.
inline constexpr int32_t unit_petition_residency_first = 4; // 4-7: residency, reasons 41-44
inline constexpr int32_t unit_petition_residency_last = 7;
inline constexpr int32_t unit_petition_reception = 8;

// Agreement detail types made here.
inline constexpr int32_t agreement_detail_residency = 2;
inline constexpr int32_t agreement_detail_citizenship = 3;

// Topic kinds a unit voices.
inline constexpr int32_t unit_topic_complaint = 25;
inline constexpr int32_t unit_topic_request_a = 26;
inline constexpr int32_t unit_topic_request_b = 27;
inline constexpr int32_t unit_topic_28 = 28;
inline constexpr int32_t unit_topic_29 = 29;
inline constexpr int32_t unit_topic_citizenship = 48;

// One meeting of the behaviour code's meeting list.
struct unit_meetingst {
    int32_t flags = unit_meeting_just_started;
    unitst *unit = nullptr; // the petitioner; borrowed
    int16_t countdown = 0;
};

// One step a tick; true when the meeting is over.
bool unit_meeting_step(unitst &listener, unit_meetingst &meeting);
// Voices the unit's pending topics to the listener; nothing when either is missing.
void unit_voice_topics(unitst *unit, unitst *listener);
