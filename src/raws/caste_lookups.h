#pragma once
// Guarded lookups of a creature caste's data: null or 0 for a race or caste
// outside the raws instead of failing.

#include <cstdint>

struct caste_rawst;
struct caste_bodyst;
struct creature_raw_listst;

caste_rawst *get_caste_raw(const creature_raw_listst &raws, int16_t race, int16_t caste);
// Entry n (0-25) of the caste's value table; 0 for anything out of range.
int16_t caste_get_misc_value(const creature_raw_listst &raws, int16_t race, int16_t caste, int32_t n);
caste_bodyst *caste_get_body_info(const creature_raw_listst &raws, int16_t race, int16_t caste);
