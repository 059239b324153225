#pragma once
// Values of one tile of the loaded local map; 0 where no block holds it.

#include <cstdint>

struct local_blockst;

int16_t get_tiletype_at(int16_t x, int16_t y, int16_t z);
int32_t get_tile_liquid_level(int16_t x, int16_t y, int16_t z);
// Block-local coordinates; only their low four bits count.
int32_t block_tile_liquid_level(const local_blockst &block, int16_t x, int16_t y);
int32_t get_tile_temperature(int16_t x, int16_t y, int16_t z);

// The inorganic material of the tile's geological layer; a tile without a
// block or a known layer gets a random material of the world's list (0
// with fewer than two).
int32_t get_tile_layer_material(int16_t x, int16_t y, int16_t z);
// True only where no block holds the tile and z + map origin z lies above
// the level stored for its block column.
bool map_tile_is_above_column_level(int16_t x, int16_t y, int16_t z);

// Leaves the spoor of a creature (race, caste) moving from (from x, from y)
// to (to x, to y) on level z. Soft floors take spoor from every creature by
// its caste's chance; other floors only where blood or the like lies thick
// enough, or on the few types that always show tracks. Draws random words
// in a fixed order. The track keeps the caste's spoor value and the standing
// part (value_a, value_b; -1 on soft floors) and the caller's `value` (value_c).
void map_add_creature_spoor(int32_t flags, int32_t value, int16_t race, int16_t caste, int16_t from_x, int16_t from_y,
                            int16_t to_x, int16_t to_y, int16_t z);
