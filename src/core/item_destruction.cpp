#include "core/item_destruction.h"

#include <memory>

#include "history/history_event_artifact_lost.h"
#include "items/artifact.h"
#include "items/item.h"
#include "items/item_body_pieces.h"
#include "items/item_claims.h"
#include "items/item_containment.h"
#include "items/item_holders.h"
#include "items/item_kinds.h"
#include "items/items_fwd.h"
#include "platform/screen_stack.h"
#include "simulation/calendar.h"
#include "units/unit.h"
#include "units/unit_records.h"
#include "world/general_ref.h"
#include "world/next_ids.h"
#include "world/region.h"
#include "world/world.h"

// Unit death comes through the map's life-cycle record, so tests can watch
// the captive's death without the whole death code.
#include "map/map_life_cycle.h"

namespace {
constexpr int32_t destruction_ref_is_artifact = 1;
constexpr int32_t destruction_ref_contains_unit = 9;
constexpr int32_t destruction_ref_contains_item = 10;
constexpr int32_t destruction_ref_contained_in = 11;
constexpr int32_t destruction_ref_unit_holder = 18;
constexpr int16_t destruction_cause_caged = 19;
constexpr int16_t destruction_unset = -30000;

// Stand-in: unitst::remove_inventory_item of the inventory code replaces this:
// the unit's entries of the item go, and the item's holder link with them.
void destruction_remove_inventory_item(unitst &unit, itemst &item) {
    auto &inventory = unit.inventory;
    for (size_t i = inventory.size(); i-- > 0;)
        if (inventory[i] == nullptr || inventory[i]->item == &item)
            inventory.erase(inventory.begin() + static_cast<std::ptrdiff_t>(i));
    item.remove_general_ref(destruction_ref_unit_holder, unit.id);
    item.flags &= ~item_flag_in_inventory;
}

bool destruction_unit_is_active(const unitst &unit) {
    for (const unitst *u : world.active_units)
        if (u == &unit)
            return true;
    return false;
}

unitst *destruction_body_unit(const itemst &item) {
    if (item.get_type() != item_type_corpse)
        return nullptr;
    const auto *body = dynamic_cast<const item_body_componentst *>(&item);
    if (body == nullptr || body->unit_id == -1)
        return nullptr;
    return world.units.find(body->unit_id);
}

// The contents of a container, a corpse's gear and caged creatures.
void destruction_handle_contents(itemst &item, bool remove_contents, int16_t x, int16_t y, int16_t z, bool announce) {
    if (unitst *body = destruction_body_unit(item)) {
        // A step can shorten the inventory, so the size is read again each time.
        for (size_t i = body->inventory.size(); i-- > 0;) {
            if (i >= body->inventory.size())
                continue;
            itemst *gear = body->inventory[i] ? body->inventory[i]->item : nullptr;
            if (gear == nullptr) {
                body->inventory.erase(body->inventory.begin() + static_cast<std::ptrdiff_t>(i));
                continue;
            }
            destruction_remove_inventory_item(*body, *gear);
            if (remove_contents)
                item_destroy_with_contents(*gear, remove_contents, x, y, z, announce);
            else
                move_to_position(*gear, x, y, z);
        }
    }

    auto &refs = item.general_refs;
    for (size_t i = refs.size(); i-- > 0;) {
        if (i >= refs.size())
            continue; // an earlier step took references with it
        const int32_t kind = refs[i]->get_type();
        if (kind == destruction_ref_contained_in) {
            item_remove_from_container(item);
        } else if (kind == destruction_ref_contains_item) {
            itemst *content = refs[i]->get_item();
            if (content == nullptr)
                continue;
            item_remove_from_container(*content);
            if (remove_contents)
                item_destroy_with_contents(*content, remove_contents, x, y, z, announce);
            else
                move_to_position(*content, x, y, z);
        } else if (kind == destruction_ref_contains_unit) {
            unitst *captive = refs[i]->get_unit();
            if (captive == nullptr)
                continue;
            // The cage's own position: callers removing the contents pass no square.
            int16_t cx = x, cy = y, cz = z;
            if (remove_contents && cx == destruction_unset)
                item_get_position(item, cx, cy, cz);
            captive->release_from_cage();
            if (remove_contents) {
                if (destruction_unit_is_active(*captive)) {
                    if (cx != destruction_unset)
                        captive->teleport_to(cx, cy, cz);
                    map_life_cycle_kill_unit(*captive, 0, destruction_cause_caged, 0);
                }
            } else {
                captive->teleport_to(x, y, z);
            }
        }
    }
}

artifactst *destruction_artifact_of(const itemst &item) {
    for (const auto &ref : item.general_refs)
        if (ref->get_type() == destruction_ref_is_artifact)
            if (artifactst *artifact = ref->get_artifact())
                return artifact;
    return nullptr;
}

void destruction_lose_artifact(itemst &item, const artifactst &artifact, int16_t x, int16_t y, int16_t z) {
    int16_t px = destruction_unset, py = destruction_unset, pz = destruction_unset;
    item_get_position(item, px, py, pz);
    if (history_event_artifact_lostst *event = history_event_artifact_lostst::create()) {
        event->year = calendar_year;
        event->seconds = calendar_year_tick;
        event->artifact_id = artifact.id;
        const world_sitest *site = world.find_site_at(x, y, z, true, false);
        event->site_id = site ? site->id : -1;
        if (game_mode == 1 && !event->flags.bits.empty())
            flagarray_clear(event->flags, 0);
    }
    item_detach_from_holders(item, item_detach_remove);
    item.remove_from_world_lists();
    item.flags |= item_flag_garbage;
    if (px != destruction_unset) {
        item.x = px;
        item.y = py;
        item.z = pz;
    }
    item.add_to_world_lists(true);
}
} // namespace

history_event_artifact_lostst *history_event_artifact_lostst::create() {
    auto event = std::make_unique<history_event_artifact_lostst>();
    event->id = take_next_id(id_kind::history_event);
    history_event_artifact_lostst *raw = event.get();
    if (world.history_events.insert(std::move(event)) < 0)
        return nullptr;
    return raw;
}

void item_destroy_with_contents(itemst &item, bool remove_contents, int16_t x, int16_t y, int16_t z, bool announce) {
    destruction_handle_contents(item, remove_contents, x, y, z, announce);

    if (item.flags & item_flag_on_ground)
        remove_from_map_tile(item, false, true);
    if (item.world_location_key != -1)
        item_commit_pending_store_id(item);
    item.flags &= ~item_flag_world_claimed;

    if (const artifactst *artifact = destruction_artifact_of(item)) {
        destruction_lose_artifact(item, *artifact, x, y, z);
        return;
    }
    if (announce)
        item.announce_loss();
    item_detach_from_holders(item, item_detach_remove);
    item.remove_from_world_lists();
    item.flags |= item_flag_garbage | item_flag_removed;
}
