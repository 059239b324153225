#pragma once
// Quality levels and what items are worth: the base value of an item kind,
// the trade value for a caravan and an entity, the colony value under the
// colony's price tables, and the quality roll of a maker.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "items/item_value_prices.h"

struct entityst;
struct itemst;
struct itemimprovementst;
struct unitst;

// An item made as an artifact: worth ten times as much in trade, and its
// descriptions leave out quality words.
inline constexpr uint32_t item_flag_made_as_artifact = 1u << 27;

// Quality levels 0 (standard) to 5 (masterwork).
inline constexpr int16_t item_quality_masterwork = 5;

// 1, 2, 3, 4, 5 and 12 for levels 0-5; 1 for anything else below 1.
int32_t item_quality_factor(int16_t quality);
// "Standard" ... "Masterwork", and "Artifact" for 6, the list and filter words.
const char *item_quality_list_word(int16_t quality);

// Stand-in: the caravan record of the trade code; only what the trade value
// reads. Wanted goods are parallel lists, -1 meaning any.
struct caravan_statest {
    std::vector<int16_t> wanted_type;
    std::vector<int16_t> wanted_subtype;
    std::vector<int16_t> wanted_mat_type;
    std::vector<int32_t> wanted_mat_index;
    std::vector<int32_t> wanted_mat_test; // bits, see item_value.cpp
    std::vector<int32_t> wanted_factor;   // over 128
    int32_t trade_entity_id = -1;         // the entity whose trade prices apply; -1 none
};

// Stand-in: the services that trade values and the quality roll ask of other
// areas. Empty hooks give the neutral answer said beside each.
struct item_value_hooksst {
    // The entity's 256-based factor of its equipment; empty: 256.
    std::function<int32_t(const entityst &)> equipment_factor;
    // The entity's 256-based factor of an improvement type (0-12); empty: 256.
    std::function<int32_t(const entityst &, int16_t improvement_type)> improvement_factor;
    // The entity's trade price factor (over 128) of an item kind; empty: 128.
    std::function<int32_t(const entityst &, int16_t type, int16_t subtype, int16_t mat_type, int32_t mat_index)>
        trade_price;
    // Whether the item fits the entity's race (item_fits_race gives 0); empty: true.
    std::function<bool(const itemst &, int16_t race)> fits_race;
    // unitst::get_value for a caravan; empty: 0.
    std::function<int32_t(const unitst &, const caravan_statest *)> unit_value;
    // unitst::roll_skill_check for the quality roll of a skill; empty: 0.
    std::function<int32_t(unitst &, int16_t skill)> quality_skill_roll;
    // unitst::get_effective_skill; empty: 0.
    std::function<int32_t(unitst &, int16_t skill)> effective_skill;
    // unitst::has_matching_preference of kind 4 (item) or 0 (material); empty: false.
    std::function<bool(unitst &, int32_t kind, int16_t type, int16_t subtype, int16_t mat_type, int32_t mat_index)>
        has_matching_preference;
};
extern item_value_hooksst item_value_hooks;

// The value of one unit of an item kind; no item needed.
int32_t item_base_value(int16_t item_type, int16_t item_subtype, int16_t mat_type, int32_t mat_index);

// The value of one improvement of the item under the entity (or none).
int32_t itemimprovement_value(const itemimprovementst &improvement, const entityst *entity, const itemst &item);
