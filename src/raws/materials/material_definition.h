#pragma once
// A material definition of a creature, plant or inorganic.
// Stand-in: only the id that lookups and the raw writers compare; the material
// definitions of the materials code replace it with the full record.

#include <string>

struct material_definitionst {
    std::string id; // the material's token within its creature or plant
};
