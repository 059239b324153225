#include "buildings/building.h"
#include "buildings/building_barrier.h"
#include "buildings/building_machine.h"
#include "buildings/building_map_standins.h"
#include "buildings/building_traits.h"
#include "map/map_block.h"
#include "map/tile_lookups.h"

namespace {

constexpr uint32_t building_footprint_code_mask = 7;

local_blockst *building_footprint_block(int32_t x, int32_t y, int32_t z) {
    if (x < INT16_MIN || x > INT16_MAX || y < INT16_MIN || y > INT16_MAX || z < INT16_MIN || z > INT16_MAX)
        return nullptr;
    return get_map_block(static_cast<int16_t>(x), static_cast<int16_t>(y), static_cast<int16_t>(z));
}

} // namespace

bool building_map_changed_flag = false;

void set_tile_building_occupancy(int32_t x, int32_t y, int32_t z, int32_t code) {
    if (local_blockst *block = building_footprint_block(x, y, z)) {
        uint32_t &word = block->occupancy[map_tile_index(x, y)];
        word = (word & ~building_footprint_code_mask) | (static_cast<uint32_t>(code) & building_footprint_code_mask);
    }
    if (code != 6)
        map_refresh_neighbour_tiles(x, y, z);
}

void set_tile_occupancy_bits(int32_t x, int32_t y, int32_t z, uint32_t bits) {
    if (local_blockst *block = building_footprint_block(x, y, z))
        block->occupancy[map_tile_index(x, y)] |= bits;
}

void map_refresh_neighbour_tiles(int32_t, int32_t, int32_t) {}

// ---------------------------------------------------------------- base

void buildingst::shift_position(int16_t dx, int16_t dy, int16_t dz) {
    if (x1 != -30000) {
        x1 += dx;
        x2 += dx;
        centre_x += dx;
        y1 += dy;
        y2 += dy;
        centre_y += dy;
    }
    z += dz;
    if (room_x != -30000) {
        room_x += dx;
        room_y += dy;
    }
}

void buildingst::set_tile_occupancy(int32_t x, int32_t y) {
    const int32_t code = is_blocking_tile(x - x1, y - y1) ? get_solid_occupancy() : get_open_occupancy();
    set_tile_building_occupancy(x, y, z, code);
}

void buildingst::refresh_tile_occupancy(int32_t x, int32_t y) {
    set_tile_occupancy(x, y);
}

bool buildingst::is_blocking_tile(int32_t dx, int32_t dy) const {
    return building_type_blocks_tile(get_type(), get_subtype(), get_custom_type(), dx, dy, x1, y1, z);
}

void buildingst::get_extents(building_extentsst &out) const {
    out.x1 = static_cast<int16_t>(x1);
    out.x2 = static_cast<int16_t>(x2);
    out.y1 = static_cast<int16_t>(y1);
    out.y2 = static_cast<int16_t>(y2);
}

// ---------------------------------------------------------------- classes

void building_gate_tilest::set_tile_occupancy(int32_t x, int32_t y) {
    const bool closed = (gate_flags & gate_flag_closed) != 0;
    set_tile_building_occupancy(x, y, z, closed ? get_solid_occupancy() : get_open_occupancy());
}

void building_bridgest::refresh_tile_occupancy(int32_t x, int32_t y) {
    if (is_blocking_tile(x - x1, y - y1)) {
        set_tile_building_occupancy(x, y, z, get_solid_occupancy());
    } else if ((bridge_flags & bridge_flag_raised) != 0) {
        if (local_blockst *block = building_footprint_block(x, y, z))
            block->occupancy[map_tile_index(x, y)] &= ~building_footprint_code_mask;
        set_tile_occupancy_bits(x, y, z, 2);
        map_refresh_neighbour_tiles(x, y, z);
    } else {
        set_tile_building_occupancy(x, y, z, get_open_occupancy());
    }
}

bool building_bridgest::is_blocking_tile(int32_t dx, int32_t dy) const {
    if ((bridge_flags & bridge_flag_raised) == 0)
        return false;
    switch (direction) {
    case 0:
        return dx == 0;
    case 1:
        return int64_t{dx} == int64_t{x2} - x1;
    case 2:
        return dy == 0;
    case 3:
        return int64_t{dy} == int64_t{y2} - y1;
    default:
        return false; // retracting
    }
}

bool building_screw_pumpst::is_blocking_tile(int32_t dx, int32_t dy) const {
    switch (direction) {
    case 0:
        return dx == 0 && dy == 1;
    case 1:
    case 2:
        return dx == 0 && dy == 0;
    case 3:
        return dx == 1 && dy == 0;
    default:
        return false;
    }
}
