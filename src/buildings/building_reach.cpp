#include "buildings/building_reach.h"

#include "buildings/building.h"
#include "buildings/building_handler.h"
#include "buildings/buildings_fwd.h"
#include "core/reach.h"
#include "items/item.h"
#include "jobs/job.h"
#include "map/map_connectivity.h"
#include "map/tile_lookups.h"
#include "map/tile_values.h"
#include "units/unit.h"
#include "world/general_ref.h"
#include "world/world.h"

std::vector<buildingst *> lever_link_candidates;

namespace {

constexpr int16_t building_reach_job_destroy = 89;
constexpr int16_t building_reach_job_construct = 68;
constexpr int16_t building_reach_job_fill_pond = 177;
constexpr int16_t building_reach_job_pit = 183;
constexpr int16_t building_reach_job_pit_small = 184;
constexpr int16_t building_reach_job_link = 148;
constexpr int32_t building_reach_ref_trigger = 32;
constexpr int32_t building_reach_ref_trigger_target = 33;
constexpr uint32_t building_reach_designation_hidden = 0x200;
constexpr uint32_t building_reach_item_blocked = 0x20000;
constexpr int16_t building_reach_track_stop = 5;

int32_t building_reach_area(int32_t x, int32_t y, int32_t z) {
    return get_tile_walkable_group(static_cast<int16_t>(x), static_cast<int16_t>(y), static_cast<int16_t>(z));
}

// The square is passable and lies in the walk area.
bool building_reach_square(int32_t x, int32_t y, int32_t z, int32_t area) {
    return world.is_square_passable(static_cast<int16_t>(x), static_cast<int16_t>(y), static_cast<int16_t>(z), false,
                                    0) &&
           building_reach_area(x, y, z) == area;
}

bool building_reach_outside(const buildingst &b, int16_t ux, int16_t uy, int16_t uz) {
    return reach_check_line(static_cast<int16_t>(b.x1), static_cast<int16_t>(b.x2), static_cast<int16_t>(b.y1),
                            static_cast<int16_t>(b.y2), static_cast<int16_t>(b.z), ux, uy, uz, false);
}

bool building_reach_construction(const buildingst &b, int16_t ux, int16_t uy, int16_t uz) {
    const int16_t kind = b.get_subtype();
    if (kind == 0 || kind == 1)
        return building_reach_outside(b, ux, uy, uz);
    const int32_t area = building_reach_area(ux, uy, uz);
    if (building_reach_square(b.centre_x, b.centre_y, b.z, area))
        return true;
    if (kind == 4 || kind == 5) {
        const int16_t below = get_tiletype_at(static_cast<int16_t>(b.centre_x), static_cast<int16_t>(b.centre_y),
                                              static_cast<int16_t>(b.z - 1));
        if ((tiletype_is_up_stair(below) || tiletype_is_up_down_stair(below)) &&
            building_reach_square(b.centre_x, b.centre_y, b.z - 1, area))
            return true;
    }
    if (kind == 3 || kind == 5) {
        const int16_t above = get_tiletype_at(static_cast<int16_t>(b.centre_x), static_cast<int16_t>(b.centre_y),
                                              static_cast<int16_t>(b.z + 1));
        if ((tiletype_is_down_stair(above) || tiletype_is_up_down_stair(above)) &&
            building_reach_square(b.centre_x, b.centre_y, b.z + 1, area))
            return true;
    }
    return building_reach_outside(b, ux, uy, uz);
}

// The world list that holds buildings of the type, for lever linking.
int32_t building_reach_link_list(int32_t type) {
    switch (type) {
    case building_type::door: return building_list::doors;
    case building_type::floodgate: return building_list::floodgates;
    case building_type::bridge: return building_list::bridges;
    case building_type::trap: return building_list::traps;
    case building_type::support: return building_list::supports;
    case building_type::chain: return building_list::chains;
    case building_type::cage: return building_list::cages;
    case building_type::weapon: return building_list::upright_weapons;
    case building_type::hatch: return building_list::hatches;
    case building_type::grate_wall: return building_list::wall_grates;
    case building_type::grate_floor: return building_list::floor_grates;
    case building_type::bars_vertical: return building_list::vertical_bars;
    case building_type::bars_floor: return building_list::floor_bars;
    case building_type::gear_assembly: return building_list::gear_assemblies;
    default: return -1;
    }
}

} // namespace

bool building_job_reachable(const buildingst &b, const unitst &unit, const jobst &job) {
    const int16_t ux = unit.pos_x, uy = unit.pos_y, uz = unit.pos_z;
    const int16_t job_type = job.job_type;
    const int32_t type = b.get_type();
    if (job_type == building_reach_job_fill_pond || job_type == building_reach_job_pit ||
        job_type == building_reach_job_pit_small)
        return reach_check_footprint_edge(b, ux, uy, uz);
    const bool area_shaped = type == building_type::farm_plot || type == building_type::road_dirt ||
                             type == building_type::road_paved || type == building_type::civzone;
    if (job_type == building_reach_job_destroy) {
        if (b.is_worked_from_outside())
            return building_reach_outside(b, ux, uy, uz);
        if (area_shaped)
            return reach_check_area(b, ux, uy, uz, false);
        return reach_check_box(static_cast<int16_t>(b.x1), static_cast<int16_t>(b.x2), static_cast<int16_t>(b.y1),
                               static_cast<int16_t>(b.y2), static_cast<int16_t>(b.z), ux, uy, uz);
    }
    const int32_t area = building_reach_area(ux, uy, uz);
    if (type == building_type::farm_plot) {
        if (job_type == building_reach_job_construct)
            return reach_check_area(b, ux, uy, uz, false);
        return area == building_reach_area(job.pos.x, job.pos.y, job.pos.z);
    }
    if (area_shaped)
        return reach_check_area(b, ux, uy, uz, false);
    if (type == building_type::stockpile)
        return area == building_reach_area(job.pos.x, job.pos.y, job.pos.z);
    if (type == building_type::construction)
        return building_reach_construction(b, ux, uy, uz);
    if (b.is_worked_from_outside())
        return building_reach_outside(b, ux, uy, uz);
    return building_reach_square(b.centre_x, b.centre_y, b.z, area);
}

bool building_first_part_blocked(const buildingst &building) {
    const auto *actual = dynamic_cast<const building_actualst *>(&building);
    if (actual == nullptr || actual->contained_items.empty() || actual->contained_items.front().item == nullptr)
        return false;
    const itemst &part = *actual->contained_items.front().item;
    if (part.flags & building_reach_item_blocked)
        return true;
    // Stand-in: the item classes' own blocked test joins here once they give it.
    return (static_cast<uint32_t>(get_tile_designation(part.x, part.y, part.z)) &
            building_reach_designation_hidden) != 0;
}

bool building_is_linked_to(const buildingst &building, const buildingst &lever) {
    if (const auto *actual = dynamic_cast<const building_actualst *>(&building))
        for (const building_contained_item &entry : actual->contained_items) {
            if (entry.item == nullptr)
                continue;
            for (const auto &ref : entry.item->general_refs)
                if (ref && ref->get_type() == building_reach_ref_trigger && ref->get_id() == lever.id)
                    return true;
        }
    for (const jobst *job : lever.jobs) {
        if (job == nullptr || job->job_type != building_reach_job_link)
            continue;
        for (const auto &ref : job->general_refs)
            if (ref && ref->get_type() == building_reach_ref_trigger_target) {
                if (ref->get_id() == building.id)
                    return true;
                break; // only the first target counts
            }
    }
    return false;
}

void building_list_link_targets(buildingst &lever, int32_t building_type) {
    lever_link_candidates.clear();
    const int32_t list = building_reach_link_list(building_type);
    if (list < 0 || !world.buildings)
        return;
    for (buildingst *b : world.buildings->lists[static_cast<size_t>(list)]) {
        if (b == nullptr || b->get_type() != building_type)
            continue;
        if (building_type == building_type::trap && b->get_subtype() != building_reach_track_stop)
            continue;
        if (b->get_build_stage() != b->get_max_build_stage() || b->is_disabled() || building_first_part_blocked(*b) ||
            building_is_linked_to(*b, lever))
            continue;
        lever_link_candidates.push_back(b);
    }
}
