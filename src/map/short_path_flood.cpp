#include "map/short_path_flood.h"

#include <algorithm>

#include "buildings/building_map_queries.h"
#include "core/logs.h"
#include "map/map_block.h"
#include "map/map_scratch.h"
#include "map/tile_lookups.h"
#include "map/tile_tests.h"
#include "world/world.h"

namespace {

// Move direction codes by (dx + 1) * 3 + (dy + 1).
constexpr uint16_t short_flood_move_codes[9] = {5, 4, 7, 0, 0, 1, 3, 2, 6};
// Flood direction codes by (dx + 1) * 3 + (dy + 1).
constexpr uint16_t short_flood_direction_codes[9] = {5, 4, 7, 10, 0, 1, 3, 2, 6};

int32_t short_flood_sign(int32_t v) {
    return (v > 0) - (v < 0);
}

// The liquid entry test on a found block (tile open or one of 369-376, no
// wall-like building, no closed door).
bool short_flood_liquid_enters(const local_blockst &b, int32_t k, int16_t x, int16_t y, int16_t z) {
    const int16_t t = b.tiletype[k];
    if (!((t >= 369 && t <= 376) || tiletype_is_open(t)))
        return false;
    const uint32_t cls = b.occupancy[k] & 7;
    if (cls == 6)
        return false;
    return cls != 7 || !building_list_has_centre_at(building_list::doors, x, y, z);
}

// Tests (a) to (c) of a square the flood reaches at this level.
bool short_flood_takes(const local_blockst &b, int32_t k, int16_t x, int16_t y, int16_t z, int32_t stamp,
                       int32_t level) {
    if (b.flood_mark[k] >= stamp)
        return false;
    const uint16_t flow = b.liquid_flow[k];
    const int32_t distance = flow >> flow_distance_shift;
    const uint16_t code = static_cast<uint16_t>((flow & flow_direction_mask) >> flow_direction_shift);
    if (distance != flow_distance_far && distance < level && code != 0)
        return false;
    return short_flood_liquid_enters(b, k, x, y, z);
}

void short_flood_write(local_blockst &b, int32_t k, int32_t stamp, int32_t level, uint16_t code) {
    b.flood_mark[k] = stamp;
    b.liquid_flow[k] = static_cast<uint16_t>((b.liquid_flow[k] & 0x3F) |
                                             (code << flow_direction_shift) | (level << flow_distance_shift));
}

} // namespace

uint16_t flow_direction_code(int32_t dx, int32_t dy) {
    return short_flood_direction_codes[(short_flood_sign(dx) + 1) * 3 + short_flood_sign(dy) + 1];
}

void short_path_flood_age_sources() {
    worldst &w = world;
    for (size_t i = w.recent_flood_ticks.size(); i-- > 0;)
        if (--w.recent_flood_ticks[i] <= 0) {
            const auto at = static_cast<std::ptrdiff_t>(i);
            w.recent_flood_x.erase(w.recent_flood_x.begin() + at);
            w.recent_flood_y.erase(w.recent_flood_y.begin() + at);
            w.recent_flood_z.erase(w.recent_flood_z.begin() + at);
            w.recent_flood_ticks.erase(w.recent_flood_ticks.begin() + at);
        }
}

void worldst::short_path_flood(int16_t x, int16_t y, int16_t z) {
    const size_t sources = std::min({recent_flood_x.size(), recent_flood_y.size(), recent_flood_z.size(),
                                     recent_flood_ticks.size()});
    for (size_t i = sources; i-- > 0;)
        if (recent_flood_x[i] == x && recent_flood_y[i] == y && recent_flood_z[i] == z)
            return;

    {
        map_fill_guard guard(0x3, true);
        const int32_t stamp = map_take_stamp(map_stamp_step_fill, 1);
        map_scratchst &scratch = map_scratch_get();
        map_coordst *current = scratch.slot(0);
        map_coordst *next = scratch.slot(1);
        int32_t current_count = 0;
        if (local_blockst *b = map_block_at_tile(x, y, z)) {
            short_flood_write(*b, map_tile_index(x, y), stamp, 0, flow_direction_source);
            current[current_count++] = {x, y, z};
        }
        for (int32_t level = 1; current_count > 0; ++level) {
            const int32_t distance = std::min(level, flow_distance_far);
            int32_t next_count = 0;
            for (int32_t i = 0; i < current_count && next_count < map_flood_slot_entries; ++i) {
                const map_coordst e = current[i];
                for (int32_t dx = -1; dx <= 1; ++dx)
                    for (int32_t dy = -1; dy <= 1; ++dy) {
                        if ((dx == 0 && dy == 0) || next_count >= map_flood_slot_entries)
                            continue;
                        const int16_t nx = static_cast<int16_t>(e.x + dx), ny = static_cast<int16_t>(e.y + dy);
                        local_blockst *b = map_block_at_tile(nx, ny, e.z);
                        if (!b)
                            continue;
                        const int32_t k = map_tile_index(nx, ny);
                        if (!short_flood_takes(*b, k, nx, ny, e.z, stamp, distance))
                            continue;
                        short_flood_write(*b, k, stamp, distance, flow_direction_code(-dx, -dy));
                        next[next_count++] = {nx, ny, e.z};
                    }
                if (next_count == map_flood_slot_entries)
                    errorlog("Short Pathing Flood Overflow");
            }
            // One try upward, from the level's last square only.
            const map_coordst last = current[current_count - 1];
            const int16_t uz = static_cast<int16_t>(last.z + 1);
            if (local_blockst *up = map_block_at_tile(last.x, last.y, uz); up && next_count < map_flood_slot_entries) {
                const int32_t k = map_tile_index(last.x, last.y);
                if (short_flood_takes(*up, k, last.x, last.y, uz, stamp, distance) &&
                    local_blockst_can_hold_at(*up, last.x, last.y, true, true, false, false, 0)) {
                    short_flood_write(*up, k, stamp, distance, flow_direction_down);
                    next[next_count++] = {last.x, last.y, uz};
                }
            }
            std::swap(current, next);
            current_count = next_count;
        }
    }

    recent_flood_x.push_back(x);
    recent_flood_y.push_back(y);
    recent_flood_z.push_back(z);
    recent_flood_ticks.push_back(short_path_flood_source_ticks);
    if (recent_flood_x.size() > short_path_flood_source_limit) {
        recent_flood_x.erase(recent_flood_x.begin());
        recent_flood_y.erase(recent_flood_y.begin());
        recent_flood_z.erase(recent_flood_z.begin());
        recent_flood_ticks.erase(recent_flood_ticks.begin());
    }
}

void worldst::mark_flow_between(int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t z) {
    const int32_t dx = short_flood_sign(x2 - x1), dy = short_flood_sign(y2 - y1);
    const uint16_t code = short_flood_move_codes[(dx + 1) * 3 + dy + 1];
    const int16_t xs[2] = {x1, x2}, ys[2] = {y1, y2};
    for (int32_t i = 0; i < 2; ++i)
        if (local_blockst *b = map_block_at_tile(xs[i], ys[i], z)) {
            uint16_t &flow = b->liquid_flow[map_tile_index(xs[i], ys[i])];
            flow = static_cast<uint16_t>((flow & ~(flow_move_mask | flow_countdown_mask)) |
                                         (code << flow_move_shift) | flow_countdown_mask);
        }
}

void worldst::get_flow_direction(int16_t x, int16_t y, int16_t z, int16_t &dx, int16_t &dy, int16_t &dz) const {
    dx = dy = dz = 0;
    const local_blockst *b = map_block_at_tile(x, y, z);
    const int32_t k = map_tile_index(x, y);
    const uint16_t flow = b ? b->liquid_flow[k] : 0;
    static constexpr int16_t move_dx[8] = {0, 0, 1, 1, -1, -1, 1, -1};
    static constexpr int16_t move_dy[8] = {-1, 1, 0, -1, 0, -1, 1, 1};
    if ((flow & flow_countdown_mask) != 0) {
        const int32_t code = (flow & flow_move_mask) >> flow_move_shift;
        dx = move_dx[code];
        dy = move_dy[code];
        return;
    }
    if (!b)
        return;
    if ((b->designation[k] & designation_liquid_depth) <= 1) {
        if (!can_hold_at(x, y, z, false, true, false, false, 0))
            return;
        const local_blockst *below = map_block_at_tile(x, y, z - 1);
        if (!below || (below->designation[k] & designation_liquid_depth) != 7)
            return;
    }
    static constexpr int16_t flood_dx[11] = {0, 0, 1, 1, -1, -1, 1, -1, 0, 0, 0};
    static constexpr int16_t flood_dy[11] = {0, 1, 0, -1, 0, -1, 1, 1, 0, 0, -1};
    const int32_t code = (flow & flow_direction_mask) >> flow_direction_shift;
    if (code == flow_direction_down)
        dz = -1;
    else if (code < 11) {
        dx = flood_dx[code];
        dy = flood_dy[code];
    }
}
