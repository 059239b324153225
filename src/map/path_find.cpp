// worldst::find_path: the unit path search over the shared A* machinery.
#include <vector>

#include "core/logs.h"
#include "core/random.h"
#include "map/lines.h"
#include "map/map_block.h"
#include "map/passability.h"
#include "map/path_search.h"
#include "map/path_search_detail.h"
#include "map/tile_lookups.h"
#include "world/world.h"

namespace {

// Reports the highest cost a search wrote to the stamp allocator however it ends.
struct path_find_mark_report {
    path_searchst &search;
    ~path_find_mark_report() { map_scratch_get().note_mark(search.highest_mark); }
};

struct path_find_square {
    int16_t tiletype;
    int32_t magma;
    uint8_t depth;
};

inline path_find_square path_find_read(const local_blockst &b, int32_t x, int32_t y) {
    const int32_t k = map_tile_index(x, y);
    const uint32_t d = b.designation[k];
    return {b.tiletype[k], static_cast<int32_t>(d & designation_magma), static_cast<uint8_t>(d & designation_liquid_depth)};
}

// +1 or -1 from bit 30 of the next draw.
inline int32_t path_find_sign() {
    return ((random_next() % 2147483647u) & 0x40000000u) ? 1 : -1;
}

// Some square of the 3 x 3 x 3 cube around c offers a hold to a creature in a.
bool path_find_hold_near(map_coordst a, map_coordst c) {
    for (int32_t dx = -1; dx <= 1; ++dx)
        for (int32_t dy = -1; dy <= 1; ++dy)
            for (int32_t dz = -1; dz <= 1; ++dz)
                if (squares_adjacent_for_climb(a.x, a.y, a.z, static_cast<int16_t>(c.x + dx),
                                               static_cast<int16_t>(c.y + dy), static_cast<int16_t>(c.z + dz)))
                    return true;
    return false;
}

inline bool path_find_same(map_coordst a, map_coordst b) {
    return a.x == b.x && a.y == b.y && a.z == b.z;
}

// One read-back step from cur towards the goal by its path code; false at a
// code this search did not write or one that names no direction.
bool path_find_follow(map_coordst &cur, uint16_t base, bool second_pass) {
    const local_blockst *b = map_block_at_tile(cur.x, cur.y, cur.z);
    if (!b)
        return false;
    const uint16_t c = b->path_code[map_tile_index(cur.x, cur.y)];
    if (c < base) {
        if (!second_pass)
            errorlog("path moved off track");
        return false;
    }
    int32_t d;
    if (c < base + path_code_closed) {
        errorlog(second_pass ? "path not closed, attempting fix" : "path not closed, attempting to follow");
        d = c - base;
    } else {
        d = c - base - path_code_closed;
    }
    if (d < 0 || d >= path_direction_count)
        return false;
    const path_stepst &s = path_direction_step(d);
    cur = {static_cast<int16_t>(cur.x - s.dx), static_cast<int16_t>(cur.y - s.dy), static_cast<int16_t>(cur.z - s.dz)};
    return true;
}

// The jump ring: the 16 squares two steps away on the node's level.
constexpr int8_t path_find_ring[16][2] = {{-2, -2}, {-1, -2}, {0, -2}, {1, -2}, {2, -2}, {2, -1}, {2, 0}, {2, 1},
                                          {2, 2},   {1, 2},   {0, 2},  {-1, 2}, {-2, 2}, {-2, 1}, {-2, 0}, {-2, -1}};

} // namespace

bool path_read_back(map_coordst start, map_coordst goal, uint16_t base, std::vector<int16_t> &path_x,
                                std::vector<int16_t> &path_y, std::vector<int16_t> &path_z) {
    map_coordst *slot = map_scratch_get().slot(0);
    map_coordst cur = start;
    int32_t count = 0;
    bool fits = true;
    while (!path_find_same(cur, goal)) {
        if (count == map_flood_slot_entries) {
            fits = false;
            break;
        }
        if (!path_find_follow(cur, base, false))
            return false;
        slot[count++] = cur;
    }
    if (fits) {
        path_x.resize(static_cast<size_t>(count));
        path_y.resize(static_cast<size_t>(count));
        path_z.resize(static_cast<size_t>(count));
        for (int32_t i = 0; i < count; ++i) {
            path_x[static_cast<size_t>(i)] = slot[i].x;
            path_y[static_cast<size_t>(i)] = slot[i].y;
            path_z[static_cast<size_t>(i)] = slot[i].z;
        }
        return true;
    }
    // Longer than a slot: walk again straight into new lists, bounded by the
    // map's squares so that a broken chain of codes cannot loop.
    const int64_t bound = int64_t{loaded_map.map_size[0]} * loaded_map.map_size[1] * loaded_map.map_size[2];
    std::vector<int16_t> xs, ys, zs;
    cur = start;
    while (!path_find_same(cur, goal)) {
        if (static_cast<int64_t>(xs.size()) >= bound || !path_find_follow(cur, base, true))
            return false;
        xs.push_back(cur.x);
        ys.push_back(cur.y);
        zs.push_back(cur.z);
    }
    path_x.swap(xs);
    path_y.swap(ys);
    path_z.swap(zs);
    return true;
}

int32_t worldst::find_path(int16_t start_x, int16_t start_y, int16_t start_z, int16_t goal_x, int16_t goal_y,
                           int16_t goal_z, std::vector<int16_t> &path_x, std::vector<int16_t> &path_y,
                           std::vector<int16_t> &path_z, uint32_t mask, bool avoid_standing_units,
                           int32_t max_expansions, bool allow_jumps, bool allow_climbing) {
    const map_coordst start{start_x, start_y, start_z}, goal{goal_x, goal_y, goal_z};
    if (path_find_same(start, goal))
        return 1;
    if (!map_block_at_tile(start_x, start_y, start_z))
        return 2;
    if (!map_block_at_tile(goal_x, goal_y, goal_z))
        return 3;

    if (mask & path_mask_ignore_terrain) {
        map_line_buffert &line = map_line_buffer();
        line_step_3d(start_x, start_y, start_z, goal_x, goal_y, goal_z, line);
        const size_t n = line.size() - 1;
        path_x.resize(n);
        path_y.resize(n);
        path_z.resize(n);
        for (size_t i = 0; i < n; ++i) {
            path_x[i] = line[i + 1].x;
            path_y[i] = line[i + 1].y;
            path_z[i] = line[i + 1].z;
        }
        return 0;
    }

    if (!is_square_passable(goal_x, goal_y, goal_z, true, mask)) {
        if (!allow_climbing || !is_square_passable(goal_x, goal_y, goal_z, true, mask | movement_mask_climb_extra))
            return 0;
    }

    map_fill_guard guard(0x1, true);
    path_searchst search;
    search.base = path_search_begin(goal_x, goal_y, goal_z, start_x, start_y, start_z);
    search.goal = start;
    path_find_mark_report report{search};
    const uint16_t base = search.base;
    const uint16_t closed = static_cast<uint16_t>(base + path_code_closed);
    const bool jumps_or_climbing = allow_jumps || allow_climbing;
    const uint32_t wide_mask = mask | movement_mask_climb_extra;
    map_scratchst &scratch = *map_scratch;
    int32_t expansions = 0;

    while (scratch.open_count > 0) {
        if (max_expansions > 0 && ++expansions > max_expansions)
            return 0;
        const map_open_entryst top = scratch.open_set[0];
        path_heap_remove_at(scratch.open_set.get(), scratch.open_count, 0);
        const map_coordst node{top.x, top.y, top.z};
        local_blockst *node_block = map_block_at_tile(node.x, node.y, node.z);
        if (!node_block)
            continue;
        node_block->path_code[map_tile_index(node.x, node.y)] += path_code_closed;
        if (path_find_same(node, start)) {
            // A broken chain of codes reports no path and leaves the lists as they were.
            path_read_back(start, goal, base, path_x, path_y, path_z);
            return 0;
        }

        const int32_t sx = path_find_sign(), sy = path_find_sign(), sz = path_find_sign();
        const int32_t offs_x[3] = {sx, 0, -sx}, offs_y[3] = {sy, 0, -sy}, offs_z[3] = {sz, 0, -sz};
        int32_t node_passable = -1; // not yet asked
        auto node_is_passable = [&] {
            if (node_passable < 0)
                node_passable = is_square_passable(node.x, node.y, node.z, true, mask) ? 1 : 0;
            return node_passable == 1;
        };

        for (int32_t ix = 0; ix < 3; ++ix)
            for (int32_t iy = 0; iy < 3; ++iy)
                for (int32_t iz = 0; iz < 3; ++iz) {
                    if (ix == 1 && iy == 1 && iz == 1)
                        continue;
                    const int32_t nx = node.x + offs_x[ix], ny = node.y + offs_y[iy], nz = node.z + offs_z[iz];
                    local_blockst *nb = map_block_at_tile(nx, ny, nz);
                    if (!nb)
                        continue;
                    const map_coordst n{static_cast<int16_t>(nx), static_cast<int16_t>(ny), static_cast<int16_t>(nz)};
                    const int32_t k = map_tile_index(nx, ny);
                    const bool is_start = path_find_same(n, start);
                    if (!is_start) {
                        if (nb->path_code[k] >= closed)
                            continue;
                        if (avoid_standing_units && (nb->occupancy[k] & 0x8))
                            continue;
                    }
                    const path_find_square sq = path_find_read(*nb, nx, ny);
                    if (can_move_between_squares(n.x, n.y, n.z, node.x, node.y, node.z, mask, !is_start,
                                                 jumps_or_climbing, sq.tiletype, sq.magma, sq.depth)) {
                        path_relax(search, *nb, n, node_block, node, mask, false, false);
                        continue;
                    }
                    if (!allow_climbing)
                        continue;
                    if (!can_move_between_squares(n.x, n.y, n.z, node.x, node.y, node.z, wide_mask, !is_start, false,
                                                  sq.tiletype, sq.magma, sq.depth))
                        continue;
                    if (path_find_hold_near(node, n) || (node_is_passable() && path_find_hold_near(n, n)))
                        path_relax(search, *nb, n, node_block, node, mask, false, true);
                }

        if (!allow_jumps)
            continue;
        for (const auto &r : path_find_ring) {
            const int32_t rx = node.x + r[0], ry = node.y + r[1];
            local_blockst *rb = map_block_at_tile(rx, ry, node.z);
            if (!rb)
                continue;
            const map_coordst rs{static_cast<int16_t>(rx), static_cast<int16_t>(ry), node.z};
            const int32_t rk = map_tile_index(rx, ry);
            const bool r_is_start = path_find_same(rs, start);
            if (!r_is_start) {
                if (rb->path_code[rk] >= closed)
                    continue;
                if (avoid_standing_units && (rb->occupancy[rk] & 0x8))
                    continue;
            }
            // The middle square, halves rounded down.
            const int32_t mx = (rx + node.x) >> 1, my = (ry + node.y) >> 1;
            const local_blockst *mb = map_block_at_tile(mx, my, node.z);
            if (!mb)
                continue;
            const map_coordst ms{static_cast<int16_t>(mx), static_cast<int16_t>(my), node.z};
            const path_find_square msq = path_find_read(*mb, mx, my);
            const path_find_square rsq = path_find_read(*rb, rx, ry);
            if (!can_move_between_squares(ms.x, ms.y, ms.z, node.x, node.y, node.z, wide_mask,
                                          !path_find_same(ms, start), false, msq.tiletype, msq.magma, msq.depth))
                continue;
            if (!can_move_between_squares(rs.x, rs.y, rs.z, ms.x, ms.y, ms.z, wide_mask, !r_is_start, false,
                                          rsq.tiletype, rsq.magma, rsq.depth))
                continue;
            if (!node_is_passable())
                continue;
            if (is_square_passable(rs.x, rs.y, rs.z, true, mask) ||
                (allow_climbing && path_find_hold_near(rs, rs)))
                path_relax(search, *rb, rs, node_block, node, mask, true, false);
        }
    }
    return 0;
}
