#pragma once
// Whether a creature with a movement mask may be in a square
// (worldst::is_square_passable), the liquid flags of a square
// (worldst::get_square_liquid_flags), and single steps between neighbouring
// squares (worldst::can_move_between_squares, squares_adjacent_for_climb).
//
// Movement mask bits read here:
//   0x2 no liquid or heat rules      0x4, 0x8, 0x10 through door squares
//   0x20 hidden squares              0x40, 0x80 blocked by doors
//   0x400, 0x800 open space counts; 0x800 also changes level without stairs
//   0x1000 water   0x2000 deep water (and rises out of it)   0x4000 submerged water
//   0x8000 magma and heat   0x10000 deep magma (and rises)   0x20000 submerged magma
//   0x40000, 0x80000 deep water, magma do not matter with footing
//   0x100000, 0x200000 may be outside deep liquid
//   0x400000 footing needs no walkable group   0x800000 no square needs one
//   0x1000000 terrain ignored

#include <cstdint>

inline constexpr uint32_t movement_mask_walker = 0x901020;
inline constexpr uint32_t movement_mask_track = 0x101000;
inline constexpr uint32_t movement_mask_climb_extra = 0x800800;

// Liquid flags.
inline constexpr uint8_t liquid_flag_water = 0x02;
inline constexpr uint8_t liquid_flag_deep_water = 0x04;
inline constexpr uint8_t liquid_flag_submerged_water = 0x08;
inline constexpr uint8_t liquid_flag_magma = 0x10;
inline constexpr uint8_t liquid_flag_deep_magma = 0x20;
inline constexpr uint8_t liquid_flag_submerged_magma = 0x40;

// The square itself as something to stand on: is_square_passable(x, y, z, false, 0).
bool square_is_standable(int16_t x, int16_t y, int16_t z);
// Square b offers a hold to a creature in square a.
bool squares_adjacent_for_climb(int16_t ax, int16_t ay, int16_t az, int16_t bx, int16_t by, int16_t bz);
// Something to stand on: a standable tile, building class 5, or class 7 with
// a closed hatch, floor bars or floor grate centred there. Map coordinates.
bool square_has_footing(const struct local_blockst &block, int16_t x, int16_t y, int16_t z);
