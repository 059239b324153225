#pragma once
// Riders and contents of an item thrown about by a hard change of velocity
// (itemst::spill_on_impact, declared in item.h).

#include <cstdint>

#include "buildings/building_doors.h"

// The temporary projectile a rider is struck with: the item at the impact
// speed, with the hit roll in attack.
struct impact_strike_projst : building_strike_projst {
    int32_t impact_speed = 0;
};

// A rider is struck from this change up; contents spill past the sideways one.
inline constexpr int32_t impact_rider_threshold = 65000;
inline constexpr int32_t impact_spill_threshold = 55000;

// Stand-in: scale_roll_by_quality of the unit condition code replaces this;
// the roll passes unchanged.
int32_t scale_roll_by_quality_standin(int32_t roll, int16_t quality);
