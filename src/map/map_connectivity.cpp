#include "map/map_connectivity.h"

#include <array>
#include <utility>

#include "core/logs.h"
#include "map/map_block.h"
#include "map/map_scratch.h"
#include "map/passability.h"
#include "map/tile_lookups.h"
#include "map/tile_tests.h"
#include "world/world.h"

namespace {

// The block that holds a map square, null outside the map.
inline local_blockst *connectivity_block(int32_t x, int32_t y, int32_t z) {
    return map_block_at_tile(x, y, z);
}

struct connectivity_liquid {
    int16_t tiletype;
    int32_t magma;
    uint8_t depth;
};

inline connectivity_liquid connectivity_read(const local_blockst &block, int32_t k) {
    const uint32_t d = block.designation[k];
    return {block.tiletype[k], static_cast<int32_t>(d & designation_magma),
            static_cast<uint8_t>(d & designation_liquid_depth)};
}

inline bool connectivity_step(const map_coordst &from, int32_t tx, int32_t ty, int32_t tz,
                              const connectivity_liquid &liquid) {
    return world.can_move_between_squares(from.x, from.y, from.z, static_cast<int16_t>(tx), static_cast<int16_t>(ty),
                                          static_cast<int16_t>(tz), movement_mask_walker, false, true, liquid.tiletype,
                                          liquid.magma, liquid.depth);
}

// The blocks of the square's own column one level below, on and above it,
// and whether all 26 neighbours lie in that column (the square is not on its
// block's edge): the fills then find every neighbour's block without the grid.
struct connectivity_column {
    local_blockst *levels[3];
    bool interior;

    connectivity_column(int32_t x, int32_t y, int32_t z, local_blockst *own) {
        levels[0] = map_block_at_tile(x, y, z - 1);
        levels[1] = own;
        levels[2] = map_block_at_tile(x, y, z + 1);
        interior = static_cast<uint32_t>((x & 15) - 1) < 14u && static_cast<uint32_t>((y & 15) - 1) < 14u;
    }
    local_blockst *neighbour(int32_t nx, int32_t ny, int32_t nz, int32_t dz) const {
        return interior ? levels[dz + 1] : map_block_at_tile(nx, ny, nz);
    }
};

// The 26 neighbours in the order the fills visit them: x, then y, then the
// level, each from -1 to 1.
struct connectivity_offsetst {
    int8_t dx, dy, dz;
};
constexpr std::array<connectivity_offsetst, 26> connectivity_offsets = [] {
    std::array<connectivity_offsetst, 26> out{};
    size_t n = 0;
    for (int8_t dx = -1; dx <= 1; ++dx)
        for (int8_t dy = -1; dy <= 1; ++dy)
            for (int8_t dz = -1; dz <= 1; ++dz)
                if (dx || dy || dz)
                    out[n++] = {dx, dy, dz};
    return out;
}();

// Calls visit(neighbour block, x, y, z, entry) for each neighbour of the
// square in a loaded block, in the order above, while fewer than the slot's
// entries are listed; answers the new count. visit answers whether it listed
// the square at the entry it was given.
template <class Visit>
inline int32_t connectivity_visit_neighbours(const map_coordst &at, local_blockst *at_block, int32_t added,
                                             Visit visit) {
    const connectivity_column column(at.x, at.y, at.z, at_block);
    // With room for every neighbour the count need not be watched.
    const bool room = added <= map_flood_slot_entries - static_cast<int32_t>(connectivity_offsets.size());
    for (const connectivity_offsetst &o : connectivity_offsets) {
        if (!room && added >= map_flood_slot_entries)
            break;
        const int32_t nx = at.x + o.dx, ny = at.y + o.dy, nz = at.z + o.dz;
        local_blockst *nb = column.neighbour(nx, ny, nz, o.dz);
        if (nb && visit(*nb, nx, ny, nz, added))
            ++added;
    }
    return added;
}

} // namespace

void map_connectivity_recompute() {
    map_fill_guard guard(0x3, true);
    map_scratchst &scratch = map_scratch_get();
    world.connectivity_dirty = false;
    const int32_t e = map_take_stamp(map_stamp_step_connectivity, map_stamp_restart_connectivity, 2);
    const int32_t unmarked = e - 2;

    for (auto &block : world.blocks) {
        if (!block)
            continue;
        for (int32_t k = 0; k < map_block_tiles; ++k)
            if (local_blockst_is_walkable_tile(*block, static_cast<int16_t>(k >> 4), static_cast<int16_t>(k & 15)))
                block->flood_mark[k] = unmarked;
    }

    map_coordst *current = scratch.slot(0);
    map_coordst *next = scratch.slot(1);
    int32_t label = e;
    size_t seed_block = world.blocks.size();
    int32_t seed_tile = 0;
    // The next unmarked walkable square, from the remembered block towards the first.
    auto find_seed = [&](map_coordst &seed) {
        while (seed_block > 0) {
            local_blockst *block = world.blocks[seed_block - 1].get();
            if (block)
                for (; seed_tile < map_block_tiles; ++seed_tile)
                    if (block->flood_mark[seed_tile] == unmarked) {
                        seed = {static_cast<int16_t>(block->x + (seed_tile >> 4)),
                                static_cast<int16_t>(block->y + (seed_tile & 15)), block->z};
                        block->flood_mark[seed_tile] = label;
                        return true;
                    }
            --seed_block;
            seed_tile = 0;
        }
        return false;
    };

    int32_t count = 0;
    if (find_seed(current[0]))
        count = 1;
    for (;;) {
        while (count > 0) {
            int32_t added = 0;
            for (int32_t i = 0; i < count; ++i) {
                const map_coordst &at = current[i];
                local_blockst *at_block = connectivity_block(at.x, at.y, at.z);
                if (!at_block)
                    continue;
                const connectivity_liquid liquid = connectivity_read(*at_block, map_tile_index(at.x, at.y));
                added = connectivity_visit_neighbours(
                    at, at_block, added, [&](local_blockst &nb, int32_t nx, int32_t ny, int32_t nz, int32_t entry) {
                        int32_t &mark = nb.flood_mark[map_tile_index(nx, ny)];
                        if (mark != unmarked || !connectivity_step(at, nx, ny, nz, liquid))
                            return false;
                        mark = label;
                        next[entry] = {static_cast<int16_t>(nx), static_cast<int16_t>(ny), static_cast<int16_t>(nz)};
                        return true;
                    });
                if (added == map_flood_slot_entries) {
                    errorlog("Connectivity Placement Overflow");
                    break;
                }
            }
            std::swap(current, next);
            count = added;
        }
        ++label;
        if (!find_seed(current[0]))
            break;
        count = 1;
    }

    for (auto it = world.blocks.rbegin(); it != world.blocks.rend(); ++it) {
        local_blockst *block = it->get();
        if (!block)
            continue;
        for (int32_t k = 0; k < map_block_tiles; ++k) {
            const int32_t mark = block->flood_mark[k];
            block->walkable_group[k] = mark >= e ? mark - e + 1 : 0;
        }
    }
    const int32_t groups = label - e;
    if (groups + 2 >= map_walkable_group_limit)
        errorlog("Connected Component Overflow");
    world.next_walkable_group = groups + 2;
    scratch.note_mark(label);
    // The marks now hold labels: the next fill of any kind clears them first.
    world.flood_counter = 1;
    world.flood_marks_stale = true;
}

void map_connectivity_lazy_check() {
    if (world.connectivity_dirty)
        map_connectivity_recompute();
}

void map_connectivity_update(int16_t x, int16_t y, int16_t z, bool forced) {
    // Dirty groups wait for the recomputation; nothing below makes them dirty
    // before the number is drawn, so the reads need no lazy check of their own.
    if (world.connectivity_dirty)
        return;
    local_blockst *block = connectivity_block(x, y, z);
    if (!block)
        return;
    map_fill_guard guard(0xC, false);
    map_scratchst &scratch = map_scratch_get();
    const map_coordst origin{x, y, z};

    int32_t group = map_walkable_group_limit;
    if (!forced) {
        const connectivity_liquid liquid = connectivity_read(*block, map_tile_index(x, y));
        for (int32_t dx = -1; dx <= 1; ++dx)
            for (int32_t dy = -1; dy <= 1; ++dy)
                for (int32_t dz = -1; dz <= 1; ++dz) {
                    if (!dx && !dy && !dz)
                        continue;
                    const int32_t nx = x + dx, ny = y + dy, nz = z + dz;
                    const local_blockst *nb = connectivity_block(nx, ny, nz);
                    if (!nb)
                        continue;
                    const int32_t g = nb->walkable_group[map_tile_index(nx, ny)];
                    if (g > 0 && g < group && connectivity_step(origin, nx, ny, nz, liquid))
                        group = g;
                }
    }
    if (forced || group == map_walkable_group_limit) {
        group = world.next_walkable_group++;
        if (group >= map_walkable_group_limit) {
            world.connectivity_dirty = true;
            return;
        }
    }

    block->walkable_group[map_tile_index(x, y)] = group;
    map_coordst *current = scratch.slot(2);
    map_coordst *next = scratch.slot(3);
    current[0] = origin;
    int32_t count = 1;
    while (count > 0) {
        int32_t added = 0;
        for (int32_t i = 0; i < count; ++i) {
            const map_coordst &at = current[i];
            local_blockst *at_block = connectivity_block(at.x, at.y, at.z);
            if (!at_block)
                continue;
            const connectivity_liquid liquid = connectivity_read(*at_block, map_tile_index(at.x, at.y));
            added = connectivity_visit_neighbours(
                at, at_block, added, [&](local_blockst &nb, int32_t nx, int32_t ny, int32_t nz, int32_t entry) {
                    int32_t &g = nb.walkable_group[map_tile_index(nx, ny)];
                    if (g <= 0 || g == group || !connectivity_step(at, nx, ny, nz, liquid))
                        return false;
                    g = group;
                    next[entry] = {static_cast<int16_t>(nx), static_cast<int16_t>(ny), static_cast<int16_t>(nz)};
                    return true;
                });
            if (added == map_flood_slot_entries) {
                errorlog("Update Connectivity Placement Overflow");
                break;
            }
        }
        std::swap(current, next);
        count = added;
    }
}

void map_connectivity_update_box(int16_t x1, int16_t x2, int16_t y1, int16_t y2, int16_t z1, int16_t z2) {
    const int32_t fresh = world.next_walkable_group;
    for (int32_t x = x1; x <= x2; ++x)
        for (int32_t y = y1; y <= y2; ++y)
            for (int32_t z = z1; z <= z2; ++z)
                if (local_blockst *b = connectivity_block(x, y, z))
                    b->walkable_group[map_tile_index(x, y)] =
                        local_blockst_is_walkable_tile(*b, static_cast<int16_t>(x), static_cast<int16_t>(y)) ? 1 : 0;
    for (int32_t x = x1; x <= x2; ++x)
        for (int32_t y = y1; y <= y2; ++y)
            for (int32_t z = z1; z <= z2; ++z) {
                map_connectivity_lazy_check();
                const local_blockst *b = connectivity_block(x, y, z);
                if (!b)
                    continue;
                const int32_t g = b->walkable_group[map_tile_index(x, y)];
                if (g > 0 && g < fresh)
                    map_connectivity_update(static_cast<int16_t>(x), static_cast<int16_t>(y), static_cast<int16_t>(z),
                                            true);
            }
}

void map_connectivity_update_around(int16_t x, int16_t y, int16_t z) {
    const int32_t fresh = world.next_walkable_group;
    for (int32_t dx = -1; dx <= 1; ++dx)
        for (int32_t dy = -1; dy <= 1; ++dy)
            for (int32_t dz = -1; dz <= 1; ++dz) {
                map_connectivity_lazy_check();
                const int32_t nx = x + dx, ny = y + dy, nz = z + dz;
                const local_blockst *b = connectivity_block(nx, ny, nz);
                if (!b)
                    continue;
                const int32_t g = b->walkable_group[map_tile_index(nx, ny)];
                if (g > 0 && g < fresh)
                    map_connectivity_update(static_cast<int16_t>(nx), static_cast<int16_t>(ny),
                                            static_cast<int16_t>(nz), true);
            }
}

bool map_has_walkable_ramp_below(int16_t x, int16_t y, int16_t z) {
    for (int32_t dx = -1; dx <= 1; ++dx)
        for (int32_t dy = -1; dy <= 1; ++dy) {
            const local_blockst *b = connectivity_block(x + dx, y + dy, z - 1);
            if (!b)
                continue;
            const int32_t k = map_tile_index(x + dx, y + dy);
            if (b->walkable_group[k] > 0 && tiletype_is_ramp(b->tiletype[k]))
                return true;
        }
    return false;
}

void map_set_walkable_group(int16_t x, int16_t y, int16_t z, int32_t group) {
    if (local_blockst *b = connectivity_block(x, y, z))
        b->walkable_group[map_tile_index(x, y)] = group;
}

int32_t get_tile_walkable_group(int16_t x, int16_t y, int16_t z) {
    map_connectivity_lazy_check();
    const local_blockst *b = connectivity_block(x, y, z);
    return b ? b->walkable_group[map_tile_index(x, y)] : 0;
}
