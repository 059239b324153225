#pragma once
// Forward declarations of the item records.

#include <cstdint>

struct itemst;
struct item_weightst;

// Flag word of an item: the cached total weight is up to date.
inline constexpr uint32_t item_flag_weight_valid = 1u << 29;
