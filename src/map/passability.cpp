#include "map/passability.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "buildings/building.h"
#include "buildings/building_handler.h"
#include "buildings/building_map_queries.h"
#include "map/map_block.h"
#include "map/tile_lookups.h"
#include "map/tile_tests.h"
#include "map/tiletype_shapes.h"
#include "platform/screen_stack.h"
#include "world/world.h"

namespace {

constexpr int32_t passability_heat_limit = 10200;

bool passability_inside(int32_t x, int32_t y, int32_t z) {
    return x >= 0 && y >= 0 && z >= 0 && x < loaded_map.map_size[0] && y < loaded_map.map_size[1] &&
           z < loaded_map.map_size[2];
}

// The liquid depth of a square, 0 outside the map or without a block.
int32_t passability_depth(int16_t x, int16_t y, int16_t z) {
    const local_blockst *block = map_block_at_tile(x, y, z);
    return block ? static_cast<int32_t>(block->designation[map_tile_index(x, y)] & designation_liquid_depth) : 0;
}

bool passability_plant_material(const buildingst &b) {
    return b.mat_type >= 419 && b.mat_type <= 618;
}

bool passability_door_complete(const buildingst &b) {
    return b.get_build_stage() >= b.get_max_build_stage();
}

// The liquid flags of a square with liquid of the given depth and kind.
uint8_t passability_liquid_flags(const local_blockst &block, int16_t x, int16_t y, int16_t z, uint32_t designation) {
    const int32_t depth = static_cast<int32_t>(designation & designation_liquid_depth);
    if (depth == 0)
        return 0;
    const bool magma = (designation & designation_magma) != 0;
    uint8_t flags = magma ? liquid_flag_magma : liquid_flag_water;
    bool deep = depth == 7;
    if (!deep && local_blockst_can_hold_at(block, x, y, false, false, false, false, 0) &&
        passability_depth(x, y, static_cast<int16_t>(z - 1)) == 7)
        deep = true;
    if (deep)
        flags |= magma ? liquid_flag_deep_magma : liquid_flag_deep_water;
    if (depth == 7) {
        const int16_t za = static_cast<int16_t>(z + 1);
        bool submerged = false;
        if (const local_blockst *above = map_block_at_tile(x, y, za)) {
            if (!local_blockst_can_hold_at(*above, x, y, false, false, false, false, 0) ||
                !world.is_square_clear(x, y, za, 0, false))
                submerged = true;
            else if ((above->designation[map_tile_index(x, y)] & designation_liquid_depth) >= 4)
                submerged = true;
        }
        if (submerged)
            flags |= magma ? liquid_flag_submerged_magma : liquid_flag_submerged_water;
    }
    return flags;
}

// The doors that may cover each square, rebuilt whenever the building lists
// change: a passability test looks up its square instead of walking the
// whole door list. A door's place is set before it joins the door list.
struct passability_door_index {
    const building_handlerst *handler = nullptr;
    uint32_t changes = 0;
    bool built = false;
    std::vector<std::pair<uint64_t, const buildingst *>> entries; // sorted by square key
    std::vector<uint64_t> slot_keys;                              // open addressing, key + 1 (0 empty)
    std::vector<uint32_t> slot_first;                             // first entry of the key
    uint64_t slot_mask = 0;
    // One bit per hashed square that any door covers: most squares stop here.
    std::vector<uint64_t> cells;
    std::vector<const buildingst *> loose;

    static uint64_t key(int32_t x, int32_t y, int32_t z) {
        return (uint64_t{static_cast<uint16_t>(x)} << 32) | (uint64_t{static_cast<uint16_t>(y)} << 16) |
               uint64_t{static_cast<uint16_t>(z)};
    }
    uint32_t slot_shift = 60;
    uint64_t hash(uint64_t k) const { return (k * 0x9E3779B97F4A7C15ull) >> slot_shift; }
    static constexpr size_t cell_bits = size_t{1} << 18;
    static size_t cell(uint64_t k) { return static_cast<size_t>((k * 0xC2B2AE3D27D4EB4Full) >> 46) & (cell_bits - 1); }

    void rebuild(const building_handlerst &h) {
        handler = &h;
        changes = h.list_changes;
        built = true;
        entries.clear();
        loose.clear();
        cells.assign(cell_bits / 64, 0);
        for (const buildingst *d : h.lists[building_list::doors]) {
            if (!d)
                continue;
            int32_t bx1 = d->x1, by1 = d->y1, bx2 = d->x2, by2 = d->y2;
            if (!d->room_extents.empty()) {
                bx1 = d->room_x, by1 = d->room_y;
                bx2 = d->room_x + d->room_width - 1, by2 = d->room_y + d->room_height - 1;
            }
            if (bx2 < bx1 || by2 < by1 || int64_t{bx2} - bx1 > 255 || int64_t{by2} - by1 > 255) {
                loose.push_back(d); // no sensible box: walked on every look-up
                continue;
            }
            for (int32_t x = bx1; x <= bx2; ++x)
                for (int32_t y = by1; y <= by2; ++y)
                    entries.emplace_back(key(x, y, d->z), d);
        }
        std::sort(entries.begin(), entries.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
        size_t capacity = 16;
        slot_shift = 60;
        while (capacity < entries.size() * 2) {
            capacity *= 2;
            --slot_shift;
        }
        slot_keys.assign(capacity, 0);
        slot_first.assign(capacity, 0);
        slot_mask = capacity - 1;
        for (size_t i = 0; i < entries.size(); ++i) {
            if (i > 0 && entries[i].first == entries[i - 1].first)
                continue;
            uint64_t s = hash(entries[i].first) & slot_mask;
            while (slot_keys[s] != 0)
                s = (s + 1) & slot_mask;
            slot_keys[s] = entries[i].first + 1;
            slot_first[s] = static_cast<uint32_t>(i);
            const size_t c = cell(entries[i].first);
            cells[c >> 6] |= uint64_t{1} << (c & 63);
        }
    }
};

passability_door_index passability_doors;

// Calls f(door) for every door of the door list that covers the square,
// until f answers true; answers whether one did.
template <class F> bool passability_any_door(int32_t x, int32_t y, int32_t z, F f) {
    const building_handlerst &h = *world.buildings;
    const auto &doors = h.lists[building_list::doors];
    if (doors.empty())
        return false;
    passability_door_index &index = passability_doors;
    if (!index.built || index.handler != &h || index.changes != h.list_changes)
        index.rebuild(h);
    const uint64_t k = passability_door_index::key(x, y, z);
    const size_t c = passability_door_index::cell(k);
    if (index.cells[c >> 6] & (uint64_t{1} << (c & 63))) {
        uint64_t s = index.hash(k) & index.slot_mask;
        while (index.slot_keys[s] != 0) {
            if (index.slot_keys[s] == k + 1) {
                for (size_t i = index.slot_first[s]; i < index.entries.size() && index.entries[i].first == k; ++i) {
                    const buildingst *d = index.entries[i].second;
                    if (d->covers_tile(x, y, z, false) && f(*d))
                        return true;
                }
                break;
            }
            s = (s + 1) & index.slot_mask;
        }
    }
    for (const buildingst *d : index.loose)
        if (d->covers_tile(x, y, z, false) && f(*d))
            return true;
    return false;
}
} // namespace

bool square_has_footing(const local_blockst &block, int16_t x, int16_t y, int16_t z) {
    const int32_t k = map_tile_index(x, y);
    if (tiletype_is_standable(block.tiletype[k]))
        return true;
    const uint32_t building_class = block.occupancy[k] & 7;
    if (building_class == 5)
        return true;
    return building_class == 7 && building_floor_closed_at(x, y, z);
}

uint8_t worldst::get_square_liquid_flags(int16_t x, int16_t y, int16_t z) const {
    const local_blockst *block = get_map_block(x, y, z);
    if (!block)
        return 0;
    return passability_liquid_flags(*block, x, y, z, block->designation[map_tile_index(x, y)]);
}

bool worldst::is_square_passable(int16_t x, int16_t y, int16_t z, bool check, uint32_t mask) const {
    const local_blockst *block = map_block_at_tile(x, y, z);
    if (!block)
        return false;
    if (mask & 0x1000000)
        return true;
    const int32_t k = map_tile_index(x, y);
    const uint32_t designation = block->designation[k];
    if (check && (designation & designation_hidden) && game_mode != 1 && !(mask & 0x20))
        return false;

    const uint32_t building_class = block->occupancy[k] & 7;
    if (building_class == 7) {
        if (building_wall_closed_at(x, y, z))
            return false;
    } else if (building_class == 3 || building_class == 4 || building_class == 6) {
        if (!check)
            return false;
        if (!(mask & 0x10)) {
            bool through = false;
            if (mask & 0x8)
                through = passability_any_door(x, y, z, [](const buildingst &d) {
                    return d.get_build_stage() == d.get_max_build_stage() && !(building_door_flags(d) & 0x20);
                });
            else if (mask & 0x4)
                through =
                    passability_any_door(x, y, z, [](const buildingst &d) { return passability_door_complete(d); });
            if (!through)
                return false;
        }
    }
    if (check && building_class != 0 && (mask & 0xC0)) {
        const bool skip_doors = (mask & 0x18) != 0;
        if (passability_any_door(x, y, z, [mask, skip_doors](const buildingst &d) {
                if (!passability_door_complete(d))
                    return false;
                if (mask & 0x80)
                    return true;
                return !skip_doors && (building_door_flags(d) & 0x50) == 0x10 &&
                       !((mask & 0x4) && passability_plant_material(d));
            }))
            return false;
    }

    const int16_t t = block->tiletype[k];
    bool footing =
        tiletype_is_standable(t) || building_class == 5 || (building_class == 7 && building_floor_closed_at(x, y, z));
    const uint8_t liquid = passability_liquid_flags(*block, x, y, z, designation);
    const bool deep_water = liquid & liquid_flag_deep_water, deep_magma = liquid & liquid_flag_deep_magma;

    if (check) {
        if (!(mask & 0x800000) && !(footing && (mask & 0x400000)) && block->walkable_group[k] == 0)
            return false;
        if (!(mask & 0x2)) {
            if (!(mask & 0x300000) && !deep_water && !deep_magma)
                return false;
            if ((liquid & liquid_flag_water) && !(mask & 0x1000))
                return false;
            if ((liquid & liquid_flag_magma) && !(mask & 0x8000))
                return false;
            if (!(footing && (mask & 0x40000))) {
                if (deep_water && !(mask & 0x2000))
                    return false;
                if ((liquid & liquid_flag_submerged_water) && !(mask & 0x4000))
                    return false;
            }
            if (!(footing && (mask & 0x80000))) {
                if (deep_magma && !(mask & 0x10000))
                    return false;
                if ((liquid & liquid_flag_submerged_magma) && !(mask & 0x20000))
                    return false;
            }
            if (!(mask & 0x8000) && block->temperature[k] >= passability_heat_limit)
                return false;
        }
    } else if ((liquid & liquid_flag_magma) || deep_water) {
        return false;
    }
    if (footing)
        return true;
    if (!check)
        return false;
    return ((mask & 0x2000) && deep_water) || ((mask & 0x10000) && deep_magma) ||
           ((mask & 0xC00) && tiletype_is_open_space(t));
}

bool square_is_standable(int16_t x, int16_t y, int16_t z) {
    return world.is_square_passable(x, y, z, false, 0);
}

bool worldst::is_open_space_beside_standable(int16_t x, int16_t y, int16_t z) const {
    if (!tiletype_is_open_space(get_map_block(x, y, z) ? get_map_block(x, y, z)->tiletype[map_tile_index(x, y)] : 0))
        return false;
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            if ((dx || dy) &&
                is_square_passable(static_cast<int16_t>(x + dx), static_cast<int16_t>(y + dy), z, false, 0))
                return true;
    return false;
}

bool worldst::can_move_between_squares(int16_t fx, int16_t fy, int16_t fz, int16_t tx, int16_t ty, int16_t tz,
                                       uint32_t mask, bool check_from, bool check_to, int16_t from_tiletype,
                                       int32_t from_magma, uint8_t from_depth) const {
    if (mask & 0x1000000)
        return passability_inside(tx, ty, tz) && get_map_block(tx, ty, tz) != nullptr;
    // The level rules are tested before the two squares: the answer is the
    // same (every test here only reads), and most refused steps between levels
    // end on one floor test instead of two whole square tests.
    if (tz != fz && !level_step_allowed(fx, fy, fz, tx, ty, tz, mask, from_tiletype, from_magma, from_depth))
        return false;
    if (check_from && !is_square_passable(fx, fy, fz, true, mask))
        return false;
    return !check_to || is_square_passable(tx, ty, tz, true, mask);
}

bool worldst::level_step_allowed(int16_t fx, int16_t fy, int16_t fz, int16_t tx, int16_t ty, int16_t tz, uint32_t mask,
                                 int16_t from_tiletype, int32_t from_magma, uint8_t from_depth) const {
    const uint8_t f = static_cast<uint8_t>(mask);
    auto tile = [](int16_t x, int16_t y, int16_t z) -> int16_t {
        const local_blockst *b = map_block_at_tile(x, y, z);
        return b ? b->tiletype[map_tile_index(x, y)] : 0;
    };
    if (tz == fz + 1) {
        if (tx == fx && ty == fy) {
            const int16_t dest = tile(tx, ty, tz);
            if ((tiletype_is_up_stair(from_tiletype) || tiletype_is_up_down_stair(from_tiletype)) &&
                (tiletype_is_down_stair(dest) || tiletype_is_up_down_stair(dest)) &&
                can_hold_at(tx, ty, tz, true, false, false, true, f))
                return true;
        } else if (tiletype_is_ramp(from_tiletype) && can_hold_at(fx, fy, tz, false, false, false, true, f) &&
                   tiletype_is_open_space(tile(fx, fy, tz)) && tiletype_is_climbable(tile(tx, ty, fz))) {
            return true;
        }
        if (!can_step_between_levels(fx, fy, fz, tx, ty, tz, false, false, true, f))
            return false;
        if (from_depth == 7) {
            if (from_magma == 0 && (mask & 0x2000))
                return true;
            if (from_magma != 0 && (mask & 0x10000))
                return true;
            if (passability_depth(tx, ty, tz) == 7)
                return false;
        }
        return (mask & 0x800) != 0;
    }
    if (tz == fz - 1) {
        const int16_t dest = tile(tx, ty, tz);
        if (tx == fx && ty == fy) {
            // The floor that must open is the upper square's, as on the way up;
            // the lower square's own floor would keep every walker upstairs.
            if ((tiletype_is_down_stair(from_tiletype) || tiletype_is_up_down_stair(from_tiletype)) &&
                (tiletype_is_up_stair(dest) || tiletype_is_up_down_stair(dest)) &&
                can_hold_at(fx, fy, fz, true, false, false, true, f))
                return true;
        } else if (tile(tx, ty, fz) == 1 && tiletype_is_ramp(dest) && tiletype_is_climbable(tile(fx, fy, tz)) &&
                   can_hold_at(tx, ty, fz, false, false, false, true, f)) {
            return true;
        }
        if (!can_step_between_levels(fx, fy, fz, tx, ty, tz, false, false, true, f))
            return false;
        if (passability_depth(tx, ty, tz) == 7)
            return true;
        return (mask & 0x800) != 0;
    }
    return false;
}

bool squares_adjacent_for_climb(int16_t ax, int16_t ay, int16_t az, int16_t bx, int16_t by, int16_t bz) {
    if (bz < az)
        return false;
    if (bx - ax >= 2 || ax - bx >= 2 || by - ay >= 2 || ay - by >= 2 || bz - az >= 2)
        return false;
    const local_blockst *bb = get_map_block(bx, by, bz);
    const int16_t t = bb ? bb->tiletype[map_tile_index(bx, by)] : 0;
    auto in = [t](int lo, int hi) { return t >= lo && t <= hi; };
    if (bz == az + 1)
        return t == 92 || in(107, 115) || in(117, 130) || t == 132 || in(147, 148) || in(151, 155) || in(157, 170) ||
               in(175, 184);
    if (tiletype_is_plain_wall(t) || tiletype_is_rough_wall_variant(t) || in(79, 83) || t == 491 ||
        tiletype_is_fortification(t) || t == 261 || (tiletype_is_smooth(t) && tiletype_is_constructed(t))) {
        const local_blockst *ab = get_map_block(ax, ay, az);
        const int16_t own = ab ? ab->tiletype[map_tile_index(ax, ay)] : 0;
        return !(tiletype_is_ramp(own) && tiletype_is_climbable(t));
    }
    return in(91, 115) || in(117, 126) || in(131, 148) || in(151, 155) || in(157, 166) || in(175, 200);
}
