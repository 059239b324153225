#include "map/square_support.h"

#include <algorithm>
#include <vector>

#include "buildings/building.h"
#include "buildings/building_classes.h"
#include "buildings/building_handler.h"
#include "buildings/machine_handler.h"
#include "core/sorted_vector.h"
#include "map/block_events.h"
#include "core/building_placement.h"
#include "map/tile_lookups.h"
#include "map/tile_tests.h"
#include "map/tile_values.h"
#include "world/region.h"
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

bool building_is_fully_standable(const buildingst &building) {
    for (int32_t x = building.x1; x <= building.x2; ++x)
        for (int32_t y = building.y1; y <= building.y2; ++y)
            if (!tiletype_is_standable(get_tiletype_at(static_cast<int16_t>(x), static_cast<int16_t>(y),
                                                       static_cast<int16_t>(building.z))))
                return false;
    return true;
}

void building_remove_from_world(buildingst &building, int32_t quiet, int32_t announce) {
    building.remove_from_world(quiet != 0, announce != 0);
}

void worldst::check_machine_support() {
    std::vector<std::unique_ptr<machinest>> &machines_all = machines->all;
    for (size_t m = machines_all.size(); m-- > 0;) {
        if (m >= machines_all.size()) // removing buildings may have taken machines with them
            continue;
        machinest *machine = machines_all[m].get();
        std::vector<int32_t> found; // by id: a building removed meanwhile is never touched
        bool standing = false;
        const std::vector<int32_t> &parts = machine->components.building_ids();
        for (size_t c = parts.size(); c-- > 0;) {
            buildingst *b = binsearch_building_by_id(buildings->all_buildings, parts[c]);
            if (b == nullptr)
                continue;
            found.push_back(b->id);
            if (building_is_fully_standable(*b)) {
                standing = true;
                break;
            }
        }
        if (standing)
            continue;
        machines->delete_machine(machine);
        // Removal follows the component list, first to last.
        for (size_t i = found.size(); i-- > 0;)
            if (buildingst *b = buildings->find(found[i]))
                building_remove_from_world(*b, 0, 0);
    }
}

world_constructionst *worldst::find_world_construction_at(int16_t x, int16_t y, int16_t z) const {
    local_blockst *block = get_map_block(x, y, z);
    if (block == nullptr || region == nullptr)
        return nullptr;
    const block_square_event_world_constructionst *event =
        map_block_find_world_construction_at(*block, static_cast<int16_t>(x & 15), static_cast<int16_t>(y & 15));
    if (event == nullptr)
        return nullptr;
    return binsearch_by_second_id(region->world_constructions, event->construction_id);
}
