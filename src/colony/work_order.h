#pragma once
// Work orders: standing requests (make so many of a thing, once or on a
// repeat) that the colony's manager turns into workshop jobs.
// work_orders_update decides which orders are due and hands out their jobs.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "simulation/calendar.h"
#include "world/world_record_utilities.h" // work_order_item_conditionst

struct buildingst;
struct jobst;
struct job_itemst;

inline constexpr int32_t work_order_flag_validated = 0x1;
inline constexpr int32_t work_order_flag_active = 0x2;
inline constexpr int32_t job_flag_work_order = 0x200;

// Frequencies.
inline constexpr int32_t work_order_one_time = 0;
inline constexpr int32_t work_order_daily = 1;
inline constexpr int32_t work_order_monthly = 2;
inline constexpr int32_t work_order_seasonal = 3;
inline constexpr int32_t work_order_yearly = 4;

inline constexpr int32_t ticks_per_month = 33600;
inline constexpr int32_t ticks_per_season = 100800;

// Another order this one waits for; kind 0: that order has been activated.
struct work_order_conditionst {
    int32_t order_id = -1;
    int32_t kind = 0;
    int32_t flags = 0; // 0x1 satisfied
};


struct manager_orderst {
    int32_t id = -1;
    int16_t job_type = -1; // -1: a template over the manufacturing job types
    int16_t item_type = -1;
    int16_t item_subtype = -1;
    std::string reaction_name; // for job type 211
    int16_t mat_type = -1;
    int32_t mat_index = -1;
    int32_t material_category = 0;
    int32_t specific_flags = 0;
    int32_t creature_id = -1;
    std::array<int32_t, 3> specific_ids{-1, -1, -1};
    int16_t amount = 0; // jobs handed out at once; 0 no limit
    int32_t flags = 0;
    int32_t frequency = work_order_one_time;
    int32_t next_year = -1; // when a repeating order is next due
    int32_t next_tick = 0;
    int32_t workshop_id = -1;  // -1: any suitable workshop
    int32_t max_workshops = 0; // 0 no limit
    std::vector<std::unique_ptr<work_order_item_conditionst>> item_conditions;
    std::vector<work_order_conditionst> order_conditions;
    // Requirements that refine the job's own; null when none.
    std::unique_ptr<std::vector<std::unique_ptr<job_itemst>>> item_templates;

    manager_orderst();
    ~manager_orderst();
    manager_orderst(const manager_orderst &) = delete;
    manager_orderst &operator=(const manager_orderst &) = delete;

    // The job is of the order's kind.
    bool matches_job(const jobst &job) const;
};

// The colony's orders, in the player's order; owning.
extern std::vector<std::unique_ptr<manager_orderst>> manager_orders;

// Takes the order out of the list and the other orders' conditions, then
// deletes it.
void manager_order_delete(manager_orderst *order);

void work_orders_update();

// ---- what the pass asks of other code

// Stand-in: the workshop's profile (buildingst::get_workshop_profile)
// replaces this view and its seam; null or false: the building has none.
struct work_order_profile_viewst {
    int32_t max_general_orders = 5;
    int32_t flags = 0; // 0x1 general work orders may not task the shop
    std::array<uint8_t, 94> labor_disabled{};
};
extern bool (*work_order_profile_seam)(const buildingst &building, work_order_profile_viewst &out);
// Stand-in: the building operations is_unable_to_work and can_do_reaction
// replace these seams; null: able, can.
extern bool (*work_order_building_unable_seam)(const buildingst &building);
extern bool (*work_order_can_do_reaction_seam)(const buildingst &building, const std::string &reaction);
// Stand-in: workshops_for_job of the colony code replaces this seam; null:
// no list of workshops.
extern const std::vector<buildingst *> *(*workshops_for_job_seam)(int16_t job_type, int16_t item_subtype,
                                                                   int16_t mat_type, int32_t mat_index,
                                                                   int32_t creature_id);
// Stand-in: job_required_skill of the job code replaces this seam; null: -1.
extern int16_t (*job_required_skill_seam)(const jobst &job);
// Stand-in: jobst::fill_item_requirements replaces this seam; null adds none.
extern void (*job_fill_item_requirements_seam)(jobst &job);
// Stand-in: the work order screen's item condition evaluator replaces this
// seam; null: every condition holds.
extern bool (*work_order_item_condition_seam)(const manager_orderst &order,
                                              const work_order_item_conditionst &condition);
// Stand-in: colony_count_population of the colony events replaces this
// seam; null leaves colony_state.population_count as it is.
extern void (*colony_count_population_seam)();
