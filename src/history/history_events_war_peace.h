#pragma once
// Stand-in: the peace offers that a diplomat carries home, accepted or
// rejected. The history code's war events replace these with their texts and
// relation scores.

#include <cstdint>

#include "history/history_event.h"

inline constexpr int32_t history_event_type_war_peace_accepted = 11;
inline constexpr int32_t history_event_type_war_peace_rejected = 12;

struct history_event_war_peacest : history_eventst {
    int16_t topic = -1;
    int32_t source_enid = -1;      // offered peace
    int32_t destination_enid = -1; // answered
    int32_t site_id = -1;

    bool write_save(compressed_filest &file) const override;
    bool read_save(compressed_filest &file, int32_t version) override;
};

struct history_event_war_peace_acceptedst : history_event_war_peacest {
    int32_t get_type() const override { return history_event_type_war_peace_accepted; }
};

struct history_event_war_peace_rejectedst : history_event_war_peacest {
    int32_t get_type() const override { return history_event_type_war_peace_rejected; }
};
