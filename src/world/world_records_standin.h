#pragma once
// Stand-in: records of the world area that the world object owns before their
// own code exists. Each is replaced by its real header (nemesis records,
// schedules, scales, interaction instances, unit chunks and the world
// generator's working state) when that code is built.

#include <cstdint>

struct nemesisst {
    int32_t id = -1;
};
struct schedulest {
    int32_t id = -1;
};
struct scalest {
    int32_t id = -1;
};
struct interaction_instancest {
    int32_t id = -1;
};
struct unit_chunkst {
    int32_t id = -1;
};
struct world_gen_statest {};
