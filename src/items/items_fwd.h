#pragma once
// Forward declarations of the item records.

#include <cstdint>

struct itemst;
struct item_weightst;
struct item_actualst;
struct item_craftedst;
struct item_constructedst;
struct item_woodst;
struct item_seedsst;

// Item type codes the shared helpers name.
inline constexpr int16_t item_type_wood = 5;
inline constexpr int16_t item_type_seeds = 52;
inline constexpr int16_t item_type_drink = 68;

// Flag word of an item: the cached total weight is up to date.
inline constexpr uint32_t item_flag_weight_valid = 1u << 29;
