// Bridges rising and falling, siege engines asking for their crews, roads
// wearing engravings away and finished constructions leaving the map.

#include <algorithm>
#include <memory>

#include "buildings/building_barrier.h"
#include "buildings/building_doors.h"
#include "buildings/building_finish.h"
#include "buildings/building_handler.h"
#include "buildings/building_link.h"
#include "buildings/building_map_standins.h"
#include "buildings/building_workshop.h"
#include "buildings/buildings_fwd.h"
#include "core/item_placement.h"
#include "jobs/job.h"
#include "map/map_block.h"
#include "map/square_contents_throw.h"
#include "map/square_support.h"
#include "map/tile_lookups.h"
#include "units/unit.h"
#include "world/general_ref.h"
#include "world/world.h"

namespace {

constexpr uint32_t bridge_skip_units = 0x2010002;
constexpr int32_t bridge_heavy_size = 125000;
constexpr int16_t bridge_raise_requested = 0x2;
constexpr int16_t bridge_lower_requested = 0x4;
constexpr uint32_t bridge_class_mask = 0x7;
constexpr uint32_t bridge_class_open = 2;
constexpr uint32_t bridge_class_lowered = 5;
constexpr uint32_t bridge_class_raised = 6;
constexpr int16_t bridge_road_wear_period = 500;

int16_t bridge_i16(int32_t v) {
    return static_cast<int16_t>(std::clamp<int32_t>(v, INT16_MIN, INT16_MAX));
}

// A creature too big for the bridge to move stands on it.
bool bridge_heavy_unit_on(const building_bridgest &bridge) {
    for (const unitst *unit : world.active_units) {
        if (!unit || (unit->flags1 & bridge_skip_units) || unit->body_measures[0] < bridge_heavy_size)
            continue;
        int16_t x = 0, y = 0, z = 0;
        unit->get_true_position(x, y, z);
        if (z == bridge.z && x >= bridge.x1 && x <= bridge.x2 && y >= bridge.y1 && y <= bridge.y2)
            return true;
    }
    return false;
}

void bridge_set_class(int32_t x, int32_t y, int32_t z, uint32_t building_class) {
    if (local_blockst *block = map_block_at_tile(x, y, z)) {
        uint32_t &word = block->occupancy[map_tile_index(bridge_i16(x), bridge_i16(y))];
        word = (word & ~bridge_class_mask) | building_class;
    }
}

void bridge_fill_solid(int16_t x, int16_t y, int16_t z) {
    if (fill_square_solid_seam)
        fill_square_solid_seam(x, y, z);
}

void bridge_raise(building_bridgest &bridge) {
    bridge.bridge_flags = static_cast<int16_t>(bridge.bridge_flags | bridge_flag_raised);
    const int16_t z = bridge_i16(bridge.z);
    for (int32_t x = bridge.x1; x <= bridge.x2; ++x)
        for (int32_t y = bridge.y1; y <= bridge.y2; ++y) {
            const int16_t sx = bridge_i16(x), sy = bridge_i16(y);
            if (bridge.is_blocking_tile(x - bridge.x1, y - bridge.y1)) {
                bridge_set_class(x, y, z, bridge_class_raised);
                bridge_fill_solid(sx, sy, z);
            } else {
                bridge_set_class(x, y, z, bridge_class_open);
                map_refresh_neighbour_tiles(x, y, z);
                square_contents_to_projectiles(sx, sy, z, bridge.direction != -1);
                world.wake_liquids_at(sx, sy, z);
            }
        }
    world.buildings->bridge_flag = true;
    building_map_changed_flag = true;
}

void bridge_lower(building_bridgest &bridge) {
    bridge.bridge_flags = static_cast<int16_t>(bridge.bridge_flags & ~bridge_flag_raised);
    const int16_t z = bridge_i16(bridge.z);
    for (int32_t x = bridge.x1; x <= bridge.x2; ++x)
        for (int32_t y = bridge.y1; y <= bridge.y2; ++y) {
            const int16_t sx = bridge_i16(x), sy = bridge_i16(y);
            bridge_set_class(x, y, z, bridge_class_lowered);
            map_refresh_neighbour_tiles(x, y, z);
            if (bridge.direction == -1)
                square_contents_to_projectiles(sx, sy, z, false);
            else
                bridge_fill_solid(sx, sy, z);
            world.wake_liquids_at(sx, sy, z);
        }
    building_map_changed_flag = true;
    box_resettle_items(bridge_i16(bridge.x1), bridge_i16(bridge.y1), bridge_i16(bridge.z + 1), bridge_i16(bridge.x2),
                       bridge_i16(bridge.y2), bridge_i16(bridge.z + 1));
}

// A job of the building at its centre, naming the building as its holder.
void bridge_queue_job(buildingst &building, int16_t job_type, const char *reaction) {
    std::unique_ptr<jobst> job = job_new();
    job->job_type = job_type;
    job->pos.x = bridge_i16(building.centre_x);
    job->pos.y = bridge_i16(building.centre_y);
    job->pos.z = bridge_i16(building.z);
    if (reaction)
        job->reaction_name = reaction;
    if (std::unique_ptr<general_refst> ref = general_ref_create_by_type(building_general_ref_holder)) {
        ref->set_id(building.id);
        job->general_refs.push_back(std::move(ref));
    }
    jobst *raw = job.release();
    building.jobs.push_back(raw);
    raw->fill_item_requirements();
}

} // namespace

void building_bridgest::update_tick() {
    if (bridge_flags & bridge_flag_remove) {
        building_link_remove(*this);
        return;
    }
    const auto limit = static_cast<uint8_t>(building_link_limit(100, 5));
    if (bridge_flags & bridge_raise_requested) {
        if (bridge_timer < limit) {
            ++bridge_timer;
            return;
        }
        bridge_timer = limit;
        bridge_flags = static_cast<int16_t>(bridge_flags & ~bridge_raise_requested);
        if (!bridge_heavy_unit_on(*this))
            bridge_raise(*this);
        return;
    }
    if (bridge_flags & bridge_lower_requested) {
        if (bridge_timer > 0) {
            --bridge_timer;
            return;
        }
        bridge_flags = static_cast<int16_t>(bridge_flags & ~bridge_lower_requested);
        if (bridge_heavy_unit_on(*this)) {
            bridge_flags = static_cast<int16_t>(bridge_flags | bridge_flag_remove);
            return;
        }
        bridge_lower(*this);
    }
}

void building_siegeenginest::update_tick() {
    if (engine_type != 0 && engine_type != 1)
        return;
    if (build_stage != get_max_build_stage())
        return;
    if (fire_state != 0) {
        fire_state = static_cast<uint8_t>((fire_state + 1) % 10);
        return;
    }
    const bool ballista = engine_type == 1;
    if (contained_items.size() == 3) {
        if (jobs.empty() && engine_setting == 0 && !is_disabled())
            bridge_queue_job(*this, ballista ? 138 : 137, ballista ? "BALLISTA" : nullptr);
    } else if (jobs.empty() && engine_action != 0 && !is_disabled()) {
        bridge_queue_job(*this, ballista ? 140 : 139, nullptr);
    }
    if (engine_setting > 0)
        --engine_setting;
}

void building_road_pavedst::update_tick() {
    if (build_stage == 0)
        return;
    if (--terrain_counter > 0)
        return;
    const bool masked = !room_extents.empty();
    for (int32_t x = x1; x <= x2; ++x)
        for (int32_t y = y1; y <= y2; ++y)
            if (!masked || footprint_mask_at(x, y) != 0)
                world.clear_vegetation_at(bridge_i16(x), bridge_i16(y), bridge_i16(z), true, 0);
    terrain_counter = bridge_road_wear_period;
}

void building_constructionst::update_tick() {
    if (build_stage == get_max_build_stage())
        building_link_remove(*this);
}

void building_road_dirtst::update_tick() {
    if (build_stage == get_max_build_stage())
        building_link_remove(*this);
}
