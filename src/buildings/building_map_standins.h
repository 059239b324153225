#pragma once
// Map writes that buildings make, until the map and tick code bring them.

#include <cstdint>

// Replaces the 3-bit building occupancy code of the tile's occupancy word,
// then refreshes the neighbouring tiles unless the code is 6. Nothing off the
// loaded map.
// Stand-in: becomes worldst::set_tile_building_occupancy of the map code.
void set_tile_building_occupancy(int32_t x, int32_t y, int32_t z, int32_t code);

// ORs the bits into the tile's occupancy word; nothing off the loaded map.
// Stand-in: becomes worldst::set_tile_occupancy_bits of the map code.
void set_tile_occupancy_bits(int32_t x, int32_t y, int32_t z, uint32_t bits);

// Updates the tile flags of the squares around a changed square.
// Stand-in: does nothing; the world tick's tile refresh replaces it.
void map_refresh_neighbour_tiles(int32_t x, int32_t y, int32_t z);

// Raised when a building change asks for the map's walk connectivity to be
// recomputed.
// Stand-in: a plain flag until the linked-mechanism code owns it.
extern bool building_map_changed_flag;
