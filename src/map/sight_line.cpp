#include "map/sight_line.h"

#include <cstdlib>

#include "buildings/building_handler.h"
#include "buildings/building_map_queries.h"
#include "map/block_events.h"
#include "map/map_block.h"
#include "map/tile_lookups.h"
#include "world/world.h"

noticed_spoorst noticed_spoor;
std::function<void(int16_t, int16_t, int16_t, int32_t)> sight_line_discovery_hook;

void noticed_spoorst::clear() {
    x.fill(-30000);
    y.fill(-30000);
    z.fill(-30000);
    next = 0;
}

bool noticed_spoorst::contains(int32_t wx, int32_t wy, int32_t wz) const {
    for (int32_t n = 0; n < noticed_spoor_capacity; ++n)
        if (x[static_cast<size_t>(n)] == wx && y[static_cast<size_t>(n)] == wy && z[static_cast<size_t>(n)] == wz)
            return true;
    return false;
}

void noticed_spoorst::add(int32_t wx, int32_t wy, int32_t wz) {
    if (next < 0 || next >= noticed_spoor_capacity)
        next = 0;
    x[static_cast<size_t>(next)] = wx;
    y[static_cast<size_t>(next)] = wy;
    z[static_cast<size_t>(next)] = wz;
    next = (next + 1) % noticed_spoor_capacity;
}

namespace {

constexpr int32_t sight_table_radius = 26;
constexpr int32_t sight_table_side = 2 * sight_table_radius + 1;

bool sight_magma_deep(uint32_t designation) {
    return (designation & designation_magma) && (designation & designation_liquid_depth) == 7;
}

// The marks of a square a line reaches, or of a blocking square beside it.
void sight_mark_square(local_blockst &block, int16_t x, int16_t y, int16_t z, bool in_range) {
    uint32_t &designation = block.designation[map_tile_index(x, y)];
    if (!in_range) {
        designation |= designation_seen_by_line;
        return;
    }
    designation |= designation_seen_by_line | designation_in_sight_range;
    if (designation & designation_hidden) {
        designation &= ~designation_hidden;
        if (sight_line_discovery_hook)
            sight_line_discovery_hook(x, y, z, 1);
    }
}

bool sight_square_blocks(const local_blockst &block, int16_t x, int16_t y, int16_t z, int32_t vision_options) {
    const int32_t k = map_tile_index(x, y);
    const bool tile_blocks = !tiletype_is_open(block.tiletype[k]) ||
                             ((vision_options & vision_magma_blocks) && sight_magma_deep(block.designation[k]));
    switch (block.occupancy[k] & 7) {
    case 6:
        return building_list_has_centre_at(building_list::floodgates, x, y, z) ? tile_blocks : true;
    case 7:
        return building_list_has_centre_at(building_list::doors, x, y, z) ? true : tile_blocks;
    default:
        return tile_blocks;
    }
}

void sight_note_spoor(local_blockst &block, int16_t x, int16_t y, int16_t z, int32_t distance, int16_t range,
                      int32_t tracking) {
    if (range < 1 || !(block.occupancy[map_tile_index(x, y)] & occupancy_spoor))
        return;
    const block_square_event_spoorst *spoor = map_block_find_spoor_at(block, x, y);
    if (spoor == nullptr)
        return;
    const uint16_t word = spoor->tile[static_cast<size_t>(map_tile_index(x, y))].flags;
    if (!(word & spoor_flag_present))
        return;
    int32_t threshold = ((distance + 1) * 20) / range + 10;
    const bool easy = (word & 0x80) != 0, faint = (word & 0x100) != 0;
    if (easy && faint)
        threshold /= 2;
    else if (faint)
        threshold *= 2;
    else if (easy)
        threshold *= 5;
    if (tracking < threshold)
        return;
    const int32_t wx = x + loaded_map.map_origin[0] * 48;
    const int32_t wy = y + loaded_map.map_origin[1] * 48;
    const int32_t wz = z + loaded_map.map_origin[2];
    if (!noticed_spoor.contains(wx, wy, wz))
        noticed_spoor.add(wx, wy, wz);
}

} // namespace

bool worldst::is_square_see_through(int16_t x, int16_t y, int16_t z, int32_t flags) const {
    if (flags & vision_line_only)
        return false;
    const local_blockst *block = map_block_at_tile(x, y, z);
    if (block == nullptr)
        return false;
    const int32_t k = map_tile_index(x, y);
    if (!tiletype_is_open(block->tiletype[k]))
        return false;
    if ((flags & vision_magma_blocks) && sight_magma_deep(block->designation[k]))
        return false;
    switch (block->occupancy[k] & 7) {
    case 6:
        return building_list_has_centre_at(building_list::floodgates, x, y, z);
    case 7:
        return !building_list_has_centre_at(building_list::doors, x, y, z);
    default:
        return true;
    }
}

void worldst::mark_sight_line(int16_t x0, int16_t y0, int16_t z0, int16_t x1, int16_t y1, int16_t z1, int16_t range,
                              int32_t vision_options, int32_t tracking) {
    const int32_t d[3] = {x1 - x0, y1 - y0, z1 - z0};
    const int32_t sign[3] = {d[0] < 0 ? -1 : 1, d[1] < 0 ? -1 : 1, d[2] < 0 ? -1 : 1};
    const int32_t a[3] = {std::abs(d[0]), std::abs(d[1]), std::abs(d[2])};
    int32_t major = 0;
    if (a[2] > a[0] && a[2] > a[1])
        major = 2;
    else if (a[0] < a[1])
        major = 1;
    const int32_t minor1 = major == 0 ? 1 : 0;
    const int32_t minor2 = major == 2 ? 1 : 2;
    const int32_t steps = a[major];
    int32_t error1 = 0, error2 = 0;
    int32_t p[3] = {x0, y0, z0};
    const int32_t width = loaded_map.map_size[0];
    const int32_t height = loaded_map.map_size[1];
    for (int32_t step = 0; step <= steps; ++step) {
        const int16_t x = static_cast<int16_t>(p[0]), y = static_cast<int16_t>(p[1]), z = static_cast<int16_t>(p[2]);
        const int32_t ox = x - x0, oy = y - y0;
        int32_t distance = INT16_MAX;
        if (ox >= -sight_table_radius && ox <= sight_table_radius && oy >= -sight_table_radius &&
            oy <= sight_table_radius)
            distance = sight_distance[static_cast<size_t>((ox + sight_table_radius) * sight_table_side + oy +
                                                          sight_table_radius)];
        const bool in_range = distance <= range;
        local_blockst *block = map_block_at_tile(x, y, z);
        if (block != nullptr)
            sight_mark_square(*block, x, y, z, in_range);
        if (!(vision_options & vision_line_only)) {
            if (in_range && block != nullptr)
                sight_note_spoor(*block, x, y, z, distance, range, tracking);
            // Walls right beside the line show too.
            for (int32_t i = x - 1; i <= x + 1; ++i) {
                for (int32_t j = y - 1; j <= y + 1; ++j) {
                    if (i < 0 || j < 0 || i >= width || j >= height)
                        continue;
                    local_blockst *side = map_block_at_tile(i, j, z);
                    if (side != nullptr &&
                        sight_square_blocks(*side, static_cast<int16_t>(i), static_cast<int16_t>(j), z, vision_options))
                        sight_mark_square(*side, static_cast<int16_t>(i), static_cast<int16_t>(j), z, in_range);
                }
            }
        }
        if (step == steps)
            break;
        error1 += a[minor1];
        if (2 * error1 > steps) {
            error1 -= steps;
            p[minor1] += sign[minor1];
        }
        error2 += a[minor2];
        if (2 * error2 > steps) {
            error2 -= steps;
            p[minor2] += sign[minor2];
        }
        p[major] += sign[major];
        const int16_t nx = static_cast<int16_t>(p[0]), ny = static_cast<int16_t>(p[1]), nz = static_cast<int16_t>(p[2]);
        if (!is_square_see_through(nx, ny, nz, vision_options))
            break;
        if (nz != z && !can_step_between_levels(nx, ny, nz, x, y, z, false, true, false, 0))
            break;
    }
}
