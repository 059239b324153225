#pragma once
// Stand-in: the event code's artifact-lost class replaces this data-only
// record (its relations and texts join it there).

#include <cstdint>

#include "history/history_event.h"

inline constexpr int32_t history_event_type_artifact_lost = 19;

struct history_event_artifact_lostst : history_eventst {
    int32_t get_type() const override { return history_event_type_artifact_lost; }
    int32_t artifact_id = -1;
    int32_t site_id = -1;

    bool involves_artifact(int32_t artifact) const override { return artifact == artifact_id; }
    bool involves_site(int32_t site) const override { return site != -1 && site == site_id; }

    // Takes the next event id and enters the world's event list; null when
    // the id is already taken there.
    static history_event_artifact_lostst *create();
};
