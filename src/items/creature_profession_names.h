#pragma once
// A creature's own words for professions (creature-wide PROFESSION_NAME).

#include <cstdint>
#include <string>

struct creature_raw_listst;

// Stand-in: the least form (the creature's own table) until the item code's
// profession naming replaces both.
// True when the creature has a non-empty singular name for the profession;
// false for a race or profession (0-128) out of range.
bool creature_raw_has_profession_name(const creature_raw_listst &list, int16_t race, int16_t profession);
// Copies the singular or plural name, upper-casing a first a-z when asked;
// false for a race or profession out of range.
bool creature_raw_get_profession_name(const creature_raw_listst &list, std::string &out, int16_t race,
                                      int16_t profession, bool plural, bool capitalise);
