#pragma once
// The jobs an activity zone keeps in line with what the player assigned:
// throwing creatures into a pit or pond and filling the pond, leading them
// to a pen or pasture, gathering plants, recounting hospital supplies.

#include <cstdint>

struct building_civzonest;
struct unitst;

// Bits of building_civzonest::zone_flags.
inline constexpr int32_t zone_flag_active = 0x8;
inline constexpr int32_t zone_flag_pit_pond = 0x20;
inline constexpr int32_t zone_flag_hospital = 0x80;
inline constexpr int32_t zone_flag_pasture = 0x100;
inline constexpr int32_t zone_flag_gather = 0x800;
inline constexpr int32_t zone_type_activity = 9;

struct zone_pond_depthst {
    bool deep_4 = false;
    bool deep_6 = false;
};
// Over the zone's open squares beside a passable one: whether the water
// below every one of them is at least 4 and at least 6 deep.
zone_pond_depthst zone_pond_depth_check(const building_civzonest &zone);

void zone_pit_update(building_civzonest &zone);
void zone_pasture_update(building_civzonest &zone);
void zone_gather_update(building_civzonest &zone);

// The time of the year at which a growth on square (x, y) is judged: a
// per-square offset of up to 2,000 ticks added to the year tick.
int32_t zone_growth_time_at(int32_t x, int32_t y, int32_t year_tick);
// A growth window [start, end]; start -1 means all year, and a start after
// the end wraps over the year's end.
bool zone_growth_in_season(int32_t time, int32_t start, int32_t end);

// Stand-in: the hospital's supply recount replaces this hook; null does nothing.
extern void (*hospital_recount_hook)(building_civzonest &zone);
