#include "map/burrow_helpers.h"

#include <algorithm>
#include <memory>

#include "core/random.h"
#include "map/map_block.h"
#include "map/map_connectivity.h"
#include "map/map_records_standin.h"
#include "map/tile_lookups.h"
#include "platform/init_options.h"
#include "platform/platform_os.h"
#include "platform/screen_stack.h"
#include "units/unit.h"
#include "world/world.h"

colony_view_statest colony_view_state;
interface_recenter_statest interface_recenter_state;

bool worldst::square_in_burrow(int32_t burrow_id, int16_t x, int16_t y, int16_t z) const {
    const local_blockst *block = map_block_at_tile(x, y, z);
    if (block == nullptr)
        return false;
    for (const auto &mask : block->burrow_masks)
        if (mask && mask->burrow_id == burrow_id)
            return (mask->rows[static_cast<size_t>(y & 15)] >> (x & 15) & 1) != 0;
    return false;
}

bool unitst::can_reach_square(int16_t x, int16_t y, int16_t z, int32_t flag) const {
    (void)flag;
    const int32_t mine = get_tile_walkable_group(pos_x, pos_y, pos_z);
    return mine != 0 && mine == get_tile_walkable_group(x, y, z);
}

bool pick_random_burrow_tile(const burrowst &burrow, const unitst &unit, int16_t &out_x, int16_t &out_y,
                             int16_t &out_z) {
    const size_t n = burrow.block_x.size();
    // The three lists go together; a shorter one limits what can be drawn from.
    if (n == 0 || burrow.block_y.size() < n || burrow.block_z.size() < n)
        return false;
    for (int32_t attempt = 0; attempt < 10; ++attempt) {
        size_t index = 0;
        if (n > 1)
            index = (random_next() % 2147483647u) / (2147483647u / static_cast<uint32_t>(n) + 1);
        const int64_t bx = burrow.block_x[index] - int64_t{3} * loaded_map.map_origin[0];
        const int64_t by = burrow.block_y[index] - int64_t{3} * loaded_map.map_origin[1];
        const int64_t x = bx * 16 + ((random_next() % 2147483647u) >> 27);
        const int64_t y = by * 16 + ((random_next() % 2147483647u) >> 27);
        const int64_t z = int64_t{burrow.block_z[index]} - loaded_map.map_origin[2];
        // Squares that do not fit the map's coordinates are off the map.
        if (x < 0 || y < 0 || z < 0 || x > INT16_MAX || y > INT16_MAX || z > INT16_MAX)
            continue;
        const auto sx = static_cast<int16_t>(x), sy = static_cast<int16_t>(y), sz = static_cast<int16_t>(z);
        if (!world.square_in_burrow(burrow.id, sx, sy, sz) || !unit.can_reach_square(sx, sy, sz, 1) ||
            unit.chain_blocks_move(sx, sy, sz) ||
            !world.is_square_passable(sx, sy, sz, true, unit.get_movement_mask(0, 0)))
            continue;
        out_x = sx;
        out_y = sy;
        out_z = sz;
        return true;
    }
    return false;
}

int32_t random_below_six() {
    return static_cast<int32_t>((random_next() % 2147483647u) / 357913942u);
}

void clamp_map_view(int32_t mode) {
    colony_view_statest &v = colony_view_state;
    if (mode == 1 && v.cursor_x != -30000) {
        const int32_t w = std::max(1, v.view_width), h = std::max(1, v.view_height);
        // Steps of 10 towards the cursor; bounded so that any start ends.
        for (int32_t steps = 0; steps < 10000 && v.cursor_x < v.view_x; ++steps)
            v.view_x -= 10;
        for (int32_t steps = 0; steps < 10000 && v.cursor_x >= v.view_x + w; ++steps)
            v.view_x += 10;
        for (int32_t steps = 0; steps < 10000 && v.cursor_y < v.view_y; ++steps)
            v.view_y -= 10;
        for (int32_t steps = 0; steps < 10000 && v.cursor_y >= v.view_y + h; ++steps)
            v.view_y += 10;
        v.view_z = v.cursor_z;
    }
    v.view_x = std::max(0, std::min(v.view_x, loaded_map.map_size[0] - std::max(1, v.view_width)));
    v.view_y = std::max(0, std::min(v.view_y, loaded_map.map_size[1] - std::max(1, v.view_height)));
    v.view_z = std::max(0, std::min(v.view_z, loaded_map.map_size[2] - 1));
}

void recenter_colony_view(int16_t x, int16_t y, int16_t z, uint8_t pause) {
    if (game_mode != 0)
        return;
    colony_view_statest &v = colony_view_state;
    v.selection[0] = v.selection[1] = -1;
    v.side_menu_mode = 0;
    v.mark_x[0] = v.mark_x[1] = -30000;
    if (pause != 0)
        v.paused = 1;
    if (x != -30000) {
        v.cursor_x = x;
        v.cursor_y = y;
        v.cursor_z = z;
        clamp_map_view(1);
        v.cursor_x = -30000;
        colony_refresh_flags[0] = colony_refresh_flags[1] = 1;
    }
    if (init_txt_options.recenter_shutdown_ms > 0) {
        interface_recenter_state.last_recenter_tick = platform_tick_count();
        interface_recenter_state.hold_back_ms = init_txt_options.recenter_shutdown_ms;
    }
}

viewscreen_overallstatusst *open_overall_status_screen() {
    auto screen = std::make_unique<viewscreen_overallstatusst>();
    screen_stack_add(screen.get(), SCREEN_ADD_TOP);
    return screen.release();
}
