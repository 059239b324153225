#pragma once
// Small records of a unit's condition that interactions read and change: the
// reanimation record and the health record.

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

// Stand-in: the unit condition code's health record replaces this; only the
// care words cleaning clears.
struct unit_healthst {
    uint32_t care_flags = 0;         // 0x20 cleaning wanted
    std::vector<uint32_t> part_care; // one per body part; 0x4 cleaning wanted
};
