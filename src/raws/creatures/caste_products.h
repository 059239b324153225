#pragma once
// What a caste's body gives beyond its tissues: secretions, extra butcher
// objects and force multipliers against materials.

#include <cstdint>
#include <string>
#include <vector>

struct caste_secretionst {};          // Stand-in: replaced by the caste material tokens.
struct caste_butcher_objectst {};     // Stand-in: replaced by the caste material tokens.
struct material_force_multiplierst {}; // Stand-in: replaced by the caste material tokens.
