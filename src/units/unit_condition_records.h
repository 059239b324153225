#pragma once
// Small records of a unit's condition that interactions read and change: the
// reanimation record, body contaminants, the health record and the active
// syndromes.

#include <cstdint>
#include <string>
#include <vector>

struct caste_bodyst;

// What animation attaches to a unit; a unit with one counts as reanimated.
struct unit_reanimationst {
    int32_t kind = 0;         // 1 raised by an interaction
    int32_t effect_word = 0;  // the animating effect's reserved word
    int32_t instance_id = -1; // the interaction instance that raised it
    int32_t effect_index = -1;
    int32_t body_choice = 0; // 0 or 1
    int16_t first_intact_part = -1;
    std::string name;         // of the reanimated figure
    int32_t part_count_a = 0; // intact parts with body-part flag 0
    int32_t part_count_b = 0; // intact parts with body-part flag 9

    // Counts the intact parts of the body by the two body-part flags.
    void count_parts(const caste_bodyst &body, const std::vector<uint32_t> &part_states);
};

// Bit of a body-part state word: the part is missing.
inline constexpr uint32_t unit_part_missing = 0x2;
// Bits of a body-part state word left out of the intact-part counts.
inline constexpr uint32_t unit_part_uncounted = 0x200000;
// Bits 15-17 of a body-part state word: its grime level.
inline constexpr int32_t unit_part_grime_shift = 15;
inline constexpr uint32_t unit_part_grime_mask = 0x7u << unit_part_grime_shift;

// Stand-in: the unit condition code's contaminant record replaces this; only
// the fields cleaning reads.
struct unit_contaminantst {
    int16_t mat_type = -1;
    int32_t mat_index = -1;
    int16_t mat_state = 0;
    int16_t temperature = 0;
    int32_t amount = 0;
    int16_t flags = 0;
    int16_t body_part = -1;
    int16_t last_flags = 0; // bit 0: cleaning removes it
};

// Stand-in: the unit condition code's health record replaces this; only the
// care words cleaning clears.
struct unit_healthst {
    uint32_t care_flags = 0;         // 0x20 cleaning wanted
    std::vector<uint32_t> part_care; // one per body part; 0x4 cleaning wanted
};

// Stand-in: the unit condition code's active-syndrome record (onset, exposure
// count, per-effect states) replaces this; only the syndrome's id here.
struct unit_syndromest {
    int32_t type = -1; // the syndrome's id in the world's syndrome table
};

// Third flag word of a unit: a ghost.
inline constexpr uint32_t unit_flag3_ghost = 0x1000;
