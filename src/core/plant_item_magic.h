#pragma once
// Which seasons a plant grows in, the item-specific improvements an item may
// still receive, and the sentences describing an artifact's magic.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct itemst;

// Out[i]: the plant has the season flag i (0 spring ... 3 winter); all false
// for an index outside the plant raws.
void plant_growing_seasons(int16_t plant, std::array<bool, 4> &out);

// Replaces the lists with the item-specific improvements (0 handle, 1
// rollers) the item may still get, each with its weight; the class weight is always 256.
void item_specific_improvement_options(const itemst &item, std::vector<int16_t> &options, std::vector<int16_t> &weights,
                                       int16_t &class_weight);
// The same from the item's type and the item-specific types of the
// item-specific improvements it has.
void item_specific_improvement_options_for(int16_t item_type, const std::vector<int32_t> &specific_types,
                                           std::vector<int16_t> &options, std::vector<int16_t> &weights,
                                           int16_t &class_weight);

// One magic of an item; bit 0 of flags hides it.
struct item_magicst {
    int16_t type = -1;
    int16_t power = 0;
    int32_t flags = 0;
};
// Appends the sentence of the magic and two blanks (only the blanks for an
// unknown type).
void artifact_magic_description(std::string &out, const item_magicst &magic);
