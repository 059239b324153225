#pragma once
// Stand-in: records of the world area that the world object owns before their
// own code exists. Each is replaced by its real header (nemesis records,
// schedules, scales, interaction instances, unit chunks, the
// building and machine handlers and the world generator's working state) when
// that code is built.

#include <cstdint>
#include <memory>
#include <vector>

#include "buildings/building.h"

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
struct building_handlerst {
    std::vector<std::unique_ptr<buildingst>> all_buildings; // every building, by id; owning
};
struct machine_handlerst {};
struct world_gen_statest {};
