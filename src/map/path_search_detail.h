#pragma once
// Inline pieces of the path searches (map/path_search.cpp, map/path_track.cpp):
// the heap operations, the step cost and one relaxation, on blocks the caller
// has already looked up.

#include <cstdint>
#include <vector>

#include "map/map_block.h"
#include "map/map_scratch.h"
#include "map/path_search.h"
#include "world/world.h"

// The blocks whose path codes a search wrote since the codes were last
// cleared, by grid index, so that running out of code bases clears those
// blocks alone. Every write of a code goes through path_code_note_block.
struct path_code_touchst {
    int32_t grid_x = -1, grid_y = -1, grid_z = -1; // the grid the flags were made for
    std::vector<uint8_t> flags;
    std::vector<int32_t> blocks;
};
path_code_touchst &path_code_touch();

inline void path_code_note_block(int32_t x, int32_t y, int32_t z) {
    path_code_touchst &t = path_code_touch();
    const int64_t i = (int64_t{x >> 4} * t.grid_y + (y >> 4)) * t.grid_z + z;
    if (i < 0 || i >= static_cast<int64_t>(t.flags.size()) || t.flags[static_cast<size_t>(i)])
        return;
    t.flags[static_cast<size_t>(i)] = 1;
    t.blocks.push_back(static_cast<int32_t>(i));
}

// What one running search carries between relaxations.
struct path_searchst {
    uint16_t base = 0;
    map_coordst goal; // where the backward search heads: the walk's start
    int32_t highest_mark = 0;
};

inline void path_heap_rise(map_open_entryst *heap, int32_t i) {
    const map_open_entryst moving = heap[i];
    while (i > 0) {
        const int32_t parent = i / 2;
        if (heap[parent].f <= moving.f)
            break;
        heap[i] = heap[parent];
        i = parent;
    }
    heap[i] = moving;
}

inline void path_heap_push(map_open_entryst *heap, int32_t &count, const map_open_entryst &entry) {
    if (count >= map_open_set_entries)
        return; // a full set drops the entry
    heap[count] = entry;
    path_heap_rise(heap, count++);
}

inline void path_heap_remove_at(map_open_entryst *heap, int32_t &count, int32_t i) {
    if (i < 0 || i >= count)
        return;
    --count;
    if (i == count)
        return;
    const map_open_entryst moving = heap[count];
    if (i > 0 && heap[i / 2].f > moving.f) {
        heap[i] = moving;
        path_heap_rise(heap, i);
        return;
    }
    for (;;) {
        int32_t child;
        if (i == 0) {
            if (count <= 1)
                break;
            child = 1;
        } else {
            child = 2 * i;
            if (child >= count)
                break;
            if (child + 1 < count && heap[child + 1].f < heap[child].f)
                ++child;
        }
        if (heap[child].f >= moving.f)
            break;
        heap[i] = heap[child];
        i = child;
    }
    heap[i] = moving;
}

inline void path_heap_remove_square(map_open_entryst *heap, int32_t &count, int16_t x, int16_t y, int16_t z) {
    for (int32_t i = count - 1; i >= 0; --i)
        if (heap[i].x == x && heap[i].y == y && heap[i].z == z) {
            path_heap_remove_at(heap, count, i);
            return;
        }
}

inline int32_t path_traffic_weight(const local_blockst *to_block, int32_t to_x, int32_t to_y) {
    if (!to_block)
        return world.traffic_weights[1];
    switch (to_block->designation[map_tile_index(to_x, to_y)] & 0x3000000u) {
    case 0x1000000u:
        return world.traffic_weights[2];
    case 0x2000000u:
        return world.traffic_weights[0];
    case 0x3000000u:
        return world.traffic_weights[3];
    default:
        return world.traffic_weights[1];
    }
}

inline int32_t path_cost_of_step(int32_t from_x, int32_t from_y, int32_t from_z, int32_t to_x, int32_t to_y,
                                 int32_t to_z, const local_blockst *to_block, uint32_t mask, bool jump,
                                 bool double_vertical) {
    int32_t cost = jump ? path_cost_jump
                        : (from_x == to_x || from_y == to_y ? path_cost_straight : path_cost_diagonal);
    if (double_vertical && from_z != to_z)
        cost *= 2;
    if (mask & path_mask_traffic)
        cost *= path_traffic_weight(to_block, to_x, to_y);
    return cost;
}

// Offers the square (in block) as reached from the parent (in parent_block, may be null).
inline void path_relax(path_searchst &search, local_blockst &block, map_coordst square,
                       const local_blockst *parent_block, map_coordst parent, uint32_t mask, bool jump,
                       bool double_vertical) {
    const int32_t k = map_tile_index(square.x, square.y);
    const int32_t parent_mark = parent_block ? parent_block->flood_mark[map_tile_index(parent.x, parent.y)] : 0;
    const int32_t g = parent_mark + path_cost_of_step(parent.x, parent.y, parent.z, square.x, square.y, square.z,
                                                      &block, mask, jump, double_vertical);
    map_scratchst &s = *world.map_scratch;
    if (block.path_code[k] >= search.base) {
        if (block.flood_mark[k] <= g)
            return;
        block.flood_mark[k] = g;
        path_heap_remove_square(s.open_set.get(), s.open_count, square.x, square.y, square.z);
    }
    block.flood_mark[k] = g;
    if (g > search.highest_mark)
        search.highest_mark = g;
    const int32_t h =
        path_distance_estimate(square.x - search.goal.x, square.y - search.goal.y, square.z - search.goal.z);
    path_heap_push(s.open_set.get(), s.open_count, {g + h, h, square.x, square.y, square.z});
    const int32_t d = path_direction_of(square.x - parent.x, square.y - parent.y, square.z - parent.z, jump);
    path_code_note_block(square.x, square.y, square.z);
    block.path_code[k] = static_cast<uint16_t>(search.base + (d < 0 ? 0 : d));
}
