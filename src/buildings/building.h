#pragma once
// A building on the local map.
// Stand-in: only the id that references to a building save; the buildings
// subsystem replaces it with the building class family.

#include <cstdint>

struct buildingst {
    int32_t id = -1;
    virtual ~buildingst() = default;
};
