#pragma once
// Stand-in: the unit operations the wagon, edge-arrival and depot code call
// on units standing in squares. The unit condition code replaces each with
// its unitst member (leave_tile_occupancy, fall_prone, mark_area_occupied,
// enter_map); these keep to the square occupancy bits alone.

#include <cstdint>

struct unitst;

inline constexpr uint32_t unit_flag1_waiting_at_edge = 0x400;
inline constexpr uint32_t unit_flag1_inactive = 0x2;
inline constexpr uint32_t unit_flag1_lying = 0x8000;
inline constexpr uint32_t unit_flag3_wagon = 0x400;
// First flag word bits of units the wagon code does not consider.
inline constexpr uint32_t unit_flag1_not_for_wagons = 0x2018002;

inline constexpr uint32_t occupancy_unit_standing = 0x8;
inline constexpr uint32_t occupancy_unit_lying = 0x10;

// Stand-in: unitst::leave_tile_occupancy. Clears the unit's standing (or
// lying) bit of its square unless another unit in the same stance is still
// there; a wagon clears the nine squares around it.
void unit_leave_tile_occupancy(unitst &unit);
// Stand-in: unitst::fall_prone. The unit lies down on its square.
void unit_fall_prone(unitst &unit);
// Stand-in: unitst::mark_area_occupied. Bit 8 (16 when lying) on the 3 x 3 squares around the unit.
void unit_mark_area_occupied(unitst &unit);
// Stand-in: unitst::enter_map. Clears the waiting and inactive bits; the
// inventory's part (items passing the entry on to what they hold) comes with
// the item code.
void unit_enter_map(unitst &unit);
