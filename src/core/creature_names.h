#pragma once
// Creature and caste names and adjectives, the pronouns of a sex, and the
// description page of a unit.

#include <cstdint>
#include <string>

struct unitst;

// Replaces out with the name of the caste, singular or plural; caste -1, or a
// caste without a name of its own, gives the creature's name. A race outside
// the creature raws leaves out empty.
void creature_caste_name(int16_t race, std::string &out, bool plural, int16_t caste);
// The same with the adjectives.
void creature_caste_adjective(int16_t race, std::string &out, int16_t caste);

// Sex codes: 0 female, 1 male, anything else neuter. Each replaces out.
void pronoun_subject(uint8_t sex, std::string &out, bool capitalise);
void pronoun_object(uint8_t sex, std::string &out);
void pronoun_possessive(uint8_t sex, std::string &out, bool capitalise);

// Appends one line of the arena's active syndrome list: name, phases and the
// time they take in seconds (72 a tick).
void unit_description_syndrome_line(std::string &out, const std::string &syndrome_name, int32_t ticks);
// Replaces out with the markup text of the unit's description page: the
// caste's description, its looks or its ghostly nature.
void unit_description_markup(const unitst &unit, std::string &out);
// Opens the description page of the unit (colony mode only); citizens who can
// speak get the unit screen instead, with the two values passed on.
void unit_show_description(unitst &unit, int32_t value_a, int32_t value_b);
