#include "map/wagon_unit_standins.h"

#include "map/map_block.h"
#include "map/tile_lookups.h"
#include "units/unit.h"
#include "world/world.h"

namespace {

void wagon_standin_clear_bit(int32_t x, int32_t y, int32_t z, uint32_t bit) {
    if (local_blockst *block = map_block_at_tile(x, y, z))
        block->occupancy[map_tile_index(x, y)] &= ~bit;
}

void wagon_standin_set_bit(int32_t x, int32_t y, int32_t z, uint32_t bit) {
    if (local_blockst *block = map_block_at_tile(x, y, z))
        block->occupancy[map_tile_index(x, y)] |= bit;
}

} // namespace

void unit_leave_tile_occupancy(unitst &unit) {
    const bool lying = (unit.flags1 & unit_flag1_lying) != 0;
    const uint32_t bit = lying ? occupancy_unit_lying : occupancy_unit_standing;
    if (unit.flags3 & unit_flag3_wagon) {
        for (int32_t i = unit.pos_x - 1; i <= unit.pos_x + 1; ++i)
            for (int32_t j = unit.pos_y - 1; j <= unit.pos_y + 1; ++j)
                wagon_standin_clear_bit(i, j, unit.pos_z, bit);
        return;
    }
    for (unitst *other : world.active_units) {
        if (other == nullptr || other == &unit || (other->flags1 & unit_flag1_inactive))
            continue;
        if (((other->flags1 & unit_flag1_lying) != 0) != lying)
            continue;
        if (other->is_at_square(unit.pos_x, unit.pos_y, unit.pos_z))
            return;
    }
    wagon_standin_clear_bit(unit.pos_x, unit.pos_y, unit.pos_z, bit);
}

void unit_fall_prone(unitst &unit) {
    unit.flags1 |= unit_flag1_lying;
    wagon_standin_set_bit(unit.pos_x, unit.pos_y, unit.pos_z, occupancy_unit_lying);
}

void unit_mark_area_occupied(unitst &unit) {
    const uint32_t bit = (unit.flags1 & unit_flag1_lying) ? occupancy_unit_lying : occupancy_unit_standing;
    for (int32_t i = unit.pos_x - 1; i <= unit.pos_x + 1; ++i)
        for (int32_t j = unit.pos_y - 1; j <= unit.pos_y + 1; ++j)
            wagon_standin_set_bit(i, j, unit.pos_z, bit);
}

void unit_enter_map(unitst &unit) {
    unit.flags1 &= ~(unit_flag1_waiting_at_edge | unit_flag1_inactive);
}
