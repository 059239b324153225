#pragma once
// What a square does to an item put on it (rest, spatter, destruction or a
// fall), applied again to the items of squares that changed, and the items
// that come out of a square.

#include <cstdint>

struct itemst;
struct unitst;

// item_place_at itself is declared in items/item_holders.h, where the item's
// move to a position finds it.

// Places again every item lying on exactly (x, y, z).
void tile_resettle_items(int16_t x, int16_t y, int16_t z);
// Places again every item lying inside the box; both corners are clamped into the map.
void box_resettle_items(int16_t x1, int16_t y1, int16_t z1, int16_t x2, int16_t y2, int16_t z2);
// A new item of the type and material, counted as made and in the world's
// lists, not yet placed; water takes over the square's liquid additions.
itemst *item_create_at_square(int16_t x, int16_t y, int16_t z, int16_t item_type, int16_t mat_type,
                              int32_t mat_index);

// The heat test of placement at the temperature (12000 magma, 50000 the hottest flows).
bool item_survives_heat(const itemst &item, uint16_t temperature);
// True for a web thread, drinks, powders and other liquids.
bool item_dissolves_in_water(const itemst &item);

// Stand-in: itemst::burns_in_fire (argument 0) of the item code replaces this:
// the actual material has an ignition point.
bool item_burns_in_fire_standin(itemst &item);
