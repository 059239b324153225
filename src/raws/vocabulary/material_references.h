#pragma once
// Material values read from raw tokens.

#include <cstdint>
#include <string>

// What a strength or strain field holds when the raws write "NONE".
constexpr int32_t material_strength_none = -71534568;

// Yield and fracture fields ("BENDING_YIELD", "SHEAR_FRACTURE" ...): "NONE",
// or a decimal number held to 1-100000000 (no digits read as 0, so 1).
int32_t material_stress_value(const std::string &token);
// Strain-at-yield fields: the same, held to 0-100000000.
int32_t material_strain_value(const std::string &token);
