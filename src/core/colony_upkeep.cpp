#include "core/colony_upkeep.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "buildings/building.h"
#include "buildings/building_handler.h"
#include "buildings/building_link.h"
#include "colony/colony_state.h"
#include "colony/mandate.h"
#include "core/announcements.h"
#include "core/creature_names.h"
#include "core/item_type_queries.h"
#include "core/random.h"
#include "core/social_services_standin.h"
#include "core/unit_item_queries.h"
#include "items/item.h"
#include "items/item_improvement.h"
#include "items/items_fwd.h"
#include "jobs/job.h"
#include "jobs/job_item_ref.h"
#include "units/personality.h"
#include "units/unit.h"
#include "world/general_ref.h"
#include "world/world.h"

namespace {

constexpr int32_t upkeep_job_flag_suspended = 0x2;
constexpr int32_t upkeep_job_flag_waiting = 0x400;
constexpr int32_t upkeep_ref_worker = 19;
constexpr int32_t upkeep_item_role_hauled = 2;
constexpr int32_t upkeep_unit_link_leader = 5;
constexpr int32_t upkeep_emotion_mandate_done = 82;

// Building kinds whose jobs are many and independent (farm plots, depots,
// shops, storage furniture, stockpiles, zones ...): every waiting job is
// relinked, even while one of them is worked.
constexpr std::array<int32_t, 11> upkeep_many_job_kinds{4, 6, 7, 10, 11, 12, 14, 29, 30, 48, 52};
// The relink pass also lets wagons offer every job.
constexpr std::array<int32_t, 12> upkeep_relink_all_kinds{4, 6, 7, 10, 11, 12, 14, 29, 30, 32, 48, 52};

template <size_t N> bool upkeep_kind_in(const std::array<int32_t, N> &kinds, int32_t type) {
    return std::find(kinds.begin(), kinds.end(), type) != kinds.end();
}

bool upkeep_job_has_worker(const jobst &job) {
    return std::any_of(job.general_refs.begin(), job.general_refs.end(), [](const std::unique_ptr<general_refst> &r) {
        return r && r->get_type() == upkeep_ref_worker;
    });
}

bool upkeep_job_has_hauled_item(const jobst &job) {
    return std::any_of(job.items.begin(), job.items.end(), [](const std::unique_ptr<job_item_refst> &r) {
        return r && r->role == upkeep_item_role_hauled;
    });
}

void upkeep_announce(announcement_type type, int16_t color, const buildingst &building, const std::string &text) {
    announcement_paramsst params;
    announcement_params_init(params);
    params.type = static_cast<int16_t>(type);
    params.color = color;
    params.bright = true;
    params.pos_x = static_cast<int16_t>(building.centre_x);
    params.pos_y = static_cast<int16_t>(building.centre_y);
    params.pos_z = static_cast<int16_t>(building.z);
    params.duration = 2000;
    add_announcement(world.announcements, text, params);
}

bool upkeep_shown(announcement_type type) {
    return announcement_type_enabled(announcement_flags, static_cast<int16_t>(type));
}

void upkeep_drop_unfinishable(buildingst &building) {
    if (upkeep_shown(announcement_type::UNABLE_TO_COMPLETE_BUILDING)) {
        std::string race_name, building_name;
        creature_caste_name(colony_race, race_name, true, -1);
        building.get_name(building_name);
        upkeep_announce(announcement_type::UNABLE_TO_COMPLETE_BUILDING, 6, building,
                        "The " + race_name + " were unable to complete the " + building_name + ".");
    }
    building_link_remove(building);
}

void upkeep_clear_unable_building(buildingst &building) {
    bool removed = false;
    for (size_t j = building.jobs.size(); j-- > 0;) {
        if (j >= building.jobs.size())
            continue;
        jobst *job = building.jobs[j];
        if (job == nullptr || job->job_type == job_type_destroy_building)
            continue;
        building_delete_job(building, job);
        removed = true;
    }
    if (removed && colony_state.job_report_level >= 1 &&
        upkeep_shown(announcement_type::JOBS_REMOVED_FROM_UNPOWERED_BUILDING)) {
        std::string building_name;
        building.get_name(building_name);
        upkeep_announce(announcement_type::JOBS_REMOVED_FROM_UNPOWERED_BUILDING, 4, building,
                        "Jobs removed from unpowered " + building_name + ".");
    }
}

void upkeep_relink_building_jobs(buildingst &building) {
    const int32_t type = building.get_type();
    if (!upkeep_kind_in(upkeep_many_job_kinds, type) &&
        std::any_of(building.jobs.begin(), building.jobs.end(),
                    [](const jobst *job) { return job && upkeep_job_has_worker(*job); }))
        return;
    const bool first_only = !upkeep_kind_in(upkeep_relink_all_kinds, type);
    for (jobst *job : building.jobs) {
        if (job == nullptr || (job->flags & upkeep_job_flag_suspended))
            continue;
        if (!upkeep_job_has_worker(*job) && !job->list_link)
            job_list_add(world.job_list, *job);
        if (first_only)
            break;
    }
}

void upkeep_waiting_jobs() {
    for (job_list_linkst *node = world.job_list.next; node;) {
        job_list_linkst *next = node->next; // the node goes with its job
        jobst *job = node->item;
        if (job && (job->flags & upkeep_job_flag_waiting) && !upkeep_job_has_worker(*job)) {
            if (!upkeep_job_has_hauled_item(*job))
                delete job;
            else if (!job->list_link)
                job_list_add(world.job_list, *job);
        }
        node = next;
    }
}

// Each value is the asked one or either side is -1.
bool upkeep_value_matches(int32_t asked, int32_t own) { return asked == -1 || own == -1 || asked == own; }

bool upkeep_item_matches_kind(const itemst &item, int16_t type, int16_t subtype, int16_t mat_type, int32_t mat_index) {
    if (type == -1 && !item_type_uses_plain_material(item.get_type()))
        return false;
    if (upkeep_value_matches(type, item.get_type()) && upkeep_value_matches(subtype, item.get_subtype()) &&
        upkeep_value_matches(mat_type, item.get_material_type()) &&
        upkeep_value_matches(mat_index, item.get_material_index()))
        return true;
    // A decoration of the asked material counts.
    if (const item_constructedst *made = item.as_constructed())
        for (const auto &improvement : made->improvements)
            if (improvement && improvement->mat_type == mat_type &&
                (mat_index == -1 || improvement->mat_index == mat_index))
                return true;
    return false;
}

bool upkeep_mandate_matches(const mandatest &mandate, const itemst &item, int32_t depth) {
    if (upkeep_item_matches_kind(item, mandate.item_type, mandate.item_subtype, mandate.mat_type, mandate.mat_index))
        return true;
    // A container that holds itself through a broken reference chain must not recurse forever.
    if (!(item.flags & item_flag_container) || depth > 64)
        return false;
    for (const auto &ref : item.general_refs)
        if (ref && ref->get_type() == 10)
            if (const itemst *inner = ref->get_item())
                if (upkeep_mandate_matches(mandate, *inner, depth + 1))
                    return true;
    return false;
}

bool upkeep_mandate_counts(const mandatest &mandate, int16_t type, int16_t subtype, int16_t mat_type,
                           int32_t mat_index) {
    if (mandate.mode != 1)
        return false;
    if (mandate.item_type == -1 && !item_type_uses_plain_material(type))
        return false;
    return (mandate.item_type == -1 || mandate.item_type == type) &&
           (mandate.item_subtype == -1 || mandate.item_subtype == subtype) &&
           (mandate.mat_type == -1 || mandate.mat_type == mat_type) &&
           (mandate.mat_index == -1 || mandate.mat_index == mat_index);
}

// The leader's three group lists (int16), handed to its successor.
std::array<std::vector<int16_t> *, 3> upkeep_group_lists(unitst &unit) {
    return {&unit.aux129, &unit.aux130, &unit.aux131};
}

constexpr std::array<int16_t, 10> upkeep_master_professions{76, 78, 80, 82, 84, 86, 88, 90, 92, 94};
constexpr int16_t upkeep_profession_recruit = 97;
constexpr std::array<int16_t, 14> upkeep_fighting_skills{38, 39, 41, 42, 43, 44, 50, 51, 52, 53, 101, 102, 103, 104};

} // namespace

void building_job_upkeep() {
    colony_state.job_upkeep_requested = false;
    if (!world.buildings)
        return;
    std::vector<std::unique_ptr<buildingst>> &all = world.buildings->all_buildings;
    for (size_t b = all.size(); b-- > 0;) {
        if (b >= all.size()) // a removal may have taken others with it
            continue;
        buildingst *building = all[b].get();
        if (building == nullptr || building->is_disabled())
            continue;
        const bool finished = building->get_build_stage() >= building->get_max_build_stage();
        if (!finished && building->jobs.empty()) {
            upkeep_drop_unfinishable(*building);
            continue;
        }
        if (finished && building->lacks_magma())
            upkeep_clear_unable_building(*building);
        if (!building->jobs.empty())
            upkeep_relink_building_jobs(*building);
    }
    upkeep_waiting_jobs();
}

void note_item_made(int16_t item_type, int16_t item_subtype, int16_t mat_type, int32_t mat_index,
                    bool count_for_mandates) {
    colony_statest &c = colony_state;
    const size_t n = std::min({c.made_item_types.size(), c.made_item_subtypes.size(), c.made_mat_types.size(),
                               c.made_mat_indexes.size(), c.made_counts.size()});
    bool found = false;
    for (size_t e = n; e-- > 0;) {
        if (c.made_item_types[e] == item_type && c.made_item_subtypes[e] == item_subtype &&
            c.made_mat_types[e] == mat_type && int32_t{c.made_mat_indexes[e]} == mat_index) {
            if (c.made_counts[e] < INT32_MAX)
                ++c.made_counts[e];
            found = true;
            break;
        }
    }
    if (!found) {
        // Keep the five lists the same length whatever a loader left.
        c.made_item_types.resize(n);
        c.made_item_subtypes.resize(n);
        c.made_mat_types.resize(n);
        c.made_mat_indexes.resize(n);
        c.made_counts.resize(n);
        c.made_item_types.push_back(item_type);
        c.made_item_subtypes.push_back(item_subtype);
        c.made_mat_types.push_back(mat_type);
        c.made_mat_indexes.push_back(static_cast<int16_t>(mat_index));
        c.made_counts.push_back(1);
    }

    if (count_for_mandates) {
        for (size_t m = world.mandates.size(); m-- > 0;) {
            mandatest *mandate = world.mandates[m].get();
            if (mandate == nullptr || !upkeep_mandate_counts(*mandate, item_type, item_subtype, mat_type, mat_index))
                continue;
            --mandate->amount_left;
            if (mandate->amount_left > 0)
                continue;
            if (mandate->noble) {
                emotion_paramsst params;
                emotion_params_init(params);
                params.kind = upkeep_emotion_mandate_done;
                params.strength = 100;
                unit_add_emotion(*mandate->noble, params);
            }
            world.mandates.erase(world.mandates.begin() + static_cast<std::ptrdiff_t>(m));
        }
    }

    if (c.made_countdown > 0)
        --c.made_countdown;
    if (item_type == item_type_bucket)
        c.colony_flags |= 0x2;
}

bool profession_is_military(int16_t profession) { return profession >= 75 && profession <= 97; }

int32_t unit_military_rank(const unitst &unit) {
    if (std::find(upkeep_master_professions.begin(), upkeep_master_professions.end(), unit.profession) !=
        upkeep_master_professions.end())
        return 2;
    if (unit.profession == upkeep_profession_recruit)
        return 0;
    int32_t best = 0;
    if (unit.current_mind)
        for (int16_t skill : upkeep_fighting_skills)
            best = std::max(best, unit.current_mind->skill_rating(skill));
    if (best > 14)
        return 3;
    if (best > 10)
        return 2;
    return best > 0 ? 1 : 0;
}

void unit_pick_top_ranked_in_group(unitst &unit) {
    const int32_t leader_id = unit.relation_ids[upkeep_unit_link_leader];
    unitst *leader = leader_id == -1 ? nullptr : world.units.find(leader_id);

    std::vector<unitst *> followers;
    for (unitst *u : world.active_units)
        if (u && u != &unit && !(u->flags1 & unit_flag1_dead) && u->relation_ids[upkeep_unit_link_leader] == unit.id)
            followers.push_back(u);

    if (!followers.empty()) {
        int32_t top = -1;
        std::vector<unitst *> best;
        for (unitst *u : followers) {
            const int32_t rank = unit_military_rank(*u);
            if (rank > top) {
                top = rank;
                best.clear();
            }
            if (rank == top)
                best.push_back(u);
        }
        unitst *successor =
            best.size() == 1 ? best.front() : best[random_below(static_cast<uint32_t>(best.size()))];
        successor->relation_ids[upkeep_unit_link_leader] = leader ? leader->id : -1;
        if (successor->relation_ids[upkeep_unit_link_leader] == -1) {
            const auto from = upkeep_group_lists(unit);
            const auto to = upkeep_group_lists(*successor);
            for (size_t l = 0; l < from.size(); ++l)
                *to[l] = *from[l];
        }
        for (unitst *u : followers)
            if (u != successor)
                u->relation_ids[upkeep_unit_link_leader] = successor->id;
    }

    unit.relation_ids[upkeep_unit_link_leader] = -1;
    for (std::vector<int16_t> *list : upkeep_group_lists(unit))
        list->clear();
}

bool mandate_matches_item(const mandatest &mandate, const itemst &item) {
    return upkeep_mandate_matches(mandate, item, 0);
}
