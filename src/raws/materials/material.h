#pragma once
// A material definition of a creature, plant or inorganic.
// Stand-in: only the id and flags that lookups and the raw writers read; the material
// definitions of the materials code replace it with the full record.

#include <string>

#include "core/save_helpers.h"

struct materialst {
    std::string id;    // the material's token within its creature or plant
    flagarrayst flags; // material flags
};
