#include "map/room_flood.h"

#include "buildings/building.h"
#include "buildings/building_handler.h"
#include "colony/colony_state.h"
#include "core/logs.h"
#include "map/map_block.h"
#include "map/map_scratch.h"
#include "map/tile_lookups.h"
#include "map/tile_tests.h"
#include "platform/screen_stack.h"
#include "world/world.h"

int16_t room_flood_radius = 3;
int16_t room_flood_level = 0;
std::vector<int16_t> room_flood_x;
std::vector<int16_t> room_flood_y;

namespace {

constexpr uint32_t room_flood_outside = 0x10000;

bool room_flood_furniture(int32_t type) {
    return type == 0 || type == 1 || type == 2 || type == 3 || type == 7 || type == 23 || type == 45;
}

} // namespace

bool worldst::room_flood_accepts(int16_t x, int16_t y, int16_t z, const buildingst &building) const {
    if (x < 0 || y < 0 || z < 0 || x >= loaded_map.map_size[0] || y >= loaded_map.map_size[1] ||
        z >= loaded_map.map_size[2])
        return false;
    const auto designation = static_cast<uint32_t>(get_tile_designation(x, y, z));
    const bool colony = game_mode == 0;
    if (colony && (designation & designation_hidden))
        return false;
    if (building.covers_tile(x, y, z, false))
        return true;
    if (get_tile_building_occupancy(x, y, z) != 0)
        for (buildingst *door : buildings->lists[building_list::doors])
            if (door->z == z && x >= door->x1 && x <= door->x2 && y >= door->y1 && y <= door->y2)
                return (building_door_flags(*door) & 0x2) != 0;
    if (colony && room_flood_furniture(building.get_type()) && (designation & room_flood_outside))
        return false;
    return is_walkable_tile_at(x, y, z);
}

void worldst::size_room(const buildingst &building) {
    room_flood_x.clear();
    room_flood_y.clear();
    room_flood_level = static_cast<int16_t>(building.z);
    const auto z = static_cast<int16_t>(building.z);
    const int32_t radius = room_flood_radius;
    const int32_t counter = map_take_stamp(map_stamp_step_fill, 1);
    map_scratch_get().note_mark(counter + (radius > 0 ? radius : 0));

    const auto x0 = static_cast<int16_t>(building.x1), y0 = static_cast<int16_t>(building.y1);
    local_blockst *start = map_block_at_tile(x0, y0, z);
    if (start != nullptr)
        start->flood_mark[map_tile_index(x0, y0)] = counter;
    room_flood_x.push_back(x0);
    room_flood_y.push_back(y0);
    if (radius <= 0)
        return;

    map_fill_guard guard(0x3, true);
    map_scratchst &scratch = map_scratch_get();
    map_coordst *queue = scratch.slot(0), *next = scratch.slot(1);
    int32_t queued = 0, next_count = 0;
    queue[queued++] = map_coordst{x0, y0, z};
    const bool keep_border = building.get_type() != building_type::civzone || colony_state.zone_setting != 2;

    for (int32_t level = 1; level <= radius && queued > 0; ++level) {
        next_count = 0;
        for (int32_t q = 0; q < queued && next_count < map_flood_slot_entries; ++q) {
            const map_coordst at = queue[q];
            for (int32_t dx = -1; dx <= 1; ++dx)
                for (int32_t dy = -1; dy <= 1; ++dy) {
                    const int32_t x = at.x + dx, y = at.y + dy;
                    local_blockst *b = map_block_at_tile(x, y, z);
                    if (b == nullptr)
                        continue;
                    int32_t &mark = b->flood_mark[map_tile_index(x, y)];
                    if (mark >= counter)
                        continue;
                    const auto sx = static_cast<int16_t>(x), sy = static_cast<int16_t>(y);
                    const bool accepted = room_flood_accepts(sx, sy, z, building);
                    const bool walkable = local_blockst_is_walkable_tile(*b, sx & 15, sy & 15);
                    if (!accepted && (walkable || !keep_border))
                        continue;
                    mark = counter + level;
                    room_flood_x.push_back(sx);
                    room_flood_y.push_back(sy);
                    if (accepted && next_count < map_flood_slot_entries)
                        next[next_count++] = map_coordst{sx, sy, z};
                }
            if (next_count == map_flood_slot_entries)
                errorlog("Sizing Flow... Overflow");
        }
        std::swap(queue, next);
        queued = next_count;
    }
}
