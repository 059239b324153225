#include "core/item_placement.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "buildings/building_doors.h"
#include "buildings/building_tile_queries.h"
#include "buildings/building_water_power.h"
#include "combat/contaminant.h"
#include "core/colony_upkeep.h"
#include "core/item_destruction.h"
#include "core/text_context.h"
#include "core/unit_item_queries.h"
#include "history/historical_figure.h"
#include "items/item.h"
#include "items/item_use_tests.h"
#include "items/item_body_pieces.h"
#include "items/item_contaminants.h"
#include "items/item_factory.h"
#include "items/item_holders.h"
#include "items/item_kinds.h"
#include "items/items_fwd.h"
#include "map/map_block.h"
#include "map/square_contents_throw.h"
#include "map/tile_lookups.h"
#include "raws/creatures/creature_flags.h"
#include "raws/materials/material.h"
#include "units/unit.h"
#include "world/general_ref_types.h"
#include "world/world.h"
#include "world/world_lookups.h"

namespace {
constexpr uint16_t placement_magma_heat = 12000;
constexpr uint16_t placement_fierce_heat = 50000;
constexpr int16_t placement_unset = -30000;
constexpr int32_t placement_spatter_amount = 100;
constexpr int16_t placement_state_solid = 0;
constexpr int16_t placement_state_liquid = 1;
constexpr int16_t placement_state_powder = 3;
constexpr int16_t placement_material_water = 6;
constexpr uint32_t placement_flag_falling = 0x2;
constexpr uint32_t placement_flags2_riders = 0x1;
constexpr uint32_t placement_occupancy_items = 0x20;
constexpr uint32_t placement_flow_finished = 0x1;
constexpr int32_t placement_ref_rider = 57;
constexpr uint32_t placement_unit3_riding = 0x80000;
constexpr uint32_t placement_unit3_riding_flying = 0x100000;

bool placement_is_web(const itemst &item) {
    return item.get_type() == item_type_thread && (item.flags & item_flag_bit9) != 0;
}

// Destroys the item and its contents: the square has taken it.
bool placement_destroy(itemst &item) {
    item_destroy_with_contents(item, true, placement_unset, placement_unset, placement_unset, true);
    return true;
}

void placement_coat_with_water(itemst &item, int16_t x, int16_t y, int16_t z) {
    item_douse(item, placement_material_water, -1, placement_state_liquid, get_tile_ambient_temperature(x, y, z));
}

// The square's liquid and flows act on an item that cannot stand there;
// true when the item was destroyed.
bool placement_liquids_and_flows(itemst &item, int16_t x, int16_t y, int16_t z, bool web) {
    local_blockst *block = map_block_at_tile(x, y, z);
    if (block == nullptr)
        return false;
    const int32_t k = map_tile_index(x, y);
    const int16_t tile = block->tiletype[k];
    if ((tile == 35 || tile == 42) && !web)
        return placement_destroy(item);
    if (tile == 259 || tile == 260)
        return placement_destroy(item);
    const uint32_t designation = block->designation[k];
    const bool liquid = (designation & designation_liquid_depth) != 0;
    const bool magma = liquid && (designation & designation_magma) != 0;
    if (magma && !item_survives_heat(item, placement_magma_heat))
        return placement_destroy(item);
    if (tile == 67)
        return placement_destroy(item);
    if (liquid && !magma) {
        if (item_dissolves_in_water(item))
            return placement_destroy(item);
        placement_coat_with_water(item, x, y, z);
    }
    // Copied: destroying the item may run code that touches the block's flows.
    const std::vector<flowst *> flows = block->flows;
    for (size_t i = flows.size(); i-- > 0;) {
        const flowst *flow = flows[i];
        if (flow == nullptr || flow->x != x || flow->y != y || flow->z != z || (flow->flags & placement_flow_finished))
            continue;
        switch (flow->type) {
        case 1:
            if (flow->kind == 1)
                item_douse(item, -1, -1, placement_state_solid, item_temperature_none);
            break;
        case 4:
            if (!item_survives_heat(item, placement_magma_heat))
                return placement_destroy(item);
            break;
        case 6:
            if (!item_survives_heat(item, placement_fierce_heat))
                return placement_destroy(item);
            break;
        case 7:
            if (item_burns_in_fire_standin(item))
                return placement_destroy(item);
            break;
        case 9:
            item_douse(item, -1, -1, placement_state_solid, item_temperature_none);
            if (!item_survives_heat(item, placement_magma_heat))
                return placement_destroy(item);
            break;
        case 10:
            item_douse(item, -1, -1, placement_state_solid, item_temperature_none);
            break;
        case 11:
        case 12:
            if (item_dissolves_in_water(item))
                return placement_destroy(item);
            placement_coat_with_water(item, x, y, z);
            break;
        default:
            break;
        }
    }
    return false;
}

void placement_fall(itemst &item, int16_t x, int16_t y, int16_t z) {
    item_detach_from_holders(item, item_detach_move);
    item.x = x;
    item.y = y;
    item.z = z;
    proj_itemst *projectile = proj_itemst_new();
    if (item.flags2 & placement_flags2_riders)
        for (const auto &ref : item.general_refs) {
            if (!ref || ref->get_type() != placement_ref_rider)
                continue;
            if (unitst *rider = ref->get_unit()) {
                // Stand-in: unitst::note_carried_move also keeps the position
                // history and facing; here the position alone moves.
                rider->pos_x = item.x;
                rider->pos_y = item.y;
                rider->pos_z = item.z;
                rider->flags3 = (rider->flags3 & ~placement_unit3_riding) | placement_unit3_riding_flying;
            }
        }
    proj_flightst &flight = projectile->flight;
    flight.origin_x = flight.cur_x = flight.prev_x = x;
    flight.origin_y = flight.cur_y = flight.prev_y = y;
    flight.origin_z = flight.cur_z = flight.prev_z = z;
    projectile->x = x;
    projectile->y = y;
    projectile->z = z;
    projectile->item = &item;
    auto ref = std::make_unique<general_ref_projectilest>();
    ref->id = projectile->id;
    item.general_refs.push_back(std::move(ref));
    flight.firer = nullptr;
    if (item.get_vehicle_id() == -1)
        flight.flags |= proj_flags_not_vehicle;
    flight.flags |= proj_flags_thrown;
    flight.flags |= 0x1;
    std::fill(std::begin(flight.offset), std::end(flight.offset), 0);
    std::fill(std::begin(flight.velocity), std::end(flight.velocity), 0);
    std::fill(std::begin(flight.acceleration), std::end(flight.acceleration), 0);
    flight.roll = roll_skill_dice(11, 0, 5);
    item.flags |= placement_flag_falling;
}

// Re-places the listed item when it lies inside the box.
void placement_resettle_ids(const std::vector<int32_t> &ids, int16_t x1, int16_t y1, int16_t z1, int16_t x2,
                            int16_t y2, int16_t z2) {
    for (size_t i = ids.size(); i-- > 0;) {
        itemst *item = world.items.find(ids[i]);
        if (item == nullptr || !(item->flags & item_flag_on_ground))
            continue;
        if (item->x < x1 || item->x > x2 || item->y < y1 || item->y > y2 || item->z < z1 || item->z > z2)
            continue;
        item_place_at(*item, item->x, item->y, item->z);
    }
}

int16_t placement_clamp(int32_t v, int32_t size) {
    if (size <= 0)
        return 0;
    return static_cast<int16_t>(std::clamp(v, 0, size - 1));
}
} // namespace

bool item_dissolves_in_water(const itemst &item) {
    return placement_is_web(item) || item.is_liquid_or_powder();
}

bool item_burns_in_fire_standin(itemst &item) {
    return item.get_ignite_point() != item_temperature_none;
}


bool item_survives_heat(const itemst &item, uint16_t temperature) {
    const bool magma_heat = temperature == placement_magma_heat;
    const int16_t type = item.get_type();
    switch (type) {
    case item_type_corpse:
    case item_type_corpsepiece: {
        const auto *body = dynamic_cast<const item_body_componentst *>(&item);
        if (body == nullptr)
            return false;
        if (body->unit_id != -1)
            if (const unitst *unit = world.units.find(body->unit_id)) {
                const int32_t immunity = unit_fire_immunity_standin(*unit);
                return immunity == 2 || (magma_heat && immunity != 0);
            }
        return caste_has_flag(world.raws.creatures, body->race, body->caste, caste_flag_fireimmune_super) ||
               (magma_heat && caste_has_flag(world.raws.creatures, body->race, body->caste, caste_flag_fireimmune));
    }
    case item_type_remains:
    case item_type_fish:
    case item_type_fish_raw:
    case item_type_vermin:
    case item_type_pet:
    case item_type_egg: {
        const int16_t race = item.get_material_type();
        const auto caste = static_cast<int16_t>(item.get_material_index());
        return caste_has_flag(world.raws.creatures, race, caste,
                              magma_heat ? caste_flag_fireimmune : caste_flag_fireimmune_super);
    }
    case item_type_siegeammo:
    case item_type_food:
        return false;
    default:
        break;
    }
    const int16_t m = item.get_material_type();
    const int32_t index = item.get_material_index();
    if ((m >= 19 && m <= 218) || (m >= 419 && m <= 618))
        return material_temperature_safe_standin(m, index, temperature);
    if (m >= 219 && m <= 418) {
        const historical_figurest *figure = find_histfig_by_id(index);
        if (figure == nullptr)
            return true;
        return material_temperature_safe_standin(static_cast<int16_t>(m - 200), figure->race, temperature);
    }
    if (m >= 0 && m <= 18) {
        if (magma_heat)
            return m == 0 || (m >= 7 && m <= 10) || m == 14;
        return m == 14;
    }
    return true;
}

bool item_place_at(itemst &item, int16_t x, int16_t y, int16_t z) {
    const int16_t type = item.get_type();
    if (item.is_liquid_or_powder() ||
        (type == item_type_rock && item.get_sharpness() <= 0 && item.flags == 0)) {
        int16_t state = placement_state_solid;
        if (item.is_liquid())
            state = placement_state_liquid;
        else if (type == item_type_powder_misc)
            state = placement_state_powder;
        world.add_spatter_at(x, y, z, item.get_actual_material_type(), item.get_actual_material_index(), state,
                             placement_spatter_amount, true);
        return placement_destroy(item);
    }
    if (world.is_square_passable(x, y, z, false, 0))
        return false;
    if (item.is_live_critter() &&
        world.creature_can_occupy_square(item.get_material_type(), static_cast<int16_t>(item.get_material_index()),
                                         x, y, z))
        return false;
    const bool web = placement_is_web(item);
    if (placement_liquids_and_flows(item, x, y, z, web))
        return true;
    if (!world.can_hold_at(x, y, z, false, false, false, false, 0))
        return false;
    if (map_block_at_tile(x, y, z - 1) == nullptr || !world.is_square_open_for_objects(x, y, static_cast<int16_t>(z - 1)))
        return false;
    if (web)
        return false;
    placement_fall(item, x, y, z);
    return true;
}

void tile_resettle_items(int16_t x, int16_t y, int16_t z) {
    local_blockst *block = map_block_at_tile(x, y, z);
    if (block == nullptr || !(block->occupancy[map_tile_index(x, y)] & placement_occupancy_items))
        return;
    // Copied: a placement takes items off the block's list.
    const std::vector<int32_t> ids = block->item_ids;
    placement_resettle_ids(ids, x, y, z, x, y, z);
}

void box_resettle_items(int16_t x1, int16_t y1, int16_t z1, int16_t x2, int16_t y2, int16_t z2) {
    const int32_t w = loaded_map.map_size[0], h = loaded_map.map_size[1], d = loaded_map.map_size[2];
    if (w <= 0 || h <= 0 || d <= 0)
        return;
    // Both corners: a box reaching past the map must not read outside the block grid.
    x1 = placement_clamp(x1, w);
    y1 = placement_clamp(y1, h);
    z1 = placement_clamp(z1, d);
    x2 = placement_clamp(x2, w);
    y2 = placement_clamp(y2, h);
    z2 = placement_clamp(z2, d);
    for (int32_t bx = x1 / 16; bx <= x2 / 16; ++bx)
        for (int32_t by = y1 / 16; by <= y2 / 16; ++by)
            for (int32_t z = z1; z <= z2; ++z) {
                local_blockst *block = map_block_at_tile(bx * 16, by * 16, z);
                if (block == nullptr)
                    continue;
                const std::vector<int32_t> ids = block->item_ids;
                placement_resettle_ids(ids, x1, y1, z1, x2, y2, z2);
            }
}

itemst *item_create_at_square(int16_t x, int16_t y, int16_t z, int16_t item_type, int16_t mat_type,
                              int32_t mat_index) {
    note_item_made(item_type, -1, -1, -1, false);
    note_item_made(item_type, -1, mat_type, mat_index, true);
    itemst *item = item_new_by_type(item_type, -1, mat_type, mat_index, -1, false);
    if (item == nullptr)
        return nullptr;
    item->add_to_world_lists(true);
    // Stand-in: itemst::set_origin of the item code records the empty origin here.
    if (mat_type == placement_material_water && fill_liquid_item_from_square_seam)
        fill_liquid_item_from_square_seam(*item, x, y, z);
    return item;
}
