#pragma once
// Traps and levers each tick: pressure plates, cage, stone-fall and weapon
// traps, track stops; who sets a trap off and who learns where it is. The
// members are declared with building_trapst.

#include <cstdint>

struct buildingst;
struct itemst;
struct unitst;

// Trap subtypes.
namespace trap_kind {
inline constexpr int16_t lever = 0;
inline constexpr int16_t pressure_plate = 1;
inline constexpr int16_t cage = 2;
inline constexpr int16_t stone_fall = 3;
inline constexpr int16_t weapon = 4;
inline constexpr int16_t track_stop = 5;
} // namespace trap_kind

// Bits of trap_trigger::trigger_flags.
namespace trap_trigger_flag {
inline constexpr int32_t creatures = 0x1;
inline constexpr int32_t water = 0x2;
inline constexpr int32_t magma = 0x4;
inline constexpr int32_t locals = 0x8;
inline constexpr int32_t resets = 0x10;
inline constexpr int32_t track_carts = 0x20;
} // namespace trap_trigger_flag

// How far unit_avoids follows the units a unit goes along with.
inline constexpr int32_t trap_avoid_depth_limit = 16;

// Stand-in: announce_ambusher_revealed of the unit code replaces this seam;
// null only clears the unit's ambush flag.
extern void (*trap_ambusher_revealed_seam)(unitst &unit);
// Stand-in: unitst::put_into_cage of the unit code replaces this seam; null
// marks the unit caged (first flag word bit 0x2000000).
extern void (*trap_put_into_cage_seam)(unitst &unit, itemst &cage);
// Stand-in: the combat code's adjust_attack_for_item (the item's and the
// launcher's effect on an attack roll) replaces this; the roll is unchanged.
int32_t adjust_attack_for_item(int32_t attack, const itemst &item, const itemst *launcher);
