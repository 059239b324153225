// Stand-ins for the square operations and the weather that the plant code
// asks of the world; the world tick and the square-update code replace them.

#include "map/map_allocate.h"
#include "map/map_block.h"
#include "map/tile_lookups.h"
#include "world/world.h"

// Stand-in: the world tick keeps no weather yet, so every square is dry.
int8_t worldst::get_weather_at(int16_t x, int16_t y, int16_t z) const {
    (void)x;
    (void)y;
    (void)z;
    return 0;
}

void worldst::add_spatter_at(int16_t x, int16_t y, int16_t z, int16_t mat_type, int32_t mat_index, int16_t mat_state,
                             int32_t amount, bool settle) {
    if (mat_type == -1)
        return;
    local_blockst *block = get_map_block(x, y, z);
    if (!block)
        return;
    if (settle)
        settle_spatter_at(x, y, z);
    map_block_add_material_spatter_wrapping(*block, x, y, mat_type, mat_index, mat_state, amount, true);
}

int32_t worldst::add_item_spatter_at(int16_t x, int16_t y, int16_t z, int16_t item_type, int16_t item_subtype,
                                     int16_t mat_type, int32_t mat_index, int32_t print, int32_t amount) {
    local_blockst *block = get_map_block(x, y, z);
    if (!block)
        return 0;
    return map_block_add_item_spatter(*block, x, y, item_type, item_subtype, mat_type, mat_index, print, amount);
}
