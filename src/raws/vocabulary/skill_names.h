#pragma once
// Fixed facts about the 135 skills: display names, level names, the noun for a
// practitioner (which a creature's own profession words may replace), the
// attributes that govern each skill, the skills a position responsibility calls
// for and the skill each combat training slot trains.

#include <cstdint>
#include <string>

struct creature_raw_listst;

inline constexpr int32_t skill_count = 135;

// Replace out; a skill outside 0-134 leaves it empty.
void skill_name(std::string &out, int16_t skill);
// 0 "Dabbling" to 14 "Grand Master"; anything else "Legendary".
void skill_level_name(std::string &out, int32_t level);
// The caste's (or creature's) own word for the skill's profession, capitalised,
// when it has one; otherwise the table's noun.
void skill_practitioner_name(const creature_raw_listst &list, std::string &out, int16_t skill, int16_t race,
                             int16_t caste);
// -1 when the skill has no profession or is out of range.
int16_t skill_to_profession(int16_t skill);
// Physical attributes 0-5 and mental 0-12 in order, -1 past the listed ones
// (all six -1 out of range).
void skill_governing_attributes(int16_t skill, int32_t &physical1, int32_t &physical2, int32_t &physical3,
                                int32_t &mental1, int32_t &mental2, int32_t &mental3);
// Sets (never clears) the flags of the skills the responsibility calls for.
void responsibility_skills(int16_t responsibility, uint8_t (&skill_flags)[skill_count]);
// Slots 0-21 and 22-43 run over the same 22 skills; 44-46 are extra; else -1.
int16_t combat_training_slot_skill(int16_t slot);
