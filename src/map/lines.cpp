#include "map/lines.h"

#include "buildings/building_handler.h"
#include "buildings/building_map_queries.h"
#include "map/map_block.h"
#include "map/tile_lookups.h"
#include "map/tiletype_shapes.h"
#include "world/world.h"

namespace {

// One line's walk. Differences and error sums are int32, so a line between
// far-apart int16 points still ends at its second point instead of wrapping.
struct lines_stepper {
    int32_t at[3];
    int32_t dir[3];
    int32_t len[3];
    int32_t major, minor_a, minor_b;
    int32_t n;
    int32_t err_a = 0, err_b = 0;

    lines_stepper(int32_t x1, int32_t y1, int32_t z1, int32_t x2, int32_t y2, int32_t z2) {
        const int32_t from[3] = {x1, y1, z1}, to[3] = {x2, y2, z2};
        for (int32_t i = 0; i < 3; ++i) {
            at[i] = from[i];
            const int32_t d = to[i] - from[i];
            dir[i] = d < 0 ? -1 : 1;
            len[i] = d < 0 ? -d : d;
        }
        if (len[2] > len[0] && len[2] > len[1])
            major = 2, minor_a = 0, minor_b = 1;
        else if (len[1] > len[0])
            major = 1, minor_a = 0, minor_b = 2;
        else
            major = 0, minor_a = 1, minor_b = 2;
        n = len[major];
    }
    void advance() {
        err_a += len[minor_a];
        if (err_a * 2 > n) {
            err_a -= n;
            at[minor_a] += dir[minor_a];
        }
        err_b += len[minor_b];
        if (err_b * 2 > n) {
            err_b -= n;
            at[minor_b] += dir[minor_b];
        }
        at[major] += dir[major];
    }
    map_coordst square() const {
        return {static_cast<int16_t>(at[0]), static_cast<int16_t>(at[1]), static_cast<int16_t>(at[2])};
    }
    bool inside() const {
        const local_map_gridst &m = loaded_map;
        return at[0] >= 0 && at[1] >= 0 && at[2] >= 0 && at[0] < m.map_size[0] && at[1] < m.map_size[1] &&
               at[2] < m.map_size[2];
    }
};

bool lines_level_change_ok(const map_coordst &now, const map_coordst &last, bool grates_pass) {
    if (now.z == last.z)
        return true;
    return world.can_step_between_levels(now.x, now.y, now.z, last.x, last.y, last.z, false, grates_pass, false, 0);
}

bool lines_fire_square_open(const map_coordst &s, int8_t mode) {
    if (mode >= 1)
        return world.is_square_open_for_objects(s.x, s.y, s.z);
    if (!world.is_tile_open_at(s.x, s.y, s.z))
        return false;
    const int32_t building_class = get_tile_building_occupancy(s.x, s.y, s.z);
    if (building_class == 6)
        return false;
    if (building_class == 7 && building_list_has_centre_at(building_list::doors, s.x, s.y, s.z))
        return false;
    return true;
}

} // namespace

map_line_buffert &map_line_buffer() {
    static map_line_buffert &buffer = *new map_line_buffert; // outlives the world at exit
    return buffer;
}

bool line_step_3d(int16_t x1, int16_t y1, int16_t z1, int16_t x2, int16_t y2, int16_t z2, map_line_buffert &out) {
    lines_stepper line(x1, y1, z1, x2, y2, z2);
    out.clear();
    out.reserve(static_cast<size_t>(line.n) + 1);
    for (int32_t i = 0; i < line.n; ++i) {
        out.push_back(line.square());
        line.advance();
    }
    out.push_back({x2, y2, z2});
    return true;
}

bool line_step_2d(int16_t x1, int16_t y1, int16_t x2, int16_t y2, map_line_buffert &out) {
    lines_stepper line(x1, y1, 0, x2, y2, 0);
    out.clear();
    out.reserve(static_cast<size_t>(line.n) + 1);
    for (int32_t i = 0; i < line.n; ++i) {
        out.push_back(line.square());
        line.advance();
    }
    out.push_back({x2, y2, 0});
    return true;
}

bool line_of_sight_3d(int16_t x1, int16_t y1, int16_t z1, int16_t x2, int16_t y2, int16_t z2, int32_t vision,
                      map_line_buffert &out) {
    lines_stepper line(x1, y1, z1, x2, y2, z2);
    out.clear();
    for (int32_t i = 0; i < line.n; ++i) {
        out.push_back(line.square());
        line.advance();
        if (!line.inside())
            return true;
        const map_coordst now = line.square();
        if (!world.is_square_see_through(now.x, now.y, now.z, vision))
            return false;
        if (!lines_level_change_ok(now, out.back(), true))
            return false;
    }
    return true;
}

bool line_of_fire_3d(int16_t x1, int16_t y1, int16_t z1, int16_t x2, int16_t y2, int16_t z2, bool check, bool extend,
                     int32_t step_limit, int8_t mode, map_line_buffert &out) {
    lines_stepper line(x1, y1, z1, x2, y2, z2);
    out.clear();
    int32_t steps = line.n + (extend ? 1 : 0);
    if (step_limit >= 0)
        steps = step_limit;
    const int32_t total = line.n;
    while (steps > 0) {
        out.push_back(line.square());
        line.advance();
        --steps;
        const bool inside = line.inside();
        if (step_limit == -1 && !inside)
            return true;
        const map_coordst now = line.square();
        if (check) {
            if (!inside || !lines_fire_square_open(now, mode))
                return false;
            if (!lines_level_change_ok(now, out.back(), false))
                return false;
        }
        // The square beside the shooter never counts as a fortification.
        if (mode == 1 && steps < total - 1) {
            const local_blockst *b = inside ? map_block_at_tile(now.x, now.y, now.z) : nullptr;
            const int16_t tiletype = b ? b->tiletype[map_tile_index(now.x, now.y)] : int16_t{0};
            if (tiletype_is_fortification(tiletype))
                return false;
        }
    }
    return true;
}
