#pragma once
// Stand-in: records of the world area that the world object owns before their
// own code exists. Each is replaced by its real header (scales, interaction
// instances and the world generator's working state) when that code is built.

#include <cstdint>
#include <vector>

struct scalest {
    int32_t id = -1;
};
class compressed_filest;
struct interaction_instancest {
    int32_t id = -1;
    std::vector<int32_t> affected_unit_ids; // ascending, no duplicates
    // The saved form of an instance
    int32_t interaction_id = -1; // index of its interaction raw
    int32_t extra_a = -1, extra_b = -1;
    // id, interaction_id, the two extra fields, then affected_unit_ids as a count and ids (4 bytes each).
    void read_save(compressed_filest &file);
};
struct world_gen_statest {};
