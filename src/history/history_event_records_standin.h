#pragma once
// Stand-in: history events the item texts read and write, data only; the
// event code replaces them with its classes (and the world's own list of
// figure deaths), and the item code reads the same fields from those.

#include <cstdint>

#include "history/history_event.h"

// An item that took part in a death, as recorded: the item itself when it
// still exists, else its kind.
struct history_death_itemst {
    int32_t item_id = -1;
    int16_t item_type = -1;
    int16_t item_subtype = -1;
    int16_t mat_type = -1;
    int32_t mat_index = -1;
};

inline constexpr int32_t history_event_type_hist_figure_died = 3;
struct history_event_hist_figure_diedst : history_eventst {
    int32_t get_type() const override { return history_event_type_hist_figure_died; }
    int32_t victim_hf = -1;
    int32_t slayer_hf = -1;
    int16_t slayer_race = -1;
    int16_t slayer_caste = -1;
    history_death_itemst weapon;   // what the victim was last hit with
    history_death_itemst launcher; // what launched it
    int16_t death_cause = -1;
    // Where the death happened and whether the slayer's figure still lived.
    int32_t site_id = -1;
    int32_t region_id = -1;
    bool slayer_alive = false;
};

// A masterwork lost: its creation event, where and when.
struct history_event_masterpiece_lostst : history_eventst {
    int32_t creation_event = -1;
    int32_t site_id = -1;

    // Takes the next event id and enters the world's event list; null when
    // the id is already taken there.
    static history_event_masterpiece_lostst *create();
    // Stand-in: the event code's relation bookkeeping; nothing until then.
    void apply_relations() {}
};
