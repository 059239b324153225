#pragma once
// Stand-in: the projectile code's flight record and its item and unit
// projectiles replace these (the square-contents throw declares the same
// shapes); the movement step reads a ridden item's velocity and starts the
// adventurer's leap with them.

#include <cstdint>

#include "map/map_records_standin.h"

struct unitst;

struct proj_flightst {
    int16_t origin_x = -30000, origin_y = -30000, origin_z = -30000;
    int16_t prev_x = -30000, prev_y = -30000, prev_z = -30000;
    int16_t cur_x = -30000, cur_y = -30000, cur_z = -30000;
    unitst *firer = nullptr;
    uint32_t flags = 0;
    int32_t offset[3] = {0, 0, 0};
    int32_t velocity[3] = {0, 0, 0};
    int32_t acceleration[3] = {0, 0, 0};
    int32_t roll = 0;
};
struct proj_itemst : projst {
    proj_flightst flight;
    itemst *item = nullptr;
};
struct proj_unitst : projst {
    proj_flightst flight;
    unitst *unit = nullptr;
};
