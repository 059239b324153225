#include "map/square_contents_throw.h"

#include <memory>
#include <vector>

#include "core/random.h"
#include "items/item.h"
#include "items/item_holders.h"
#include "map/cave_in.h"
#include "map/map_block.h"
#include "map/tile_lookups.h"
#include "units/unit.h"
#include "units/unit_movement.h"
#include "world/general_ref.h"
#include "world/general_ref_types.h"
#include "world/next_ids.h"
#include "world/world.h"

int32_t (*roll_skill_dice_seam)(int32_t, int32_t, int32_t) = nullptr;
void (*unit_throw_event_seam)(unitst &, int32_t) = nullptr;
void (*item_move_to_position_seam)(itemst &, int16_t, int16_t, int16_t) = nullptr;
int32_t (*item_vehicle_id_seam)(const itemst &) = nullptr;

namespace {

constexpr uint32_t throw_occupancy_units = 0x18;
constexpr uint32_t throw_occupancy_standing = 0x8;
constexpr uint32_t throw_occupancy_items = 0x20;
constexpr uint32_t throw_unit_gone = 0x2010002;
constexpr uint32_t throw_flag3_riding_item = 0x80000;
constexpr uint32_t throw_flag3_riding_flying_item = 0x100000;

void throw_unit_event(unitst &unit, int32_t what) {
    if (unit_throw_event_seam)
        unit_throw_event_seam(unit, what);
}

// Velocity of one thrown thing; the draws go x, y, z.
void throw_velocity(proj_flightst &f, bool hard) {
    const int32_t vx = static_cast<int32_t>(random_below(21)) - 10;
    const int32_t vy = static_cast<int32_t>(random_below(21)) - 10;
    if (hard) {
        const int32_t vz = static_cast<int32_t>(random_below(11)) + 5;
        f.velocity[0] = vx * 2500;
        f.velocity[1] = vy * 2500;
        f.velocity[2] = vz * 10000;
    } else {
        const int32_t vz = static_cast<int32_t>(random_below(11)) + 10;
        f.velocity[0] = vx * 1000;
        f.velocity[1] = vy * 1000;
        f.velocity[2] = vz * 1000;
    }
}

void throw_set_squares(proj_flightst &f, int16_t x, int16_t y, int16_t z) {
    f.origin_x = f.prev_x = f.cur_x = x;
    f.origin_y = f.prev_y = f.cur_y = y;
    f.origin_z = f.prev_z = f.cur_z = z;
}

uint32_t throw_occupancy(int16_t x, int16_t y, int16_t z) {
    const local_blockst *b = map_block_at_tile(x, y, z);
    return b ? b->occupancy[map_tile_index(x, y)] : 0u;
}

} // namespace

void square_contents_to_projectiles(int16_t x, int16_t y, int16_t z, bool hard) {
    std::vector<int32_t> ids;
    map_block_item_ids_descending(x, y, z, ids);
    for (int32_t id : ids) {
        itemst *item = world.items.find(id);
        if (item == nullptr || item->x != x || item->y != y || item->z != z || !(item->flags & 0x1))
            continue;
        item_detach_from_holders(*item, 2);
        auto proj = std::make_unique<proj_itemst>();
        proj->id = take_next_id(id_kind::projectile);
        if (item->flags2 & 0x1) {
            for (const auto &ref : item->general_refs) {
                if (!ref || ref->get_type() != 57)
                    continue;
                if (unitst *rider = ref->get_unit()) {
                    throw_unit_event(*rider, 0);
                    rider->pos_x = item->x;
                    rider->pos_y = item->y;
                    rider->pos_z = item->z;
                    rider->flags3 = (rider->flags3 & ~throw_flag3_riding_item) | throw_flag3_riding_flying_item;
                }
            }
        }
        throw_set_squares(proj->flight, item->x, item->y, item->z);
        proj->item = item;
        auto ref = std::make_unique<general_ref_projectilest>();
        ref->id = proj->id;
        item->general_refs.push_back(std::move(ref));
        const int32_t vehicle = item_vehicle_id_seam ? item_vehicle_id_seam(*item) : -1;
        if (vehicle == -1)
            proj->flight.flags |= proj_flags_not_vehicle;
        proj->flight.flags |= proj_flags_thrown;
        throw_velocity(proj->flight, hard);
        proj->flight.roll = roll_skill_dice_seam ? roll_skill_dice_seam(11, 0, 5) : 0;
        item->flags |= 0x2;
        world.projectiles.push_back(std::move(proj));
    }

    if (!(throw_occupancy(x, y, z) & throw_occupancy_units))
        return;
    std::vector<unitst *> thrown;
    for (unitst *u : world.active_units)
        if (u != nullptr && !(u->flags1 & throw_unit_gone) && !(u->flags3 & unit_flag3_ghost) &&
            u->is_at_square(x, y, z))
            thrown.push_back(u);
    for (unitst *u : thrown) {
        auto proj = std::make_unique<proj_unitst>();
        proj->id = take_next_id(id_kind::projectile);
        throw_set_squares(proj->flight, u->pos_x, u->pos_y, u->pos_z);
        proj->unit = u;
        proj->flight.flags = proj_flags_thrown;
        throw_velocity(proj->flight, hard);
        u->leave_tile_occupancy();
        u->held_tile = unit_posst{};
        u->held_tile_extra = 0;
        if (u->climbed_item_id != -1) {
            if (itemst *climbed = world.items.find(u->climbed_item_id)) {
                auto &refs = climbed->general_refs;
                for (size_t i = refs.size(); i-- > 0;)
                    if (refs[i] && refs[i]->get_type() == 58 && refs[i]->get_id() == u->id) {
                        refs.erase(refs.begin() + static_cast<std::ptrdiff_t>(i));
                        break;
                    }
            }
            u->climbed_item_id = -1;
        }
        u->flags1 = (u->flags1 & ~unit_flag1_lying) | 0x10000u;
        u->step_counter_a = 0;
        u->step_counter_b = 0;
        throw_unit_event(*u, 1);
        throw_unit_event(*u, 2);
        if (u->flags3 & throw_flag3_riding_flying_item)
            throw_unit_event(*u, 3);
        else if (u->flags3 & throw_flag3_riding_item)
            throw_unit_event(*u, 4);
        world.projectiles.push_back(std::move(proj));
    }
}

int32_t square_move_contents(int16_t to_x, int16_t to_y, int16_t to_z, int16_t from_x, int16_t from_y, int16_t from_z,
                             bool upset) {
    const bool open = world.is_square_clear(to_x, to_y, to_z, 0, true);
    const uint32_t from_occupancy = throw_occupancy(from_x, from_y, from_z);
    if (open && (from_occupancy & throw_occupancy_units)) {
        // Moves change the active list's squares, never the list: walk a copy.
        const std::vector<unitst *> units = world.active_units;
        for (unitst *u : units) {
            if (u == nullptr || u->covers_neighbour_squares() || (u->flags3 & 0x180000) || (u->flags1 & 0xa010202))
                continue;
            if (!(u->flags1 & unit_flag1_lying) && (throw_occupancy(to_x, to_y, to_z) & throw_occupancy_standing))
                continue;
            if (!u->is_at_square(from_x, from_y, from_z))
                continue;
            u->move_to_tile(to_x, to_y, to_z, 1);
            u->clear_actions();
            u->clear_path();
            u->waypoints_x.clear();
            u->waypoints_y.clear();
            u->waypoints_z.clear();
            if (upset && u->push_emotion_cooldown <= 0) {
                throw_unit_event(*u, 5);
                u->push_emotion_cooldown += 150 + static_cast<int32_t>(random_below(350));
                u->clear_actions();
            }
        }
    }
    if ((throw_occupancy(to_x, to_y, to_z) & throw_occupancy_items) || !open)
        return 0;
    if (!(from_occupancy & throw_occupancy_items))
        return 0;
    std::vector<int32_t> ids;
    map_block_item_ids_descending(from_x, from_y, from_z, ids);
    for (int32_t id : ids) {
        itemst *item = world.items.find(id);
        if (item == nullptr || item->x != from_x || item->y != from_y || item->z != from_z || !(item->flags & 0x1))
            continue;
        item_detach_from_holders(*item, 2);
        if (item_move_to_position_seam) {
            item_move_to_position_seam(*item, to_x, to_y, to_z);
        } else {
            item->x = to_x;
            item->y = to_y;
            item->z = to_z;
        }
    }
    return 0;
}
