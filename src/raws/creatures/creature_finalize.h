#pragma once
// Finishing the creatures once every raw file is read: the token strings that
// name other definitions become numbers, castes get their game-wide numbers,
// bodies and the values the game reads instead of recomputing them are worked
// out, and the alphabetical list is rebuilt.

#include <cstdint>

struct creature_raw_listst;
struct creature_rawst;

// Finalises the races from first while below end and below the number of
// creatures, then rebuilds the alphabetical list. A first of 0 starts the
// global caste numbering afresh.
void creature_raws_finalize_range(creature_raw_listst &list, int32_t first, int32_t end);
// Finalises one creature; race is its index in the list's `all`.
void creature_finalize(creature_raw_listst &list, creature_rawst &creature, int16_t race);
// The order of the alphabetical list: null first, then the sort keys byte by
// byte. -1, 0 or 1.
int32_t creature_alphabetical_compare(const creature_rawst *a, const creature_rawst *b);
