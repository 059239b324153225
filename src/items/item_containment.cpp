#include "items/item_containment.h"

#include <string>

#include "buildings/building.h"
#include "core/logs.h"
#include "items/item.h"
#include "items/item_claims.h"
#include "items/item_holders.h"
#include "map/map_block.h"
#include "map/map_object.h"
#include "map/tile_lookups.h"
#include "units/unit.h"
#include "units/unit_records.h"
#include "world/world.h"

namespace {
constexpr int32_t item_containment_ref_contains_unit = 9;
constexpr int32_t item_containment_ref_contains_item = 10;
constexpr int32_t item_containment_ref_contained_in = 11;
constexpr int32_t item_containment_ref_unit_holder = 18;
constexpr int32_t item_containment_ref_building_holder = 36;
constexpr int32_t item_containment_ref_rider = 57;
constexpr int32_t item_containment_ref_climber = 58;
constexpr int32_t item_containment_specific_vermin = 10;
constexpr uint32_t item_containment_flag_has_riders = 0x1;
constexpr uint32_t item_containment_flags2_kept = 0x8;
constexpr uint32_t item_containment_flags_kept = (1u << 5) | item_flag_bit10 | item_flag_bit11 | (1u << 25);
constexpr uint32_t item_containment_unit_riding = 0x80000 | 0x100000;
constexpr uint32_t item_containment_unit_caged = 0x2000000;
constexpr uint32_t item_containment_unit_held = 0x2 | 0x400;
constexpr uint32_t item_containment_tile_has_item = 0x20;
constexpr uint32_t item_containment_sky_bit = 0x10000;

// The first reference of the kind, in list order, whose target exists.
itemst *item_containment_container_of(const itemst &item) {
    for (const auto &ref : item.general_refs)
        if (ref->get_type() == item_containment_ref_contained_in)
            if (itemst *container = ref->get_item())
                return container;
    return nullptr;
}

itemst *item_containment_cage_of(const unitst &unit) {
    for (const auto &ref : unit.general_refs)
        if (ref->get_type() == item_containment_ref_contained_in)
            if (itemst *cage = ref->get_item())
                return cage;
    return nullptr;
}

// The next step up from an item: its container or the unit holding it,
// whichever reference comes first.
struct item_containment_stepst {
    itemst *container = nullptr;
    unitst *holder = nullptr;
};
item_containment_stepst item_containment_step_up(const itemst &item) {
    for (const auto &ref : item.general_refs) {
        const int32_t kind = ref->get_type();
        if (kind == item_containment_ref_contained_in) {
            if (itemst *container = ref->get_item())
                return {container, nullptr};
        } else if (kind == item_containment_ref_unit_holder) {
            if (unitst *unit = ref->get_unit())
                return {nullptr, unit};
        }
    }
    return {};
}

void *item_containment_vermin_of(const itemst &item) {
    for (const auto &ref : item.specific_refs)
        if (ref.kind == item_containment_specific_vermin && ref.object != nullptr)
            return ref.object;
    return nullptr;
}

bool item_containment_tile_has_other_item(const local_blockst &block, const itemst &item) {
    for (int32_t id : block.item_ids) {
        if (id == item.id)
            continue;
        const itemst *other = world.items.find(id);
        if (other != nullptr && other->x == item.x && other->y == item.y && other->z == item.z)
            return true;
    }
    return false;
}

bool item_containment_encloses_unit(const itemst &container, const unitst &unit, int32_t depth);

bool item_containment_encloses_item(const itemst &container, const itemst &item, int32_t depth) {
    const itemst *current = &item;
    for (; depth < item_containment_depth_cap; ++depth) {
        const itemst *next = nullptr;
        const auto &refs = current->general_refs;
        for (size_t i = refs.size(); i-- > 0 && next == nullptr;) {
            const int32_t kind = refs[i]->get_type();
            if (kind == item_containment_ref_contained_in) {
                next = refs[i]->get_item();
            } else if (kind == item_containment_ref_unit_holder) {
                if (const unitst *unit = refs[i]->get_unit())
                    return item_containment_encloses_unit(container, *unit, depth + 1);
            }
        }
        if (next == nullptr)
            return false;
        if (next == &container)
            return true;
        current = next;
    }
    item_containment_report_loop(item);
    return false;
}

bool item_containment_encloses_unit(const itemst &container, const unitst &unit, int32_t depth) {
    const auto &refs = unit.general_refs;
    for (size_t i = refs.size(); i-- > 0;) {
        if (refs[i]->get_type() != item_containment_ref_contained_in)
            continue;
        const itemst *cage = refs[i]->get_item();
        if (cage == nullptr)
            continue;
        if (cage == &container)
            return true;
        if (depth >= item_containment_depth_cap) {
            item_containment_report_loop(*cage);
            return false;
        }
        return item_containment_encloses_item(container, *cage, depth + 1);
    }
    return false;
}

void item_containment_release_units(itemst &item, int32_t depth);

void item_containment_clear_held(unitst &unit, int32_t depth) {
    unit.flags1 &= ~item_containment_unit_held;
    for (const auto &entry : unit.inventory)
        if (entry != nullptr && entry->item != nullptr)
            item_containment_release_units(*entry->item, depth + 1);
}

void item_containment_release_units(itemst &item, int32_t depth) {
    if (depth >= item_containment_depth_cap) {
        item_containment_report_loop(item);
        return;
    }
    for (const auto &ref : item.general_refs) {
        const int32_t kind = ref->get_type();
        if (kind == item_containment_ref_contains_item) {
            if (itemst *content = ref->get_item())
                item_containment_release_units(*content, depth + 1);
        } else if (kind == item_containment_ref_contains_unit) {
            if (unitst *unit = ref->get_unit())
                item_containment_clear_held(*unit, depth);
        }
    }
}

bool item_containment_ref_with_target(const itemst &item, int32_t kind, int32_t depth) {
    if (depth >= item_containment_depth_cap) {
        item_containment_report_loop(item);
        return false;
    }
    for (const auto &ref : item.general_refs) {
        const int32_t ref_kind = ref->get_type();
        if (ref_kind == kind && ref->get_building() != nullptr)
            return true;
        if (ref_kind == item_containment_ref_contains_item)
            if (const itemst *content = ref->get_item())
                if (item_containment_ref_with_target(*content, kind, depth + 1))
                    return true;
    }
    return false;
}
} // namespace

void item_containment_report_loop(const itemst &item) {
    errorlog_string("Item containment loop cut at depth " + std::to_string(item_containment_depth_cap) + ": item #" +
                    std::to_string(item.id));
}

// ---- Into and out of containers

void move_into_container(itemst &item, itemst &container) {
    if (&item == &container)
        return;
    // A container that already lies inside the item would close a loop: what
    // stands between them comes out first and goes where the item is.
    item_holderst between;
    if (item_is_within(container, {item_holder_item, &item}, between)) {
        if (between.kind == item_holder_item && between.object != &item && between.object != &container) {
            take_place_of(*static_cast<itemst *>(between.object), item);
        } else if (between.kind == item_holder_unit) {
            auto *unit = static_cast<unitst *>(between.object);
            int16_t x = 0, y = 0, z = 0;
            item_get_position(item, x, y, z);
            unit->release_from_cage();
            unit->teleport_to(x, y, z);
        }
    }
    if (item_containment_container_of(container) == &item)
        take_place_of(container, item);

    item_detach_from_holders(item, item_detach_move);

    if (item.flags2 & item_containment_flag_has_riders) {
        auto &refs = item.general_refs;
        for (size_t i = refs.size(); i-- > 0;) {
            if (i >= refs.size() || refs[i]->get_type() != item_containment_ref_rider)
                continue;
            if (unitst *rider = refs[i]->get_unit()) {
                rider->flags1 &= ~item_containment_unit_riding;
                rider->riding_item_id = -1;
                // Stand-in: a hazard on the tile (unitst::check_hazard_exposure
                // of the unit code) may catch the rider before it falls.
                rider->fall_prone();
            }
            refs.erase(refs.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }

    container.add_general_ref(item_containment_ref_contains_item, item.id);
    container.flags |= item_flag_container;
    container.flags &= ~item_flag_weight_valid;
    item.add_general_ref(item_containment_ref_contained_in, container.id);
    item.flags |= item_flag_in_inventory;
}

void item_remove_from_container(itemst &item) {
    auto &refs = item.general_refs;
    for (size_t i = refs.size(); i-- > 0;) {
        if (refs[i]->get_type() != item_containment_ref_contained_in)
            continue;
        item.flags &= ~item_flag_in_inventory;
        itemst *container = refs[i]->get_item();
        refs.erase(refs.begin() + static_cast<std::ptrdiff_t>(i));
        if (container != nullptr) {
            container->remove_general_ref(item_containment_ref_contains_item, item.id);
            container->flags &= ~item_flag_weight_valid;
        }
        break;
    }
    if (item.world_location_key != -1)
        item_commit_pending_store_id(item);
    item.flags &= ~item_flag_world_claimed;
}

void item_move_contents(itemst &container, int16_t x, int16_t y, int16_t z, bool recursive, buildingst *building) {
    auto &refs = container.general_refs;
    for (size_t i = refs.size(); i-- > 0;) {
        if (i >= refs.size())
            continue;
        const int32_t kind = refs[i]->get_type();
        if (kind == item_containment_ref_contains_item) {
            itemst *content = refs[i]->get_item();
            if (content == nullptr)
                continue;
            item_remove_from_container(*content);
            if (recursive)
                item_move_contents(*content, x, y, z, true, building);
            auto *holder = dynamic_cast<building_actualst *>(building);
            if (holder != nullptr && holder->has_contents()) {
                holder->contained_items.push_back({content, building_use_held});
                content->add_general_ref(item_containment_ref_building_holder, holder->id);
                content->flags |= item_flag_in_inventory;
            } else {
                move_to_position(*content, x, y, z);
            }
        } else if (kind == item_containment_ref_contains_unit) {
            if (unitst *unit = refs[i]->get_unit()) {
                unit->release_from_cage();
                unit->teleport_to(x, y, z);
            }
        }
    }
}

void take_place_of(itemst &item, itemst &other) {
    if (&item == &other)
        return;
    item_detach_from_holders(item, item_detach_move);
    item.x = other.x;
    item.y = other.y;
    item.z = other.z;
    item.flags |= other.flags & item_containment_flags_kept;
    item.flags2 |= other.flags2 & item_containment_flags2_kept;
    if (other.flags & item_flag_on_ground) {
        item.flags |= item_flag_on_ground;
        if (local_blockst *block = get_map_block(item.x, item.y, item.z)) {
            item_block_list_insert(*block, item.id);
            block->flags |= block_flag_update_temperature;
            world.mark_columns_changed(static_cast<int16_t>(item.x >> 4), static_cast<int16_t>(item.x >> 4),
                                       static_cast<int16_t>(item.y >> 4), static_cast<int16_t>(item.y >> 4));
        }
    }
    item.flags |= other.flags & item_flag_garbage;
    for (const auto &ref : other.general_refs) {
        const int32_t kind = ref->get_type();
        if (kind == item_containment_ref_contained_in) {
            if (itemst *container = ref->get_item()) {
                move_into_container(item, *container);
                return;
            }
        } else if (kind == item_containment_ref_unit_holder) {
            if (unitst *unit = ref->get_unit()) {
                for (const auto &entry : unit->inventory)
                    if (entry != nullptr && entry->item == &other) {
                        const int16_t mode = entry->mode, body_part = entry->body_part;
                        // Stand-in: the inventory code's add_inventory_item takes the body part itself.
                        unit->add_inventory_item(item, mode);
                        unit->inventory.back()->body_part = body_part;
                        item.add_general_ref(item_containment_ref_unit_holder, unit->id);
                        item.flags |= item_flag_in_inventory;
                        return;
                    }
            }
        } else if (kind == item_containment_ref_building_holder) {
            if (auto *building = dynamic_cast<building_actualst *>(ref->get_building())) {
                building->contained_items.push_back({&item, building_use_held});
                item.add_general_ref(item_containment_ref_building_holder, building->id);
                item.flags |= item_flag_in_inventory;
                return;
            }
        }
    }
}

// ---- Where an item is

void item_get_position(const itemst &item, int16_t &x, int16_t &y, int16_t &z) {
    x = -30000;
    const itemst *current = &item;
    for (int32_t depth = 0; depth < item_containment_depth_cap; ++depth) {
        if (current->flags & item_flag_garbage)
            return;
        if (!(current->flags & item_flag_in_inventory)) {
            x = current->x;
            y = current->y;
            z = current->z;
            return;
        }
        const item_containment_stepst up = item_containment_step_up(*current);
        if (up.container != nullptr) {
            current = up.container;
            continue;
        }
        if (up.holder != nullptr) {
            up.holder->get_true_position(x, y, z);
            return;
        }
        if (const auto *vermin = static_cast<const vermin_groupst *>(item_containment_vermin_of(*current))) {
            x = vermin->x;
            y = vermin->y;
            z = vermin->z;
        }
        return;
    }
    item_containment_report_loop(item);
}

bool item_is_within(const itemst &item, const item_holderst &target, item_holderst &out) {
    const itemst *current = &item;
    for (int32_t depth = 0; depth < item_containment_depth_cap; ++depth) {
        out = {item_holder_item, const_cast<itemst *>(current)};
        if ((current->flags & item_flag_garbage) || !(current->flags & item_flag_in_inventory))
            return false;
        const item_containment_stepst up = item_containment_step_up(*current);
        if (up.container != nullptr) {
            if (target == item_holderst{item_holder_item, up.container})
                return true;
            current = up.container;
            continue;
        }
        if (up.holder != nullptr) {
            if (target == item_holderst{item_holder_unit, up.holder})
                return true;
            out = {item_holder_unit, up.holder};
            if (!(up.holder->flags1 & item_containment_unit_caged))
                return false;
            itemst *cage = item_containment_cage_of(*up.holder);
            if (cage == nullptr)
                return false;
            if (target == item_holderst{item_holder_item, cage})
                return true;
            current = cage;
            continue;
        }
        if (void *vermin = item_containment_vermin_of(*current))
            return target == item_holderst{item_holder_vermin, vermin};
        return false;
    }
    item_containment_report_loop(item);
    return false;
}

bool item_is_held_by_unit(const itemst &item) {
    const itemst *current = &item;
    for (int32_t depth = 0; depth < item_containment_depth_cap; ++depth) {
        if (current->has_general_ref(item_containment_ref_unit_holder))
            return true;
        current = item_containment_container_of(*current);
        if (current == nullptr)
            return false;
    }
    item_containment_report_loop(item);
    return false;
}

bool is_reachable(const itemst &item) {
    const itemst *current = &item;
    for (int32_t depth = 0; depth < item_containment_depth_cap; ++depth) {
        if (current->flags & item_flag_garbage)
            return false;
        if (current->get_type() == item_type_cage)
            return false;
        if (!(current->flags & item_flag_in_inventory))
            return true;
        const item_containment_stepst up = item_containment_step_up(*current);
        if (up.holder != nullptr)
            return false;
        if (up.container == nullptr)
            return true;
        current = up.container;
    }
    item_containment_report_loop(item);
    return false;
}

bool encloses_item(const itemst &container, const itemst &item) {
    return item_containment_encloses_item(container, item, 0);
}

bool encloses_unit(const itemst &container, const unitst &unit) {
    return item_containment_encloses_unit(container, unit, 0);
}

// ---- Map tiles

void remove_from_map_tile(itemst &item, bool forget_climbers, bool update) {
    item.flags &= ~item_flag_on_ground;
    local_blockst *block = get_map_block(item.x, item.y, item.z);
    if (block != nullptr)
        item_block_list_remove(*block, item.id);
    if (forget_climbers) {
        auto &refs = item.general_refs;
        for (size_t i = refs.size(); i-- > 0;) {
            if (refs[i]->get_type() != item_containment_ref_climber)
                continue;
            if (unitst *climber = refs[i]->get_unit())
                if (climber->climbed_item_id == item.id)
                    climber->climbed_item_id = -1;
            refs.erase(refs.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    if (block != nullptr && !item_containment_tile_has_other_item(*block, item)) {
        const size_t tile = static_cast<size_t>(map_tile_index(item.x, item.y));
        block->occupancy[tile] &= ~item_containment_tile_has_item;
        // Stand-in: a building standing on the tile rechecks the items of its
        // footprint (building_recheck_footprint_items of the building code).
    }
    if (update) {
        if (item.world_location_key != -1)
            item_commit_pending_store_id(item);
        item.flags &= ~item_flag_world_claimed;
    }
}

bool item_is_sheltered(const itemst &item) {
    int16_t x = 0, y = 0, z = 0;
    item_get_position(item, x, y, z);
    if (x == -30000)
        return false;
    const local_blockst *block = get_map_block(x, y, z);
    if (block == nullptr)
        return true;
    return !(block->designation[map_tile_index(x, y)] & item_containment_sky_bit);
}

void item_release_contained_units(itemst &item) {
    item_containment_release_units(item, 0);
}

bool item_contains_ref_with_target(const itemst &item, int32_t kind) {
    return item_containment_ref_with_target(item, kind, 0);
}

void items_purge_off_map(const std::vector<itemst *> &items) {
    std::vector<int32_t> doomed;
    for (const itemst *item : items) {
        if (item == nullptr)
            continue;
        int16_t x = 0, y = 0, z = 0;
        item_get_position(*item, x, y, z);
        if (x == -30000 || get_map_block(x, y, z) == nullptr)
            doomed.push_back(item->id);
    }
    // By id: deleting one item may take others with it.
    for (int32_t id : doomed)
        if (itemst *item = world.items.find(id))
            item_delete(item, false);
}
