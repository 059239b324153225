#pragma once
// Everything that lies or stands on one square thrown into the air (a bridge
// raising or lowering under it) or pushed onto a neighbouring square (flows
// that carry things).

#include <cstdint>

#include "map/map_records_standin.h"

struct itemst;
struct unitst;

// Stand-in: the projectile code's flight record replaces this: squares,
// sub-square offsets, velocity and acceleration (x, y, z) and the roll.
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
// Stand-in: the projectile code's item and unit projectiles replace these.
struct proj_itemst : projst {
    proj_flightst flight;
    itemst *item = nullptr;
};
struct proj_unitst : projst {
    proj_flightst flight;
    unitst *unit = nullptr;
};

inline constexpr uint32_t proj_flags_thrown = 0x311;
inline constexpr uint32_t proj_flags_not_vehicle = 0x804;

// hard: the stronger throw of a bridge with a direction.
void square_contents_to_projectiles(int16_t x, int16_t y, int16_t z, bool hard);
// Moves the units and loose items of the from square onto the to square;
// upset units are angered by it. The result means nothing.
int32_t square_move_contents(int16_t to_x, int16_t to_y, int16_t to_z, int16_t from_x, int16_t from_y, int16_t from_z,
                             bool upset);

// Stand-in: the combat code's roll_skill_dice replaces this seam; null answers 0.
extern int32_t (*roll_skill_dice_seam)(int32_t dice, int32_t a, int32_t b);
// Stand-in: the unit code's moves out of riding, leading and climbing replace
// this seam (what: 0 carried move noted, 1 lead links cleared, 2 dismount,
// 3 stop riding a flying item, 4 stop riding an item, 5 add emotion 81 of 50).
extern void (*unit_throw_event_seam)(unitst &unit, int32_t what);
// Stand-in: itemst::move_to_position of the item code replaces this seam; null
// writes the item's position.
extern void (*item_move_to_position_seam)(itemst &item, int16_t x, int16_t y, int16_t z);
// Stand-in: the item code's vehicle id replaces this seam; null answers -1.
extern int32_t (*item_vehicle_id_seam)(const itemst &item);
