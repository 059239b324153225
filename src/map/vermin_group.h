#pragma once
// What vermin groups ask of their creature raws, and the draws of population
// and cluster sizes. The group record and its lists are in map/map_object.h;
// its member operations are defined in vermin_group.cpp.

#include <cstdint>
#include <string>

// Ticks between two moves of a group of the caste: the first gait of the
// fly, swim, walk, crawl and climb kinds the caste uses gives speed / 100 + 1;
// 30 for a caste without one or out of range.
int32_t vermin_move_period(int16_t race, int16_t caste);

// Whether a creature of the caste could be caught, leaving out the meat test
// of vermin_groupst::is_catchable. True for an out-of-range race.
bool vermin_caste_is_catchable(int16_t race, int16_t caste);

// One try of a creature kept in a container of the material to get out.
bool vermin_escapes_container(int16_t race, int16_t caste, int16_t material_type, int32_t material_index);
// Replaces out with how it got out: "burned", "flown" or its gnawing verb.
void vermin_escape_verb(int16_t race, int16_t caste, std::string &out);

// Chance per 1000 that a gnawing creature gets through the material.
int32_t material_gnaw_chance(int16_t material_type, int32_t material_index);

// Uniform between the race's population-number (cluster-number) minimum and
// maximum; 0 for an out-of-range race.
int32_t creature_random_population_number(int16_t race);
int32_t creature_random_cluster(int16_t race);

// Frees every vermin colony at the square; a colony missing from the list of
// all vermin stays and is logged.
void remove_vermin_colony(int16_t x, int16_t y, int16_t z);
