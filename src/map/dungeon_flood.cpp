#include "map/dungeon_flood.h"

#include "core/logs.h"
#include "map/map_block.h"
#include "map/map_scratch.h"
#include "map/square_update.h"
#include "map/tile_lookups.h"
#include "map/tile_values.h"
#include "map/tiletype_shapes.h"
#include "platform/screen_stack.h"
#include "raws/vocabulary/map_rejection_log.h"
#include "world/region.h"
#include "world/world.h"

namespace {

constexpr int16_t dungeon_tile_above_ramp = 1;

struct dungeon_floodst {
    const worldst &w;
    dungeon_flood_resultst &result;
    map_coordst *next;
    int32_t next_count = 0;
    int16_t label = 2;

    bool passable(int16_t x, int16_t y, int16_t z) const { return w.is_square_passable(x, y, z, false, 0); }

    // Queues the square unless it is labelled or the queue is full; the
    // move's message goes to the error log with the last square that fits.
    void reach(int16_t x, int16_t y, int16_t z, const char *overflow) {
        local_blockst *b = map_block_at_tile(x, y, z);
        if (b == nullptr)
            return;
        const int32_t k = map_tile_index(x, y);
        if (b->flood_label[k] != 0 || next_count >= map_flood_slot_entries)
            return;
        b->flood_label[k] = label;
        ++result[static_cast<size_t>(label + 2)];
        if (b->designation[k] & designation_subterranean)
            ++result[1];
        next[next_count++] = map_coordst{x, y, z};
        if (next_count == map_flood_slot_entries)
            errorlog(overflow);
    }

    void visit(const map_coordst &s) {
        const int16_t t = get_tiletype_at(s.x, s.y, s.z);
        for (int16_t dx = -1; dx <= 1; ++dx)
            for (int16_t dy = -1; dy <= 1; ++dy) {
                if (game_mode == 0 && dx != 0 && dy != 0)
                    continue;
                const auto x = static_cast<int16_t>(s.x + dx), y = static_cast<int16_t>(s.y + dy);
                if (dx == 0 && dy == 0) {
                    const auto below = static_cast<int16_t>(s.z - 1), above = static_cast<int16_t>(s.z + 1);
                    const int16_t tb = get_tiletype_at(x, y, below), ta = get_tiletype_at(x, y, above);
                    if ((tiletype_is_down_stair(t) || tiletype_is_up_down_stair(t)) &&
                        (tiletype_is_up_stair(tb) || tiletype_is_up_down_stair(tb)) && passable(x, y, below))
                        reach(x, y, below, "Dungeon Floodfill Overflow 3");
                    if ((tiletype_is_up_stair(t) || tiletype_is_up_down_stair(t)) &&
                        (tiletype_is_down_stair(ta) || tiletype_is_up_down_stair(ta)) && passable(x, y, above))
                        reach(x, y, above, "Dungeon Floodfill Overflow 4");
                    continue;
                }
                if (passable(x, y, s.z) && !tiletype_is_tree_part(get_tiletype_at(x, y, s.z)))
                    reach(x, y, s.z, "Dungeon Flood Fill Overflow 2");
                const auto up = static_cast<int16_t>(s.z + 1), down = static_cast<int16_t>(s.z - 1);
                const int16_t there = get_tiletype_at(x, y, s.z);
                if (tiletype_is_ramp(t) && get_tiletype_at(s.x, s.y, up) == dungeon_tile_above_ramp &&
                    tiletype_is_climbable(there) && passable(x, y, up) &&
                    !tiletype_is_tree_part(get_tiletype_at(x, y, up)))
                    reach(x, y, up, "Dungeon Floodfill Overflow 3");
                if (there == dungeon_tile_above_ramp && tiletype_is_ramp(get_tiletype_at(x, y, down)) &&
                    passable(x, y, down) && !tiletype_is_tree_part(get_tiletype_at(x, y, down)))
                    reach(x, y, down, "Dungeon Floodfill Overflow 3");
            }
    }
};

} // namespace

void worldst::dungeon_flood_fill(const world_sitest *site, dungeon_flood_resultst &result) const {
    if (site == nullptr)
        return;
    int32_t rect[4];
    site_bounds_rect(rect, site, true);
    const int32_t depth = loaded_map.map_size[2];
    for (int32_t x = rect[0]; x <= rect[1]; ++x)
        for (int32_t y = rect[2]; y <= rect[3]; ++y)
            for (int32_t z = 0; z < depth; ++z)
                if (local_blockst *b = map_block_at_tile(x, y, z))
                    b->flood_label[map_tile_index(x, y)] = 0;

    map_fill_guard guard(0x3, false);
    map_scratchst &scratch = map_scratch_get();
    map_coordst *current = scratch.slot(0);
    int32_t current_count = 0;
    auto seed = [&](int32_t x, int32_t y) {
        for (int32_t z = 0; z < depth; ++z) {
            local_blockst *b = map_block_at_tile(x, y, z);
            if (b == nullptr)
                continue;
            const int32_t k = map_tile_index(x, y);
            const uint32_t d = b->designation[k];
            const auto sx = static_cast<int16_t>(x), sy = static_cast<int16_t>(y), sz = static_cast<int16_t>(z);
            if ((d & designation_lit) == 0 || (d & designation_outside) == 0 || b->flood_label[k] != 0 ||
                !is_square_passable(sx, sy, sz, false, 0) || tiletype_is_tree_part(b->tiletype[k]))
                continue;
            if (current_count >= map_flood_slot_entries)
                continue;
            b->flood_label[k] = 1;
            ++result[3];
            if (d & designation_subterranean)
                ++result[1];
            current[current_count++] = map_coordst{sx, sy, sz};
            if (current_count == map_flood_slot_entries)
                errorlog("Dungeon Floodfill Overflow");
        }
    };
    // Each border square once, corners included.
    for (int32_t x = rect[0]; x <= rect[1]; ++x) {
        seed(x, rect[2]);
        if (rect[3] != rect[2])
            seed(x, rect[3]);
    }
    for (int32_t y = rect[2] + 1; y < rect[3]; ++y) {
        seed(rect[0], y);
        if (rect[1] != rect[0])
            seed(rect[1], y);
    }

    dungeon_floodst flood{*this, result, scratch.slot(1)};
    int32_t wave = 0;
    while (current_count > 0) {
        flood.next_count = 0;
        for (int32_t i = 0; i < current_count; ++i)
            flood.visit(current[i]);
        std::swap(current, flood.next);
        current_count = flood.next_count;
        if (++wave == 10) {
            wave = 0;
            if (flood.label < dungeon_flood_label_max)
                ++flood.label;
        }
    }
    int32_t reached = 0;
    for (size_t i = 3; i < result.size(); ++i)
        reached += result[i];
    result[0] = reached;
}
