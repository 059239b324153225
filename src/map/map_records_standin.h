#pragma once
// Stand-in: records of the loaded local map that the world object owns before
// the map-object, effect and projectile code exists; each is replaced
// by its real header then.

#include <cstdint>
#include <vector>

#include "items/coin_batch.h"

struct effect_recordst {
    int32_t id = -1;
};
struct flow_guidest {
    int32_t id = -1;
    virtual ~flow_guidest() = default;
};
struct itemst;
struct projst {
    int32_t id = -1;
    virtual ~projst() = default;
    // An item projectile (kind 0) with its item, flag byte and square.
    int16_t kind = -1;
    itemst *item = nullptr; // borrowed
    uint8_t flags = 0;      // 0x20: not shown
    int16_t x = -30000, y = -30000, z = -30000;
};

// Stand-in: the colony's burrow record (id and the blocks its masks touch,
// in global block coordinates), until the colony code brings its own.
struct burrowst {
    int32_t id = -1;
    std::vector<int32_t> block_x;
    std::vector<int32_t> block_y;
    std::vector<int32_t> block_z;
};
