#pragma once
// Nemesis records for figures: binds a new record to an existing figure, or
// makes a new figure (caste, sex, orientation, birth and old age, name) and
// binds the record to it; on request makes the figure's unit at once and fits
// its profession, skills and personality to the figure's history.

#include <cstdint>

#include "history/history_fwd.h"

struct nemesisst;

// Professions and facets this code singles out.
inline constexpr int16_t nemesis_profession_engineer = 59;
inline constexpr int16_t nemesis_profession_doctor = 69;
inline constexpr int16_t nemesis_profession_recruit = 97;
inline constexpr int16_t nemesis_profession_thief = 101;
inline constexpr int16_t nemesis_profession_standard = 102;
inline constexpr int16_t nemesis_profession_monster_slayer = 106;
inline constexpr int16_t nemesis_profession_scout = 107;
inline constexpr int16_t nemesis_profession_beast_hunter = 108;
inline constexpr int16_t nemesis_profession_snatcher = 109;
inline constexpr int16_t nemesis_profession_mercenary = 110;
inline constexpr int32_t nemesis_facet_curious = 30;
inline constexpr int32_t nemesis_facet_excitement_seeking = 46;

// With an existing figure the race, profession, caste, naming entity,
// membership, population, cultural identity and breed arguments are not read.
// caste -1 picks one at random. Null only when the record cannot be filed.
nemesisst *nemesis_create_with_figure(int16_t race, int16_t profession, int16_t caste, entityst *naming_entity,
                                      historical_figurest *figure, bool make_unit, int32_t membership_entity_id,
                                      int32_t population_id, int32_t cultural_identity_id, int32_t breed_id);
