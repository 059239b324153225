#pragma once
// Rooms whose interiors overlap (a bedroom drawn inside a dining hall) are
// marked shared; a room that shares nothing loses the mark.

#include <cstdint>

#include "buildings/buildings_fwd.h" // building_flag_room_shared
// The room-extent value of an interior square a unit can stand on.
inline constexpr uint8_t room_extent_interior = 3;

// One pass over every room of the world's building list; each interior
// square is stamped with its room's owner mark in the flood marks.
void room_sharing_update();
