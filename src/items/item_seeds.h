#pragma once
// Seeds: a stack of one plant's seeds.

#include <cstdint>
#include <memory>

#include "items/item.h"

inline constexpr int16_t item_seeds_first_plant_material = 419;

struct item_seedsst : item_actualst {
    int16_t mat_type = item_seeds_first_plant_material;
    int32_t mat_index = 0;
    int32_t seed_value = 0; // carried through copies and saves; nothing here reads it
    int32_t seed_flags = 0; // set by the planting job from the planter

    using item_actualst::item_actualst;
    int16_t get_type() const override { return item_type_seeds; }
    // Stored sign-extended.
    void set_seed_flags(int16_t value) override { seed_flags = value; }
    bool write_save(compressed_filest &file) const override;
    bool read_save(compressed_filest &file, int32_t version) override;
    // A new stack with the same four fields, holding amount units moved off this one.
    std::unique_ptr<item_seedsst> clone(int32_t amount, bool flag);
};

// A new stack of one seed (it takes the next item id).
std::unique_ptr<item_seedsst> item_seed_new();
