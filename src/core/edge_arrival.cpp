#include "core/edge_arrival.h"

#include <cstdlib>

#include "map/map_block.h"
#include "map/tile_lookups.h"
#include "map/wagon_unit_standins.h"
#include "units/unit.h"
#include "world/world.h"

edge_arrival_unit_servicesst edge_arrival_unit_services;

int32_t unit_leader_id(const unitst &unit) {
    return unit.relation_ids[5];
}
int32_t unit_mount_id(const unitst &unit) {
    return unit.relation_ids[8];
}
int32_t unit_second_link_id(const unitst &unit) {
    return unit.relation_ids[7];
}
unitst *unit_carrier(const unitst &) {
    return nullptr;
}

bool edge_arrival_relation_is_threat(int32_t relation) {
    switch (relation) {
    case 2:
    case 8:
    case 14:
    case 16:
    case 17:
    case 19:
    case 21:
    case 28:
    case 29:
    case 30:
        return true;
    default:
        return false;
    }
}

namespace {

constexpr uint32_t edge_arrival_flag1_not_considered = 0x200 | 0x2000000;
constexpr uint32_t edge_arrival_flag1_ignored_threat = 0x40000;
constexpr uint32_t edge_arrival_flag3_held_back = 0x180000;
constexpr int32_t edge_arrival_threat_radius = 5;

bool edge_arrival_waits(const unitst &unit) {
    return (unit.flags1 & unit_flag1_waiting_at_edge) != 0;
}

unitst *edge_arrival_find(int32_t id) {
    return id == -1 ? nullptr : world.units.find(id);
}

uint32_t edge_arrival_occupancy(const unitst &unit) {
    return static_cast<uint32_t>(get_tile_occupancy(unit.pos_x, unit.pos_y, unit.pos_z));
}

void edge_arrival_set_occupancy(const unitst &unit, uint32_t bit) {
    if (local_blockst *block = map_block_at_tile(unit.pos_x, unit.pos_y, unit.pos_z))
        block->occupancy[map_tile_index(unit.pos_x, unit.pos_y)] |= bit;
}

bool edge_arrival_chain_blocks(const unitst &unit) {
    const auto &chain = edge_arrival_unit_services.chain_blocks_move;
    return chain && chain(unit, unit.pos_x, unit.pos_y, unit.pos_z);
}

// The unit can stand where it waits: no chain holds it back, the square lets
// it in and nobody stands there.
bool edge_arrival_square_free(const unitst &unit) {
    return !edge_arrival_chain_blocks(unit) &&
           world.is_square_passable(unit.pos_x, unit.pos_y, unit.pos_z, true, unit.get_movement_mask(0, 0)) &&
           !(edge_arrival_occupancy(unit) & occupancy_unit_standing);
}

bool edge_arrival_threatened(const unitst &unit) {
    const auto &services = edge_arrival_unit_services;
    const bool enemy = services.is_colony_enemy && services.is_colony_enemy(unit);
    const bool citizen = services.is_citizen && services.is_citizen(unit);
    if (!(enemy || citizen) || !services.get_relation_to)
        return false;
    for (unitst *other : world.active_units) {
        if (other == nullptr || other == &unit || (other->flags1 & edge_arrival_flag1_ignored_threat))
            continue;
        if (!edge_arrival_relation_is_threat(services.get_relation_to(*other, unit)))
            continue;
        int16_t x = 0, y = 0, z = 0;
        other->get_true_position(x, y, z);
        if (z == unit.pos_z && std::abs(x - unit.pos_x) <= edge_arrival_threat_radius &&
            std::abs(y - unit.pos_y) <= edge_arrival_threat_radius)
            return true;
    }
    return false;
}

void edge_arrival_bring_linked() {
    for (unitst *waiting : world.active_units) {
        if (waiting == nullptr || !edge_arrival_waits(*waiting))
            continue;
        const unitst *link = edge_arrival_find(unit_second_link_id(*waiting));
        if (link != nullptr && !edge_arrival_waits(*link))
            unit_enter_map(*waiting);
        const unitst *leader = edge_arrival_find(unit_leader_id(*waiting));
        if (leader != nullptr && !edge_arrival_waits(*leader)) {
            unit_enter_map(*waiting);
            if (edge_arrival_occupancy(*waiting) & occupancy_unit_standing) {
                waiting->flags1 |= unit_flag1_lying;
                edge_arrival_set_occupancy(*waiting, occupancy_unit_lying);
            } else {
                edge_arrival_set_occupancy(*waiting, occupancy_unit_standing);
            }
        }
    }
}

} // namespace

void units_enter_map_from_edge() {
    // Index loop: entering changes no list, but stays safe should a service add units.
    for (size_t n = 0; n < world.active_units.size(); ++n) {
        unitst *unit = world.active_units[n];
        if (unit == nullptr || !edge_arrival_waits(*unit) || (unit->flags1 & edge_arrival_flag1_not_considered) ||
            (unit->flags3 & edge_arrival_flag3_held_back) || unit_leader_id(*unit) != -1)
            continue;
        const bool threatened = edge_arrival_threatened(*unit);
        bool followers_ready = true;
        for (unitst *follower : world.active_units) {
            if (follower == nullptr || follower == unit || !edge_arrival_waits(*follower) ||
                unit_leader_id(*follower) != unit->id)
                continue;
            if (!edge_arrival_square_free(*follower)) {
                followers_ready = false;
                break;
            }
        }
        if (threatened || !followers_ready)
            continue;
        if (unit->flags3 & unit_flag3_wagon) {
            if (!world.wagon_can_move_to(unit->pos_x, unit->pos_y, unit->pos_z, unit->pos_x, unit->pos_y, unit->pos_z,
                                         1, 0, unit))
                continue;
            unit_enter_map(*unit);
            unit_mark_area_occupied(*unit);
        } else {
            if (!edge_arrival_square_free(*unit))
                continue;
            const unitst *mount = edge_arrival_find(unit_mount_id(*unit));
            if (mount != nullptr && edge_arrival_waits(*mount))
                continue;
            const unitst *carrier = unit_carrier(*unit);
            if (carrier != nullptr && edge_arrival_waits(*carrier))
                continue;
            unit_enter_map(*unit);
            edge_arrival_set_occupancy(*unit, occupancy_unit_standing);
        }
        edge_arrival_bring_linked();
    }
}
