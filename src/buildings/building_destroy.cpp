#include <algorithm>
#include <memory>
#include <unordered_set>
#include <vector>

#include "buildings/building_classes.h"
#include "buildings/building_handler.h"
#include "buildings/building_links.h"
#include "buildings/building_map_standins.h"
#include "buildings/buildings_forget_unit.h"
#include "core/sorted_vector.h"
#include "items/item.h"
#include "jobs/job.h"
#include "units/unit.h"
#include "world/general_ref.h"
#include "world/world.h"

namespace {

constexpr int32_t building_destroy_ref_zone_assigned = 31;
constexpr int32_t building_destroy_ref_holder = 36;
constexpr int32_t building_destroy_ref_contains_item = 10;
constexpr uint32_t building_destroy_item_has_contents = 0x40;

void building_destroy_delete_all_jobs(buildingst &building) {
    for (size_t n = building.jobs.size(); n > 0 && !building.jobs.empty(); --n)
        building_delete_job(building, building.jobs.front());
}

// Deletes, from the last to the first, the building's jobs of the given types.
template <class Pred> void building_destroy_delete_jobs_if(buildingst &building, Pred pred) {
    for (size_t i = building.jobs.size(); i-- > 0;) {
        if (i >= building.jobs.size())
            continue;
        jobst *job = building.jobs[i];
        if (job != nullptr && pred(job->job_type))
            building_delete_job(building, job);
    }
}

// Removes the first zone reference to the zone from the list.
void building_destroy_remove_zone_ref(general_ref_listst &refs, int32_t zone_id) {
    auto it = std::find_if(refs.begin(), refs.end(), [zone_id](const std::unique_ptr<general_refst> &ref) {
        return ref && ref->get_type() == building_destroy_ref_zone_assigned && ref->get_id() == zone_id;
    });
    if (it != refs.end())
        refs.erase(it);
}

void building_destroy_add_zone_ref(general_ref_listst &refs, int32_t zone_id) {
    std::unique_ptr<general_refst> ref = general_ref_create_by_type(building_destroy_ref_zone_assigned);
    if (!ref)
        return;
    ref->set_id(zone_id);
    refs.push_back(std::move(ref));
}

// The item and, with contents, every item inside it at any depth, each once
// (a damaged container chain that loops ends).
std::vector<itemst *> building_destroy_item_and_contents(itemst *item, bool with_contents) {
    std::vector<itemst *> out{item};
    if (!with_contents)
        return out;
    std::unordered_set<const itemst *> seen{item};
    for (size_t i = 0; i < out.size(); ++i) {
        const itemst *holder = out[i];
        if ((holder->flags & building_destroy_item_has_contents) == 0)
            continue;
        for (const auto &ref : holder->general_refs) {
            if (!ref || ref->get_type() != building_destroy_ref_contains_item)
                continue;
            itemst *inner = ref->get_item();
            if (inner != nullptr && seen.insert(inner).second)
                out.push_back(inner);
        }
    }
    return out;
}

void building_destroy_link_insert(std::vector<buildingst *> &list, buildingst *building) {
    sorted_vector_insert_building(list, building);
}
void building_destroy_link_remove(std::vector<buildingst *> &list, const buildingst *building) {
    sorted_remove(list, building);
}

} // namespace

// ---------------------------------------------------------------- destroy jobs

void buildingst::queue_destroy_job() {
    building_destroy_delete_all_jobs(*this);
    std::unique_ptr<jobst> job = job_new();
    job->job_type = job_type_destroy_building;
    job->pos.x = static_cast<int16_t>(centre_x);
    job->pos.y = static_cast<int16_t>(centre_y);
    job->pos.z = static_cast<int16_t>(z);
    if (std::unique_ptr<general_refst> ref = general_ref_create_by_type(building_destroy_ref_holder)) {
        ref->set_id(id);
        job->general_refs.push_back(std::move(ref));
    }
    jobst *raw = job.release();
    jobs.push_back(raw);
    raw->fill_item_requirements();
}

int32_t building_panel_pending_choice = -1;

void building_door_basest::reset_door_state() {
    if ((door_flags & door_flag_locked) == 0)
        building_panel_pending_choice = -1;
}

void building_door_basest::queue_destroy_job() {
    if ((door_flags & door_flag_mechanism) == 0) {
        door_flags = static_cast<int16_t>(door_flags & ~door_flag_locked);
        set_tile_building_occupancy(centre_x, centre_y, z, get_open_occupancy());
        building_map_changed_flag = true;
    }
    buildingst::queue_destroy_job();
}

void buildingst::cancel_jobs() {
    building_destroy_delete_all_jobs(*this);
    if (get_build_stage() != get_max_build_stage() || !occupies_tiles())
        return;
    for_each_footprint_tile([this](int32_t x, int32_t y) { refresh_tile_occupancy(x, y); });
}

// ---------------------------------------------------------------- units

void building_cagest::remove_unit(unitst *unit) {
    if (unit == nullptr)
        return;
    cage_flags = static_cast<int16_t>(cage_flags | cage_flag_recheck);
    std::erase(assigned_units, unit->id);
}

void building_chainst::remove_unit(unitst *unit) {
    if (unit == nullptr)
        return;
    if (unit == assigned_unit) {
        assigned_unit = nullptr;
        building_destroy_delete_jobs_if(*this, [](int16_t type) { return type == job_type_chain_creature; });
    }
    if (unit == chained_unit) {
        chained_unit = nullptr;
        building_destroy_delete_jobs_if(*this, [](int16_t type) {
            return type == job_type_unchain_creature || type == job_type_unchain_creature_b;
        });
    }
}

void building_civzonest::assign_unit(unitst *unit) {
    if (unit == nullptr)
        return;
    assigned_units.push_back(unit->id);
    building_destroy_add_zone_ref(unit->general_refs, id);
}

void building_civzonest::assign_item(itemst *item, bool with_contents) {
    if (item == nullptr)
        return;
    for (itemst *each : building_destroy_item_and_contents(item, with_contents)) {
        assigned_items.push_back(each->id);
        building_destroy_add_zone_ref(each->general_refs, id);
    }
}

void building_civzonest::unassign_unit(unitst *unit) {
    if (unit == nullptr)
        return;
    for (size_t i = assigned_units.size(); i-- > 0;) {
        if (assigned_units[i] != unit->id)
            continue;
        assigned_units.erase(assigned_units.begin() + static_cast<std::ptrdiff_t>(i));
        building_destroy_remove_zone_ref(unit->general_refs, id);
        return;
    }
}

void building_civzonest::unassign_item(itemst *item, bool with_contents) {
    if (item == nullptr)
        return;
    // Contents leave whether or not the container itself was listed.
    for (itemst *each : building_destroy_item_and_contents(item, with_contents)) {
        for (size_t i = assigned_items.size(); i-- > 0;) {
            if (assigned_items[i] != each->id)
                continue;
            assigned_items.erase(assigned_items.begin() + static_cast<std::ptrdiff_t>(i));
            building_destroy_remove_zone_ref(each->general_refs, id);
            break;
        }
    }
}

void buildings_forget_unit(unitst *unit) {
    if (unit == nullptr || !world.buildings)
        return;
    for (const auto &owned : world.buildings->all_buildings) {
        buildingst *building = owned.get();
        if (building == nullptr)
            continue;
        if (building->owner == unit) {
            building->owner = nullptr;
            building->owner_id = -1;
        }
        std::erase_if(building->unit_entries, [unit](const building_unit_entry &e) { return e.unit == unit; });
        switch (building->get_type()) {
        case building_type::shop: {
            auto *shop = dynamic_cast<building_shopst *>(building);
            if (shop != nullptr && shop->owner_unit == unit)
                shop->owner_unit = nullptr;
            break;
        }
        case building_type::chain:
        case building_type::cage:
        case building_type::civzone:
            building->remove_unit(unit);
            break;
        default:
            break;
        }
    }
}

// ---------------------------------------------------------------- stockpile links

void link_give_to_pile(buildingst *pile, stockpile_linksst &links, buildingst *other) {
    if (pile == nullptr || other == nullptr)
        return;
    building_destroy_link_insert(links.give_to_pile, other);
    building_destroy_link_remove(links.take_from_pile, other);
    if (stockpile_linksst *theirs = other->get_stockpile_links()) {
        building_destroy_link_insert(theirs->take_from_pile, pile);
        building_destroy_link_remove(theirs->give_to_pile, pile);
    }
}

void link_take_from_pile(buildingst *pile, stockpile_linksst &links, buildingst *other) {
    if (pile == nullptr || other == nullptr)
        return;
    building_destroy_link_insert(links.take_from_pile, other);
    building_destroy_link_remove(links.give_to_pile, other);
    if (stockpile_linksst *theirs = other->get_stockpile_links()) {
        building_destroy_link_insert(theirs->give_to_pile, pile);
        building_destroy_link_remove(theirs->take_from_pile, pile);
    }
}

void link_give_to_workshop(buildingst *pile, stockpile_linksst &links, buildingst *other) {
    if (pile == nullptr || other == nullptr)
        return;
    building_destroy_link_insert(links.give_to_workshop, other);
    building_destroy_link_remove(links.take_from_workshop, other);
    if (stockpile_linksst *theirs = other->get_stockpile_links()) {
        building_destroy_link_insert(theirs->take_from_pile, pile);
        building_destroy_link_remove(theirs->give_to_pile, pile);
    }
}

void link_take_from_workshop(buildingst *pile, stockpile_linksst &links, buildingst *other) {
    if (pile == nullptr || other == nullptr)
        return;
    building_destroy_link_insert(links.take_from_workshop, other);
    building_destroy_link_remove(links.give_to_workshop, other);
    if (stockpile_linksst *theirs = other->get_stockpile_links()) {
        building_destroy_link_insert(theirs->give_to_pile, pile);
        building_destroy_link_remove(theirs->take_from_pile, pile);
    }
}
