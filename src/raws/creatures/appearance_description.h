#pragma once
// Working records of a creature's appearance description: the notable
// features grouped into one sentence each, the scars those sentences tell,
// and the summary of a body part's fresh wounds. Built, told and dropped
// within one description.

#include <cstdint>
#include <memory>
#include <vector>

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
