// Track routes for carts: worldst::path_search_variant and worldst::find_track_path.
#include <vector>

#include "buildings/building.h"
#include "buildings/building_handler.h"
#include "core/random.h"
#include "map/map_block.h"
#include "map/passability.h"
#include "map/path_search.h"
#include "map/path_search_detail.h"
#include "map/tile_lookups.h"
#include "map/tiletype_shapes.h"
#include "world/world.h"

namespace {

constexpr uint32_t track_north = track_dir_a, track_south = track_dir_b, track_east = track_dir_c,
                   track_west = track_dir_d;
constexpr uint32_t track_all = track_north | track_south | track_east | track_west;

struct track_words {
    uint32_t connections;
    uint32_t openings;
};

// A complete bridge covers the square (the square's building class is 5).
bool track_under_bridge(const local_blockst &b, int32_t x, int32_t y, int32_t z) {
    if ((b.occupancy[map_tile_index(x, y)] & 7u) != 5)
        return false;
    for (const buildingst *br : world.buildings->lists[building_list::bridges]) {
        if (!br || br->z != z || br->get_build_stage() != br->get_max_build_stage())
            continue;
        if (!br->room_extents.empty()) {
            if (building_extents_at(br, x, y, z))
                return true;
        } else if (x >= br->x1 && x <= br->x2 && y >= br->y1 && y <= br->y2) {
            return true;
        }
    }
    return false;
}

track_words track_read(const local_blockst &b, int32_t x, int32_t y, int32_t z) {
    if (track_under_bridge(b, x, y, z))
        return {track_all, track_all};
    const int16_t t = b.tiletype[map_tile_index(x, y)];
    return {track_shape_directions(t), track_shape_axes(t)};
}

inline int32_t track_sign() {
    return ((random_next() % 2147483647u) & 0x40000000u) ? 1 : -1;
}

// The backward search; true when the start was reached. base receives the code base.
bool track_search(map_coordst start, map_coordst goal, int32_t first_step, uint16_t &base) {
    path_searchst search;
    search.base = base = path_search_begin(goal.x, goal.y, goal.z, start.x, start.y, start.z);
    search.goal = start;
    struct report {
        path_searchst &s;
        ~report() { map_scratch_get().note_mark(s.highest_mark); }
    } reporter{search};
    const uint16_t closed = static_cast<uint16_t>(base + path_code_closed);
    map_scratchst &scratch = *world.map_scratch;
    while (scratch.open_count > 0) {
        const map_open_entryst top = scratch.open_set[0];
        path_heap_remove_at(scratch.open_set.get(), scratch.open_count, 0);
        const map_coordst node{top.x, top.y, top.z};
        local_blockst *node_block = map_block_at_tile(node.x, node.y, node.z);
        if (!node_block)
            continue;
        node_block->path_code[map_tile_index(node.x, node.y)] += path_code_closed;
        if (node.x == start.x && node.y == start.y && node.z == start.z)
            return true;
        const track_words node_words = track_read(*node_block, node.x, node.y, node.z);
        const int32_t sx = track_sign(), sy = track_sign(), sz = track_sign();
        const int32_t ox[3] = {sx, 0, -sx}, oy[3] = {sy, 0, -sy}, oz[3] = {sz, 0, -sz};
        for (int32_t ix = 0; ix < 3; ++ix)
            for (int32_t iy = 0; iy < 3; ++iy)
                for (int32_t iz = 0; iz < 3; ++iz) {
                    if ((ox[ix] != 0) == (oy[iy] != 0))
                        continue; // exactly one of x and y changes
                    const int32_t nx = node.x + ox[ix], ny = node.y + oy[iy], nz = node.z + oz[iz];
                    local_blockst *nb = map_block_at_tile(nx, ny, nz);
                    if (!nb)
                        continue;
                    const int32_t k = map_tile_index(nx, ny);
                    const bool is_start = nx == start.x && ny == start.y && nz == start.z;
                    if (!is_start && nb->path_code[k] >= closed)
                        continue;
                    const uint32_t d = nb->designation[k];
                    if (!world.can_move_between_squares(static_cast<int16_t>(nx), static_cast<int16_t>(ny),
                                                        static_cast<int16_t>(nz), node.x, node.y, node.z,
                                                        movement_mask_track, !is_start, false, nb->tiletype[k],
                                                        static_cast<int32_t>(d & designation_magma),
                                                        static_cast<uint8_t>(d & designation_liquid_depth)))
                        continue;
                    // The cart moves from the neighbour n into the node m, heading D.
                    uint32_t dir, back;
                    int32_t demand;
                    if (node.y < ny)
                        dir = track_north, back = track_south, demand = 0;
                    else if (node.y > ny)
                        dir = track_south, back = track_north, demand = 1;
                    else if (node.x > nx)
                        dir = track_east, back = track_west, demand = 2;
                    else
                        dir = track_west, back = track_east, demand = 3;
                    if (is_start && first_step >= 0 && first_step != demand)
                        continue;
                    const track_words n_words = track_read(*nb, nx, ny, nz);
                    if (!((n_words.connections & dir) || (node_words.connections & back)))
                        continue;
                    if (!(n_words.openings & dir) || !(node_words.openings & back))
                        continue;
                    path_relax(search, *nb,
                               {static_cast<int16_t>(nx), static_cast<int16_t>(ny), static_cast<int16_t>(nz)},
                               node_block, node, movement_mask_track, false, false);
                }
    }
    return false;
}

} // namespace

int32_t worldst::path_search_variant(int16_t start_x, int16_t start_y, int16_t start_z, int16_t goal_x, int16_t goal_y,
                                     int16_t goal_z, int32_t first_step) {
    if (start_x == goal_x && start_y == goal_y && start_z == goal_z)
        return 1;
    if (!map_block_at_tile(start_x, start_y, start_z))
        return 2;
    if (!map_block_at_tile(goal_x, goal_y, goal_z))
        return 3;
    map_fill_guard guard(0x1, true);
    uint16_t base = 0;
    return track_search({start_x, start_y, start_z}, {goal_x, goal_y, goal_z}, first_step, base) ? 0 : 3;
}

int32_t worldst::find_track_path(std::vector<int16_t> &path_x, std::vector<int16_t> &path_y,
                                 std::vector<int16_t> &path_z, int16_t start_x, int16_t start_y, int16_t start_z,
                                 int16_t goal_x, int16_t goal_y, int16_t goal_z, int32_t first_step) {
    path_x.clear();
    path_y.clear();
    path_z.clear();
    if (start_x == goal_x && start_y == goal_y && start_z == goal_z)
        return 1;
    if (!map_block_at_tile(start_x, start_y, start_z))
        return 2;
    if (!map_block_at_tile(goal_x, goal_y, goal_z))
        return 3;
    map_fill_guard guard(0x1, true);
    uint16_t base = 0;
    const map_coordst start{start_x, start_y, start_z}, goal{goal_x, goal_y, goal_z};
    if (!track_search(start, goal, first_step, base))
        return 0;
    // Every code of a finished route is closed; anything else ends the walk with no route.
    std::vector<int16_t> xs, ys, zs;
    if (!path_read_back(start, goal, base, xs, ys, zs))
        return 0;
    path_x.reserve(xs.size() + 1);
    path_y.reserve(ys.size() + 1);
    path_z.reserve(zs.size() + 1);
    path_x.push_back(start_x);
    path_y.push_back(start_y);
    path_z.push_back(start_z);
    path_x.insert(path_x.end(), xs.begin(), xs.end());
    path_y.insert(path_y.end(), ys.begin(), ys.end());
    path_z.insert(path_z.end(), zs.begin(), zs.end());
    return 0;
}
