#pragma once
// Encounters between two units that spend time together: relatives talk;
// others keep a record of each other and may become friends, hold a grudge,
// fall in love and marry.

#include <cstdint>

#include "units/units_fwd.h"

struct unit_relation_recordst;

// Unit link slots.
inline constexpr int32_t unit_link_spouse = 1;
inline constexpr int32_t unit_link_mother = 2;
inline constexpr int32_t unit_link_father = 3;
inline constexpr int32_t unit_link_lover = 9;

// Thought kinds.
inline constexpr int32_t unit_thought_talked = 165;
inline constexpr int32_t unit_thought_made_friend = 122;
inline constexpr int32_t unit_thought_formed_grudge = 123;
inline constexpr int32_t unit_thought_fell_in_love = 12;
inline constexpr int32_t unit_thought_married = 160;
inline constexpr int32_t unit_thought_argued = 212;
inline constexpr int32_t unit_thought_pillar_of_society = 172;
inline constexpr int32_t unit_thought_complained = 25;
inline constexpr int32_t unit_thought_heard_complaint = 26;

// Meetings needed for love and marriage.
inline constexpr int32_t unit_meetings_for_friendship = 15;
inline constexpr int32_t unit_meetings_for_love = 30;
inline constexpr int32_t unit_meetings_for_marriage = 50;

// First flag word: the unit has a complaint to voice.
inline constexpr uint32_t unit_flag1_has_complaint = 0x4;

void unit_pair_encounter(unitst &a, unitst &b);
// Nothing happens when any of the four is missing.
void unit_relationship_step(unitst *a, unit_relation_recordst *ra, unitst *b, unit_relation_recordst *rb);

// The unit's record about the figure; null when none.
unit_relation_recordst *unit_find_relation_record(unitst &unit, int32_t figure_id);
