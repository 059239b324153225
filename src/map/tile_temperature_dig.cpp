#include "map/tile_temperature.h"

#include <vector>

#include "buildings/building.h"
#include "buildings/building_handler.h"
#include "core/announcements.h"
#include "core/natural_floor.h"
#include "items/item.h"
#include "map/block_events.h"
#include "map/cave_in.h"
#include "map/cave_in_standins.h"
#include "map/map_block.h"
#include "map/map_connectivity.h"
#include "map/map_object.h"
#include "map/square_placement.h"
#include "map/tile_lookups.h"
#include "map/tile_tests.h"
#include "platform/screen_stack.h"
#include "world/world.h"

namespace {

constexpr uint32_t dig_designation_bits = 0x70;

void dig_remove(local_blockst &block, int32_t k) {
    block.designation[k] &= ~dig_designation_bits;
    if (map_changed_seam)
        map_changed_seam();
}

void dig_announce(int16_t type, const char *text, int16_t x, int16_t y, int16_t z) {
    announcement_paramsst params;
    params.type = type;
    params.color = 6;
    params.bright = true;
    params.duration = 5000;
    params.pos_x = x;
    params.pos_y = y;
    params.pos_z = z;
    add_announcement(world.announcements, text, params);
}

} // namespace

void local_blockst_check_dig_designation(local_blockst &block, int16_t x, int16_t y, bool check) {
    if (game_mode != 0)
        return;
    const int32_t k = map_tile_index(x, y);
    const int16_t mx = static_cast<int16_t>(block.x + (x & 15)), my = static_cast<int16_t>(block.y + (y & 15));
    const int16_t mz = block.z;
    const int32_t kind = static_cast<int32_t>((block.designation[k] >> 4) & 7);
    const int16_t t = block.tiletype[k];
    if (kind == 1 && (tiletype_is_tree_trunk(t) || t == 34))
        return;
    if (check) {
        if (block.temperature[k] < 10075) {
            if (kind != 0 && tile_is_damp(mx, my, mz)) {
                dig_announce(static_cast<int16_t>(announcement_type::DIG_CANCEL_DAMP),
                             "Digging designation cancelled: damp stone located.", mx, my, mz);
                dig_remove(block, k);
                return;
            }
        } else if (kind != 0) {
            dig_announce(static_cast<int16_t>(announcement_type::DIG_CANCEL_WARM),
                         "Digging designation cancelled: warm stone located.", mx, my, mz);
            dig_remove(block, k);
            return;
        }
    }
    const int32_t depth = loaded_map.map_size[2];
    bool stays = false;
    switch (kind) {
    case 1:
        stays = world.square_is_diggable(mx, my, mz, false, true) || world.square_is_diggable(mx, my, mz, true, false);
        break;
    case 2:
        stays = world.square_is_diggable(mx, my, mz, true, false) && mz > 0 && mz < depth - 1;
        break;
    case 3:
        stays = check_construction_square(mx, my, mz, true) == 0 && mz > 0;
        break;
    case 5:
        stays = check_construction_square(mx, my, mz, true) == 0 && mz > 0 && !tiletype_is_down_stair(t);
        break;
    case 4:
    case 6:
        stays = world.square_is_diggable(mx, my, mz, true, false) && mz < depth - 1;
        break;
    default:
        break;
    }
    if (!stays)
        dig_remove(block, k);
}
