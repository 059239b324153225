// The state play expects when it begins on a map: transient square marks
// cleared, and for the game kinds that take over a site saved by an earlier
// game, its units, buildings, items and owners brought back in step.
#include <cstdint>
#include <vector>

#include "buildings/building.h"
#include "buildings/building_handler.h"
#include "buildings/buildings_fwd.h"
#include "buildings/room_standins.h"
#include "colony/colony_state.h"
#include "colony/colony_tables.h"
#include "core/death_services_standin.h"
#include "core/edge_arrival.h"
#include "core/game_kind.h"
#include "history/entity.h"
#include "items/item.h"
#include "items/item_body_pieces.h"
#include "items/item_containment.h"
#include "map/map_block.h"
#include "map/tile_lookups.h"
#include "units/unit.h"
#include "units/unit_food.h"
#include "world/world.h"

namespace {

constexpr uint32_t start_fixups_stale_occupancy = 0x3c0000;
constexpr uint32_t start_fixups_stale_designation = 0x1f8;
constexpr uint32_t start_fixups_designation_stockpile = 0x8;

constexpr uint32_t start_fixups_unit1_ambush = 0x40000;
constexpr uint32_t start_fixups_unit2_ambusher = 0x80000;

constexpr uint32_t start_fixups_item_in_building = 0x20;
constexpr uint32_t start_fixups_item_of_unit = 0x80;
constexpr uint32_t start_fixups_item2_kept = 0x2;
constexpr int32_t start_fixups_ref_contains_item = 10;
constexpr int32_t start_fixups_ref_building_holder = 36;
constexpr int32_t start_fixups_depth_cap = 1000;

bool start_fixups_is_colony_enemy(const unitst &unit) {
    return edge_arrival_unit_services.is_colony_enemy && edge_arrival_unit_services.is_colony_enemy(unit);
}

bool start_fixups_corpse_counts_as_person(const unitst &unit) {
    return death_services_hooks.corpse_counts_as_person ? death_services_hooks.corpse_counts_as_person(unit)
                                                        : unit_can_learn(unit);
}

// Contents travel with their container: their own positions follow it, and
// they stay inside. Emptying them onto the floor would spill every barrel
// and bin of a site taken over.
void start_fixups_carry_contents(const itemst &container, int16_t x, int16_t y, int16_t z, int32_t depth) {
    if (depth >= start_fixups_depth_cap) {
        item_containment_report_loop(container);
        return;
    }
    for (const auto &ref : container.general_refs) {
        if (!ref || ref->get_type() != start_fixups_ref_contains_item)
            continue;
        itemst *content = ref->get_item();
        if (content == nullptr || content == &container)
            continue;
        content->x = x;
        content->y = y;
        content->z = z;
        start_fixups_carry_contents(*content, x, y, z, depth + 1);
    }
}

// The unit a coffin's body belongs to, when the body counts as a person's.
unitst *start_fixups_coffin_owner(building_actualst &coffin) {
    for (const building_contained_item &entry : coffin.contained_items) {
        itemst *item = entry.item;
        if (item == nullptr)
            continue;
        const int16_t type = item->get_type();
        if (type != 23 && type != 45) // corpse, corpse piece
            continue;
        const uint32_t wanted = start_fixups_item_in_building | start_fixups_item_of_unit;
        if ((item->flags & wanted) != wanted)
            continue;
        const auto *body = dynamic_cast<const item_body_componentst *>(item);
        if (body == nullptr)
            continue;
        unitst *unit = world.units.find(body->unit_id);
        if (unit != nullptr && start_fixups_corpse_counts_as_person(*unit))
            return unit;
    }
    return nullptr;
}

void start_fixups_repair_buildings() {
    std::vector<int32_t> ids;
    ids.reserve(world.buildings->all_buildings.size());
    for (const auto &building : world.buildings->all_buildings)
        if (building)
            ids.push_back(building->id);
    for (size_t i = ids.size(); i-- > 0;) {
        buildingst *building = world.buildings->find(ids[i]);
        if (building == nullptr)
            continue;
        if (building->is_assignable()) {
            building->set_owner(nullptr, false, false);
            const int32_t group = colony_room_group_of(*building);
            if (group >= 0)
                colony_remove_room_group(group);
        }
        auto *actual = dynamic_cast<building_actualst *>(building);
        const bool holds_items = actual != nullptr && !actual->contained_items.empty();
        if (building->get_build_stage() < building->get_max_build_stage() && !holds_items) {
            building->remove_from_world(false, false);
            continue;
        }
        // A coffin set up as a tomb goes back to the person buried in it.
        if (building->get_type() == building_type::coffin && building->is_room && actual != nullptr)
            if (unitst *unit = start_fixups_coffin_owner(*actual))
                building->set_owner(unit, false, false);
    }
}

bool start_fixups_held_by_weapon_building(const itemst &item) {
    if (!(item.flags & start_fixups_item_in_building))
        return false;
    const buildingst *holder = item.find_general_ref_building(start_fixups_ref_building_holder);
    return holder != nullptr && holder->get_type() == building_type::weapon;
}

} // namespace

void worldst::prepare_map_for_play() {
    for (const auto &block : blocks) {
        if (!block)
            continue;
        for (int32_t k = 0; k < map_block_tiles; ++k) {
            block->occupancy[k] &= ~start_fixups_stale_occupancy;
            block->designation[k] &= ~start_fixups_stale_designation;
        }
    }

    rederive_marked_tile_shapes();

    if (game_kind == 3)
        for (unitst *unit : active_units) {
            if (unit == nullptr || (unit->flags1 & unit_flag1_dead) || !(unit->flags2 & start_fixups_unit2_ambusher))
                continue;
            if (start_fixups_is_colony_enemy(*unit) || (unit->flags3 & unit_flag3_ghost))
                unit->flags1 &= ~start_fixups_unit1_ambush;
            else
                unit->flags1 |= start_fixups_unit1_ambush;
        }

    if (game_kind == 3 || game_kind == 8) {
        if (entityst *civ = entities.find(colony_state.civ_id))
            colony_state.civ = civ;
        world_tables_resize(colony_state);
    }

    if (game_kind == 3)
        start_fixups_repair_buildings();

    if (game_kind == 3 || game_kind == 8)
        for (size_t i = items.size(); i-- > 0;) {
            itemst *item = items[i].get();
            if (item == nullptr || (item->flags & item_flag_garbage))
                continue;
            int16_t x = 0, y = 0, z = 0;
            item_get_position(*item, x, y, z);
            if (x != -30000)
                start_fixups_carry_contents(*item, x, y, z, 0);
        }

    for (buildingst *stockpile : buildings->lists[static_cast<size_t>(building_list::all_stockpiles)]) {
        if (stockpile == nullptr)
            continue;
        const int16_t z = static_cast<int16_t>(stockpile->z);
        stockpile->for_each_footprint_tile([z](int32_t x, int32_t y) {
            const auto sx = static_cast<int16_t>(x), sy = static_cast<int16_t>(y);
            if (local_blockst *block = get_map_block(sx, sy, z))
                block->designation[map_tile_index(sx, sy)] |= start_fixups_designation_stockpile;
        });
    }

    for (const auto &item : items) {
        if (!item)
            continue;
        if (game_kind == 8 && !(item->flags2 & start_fixups_item2_kept))
            continue;
        if (!start_fixups_held_by_weapon_building(*item))
            item->flags |= item_flag_marked;
    }

    for (const auto &building : buildings->all_buildings) {
        if (!building)
            continue;
        if (building->owner_id == -1) {
            building->owner = nullptr;
            continue;
        }
        building->owner = units.find(building->owner_id);
        if (building->owner == nullptr)
            building->owner_id = -1;
    }
}
