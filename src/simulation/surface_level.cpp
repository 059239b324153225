#include "map/map_block.h"
#include "map/square_update.h"
#include "map/tile_lookups.h"
#include "world/world.h"

// Stand-in: the flags are not read; the world tick code gives them their meaning.
int16_t worldst::find_surface_level(int16_t x, int16_t y, uint32_t mask, uint32_t) const {
    constexpr uint32_t surface = designation_lit | designation_outside;
    for (int32_t z = 0; z < loaded_map.map_size[2]; ++z) {
        const local_blockst *block = map_block_at_tile(x, y, static_cast<int16_t>(z));
        if (block == nullptr)
            continue;
        if ((block->designation[map_tile_index(x, y)] & surface) != surface)
            continue;
        if (is_square_passable(x, y, static_cast<int16_t>(z), false, mask))
            return static_cast<int16_t>(z);
    }
    return -30000;
}
