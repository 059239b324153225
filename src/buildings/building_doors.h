#pragma once
// The per-tick behaviour of the buildings that open, close or strike: gates,
// upright spikes, doors, hatches and supports (their update_tick members), the
// strikes they and the traps deal, and the floor test of floor grates, bars
// and hatches.

#include <cstdint>
#include <vector>

#include "buildings/buildings_fwd.h"
#include "map/square_contents_throw.h"

struct itemst;
struct unitst;

// 17 when all four orthogonal neighbours of the square are open space, else 0.
int32_t floor_support_problem(int16_t x, int16_t y, int16_t z);

// random_below(range) when range > 1, plus two rolls of
// random_below(skill * multiplier / 2 + 1).
int32_t roll_skill_dice(int32_t range, int32_t skill, int32_t multiplier);

// An item thrown at a unit from a building's own square.
// Stand-in: the projectile code's item projectile (its range and hit roll
// fields) replaces the two added fields.
struct building_strike_projst : proj_itemst {
    int32_t range = 0;
    int32_t attack = 0;
};

// Stand-in: the combat code's resolve_strike replaces this. It records each
// strike and hands it to the hook, which may wound or kill the target; the
// hook may also set bit 0x2 of the flight flags (the missile was lost).
struct building_strike_recordst {
    int32_t target_id = -1;
    int32_t item_id = -1;
    int32_t attack = 0;
    int32_t range = 0;
    uint32_t flags = 0;
};
extern std::vector<building_strike_recordst> resolve_strike_log;
extern void (*resolve_strike_hook)(unitst &target, building_strike_projst &proj);
void resolve_strike(unitst *attacker, unitst &target, building_strike_projst &proj, int32_t body_part);

// Stand-in: worldst::fill_square_solid of the map code (units, items and
// liquid of a square that turns solid) replaces this seam; null does nothing.
extern void (*fill_square_solid_seam)(int16_t x, int16_t y, int16_t z);

// Kills the unit through the map's life-cycle record (map/map_life_cycle.h);
// answers the corpse item the death left, or null.
itemst *building_doors_unit_die(unitst &unit, int32_t cause);

// Takes the item out of the building's contents, then off its holders: a
// part the building is made of leaves without bringing the building down.
void building_doors_take_out(building_actualst &building, itemst &item, int32_t mode);
