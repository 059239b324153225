#pragma once
// The small records a unit and its minds embed or own. Each is a plain value
// record; the unit save reads and writes them field by field.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/coords.h"
#include "units/heat_change.h"
#include "units/unit_attribute.h"

class compressed_filest;
struct itemst;

// A map tile; -30000 in every coordinate means none.
struct unit_posst {
    int16_t x = coord_unset;
    int16_t y = coord_unset;
    int16_t z = coord_unset;
};

// The steps of a path, one list per coordinate.
struct unit_path_stepsst {
    std::vector<int16_t> x;
    std::vector<int16_t> y;
    std::vector<int16_t> z;
};

// An entry of specific_refs: a typed pointer to a record the unit takes part in.
struct unit_specific_refst {
    int32_t type = -1; // 4 a meeting record, 13 a screen
    void *object = nullptr; // borrowed
};
inline constexpr int32_t specific_ref_meeting = 4;
inline constexpr int32_t specific_ref_screen = 13;

struct unit_list_blockst {
    int16_t value = 0;
    std::vector<int32_t> list_a;
    std::array<std::vector<int32_t>, 4> lists_b;
    int32_t count = 0;
    std::vector<int32_t> list_c;
    std::vector<int32_t> list_d;
};

// A sorted key list with a stamp and a count per key; marking refreshes the stamp.
struct keyed_stamp_tablest {
    std::vector<int32_t> keys; // sorted
    std::vector<int32_t> stamps;
    std::vector<int32_t> counts;
    int32_t current_stamp = 0;
    std::vector<int32_t> extra_a;
    std::vector<int32_t> extra_b;

    void mark(int32_t key);
};

struct body_part_temperaturest {
    uint16_t temperature = 10050;
    uint16_t fraction = 0;

    // Moves the temperature toward the target by its distance times k, less
    // insulation; false when it is within 1 or nothing moves.
    bool approach(int32_t target, int32_t heat_capacity, int32_t insulation, int32_t k);
    // Warms by 30 toward a higher target, cools by 30 less insulation toward a lower one.
    bool approach_fixed(int32_t heat_capacity, int32_t insulation, int32_t target);
};

// Percentages (neutral 100) and addends (neutral 0) for the six physical and
// thirteen mental attributes.
inline constexpr int32_t attribute_physical_count = 6;
inline constexpr int32_t attribute_mental_count = 13;
struct attribute_changest {
    std::array<int32_t, attribute_physical_count> physical_percent{100, 100, 100, 100, 100, 100};
    std::array<int32_t, attribute_physical_count> physical_add{};
    std::array<int32_t, attribute_mental_count> mental_percent{100, 100, 100, 100, 100, 100, 100,
                                                               100, 100, 100, 100, 100, 100};
    std::array<int32_t, attribute_mental_count> mental_add{};

    // Percentages multiply (x B / 100), addends add.
    void combine(const attribute_changest &b);
    bool is_neutral() const;
    // Percentage and addend of each attribute in turn, physical then mental.
    bool write_save(compressed_filest &file) const;
    bool read_save(compressed_filest &file);
};

// The ghost record: 40 bytes saved.
struct unit_ghost_infost {
    int16_t kind = 0;
    int16_t kind_at_rising = 0;
    int16_t action = -1;
    int32_t target_id = -1;
    unit_posst target_pos;
    int32_t rest_timer = 403200;
    int32_t deed_ticks = 0;
    int32_t flags = 0;
    std::array<int32_t, 3> death_pos{-1000000, -1000000, -1000000};
};

// One item a unit holds, wears, wields or carries: the item, how and where
// it is held, and two words the unit code keeps. Saved by the item's id
// (unit_inventory_item.cpp, where it is also named unit_inventory_itemst).
struct inventory_entryst {
    itemst *item = nullptr; // borrowed
    int16_t mode = 0;       // 0 hauled, 1 weapon, 8 sewn in ...
    int16_t body_part = -1;
    int32_t seed = 0;       // 0 when taken; a drawn number for mode 8
    int32_t wound_id = -1;  // -1 when taken

    // The saved form, 13 bytes without an item and 17 with one.
    bool write_save(compressed_filest &file) const;
    // An id that names no item leaves the item null and logs a line.
    bool read_save(compressed_filest &file);
};

// A skill of a mind: the rating, its cap, experience and the use counters.
struct unit_skillst {
    int16_t id = -1;
    int32_t rating = 0;
    int32_t rating_cap = 0;
    int32_t experience = 0;
    int32_t practice = 0;
    int32_t disuse = 0;
    int32_t counter_a = 0;
    int32_t counter_b = 0;

    // Experience a toward threshold b; nothing for b -1.
    void add_experience(int32_t amount, int32_t threshold);
};

// One like or dislike of a mind. Bit 0 of flags marks a like that counts.
struct unit_preferencest {
    int16_t type = 0;       // 0 material, 1 creature, 4 item type ...
    int32_t item_type = -1; // or the creature, plant ... the kind names; -1 any
    int32_t item_subtype = -1;
    int32_t mat_type = -1;
    int32_t mat_index = -1;
    int16_t mat_state = 0;
    uint8_t flags = 0;
    int32_t seed = 0;
};

struct unit_mind_aux10st {
    std::array<std::vector<std::array<int32_t, 3>>, 4> lists;
};

struct unit_demandst {
    std::array<int16_t, 5> values{};
    std::array<int32_t, 3> words{}; // the demand update raises words[1]
};

// Ties a held item to the unit; body_part indexes the unit's body.
struct unit_item_linkst {
    int32_t item_id = -1;
    int32_t body_part = -1;
    std::array<int32_t, 5> words{};
    int16_t value16 = 0;
    int8_t value8 = 0;
    int32_t value32 = 0;
};

struct unit_aux124st {
    int32_t a = 0;
    int16_t b = 0;
    int32_t c = 0;
};

// A wish from which a noble issues work mandates.
struct unit_mandate_wishst {
    int16_t kind = 0;
    int16_t type = -1;
    int16_t weight = 0;
};

struct unit_aux126st {
    int32_t a = 0;
    int32_t b = 0;
};

// What a unit ate (group 0) and drank (group 1), one entry per meal.
struct unit_consumption_logst {
    struct groupst {
        std::vector<int16_t> item_types, item_subtypes, mat_types;
        std::vector<int32_t> mat_indexes, years, ticks;
    };
    std::array<groupst, 2> groups;
};

struct unit_item_use_countst {
    int32_t item_id = -1;
    int32_t a = 0;
    int32_t b = 0;
    int32_t use_count = 0;
};

struct unit_aux158st {
    std::array<int32_t, 3> head{};
    std::array<int32_t, 9> values{};
};

struct unit_aux159st {
    int32_t a = 0;
    int32_t b = 0;
    int16_t c = 0;
    int32_t d = 0;
    int32_t e = 0;
    int32_t f = 0;
    int16_t g = 0;
    int32_t h = 0;
    std::vector<int32_t> first;  // parallel to second
    std::vector<int32_t> second;
    int32_t closing = 0;
};

struct unit_planst {
    std::array<std::vector<int32_t>, 4> lists;
};

struct unit_aux165st {
    std::vector<int32_t> a;
    std::vector<int32_t> b;
};

// A body form the unit has had through transformations.
struct unit_body_formst {
    int32_t race = -1;
    int32_t caste = -1;
    int16_t value16 = 0;
    std::array<unit_attributest, attribute_physical_count> physical_attrs{};
    int32_t size_percent = 100;
    std::vector<int32_t> appearance_modifiers;
    std::vector<int32_t> bp_modifiers;
    int32_t value_a = 0;
    std::vector<int16_t> style_types;
    std::array<std::vector<int32_t>, 4> style_lists;
    std::vector<uint8_t> gene_appearance; // the two-part gene record
    std::vector<int16_t> gene_colors;
    bool has_gene_appearance = false;
    bool has_gene_colors = false;
    std::vector<int32_t> color_choices;
    int32_t value_b = 0;
    int32_t value_c = 0;
};

// An incident the unit witnessed or learnt of.
struct unit_known_incidentst {
    int32_t incident_id = -1;
    int32_t detail = -1;
    int32_t flag = 0;
    int32_t year = -1;
    int32_t tick = -1;
    int32_t extra = 0;
};

// Why a visitor came: entries of nine words (kind, site, location ..., flags
// with bit 0 done), then the record's seven words (flags, deadline ...).
struct unit_visitor_entryst {
    int32_t kind = -1;
    int32_t site_id = -1;
    int32_t location_id = -1;
    std::array<int32_t, 3> words{-1, -1, -1};
    int32_t flags = 0;
    std::array<int32_t, 2> late_words{-1, -1}; // saved from version 1523
};
struct unit_visitor_infost {
    std::vector<std::unique_ptr<unit_visitor_entryst>> entries;
    int32_t flags = 0; // 0x2 expired
    int32_t deadline_year = -1;
    int32_t deadline_tick = -1;
    std::array<int32_t, 2> words{-1, -1};
    std::array<int32_t, 2> late_words{-1, -1}; // saved from version 1531
};

// The two display records of an override: glyph 0 means none.
struct unit_display_recordst {
    uint8_t glyph = 0;
    int8_t foreground = 4;
    int8_t background = 0;
    int8_t brightness = 0;
};

// One symptom entry of an active syndrome.
struct unit_syndrome_symptomst {
    std::array<int32_t, 3> values{};
    std::vector<int16_t> list16_a, list16_b;
    std::array<std::vector<int32_t>, 3> lists;
    int32_t value = 0;
};

// One side of a hold between two units (core/unit_grip.cpp).
inline constexpr uint8_t unit_grip_side_holder = 1;
inline constexpr uint8_t unit_grip_side_held = 255;
struct unit_gripst {
    int32_t other_unit_id = -1;
    int32_t own_part = -1;   // index into the unit's body parts; -1 none
    int32_t other_part = -1;
    int32_t unused_a = -1;
    int32_t unused_b = -1;
    int32_t own_item_id = -1; // what this unit grips with or by
    int32_t other_item_id = -1;
    int16_t kind = 0;         // 1 a grab
    uint8_t side = unit_grip_side_holder;
    int32_t unused_c = -1;
};
