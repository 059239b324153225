#pragma once
// Random variants of natural floor tiles (so rough floors, pebbles, soil and
// grass do not look uniform), and settling the spatter of a square that has
// just received liquid or material.

#include <cstdint>

// Each pick draws one random word.
int16_t random_tile_type_pick(); // rough floor, group a
int16_t random_rock_floor_b();
int16_t random_rock_floor_c();
int16_t random_rock_floor_d();
int16_t random_pebbles_a();
int16_t random_soil_floor_tile();
int16_t random_grass_ramp();
int16_t random_grass_floor();

// Squares that keep nothing (chasms, pits, ash, molten rock, magma) lose
// their spatter; a wet square is put under watch once. Nothing while the
// world suppresses settling or off the map.
void settle_spatter_at(int16_t x, int16_t y, int16_t z);
