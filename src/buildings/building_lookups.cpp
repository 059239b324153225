#include "buildings/building_lookups.h"

#include <algorithm>
#include <cstdlib>

#include "buildings/build_req.h"
#include "buildings/building.h"
#include "buildings/building_classes.h"
#include "buildings/building_tile_queries.h"
#include "buildings/building_update.h"
#include "core/item_type_queries.h"
#include "core/random.h"
#include "core/reach.h"
#include "items/item.h"
#include "items/item_holders.h"
#include "jobs/job.h"
#include "map/map_block.h"
#include "map/map_connectivity.h"
#include "map/square_contents_throw.h"
#include "map/tile_lookups.h"
#include "map/tile_values.h"
#include "units/unit.h"
#include "world/figure_services_standin.h"
#include "world/general_ref.h"
#include "world/world.h"

namespace {

constexpr int16_t lookups_job_fertilize = 190;
constexpr int16_t lookups_job_trade = 199;
constexpr int32_t lookups_ref_worker = 19;
constexpr int32_t lookups_ref_contains_unit = 9;
constexpr int32_t lookups_reason_submerged = 87;
constexpr int32_t lookups_reason_cannot_reach = 0;
constexpr uint32_t lookups_occupancy_items = 0x20;
constexpr uint32_t lookups_occupancy_units = 0x18; // a standing or a lying unit
constexpr uint32_t lookups_unit_dead = 0x2;
constexpr uint32_t lookups_unit_moved = 0x800000;
constexpr int32_t lookups_building_items_left = 0x2;
constexpr int32_t lookups_clear_tries = 10;

bool lookups_passable(int32_t x, int32_t y, int32_t z, uint32_t mask = 0) {
    return world.is_square_passable(static_cast<int16_t>(x), static_cast<int16_t>(y), static_cast<int16_t>(z), false,
                                    mask);
}

bool lookups_open_tile(int32_t x, int32_t y, int32_t z) {
    const int16_t t = get_tiletype_at(static_cast<int16_t>(x), static_cast<int16_t>(y), static_cast<int16_t>(z));
    return t == 1 || t == 32 || t == 35 || t == 42;
}

int32_t lookups_water_depth(int32_t x, int32_t y, int32_t z) {
    return get_tile_water_level(static_cast<int16_t>(x), static_cast<int16_t>(y), static_cast<int16_t>(z));
}

// The eight neighbours of (x, y) on z that open onto a square of the zone
// with a block one level down.
template <class Fn> void lookups_pit_openings(const buildingst &zone, int32_t x, int32_t y, int32_t z, Fn fn) {
    for (int32_t dx = -1; dx <= 1; ++dx)
        for (int32_t dy = -1; dy <= 1; ++dy) {
            if (dx == 0 && dy == 0)
                continue;
            const int32_t nx = x + dx, ny = y + dy;
            if (!lookups_open_tile(nx, ny, z) ||
                !map_block_exists(static_cast<int16_t>(nx), static_cast<int16_t>(ny), static_cast<int16_t>(z - 1)) ||
                building_extents_at(&zone, nx, ny, z) == 0)
                continue;
            fn(nx, ny);
        }
}

// Starts the unit toward a square.
void lookups_set_path(unitst &unit, int16_t x, int16_t y, int16_t z) {
    unit.path_dest.x = x;
    unit.path_dest.y = y;
    unit.path_dest.z = z;
    unit.path.x.clear();
    unit.path.y.clear();
    unit.path.z.clear();
}

bool lookups_send_to_picker(unitst &unit, const nearest_square_picker &picker) {
    if (!picker.found())
        return false;
    lookups_set_path(unit, picker.best_x, picker.best_y, picker.best_z);
    unit.path_goal = 1;
    return true;
}

void lookups_move_item(itemst &item, int16_t x, int16_t y, int16_t z) { move_to_position(item, x, y, z); }

// The line just outside one side of a rectangle is all zone area, passable and free of buildings.
bool lookups_clear_square(const buildingst &zone, int32_t x, int32_t y) {
    return building_extents_at(&zone, x, y, zone.z) != 0 && lookups_passable(x, y, zone.z) &&
           get_tile_building_occupancy(static_cast<int16_t>(x), static_cast<int16_t>(y),
                                       static_cast<int16_t>(zone.z)) == 0;
}

} // namespace

void nearest_square_picker::consider(int16_t x, int16_t y, int16_t z, int16_t priority) {
    int32_t distance = 0;
    if (unit != nullptr)
        distance = std::max({std::abs(x - unit->pos_x), std::abs(y - unit->pos_y), std::abs(z - unit->pos_z)});
    const bool better = !found() || priority > best_priority ||
                        (priority >= best_priority && distance < best_distance);
    if (!better)
        return;
    if (reach_test && unit != nullptr && !unit->can_reach_square(x, y, z, 0))
        return;
    best_x = x;
    best_y = y;
    best_z = z;
    best_distance = static_cast<int16_t>(std::min(distance, 32767));
    best_priority = priority;
}

bool building_can_do_job(const buildingst &building, int16_t job_type) {
    if (building.get_type() == building_type::furnace)
        return job_type == 66 && (building.get_subtype() == 2 || building.get_subtype() == 5);
    if (building.get_type() != building_type::workshop)
        return false;
    const int16_t kind = building.get_subtype();
    switch (job_type) {
    case 55: return kind == 3;
    case 56: return kind == 4;
    case 57:
    case 58: return kind == 5 || kind == 6;
    case 59:
    case 60: return kind == 10 || kind == 12;
    case 61: return kind == 0;
    case 62: return kind == 2;
    case 63: return kind == 7;
    case 64: return kind == 11;
    case 65: return kind == 13;
    case 67: return kind == 8;
    default: return false;
    }
}

bool building_profile_lookup(const buildingst &building, const building_profile_tablest &table, int32_t &value) {
    const size_t n = std::min({table.types.size(), table.subtypes.size(), table.custom_types.size(),
                               table.values.size()});
    for (size_t i = n; i-- > 0;) {
        if (table.types[i] == building.get_type() && table.subtypes[i] == building.get_subtype() &&
            table.custom_types[i] == building.get_custom_type()) {
            value = table.values[i];
            return true;
        }
    }
    return false;
}

bool farm_plot_has_plantable_tile(const building_farmplotst &plot, int32_t plant) {
    bool found = false;
    plot.for_each_footprint_tile([&](int32_t x, int32_t y) {
        if (found)
            return;
        const int16_t tx = static_cast<int16_t>(x), ty = static_cast<int16_t>(y), tz = static_cast<int16_t>(plot.z);
        found = farm_tile_problem(tx, ty, tz) == 0 && world.plant_can_grow_at(tx, ty, tz, plant);
    });
    return found;
}

void farm_plot_delete_fertilize_jobs(building_farmplotst &plot) {
    for (size_t i = plot.jobs.size(); i-- > 0;)
        if (plot.jobs[i] != nullptr && plot.jobs[i]->job_type == lookups_job_fertilize)
            building_delete_job(plot, plot.jobs[i]);
}

int32_t building_find_unit_entry(const buildingst &building, const unitst *unit) {
    for (size_t i = building.unit_entries.size(); i-- > 0;)
        if (building.unit_entries[i].unit == unit)
            return static_cast<int32_t>(i);
    return -1;
}

void building_add_unit_entry(buildingst &building, unitst *unit) {
    if (building_find_unit_entry(building, unit) < 0)
        building.unit_entries.push_back({unit, 100});
}

void building_remove_unit_entry(buildingst &building, const unitst *unit) {
    const int32_t i = building_find_unit_entry(building, unit);
    if (i >= 0)
        building.unit_entries.erase(building.unit_entries.begin() + i);
}

void building_count_down_unit_entries(buildingst &building) {
    auto &entries = building.unit_entries;
    for (size_t i = entries.size(); i-- > 0;)
        if (--entries[i].countdown <= 0)
            entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(i));
}

unitst *depot_trader_present(const buildingst &building) {
    for (const jobst *job : building.jobs) {
        if (job == nullptr || job->job_type != lookups_job_trade)
            continue;
        unitst *worker = nullptr;
        for (const auto &ref : job->general_refs)
            if (ref && ref->get_type() == lookups_ref_worker) {
                worker = ref->get_unit();
                break;
            }
        if (worker == nullptr || worker->pos_z != building.z || !building.occupies_tiles())
            return nullptr;
        const bool masked = building.uses_footprint_mask() && !building.room_extents.empty();
        const bool inside = masked ? building_extents_at(&building, worker->pos_x, worker->pos_y, worker->pos_z) != 0
                                   : worker->pos_x >= building.x1 && worker->pos_x <= building.x2 &&
                                         worker->pos_y >= building.y1 && worker->pos_y <= building.y2;
        return inside ? worker : nullptr;
    }
    return nullptr;
}

void trap_add_known_group(building_trapst &trap, int32_t group_id) {
    if (group_id == -1 ||
        std::find(trap.trap_id_list.begin(), trap.trap_id_list.end(), group_id) != trap.trap_id_list.end())
        return;
    trap.trap_id_list.push_back(group_id);
}

namespace {

bool lookups_part_matches(const itemst &part, const building_part_matchst &wanted) {
    auto same = [](int32_t a, int32_t b) { return a == b || a == -1 || b == -1; };
    const int16_t type = part.get_type();
    if (wanted.item_type == -1 && !item_type_uses_plain_material(type))
        return false;
    return same(wanted.item_type, type) && same(wanted.item_subtype, part.get_subtype()) &&
           same(wanted.mat_type, part.get_material_type()) && same(wanted.mat_index, part.get_material_index());
}

bool lookups_parts_match(const buildingst &building, const building_part_matchst &wanted) {
    const auto *actual = dynamic_cast<const building_actualst *>(&building);
    if (actual == nullptr)
        return false;
    for (const building_contained_item &entry : actual->contained_items)
        if (entry.item != nullptr && entry.use_code == building_use_built_in && lookups_part_matches(*entry.item, wanted))
            return true;
    return false;
}

} // namespace

bool building_has_part_matching(const buildingst &building, const building_part_matchst &wanted) {
    if (lookups_parts_match(building, wanted))
        return true;
    for (const buildingst *child : building.children)
        if (child != nullptr && child->has_contents() && lookups_parts_match(*child, wanted))
            return true;
    return false;
}

void building_mark_items_on_footprint(buildingst &building, bool push_out) {
    bool stop = false;
    building.for_each_footprint_tile([&](int32_t x, int32_t y) {
        if (stop)
            return;
        const int16_t tx = static_cast<int16_t>(x), ty = static_cast<int16_t>(y), tz = static_cast<int16_t>(building.z);
        if (!(static_cast<uint32_t>(get_tile_occupancy(tx, ty, tz)) & lookups_occupancy_items))
            return;
        if (push_out && !lookups_passable(x, y, building.z))
            for (const auto &item : world.items)
                if (item && (item->flags & item_flag_on_ground) && item->x == tx && item->y == ty && item->z == tz)
                    item_relocate_with_contents(*item, -30000, -30000, -30000);
        if (static_cast<uint32_t>(get_tile_occupancy(tx, ty, tz)) & lookups_occupancy_items) {
            building.flags |= lookups_building_items_left;
            stop = true;
        }
    });
}

int32_t building_site_flooded(const buildingst &building) {
    const int32_t type = building.get_type();
    const bool masked = (type == building_type::road_dirt || type == building_type::road_paved ||
                         type == building_type::farm_plot) &&
                        !building.room_extents.empty();
    for (int32_t x = building.x1; x <= building.x2; ++x)
        for (int32_t y = building.y1; y <= building.y2; ++y) {
            if (masked && building.footprint_mask_at(x, y) == 0)
                continue;
            const uint32_t d = static_cast<uint32_t>(
                get_tile_designation(static_cast<int16_t>(x), static_cast<int16_t>(y), static_cast<int16_t>(building.z)));
            if (!(d & designation_magma) && (d & designation_liquid_depth) > 1)
                return lookups_reason_submerged;
        }
    return -1;
}

const char *job_cancel_reason_text(int32_t reason) {
    switch (reason) {
    case lookups_reason_cannot_reach: return "Cannot reach site";
    case lookups_reason_submerged: return "Building site submerged";
    default: return "";
    }
}

bool building_send_unit(const buildingst &b, unitst &unit) {
    const int16_t ux = unit.pos_x, uy = unit.pos_y, uz = unit.pos_z;
    const int16_t x1 = static_cast<int16_t>(b.x1), x2 = static_cast<int16_t>(b.x2);
    const int16_t y1 = static_cast<int16_t>(b.y1), y2 = static_cast<int16_t>(b.y2), z = static_cast<int16_t>(b.z);
    if (b.is_worked_from_outside()) {
        if (reach_check_line(x1, x2, y1, y2, z, ux, uy, uz, false)) {
            int16_t tx = -30000, ty = -30000, tz = z;
            reach_search_line(x1, x2, y1, y2, z, tx, ty, tz, ux, uy, uz, false);
            lookups_set_path(unit, tx, ty, tz);
            return true;
        }
    } else if (!b.uses_footprint_mask()) {
        const int32_t area = get_tile_walkable_group(ux, uy, uz);
        if (area != 0 && area == get_tile_walkable_group(static_cast<int16_t>(b.centre_x),
                                                         static_cast<int16_t>(b.centre_y), z)) {
            lookups_set_path(unit, static_cast<int16_t>(b.centre_x), static_cast<int16_t>(b.centre_y), z);
            return true;
        }
    } else if (reach_check_area(b, ux, uy, uz, false)) {
        int16_t tx = -30000, ty = -30000, tz = -30000;
        reach_search_region(b, tx, ty, tz, ux, uy, uz, false);
        lookups_set_path(unit, tx, ty, tz);
        return true;
    }
    unit.cancel_job(lookups_reason_cannot_reach);
    return true;
}

void building_release_cage_contents(buildingst &cage) {
    auto *actual = dynamic_cast<building_actualst *>(&cage);
    if (actual == nullptr || actual->contained_items.empty() || actual->contained_items.front().item == nullptr)
        return;
    itemst &cage_item = *actual->contained_items.front().item;
    std::vector<unitst *> released;
    for (const auto &ref : cage_item.general_refs)
        if (ref && ref->get_type() == lookups_ref_contains_unit)
            if (unitst *unit = ref->get_unit(); unit != nullptr && !(unit->flags1 & lookups_unit_dead))
                released.push_back(unit);
    // Released after the walk: letting a unit out changes the cage's references.
    for (unitst *unit : released) {
        unit->release_from_cage();
        unit->teleport_to(static_cast<int16_t>(cage.centre_x), static_cast<int16_t>(cage.centre_y),
                          static_cast<int16_t>(cage.z));
    }
    // Stand-in: contained items stay until the item code gives its
    // releasable test and its way out of a container.
}

bool zone_tile_usable(const buildingst &zone, int16_t x, int16_t y, int16_t z) {
    return lookups_passable(x, y, z) && building_extents_at(&zone, x, y, z) != 0;
}

bool pit_edge_square(const buildingst &zone, int16_t x, int16_t y, int16_t z) {
    if (!lookups_passable(x, y, z))
        return false;
    bool edge = false;
    lookups_pit_openings(zone, x, y, z, [&](int32_t, int32_t) { edge = true; });
    return edge;
}

bool pond_edge_square(const buildingst &zone, int16_t x, int16_t y, int16_t z) {
    if (!lookups_passable(x, y, z))
        return false;
    bool edge = false;
    lookups_pit_openings(zone, x, y, z, [&](int32_t nx, int32_t ny) {
        if (lookups_water_depth(nx, ny, z - 1) < 7)
            edge = true;
    });
    return edge;
}

void zone_collect_standable(const buildingst &zone, const unitst &unit, nearest_square_picker &picker) {
    const uint32_t mask = unit.get_movement_mask(0, 0);
    for (int32_t y = zone.room_y; y < zone.room_y + zone.room_height; ++y)
        for (int32_t x = zone.room_x; x < zone.room_x + zone.room_width; ++x) {
            if (building_extents_at(&zone, x, y, zone.z) == 0)
                continue;
            const int16_t tx = static_cast<int16_t>(x), ty = static_cast<int16_t>(y), tz = static_cast<int16_t>(zone.z);
            if (!unit.chain_blocks_move(tx, ty, tz) && world.is_square_passable(tx, ty, tz, true, mask))
                picker.consider(tx, ty, tz, 0);
        }
}

bool zone_any_reachable(const buildingst &zone, const unitst &unit) {
    const uint32_t mask = unit.get_movement_mask(0, 0);
    for (int32_t y = zone.room_y; y < zone.room_y + zone.room_height; ++y)
        for (int32_t x = zone.room_x; x < zone.room_x + zone.room_width; ++x) {
            if (building_extents_at(&zone, x, y, zone.z) == 0)
                continue;
            const int16_t tx = static_cast<int16_t>(x), ty = static_cast<int16_t>(y), tz = static_cast<int16_t>(zone.z);
            if (unit.can_reach_square(tx, ty, tz, 0) && !unit.chain_blocks_move(tx, ty, tz) &&
                world.is_square_passable(tx, ty, tz, true, mask))
                return true;
        }
    return false;
}

bool zone_send_unit(const buildingst &zone, unitst &unit) {
    nearest_square_picker picker;
    picker.unit = &unit;
    for (int32_t y = zone.room_y; y < zone.room_y + zone.room_height; ++y)
        for (int32_t x = zone.room_x; x < zone.room_x + zone.room_width; ++x)
            if (zone_tile_usable(zone, static_cast<int16_t>(x), static_cast<int16_t>(y), static_cast<int16_t>(zone.z)))
                picker.consider(static_cast<int16_t>(x), static_cast<int16_t>(y), static_cast<int16_t>(zone.z), 0);
    return lookups_send_to_picker(unit, picker);
}

namespace {

template <class Edge> bool lookups_send_to_edge(const buildingst &zone, unitst &unit, Edge edge) {
    nearest_square_picker picker;
    picker.unit = &unit;
    for (int32_t y = zone.room_y - 1; y <= zone.room_y + zone.room_height; ++y)
        for (int32_t x = zone.room_x - 1; x <= zone.room_x + zone.room_width; ++x)
            if (edge(zone, static_cast<int16_t>(x), static_cast<int16_t>(y), static_cast<int16_t>(zone.z)))
                picker.consider(static_cast<int16_t>(x), static_cast<int16_t>(y), static_cast<int16_t>(zone.z), 0);
    return lookups_send_to_picker(unit, picker);
}

} // namespace

bool pit_send_unit(const buildingst &zone, unitst &unit) {
    return lookups_send_to_edge(zone, unit, pit_edge_square);
}

bool pond_send_unit(const buildingst &zone, unitst &unit) {
    return lookups_send_to_edge(zone, unit, pond_edge_square);
}

bool pond_pour_water(const buildingst &zone, const pond_pour_positionst &at) {
    struct squarest {
        int16_t x, y, z;
    };
    std::vector<squarest> below, level;
    lookups_pit_openings(zone, at.x, at.y, at.z, [&](int32_t nx, int32_t ny) {
        const int16_t x = static_cast<int16_t>(nx), y = static_cast<int16_t>(ny);
        if (lookups_water_depth(nx, ny, at.z - 1) <= 6)
            below.push_back({x, y, static_cast<int16_t>(at.z - 1)});
        if (lookups_water_depth(nx, ny, at.z) <= 6)
            level.push_back({x, y, at.z});
    });
    const bool use_below = !below.empty();
    const std::vector<squarest> &pool = use_below ? below : level;
    if (pool.empty())
        return false;
    const squarest s = pool[random_below(static_cast<uint32_t>(pool.size()))];
    const int32_t depth = lookups_water_depth(s.x, s.y, s.z);
    set_tile_liquid_kind(s.x, s.y, s.z, static_cast<uint8_t>(depth + 1), 0);
    if (local_blockst *block = get_map_block(s.x, s.y, s.z)) {
        uint32_t &d = block->designation[map_tile_index(s.x, s.y)];
        if (use_below && at.mark_a)
            d |= 1u << 31;
        if (at.mark_b)
            d |= 1u << 30;
    }
    return true;
}

bool place_item_at(int16_t x, int16_t y, int16_t z, itemst &item) {
    item_detach_from_holders(item, 0);
    lookups_move_item(item, x, y, z);
    // Stand-in: the vermin group whose item this is resets its index word
    // once the vermin record carries it.
    return true;
}

bool pit_drop_item(const buildingst &zone, int16_t x, int16_t y, int16_t z, itemst &item) {
    std::vector<std::pair<int16_t, int16_t>> openings;
    lookups_pit_openings(zone, x, y, z, [&](int32_t nx, int32_t ny) {
        openings.emplace_back(static_cast<int16_t>(nx), static_cast<int16_t>(ny));
    });
    if (openings.empty())
        return false;
    const size_t pick = openings.size() > 1 ? random_below(static_cast<uint32_t>(openings.size())) : 0;
    return place_item_at(openings[pick].first, openings[pick].second, static_cast<int16_t>(z - 1), item);
}

bool pit_drop_unit(const buildingst &zone, int16_t x, int16_t y, int16_t z, unitst &unit) {
    std::vector<std::pair<int16_t, int16_t>> openings;
    lookups_pit_openings(zone, x, y, z, [&](int32_t nx, int32_t ny) {
        openings.emplace_back(static_cast<int16_t>(nx), static_cast<int16_t>(ny));
    });
    if (openings.empty())
        return false;
    const size_t pick = openings.size() > 1 ? random_below(static_cast<uint32_t>(openings.size())) : 0;
    // Stand-in: freeing from chains, leads and riding joins here with the unit code.
    unit.release_from_cage();
    unit.recompute_body_part_flags();
    unit.teleport_to(openings[pick].first, openings[pick].second, static_cast<int16_t>(z - 1));
    return true;
}

bool pit_place_near(const buildingst &zone, int16_t x, int16_t y, int16_t z, unitst &unit) {
    std::vector<std::pair<int16_t, int16_t>> free_squares;
    for (int32_t dx = -1; dx <= 1; ++dx)
        for (int32_t dy = -1; dy <= 1; ++dy) {
            const int32_t nx = x + dx, ny = y + dy;
            if ((dx == 0 && dy == 0) || !lookups_passable(nx, ny, z) || building_extents_at(&zone, nx, ny, z) == 0)
                continue;
            const int16_t tx = static_cast<int16_t>(nx), ty = static_cast<int16_t>(ny);
            if (static_cast<uint32_t>(get_tile_occupancy(tx, ty, z)) & lookups_occupancy_units)
                continue;
            free_squares.emplace_back(tx, ty);
        }
    int16_t tx = x, ty = y;
    if (!free_squares.empty()) {
        const size_t pick = random_below(static_cast<uint32_t>(free_squares.size()));
        tx = free_squares[pick].first;
        ty = free_squares[pick].second;
    }
    unit.release_from_cage();
    unit.recompute_body_part_flags();
    unit.teleport_to(tx, ty, z);
    unit.flags1 |= lookups_unit_moved;
    unit.station_pos = {tx, ty, z};
    unit.station_mode = 3;
    unit.station_kind = -1;
    return true;
}

void zone_find_clear_rectangle(const buildingst &zone, int16_t &ox1, int16_t &ox2, int16_t &oy1, int16_t &oy2) {
    ox1 = ox2 = oy1 = oy2 = -30000;
    const int32_t bx1 = zone.room_x, by1 = zone.room_y;
    const int32_t bx2 = zone.room_x + zone.room_width - 1, by2 = zone.room_y + zone.room_height - 1;
    if (zone.room_width <= 0 || zone.room_height <= 0)
        return;
    for (int32_t attempt = 0; attempt < lookups_clear_tries; ++attempt) {
        const int32_t sx = zone.room_width > 1 ? bx1 + static_cast<int32_t>(random_below(
                                                           static_cast<uint32_t>(zone.room_width)))
                                               : bx1;
        const int32_t sy = zone.room_height > 1 ? by1 + static_cast<int32_t>(random_below(
                                                            static_cast<uint32_t>(zone.room_height)))
                                                : by1;
        if (!lookups_clear_square(zone, sx, sy))
            continue;
        int32_t x1 = sx, x2 = sx, y1 = sy, y2 = sy;
        bool north = y1 > by1, south = y2 < by2, west = x1 > bx1, east = x2 < bx2;
        auto row_clear = [&](int32_t y) {
            for (int32_t x = x1; x <= x2; ++x)
                if (!lookups_clear_square(zone, x, y))
                    return false;
            return true;
        };
        auto column_clear = [&](int32_t x) {
            for (int32_t y = y1; y <= y2; ++y)
                if (!lookups_clear_square(zone, x, y))
                    return false;
            return true;
        };
        while (north || south || west || east) {
            if (north) {
                if (row_clear(y1 - 1))
                    north = --y1 > by1;
                else
                    north = false;
            }
            if (south) {
                if (row_clear(y2 + 1))
                    south = ++y2 < by2;
                else
                    south = false;
            }
            if (west) {
                if (column_clear(x1 - 1))
                    west = --x1 > bx1;
                else
                    west = false;
            }
            if (east) {
                if (column_clear(x2 + 1))
                    east = ++x2 < bx2;
                else
                    east = false;
            }
        }
        ox1 = static_cast<int16_t>(x1);
        ox2 = static_cast<int16_t>(x2);
        oy1 = static_cast<int16_t>(y1);
        oy2 = static_cast<int16_t>(y2);
        return;
    }
}

void stockpile_next_free_tile(const building_stockpilest &pile, int16_t &x, int16_t &y) {
    int32_t cx = x, cy = y;
    if (cx == -30000) {
        cx = pile.x1;
        cy = pile.y1;
    } else if (++cx > pile.x2) {
        cx = pile.x1;
        ++cy;
    }
    const bool masked = pile.uses_footprint_mask() && !pile.room_extents.empty();
    for (; cy <= pile.y2; ++cy, cx = pile.x1) {
        for (; cx <= pile.x2; ++cx) {
            if (!pile.occupies_tiles())
                continue;
            if (masked && pile.footprint_mask_at(cx, cy) == 0)
                continue;
            bool listed = false;
            const size_t n = std::min(pile.container_x.size(), pile.container_y.size());
            for (size_t i = 0; i < n && !listed; ++i)
                listed = pile.container_x[i] == cx && pile.container_y[i] == cy;
            if (listed)
                continue;
            x = static_cast<int16_t>(cx);
            y = static_cast<int16_t>(cy);
            return;
        }
    }
    x = -30000;
}
