#pragma once
// Worn sizes fitted to bodies. The equipment queries themselves are members
// of itemst (item.h).

#include <cstdint>

struct itemst;

// Entries of a caste's body fit table (caste_rawst::wear_sizes): 16 body
// armour (lower step + 4 x upper step), 4 legwear, the head, 4 shields,
// 4 footwear, 4 handwear.
inline constexpr int32_t body_fit_entry_count = 33;

// The caste's fit entry; 1000 when the race, the caste or the entry is out of range.
int32_t body_fit_lookup(int32_t race, int32_t caste, int32_t entry);
// The size of one worn item fitted to its maker's first caste; 600 without a definition.
int32_t item_worn_base_size(const itemst &item);
