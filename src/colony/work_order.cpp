#include "colony/work_order.h"

#include <algorithm>

#include "buildings/building.h"
#include "buildings/building_handler.h"
#include "colony/colony_state.h"
#include "core/skill_labor.h"
#include "jobs/job.h"
#include "world/general_ref.h"
#include "world/world.h"

std::vector<std::unique_ptr<manager_orderst>> manager_orders;

bool (*work_order_profile_seam)(const buildingst &building, work_order_profile_viewst &out) = nullptr;
bool (*work_order_building_unable_seam)(const buildingst &building) = nullptr;
bool (*work_order_can_do_reaction_seam)(const buildingst &building, const std::string &reaction) = nullptr;
const std::vector<buildingst *> *(*workshops_for_job_seam)(int16_t job_type, int16_t item_subtype, int16_t mat_type,
                                                            int32_t mat_index, int32_t creature_id) = nullptr;
int16_t (*job_required_skill_seam)(const jobst &job) = nullptr;
void (*job_fill_item_requirements_seam)(jobst &job) = nullptr;
bool (*work_order_item_condition_seam)(const manager_orderst &order,
                                       const work_order_item_conditionst &condition) = nullptr;
void (*colony_count_population_seam)() = nullptr;

namespace {

constexpr int16_t work_order_job_reaction = 211;
constexpr int32_t work_order_job_limit = 10;

bool work_order_manufacturing_type(int16_t t) {
    return t == 34 || t == 41 || (t >= 68 && t <= 88) || t == 92 || (t >= 97 && t <= 104) || t == 112 ||
           (t >= 116 && t <= 136) || t == 141 || t == 142 || t == 147 || t == 150 || t == 194 || t == 195 ||
           t == 200 || t == 201 || (t >= 203 && t <= 207) || t == 212 || t == 213 || t == 218 || t > 231;
}

bool work_order_complete(const buildingst &b) {
    return b.get_build_stage() >= b.get_max_build_stage();
}
bool work_order_disabled(const buildingst &b) {
    return b.is_disabled();
}

// The end of the period that starts now, as (year, tick).
void work_order_period_end(int32_t frequency, int32_t &year, int32_t &tick) {
    year = calendar_year;
    tick = calendar_year_tick;
    if (frequency == work_order_monthly)
        tick += ticks_per_month;
    else if (frequency == work_order_seasonal)
        tick += ticks_per_season;
    else if (frequency == work_order_yearly)
        ++year;
    if (tick >= ticks_per_year) {
        tick -= ticks_per_year;
        ++year;
    }
}

bool work_order_later(int32_t year_a, int32_t tick_a, int32_t year_b, int32_t tick_b) {
    return year_a > year_b || (year_a == year_b && tick_a > tick_b);
}

bool work_order_conditions_hold(const manager_orderst &o) {
    for (const auto &c : o.order_conditions)
        if (!(c.flags & 0x1))
            return false;
    for (const auto &c : o.item_conditions)
        if (work_order_item_condition_seam && !work_order_item_condition_seam(o, *c))
            return false;
    return true;
}

bool work_order_job_from_orders_anywhere(const jobst &job) {
    if (!(job.flags & job_flag_work_order) || job.work_order_id == -1)
        return false;
    for (const auto &o : manager_orders)
        if (o->id == job.work_order_id)
            return o->workshop_id == -1;
    return false;
}

bool work_order_acceptable(const manager_orderst &o, const buildingst &w, int16_t labor) {
    if (!work_order_complete(w) || work_order_disabled(w))
        return false;
    if (!w.jobs.empty() && w.jobs.front()->job_type >= 55 && w.jobs.front()->job_type <= 67)
        return false;
    if (work_order_building_unable_seam && work_order_building_unable_seam(w))
        return false;
    if (o.job_type == work_order_job_reaction && work_order_can_do_reaction_seam &&
        !work_order_can_do_reaction_seam(w, o.reaction_name))
        return false;
    if (static_cast<int32_t>(w.jobs.size()) >= work_order_job_limit)
        return false;
    for (const jobst *job : w.jobs)
        if ((job->flags & job_flag_work_order) && o.matches_job(*job))
            return false;
    if (o.workshop_id == -1) {
        work_order_profile_viewst profile;
        if (work_order_profile_seam && work_order_profile_seam(w, profile)) {
            if (profile.flags & 0x1)
                return false;
            if (labor >= 0 && labor < static_cast<int32_t>(profile.labor_disabled.size()) &&
                profile.labor_disabled[static_cast<size_t>(labor)])
                return false;
            int32_t general = 0;
            for (const jobst *job : w.jobs)
                if (work_order_job_from_orders_anywhere(*job))
                    ++general;
            if (general >= profile.max_general_orders)
                return false;
        }
    }
    return true;
}

bool work_order_template_matches(const job_itemst &t, const job_itemst &r) {
    constexpr uint32_t kinds = 0x4000u | 0x8000u | 0x20000u | 0x40000u | 0x100000u | 0x1000000u | 0x4000000u |
                               0x80000000u;
    const auto tf = static_cast<uint32_t>(t.flags1), rf = static_cast<uint32_t>(r.flags1);
    const bool kind = t.item_type == r.item_type || (t.item_type == -1 && (tf & rf & kinds) != 0) ||
                      ((tf & 0x200000u) && (rf & 0x200000u));
    return kind && t.item_subtype == r.item_subtype && t.metal_ore == r.metal_ore && t.has_tool_use == r.has_tool_use;
}

void work_order_apply_templates(const manager_orderst &o, jobst &job) {
    if (!o.item_templates)
        return;
    const auto &templates = *o.item_templates;
    for (size_t i = 0; i < templates.size() && i < job.job_items.size(); ++i) {
        const job_itemst &t = *templates[i];
        job_itemst &r = *job.job_items[i];
        if (!work_order_template_matches(t, r))
            continue;
        r.mat_type = t.mat_type;
        r.mat_index = t.mat_index;
        r.flags1 = t.flags1;
        r.flags2 = t.flags2;
        r.flags3 = t.flags3;
        r.flags4 = t.flags4;
        r.flags5 = t.flags5;
        r.quantity = t.quantity;
        r.min_dimension = t.min_dimension;
        r.reaction_class = t.reaction_class;
        r.has_material_reaction_product = t.has_material_reaction_product;
    }
}

void work_order_give_job(const manager_orderst &o, buildingst &w) {
    jobst *job = job_new().release(); // the world's job list owns it
    job->job_type = o.job_type;
    job->item_type = o.item_type;
    job->item_subtype = o.item_subtype;
    job->reaction_name = o.reaction_name;
    job->mat_type = o.mat_type;
    job->mat_index = o.mat_index;
    job->material_category = o.material_category;
    job->specific_flags = o.specific_flags;
    job->creature_id = o.creature_id;
    job->order_specific_ids = o.specific_ids;
    if (o.job_type != 22 && o.job_type != 219)
        job->pos = {static_cast<int16_t>(w.centre_x), static_cast<int16_t>(w.centre_y), static_cast<int16_t>(w.z)};
    job->flags |= job_flag_work_order;
    job->work_order_id = o.id;
    if (auto ref = general_ref_create_by_type(building_general_ref_holder)) {
        ref->set_id(w.id);
        job->general_refs.push_back(std::move(ref));
    }
    job_list_add(world.job_list, *job);
    w.jobs.push_back(job);
    if (job_fill_item_requirements_seam)
        job_fill_item_requirements_seam(*job);
    work_order_apply_templates(o, *job);
}

// Hands out the order's jobs; false when its linked workshop is gone.
bool work_order_create_jobs(const manager_orderst &o) {
    std::vector<buildingst *> linked;
    const std::vector<buildingst *> *candidates = nullptr;
    if (o.workshop_id != -1) {
        buildingst *w = world.buildings->find(o.workshop_id);
        if (w == nullptr)
            return false;
        linked.push_back(w);
        candidates = &linked;
    } else if (workshops_for_job_seam) {
        candidates = workshops_for_job_seam(o.job_type, o.item_subtype, o.mat_type, o.mat_index, o.creature_id);
    }
    if (candidates == nullptr)
        return true;

    int32_t count = 0;
    for (const buildingst *w : *candidates)
        if (work_order_complete(*w) && !work_order_disabled(*w))
            for (const jobst *job : w->jobs)
                if ((job->flags & job_flag_work_order) &&
                    (job->work_order_id == o.id || (job->work_order_id == -1 && o.matches_job(*job))))
                    ++count;

    int32_t cap = o.amount;
    if (o.max_workshops > 0 && (cap == 0 || cap > o.max_workshops))
        cap = o.max_workshops;
    if (cap != 0 && count >= cap)
        return true;

    // The labour of the job's skill, asked of a job of the order's kind.
    int16_t labor = -1;
    if (job_required_skill_seam) {
        jobst probe(true);
        probe.job_type = o.job_type;
        probe.item_type = o.item_type;
        probe.item_subtype = o.item_subtype;
        probe.reaction_name = o.reaction_name;
        probe.mat_type = o.mat_type;
        probe.mat_index = o.mat_index;
        labor = static_cast<int16_t>(skill_to_labor(job_required_skill_seam(probe)));
    }
    // A copy: giving jobs may not change which workshops are walked.
    const std::vector<buildingst *> walk = *candidates;
    for (buildingst *w : walk) {
        if (cap > 0 && count >= cap)
            break;
        if (!work_order_acceptable(o, *w, labor))
            continue;
        work_order_give_job(o, *w);
        ++count;
    }
    return true;
}

} // namespace

manager_orderst::manager_orderst() = default;
manager_orderst::~manager_orderst() = default;

bool manager_orderst::matches_job(const jobst &job) const {
    if (job_type != -1 ? job_type != job.job_type : !work_order_manufacturing_type(job.job_type))
        return false;
    if ((item_type != -1 && item_type != job.item_type) || (mat_type != -1 && mat_type != job.mat_type) ||
        (mat_index != -1 && mat_index != job.mat_index) || (item_subtype != -1 && item_subtype != job.item_subtype))
        return false;
    if (!reaction_name.empty() && reaction_name != job.reaction_name)
        return false;
    return specific_flags == job.specific_flags && creature_id == job.creature_id &&
           material_category == job.material_category;
}

void manager_order_delete(manager_orderst *order) {
    if (order == nullptr)
        return;
    for (const auto &other : manager_orders)
        if (other.get() != order)
            std::erase_if(other->order_conditions,
                          [order](const work_order_conditionst &c) { return c.order_id == order->id; });
    for (size_t i = manager_orders.size(); i-- > 0;)
        if (manager_orders[i].get() == order) {
            manager_orders.erase(manager_orders.begin() + static_cast<std::ptrdiff_t>(i));
            return;
        }
}

void work_orders_update() {
    if (colony_count_population_seam)
        colony_count_population_seam();
    const bool no_manager_needed = colony_state.population_count < 20;

    std::vector<manager_orderst *> pass;
    for (const auto &o : manager_orders)
        pass.push_back(o.get());
    std::vector<manager_orderst *> removal;
    bool first_pass = true;
    while (!pass.empty()) {
        std::vector<manager_orderst *> next;
        for (manager_orderst *o : pass) {
            if (!first_pass && (o->flags & work_order_flag_active))
                continue;
            if (no_manager_needed)
                o->flags |= work_order_flag_validated;
            if (!(o->flags & work_order_flag_validated))
                continue;
            if (!(o->flags & work_order_flag_active)) {
                if (o->frequency >= work_order_monthly && o->frequency <= work_order_yearly) {
                    int32_t end_year = 0, end_tick = 0;
                    work_order_period_end(o->frequency, end_year, end_tick);
                    if (o->next_year == -1) {
                        o->next_year = end_year;
                        o->next_tick = end_tick;
                    } else if (work_order_later(o->next_year, o->next_tick, end_year, end_tick)) {
                        o->next_year = end_year;
                        o->next_tick = end_tick;
                        continue;
                    } else if (work_order_later(o->next_year, o->next_tick, calendar_year, calendar_year_tick)) {
                        continue;
                    }
                }
                if (!work_order_conditions_hold(*o))
                    continue;
                o->flags |= work_order_flag_active;
                for (const auto &p : manager_orders)
                    for (auto &c : p->order_conditions)
                        if (c.order_id == o->id && c.kind == 0 && !(c.flags & 0x1)) {
                            c.flags |= 0x1;
                            if (!(p->flags & work_order_flag_active))
                                next.push_back(p.get());
                        }
                if (o->frequency >= work_order_monthly && o->frequency <= work_order_yearly)
                    work_order_period_end(o->frequency, o->next_year, o->next_tick);
            }
            if (!work_order_create_jobs(*o) &&
                std::find(removal.begin(), removal.end(), o) == removal.end())
                removal.push_back(o);
        }
        pass = std::move(next);
        first_pass = false;
    }
    for (manager_orderst *o : removal)
        manager_order_delete(o);
}
