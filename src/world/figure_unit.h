#pragma once
// A figure's unit on and off the local map: loading it from its unit chunk or
// building it from the figure, equipping it, and the figure leaving the map
// in an army.

#include <cstdint>

#include "core/save_helpers.h"
#include "units/units_fwd.h"

struct nemesisst;
struct itemst;

// What a new unit takes from its figure.
struct unit_creation_specst {
    int16_t profession = -1;
    int16_t race = -1;
    int16_t caste = -1;
    uint32_t orientation_flags = 0;
    int32_t birth_year = -1;
    int32_t birth_time = -1;
    int32_t age_frozen_year = -1;
    int32_t age_frozen_time = -1;
    int32_t unaged_years = 0;
    int32_t unaged_time = 0;
    int32_t lifespan_end_year = -1;
    int32_t lifespan_end_time = -1;
    int32_t death_year = -1;
    int32_t death_time = -1;
    language_namest name;
    int32_t civ_id = -1;

    void destroy() { name.clear(); }
};

// Afterwards the record's unit is in memory (read from its chunk or built
// anew) and up to date with the figure, or the program has ended with
// "Nemesis Unit Load Failed".
void nemesis_ensure_unit_loaded(nemesisst &nemesis);

// Deletes the unit through the world's unit list, after clearing every
// nemesis record's pointer to it and the borrowed unit lists. A unit the list
// does not hold (or null) is left to its owner.
void unit_delete(unitst *unit);

// Takes an item (and what it contains) out of the local map's lists and
// clears its map flags, for goods that leave with a figure.
void item_strip_for_leaving_map(itemst &item);

// Flags the strip clears.
inline constexpr uint32_t item_strip_flags1 = 0x02481E23u;
inline constexpr uint32_t item_strip_flags2 = 0x8u;
inline constexpr uint32_t item_flag1_container = 0x40u; // holds other items
