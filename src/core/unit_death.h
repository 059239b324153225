#pragma once
// The one way a unit on the local map dies, whatever killed it.

#include <cstdint>

struct unitst;
struct itemst;

// Options bit 0: the colony's forbid orders do not apply to this death.
inline constexpr int32_t unit_die_option_no_forbid = 0x1;

// Death causes the death code treats on their own.
inline constexpr int16_t death_cause_murdered = 20;
inline constexpr int16_t death_cause_vanished = 22;
inline constexpr int16_t death_cause_removed_a = 23;
inline constexpr int16_t death_cause_removed_b = 24;
inline constexpr int16_t death_cause_drained = 48;
inline constexpr int16_t death_cause_slaughtered = 49;

// Second flag word: the unit has been killed (a second death does nothing).
inline constexpr uint32_t unit_flag2_killed = 0x80;
// First flag word: the unit flies as a projectile; it sits inside an item.
inline constexpr uint32_t unit_flag1_in_flight = 0x10000;
inline constexpr uint32_t unit_flag1_inside_item = 0x2000000;

// Item flags a death sets: a person's corpse; encased in a solid tile.
inline constexpr uint32_t item_flag_person_corpse = 0x80;
inline constexpr uint32_t item_flag_encased = 0x800;
inline constexpr uint32_t item_flag_forbidden = 0x80000;

// Ghost kinds of the list of the dead.
inline constexpr int16_t ghost_kind_murderous = 0;
inline constexpr int16_t ghost_kind_sadistic = 1;
inline constexpr int16_t ghost_kind_secretive_poltergeist = 2;
inline constexpr int16_t ghost_kind_energetic_poltergeist = 3;
inline constexpr int16_t ghost_kind_angry = 4;
inline constexpr int16_t ghost_kind_violent = 5;
inline constexpr int16_t ghost_kind_moaning = 6;
inline constexpr int16_t ghost_kind_howling = 7;
inline constexpr int16_t ghost_kind_troublesome_poltergeist = 8;
inline constexpr int16_t ghost_kind_restless_haunt = 9;
inline constexpr int16_t ghost_kind_forlorn_haunt = 10;

// Kills the unit with the death cause and answers the corpse it left, or
// null. destroy_body 1 destroys the corpse at once where that is allowed.
itemst *unit_die(unitst &unit, uint8_t destroy_body, int16_t cause, int32_t options);

// The kind of ghost a dead citizen would return as (draws random numbers).
int16_t unit_death_ghost_kind(const unitst &unit);
// The level (0 highest to 8 lowest) of a facet value.
int32_t unit_death_facet_level(int32_t value);

// Whether the cause leaves the unit without a slayer.
bool death_cause_has_no_slayer(int16_t cause);

// Stand-in: worldst::add_smoke_at of the world tick replaces this: a smoke
// flow (type 5) on the square, its density capped at 100.
void add_smoke_at_standin(int16_t x, int16_t y, int16_t z, int16_t density);
