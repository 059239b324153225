#include "core/reach.h"

#include <cstdlib>

#include "buildings/building.h"
#include "core/random.h"
#include "map/map_connectivity.h"
#include "map/passability.h"
#include "map/tile_lookups.h"

namespace {

constexpr int16_t reach_none = -30000;
constexpr int32_t reach_best_start = 3120;

bool reach_standable(int32_t x, int32_t y, int32_t z) {
    return square_is_standable(static_cast<int16_t>(x), static_cast<int16_t>(y), static_cast<int16_t>(z));
}

int32_t reach_group(int32_t x, int32_t y, int32_t z) {
    return get_tile_walkable_group(static_cast<int16_t>(x), static_cast<int16_t>(y), static_cast<int16_t>(z));
}

int32_t reach_class(int32_t x, int32_t y, int32_t z) {
    return get_tile_occupancy(static_cast<int16_t>(x), static_cast<int16_t>(y), static_cast<int16_t>(z)) & 7;
}

int32_t reach_distance(int32_t x, int32_t y, int16_t tx, int16_t ty) {
    return max_abs_int16(static_cast<int16_t>(x - tx), static_cast<int16_t>(y - ty));
}

// Calls visit(x, y) for each ring tile in ring order until it answers true.
template <class Visit> bool reach_ring_walk(int32_t x1, int32_t x2, int32_t y1, int32_t y2, Visit visit) {
    for (int32_t x = x1; x <= x2; ++x) {
        if (visit(x, y1 - 1) || visit(x, y2 + 1))
            return true;
    }
    for (int32_t y = y1; y <= y2; ++y) {
        if (visit(x1 - 1, y) || visit(x2 + 1, y))
            return true;
    }
    return false;
}

bool reach_footprint_tile_qualifies(const buildingst &building, int32_t x, int32_t y, int32_t group,
                                    bool require_free) {
    return reach_group(x, y, building.z) == group && (!require_free || reach_class(x, y, building.z) == 0);
}

// Calls visit(x, y) for each footprint tile in scan order until it answers true.
template <class Visit> bool reach_footprint_walk(const buildingst &building, Visit visit) {
    if (!building.room_extents.empty()) {
        for (int32_t x = building.room_x; x < building.room_x + building.room_width; ++x)
            for (int32_t y = building.room_y; y < building.room_y + building.room_height; ++y)
                if (building_extents_at(&building, x, y, building.z) != 0 && visit(x, y))
                    return true;
        return false;
    }
    for (int32_t x = building.x1; x <= building.x2; ++x)
        for (int32_t y = building.y1; y <= building.y2; ++y)
            if (visit(x, y))
                return true;
    return false;
}

} // namespace

bool ring_has_standable_tile(int16_t x1, int16_t x2, int16_t y1, int16_t y2, int16_t z) {
    return reach_ring_walk(x1, x2, y1, y2, [&](int32_t x, int32_t y) { return reach_standable(x, y, z); });
}

bool reach_check_line(int16_t x1, int16_t x2, int16_t y1, int16_t y2, int16_t z, int16_t tx, int16_t ty, int16_t tz,
                      bool avoid_class1) {
    const int32_t group = reach_group(tx, ty, tz);
    return reach_ring_walk(x1, x2, y1, y2, [&](int32_t x, int32_t y) {
        return reach_standable(x, y, z) && (!avoid_class1 || reach_class(x, y, z) != 1) &&
               reach_group(x, y, z) == group;
    });
}

void reach_search_line(int16_t x1, int16_t x2, int16_t y1, int16_t y2, int16_t z, int16_t &out_x, int16_t &out_y,
                       int16_t &out_z, int16_t tx, int16_t ty, int16_t tz, bool avoid_class1) {
    out_x = reach_none;
    out_y = reach_none;
    const int32_t group = reach_group(tx, ty, tz);
    int32_t best = reach_best_start;
    reach_ring_walk(x1, x2, y1, y2, [&](int32_t x, int32_t y) {
        if (!reach_standable(x, y, z))
            return false;
        const bool class1 = reach_class(x, y, z) == 1;
        if ((avoid_class1 && class1) || reach_group(x, y, z) != group)
            return false;
        // Tiles of class 1 only when nothing else qualifies.
        const int32_t score = reach_distance(x, y, tx, ty) + (class1 ? 1000 : 0);
        if (score < best) {
            best = score;
            out_x = static_cast<int16_t>(x);
            out_y = static_cast<int16_t>(y);
            out_z = z;
        }
        return false;
    });
}

bool reach_check_box(int16_t x1, int16_t x2, int16_t y1, int16_t y2, int16_t z, int16_t tx, int16_t ty, int16_t tz) {
    const int32_t group = reach_group(tx, ty, tz);
    for (int32_t x = x1 - 1; x <= x2 + 1; ++x)
        for (int32_t y = y1 - 1; y <= y2 + 1; ++y)
            if (reach_standable(x, y, z) && reach_group(x, y, z) == group)
                return true;
    return false;
}

void reach_search_area(int16_t x1, int16_t x2, int16_t y1, int16_t y2, int16_t z, int16_t &out_x, int16_t &out_y,
                       int16_t &out_z, int16_t tx, int16_t ty, int16_t tz) {
    out_x = out_y = out_z = reach_none;
    const int32_t group = reach_group(tx, ty, tz);
    int32_t best = reach_best_start;
    for (int32_t x = x1 - 1; x <= x2 + 1; ++x) {
        for (int32_t y = y1 - 1; y <= y2 + 1; ++y) {
            if (!reach_standable(x, y, z) || reach_group(x, y, z) != group)
                continue;
            const int32_t distance = reach_distance(x, y, tx, ty);
            if (distance < best) {
                best = distance;
                out_x = static_cast<int16_t>(x);
                out_y = static_cast<int16_t>(y);
                out_z = z;
            }
        }
    }
}

bool reach_check_area(const buildingst &building, int16_t tx, int16_t ty, int16_t tz, bool require_free) {
    if (tx == reach_none)
        return false;
    const int32_t group = reach_group(tx, ty, tz);
    return reach_footprint_walk(building, [&](int32_t x, int32_t y) {
        return reach_footprint_tile_qualifies(building, x, y, group, require_free);
    });
}

void reach_search_region(const buildingst &building, int16_t &out_x, int16_t &out_y, int16_t &out_z, int16_t tx,
                         int16_t ty, int16_t tz, bool require_free) {
    const int32_t group = reach_group(tx, ty, tz);
    auto found = [&](int32_t x, int32_t y) {
        out_x = static_cast<int16_t>(x);
        out_y = static_cast<int16_t>(y);
        out_z = static_cast<int16_t>(building.z);
    };
    const bool masked = !building.room_extents.empty();
    // Callers check first that a tile qualifies; the draws are bounded all
    // the same, and then the footprint is scanned, so that a wrong call ends.
    for (int32_t draw = 0; draw < reach_region_draw_limit; ++draw) {
        int32_t x = 0, y = 0;
        if (masked) {
            x = building.room_x + static_cast<int32_t>(random_below(static_cast<uint32_t>(
                                      building.room_width > 0 ? building.room_width : 0)));
            y = building.room_y + static_cast<int32_t>(random_below(static_cast<uint32_t>(
                                      building.room_height > 0 ? building.room_height : 0)));
            if (building_extents_at(&building, x, y, building.z) == 0)
                continue;
        } else {
            const int64_t w = int64_t{building.x2} - building.x1 + 1;
            const int64_t h = int64_t{building.y2} - building.y1 + 1;
            x = building.x1 + static_cast<int32_t>(random_below(static_cast<uint32_t>(w > 0 ? w : 0)));
            y = building.y1 + static_cast<int32_t>(random_below(static_cast<uint32_t>(h > 0 ? h : 0)));
        }
        if (reach_footprint_tile_qualifies(building, x, y, group, require_free)) {
            found(x, y);
            return;
        }
    }
    if (reach_footprint_walk(building, [&](int32_t x, int32_t y) {
            if (!reach_footprint_tile_qualifies(building, x, y, group, require_free))
                return false;
            found(x, y);
            return true;
        }))
        return;
    out_x = out_y = out_z = reach_none;
}

bool reach_check_footprint_edge(const buildingst &building, int16_t tx, int16_t ty, int16_t tz) {
    const int32_t group = reach_group(tx, ty, tz);
    if (group == 0 || building.room_extents.empty())
        return false;
    const int32_t z = building.z;
    for (int32_t x = building.room_x - 1; x <= building.room_x + building.room_width; ++x) {
        for (int32_t y = building.room_y - 1; y <= building.room_y + building.room_height; ++y) {
            if (reach_group(x, y, z) != group)
                continue;
            for (int32_t nx = x - 1; nx <= x + 1; ++nx)
                for (int32_t ny = y - 1; ny <= y + 1; ++ny)
                    if ((nx != x || ny != y) && building_extents_at(&building, nx, ny, z) != 0)
                        return true;
        }
    }
    return false;
}
