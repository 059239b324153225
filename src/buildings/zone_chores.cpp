#include "buildings/zone_chores.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "buildings/build_req.h"
#include "buildings/building_workshop_tick.h"
#include "buildings/building_tile_queries.h"
#include "buildings/building_zone.h"
#include "core/reach.h"
#include "core/save_helpers.h"
#include "items/item.h"
#include "items/item_containment.h"
#include "jobs/job.h"
#include "jobs/job_item_ref.h"
#include "map/block_events.h"
#include "map/map_block.h"
#include "map/tile_lookups.h"
#include "map/tile_values.h"
#include "raws/materials/material.h"
#include "simulation/calendar.h"
#include "units/unit.h"
#include "world/general_ref.h"
#include "world/world.h"

void (*hospital_recount_hook)(building_civzonest &zone) = nullptr;

namespace {

constexpr int16_t zone_job_gather = 10;
constexpr int16_t zone_job_fill_pond = 177;
constexpr int16_t zone_job_pit = 183;
constexpr int16_t zone_job_pit_small = 184;
constexpr int16_t zone_job_pasture = 216;
constexpr int16_t zone_job_pasture_small = 217;
constexpr int32_t zone_ref_unit_target = 20;
constexpr int32_t zone_ref_holder = 36;
constexpr int32_t zone_item_role_carried = 2;
constexpr uint32_t zone_item_unavailable = 0x2e80c32;
constexpr uint32_t zone_item2_counted = 0x8;
constexpr uint32_t zone_unit_caged = 0x2000000;
constexpr uint32_t zone_unit_held = 0x8000000;
constexpr int32_t zone_value_pond = 0x1;
constexpr int32_t zone_value_pit_recheck = 0x2;
constexpr int32_t zone_value_pasture_recheck = 0x1;
constexpr int32_t zone_gather_trees = 0x1;
constexpr int32_t zone_gather_shrubs = 0x2;
constexpr int32_t zone_gather_fallen = 0x4;
constexpr int32_t zone_gather_period = 1200;
constexpr uint32_t zone_designation_no_gather = 0x10;
constexpr int32_t zone_job_flag_gather = 0x20000;
constexpr int32_t zone_year_ticks = 403200;

bool zone_active(const building_civzonest &zone) {
    return (zone.zone_flags & zone_flag_active) != 0;
}

bool zone_recheck_tick() {
    return calendar_year_tick % 30 == 15;
}

bool zone_passable(int32_t x, int32_t y, int32_t z) {
    return world.is_square_passable(static_cast<int16_t>(x), static_cast<int16_t>(y), static_cast<int16_t>(z), false,
                                    0);
}

bool zone_in_reach(const building_civzonest &zone, int16_t x, int16_t y, int16_t z) {
    return reach_check_area(zone, x, y, z, false);
}

bool zone_listed(const std::vector<int32_t> &ids, int32_t id) {
    return id != -1 && std::find(ids.begin(), ids.end(), id) != ids.end();
}

// The unit of the job's first kind-20 reference; found says whether it had one.
unitst *zone_job_unit(const jobst &job, bool &found) {
    found = false;
    for (const auto &ref : job.general_refs)
        if (ref && ref->get_type() == zone_ref_unit_target) {
            found = true;
            return ref->get_unit();
        }
    return nullptr;
}

itemst *zone_job_item(const jobst &job, bool &found) {
    found = false;
    for (const auto &link : job.items)
        if (link && link->role == zone_item_role_carried) {
            found = true;
            return link->item;
        }
    return nullptr;
}

void zone_add_ref(jobst &job, int32_t kind, int32_t id) {
    if (auto ref = general_ref_create_by_type(kind)) {
        ref->set_id(id);
        job.general_refs.push_back(std::move(ref));
    }
}

// A new job, registered in the world's list (which owns it).
jobst &zone_new_job(int16_t type) {
    jobst *job = job_new().release();
    job->job_type = type;
    job_list_add(world.job_list, *job);
    return *job;
}

// The zone holds the job: a holder reference names it, so that a deleted job leaves the zone's list.
jobst &zone_add_job(building_civzonest &zone, jobst &job) {
    zone_add_ref(job, zone_ref_holder, zone.id);
    zone.jobs.push_back(&job);
    return job;
}

void zone_unit_job(building_civzonest &zone, int16_t type, const unitst &unit) {
    jobst &job = zone_new_job(type);
    zone_add_ref(job, zone_ref_unit_target, unit.id);
    zone_add_job(zone, job);
    job.fill_item_requirements();
}

void zone_item_job(building_civzonest &zone, int16_t type, itemst &item) {
    jobst &job = zone_add_job(zone, zone_new_job(type));
    auto link = std::make_unique<job_item_refst>();
    link->item = &item;
    link->role = zone_item_role_carried;
    job.items.push_back(std::move(link));
    job.fill_item_requirements();
}

// Assigned vermin that can be handled now.
itemst *zone_available_vermin(int32_t id) {
    if (id == -1)
        return nullptr;
    itemst *item = world.items.find(id);
    if (item == nullptr || (item->flags & zone_item_unavailable) || (item->flags2 & zone_item2_counted))
        return nullptr;
    return item;
}

// Growths and seeds that are food.
bool zone_food_material(const materialst *m) {
    return m != nullptr && (flagarray_is_set(m->flags, material_flag_edible_raw) ||
                            flagarray_is_set(m->flags, material_flag_edible_cooked) ||
                            flagarray_is_set(m->flags, material_flag_stockpile_plant_growth));
}

bool zone_fallen_produce_at(int32_t x, int32_t y, int32_t z) {
    local_blockst *block = get_map_block(static_cast<int16_t>(x), static_cast<int16_t>(y), static_cast<int16_t>(z));
    if (block == nullptr || !(block->flags & block_flag_item_spatter))
        return false;
    const size_t k = static_cast<size_t>(map_tile_index(x, y));
    for (const auto &event : block->block_events) {
        if (!event || event->get_type() != block_event_item_spatter)
            continue;
        const auto &spatter = static_cast<const block_square_event_item_spatterst &>(*event);
        if (spatter.amount[k] > 0 && zone_food_material(world.get_material(spatter.mat_type, spatter.mat_index)))
            return true;
    }
    return false;
}

// A gathering job of the world list on the level at (x, y) exactly, or within 2 squares when near.
bool zone_gather_job_near(int32_t x, int32_t y, int32_t z, bool near) {
    for (const job_list_linkst *node = world.job_list.next; node != nullptr; node = node->next) {
        const jobst *job = node->item;
        if (job == nullptr || job->job_type != zone_job_gather || job->pos.z != z)
            continue;
        const int32_t dx = std::abs(job->pos.x - x), dy = std::abs(job->pos.y - y);
        if (near ? (dx <= 2 && dy <= 2) : (dx == 0 && dy == 0))
            return true;
    }
    return false;
}

void zone_make_gather_job(const building_civzonest &zone, int32_t x, int32_t y, bool near, bool need_reach) {
    const int16_t tx = static_cast<int16_t>(x), ty = static_cast<int16_t>(y), tz = static_cast<int16_t>(zone.z);
    if (static_cast<uint32_t>(get_tile_designation(tx, ty, tz)) & zone_designation_no_gather)
        return;
    if (zone_gather_job_near(x, y, zone.z, near) || !zone_passable(x, y, zone.z))
        return;
    jobst &job = zone_new_job(zone_job_gather);
    job.pos = {tx, ty, tz};
    job.flags |= zone_job_flag_gather;
    int32_t specific = 0x1;
    if (zone.zone_count & zone_gather_trees)
        specific |= need_reach ? 0x42 : 0x40;
    if (zone.zone_count & zone_gather_shrubs)
        specific |= 0x4;
    if (zone.zone_count & zone_gather_fallen)
        specific |= 0x8;
    job.specific_flags = specific;
    job.fill_item_requirements();
}

} // namespace

int32_t zone_growth_time_at(int32_t x, int32_t y, int32_t year_tick) {
    // Unsigned arithmetic wraps as the signed 32-bit original did, without the overflow.
    const uint32_t ux = static_cast<uint32_t>(x), uy = static_cast<uint32_t>(y);
    const uint32_t a = ux * (uy + 3u) + 5u;
    const uint32_t b = uy * (uy + 7u) * 400181475u + 289700012u;
    const uint32_t hash = (435522653u - a * b) & 0x3FFFFFFFu;
    return static_cast<int32_t>((static_cast<int64_t>(hash % 2000u) + year_tick) % zone_year_ticks);
}

bool zone_growth_in_season(int32_t time, int32_t start, int32_t end) {
    if (start == -1)
        return true;
    if (start <= end)
        return time >= start && time <= end;
    return time >= start || time <= end;
}

zone_pond_depthst zone_pond_depth_check(const building_civzonest &zone) {
    zone_pond_depthst result;
    bool first = true;
    for (int32_t y = zone.room_y; y < zone.room_y + zone.room_height; ++y)
        for (int32_t x = zone.room_x; x < zone.room_x + zone.room_width; ++x) {
            if (building_extents_at(&zone, x, y, zone.z) == 0)
                continue;
            const int16_t tx = static_cast<int16_t>(x), ty = static_cast<int16_t>(y), tz = static_cast<int16_t>(zone.z);
            if (!tiletype_is_open_space(get_tiletype_at(tx, ty, tz)))
                continue;
            bool beside_passable = false;
            for (int32_t dx = -1; dx <= 1 && !beside_passable; ++dx)
                for (int32_t dy = -1; dy <= 1 && !beside_passable; ++dy)
                    beside_passable = (dx != 0 || dy != 0) && zone_passable(x + dx, y + dy, zone.z);
            if (!beside_passable)
                continue;
            if (first) {
                result.deep_4 = result.deep_6 = true;
                first = false;
            }
            const int32_t depth = get_tile_water_level(tx, ty, static_cast<int16_t>(zone.z - 1));
            if (depth < 4)
                result.deep_4 = false;
            if (depth < 6)
                result.deep_6 = false;
        }
    return result;
}

void zone_pit_update(building_civzonest &zone) {
    if (zone.zone_setting > 0)
        --zone.zone_setting;
    if (!(zone.zone_value_b & zone_value_pit_recheck) && !zone_recheck_tick())
        return;
    const zone_pond_depthst depth = zone_pond_depth_check(zone);
    const bool pond = (zone.zone_value_b & zone_value_pond) != 0;
    for (size_t i = zone.jobs.size(); i-- > 0;) {
        jobst *job = zone.jobs[i];
        if (job == nullptr)
            continue;
        bool drop = false;
        bool found = false;
        if (job->job_type == zone_job_fill_pond) {
            drop = !pond;
        } else if (job->job_type == zone_job_pit) {
            unitst *unit = zone_job_unit(*job, found);
            drop = found && (unit == nullptr || !zone_listed(zone.assigned_units, unit->id));
        } else if (job->job_type == zone_job_pit_small) {
            itemst *item = zone_job_item(*job, found);
            drop = found && (item == nullptr || !zone_listed(zone.assigned_items, item->id));
        }
        if (drop)
            building_delete_job(zone, job);
    }
    if (zone.jobs.empty() && zone.zone_setting == 0 && pond && zone_active(zone) && !depth.deep_6)
        zone_add_job(zone, zone_new_job(zone_job_fill_pond)).fill_item_requirements();
    if (zone.jobs.empty() && zone_active(zone)) {
        for (int32_t id : zone.assigned_units) {
            if (id == -1)
                continue;
            unitst *unit = world.units.find(id);
            if (unit != nullptr && !unit_is_job_target(*unit))
                zone_unit_job(zone, zone_job_pit, *unit);
        }
        if (zone.jobs.empty())
            for (int32_t id : zone.assigned_items)
                if (itemst *item = zone_available_vermin(id))
                    zone_item_job(zone, zone_job_pit_small, *item);
    }
    if (zone.jobs.empty())
        zone.zone_value_b &= ~zone_value_pit_recheck;
}

void zone_pasture_update(building_civzonest &zone) {
    if (!(zone.zone_value_a & zone_value_pasture_recheck) && !zone_recheck_tick())
        return;
    for (size_t i = zone.jobs.size(); i-- > 0;) {
        jobst *job = zone.jobs[i];
        if (job == nullptr)
            continue;
        bool found = false;
        bool keep = true;
        if (job->job_type == zone_job_pasture) {
            if (unitst *unit = zone_job_unit(*job, found)) {
                int16_t x = 0, y = 0, z = 0;
                unit->get_true_position(x, y, z);
                keep = zone_listed(zone.assigned_units, unit->id) && zone_in_reach(zone, x, y, z);
            }
        } else if (job->job_type == zone_job_pasture_small) {
            itemst *item = zone_job_item(*job, found);
            if (found) {
                keep = false;
                if (item != nullptr && zone_listed(zone.assigned_items, item->id)) {
                    int16_t x = 0, y = 0, z = 0;
                    item_get_position(*item, x, y, z);
                    keep = zone_in_reach(zone, x, y, z);
                }
            }
        }
        if (!keep)
            building_delete_job(zone, job);
    }
    if (zone.jobs.empty() && zone_active(zone)) {
        for (int32_t id : zone.assigned_units) {
            if (id == -1)
                continue;
            unitst *unit = world.units.find(id);
            if (unit == nullptr)
                continue;
            int16_t x = 0, y = 0, z = 0;
            unit->get_true_position(x, y, z);
            if (building_extents_at(&zone, x, y, z) != 0 && !(unit->flags1 & (zone_unit_caged | zone_unit_held)))
                continue;
            if (unit_is_job_target(*unit) || !zone_in_reach(zone, x, y, z))
                continue;
            zone_unit_job(zone, zone_job_pasture, *unit);
        }
        if (zone.jobs.empty())
            for (int32_t id : zone.assigned_items) {
                itemst *item = zone_available_vermin(id);
                if (item == nullptr)
                    continue;
                int16_t x = 0, y = 0, z = 0;
                item_get_position(*item, x, y, z);
                if (zone_in_reach(zone, x, y, z))
                    zone_item_job(zone, zone_job_pasture_small, *item);
            }
    }
    if (zone.jobs.empty())
        zone.zone_value_a &= ~zone_value_pasture_recheck;
}

void zone_gather_update(building_civzonest &zone) {
    if (!zone_active(zone)) {
        zone.zone_count_b = 0;
        return;
    }
    if (zone.zone_count_b > 0) {
        --zone.zone_count_b;
        return;
    }
    zone.zone_count_b = zone_gather_period;
    const bool masked = !zone.room_extents.empty();
    for (int32_t x = zone.x1; x <= zone.x2; ++x)
        for (int32_t y = zone.y1; y <= zone.y2; ++y) {
            if (masked && building_extents_at(&zone, x, y, zone.z) == 0)
                continue;
            if (!zone_passable(x, y, zone.z))
                continue;
            // Stand-in: the tree and shrub searches join here once the plant
            // code gives the trees, the plants standing on tiles and the
            // picked-growth records; fallen produce needs only the map.
            if ((zone.zone_count & zone_gather_fallen) && zone_fallen_produce_at(x, y, zone.z))
                zone_make_gather_job(zone, x, y, true, false);
        }
}

void building_civzonest::update_tick() {
    if (zone_type != zone_type_activity)
        return;
    if (zone_flags & zone_flag_pit_pond)
        zone_pit_update(*this);
    if (zone_flags & zone_flag_pasture)
        zone_pasture_update(*this);
    if (zone_flags & zone_flag_gather)
        zone_gather_update(*this);
    if (zone_flags & zone_flag_hospital) {
        int32_t &countdown = zone_hospital_info.back();
        if (--countdown <= 0) {
            if (hospital_recount_hook)
                hospital_recount_hook(*this);
            countdown = 100;
        }
    }
}
