#include "buildings/building_workshop_tick.h"

#include <algorithm>

#include "buildings/building_classes.h"
#include "buildings/building_def.h"
#include "buildings/building_handler.h"
#include "buildings/building_tile_queries.h"
#include "colony/work_order.h"
#include "core/logs.h"
#include "core/sorted_vector.h"
#include "items/item.h"
#include "jobs/job.h"
#include "platform/screen_stack.h"
#include "simulation/calendar.h"
#include "units/unit.h"
#include "world/general_ref.h"
#include "world/world.h"

standing_ordersst standing_orders;
std::vector<auto_reactionst> auto_reactions;
bool player_civ_present = true;
std::vector<int32_t> player_civ_reactions;
std::vector<int32_t> player_civ_reactions_second;
bool (*building_can_run_reaction_seam)(const buildingst &, const auto_reactionst &) = nullptr;
bool (*job_item_search_seam)(const buildingst &, int16_t, int32_t, int32_t, int32_t, int32_t) = nullptr;
std::vector<int32_t> colony_caravan_states;
int32_t colony_tomb_job_count = 0;
int32_t colony_tomb_worker_count = 0;

namespace {

constexpr int16_t workshop_tick_job_reaction = 211;
constexpr uint32_t workshop_tick_unit_dead = 0x2;
constexpr uint32_t workshop_tick_unit_inactive = 0x100;

int16_t workshop_tick_i16(int32_t v) { return static_cast<int16_t>(std::clamp<int32_t>(v, INT16_MIN, INT16_MAX)); }

bool workshop_tick_search(const buildingst &b, int16_t item_type, int32_t mat_type, int32_t flags1, int32_t flags2,
                          int32_t quantity) {
    return job_item_search_seam && job_item_search_seam(b, item_type, mat_type, flags1, flags2, quantity);
}

// Stand-in: needs_magma of the building lookups replaces this: the magma
// furnaces and forge, and custom ones whose definition asks for magma.
bool workshop_tick_needs_magma(const buildingst &b) {
    const int16_t sub = b.get_subtype();
    if (b.get_type() == building_type::furnace) {
        if (sub >= 4 && sub <= 6)
            return true;
    } else if (b.get_type() == building_type::workshop) {
        if (sub == 6)
            return true;
    } else {
        return false;
    }
    if ((b.get_type() == building_type::furnace && sub == furnace_type_custom) ||
        (b.get_type() == building_type::workshop && sub == workshop_type_custom)) {
        const building_defst *def = building_def_for(b.get_type(), sub, b.get_custom_type());
        return def && def->needs_magma;
    }
    return false;
}

bool workshop_tick_civ_knows(int32_t reaction_index) {
    if (std::find(player_civ_reactions.begin(), player_civ_reactions.end(), reaction_index) !=
        player_civ_reactions.end())
        return true;
    return std::find(player_civ_reactions_second.begin(), player_civ_reactions_second.end(), reaction_index) !=
           player_civ_reactions_second.end();
}

// Another building of the same kind already has a reaction job for it.
bool workshop_tick_reaction_taken(const buildingst &self, const std::string &name) {
    for (const auto &owned : world.buildings->all_buildings) {
        const buildingst *other = owned.get();
        if (!other || other == &self || other->get_type() != self.get_type() ||
            other->get_subtype() != self.get_subtype())
            continue;
        for (const jobst *job : other->jobs)
            if (job && job->job_type == workshop_tick_job_reaction && job->reaction_name == name)
                return true;
    }
    return false;
}

void workshop_tick_auto_reactions(buildingst &b) {
    if (!building_is_complete(b) || building_is_blocked(b) || !player_civ_present || b.lacks_magma())
        return;
    if (building_has_job_of_type(b, workshop_tick_job_reaction))
        return;
    const bool is_workshop = b.get_type() == building_type::workshop;
    const bool no_fuel_needed = workshop_tick_needs_magma(b);
    bool fuel_searched = false, fuel_found = false;
    for (const auto_reactionst &reaction : auto_reactions) {
        if (reaction.flags.empty() || !(reaction.flags[0] & 0x2))
            continue;
        if (!workshop_tick_civ_knows(reaction.index))
            continue;
        if (building_can_run_reaction_seam && !building_can_run_reaction_seam(b, reaction))
            continue;
        if (is_workshop && workshop_tick_reaction_taken(b, reaction.name))
            continue;
        if ((reaction.flags[0] & 0x1) && !no_fuel_needed) {
            if (!fuel_searched) {
                fuel_found = workshop_tick_search(b, 0, 7, 0, 0, 1); // a coal bar
                fuel_searched = true;
            }
            if (!fuel_found)
                continue;
        }
        if (reaction.reagents_found && !reaction.reagents_found(b))
            continue;
        if (jobst *job = building_add_new_job(b, workshop_tick_job_reaction, b.centre_x, b.centre_y, b.z))
            job->reaction_name = reaction.name;
    }
}

// Whether any building of the list holds a job of the type.
bool workshop_tick_list_has_job(int32_t list, int32_t job_type) {
    for (const buildingst *b : world.buildings->lists[static_cast<size_t>(list)])
        if (b && building_has_job_of_type(*b, job_type))
            return true;
    return false;
}

// The first citizen in play that carries the mark, stands in the building's
// area and is free; null without one.
unitst *workshop_tick_marked_unit(const buildingst &b, bool (*marked)(const unitst &)) {
    for (unitst *unit : world.active_units) {
        if (!unit || (unit->flags1 & (workshop_tick_unit_dead | workshop_tick_unit_inactive)))
            continue;
        if (!unit->is_citizen() || !marked(*unit))
            continue;
        int16_t x = 0, y = 0, z = 0;
        unit->get_true_position(x, y, z);
        if (building_same_area(b, x, y, z) && !unit_is_job_target(*unit))
            return unit;
    }
    return nullptr;
}

void workshop_tick_mark_job(buildingst &b, int16_t job_type, int32_t ref_kind, bool (*marked)(const unitst &)) {
    unitst *unit = workshop_tick_marked_unit(b, marked);
    if (!unit)
        return;
    if (jobst *job = building_add_new_job(b, job_type, b.centre_x, b.centre_y, b.z))
        job_add_unit_ref(*job, ref_kind, *unit);
    cage_buildings_forget_unit(*unit);
    chain_buildings_release_unit(*unit);
}

bool workshop_tick_centre_area(const buildingst &b) {
    return get_tile_connectivity_group(workshop_tick_i16(b.centre_x), workshop_tick_i16(b.centre_y),
                                       workshop_tick_i16(b.z)) != 0;
}

void workshop_tick_farmers(building_workshopst &w) {
    if (!building_is_complete(w) || building_is_blocked(w) || !workshop_tick_centre_area(w))
        return;
    if (calendar_year_tick % 100 != 60 || building_has_job_of_type(w, 231))
        return;
    workshop_tick_mark_job(w, 231, 59, [](const unitst &u) { return (u.flags3 & 0x20000000u) != 0; });
}

void workshop_tick_butchers(building_workshopst &w) {
    if (!building_is_complete(w) || building_is_blocked(w) || !workshop_tick_centre_area(w))
        return;
    if (calendar_year_tick % 100 != 20)
        return;
    if (!building_has_job_of_type(w, 185) && standing_orders.slaughter)
        workshop_tick_mark_job(w, 185, 26, [](const unitst &u) { return (u.flags2 & 0x20000u) != 0; });
    if (standing_orders.butcher && !workshop_tick_list_has_job(building_list::butchers_shops, 105) &&
        workshop_tick_search(w, -1, -1, 0x400012, 0, 1))
        building_add_new_job(w, 105, w.centre_x, w.centre_y, w.z);
}

void workshop_tick_fishery(building_workshopst &w) {
    if (!building_is_complete(w) || building_is_blocked(w) || !workshop_tick_centre_area(w))
        return;
    if (calendar_year_tick % 100 != 50 || !standing_orders.auto_fishery ||
        workshop_tick_list_has_job(building_list::fisheries, 106))
        return;
    if (workshop_tick_search(w, 49, -1, 0x10, 0, 1))
        building_add_new_job(w, 106, w.centre_x, w.centre_y, w.z);
}

void workshop_tick_loom(building_workshopst &w) {
    if (!building_is_complete(w) || building_is_blocked(w) || calendar_year_tick % 100 != 40)
        return;
    if (!building_has_job_of_type(w, 12) && standing_orders.collect_web && workshop_tick_search(w, 56, -1, 0x20, 0, 10))
        building_add_new_job(w, 12, w.centre_x, w.centre_y, w.z);
    if (building_has_job_of_type(w, 116) || standing_orders.loom == 0)
        return;
    static constexpr int32_t second_words[3] = {0x8000, 0x4000, static_cast<int32_t>(0x80000000u)};
    static constexpr int32_t material_flags[3] = {8, 1, 0x1000};
    static const char *const names[3] = {"Weave Thread into Silk", "Weave Thread into Cloth", "Weave Yarn into Cloth"};
    const bool dyed_only = standing_orders.loom == 1;
    for (int i = 0; i < 3; ++i) {
        const int32_t second = second_words[i] | (dyed_only ? 4 : 0);
        if (!workshop_tick_search(w, 56, -1, 0x40, second, 15000))
            continue;
        if (jobst *job = building_add_new_job(w, 116, w.centre_x, w.centre_y, w.z)) {
            job->material_category = material_flags[i];
            job->name = names[i];
            if (dyed_only)
                job->name += " (Dyed Only)";
        }
    }
}

} // namespace

// ---------------------------------------------------------------- shared steps

bool building_is_complete(const buildingst &building) {
    return building.get_build_stage() >= building.get_max_build_stage();
}

bool building_has_job_of_type(const buildingst &building, int32_t job_type) {
    return std::any_of(building.jobs.begin(), building.jobs.end(),
                       [job_type](const jobst *job) { return job && job->job_type == job_type; });
}

bool building_is_blocked(const buildingst &building) {
    if (building_has_job_of_type(building, job_type_destroy_building) || building.is_disabled())
        return true;
    const jobst *first = building.jobs.empty() ? nullptr : building.jobs.front();
    return first && first->job_type >= 55 && first->job_type <= 67;
}

jobst *building_add_new_job(buildingst &building, int16_t job_type, int32_t x, int32_t y, int32_t z) {
    jobst *job = job_new().release(); // the world's job list owns it
    job->job_type = job_type;
    job->pos = {workshop_tick_i16(x), workshop_tick_i16(y), workshop_tick_i16(z)};
    if (auto ref = general_ref_create_by_type(building_general_ref_holder)) {
        ref->set_id(building.id);
        job->general_refs.push_back(std::move(ref));
    }
    job_list_add(world.job_list, *job);
    building.jobs.push_back(job);
    if (job_fill_item_requirements_seam)
        job_fill_item_requirements_seam(*job);
    return job;
}

void building_remove_self(buildingst &building) { building.remove_from_world(false, true); }

bool building_same_area(const buildingst &building, int32_t x, int32_t y, int32_t z) {
    const int32_t here = get_tile_connectivity_group(workshop_tick_i16(building.centre_x),
                                                     workshop_tick_i16(building.centre_y), workshop_tick_i16(building.z));
    return here != 0 && here == get_tile_connectivity_group(workshop_tick_i16(x), workshop_tick_i16(y),
                                                            workshop_tick_i16(z));
}

bool unit_is_job_target(const unitst &unit) {
    for (const job_list_linkst *node = world.job_list.next; node; node = node->next) {
        if (!node->item)
            continue;
        for (const auto &ref : node->item->general_refs)
            if (ref && ref->get_unit() == &unit)
                return true;
    }
    return false;
}

void job_add_unit_ref(jobst &job, int32_t kind, const unitst &unit) {
    if (auto ref = general_ref_create_by_type(kind)) {
        ref->set_id(unit.id);
        job.general_refs.push_back(std::move(ref));
    }
}

void cage_buildings_forget_unit(const unitst &unit) {
    for (buildingst *b : world.buildings->lists[building_list::cages])
        if (b && b->get_type() == building_type::cage)
            std::erase(static_cast<building_cagest *>(b)->assigned_units, unit.id);
}

void chain_buildings_release_unit(const unitst &unit) {
    for (buildingst *b : world.buildings->lists[building_list::chains]) {
        if (!b || b->get_type() != building_type::chain)
            continue;
        auto *chain = static_cast<building_chainst *>(b);
        if (chain->chained_unit == &unit)
            chain->chained_unit = nullptr;
    }
}

// ---------------------------------------------------------------- workshops and furnaces

void building_furnacest::update_tick() {
    uint8_t order = 0;
    int32_t phase = -1;
    switch (furnace_type) {
    case 1:
        order = standing_orders.auto_smelter;
        phase = 20;
        break;
    case 3:
        order = standing_orders.auto_kiln;
        phase = 10;
        break;
    case furnace_type_custom:
        order = standing_orders.auto_other;
        phase = 30;
        break;
    default:
        return;
    }
    if (order && calendar_year_tick % 100 == phase)
        workshop_tick_auto_reactions(*this);
}

void building_workshopst::update_tick() {
    switch (workshop_type) {
    case 1:
        workshop_tick_farmers(*this);
        return;
    case 10:
        workshop_tick_butchers(*this);
        return;
    case 14:
        workshop_tick_fishery(*this);
        return;
    case 16:
        workshop_tick_loom(*this);
        return;
    case 12:
        if (standing_orders.tan && calendar_year_tick % 100 == 80)
            workshop_tick_auto_reactions(*this);
        return;
    case 19:
        if (standing_orders.auto_kitchen && calendar_year_tick % 100 == 70)
            workshop_tick_auto_reactions(*this);
        return;
    case workshop_type_custom:
        if (standing_orders.auto_other && calendar_year_tick % 100 == 90)
            workshop_tick_auto_reactions(*this);
        return;
    default:
        return;
    }
}

// ---------------------------------------------------------------- shop, depot, coffin

void building_shopst::update_tick() {
    if (owner_unit && shop_value < 200000000)
        ++shop_value;
}

void building_tradedepotst::update_tick() {
    for (int32_t state : colony_caravan_states)
        if (state == 1 || state == 2)
            return;
    for (size_t i = jobs.size(); i-- > 0;)
        if (i < jobs.size() && jobs[i] && jobs[i]->job_type == 13)
            building_delete_job(*this, jobs[i]);
}

namespace {

constexpr uint32_t workshop_tick_tomb_excluded = 0x2e80c32u;

// The item can be carried to the coffin: present, free, on the map in the
// coffin's area and not already bound for it.
itemst *workshop_tick_tomb_item(const building_coffinst &coffin, int32_t item_id) {
    itemst *item = world.items.find(item_id);
    if (!item || (item->flags & workshop_tick_tomb_excluded) || (item->flags2 & 0x8u))
        return nullptr;
    for (const auto &ref : item->general_refs)
        if (ref && ref->get_type() == building_general_ref_holder && ref->get_id() == coffin.id)
            return nullptr;
    return item->x == -30000 ? nullptr : item;
}

void workshop_tick_tomb_job(building_coffinst &coffin, itemst &item, int32_t x, int32_t y, int32_t z) {
    jobst *job = building_add_new_job(coffin, 36, x, y, z);
    if (!job)
        return;
    // Stand-in: the job's item link of role 2 comes with the job code's item
    // references; until then the item is named by a general item reference.
    if (auto ref = general_ref_create_by_type(4)) {
        ref->set_id(item.id);
        job->general_refs.push_back(std::move(ref));
    }
    ++colony_tomb_job_count;
}

} // namespace

bool (*tomb_owned_item_place_seam)(const unitst &, const itemst &, int16_t &, int16_t &, int16_t &) = nullptr;

void building_coffinst::update_tick() {
    if (game_mode != 0 || !is_room || !owner)
        return;
    // Stand-in: the world's death records (flag 0x2 of the one the owner's
    // death_record_id names) are not kept yet: every record counts as missing.
    if (!(owner->flags1 & 0x2u) && !(owner->flags3 & 0x1000u))
        return;
    if (!jobs.empty())
        return;
    if (!(owner->flags1 & 0x2u)) {
        errorlog("preparetomb() HAS LIVE owner");
        return;
    }
    if (colony_tomb_job_count >= colony_tomb_worker_count)
        return;
    const int16_t cx = workshop_tick_i16(centre_x), cy = workshop_tick_i16(centre_y), cz = workshop_tick_i16(z);
    for (int32_t id : owner->corpse_part_ids) {
        itemst *item = workshop_tick_tomb_item(*this, id);
        if (!item || !building_same_area(*this, item->x, item->y, item->z))
            continue;
        workshop_tick_tomb_job(*this, *item, cx, cy, cz);
        return;
    }
    if (!tomb_owned_item_place_seam)
        return;
    for (int32_t id : owner->owned_items) {
        itemst *item = workshop_tick_tomb_item(*this, id);
        int16_t px = -30000, py = -30000, pz = -30000;
        if (!item || !tomb_owned_item_place_seam(*owner, *item, px, py, pz) || px == -30000)
            continue;
        const int32_t place_area = get_tile_connectivity_group(px, py, pz);
        if (place_area == 0 || place_area != get_tile_connectivity_group(item->x, item->y, item->z))
            continue;
        workshop_tick_tomb_job(*this, *item, px, py, pz);
        return;
    }
}
