#pragma once
// The unit save record's version gates, and the job index the world load
// sets up so that units find their jobs without walking the job list.

#include <cstdint>
#include <utility>
#include <vector>

#include "jobs/jobs_fwd.h"

class compressed_filest;
struct unitst;
struct unit_woundst;

// Read from this version on.
inline constexpr int32_t unit_save_flags4_version = 1512;
inline constexpr int32_t unit_save_combat_target_flags_version = 1555;
inline constexpr int32_t unit_save_climbed_item_version = 1466;
inline constexpr int32_t unit_save_erratic_chance_version = 1497;
inline constexpr int32_t unit_save_visitor_info_version = 1492;
inline constexpr int32_t unit_save_aux166_version = 1536;
inline constexpr int32_t unit_save_appearance_adjective_version = 1542;
inline constexpr int32_t unit_save_action7_last_word_version = 1463;
inline constexpr int32_t unit_save_reanimation_counts_version = 1535;
inline constexpr int32_t unit_save_visitor_entry_words_version = 1523;
inline constexpr int32_t unit_save_visitor_record_words_version = 1531;
inline constexpr int32_t unit_save_preference_wide_version = 1491;
inline constexpr int32_t unit_save_preference_tail_version = 1510;
inline constexpr int32_t unit_save_mind_aux10_version = 1484;
// Changed or repaired up to and including this version.
inline constexpr int32_t unit_save_visitor_flag_clear_last = 1533;
inline constexpr int32_t unit_save_opponent_reset_last = 1451;
inline constexpr int32_t unit_save_aux19_empty_last = 1452;
inline constexpr int32_t unit_save_labors_hauling_last = 1447;
inline constexpr int32_t unit_save_labors_building_last = 1476;
inline constexpr int32_t unit_save_old_lists_last = 1462;
inline constexpr int32_t unit_save_old_word_first = 1464;
inline constexpr int32_t unit_save_old_word_last = 1468;
inline constexpr int32_t unit_save_old_pair_last = 1463;
inline constexpr int32_t unit_save_visitor_repair_last = 1528;
inline constexpr int32_t unit_save_learn_flags_repair_last = 1526;

// Labours the old-save repairs switch on.
inline constexpr int32_t unit_labor_haul_trade = 74;
inline constexpr int32_t unit_labor_haul_water = 77;
inline constexpr int32_t unit_labor_build_road = 79;
inline constexpr int32_t unit_labor_build_construction = 80;

// While one lives, unit readers look job ids up in a sorted index of the
// world's job list, built when the scope starts; without one they walk the list.
class unit_load_job_index_scope {
public:
    unit_load_job_index_scope();
    ~unit_load_job_index_scope();
    unit_load_job_index_scope(const unit_load_job_index_scope &) = delete;
    unit_load_job_index_scope &operator=(const unit_load_job_index_scope &) = delete;

private:
    std::vector<std::pair<int32_t, jobst *>> jobs_;
    const std::vector<std::pair<int32_t, jobst *>> *previous_;
};

// The job with this id in the world's job list; null for -1 or none.
jobst *unit_save_find_job(int32_t id);

// A wound record on its own, as corpses and body parts carry theirs.
bool unit_wound_write_save(compressed_filest &file, const unit_woundst &wound);
bool unit_wound_read_save(compressed_filest &file, int32_t version, unit_woundst &wound);
