#include "map/square_support.h"

#include <algorithm>
#include <vector>

#include "buildings/building.h"
#include "buildings/building_classes.h"
#include "buildings/building_handler.h"
#include "core/building_placement.h"
#include "map/tile_lookups.h"
#include "world/world.h"

void (*bridge_update_anchor_seam)(building_bridgest &bridge) = nullptr;

namespace {

std::vector<building_bridgest *> square_support_bridges() {
    std::vector<building_bridgest *> out;
    for (buildingst *b : world.buildings->lists[building_list::bridges])
        if (b->get_type() == building_type::bridge)
            out.push_back(static_cast<building_bridgest *>(b));
    return out;
}

bool square_support_touch(const buildingst &a, const buildingst &b) {
    return b.x2 >= a.x1 - 1 && b.y2 >= a.y1 - 1 && b.x1 <= a.x2 + 1 && b.y1 <= a.y2 + 1;
}

} // namespace

void worldst::request_machine_check_near(int16_t x, int16_t y, int16_t z) {
    for (int32_t dx = -2; dx <= 2; ++dx)
        for (int32_t dy = -2; dy <= 2; ++dy)
            if (get_tile_building_occupancy(static_cast<int16_t>(x + dx), static_cast<int16_t>(y + dy), z) != 0) {
                buildings->machine_flag = true;
                return;
            }
}

void worldst::refresh_bridges_near(int16_t x, int16_t y, int16_t z) {
    std::vector<building_bridgest *> found;
    const std::vector<building_bridgest *> bridges = square_support_bridges();
    for (int32_t dx = -2; dx <= 2; ++dx)
        for (int32_t dy = -2; dy <= 2; ++dy) {
            const auto sx = static_cast<int16_t>(x + dx), sy = static_cast<int16_t>(y + dy);
            if (get_tile_building_occupancy(sx, sy, z) == 0)
                continue;
            buildings->bridge_flag = true;
            if (dx < -1 || dx > 1 || dy < -1 || dy > 1)
                continue;
            for (size_t i = bridges.size(); i-- > 0;) {
                building_bridgest *b = bridges[i];
                if (!building_occupies_tiles(*b) || b->z != z)
                    continue;
                const bool covers = building_uses_footprint_mask(*b) && !b->room_extents.empty()
                                        ? building_extents_at(b, sx, sy, z) != 0
                                        : sx >= b->x1 && sx <= b->x2 && sy >= b->y1 && sy <= b->y2;
                if (covers && std::find(found.begin(), found.end(), b) == found.end())
                    found.push_back(b);
            }
        }
    for (size_t i = found.size(); i-- > 0;)
        if (bridge_update_anchor_seam)
            bridge_update_anchor_seam(*found[i]);
}

void worldst::check_bridge_support() {
    const std::vector<building_bridgest *> bridges = square_support_bridges();
    std::vector<building_bridgest *> work;
    for (size_t i = bridges.size(); i-- > 0;) {
        building_bridgest *b = bridges[i];
        if (b->bridge_flags & bridge_flag_anchored) {
            work.push_back(b);
            if (b->bridge_flags & bridge_flag_raised)
                b->bridge_flags = static_cast<int16_t>(b->bridge_flags & ~bridge_flag_remove);
            else
                b->bridge_flags = static_cast<int16_t>(b->bridge_flags | bridge_flag_remove);
        } else {
            b->bridge_flags = static_cast<int16_t>(b->bridge_flags | bridge_flag_remove);
        }
    }
    for (size_t w = 0; w < work.size(); ++w) {
        building_bridgest *entry = work[w];
        if (!(entry->bridge_flags & bridge_flag_remove))
            continue;
        entry->bridge_flags = static_cast<int16_t>(entry->bridge_flags & ~bridge_flag_remove);
        for (size_t i = bridges.size(); i-- > 0;) {
            building_bridgest *b = bridges[i];
            if ((b->bridge_flags & bridge_flag_remove) && b->z == entry->z && !(b->bridge_flags & bridge_flag_raised) &&
                square_support_touch(*entry, *b))
                work.push_back(b);
        }
    }
}
