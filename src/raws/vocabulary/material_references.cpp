#include "raws/vocabulary/material_references.h"

#include <algorithm>

#include "core/string_helpers.h"

namespace {

constexpr int32_t material_references_value_cap = 100000000;

} // namespace

int32_t material_stress_value(const std::string &token) {
    if (token == "NONE")
        return material_strength_none;
    return std::clamp(string_to_int(token), 1, material_references_value_cap);
}

int32_t material_strain_value(const std::string &token) {
    if (token == "NONE")
        return material_strength_none;
    return std::clamp(string_to_int(token), 0, material_references_value_cap);
}
