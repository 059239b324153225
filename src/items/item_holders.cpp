#include "items/item_holders.h"

#include <algorithm>

#include "buildings/building.h"
#include "buildings/building_trap.h"
#include "buildings/building_zone.h"
#include "core/item_destruction.h"
#include "core/text_context.h"
#include "items/item.h"
#include "items/item_claims.h"
#include "items/item_containment.h"
#include "items/item_kinds.h"
#include "items/item_lists.h"
#include "jobs/job.h"
#include "jobs/job_item_ref.h"
#include "map/map_block.h"
#include "map/map_object.h"
#include "map/square_contents_throw.h"
#include "map/tile_lookups.h"
#include "raws/creatures/creature_flags.h"
#include "raws/creatures/creature_raw.h"
#include "units/unit.h"
#include "units/unit_records.h"
#include "world/world.h"

namespace {
constexpr int32_t item_holders_ref_is_artifact = 1;
constexpr int32_t item_holders_ref_contains_unit = 9;
constexpr int32_t item_holders_ref_contains_item = 10;
constexpr int32_t item_holders_ref_contained_in = 11;
constexpr int32_t item_holders_ref_projectile = 12;
constexpr int32_t item_holders_ref_owner = 16;
constexpr int32_t item_holders_ref_trade_bringer = 17;
constexpr int32_t item_holders_ref_unit_holder = 18;
constexpr int32_t item_holders_ref_zone = 31;
constexpr int32_t item_holders_ref_trigger = 32;
constexpr int32_t item_holders_ref_trigger_target = 33;
constexpr int32_t item_holders_ref_caged_in = 35;
constexpr int32_t item_holders_ref_building_holder = 36;
constexpr int32_t item_holders_ref_entity_stolen = 43;
constexpr int32_t item_holders_ref_entity_offered = 44;
constexpr int32_t item_holders_ref_entity_owner = 45;
constexpr int32_t item_holders_ref_rider = 57;
constexpr int32_t item_holders_ref_climber = 58;
constexpr int32_t item_holders_ref_activity_event = 61;
constexpr int32_t item_holders_specific_job = 2;
constexpr int32_t item_holders_specific_vermin = 10;
constexpr int32_t item_holders_specific_grip = 14;
constexpr uint32_t item_holders_flags_cleared = (1u << 5) | (1u << 25);
constexpr uint32_t item_holders_flags2_riders = 0x1;
constexpr uint32_t item_holders_flags2_cleared = 0x8;
constexpr uint32_t item_holders_tile_has_item = 0x20;
constexpr uint32_t item_holders_unit_recheck = 0x102;
constexpr uint32_t item_holders_unit_riding = 0x80000;
constexpr uint32_t item_holders_unit_leading = 0x100000;
constexpr uint32_t item_holders_unit_worn_state = 0x1200000;
constexpr uint32_t item_holders_unit_strapped = 0x4;
constexpr uint32_t item_holders_unit_crutch_walking = 0x40;
constexpr uint32_t item_holders_unit_crutch_free = 0x8;
constexpr uint32_t item_holders_part_splint = 0x1000;
constexpr uint32_t item_holders_part_bandage = 0x2000;
constexpr uint32_t item_holders_part_cast = 0x4000;
constexpr int16_t item_holders_use_construction = 2;
constexpr int32_t item_holders_liquid_per_level = 350;
constexpr int32_t item_holders_liquid_min_stack = 100;
constexpr int16_t item_holders_material_water = 6;

// Which holders each mode keeps, by reference kind.
bool item_holders_keeps(int32_t kind, int32_t mode) {
    switch (kind) {
    case item_holders_ref_is_artifact: return true;
    case item_holders_ref_contains_unit:
    case item_holders_ref_contains_item:
    case item_holders_ref_owner:
    case item_holders_ref_trade_bringer:
    case item_holders_ref_entity_stolen:
    case item_holders_ref_entity_offered:
    case item_holders_ref_entity_owner:
    case item_holders_ref_rider: return mode == 1 || mode == 2 || mode == 4;
    case item_holders_ref_contained_in:
    case item_holders_ref_unit_holder: return mode == 4;
    case item_holders_ref_zone:
    case item_holders_ref_caged_in: return mode == 2;
    default: return false;
    }
}

void item_holders_erase_id(std::vector<int32_t> &ids, int32_t id) {
    ids.erase(std::remove(ids.begin(), ids.end(), id), ids.end());
}

// A dressing, splint or crutch going leaves its mark on the body part or the
// gait only when no other of the same kind and mode stays.
void item_holders_clear_body_marks(unitst &unit, const itemst &item, int16_t mode, int16_t body_part) {
    const int16_t type = item.get_type();
    uint32_t mark = 0;
    if (type == item_type_splint && mode == 2)
        mark = item_holders_part_splint;
    else if (type == item_type_cloth && mode == 5)
        mark = item_holders_part_bandage;
    else if (type == item_type_orthopedic_cast && mode == 5)
        mark = item_holders_part_cast;
    if (mark != 0 && body_part >= 0 && static_cast<size_t>(body_part) < unit.body_part_status.size()) {
        bool other = false;
        for (const auto &entry : unit.inventory)
            if (entry != nullptr && entry->item != nullptr && entry->item != &item && entry->mode == mode &&
                entry->body_part == body_part && entry->item->get_type() == type)
                other = true;
        if (!other)
            unit.body_part_status[static_cast<size_t>(body_part)] &= ~mark;
    }
    if (type == item_type_crutch && mode == 1) {
        bool other = false;
        for (const auto &entry : unit.inventory)
            if (entry != nullptr && entry->item != nullptr && entry->item != &item && entry->mode == 1 &&
                entry->item->get_type() == item_type_crutch)
                other = true;
        if (!other) {
            unit.flags3 &= ~item_holders_unit_crutch_walking;
            unit.flags3 |= item_holders_unit_crutch_free;
        }
    }
}

void item_holders_remove_inventory_entries(unitst &unit, itemst &item) {
    auto &inventory = unit.inventory;
    for (size_t i = inventory.size(); i-- > 0;) {
        if (inventory[i] == nullptr || inventory[i]->item != &item)
            continue;
        item.flags &= ~item_flag_in_inventory;
        const int16_t mode = inventory[i]->mode;
        if (mode == 2 || mode == 5)
            unit.flags2 &= ~item_holders_unit_worn_state;
        else if (mode == 6)
            unit.flags3 &= ~item_holders_unit_strapped;
        item_holders_clear_body_marks(unit, item, mode, inventory[i]->body_part);
        inventory.erase(inventory.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

// What the item's general reference at that index asks of its holder when it
// is dropped. Sets arm_projectile_check for a projectile or activity link.
void item_holders_drop_general(itemst &item, const general_refst &ref, int32_t mode, int32_t holder_building_id,
                               bool &arm_projectile_check) {
    switch (ref.get_type()) {
    case item_holders_ref_contains_unit:
        if (unitst *unit = ref.get_unit()) {
            auto &refs = unit->general_refs;
            for (size_t i = refs.size(); i-- > 0;)
                if (refs[i]->get_type() == item_holders_ref_contained_in && refs[i]->get_id() == item.id)
                    refs.erase(refs.begin() + static_cast<std::ptrdiff_t>(i));
            unit->flags1 |= item_holders_unit_recheck;
        }
        item.flags &= ~item_flag_weight_valid;
        break;
    case item_holders_ref_contains_item:
        if (itemst *content = ref.get_item()) {
            content->remove_general_ref(item_holders_ref_contained_in, item.id);
            content->flags |= item_flag_garbage;
        }
        item.flags &= ~item_flag_weight_valid;
        break;
    case item_holders_ref_contained_in:
        if (itemst *container = ref.get_item()) {
            container->remove_general_ref(item_holders_ref_contains_item, item.id);
            container->flags &= ~item_flag_weight_valid;
        }
        item.flags &= ~item_flag_in_inventory;
        if (mode == item_detach_remove || mode == item_detach_move) {
            if (item.world_location_key != -1)
                item_commit_pending_store_id(item);
            item.flags &= ~item_flag_world_claimed;
        }
        break;
    case item_holders_ref_projectile:
        if (projst *projectile = ref.get_projectile()) {
            if (auto *flying = dynamic_cast<proj_itemst *>(projectile))
                flying->item = nullptr;
            projectile->flags |= 0x20; // ends on its next move
        }
        arm_projectile_check = true;
        break;
    case item_holders_ref_owner:
        if (unitst *unit = ref.get_unit())
            item_holders_erase_id(unit->owned_items, item.id);
        break;
    case item_holders_ref_trade_bringer:
        // Stand-in: the unit code's trade-goods id list loses the item here
        // once the unit record keeps one.
        break;
    case item_holders_ref_unit_holder:
        if (unitst *unit = ref.get_unit())
            item_holders_remove_inventory_entries(*unit, item);
        break;
    case item_holders_ref_zone:
        if (auto *zone = dynamic_cast<building_civzonest *>(ref.get_building()))
            item_holders_erase_id(zone->assigned_items, item.id);
        break;
    case item_holders_ref_trigger:
        if (auto *trap = dynamic_cast<building_trapst *>(ref.get_building())) {
            std::erase(trap->linked_items, &item);
            if (holder_building_id != -1)
                for (const auto &entry : trap->contained_items)
                    if (entry.item != nullptr)
                        entry.item->remove_general_ref(item_holders_ref_trigger_target, holder_building_id);
        }
        break;
    case item_holders_ref_trigger_target:
        if (auto *target = dynamic_cast<building_actualst *>(ref.get_building()); target && holder_building_id != -1)
            for (const auto &entry : target->contained_items)
                if (entry.item != nullptr)
                    entry.item->remove_general_ref(item_holders_ref_trigger, holder_building_id);
        break;
    case item_holders_ref_caged_in:
        if (auto *cage = dynamic_cast<building_cagest *>(ref.get_building()))
            item_holders_erase_id(cage->assigned_items, item.id);
        break;
    case item_holders_ref_building_holder:
        if (auto *building = dynamic_cast<building_actualst *>(ref.get_building())) {
            auto &contents = building->contained_items;
            bool was_part = false;
            for (size_t i = contents.size(); i-- > 0;)
                if (contents[i].item == &item) {
                    was_part = was_part || contents[i].use_code == item_holders_use_construction;
                    contents.erase(contents.begin() + static_cast<std::ptrdiff_t>(i));
                }
            // A building that loses a part it is made of falls.
            if (was_part && building->is_not_farm_plot())
                building->remove_from_world(false, true);
        }
        break;
    case item_holders_ref_rider:
        item.flags &= ~item_flag_weight_valid;
        break;
    case item_holders_ref_climber:
        if (unitst *unit = ref.get_unit())
            if (unit->climbed_item_id == item.id)
                unit->climbed_item_id = -1;
        break;
    case item_holders_ref_activity_event:
        // Stand-in: the activity code's participant entries naming the item
        // (id -1, bit 0 set) go here once events keep item participants.
        arm_projectile_check = true;
        break;
    default: break;
    }
}

void item_holders_drop_job(itemst &item, jobst &job, bool &arm_projectile_check) {
    bool hauled = false, other_role = false;
    auto &entries = job.items;
    for (size_t i = entries.size(); i-- > 0;) {
        if (entries[i] == nullptr || entries[i]->item != &item)
            continue;
        const int32_t role = entries[i]->role;
        if (role == 2)
            hauled = true;
        if (role != 6)
            other_role = true;
        entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(i));
    }
    if (hauled || other_role)
        arm_projectile_check = true;
    constexpr int16_t job_type_store_in_vehicle = 68;
    constexpr int32_t job_flag_item_lost = 0x40;
    if (job.job_type != job_type_store_in_vehicle || hauled)
        job.flags |= job_flag_item_lost;
}

// Stand-in: the vermin code's test of whether a race and caste can live as a
// free colony replaces this: an existing caste that may roam.
bool item_holders_vermin_can_live_free(int16_t race, int16_t caste) {
    const auto &creatures = world.raws.creatures.all;
    if (race < 0 || static_cast<size_t>(race) >= creatures.size() || creatures[static_cast<size_t>(race)] == nullptr)
        return false;
    const auto &castes = creatures[static_cast<size_t>(race)]->caste;
    if (caste < 0 || static_cast<size_t>(caste) >= castes.size() || castes[static_cast<size_t>(caste)] == nullptr)
        return false;
    return !caste_has_flag(world.raws.creatures, race, caste, caste_flag_vermin_noroam);
}

bool item_holders_pour_liquid(itemst &item, int16_t x, int16_t y, int16_t z) {
    const int16_t mat_type = item.get_material_type();
    const int32_t mat_index = item.get_material_index();
    const bool magma = mat_type == 0 && mat_index == -1;
    if (!magma && mat_type != item_holders_material_water)
        return false;
    local_blockst *block = get_map_block(x, y, z);
    if (block != nullptr) {
        const int16_t tx = static_cast<int16_t>(x & 15), ty = static_cast<int16_t>(y & 15);
        const uint32_t designation = block->designation[map_tile_index(tx, ty)];
        const int32_t present = static_cast<int32_t>(designation & designation_liquid_depth);
        const bool tile_magma = (designation & designation_magma) != 0 && present > 0;
        const int32_t added = item.get_stack_size() / item_holders_liquid_per_level;
        if (!magma && tile_magma) {
            block->liquid_to_stone(tx, ty);
        } else {
            // A dry tile takes the new liquid's kind; water poured on water stays water.
            const int32_t base = (present > 0 && tile_magma == magma) ? present : 0;
            const int32_t level = std::min(base + added, 7);
            block->set_tile_liquid(tx, ty, static_cast<uint8_t>(level), magma ? designation_magma : 0);
        }
    }
    item_destroy_with_contents(item, true, -30000, -30000, -30000, false);
    return true;
}

bool item_holders_become_vermin(itemst &item, int16_t x, int16_t y, int16_t z) {
    const int16_t race = item.get_race();
    auto *critter = item.as_actual() ? dynamic_cast<item_critterst *>(&item) : nullptr;
    const int16_t group_race = critter ? critter->race : race;
    const int16_t group_caste = critter ? critter->caste : static_cast<int16_t>(-1);
    if (!item_holders_vermin_can_live_free(group_race, group_caste))
        return false;
    vermin_groupst *group = world.map_objects.all_vermin.create();
    group->race = group_race;
    group->caste = group_caste;
    group->x = x;
    group->y = y;
    group->z = z;
    group->amount = 1;
    group->lifetime = 9000;
    group->origin = 6;
    if (item.get_type() == item_type_pet) {
        // The group carries the pet: both sides of the link, and the tile.
        group->item = &item;
        item.specific_refs.push_back({item_holders_specific_vermin, group, nullptr});
        item.flags |= item_flag_in_inventory;
        item.x = x;
        item.y = y;
        item.z = z;
    } else {
        item_destroy_with_contents(item, true, -30000, -30000, -30000, false);
    }
    return true;
}
} // namespace

// ---- Map tiles

void item_block_list_insert(local_blockst &block, int32_t item_id) {
    auto &ids = block.item_ids;
    auto at = std::lower_bound(ids.begin(), ids.end(), item_id);
    if (at == ids.end() || *at != item_id)
        ids.insert(at, item_id);
}

void item_block_list_remove(local_blockst &block, int32_t item_id) {
    auto &ids = block.item_ids;
    auto at = std::lower_bound(ids.begin(), ids.end(), item_id);
    if (at != ids.end() && *at == item_id)
        ids.erase(at);
    else
        std::erase(ids, item_id); // a list out of order from an old save
}

bool move_to_position(itemst &item, int16_t x, int16_t y, int16_t z) {
    const int16_t type = item.get_type();
    // A big enough stack of water or magma becomes map liquid before the
    // square is asked, which would spatter any liquid item.
    if (type == item_type_liquid_misc && item.get_stack_size() >= item_holders_liquid_min_stack &&
        item_holders_pour_liquid(item, x, y, z))
        return true;
    if (item_place_at(item, x, y, z))
        return true;
    if ((type == item_type_vermin || type == item_type_pet) && item_holders_become_vermin(item, x, y, z))
        return true;

    item.flags |= item_flag_on_ground;
    item.x = x;
    item.y = y;
    item.z = z;
    if (local_blockst *block = get_map_block(x, y, z)) {
        block->occupancy[map_tile_index(x & 15, y & 15)] |= item_holders_tile_has_item;
        item_block_list_insert(*block, item.id);
        block->flags |= block_flag_update_temperature;
        world.mark_columns_changed(static_cast<int16_t>(x >> 4), static_cast<int16_t>(x >> 4),
                                   static_cast<int16_t>(y >> 4), static_cast<int16_t>(y >> 4));
    }
    if (std::vector<itemst *> *on_ground = item_list(item_list_on_ground))
        item_vector_insert_sorted(&item, *on_ground);
    if (item.flags2 & item_holders_flags2_riders)
        for (const auto &ref : item.general_refs)
            if (ref->get_type() == item_holders_ref_rider)
                if (unitst *rider = ref->get_unit()) {
                    rider->teleport_to(x, y, z);
                    rider->flags1 |= item_holders_unit_riding;
                    rider->flags1 &= ~item_holders_unit_leading;
                }
    return false;
}

// ---- Detaching and deleting

void item_detach_from_holders(itemst &item, int32_t mode) {
    const bool tasks_only = mode == item_detach_tasks;
    if (!tasks_only) {
        item.flags &= ~item_holders_flags_cleared;
        item.flags2 &= ~item_holders_flags2_cleared;
        if (item.flags & item_flag_on_ground)
            remove_from_map_tile(item, mode != item_detach_all, false);
    }
    int32_t holder_building_id = -1;
    for (size_t i = item.general_refs.size(); i-- > 0;)
        if (item.general_refs[i]->get_type() == item_holders_ref_building_holder)
            holder_building_id = item.general_refs[i]->get_id();

    bool arm_projectile_check = false;
    auto &refs = item.general_refs;
    for (size_t i = refs.size(); i-- > 0;) {
        if (i >= refs.size())
            continue; // a holder's answer took references with it
        const int32_t kind = refs[i]->get_type();
        if (tasks_only ? kind != item_holders_ref_activity_event : item_holders_keeps(kind, mode))
            continue;
        std::unique_ptr<general_refst> ref = std::move(refs[i]);
        refs.erase(refs.begin() + static_cast<std::ptrdiff_t>(i));
        item_holders_drop_general(item, *ref, mode, holder_building_id, arm_projectile_check);
    }

    auto &specific = item.specific_refs;
    for (size_t i = specific.size(); i-- > 0;) {
        if (i >= specific.size())
            continue;
        const item_specific_refst ref = specific[i];
        if (tasks_only && ref.kind != item_holders_specific_job)
            continue;
        specific.erase(specific.begin() + static_cast<std::ptrdiff_t>(i));
        if (ref.kind == item_holders_specific_job && ref.object != nullptr) {
            item_holders_drop_job(item, *static_cast<jobst *>(ref.object), arm_projectile_check);
        } else if (ref.kind == item_holders_specific_vermin && ref.object != nullptr) {
            item.flags &= ~item_flag_in_inventory;
            auto *group = static_cast<vermin_groupst *>(ref.object);
            if (group->item == &item)
                group->item = nullptr;
            world.map_objects.all_vermin.remove(group);
        } else if (ref.kind == item_holders_specific_grip) {
            // Stand-in: the unit code's grip release drops the holding unit's
            // grip entries; until then only the reference goes.
        }
    }

    if (arm_projectile_check && !item.has_general_ref(item_holders_ref_projectile))
        item.flags &= ~item_flag_in_job;
}

itemst *item_delete(itemst *item, bool release_claim) {
    if (item == nullptr)
        return nullptr;
    if (!(item->flags & item_flag_offloaded)) {
        item_detach_from_holders(*item, item_detach_all);
        if (release_claim) {
            if (item->world_location_key != -1)
                item_commit_pending_store_id(*item);
            item->flags &= ~item_flag_world_claimed;
        }
        item->remove_from_world_lists();
    }
    // The destructor takes the item out of worldst::items, which owned it.
    delete item;
    return nullptr;
}

void relink_owner_lists(itemst &item) {
    for (const auto &ref : item.general_refs) {
        const int32_t kind = ref->get_type();
        if (kind == item_holders_ref_owner) {
            if (unitst *unit = ref->get_unit())
                unit->owned_items.push_back(item.id);
        } else if (kind == item_holders_ref_trade_bringer) {
            // Stand-in: the trade bringer's trade-goods list (unit code).
        }
    }
}

// ---- Storage tables

bool item_fits_in_chest(const itemst &item) {
    switch (item.get_type()) {
    case 4: case 5: case 6: case 7: case 8: case 9:
    case 15: case 16: case 17:
    case 20: case 21: case 22:
    case 24: case 25: case 26: case 27: case 28: case 29: case 30: case 31: case 32: case 33: case 34:
    case 50: case 51: case 59: case 64:
    case 67: case 68: case 69: case 72: case 74:
    case 77: case 78: case 79: case 80: case 83: case 86: case 90:
        return false;
    default:
        return true;
    }
}

int32_t armor_stand_slot_of_type(const itemst &item) {
    switch (item.get_type()) {
    case item_type_armor: return 0;
    case item_type_helm: return 1;
    case item_type_shoes: return 2;
    case item_type_gloves: return 3;
    case item_type_pants: return 4;
    case item_type_shield: return 5;
    default: return -1;
    }
}

// ---- Jobs

void job_attach_item(jobst &job, itemst &item, int32_t role, int32_t job_item_idx) {
    auto entry = std::make_unique<job_item_refst>();
    entry->item = &item;
    entry->role = role;
    entry->job_item_index = job_item_idx;
    job.items.push_back(std::move(entry));
    item.specific_refs.push_back({item_holders_specific_job, &job, nullptr});
}
