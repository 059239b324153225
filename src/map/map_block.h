#pragma once
// One map block: 16 x 16 tiles of one z level. Per-tile layers are indexed
// [x mod 16][y mod 16] (x major). Only the layers the shared lookups need are
// here so far; the rest of the block joins them with the map code.

#include "map/map_fwd.h"

#include <cstdint>
#include <memory>
#include <vector>

#include "map/block_events.h"

struct local_blockst {
    // Map coordinates of the block's first tile (x and y are multiples of 16).
    int16_t x = 0;
    int16_t y = 0;
    int16_t z = 0;
    int16_t tiletype[16][16] = {};
    // Low three bits the liquid depth, bits 10-13 the geological layer,
    // bits 17-20 the region offset number, bit 21 magma.
    uint32_t designation[16][16] = {};
    // Low three bits the building occupancy class.
    uint32_t occupancy[16][16] = {};
    uint16_t temperature[16][16] = {};
    // World-square offsets that designation bits 17-20 select: code mod 3
    // moves x (0 west, 2 east), code / 3 moves y (0 north, 2 south).
    uint8_t region_offset[9] = {};
    // Per-tile events: spoor (made when first left) and material spatter.
    std::unique_ptr<block_square_event_spoorst> spoor;
    std::vector<std::unique_ptr<block_square_event_material_spatterst>> material_spatter;

    // The world square that holds tile (tx, ty) of this block (0-15 each),
    // clamped to the world.
    void get_region_coords(int16_t &square_x, int16_t &square_y, int16_t tx, int16_t ty) const;
};

// One block column: the same 16 x 16 tiles over every z level.
struct local_columnst {
    int16_t x = 0;
    int16_t y = 0;
    // The world z level that the below-column test compares tiles against.
    int16_t column_level = 0;
};
