#pragma once
// The individual traits a caste leaves open, drawn for each new creature:
// caste, orientation, birth and death dates, attributes, personality facets
// and habits. Every draw comes from the one generator stack in a fixed order,
// so one seed always makes the same creatures.

#include <array>
#include <cstdint>
#include <vector>

#include "units/units_fwd.h"

struct creature_raw_listst;
struct unit_attributest;

// Stand-in: the world object's game state global replaces this; 4 while the
// object-testing arena runs.
extern int32_t game_state;

inline constexpr int32_t caste_sex_filter_any = -2;
inline constexpr int16_t caste_age_class_adult = 102;
inline constexpr int16_t caste_age_class_child = 103;
inline constexpr int16_t caste_age_class_baby = 104;

// A caste by the race's population ratios, kept to castes of the filter's sex
// and with the caste flag when either is given; a filter that matches nothing
// falls back to all castes. Caste -1 and sex 255 when the race is bad or no
// caste can be chosen.
void caste_pick_random(const creature_raw_listst &list, int16_t race, int16_t &caste, uint8_t &sex,
                       int32_t sex_filter = caste_sex_filter_any, int32_t caste_flag = -1);
// Orientation bits 2, 4 (towards males) and 8, 16 (towards females); 0 for a bad index.
void caste_roll_orientation(const creature_raw_listst &list, int16_t race, int16_t caste, uint32_t &flags);
// Death from old age counted from a base date (base tick -1: the drawn tick
// alone); -1 and -1 for a caste without a lifespan.
void caste_roll_lifespan_end(const creature_raw_listst &list, int32_t &death_year, int32_t &death_tick,
                             int32_t base_year, int32_t base_tick, int16_t race, int16_t caste);
// A birth date for a creature that already exists at the given age class
// (baby, child, anything else adult), and its death from old age.
void caste_roll_lifespan_end_range(const creature_raw_listst &list, int32_t &death_year, int32_t &death_tick,
                                   int32_t &birth_year, int32_t &birth_tick, int16_t race, int16_t caste,
                                   int16_t age_class);
// Physical attributes 0-5, mental 0-12; nothing for a bad index.
void caste_roll_attribute(const creature_raw_listst &list, int16_t race, int16_t caste, int32_t attribute, bool mental,
                          unit_attributest &out);
void caste_roll_personality_facets(const creature_raw_listst &list, int16_t race, int16_t caste,
                                   std::array<int16_t, personality_facet_count> &facets);
// Adds habit kinds to the sorted vector.
void caste_roll_habits(const creature_raw_listst &list, int16_t race, int16_t caste, std::vector<int16_t> &habits);

// The seven-point range roll of a draw 0-11999, rising through each band.
int32_t caste_range_roll(const std::array<int32_t, 7> &points, int32_t draw);

// The draw forms every creature roll uses: the generator's word modulo
// 2147483647, and a value below a bound (0 without a draw for a bound of 1 or
// less, which only bad raws give).
inline constexpr uint32_t creature_roll_word_modulus = 2147483647u;
uint32_t creature_roll_word();
int32_t creature_roll_below(int64_t bound);
