#pragma once
// Working records of a creature's appearance description: the notable
// features grouped into one sentence each, the scars those sentences tell,
// and the summary of a body part's fresh wounds. Built, told and dropped
// within one description.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct creature_rawst;
struct caste_rawst;
struct caste_bodyst;
struct unit_woundst;

enum appearance_description_kind : int16_t {
    DESCRIPTION_BUILD = 0,
    DESCRIPTION_BODY = 1,
    DESCRIPTION_PART = 2,
    DESCRIPTION_VOICE = 3,
    DESCRIPTION_FACE = 4,
};

// The largest mark left on one body part and how many marks it bears.
struct appearance_scarst {
    int32_t part = -1;
    int32_t flags = 0; // of the wound entry that left the largest mark
    int16_t size = 0;
    int32_t curve = 0; // below 50 straight
    int32_t count = 0;
};

// One sentence's worth of features; the builder sets the kind.
struct appearance_descriptionst {
    int16_t kind = DESCRIPTION_BUILD;
    std::vector<int32_t> bp_modifiers; // most notable first
    std::vector<int32_t> bp_scores;    // parallel
    std::vector<int32_t> body_modifiers;
    std::vector<int32_t> body_scores;
    std::vector<int32_t> color_modifiers;
    std::vector<int32_t> color_scores;
    std::vector<int32_t> style_slots;
    std::vector<int32_t> lost_parts;
    std::vector<int32_t> lost_layers;                      // parallel to lost_parts; -1 the whole part
    std::vector<std::unique_ptr<appearance_scarst>> scars; // sorted by part, one per part

    // A mark of size 0 or less, or on no part, is ignored. Otherwise the part's
    // scar counts one more mark and keeps the largest mark's flags and curve.
    void add_scar(int32_t part, int32_t flags, int16_t size, int32_t curve);
};

// The fresh wounds of one body part, summed.
struct appearance_wound_summaryst {
    int16_t part = -1;
    int32_t severity = 0;
    int32_t bleeding = 0;
    int32_t swelling = 0;
    int32_t damage = 0; // the largest surface damage
    int16_t damage_kind = -1;
    int32_t compound_fractures = 0;
    int32_t compound_layer = -1; // of the first compound fracture
    uint8_t mangled = 0;
    uint8_t spilled = 0;
    uint8_t gelded = 0;
    uint8_t broken = 0;
    uint8_t fractured = 0;
    uint8_t butchered = 0;
    int32_t opening_flags = 0;
    int32_t opening = 0; // the deepest opening in the outermost present layer
    int32_t dent = 0;    // the largest dent
};

// Sort order of wound summaries: the more severe first.
inline bool appearance_wound_summary_compare(const appearance_wound_summaryst &a, const appearance_wound_summaryst &b) {
    return a.severity > b.severity;
}

// One creature's looks as the description code sees them: its caste's
// definitions, its own appearance values, colours, hair styles, missing parts
// and wounds, and the records built from them. Filled, built from and dropped
// within one call of a client.
struct unit_appearance_contextst {
    const creature_rawst *creature_raw = nullptr; // null: nothing is described
    const caste_rawst *caste_raw = nullptr;       // null: nothing is described
    int32_t muscle = 0;                           // 0 as muscular as the caste's median
    int32_t fat = 0;                              // 0 as fat as the caste's usual
    std::vector<int32_t> body_modifier_values;    // per body modifier of the caste, 100 usual
    std::vector<int32_t> bp_modifier_values;      // per body-part modifier instance of the caste
    const caste_bodyst *body_plan = nullptr;      // null: nothing is described
    std::vector<int32_t> part_status;             // per part: 0x2 missing, 0x200000 mangled
    std::vector<int32_t> layer_status;            // per body-wide layer: 0x1 missing
    std::vector<int16_t> style_types;             // per style slot; -1 none
    std::vector<int32_t> style_civ_ids;
    std::vector<int32_t> style_ids;
    std::vector<int32_t> style_unit_ids;
    std::vector<int32_t> color_choices; // per colour modifier: index into its pattern list
    const std::vector<std::unique_ptr<unit_woundst>> *wounds = nullptr;
    int32_t age_days = 0; // 336 days a year
    int32_t race = -1;
    int16_t caste = -1;
    int8_t sex = -1; // 0 female, 1 male, else neither
    int16_t blood_mat_type = -1;
    int32_t blood_mat_index = -1;
    int16_t blood_mat_state = -1;
    std::vector<std::unique_ptr<appearance_wound_summaryst>> wound_summaries; // worst first
    std::vector<std::unique_ptr<appearance_descriptionst>> descriptions;      // in telling order
    std::vector<uint8_t> hidden_parts; // per part: 1 under a styled tissue shorter than 5

    // Picks the notable features, groups them into records, attaches hair
    // styles, missing parts and scars, and sums the fresh wounds per part.
    // Does nothing without a creature, a caste or a body.
    void build_descriptions();
    // Drops every record and wound summary; the other fields stay.
    void clear_descriptions();
    // The part's plural name when it stands for several, else its singular;
    // "body part" (or "body parts") without names or for a bad index.
    void body_part_name(int32_t part, std::string &out) const;
};
