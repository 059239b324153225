#pragma once
// Guarded lookups of a creature caste's data: null or 0 for a race or caste
// outside the raws instead of failing.

#include <cstdint>

struct caste_rawst;
struct caste_bodyst;
struct creature_raw_listst;
struct historical_figurest;

caste_rawst *get_caste_raw(const creature_raw_listst &raws, int16_t race, int16_t caste);
// Entry n (0-25) of the caste's value table; 0 for anything out of range.
int16_t caste_get_misc_value(const creature_raw_listst &raws, int16_t race, int16_t caste, int32_t n);
caste_bodyst *caste_get_body_info(const creature_raw_listst &raws, int16_t race, int16_t caste);

// The caste's threat rating: 0 for a race or caste out of range; the stored
// rating (int_values slot 11) when no figure is given, a (as int16) is -1 and
// the low 16 bits of c are 0; otherwise caste_threat_rating against target
// race a, target caste b (each as int16) and target flags c.
int32_t caste_combat_value(const creature_raw_listst &raws, int16_t race, int16_t caste,
                           const historical_figurest *figure, int32_t a, int32_t b, int32_t c);
