#pragma once
// A road, tunnel, bridge or wall that history laid across the world.

#include <cstdint>

// Stand-in: the id and kind only; the world-construction code replaces it
// with the polymorphic records (road, tunnel, bridge, wall) and their squares.
struct world_constructionst {
    virtual ~world_constructionst() = default;
    virtual int16_t get_type() const { return kind; }

    int32_t id = -1;
    int16_t kind = 0; // 0 road, 1 tunnel, 2 bridge, 3 wall
};
