#pragma once
// The questions the game asks about creatures and castes: biomes, speech,
// birth nouns, tiles and colours, castes about at this hour, blood and pus,
// conditions a caste can suffer. Race and caste are int16 indices; a bad one
// never fails, it gets the answer each operation states.

#include <cstdint>
#include <string>
#include <vector>

struct caste_rawst;
struct creature_raw_listst;
struct conversation_subjectst;
struct materialst;

// The creature carries the biome's flag; false for a bad race or biome.
bool creature_has_biome(const creature_raw_listst &list, int16_t race, int32_t biome);
// Only subterranean biome flags (42-44) and at least one of them.
bool creature_only_subterranean(const creature_raw_listst &list, int16_t race);
// Both sexes, or no caste with a lifespan (may draw once per caste until one
// has a lifespan); false for a bad race.
bool creature_population_persists(const creature_raw_listst &list, int16_t race);
// Appends the creature's speech file numbers for the sex (or any sex), then the
// caste's when the caste is valid; nothing for a bad race.
void creature_collect_speech_ids(const creature_raw_listst &list, int16_t race, int16_t caste, uint8_t sex,
                                 std::vector<const int32_t *> &out);
// The noun of a birth announcement for count newborns (caste -1: none).
void caste_birth_noun(const creature_raw_listst &list, std::string &out, int16_t race, int16_t caste, int32_t count,
                      bool plain_words_only);
// Replaces the tag read at position ("NUMBERED_NAME]") by the creature's name.
void replace_numbered_name(const creature_raw_listst &list, int16_t race, std::string &line, int32_t position,
                           const conversation_subjectst *subject);
// Race of a creature material reference (19-218 by race, 219-418 by figure); -1.
int32_t material_type_to_creature(const creature_raw_listst &list, int16_t type, int32_t index);
// The material and its position in the creature's list; null when either is out of range.
materialst *creature_material_from_reference(const creature_raw_listst &list, int16_t type, int32_t index,
                                             int32_t *local_index = nullptr);
// Display tile, blinking to the alternate; '?' for a bad race.
uint8_t caste_get_display_tile(const creature_raw_listst &list, int16_t race, int16_t caste, bool alternate,
                               bool soldier);
// '?' for a bad race.
uint8_t caste_get_glow_tile(const creature_raw_listst &list, int16_t race, int16_t caste);
// Screen colours of the creature (4, 4, bright for a bad race).
void caste_set_display_color(const creature_raw_listst &list, int16_t race, int16_t caste, uint8_t default_background);
// Screen colours of the remains; returns the brightness written.
uint8_t caste_set_remains_color(const creature_raw_listst &list, int16_t race, int16_t caste,
                                uint8_t default_background);
void caste_set_glow_color(const creature_raw_listst &list, int16_t race, int16_t caste);
// Appends caste indices, last caste first; flags of -1 are not tested.
void creature_collect_castes(const creature_raw_listst &list, int16_t race, std::vector<int16_t> &out, int32_t world_x,
                             bool skip_dormant, int32_t required_flag, int32_t forbidden_flag);
// Away this season or, in adventure mode, at this hour at world x.
bool caste_is_dormant_now(const caste_rawst &caste, int32_t world_x);
// Type -1 and the index and state untouched when the caste has none or is bad.
void caste_get_blood_material(const creature_raw_listst &list, int16_t race, int16_t caste, int16_t &type,
                              int32_t &index, int16_t &state);
void caste_get_pus_material(const creature_raw_listst &list, int16_t race, int16_t caste, int16_t &type, int32_t &index,
                            int16_t &state);
// Whether the caste can suffer condition code 31-38; true for other codes.
bool caste_condition_applies(const caste_rawst &caste, int16_t code);
// Sort comparison over pointers to record pointers: the larger second int32
// word first (-1), 0 when equal, 1 otherwise.
int compare_by_second_int_desc(const void *a, const void *b);

