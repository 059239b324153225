#include "map/path_search.h"

#include <algorithm>
#include <array>

#include "map/map_block.h"
#include "map/path_search_detail.h"
#include "map/tile_lookups.h"
#include "world/world.h"

namespace {

// Directions by step: [dx + 1][dy + 1][dz + 1] and, for jumps, [dx + 2][dy + 2].
struct path_direction_tables {
    std::array<path_stepst, path_direction_count> steps{};
    int8_t by_step[3][3][3];
    int8_t by_jump[5][5];

    path_direction_tables() {
        for (auto &a : by_step)
            for (auto &b : a)
                for (auto &c : b)
                    c = -1;
        for (auto &a : by_jump)
            for (auto &b : a)
                b = -1;
        // 0-23: dz -1 then 0 then +1 in blocks of 8 ordered by dy +1, 0, -1 and dx -1, 0, +1;
        // the plane is 0-7, below 8-15, above 16-23; straight down 24, up 25.
        const int8_t plane_dz[3] = {0, -1, 1};
        for (int32_t layer = 0; layer < 3; ++layer) {
            int32_t d = layer * 8;
            for (int32_t dy = 1; dy >= -1; --dy)
                for (int32_t dx = -1; dx <= 1; ++dx) {
                    if (dx == 0 && dy == 0)
                        continue;
                    set(d++, static_cast<int8_t>(dx), static_cast<int8_t>(dy), plane_dz[layer]);
                }
        }
        set(24, 0, 0, -1);
        set(25, 0, 0, 1);
        int32_t d = 26;
        for (int32_t dx = -2; dx <= 2; ++dx)
            for (int32_t dy = -2; dy <= 2; ++dy) {
                if (dx > -2 && dx < 2 && dy > -2 && dy < 2)
                    continue;
                steps[static_cast<size_t>(d)] = {static_cast<int8_t>(dx), static_cast<int8_t>(dy), 0};
                by_jump[dx + 2][dy + 2] = static_cast<int8_t>(d++);
            }
    }
    void set(int32_t d, int8_t dx, int8_t dy, int8_t dz) {
        steps[static_cast<size_t>(d)] = {dx, dy, dz};
        by_step[dx + 1][dy + 1][dz + 1] = static_cast<int8_t>(d);
    }
};

const path_direction_tables &path_directions() {
    static const path_direction_tables tables;
    return tables;
}

} // namespace

const path_stepst &path_direction_step(int32_t d) {
    return path_directions().steps[static_cast<size_t>(d)];
}

int32_t path_direction_of(int32_t dx, int32_t dy, int32_t dz, bool jump) {
    const path_direction_tables &t = path_directions();
    if (jump) {
        if (dz != 0 || dx < -2 || dx > 2 || dy < -2 || dy > 2)
            return -1;
        return t.by_jump[dx + 2][dy + 2];
    }
    if (dx < -1 || dx > 1 || dy < -1 || dy > 1 || dz < -1 || dz > 1)
        return -1;
    return t.by_step[dx + 1][dy + 1][dz + 1];
}

// ---- open set ----

void path_open_set_push(int16_t x, int16_t y, int16_t z, int32_t f, int32_t h) {
    map_scratchst &s = map_scratch_get();
    path_heap_push(s.open_set.get(), s.open_count, {f, h, x, y, z});
}

void path_open_set_remove_at(int32_t slot) {
    map_scratchst &s = map_scratch_get();
    path_heap_remove_at(s.open_set.get(), s.open_count, slot);
}

void path_open_set_remove_square(int16_t x, int16_t y, int16_t z) {
    map_scratchst &s = map_scratch_get();
    path_heap_remove_square(s.open_set.get(), s.open_count, x, y, z);
}

bool path_open_set_pop(map_open_entryst &out) {
    map_scratchst &s = map_scratch_get();
    if (s.open_count <= 0)
        return false;
    out = s.open_set[0];
    path_heap_remove_at(s.open_set.get(), s.open_count, 0);
    return true;
}

// ---- costs and codes ----

int32_t path_step_cost(int16_t from_x, int16_t from_y, int16_t from_z, int16_t to_x, int16_t to_y, int16_t to_z,
                       uint32_t mask, bool jump, bool double_vertical) {
    return path_cost_of_step(from_x, from_y, from_z, to_x, to_y, to_z, map_block_at_tile(to_x, to_y, to_z), mask, jump,
                             double_vertical);
}

void set_tile_path_code(int16_t x, int16_t y, int16_t z, uint16_t code) {
    if (local_blockst *b = map_block_at_tile(x, y, z)) {
        path_code_note_block(x, y, z);
        b->path_code[map_tile_index(x, y)] = code;
    }
}

path_code_touchst &path_code_touch() {
    static path_code_touchst &touch = *new path_code_touchst;
    return touch;
}

namespace {

// Clears the codes of the blocks written since the last clear; every block
// when the grid changed shape since (the list then no longer fits it).
void path_clear_written_codes() {
    path_code_touchst &t = path_code_touch();
    const local_map_gridst &m = loaded_map;
    if (t.grid_x != m.grid_x || t.grid_y != m.grid_y || t.grid_z != m.grid_z) {
        world.clear_path_codes();
        t.grid_x = m.grid_x, t.grid_y = m.grid_y, t.grid_z = m.grid_z;
        t.flags.assign(static_cast<size_t>(m.grid_x) * static_cast<size_t>(m.grid_y) * static_cast<size_t>(m.grid_z), 0);
        t.blocks.clear();
        return;
    }
    for (int32_t i : t.blocks) {
        t.flags[static_cast<size_t>(i)] = 0;
        if (static_cast<size_t>(i) < m.block_grid.size())
            if (local_blockst *b = m.block_grid[static_cast<size_t>(i)])
                std::fill(std::begin(b->path_code), std::end(b->path_code), uint16_t{0});
    }
    t.blocks.clear();
}

} // namespace

void worldst::clear_path_codes() {
    for (auto &block : blocks)
        if (block)
            std::fill(std::begin(block->path_code), std::end(block->path_code), uint16_t{0});
}

void worldst::path_relax_square(int16_t x, int16_t y, int16_t z, int16_t goal_x, int16_t goal_y, int16_t goal_z,
                                int16_t parent_x, int16_t parent_y, int16_t parent_z, uint32_t mask, bool jump,
                                bool double_vertical) {
    local_blockst *block = map_block_at_tile(x, y, z);
    if (!block)
        return;
    path_searchst search;
    search.base = path_code_base;
    search.goal = {goal_x, goal_y, goal_z};
    path_relax(search, *block, {x, y, z}, map_block_at_tile(parent_x, parent_y, parent_z), {parent_x, parent_y, parent_z},
               mask, jump, double_vertical);
    map_scratch_get().note_mark(search.highest_mark);
}

uint16_t path_search_begin(int16_t goal_x, int16_t goal_y, int16_t goal_z, int16_t start_x, int16_t start_y,
                           int16_t start_z) {
    const int32_t stamp = map_take_stamp(map_stamp_step_path, 1);
    if (world.path_code_base >= path_code_base_limit)
        world.path_codes_stale = true;
    if (world.path_codes_stale) {
        path_clear_written_codes();
        world.path_codes_stale = false;
        world.path_code_base = 1;
    } else {
        world.path_code_base = static_cast<uint16_t>(world.path_code_base + path_code_base_step);
    }
    map_scratchst &s = map_scratch_get();
    s.open_count = 0;
    const uint16_t base = world.path_code_base;
    if (local_blockst *b = map_block_at_tile(goal_x, goal_y, goal_z)) {
        const int32_t k = map_tile_index(goal_x, goal_y);
        b->flood_mark[k] = stamp;
        path_code_note_block(goal_x, goal_y, goal_z);
        b->path_code[k] = base;
        const int32_t h = path_distance_estimate(goal_x - start_x, goal_y - start_y, goal_z - start_z);
        path_heap_push(s.open_set.get(), s.open_count, {stamp + h, h, goal_x, goal_y, goal_z});
    }
    return base;
}
