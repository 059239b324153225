#include "items/item_rot.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "buildings/building.h"
#include "buildings/building_handler.h"
#include "core/save_helpers.h"
#include "core/social_services_standin.h"
#include "core/text_context.h"
#include "history/incident.h"
#include "items/item_body_pieces.h"
#include "items/item_containment.h"
#include "items/item_holders.h"
#include "items/item_kinds.h"
#include "items/item_temperature.h"
#include "jobs/job.h"
#include "jobs/job_item_ref.h"
#include "platform/screen_stack.h"
#include "raws/creatures/body.h"
#include "raws/creatures/caste_butcher.h"
#include "raws/creatures/creature_flags.h"
#include "raws/creatures/creature_raw.h"
#include "raws/creatures/tissue.h"
#include "raws/materials/material.h"
#include "units/activity.h"
#include "units/personality.h"
#include "units/unit.h"
#include "units/unit_food.h"
#include "units/unit_records.h"
#include "units/unit_social_records.h"
#include "world/general_ref.h"
#include "world/world.h"

namespace {
constexpr int32_t item_rot_specific_ref_job = 2;
constexpr int32_t item_rot_ref_projectile = 12;
constexpr int32_t item_rot_ref_activity_event = 61;
constexpr int32_t item_rot_job_role_vehicle = 6;
constexpr int32_t item_rot_job_lost_item = 0x40;
constexpr int32_t item_rot_part_missing = 0x2;
constexpr int32_t item_rot_layer_gone = 0x1;
constexpr int32_t item_rot_incident_known = 0x2;
constexpr int32_t item_rot_emotion_unburied = 179;
// Flags a rotting item hands to what it leaves behind.
constexpr uint32_t item_rot_fish_passed_flags = item_flag_bit7 | item_flag_garbage | item_flag_bit10 |
                                                item_flag_bit11 | item_flag_foreign | item_flag_marked;
constexpr uint32_t item_rot_inventory_passed_flags =
    item_flag_bit10 | item_flag_bit11 | item_flag_garbage | item_flag_marked;

// Jobs and activities let go of the item; clears in_job when one of them held
// it for more than riding it and it is not in flight.
void item_rot_release_tasks(itemst &item) {
    bool released = false;
    for (size_t i = item.specific_refs.size(); i-- > 0;) {
        if (item.specific_refs[i].kind != item_rot_specific_ref_job)
            continue;
        if (auto *job = static_cast<jobst *>(item.specific_refs[i].object)) {
            auto &entries = job->items;
            for (size_t e = entries.size(); e-- > 0;) {
                if (entries[e] == nullptr || entries[e]->item != &item)
                    continue;
                if (entries[e]->role != item_rot_job_role_vehicle)
                    released = true;
                entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(e));
            }
            job->flags |= item_rot_job_lost_item;
        }
        item.specific_refs.erase(item.specific_refs.begin() + static_cast<std::ptrdiff_t>(i));
    }
    for (size_t i = item.general_refs.size(); i-- > 0;) {
        const auto &ref = item.general_refs[i];
        if (ref == nullptr || ref->get_type() != item_rot_ref_activity_event || ref->get_activity_event() == nullptr)
            continue;
        // Stand-in: the activity code's item entries of the event (id -1, bit 0
        // set) change here once events keep them; until then nothing changes.
        item.general_refs.erase(item.general_refs.begin() + static_cast<std::ptrdiff_t>(i));
    }
    if (released && !item.has_general_ref(item_rot_ref_projectile))
        item.flags &= ~item_flag_in_job;
}

// The body record of a corpse or corpse piece; null for other items.
item_body_componentst *item_rot_body(itemst &item) {
    return dynamic_cast<item_body_componentst *>(&item);
}
const item_body_componentst *item_rot_body(const itemst &item) {
    return dynamic_cast<const item_body_componentst *>(&item);
}

// Bodies recompute what is left of them; other items have nothing to do.
void item_rot_update_body(itemst &item) {
    if (item_body_componentst *body = item_rot_body(item))
        body->update_body();
}

// The bodies of the fish a rotten stack of raw fish held, on its square.
void item_rot_leave_fish_bodies(itemst &fish) {
    int16_t x = 0, y = 0, z = 0;
    item_get_position(fish, x, y, z);
    const int32_t count = fish.get_stack_size();
    const int16_t race = fish.get_race();
    const int16_t caste = fish.get_caste();
    const uint16_t temperature = fish.get_temperature();
    for (int32_t n = 0; n < count; ++n) {
        std::vector<std::unique_ptr<itemst>> made;
        caste_make_butcher_pieces(world.raws.creatures, race, caste, made);
        if (made.empty())
            break; // the same race and caste make nothing the next time either
        for (size_t i = made.size(); i-- > 0;) {
            itemst *piece = item_register(std::move(made[i]));
            if (piece == nullptr)
                continue;
            piece->flags |= fish.flags & item_rot_fish_passed_flags;
            item_set_temperature(*piece, temperature, true, true);
            item_rot_update_body(*piece);
            piece->add_to_world_lists(true);
            move_to_position(*piece, x, y, z);
        }
    }
}

// Stand-in: unitst::remove_inventory_item (0, 0, 1) of the inventory code
// replaces this; the holder links of the item are cut and its entry goes.
void item_rot_remove_inventory_item_standin(unitst &unit, size_t index) {
    itemst *item = unit.inventory[index] ? unit.inventory[index]->item : nullptr;
    if (item != nullptr)
        item_detach_from_holders(*item, item_detach_move);
    if (index < unit.inventory.size() && unit.inventory[index] != nullptr && unit.inventory[index]->item == item)
        unit.inventory.erase(unit.inventory.begin() + static_cast<std::ptrdiff_t>(index));
    if (item != nullptr)
        item->flags &= ~item_flag_in_inventory;
}

void item_rot_drop_inventory(const itemst &corpse, unitst &unit) {
    int16_t x = 0, y = 0, z = 0;
    item_get_position(corpse, x, y, z);
    size_t i = unit.inventory.size();
    while (i-- > 0) {
        if (i >= unit.inventory.size()) {
            if (unit.inventory.empty())
                break;
            i = unit.inventory.size() - 1;
        }
        itemst *item = unit.inventory[i] ? unit.inventory[i]->item : nullptr;
        item_rot_remove_inventory_item_standin(unit, i);
        if (item == nullptr)
            continue;
        item->remove_from_world_lists();
        item->flags |= corpse.flags & item_rot_inventory_passed_flags;
        item->add_to_world_lists(true);
        move_to_position(*item, x, y, z);
    }
}

// The second step of a rotten body: every layer of a rotting tissue goes at
// once; parts left without anything lasting count as missing. True when the
// body is all gone.
bool item_rot_strip_body(item_body_componentst &body) {
    if (body.uses_unit_body)
        return true;
    const auto &creatures = world.raws.creatures.all;
    if (body.race < 0 || static_cast<size_t>(body.race) >= creatures.size() || !creatures[size_t(body.race)])
        return true;
    const creature_rawst &creature = *creatures[static_cast<size_t>(body.race)];
    if (body.caste < 0 || static_cast<size_t>(body.caste) >= creature.caste.size() ||
        !creature.caste[size_t(body.caste)])
        return true;
    const caste_bodyst &plan = creature.caste[static_cast<size_t>(body.caste)]->body_info;

    bool all_gone = true, rotted = false;
    for (size_t p = plan.body_parts.size(); p-- > 0;) {
        if (plan.body_parts[p] == nullptr)
            continue;
        // Parts and layers the record does not cover (a short record from a
        // damaged file) count as gone, so such a body cannot rot forever.
        if (p >= body.part_states.size() || (body.part_states[p] & item_rot_part_missing))
            continue;
        bool keeps = false;
        const auto &layers = plan.body_parts[p]->layers;
        for (size_t l = layers.size(); l-- > 0;) {
            if (layers[l] == nullptr)
                continue;
            const int32_t global = layers[l]->global_index;
            if (global < 0 || static_cast<size_t>(global) >= body.layer_states.size() ||
                (body.layer_states[size_t(global)] & item_rot_layer_gone))
                continue;
            const int32_t tissue = layers[l]->tissue_id;
            if (tissue < 0 || static_cast<size_t>(tissue) >= creature.tissues.size() ||
                !creature.tissues[size_t(tissue)])
                continue;
            const tissue_rawst &t = *creature.tissues[static_cast<size_t>(tissue)];
            const materialst *material = world.get_material(t.mat_type, t.mat_index);
            if (material == nullptr)
                continue;
            if (flagarray_is_set(material->flags, material_flag_rots)) {
                body.layer_states[size_t(global)] |= item_rot_layer_gone;
                rotted = true;
            } else {
                keeps = true;
                all_gone = false;
            }
        }
        if (!keeps)
            body.part_states[p] |= item_rot_part_missing;
    }

    if (rotted) {
        int16_t race = -1, caste = -1;
        historical_figurest *figure = nullptr;
        unitst *unit = nullptr;
        body.get_body_source(race, caste, figure, unit);
        if (unit != nullptr) {
            item_rot_grieve(body, *unit);
            if (body.get_type() == item_type_corpse)
                item_rot_drop_inventory(body, *unit);
        }
    }
    return all_gone;
}

bool item_rot_lies_in_own_tomb(const itemst &body, const unitst &unit) {
    if (!world.buildings)
        return false;
    for (const buildingst *building : world.buildings->lists[building_list::coffins]) {
        if (building == nullptr || !building->is_room)
            continue;
        if (building->owner != &unit && building->owner_id != unit.id)
            continue;
        const auto *actual = dynamic_cast<const building_actualst *>(building);
        if (actual == nullptr)
            continue;
        for (const building_contained_item &entry : actual->contained_items)
            if (entry.item == &body)
                return true;
    }
    return false;
}

void item_rot_emotion(unitst &unit, int32_t subject, int32_t strength) {
    emotion_paramsst params;
    emotion_params_init(params);
    params.kind = item_rot_emotion_unburied;
    params.subject_id = subject;
    params.strength = strength;
    unit_add_emotion(unit, params);
}

const unit_relation_recordst *item_rot_relation_record(const unitst &unit, int32_t figure_id) {
    if (figure_id == -1)
        return nullptr;
    for (const auto &record : unit.relation_records)
        if (record != nullptr && record->figure_id == figure_id)
            return record.get();
    return nullptr;
}
} // namespace

void item_rot_grieve(const itemst &body, unitst &unit) {
    if (!(unit.flags1 & unit_flag1_dead) || !(unit_can_learn(unit) || unit.is_citizen()))
        return;
    if (item_rot_lies_in_own_tomb(body, unit) || game_mode != 0)
        return;
    const incidentst *incident = world.incidents.find(unit.missing_incident_id);
    if (incident == nullptr || !(incident->flags & item_rot_incident_known))
        return;

    auto kin = [&](int32_t relation) { return world.units.find(unit.relation_ids[size_t(relation)]); };
    unitst *owner = kin(0), *spouse = kin(1), *lover = kin(9);
    if (owner)
        item_rot_emotion(*owner, 0, 50);
    if (spouse)
        item_rot_emotion(*spouse, 1, 100);
    if (lover)
        item_rot_emotion(*lover, 9, 100);
    if (unitst *mother = kin(2))
        item_rot_emotion(*mother, 12, 100);
    if (unitst *father = kin(3))
        item_rot_emotion(*father, 12, 100);

    for (const auto &entry : world.units) {
        unitst *other = entry.get();
        if (other == nullptr || (other->flags1 & unit_flag1_dead) || other == &unit || other == owner ||
            other == spouse || other == lover)
            continue;
        if (other->relation_ids[2] == unit.id)
            item_rot_emotion(*other, 2, 100);
        if (other->relation_ids[3] == unit.id)
            item_rot_emotion(*other, 3, 100);
        if (other->shares_parent_with(unit)) {
            item_rot_emotion(*other, 11, 100);
        } else if (const unit_relation_recordst *record = item_rot_relation_record(*other, unit.hist_figure_id)) {
            if (record->value_of(1) != 0)
                item_rot_emotion(*other, 13, 50);
            else if (record->value_of(3) != 0)
                item_rot_emotion(*other, 18, 50);
        }
    }
}

bool item_rot_step(itemst &item) {
    if (item.flags & item_flag_artifact)
        return false;
    item_rot_release_tasks(item);
    if (const item_body_componentst *body = item_rot_body(std::as_const(item)); body && body->has_body_part_flag())
        return true;

    item.set_rot_timer(0);
    item.remove_from_world_lists();
    bool result = false;
    const bool rotten = (item.flags & item_flag_rotten) != 0;
    switch (item.get_type()) {
    case item_type_remains:
    case item_type_meat:
    case item_type_fish:
    case item_type_plant:
    case item_type_cheese:
    case item_type_food:
    case item_type_egg:
        if (rotten)
            result = true;
        else
            item.flags |= item_flag_rotten;
        break;
    case item_type_fish_raw:
        if (!rotten) {
            item.flags |= item_flag_rotten;
        } else {
            item_rot_leave_fish_bodies(item);
            result = true;
        }
        break;
    case item_type_corpse:
    case item_type_corpsepiece:
        if (!rotten)
            item.flags |= item_flag_rotten;
        else
            result = item_rot_strip_body(static_cast<item_body_componentst &>(item));
        break;
    default: break;
    }
    item_rot_update_body(item);
    item.add_to_world_lists(true);
    return result;
}
