#pragma once
// What the well and the machine parts do each tick: ice jamming their
// network, the wind and water that drive windmills and wheels, the bucket,
// the screw pump and the rollers.

#include <cstdint>

#include "buildings/building.h"
#include "buildings/building_parts.h"
#include "buildings/machine_handler.h"

struct building_wellst;
struct itemst;

// The part's frozen bit follows the ice on its tiles; its network is jammed
// on freezing and asked to recheck on thawing. True when the part froze in
// this very tick.
bool machine_part_frozen_check(buildingst &part);

// Takes the part's production out of its network's total, lets change alter
// the part, and adds the new production back.
template <class F> void machine_part_change_power(buildingst &part, F change);

// -1 when water can be drawn; 84 no bucket, 85 bucket full, 86 no water.
int32_t well_water_status(const building_wellst &well);

// One step of the sails from (ox, oy) towards (tx, ty): the eight facings in
// order from (-1, -1) round to (-1, 0), the shorter way.
void windmill_turn_one_step(int16_t &ox, int16_t &oy, int16_t tx, int16_t ty);

// Stand-in: the map's wind; the region's climate (worldst::get_wind_at) by
// default. Tests set their own.
extern void (*windmill_wind_seam)(int16_t &wx, int16_t &wy, int16_t x, int16_t y, int16_t z);

// A bucket's free room: its capacity less what it holds. Tests may set their own.
extern int32_t (*item_container_free_capacity_seam)(itemst &container);
// Stand-in: worldst::fill_liquid_item_from_square (salt, stagnant water)
// replaces this; null leaves the water plain.
extern void (*fill_liquid_item_from_square_seam)(itemst &item, int16_t x, int16_t y, int16_t z);

template <class F> void machine_part_change_power(buildingst &part, F change) {
    machine_info *info = part.get_machine_info();
    machinest *network = info ? machine_find_by_id(info->machine_id) : nullptr;
    if (network)
        network->produced -= part.get_power_info().first;
    change();
    if (network)
        network->produced += part.get_power_info().first;
}
