#pragma once
// A unit's wounds and its active syndromes: the records syndrome effects write
// into. A syndrome's effects share one wound on the unit; its whole-body values
// and its effect record are rebuilt on every pass of the syndrome update.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "units/unit_records.h"
#include "units/units_fwd.h"

class compressed_filest;

// One body part and tissue layer that a wound touches.
struct wound_partst {
    int32_t global_layer_id = -1;
    int16_t body_part = -1;
    int16_t layer = -1;
    int32_t contact_area = 1; // 1 for a part a blow made; -1 for one a syndrome made
    int16_t weight = 0;
    int32_t bleeding = 0;
    int32_t pain = 0;
    int32_t paralysis = 0;
    int32_t numbness = 0;
    int32_t swelling = 0;
    int32_t impairment = 0;
    // Copied from the current values at the start of each syndrome pass.
    int32_t prev_paralysis = 0;
    int32_t prev_numbness = 0;
    int32_t prev_impairment = 0;
    // Parallel; sorted by kind.
    std::vector<int16_t> condition_kinds;
    std::vector<int16_t> condition_levels;
    std::vector<int16_t> condition_max_levels;
    int32_t last_value = -1;
    // What the look-at description reads of a blow's mark.
    // Stand-in: the combat code's wound entry names and fills these.
    int32_t flags = 0;        // 0x4 cut, 0x100008 dent, 0x8000 spilled, 0x10000000 compound fracture
    uint8_t extra_flags = 0;  // 0x4 gelded
    int16_t mark_size = 0;
    int16_t mark_curve = 0;   // below 50 straight
    int32_t dent = 0;
    std::vector<int16_t> surface_damage_kinds; // 0-9, parallel to the amounts
    std::vector<int16_t> surface_damage_amounts;
    int16_t breach = 0;       // how far the layer is broken through; above 99 fully
    int32_t exit_layer = -1;  // the layer the blow left by
    int32_t butchered = 0;
};

// Wound part condition kinds that syndromes raise.
inline constexpr int16_t wound_condition_bruising = 0;
inline constexpr int16_t wound_condition_necrosis = 8;
inline constexpr int16_t wound_condition_blisters = 9;

// Sense flag of the effect record.
inline constexpr int32_t wound_effect_sense_creature_class = 0x1;

// What one syndrome's effects add up to on its unit in the current pass.
struct wound_effectsst {
    int32_t effect_flags = 0; // sense flags
    uint32_t added_flags_a = 0;
    uint32_t removed_flags_a = 0;
    uint32_t added_flags_b = 0;
    uint32_t removed_flags_b = 0;
    bool has_display_name = false;
    std::array<std::string, 3> display_name;
    std::array<uint8_t, 4> display_tile{}; // tile (0: none), foreground, background, brightness
    std::array<uint8_t, 4> flash_tile{};
    int32_t flash_period = 0;
    int32_t flash_time = 0;
    int32_t speed_add = 0;
    int32_t speed_percent = 100;
    std::unique_ptr<attribute_changest> attribute_changes;                      // null until an attribute effect acts
    std::unique_ptr<std::array<int16_t, personality_facet_count>> facet_changes; // null until made
    int32_t skill_roll_percent = 100;
    int32_t erratic_behavior = 0; // 0-100, only raised
    // Granted interaction effects: effect ids ascending, and for each the
    // pass in which it was last granted (int_map_set).
    std::vector<int32_t> interactions;
    std::vector<int32_t> interaction_keys;
    int32_t interaction_key = 0; // the current pass, advanced by the syndrome update
    int32_t transform_race = -1;
    int32_t transform_caste = -1;
    std::vector<int32_t> appearance_percents;    // one per body appearance modifier of the caste
    std::vector<int32_t> bp_appearance_percents; // one per body-part modifier slot of the caste

    wound_effectsst() = default;
    wound_effectsst(const wound_effectsst &other) { *this = other; }
    wound_effectsst &operator=(const wound_effectsst &other);

    bool write_save(compressed_filest &file) const;
    // The facet array and erratic_behavior are stored from version 1497.
    bool read_save(compressed_filest &file, int32_t version);
};

// The save version from which a wound effect record stores its facet changes.
inline constexpr int32_t wound_effects_facets_version = 1497;

// Nothing set: no flags, no display, neutral changes, no granted interaction
// of the current pass, no transformation, no appearance percents.
bool wound_effect_is_neutral(const wound_effectsst &record);

// Marks key as granted in the current pass: a present key takes the current
// value, a new one is inserted in key order with it. The key -1 names no
// effect and is never stored.
void int_map_set(std::vector<int32_t> &keys, std::vector<int32_t> &values, int32_t current, int32_t key);

struct unit_woundst {
    int32_t id = -1;
    std::vector<std::unique_ptr<wound_partst>> parts; // sorted by global_layer_id
    int32_t syndrome_id = -1;                         // the syndrome whose effects it carries
    // Whole-body values, cleared at the start of each syndrome pass.
    int32_t pain = 0;
    int32_t nausea = 0;
    int32_t dizziness = 0;
    int32_t paralysis = 0;
    int32_t numbness = 0;
    int32_t fever = 0;
    int32_t prev_paralysis = 0;
    int32_t prev_numbness = 0;
    std::unique_ptr<wound_effectsst> effects; // null until an effect needs it

    wound_partst *find_part(int32_t global_layer_id) const;
    // The part of that layer, made and inserted in order when missing.
    wound_partst &ensure_part(int32_t global_layer_id, int16_t body_part, int16_t layer);
    wound_effectsst &ensure_effects();
};

// Bits of unit_syndromest::care_flags.
inline constexpr uint32_t unit_syndrome_care_serious = 0x1;
inline constexpr uint32_t unit_syndrome_care_mild = 0x2;

// One syndrome active on a unit.
struct unit_syndromest {
    int32_t syndrome = -1; // the syndrome's id
    int32_t wound_id = -1; // -1 until a wound is made for it
    uint32_t care_flags = 0;
    std::vector<int32_t> source_ids; // sorted
    // The further words the unit save carries.
    int32_t start_year = -1;
    int32_t start_tick = -1;
    int16_t value16 = 0;
    std::vector<std::unique_ptr<unit_syndrome_symptomst>> symptoms;
    int32_t value32 = 0;
    std::vector<int32_t> ids;
};
