#include "buildings/building_map_queries.h"

#include "buildings/building.h"
#include "world/world.h"

bool buildingst::covers_tile(int32_t x, int32_t y, int32_t z, bool with_neighbours) const {
    // The plain field tests come before the class's traits, which take a
    // virtual call each: the passability tests ask this of every door.
    if ((flags & building_flag_removed) != 0 || z != this->z)
        return false;
    // A room's area is not the furniture's footprint: only mask classes read it.
    const bool masked = !room_extents.empty() && uses_footprint_mask();
    auto covers = [this, z, masked](int32_t tx, int32_t ty) {
        if (masked)
            return building_extents_at(this, tx, ty, z) != 0;
        return tx >= x1 && tx <= x2 && ty >= y1 && ty <= y2;
    };
    const bool covered =
        covers(x, y) ||
        (with_neighbours && (covers(x - 1, y) || covers(x + 1, y) || covers(x, y - 1) || covers(x, y + 1)));
    return covered && occupies_tiles();
}

bool building_list_has_centre_at(int32_t list, int32_t x, int32_t y, int32_t z) {
    if (list <= building_list::all_buildings || list >= building_list::count || !world.buildings)
        return false;
    const auto &entries = world.buildings->lists[static_cast<size_t>(list)];
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        const buildingst *b = *it;
        if (b == nullptr || b->centre_x != x || b->centre_y != y || b->z != z)
            continue;
        switch (list) {
        case building_list::doors:
        case building_list::hatches:
            if (building_door_flags(*b) & 0x10)
                return true;
            break;
        case building_list::floor_bars:
        case building_list::floor_grates:
        case building_list::vertical_bars:
        case building_list::wall_grates:
            if (building_gate_flags(*b) & 0x1)
                return true;
            break;
        case building_list::floodgates:
            if (b->get_build_stage() == b->get_max_build_stage())
                return true;
            break;
        default:
            return false;
        }
    }
    return false;
}

bool building_floor_closed_at(int32_t x, int32_t y, int32_t z) {
    return building_list_has_centre_at(building_list::hatches, x, y, z) ||
           building_list_has_centre_at(building_list::floor_bars, x, y, z) ||
           building_list_has_centre_at(building_list::floor_grates, x, y, z);
}

bool building_wall_closed_at(int32_t x, int32_t y, int32_t z) {
    return building_list_has_centre_at(building_list::vertical_bars, x, y, z) ||
           building_list_has_centre_at(building_list::wall_grates, x, y, z);
}
