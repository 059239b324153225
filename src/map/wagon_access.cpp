// Wagons take up 3 x 3 squares and move one square at a time in the four
// straight directions, climbing ramps.

#include "map/wagon_access.h"

#include <vector>

#include "buildings/building_map_queries.h"
#include "core/logs.h"
#include "core/random.h"
#include "map/map_block.h"
#include "map/map_connectivity.h"
#include "map/map_scratch.h"
#include "map/tile_class.h"
#include "map/tile_lookups.h"
#include "map/tiletype_shapes.h"
#include "map/wagon_unit_standins.h"
#include "units/unit.h"
#include "world/world.h"

namespace {

constexpr int16_t wagon_tile_ramp_top = 1;

int16_t wagon_tile_at(int32_t x, int32_t y, int32_t z) {
    const local_blockst *block = map_block_at_tile(x, y, z);
    return block ? block->tiletype[map_tile_index(x, y)] : 0;
}

bool wagon_square_ok(int32_t x, int32_t y, int32_t z) {
    return world.is_wagon_floor_at(static_cast<int16_t>(x), static_cast<int16_t>(y), static_cast<int16_t>(z)) &&
           world.is_square_passable(static_cast<int16_t>(x), static_cast<int16_t>(y), static_cast<int16_t>(z), false,
                                    0);
}

bool wagon_unit_considered(const unitst *unit) {
    return unit != nullptr && (unit->flags1 & unit_flag1_not_for_wagons) == 0;
}

bool wagon_is_map_edge_ring(int32_t x, int32_t y) {
    return x == 1 || y == 1 || x == loaded_map.map_size[0] - 2 || y == loaded_map.map_size[1] - 2;
}

} // namespace

bool worldst::is_wagon_floor_at(int16_t x, int16_t y, int16_t z) const {
    const local_blockst *block = map_block_at_tile(x, y, z);
    if (block == nullptr)
        return false;
    const int32_t k = map_tile_index(x, y);
    if (block->designation[k] & designation_hidden)
        return false;
    switch (block->occupancy[k] & 7) {
    case 5:
        return true;
    case 7:
        return building_floor_closed_at(x, y, z);
    case 3:
    case 4:
    case 6:
        return false;
    default:
        break;
    }
    const int16_t t = block->tiletype[k];
    return tiletype_is_ramp(t) || tiletype_is_smooth_floor(t) || (t >= 238 && t <= 240) ||
           tiletype_is_natural_floor(t) || t == 257 || t == 377 || tiletype_is_sapling(t) || tiletype_is_shrub(t);
}

bool worldst::wagon_can_move_to(int16_t x, int16_t y, int16_t z, int16_t from_x, int16_t from_y, int16_t from_z,
                                uint8_t check_units, uint8_t may_knock_down, unitst *wagon_unit) {
    if (!wagon_square_ok(x, y, z))
        return false;
    // Squares with a standing unit that the wagon knocks down on success.
    map_coordst remembered[9];
    int32_t remembered_count = 0;
    int32_t other_wagon_near = -1; // -1 not yet looked for, else 0 or 1
    for (int32_t i = x - 1; i <= x + 1; ++i) {
        for (int32_t j = y - 1; j <= y + 1; ++j) {
            if (!wagon_square_ok(i, j, z)) {
                const local_blockst *block = map_block_at_tile(i, j, z);
                if (block != nullptr && block->tiletype[map_tile_index(i, j)] == wagon_tile_ramp_top) {
                    if (!wagon_square_ok(i, j, z - 1))
                        return false;
                } else {
                    // The wagon's edge may rest on the wall under a ramp.
                    if (!tiletype_is_climbable(wagon_tile_at(i, j, z)) || !wagon_square_ok(i, j, z + 1))
                        return false;
                    auto side_ok = [&](int32_t a, int32_t b) {
                        const int16_t t = wagon_tile_at(a, b, z);
                        return tiletype_is_climbable(t) || tiletype_is_ramp(t);
                    };
                    if ((i > x - 1 && !side_ok(i - 1, j)) || (i < x + 1 && !side_ok(i + 1, j)) ||
                        (j > y - 1 && !side_ok(i, j - 1)) || (j < y + 1 && !side_ok(i, j + 1)))
                        return false;
                }
            }
            if (check_units && (get_tile_occupancy(static_cast<int16_t>(i), static_cast<int16_t>(j), z) &
                                occupancy_unit_standing)) {
                if (!may_knock_down)
                    return false;
                if (other_wagon_near < 0) {
                    other_wagon_near = 0;
                    for (unitst *unit : active_units) {
                        if (unit == wagon_unit || !wagon_unit_considered(unit) || !(unit->flags3 & unit_flag3_wagon))
                            continue;
                        if (unit->pos_z == z && unit->pos_x >= x - 1 && unit->pos_x <= x + 1 &&
                            unit->pos_y >= y - 1 && unit->pos_y <= y + 1) {
                            other_wagon_near = 1;
                            break;
                        }
                    }
                }
                if (other_wagon_near)
                    return false;
                remembered[remembered_count++] =
                    map_coordst{static_cast<int16_t>(i), static_cast<int16_t>(j), static_cast<int16_t>(z)};
            }
        }
    }
    if (z > from_z) {
        if (!tiletype_is_ramp(wagon_tile_at(from_x, from_y, from_z)) ||
            wagon_tile_at(from_x, from_y, z) != wagon_tile_ramp_top ||
            !can_hold_at(from_x, from_y, z, false, false, false, false, 0))
            return false;
    } else if (z < from_z) {
        if (!tiletype_is_ramp(wagon_tile_at(x, y, z)) || wagon_tile_at(x, y, from_z) != wagon_tile_ramp_top ||
            !can_hold_at(x, y, from_z, false, false, false, false, 0))
            return false;
    }
    if (remembered_count > 0) {
        for (size_t n = active_units.size(); n-- > 0;) {
            unitst *unit = active_units[n];
            if (unit == wagon_unit || !wagon_unit_considered(unit) || (unit->flags3 & unit_flag3_wagon))
                continue;
            for (int32_t r = remembered_count; r-- > 0;) {
                if (unit->is_at_square(remembered[r].x, remembered[r].y, remembered[r].z)) {
                    unit_leave_tile_occupancy(*unit);
                    unit_fall_prone(*unit);
                    break;
                }
            }
        }
    }
    return true;
}

void wagon_fill_expand(const map_coordst &from, int32_t counter, int32_t wave, map_coordst *next, int32_t &next_count,
                       bool &took_edge_square) {
    for (int32_t nx = from.x - 1; nx <= from.x + 1; ++nx) {
        for (int32_t ny = from.y - 1; ny <= from.y + 1; ++ny) {
            if ((nx == from.x) == (ny == from.y))
                continue; // the square itself and the diagonals
            const int32_t levels[3] = {from.z, from.z - 1, from.z + 1};
            for (int32_t nz : levels) {
                local_blockst *block = map_block_at_tile(nx, ny, nz);
                if (block == nullptr || next_count >= map_flood_slot_entries)
                    continue;
                int32_t &mark = block->flood_mark[map_tile_index(nx, ny)];
                if (mark >= counter)
                    continue;
                if (!world.wagon_can_move_to(static_cast<int16_t>(nx), static_cast<int16_t>(ny),
                                             static_cast<int16_t>(nz), from.x, from.y, from.z, 0, 0, nullptr))
                    continue;
                mark = wave;
                next[next_count++] =
                    map_coordst{static_cast<int16_t>(nx), static_cast<int16_t>(ny), static_cast<int16_t>(nz)};
                if (wagon_is_map_edge_ring(nx, ny))
                    took_edge_square = true;
            }
        }
    }
}

void evaluate_wagon_edge_access() {
    map_fill_guard guard(0x3, true);
    map_scratchst &scratch = map_scratch_get();
    const int32_t counter = map_take_stamp(map_stamp_step_wagon, 1);
    const int32_t width = loaded_map.map_size[0];
    const int32_t height = loaded_map.map_size[1];
    const int32_t depth = loaded_map.map_size[2];
    map_coordst *current = scratch.slot(0);
    map_coordst *next = scratch.slot(1);
    int32_t current_count = 0;
    auto seed = [&](int32_t x, int32_t y, int32_t z) {
        local_blockst *block = map_block_at_tile(x, y, z);
        if (block == nullptr || current_count >= map_flood_slot_entries)
            return;
        const int16_t sx = static_cast<int16_t>(x), sy = static_cast<int16_t>(y), sz = static_cast<int16_t>(z);
        if (!world.wagon_can_move_to(sx, sy, sz, sx, sy, sz, 0, 0, nullptr))
            return;
        block->flood_mark[map_tile_index(x, y)] = counter;
        current[current_count++] = map_coordst{sx, sy, sz};
    };
    for (int32_t z = 0; z < depth; ++z) {
        for (int32_t x = 1; x <= width - 2; ++x) {
            seed(x, 1, z);
            seed(x, height - 2, z);
        }
        for (int32_t y = 2; y <= height - 3; ++y) {
            seed(1, y, z);
            seed(width - 2, y, z);
        }
    }
    int32_t wave = counter + 1;
    bool unused_edge = false;
    while (current_count > 0) {
        int32_t next_count = 0;
        bool logged = false;
        for (int32_t n = 0; n < current_count && next_count < map_flood_slot_entries; ++n) {
            wagon_fill_expand(current[n], counter, wave, next, next_count, unused_edge);
            if (next_count == map_flood_slot_entries && !logged) {
                errorlog("Evaluate Wagon Edge Access Overflow");
                logged = true;
            }
        }
        if (next_count > 0)
            scratch.note_mark(wave);
        ++wave;
        std::swap(current, next);
        current_count = next_count;
    }
}

void worldst::random_square_in_group_near(int16_t &out_x, int16_t &out_y, int16_t &out_z, int16_t x, int16_t y,
                                          int16_t z) {
    const int32_t group = get_tile_walkable_group(x, y, z);
    out_z = z;
    const int32_t width = loaded_map.map_size[0];
    const int32_t height = loaded_map.map_size[1];
    const bool corner = (x == 0 || x == width - 1) && (y == 0 || y == height - 1);
    auto pick = [](int32_t c, int32_t size, bool free_to_move) -> int32_t {
        if (!free_to_move && (c == 0 || c == size - 1))
            return c;
        int32_t v = c + static_cast<int32_t>(random_below(11)) - 5;
        if (v < 0)
            v = static_cast<int32_t>(random_below(11));
        else if (v >= size)
            v = size - 1 - static_cast<int32_t>(random_below(11));
        // A map narrower than the draw would otherwise give a square off it.
        return v < 0 ? 0 : (v >= size ? size - 1 : v);
    };
    for (int32_t tries = 1; tries <= 100; ++tries) {
        bool x_moves = false, y_moves = false;
        if (corner) {
            const bool bit = ((random_next() % 2147483647u) & 0x40000000u) != 0;
            x_moves = bit;
            y_moves = !bit;
        }
        const int32_t px = corner && !x_moves ? x : pick(x, width, x_moves);
        const int32_t py = corner && !y_moves ? y : pick(y, height, y_moves);
        if (tries == 100)
            break;
        if (get_tile_walkable_group(static_cast<int16_t>(px), static_cast<int16_t>(py), z) == group) {
            out_x = static_cast<int16_t>(px);
            out_y = static_cast<int16_t>(py);
            return;
        }
    }
    out_x = x;
    out_y = y;
}
