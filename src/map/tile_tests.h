#pragma once
// One-tile questions of a map block: whether a walker can stand on it,
// whether its floor lets things through downward, its liquid and region
// offset, whether it borders hidden ground, and the standable and water
// course tile type families. Block forms take the tile's coordinates inside
// the block (only their low four bits count); the world forms live on
// worldst (is_walkable_tile_at, can_hold_at, is_tile_open_at,
// can_step_between_levels).

#include <cstdint>

#include "map/map_fwd.h"
#include "world/world_fwd.h"

bool tiletype_is_standable(int16_t tiletype);
bool tiletype_is_water_course(int16_t tiletype);

// 1 for the tile types without a floor, opening_answer for downward stairs
// and tree tiles, special_answer for 377, 0 for everything else.
uint8_t local_blockst_downward_opening(const local_blockst &block, int16_t x, int16_t y, uint8_t opening_answer,
                                       uint8_t special_answer);
uint8_t local_blockst_water_level(const local_blockst &block, int16_t x, int16_t y);
uint8_t local_blockst_magma_level(const local_blockst &block, int16_t x, int16_t y);
uint8_t local_blockst_biome_offset(const local_blockst &block, int16_t x, int16_t y);

// The walkable test of the connectivity code.
bool local_blockst_is_walkable_tile(const local_blockst &block, int16_t x, int16_t y);
// Whether the tile's floor lets things through downward. stairs_pass answers
// for downward stairs and tree tiles, special_pass for tile 377, grates_pass
// lets floor bars and grates through; use_building_list asks the list of all
// buildings with the flags (0x40, 0x80 block; 0x04 passes plant material;
// 0x18 skips the 0x40 pass).
bool local_blockst_can_hold_at(const local_blockst &block, int16_t x, int16_t y, bool stairs_pass, bool special_pass,
                               bool grates_pass, bool use_building_list, uint8_t flags);
bool local_blockst_borders_hidden(const local_blockst &block, int16_t x, int16_t y);
// False outside 0-15.
bool local_blockst_is_open_unblocked(const local_blockst &block, int16_t x, int16_t y);
int32_t local_blockst_layer_number_at(const local_blockst &block, int16_t x, int16_t y);
void local_blockst_set_layer_number(local_blockst &block, int16_t x, int16_t y, int32_t value);

// The geology of world square (x, y): null without a world square array, outside
// the world, or for a geology index outside the world's list.
const world_geologyst *world_square_geo_biome_at(const regionst *region, int32_t x, int32_t y);
// The inorganic material of the tile's geological layer: a random one of the
// world's inorganic list (0 with fewer than two) when the layer is unknown.
int32_t local_blockst_layer_material_at(const local_blockst &block, int16_t x, int16_t y);
// The biome type of the tile's world square.
int32_t local_blockst_biome_at(const local_blockst &block, int16_t x, int16_t y);
// Colony statistics over the block's revealed tiles: value grows by 4 or 8 for
// each worked wall and 3 or 6 for each smooth or constructed floor (the lower
// numbers for material group a); count grows for each underground floor
// outside any feature.
void local_blockst_tally_worked_tiles(const local_blockst &block, int32_t &value, int32_t &count);

// No item of the block's list lies on the ground (item flag 0x1) on the tile.
bool local_blockst_tile_has_no_items(const local_blockst &block, int16_t x, int16_t y);
// Map coordinates; nothing without a block. An ice tile keeps its ice: the
// type goes under it, into the block's frozen-liquid event (nothing without one).
void set_tiletype_preserving_ice(int16_t x, int16_t y, int16_t z, int16_t tiletype);

// Nothing without a block: the square's designation or occupancy loses the bits.
void clear_tile_designation_bits(int16_t x, int16_t y, int16_t z, uint32_t bits);
void clear_tile_occupancy_bits(int16_t x, int16_t y, int16_t z, uint32_t bits);
