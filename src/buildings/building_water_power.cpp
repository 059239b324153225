#include "buildings/building_water_power.h"

#include <algorithm>
#include <cstdlib>

#include "buildings/building_classes.h"
#include "buildings/building_tile_queries.h"
#include "buildings/building_update.h"
#include "buildings/building_workshop_tick.h"
#include "items/item.h"
#include "items/item_capacity.h"
#include "items/item_containment.h"
#include "items/item_kinds.h"
#include "map/map_block.h"
#include "map/tile_lookups.h"
#include "map/tile_values.h"
#include "map/vehicle.h"
#include "world/world.h"

namespace {

void water_power_world_wind(int16_t &wx, int16_t &wy, int16_t x, int16_t y, int16_t z) {
    world.get_wind_at(wx, wy, x, y, z);
}

int32_t water_power_free_capacity(itemst &container) { return item_contents_volume(container, false); }

int16_t water_power_i16(int32_t v) {
    return static_cast<int16_t>(std::clamp<int32_t>(v, INT16_MIN, INT16_MAX));
}

bool water_power_complete(const buildingst &b) { return b.get_build_stage() >= b.get_max_build_stage(); }

bool water_power_is_open_space(int32_t x, int32_t y, int32_t z) {
    return map_block_exists(water_power_i16(x), water_power_i16(y), water_power_i16(z)) &&
           tiletype_is_open_space(get_tiletype_at(water_power_i16(x), water_power_i16(y), water_power_i16(z)));
}

// The well's square must stay a hole, and something beside it must hold the
// frame up.
bool water_power_well_misplaced(const building_wellst &well) {
    if (!water_power_is_open_space(well.x1, well.y1, well.z))
        return true;
    return water_power_is_open_space(well.x1 - 1, well.y1, well.z) &&
           water_power_is_open_space(well.x1 + 1, well.y1, well.z) &&
           water_power_is_open_space(well.x1, well.y1 - 1, well.z) &&
           water_power_is_open_space(well.x1, well.y1 + 1, well.z);
}

bool water_power_passes_down(int16_t x, int16_t y, int16_t z) {
    return world.can_hold_at(x, y, z, false, false, false, false, 0);
}

bool water_power_network_powered(buildingst &part) {
    const machine_info *info = part.get_machine_info();
    const machinest *network = info ? machine_find_by_id(info->machine_id) : nullptr;
    return network && (network->flags & machine_flag::powered);
}

// Wall-like and building-filled squares take no liquid.
bool water_power_takes_liquid(int16_t x, int16_t y, int16_t z) {
    // Stand-in: worldst::tile_takes_liquid of the map code replaces this test.
    if (!map_block_exists(x, y, z))
        return false;
    if (!tiletype_is_open(get_tiletype_at(x, y, z)))
        return false;
    return get_tile_building_occupancy(x, y, z) != 6;
}

constexpr int16_t water_power_facing_dx[8] = {-1, 0, 1, 1, 1, 0, -1, -1};
constexpr int16_t water_power_facing_dy[8] = {-1, -1, -1, 0, 1, 1, 1, 0};

int32_t water_power_facing_index(int16_t dx, int16_t dy) {
    for (int32_t i = 0; i < 8; ++i)
        if (water_power_facing_dx[i] == dx && water_power_facing_dy[i] == dy)
            return i;
    return 0;
}

int16_t water_power_sign(int16_t v) { return static_cast<int16_t>((v > 0) - (v < 0)); }

bool water_power_no_floor(int16_t tiletype) {
    return tiletype == 1 || tiletype == 32 || tiletype == 35 || tiletype == 42;
}

} // namespace

void (*windmill_wind_seam)(int16_t &, int16_t &, int16_t, int16_t, int16_t) = water_power_world_wind;
int32_t (*item_container_free_capacity_seam)(itemst &) = water_power_free_capacity;
void (*fill_liquid_item_from_square_seam)(itemst &, int16_t, int16_t, int16_t) = nullptr;

bool machine_part_frozen_check(buildingst &part) {
    machine_info *info = part.get_machine_info();
    if (!info)
        return false;
    const bool frozen = building_is_frozen(part);
    machinest *network = machine_find_by_id(info->machine_id);
    if (!(info->machine_flags & 1) && frozen) {
        info->machine_flags |= 1;
        if (network) {
            network->flags &= ~machine_flag::powered;
            network->flags |= machine_flag::jammed;
        }
        return true;
    }
    if ((info->machine_flags & 1) && !frozen) {
        info->machine_flags &= ~1;
        if (network)
            network->flags |= machine_flag::recheck;
    }
    return false;
}

void windmill_turn_one_step(int16_t &ox, int16_t &oy, int16_t tx, int16_t ty) {
    int32_t c = water_power_facing_index(ox, oy);
    int32_t t = water_power_facing_index(tx, ty);
    if (t - c > 4)
        t -= 8;
    else if (t - c < -4)
        t += 8;
    if (c > t)
        --c;
    else if (c < t)
        ++c;
    c = (c + 8) % 8;
    ox = water_power_facing_dx[c];
    oy = water_power_facing_dy[c];
}

int32_t well_water_status(const building_wellst &well) {
    itemst *bucket = nullptr;
    for (const building_contained_item &entry : well.contained_items)
        if (entry.item && entry.item->get_type() == item_type_bucket)
            bucket = entry.item;
    if (!bucket)
        return 84;
    if (item_container_free_capacity_seam(*bucket) <= 0)
        return 85;
    const int16_t x = water_power_i16(well.x1), y = water_power_i16(well.y1);
    // A damaged record cannot walk further than the map is deep.
    for (int16_t z = well.bucket_z; z >= 0; --z) {
        uint8_t depth = 0;
        int32_t magma = 0;
        if (get_tile_liquid_info(x, y, z, depth, magma) && magma == 0 && depth >= 3)
            return -1;
        if (z == 0 || !world.is_square_clear(x, y, static_cast<int16_t>(z - 1), 0, true) ||
            !water_power_passes_down(x, y, z))
            break;
    }
    return 86;
}

// ---------------------------------------------------------------- the parts

void building_gear_assemblyst::update_tick() {
    if (water_power_complete(*this))
        machine_part_frozen_check(*this);
}

void building_axle_horizontalst::update_tick() {
    if (water_power_complete(*this))
        machine_part_frozen_check(*this);
}

void building_axle_verticalst::update_tick() {
    if (water_power_complete(*this))
        machine_part_frozen_check(*this);
}

void building_rollersst::update_tick() {
    if (!water_power_complete(*this))
        return;
    machine_part_frozen_check(*this);
    if (!water_power_network_powered(*this))
        return;
    for (int32_t x = x1; x <= x2; ++x)
        for (int32_t y = y1; y <= y2; ++y) {
            const int16_t sx = water_power_i16(x), sy = water_power_i16(y), sz = water_power_i16(z);
            const local_blockst *block = map_block_at_tile(sx, sy, sz);
            if (!block || !(block->occupancy[map_tile_index(sx, sy)] & 0x20u))
                continue;
            for (const auto &vehicle : world.vehicles) {
                if (!vehicle || !(vehicle->motion[9] & 1))
                    continue;
                const itemst *item = world.items.find(vehicle->item_id);
                if (!item || !(item->flags & item_flag_on_ground) || item->x != sx || item->y != sy || item->z != sz)
                    continue;
                int32_t &vx = vehicle->motion[3];
                int32_t &vy = vehicle->motion[4];
                switch (direction) {
                case 0:
                    if (vy < speed)
                        vy = std::min(vy + 100000, speed);
                    break;
                case 3:
                    if (vx < speed)
                        vx = std::min(vx + 100000, speed);
                    break;
                case 2:
                    if (vy > -speed)
                        vy = std::max(vy - 100000, -speed);
                    break;
                case 1:
                    if (vx > -speed)
                        vx = std::max(vx - 100000, -speed);
                    break;
                default:
                    break;
                }
            }
        }
}

void building_windmillst::update_tick() {
    if (!water_power_complete(*this))
        return;
    const int16_t cx = water_power_i16(centre_x), cy = water_power_i16(centre_y), cz = water_power_i16(z);
    int16_t level = 0, wind_dx = 0, wind_dy = 0;
    if (static_cast<uint32_t>(get_tile_designation(cx, cy, cz)) & 0x10000u) {
        int16_t wx = 0, wy = 0;
        windmill_wind_seam(wx, wy, cx, cy, cz);
        const int32_t strength = std::abs(int32_t{wx}) + std::abs(int32_t{wy});
        level = strength >= 30 ? 3 : strength >= 15 ? 2 : strength > 0 ? 1 : 0;
        wind_dx = water_power_sign(wx);
        wind_dy = water_power_sign(wy);
    }
    if (machine_part_frozen_check(*this))
        level = 0;
    if (level > 0) {
        if (orient_x == wind_dx && orient_y == wind_dy) {
            rotation = static_cast<int16_t>(rotation + level);
            if (rotation > 75) {
                is_working = static_cast<uint8_t>(1 - is_working);
                rotation = 0;
            }
        } else {
            rotation_timer = static_cast<int16_t>(rotation_timer + level);
            if (rotation_timer > 50) {
                windmill_turn_one_step(orient_x, orient_y, wind_dx, wind_dy);
                rotation_timer = 0;
            }
            level = 0;
        }
    }
    if (level != wind_power)
        machine_part_change_power(*this, [&] { wind_power = level; });
}

void building_water_wheelst::update_tick() {
    if (!water_power_complete(*this))
        return;
    bool flow = false;
    const int16_t sz = water_power_i16(z);
    auto test_square = [&](int32_t x, int32_t y, bool is_centre) {
        const int16_t sx = water_power_i16(x), sy = water_power_i16(y);
        int16_t dx = 0, dy = 0, dz = 0;
        if (get_tile_water_level(sx, sy, static_cast<int16_t>(sz - 1)) >= 4 &&
            water_power_no_floor(get_tiletype_at(sx, sy, sz))) {
            world.get_flow_direction(sx, sy, static_cast<int16_t>(sz - 1), dx, dy, dz);
            if ((is_vertical ? dy : dx) != 0)
                flow = true;
        }
        if (!is_centre && get_tile_water_level(sx, sy, sz) >= 4) {
            world.get_flow_direction(sx, sy, sz, dx, dy, dz);
            if (dz != 0)
                flow = true;
        }
    };
    if (is_vertical)
        for (int32_t y = y1; y <= y2; ++y)
            test_square(centre_x, y, y == centre_y);
    else
        for (int32_t x = x1; x <= x2; ++x)
            test_square(x, centre_y, x == centre_x);

    if (machine_part_frozen_check(*this)) {
        if (is_turning)
            machine_part_change_power(*this, [&] { is_turning = false; });
        return;
    }
    if (flow != is_turning)
        machine_part_change_power(*this, [&] { is_turning = flow; });
}

void building_screw_pumpst::update_tick() {
    if (!water_power_complete(*this))
        return;
    machine_part_frozen_check(*this);
    if (water_power_network_powered(*this)) {
        pump_state = 50;
        pump_manually = 0;
    }
    if (pump_state > 0) {
        int32_t ix = centre_x, iy = centre_y, ox = centre_x, oy = centre_y;
        switch (direction) {
        case 0:
            iy = y1 - 1;
            oy = y2 + 1;
            break;
        case 1:
            ix = x2 + 1;
            ox = x1 - 1;
            break;
        case 2:
            iy = y2 + 1;
            oy = y1 - 1;
            break;
        default:
            ix = x1 - 1;
            ox = x2 + 1;
            break;
        }
        const int16_t sx = water_power_i16(ix), sy = water_power_i16(iy), tx = water_power_i16(ox),
                      ty = water_power_i16(oy), pz = water_power_i16(z), source_z = water_power_i16(z - 1);
        const int32_t depth = get_tile_liquid_level(sx, sy, source_z);
        if (water_power_takes_liquid(sx, sy, source_z) && water_power_takes_liquid(tx, ty, pz) &&
            world.can_hold_at(sx, sy, pz, false, false, false, false, 0) &&
            !(static_cast<uint32_t>(get_tile_designation(tx, ty, pz)) & 0x8000000u) && depth >= 2) {
            const int32_t kind = get_tile_magma_bit(sx, sy, source_z);
            // Stand-in: the item test of the first part (magma-safe) comes with
            // the item code; a pump without parts always heats its contents.
            if (kind != 0 && contained_items.empty())
                heat_contents(*this, 12000, 0, 10);
            const int32_t left = add_tile_liquid(kind, tx, ty, pz, depth);
            if (left != depth)
                set_tile_liquid_kind(sx, sy, source_z, static_cast<uint8_t>(std::clamp(left, 0, 7)), kind);
        }
        --pump_state;
    }
    for (jobst *job : jobs)
        if (job && job->job_type == job_type_destroy_building)
            return;
    if (pump_manually) {
        if (jobs.empty())
            building_add_new_job(*this, 196, centre_x, centre_y, z);
    } else {
        while (!jobs.empty())
            building_delete_job(*this, jobs.back());
    }
}

void building_wellst::update_tick() {
    if (water_power_well_misplaced(*this)) {
        building_remove_self(*this);
        return;
    }
    if (well_timer > 0)
        --well_timer;
    if (well_timer == 0 && well_water_status(*this) != -1)
        well_timer = 1000;

    const int16_t wx = water_power_i16(x1), wy = water_power_i16(y1);
    for (size_t i = contained_items.size(); i-- > 0;) {
        if (i >= contained_items.size())
            continue;
        itemst *bucket = contained_items[i].item;
        if (!bucket || bucket->get_type() != item_type_bucket)
            continue;
        const int32_t depth = get_tile_water_level(wx, wy, bucket_z);
        const int32_t free_capacity = item_container_free_capacity_seam(*bucket);
        if (depth <= 2 || free_capacity < 60)
            continue;
        if (local_blockst *block = get_map_block(wx, wy, bucket_z))
            block->set_tile_liquid(wx, wy, static_cast<uint8_t>(depth - 1), 0);
        itemst *water = item_alloc_by_type(item_type_liquid_misc);
        if (!water)
            continue;
        water->set_material_type(6);
        water->set_material_index(-1);
        water->set_stack_size(std::min(free_capacity / 60, 10));
        water->add_to_world_lists(true);
        if (fill_liquid_item_from_square_seam)
            fill_liquid_item_from_square_seam(*water, wx, wy, bucket_z);
        move_into_container(*water, *bucket);
        item_set_temperature(*water, get_tile_ambient_temperature(wx, wy, bucket_z));
    }

    well_flags = static_cast<int16_t>(well_flags & ~0x2);
    if (!(well_flags & 0x1))
        return;
    if (check_state > 0) {
        --check_state;
        return;
    }
    if (bucket_z > 0 && world.is_square_clear(wx, wy, static_cast<int16_t>(bucket_z - 1), 0, true) &&
        water_power_passes_down(wx, wy, bucket_z)) {
        --bucket_z;
        check_state = 9;
    } else {
        well_flags = static_cast<int16_t>(well_flags & ~0x1);
    }
}
