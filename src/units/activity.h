#pragma once
// Activity entries and their events (training, worship, research ...). Only
// the base records so far; the activity code adds the event classes.

#include <array>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "units/units_fwd.h"

// Who takes part in an event and which activity and event they belong to.
struct activity_participantsst {
    std::array<std::vector<int32_t>, 4> lists; // unit and figure id lists of the event
    int32_t activity_id = -1;
    int32_t event_id = -1;
};

struct activity_eventst {
    int32_t event_id = -1; // the event's number inside its activity
    int32_t activity_id = -1;
    int32_t value = -1;

    virtual ~activity_eventst() = default;
    virtual int32_t get_type() const = 0;
    // Null for event classes without participants.
    virtual activity_participantsst *get_participants() { return nullptr; }
    // Whether the event has participants and its second list is not empty.
    bool has_participants();
    // The end mark (bit 0) and the (building id, unit id)
    // pairs of furniture the event uses, read by the users pass.
    // Stand-in: the activity code's event classes fill and replace these.
    int32_t event_flags = 0;
    std::vector<std::pair<int32_t, int32_t>> building_users;
};

// An event of the given class; null for a type that names no class.
std::unique_ptr<activity_eventst> activity_event_create_by_type(int32_t type);

struct activity_entryst {
    int32_t id = -1;
    int16_t type = -1;
    std::vector<std::unique_ptr<activity_eventst>> events; // ascending event_id
    int32_t next_event_id = 0;

    // Takes the next activity id unless loading.
    explicit activity_entryst(bool loading = false);

    // A new event of the type, numbered and filed; null for an unknown type.
    activity_eventst *add_event(int32_t event_type, int32_t value);
};

// A new entry, handed to the world's activity list; returns it.
activity_entryst *activity_entry_new();
