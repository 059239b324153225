#pragma once
// Stand-in: records of the world area that the world object owns before their
// own code exists. Each is replaced by its real header (scales, interaction
// instances and the world generator's working state) when that code is built.

#include <cstdint>
#include <vector>

struct scalest {
    int32_t id = -1;
};
struct interaction_instancest {
    int32_t id = -1;
    std::vector<int32_t> affected_unit_ids; // ascending, no duplicates
};
struct world_gen_statest {};
