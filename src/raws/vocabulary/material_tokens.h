#pragma once
// The material index that follows a built-in material type in raw text (an
// inorganic's token, or a kind of coal), and the inclusion type of a mineral
// in its host stone.

#include <cstdint>
#include <string>

// Material types of token_to_builtin_material_type that take an index here.
constexpr int16_t builtin_material_type_inorganic = 0;
constexpr int16_t builtin_material_type_coal = 7;

// Inorganic (type 0): the index in the world's inorganic raws, found from the
// last; "USE_LAVA_STONE" picks a random inorganic that carries LAVA. Coal
// (type 7): COKE 0, CHARCOAL 1. -1 otherwise: "NO_MATGLOSS" (and "NONE" for
// inorganics) silently, other misses with an "Unrecognized Inorganic Token: "
// or "Unrecognized Coal Token: " line; any other type silently.
int32_t token_to_builtin_material_index(int16_t type, const std::string &token);

// VEIN 1, CLUSTER 2, CLUSTER_SMALL 3, CLUSTER_ONE 4; -1 with an
// "Unrecognized Inclusion Type Token: " line.
int32_t token_to_inclusion_type(const std::string &token);
