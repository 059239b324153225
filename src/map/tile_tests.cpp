#include "map/tile_tests.h"

#include <array>
#include <initializer_list>

#include "buildings/building.h"
#include "buildings/building_handler.h"
#include "buildings/building_map_queries.h"
#include "core/random.h"
#include "core/sorted_vector.h"
#include "items/item.h"
#include "map/map_block.h"
#include "map/tile_lookups.h"
#include "world/region.h"
#include "world/world.h"
#include "world/world_square_biome.h"

namespace {

struct tile_tests_range {
    int16_t low, high;
    constexpr tile_tests_range(int16_t single) : low(single), high(single) {}
    constexpr tile_tests_range(int16_t l, int16_t h) : low(l), high(h) {}
};
using tile_tests_set = std::array<bool, tiletype_last_code + 1>;

constexpr tile_tests_set tile_tests_make(std::initializer_list<tile_tests_range> ranges) {
    tile_tests_set set{};
    for (const auto &r : ranges)
        for (int32_t t = r.low; t <= r.high; ++t)
            set[static_cast<size_t>(t)] = true;
    return set;
}

constexpr tile_tests_set tile_tests_standable = tile_tests_make(
    {{2, 6}, 19,         {25, 27},   34,         {36, 41},   {43, 47},   {49, 63},  70,  72,         73,
     75,     76,         {89, 91},   {107, 115}, 117,        {127, 131}, 134,       147, 148,        {151, 155},
     157,    {167, 170}, {175, 184}, 227,        {229, 241}, {254, 258}, 260,       263, {332, 355}, {361, 368},
     377,    {383, 386}, {388, 412}, {437, 445}, {465, 472}, 489,        {511, 694}});
constexpr tile_tests_set tile_tests_water_course = tile_tests_make({2, 3, 89, 90, {361, 376}, {465, 472}});
constexpr tile_tests_set tile_tests_downward_stairs =
    tile_tests_make({5,  6,  25, 26, 36, 37, 39,         40,  49,  50,         52,         53,  55, 56,
                     58, 59, 61, 62, 72, 73, {107, 116}, 147, 148, {151, 156}, {175, 184}, 511, 512});

bool tile_tests_in(const tile_tests_set &set, int16_t t) {
    return t >= 0 && t <= tiletype_last_code && set[static_cast<size_t>(t)];
}

int16_t tile_tests_map_x(const local_blockst &block, int16_t x) {
    return static_cast<int16_t>(block.x + (x & 15));
}
int16_t tile_tests_map_y(const local_blockst &block, int16_t y) {
    return static_cast<int16_t>(block.y + (y & 15));
}

} // namespace

bool tiletype_is_standable(int16_t t) {
    return tile_tests_in(tile_tests_standable, t);
}
bool tiletype_is_water_course(int16_t t) {
    return tile_tests_in(tile_tests_water_course, t);
}

uint8_t local_blockst_downward_opening(const local_blockst &block, int16_t x, int16_t y, uint8_t opening_answer,
                                       uint8_t special_answer) {
    const int16_t t = block.tiletype[map_tile_index(x, y)];
    if (t == 1 || t == 32 || t == 35 || t == 42)
        return 1;
    if (tile_tests_in(tile_tests_downward_stairs, t))
        return opening_answer;
    if (t == 377)
        return special_answer;
    return 0;
}

uint8_t local_blockst_water_level(const local_blockst &block, int16_t x, int16_t y) {
    const uint32_t d = block.designation[map_tile_index(x, y)];
    return (d & designation_magma) ? 0 : static_cast<uint8_t>(d & designation_liquid_depth);
}

uint8_t local_blockst_magma_level(const local_blockst &block, int16_t x, int16_t y) {
    const uint32_t d = block.designation[map_tile_index(x, y)];
    return (d & designation_magma) ? static_cast<uint8_t>(d & designation_liquid_depth) : 0;
}

uint8_t local_blockst_biome_offset(const local_blockst &block, int16_t x, int16_t y) {
    return static_cast<uint8_t>((block.designation[map_tile_index(x, y)] >> 17) & 15);
}

bool local_blockst_is_walkable_tile(const local_blockst &block, int16_t x, int16_t y) {
    const int32_t k = map_tile_index(x, y);
    const uint32_t building_class = block.occupancy[k] & 7;
    if (building_class == 3 || building_class == 4 || building_class == 6)
        return false;
    if (block.designation[k] & 0x4000000)
        return false;
    const int16_t t = block.tiletype[k];
    if (building_class == 7) {
        const int16_t mx = tile_tests_map_x(block, x), my = tile_tests_map_y(block, y);
        if (building_floor_closed_at(mx, my, block.z) && tiletype_is_open_space(t))
            return true;
        if (building_wall_closed_at(mx, my, block.z))
            return false;
    }
    return tiletype_is_standable(t) || (building_class == 5 && tiletype_is_open_space(t));
}

bool local_blockst_can_hold_at(const local_blockst &block, int16_t x, int16_t y, bool stairs_pass, bool special_pass,
                               bool grates_pass, bool use_building_list, uint8_t flags) {
    const int32_t k = map_tile_index(x, y);
    const uint32_t building_class = block.occupancy[k] & 7;
    if (building_class == 3 || building_class == 5 || building_class == 6)
        return false;
    if (building_class == 7) {
        const int16_t mx = tile_tests_map_x(block, x), my = tile_tests_map_y(block, y);
        if (!use_building_list) {
            if (building_list_has_centre_at(building_list::hatches, mx, my, block.z))
                return false;
        } else if (world.buildings) {
            for (const auto &b : world.buildings->all_buildings) {
                if (!b || b->get_build_stage() < b->get_max_build_stage() || !b->covers_tile(mx, my, block.z, false))
                    continue;
                if ((flags & 0x40) && (flags & 0x18) == 0 && ((building_door_flags(*b) & 0x50) == 0x10) &&
                    !((flags & 0x04) && b->mat_type >= 419 && b->mat_type <= 618))
                    return false;
                if (flags & 0x80)
                    return false;
            }
        }
        if (!special_pass && !grates_pass &&
            (building_list_has_centre_at(building_list::floor_bars, mx, my, block.z) ||
             building_list_has_centre_at(building_list::floor_grates, mx, my, block.z)))
            return false;
    }
    return local_blockst_downward_opening(block, x, y, stairs_pass ? 1 : 0, special_pass ? 1 : 0) != 0;
}

bool local_blockst_borders_hidden(const local_blockst &block, int16_t x, int16_t y) {
    const int32_t k = map_tile_index(x, y);
    if (block.designation[k] & designation_hidden)
        return false;
    if (block.occupancy[k] & 0x2000)
        return true;
    const int16_t mx = tile_tests_map_x(block, x), my = tile_tests_map_y(block, y);
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            if (get_tile_designation(static_cast<int16_t>(mx + dx), static_cast<int16_t>(my + dy), block.z) &
                designation_hidden)
                return true;
    if (local_blockst_downward_opening(block, x, y, 1, 1) &&
        (get_tile_designation(mx, my, static_cast<int16_t>(block.z - 1)) & designation_hidden))
        return true;
    if (const local_blockst *above = get_map_block(mx, my, static_cast<int16_t>(block.z + 1)))
        if (local_blockst_downward_opening(*above, x, y, 1, 1) && (above->designation[k] & designation_hidden))
            return true;
    return false;
}

bool local_blockst_is_open_unblocked(const local_blockst &block, int16_t x, int16_t y) {
    if (x < 0 || x > 15 || y < 0 || y > 15)
        return false;
    const int32_t k = map_tile_index(x, y);
    const uint32_t building_class = block.occupancy[k] & 7;
    if (building_class == 6)
        return false;
    if (building_class == 7 && building_list_has_centre_at(building_list::doors, block.x + x, block.y + y, block.z))
        return false;
    const int16_t t = block.tiletype[k];
    return (t >= 369 && t <= 376) || tiletype_is_open(t);
}

int32_t local_blockst_layer_number_at(const local_blockst &block, int16_t x, int16_t y) {
    return static_cast<int32_t>((block.designation[map_tile_index(x, y)] >> 10) & 15);
}

void local_blockst_set_layer_number(local_blockst &block, int16_t x, int16_t y, int32_t value) {
    uint32_t &d = block.designation[map_tile_index(x, y)];
    d = (d & ~(15u << 10)) | ((static_cast<uint32_t>(value) & 15u) << 10);
}

bool local_blockst_tile_has_no_items(const local_blockst &block, int16_t x, int16_t y) {
    const int32_t mx = block.x + (x & 15), my = block.y + (y & 15);
    for (auto it = block.item_ids.rbegin(); it != block.item_ids.rend(); ++it) {
        const itemst *item = binsearch_item_by_id(world.items, *it);
        if (item && (item->flags & 0x1) && item->x == mx && item->y == my && item->z == block.z)
            return false;
    }
    return true;
}

void set_tiletype_preserving_ice(int16_t x, int16_t y, int16_t z, int16_t tiletype) {
    local_blockst *block = get_map_block(x, y, z);
    if (!block)
        return;
    const int32_t k = map_tile_index(x, y);
    if (tiletype_is_ice(block->tiletype[k])) {
        if (block_square_event_frozen_liquidst *ice = map_block_find_frozen_liquid(*block))
            ice->tiles[static_cast<size_t>(k)] = tiletype;
        return;
    }
    block->tiletype[k] = tiletype;
}

void clear_tile_designation_bits(int16_t x, int16_t y, int16_t z, uint32_t bits) {
    if (local_blockst *block = get_map_block(x, y, z))
        block->designation[map_tile_index(x, y)] &= ~bits;
}

void clear_tile_occupancy_bits(int16_t x, int16_t y, int16_t z, uint32_t bits) {
    if (local_blockst *block = get_map_block(x, y, z))
        block->occupancy[map_tile_index(x, y)] &= ~bits;
}

// ---- World forms ----

bool worldst::is_walkable_tile_at(int16_t x, int16_t y, int16_t z) const {
    const local_blockst *block = get_map_block(x, y, z);
    return block && local_blockst_is_walkable_tile(*block, x, y);
}

bool worldst::can_hold_at(int16_t x, int16_t y, int16_t z, bool stairs_pass, bool special_pass, bool grates_pass,
                          bool use_building_list, uint8_t flags) const {
    const local_blockst *block = get_map_block(x, y, z);
    return block &&
           local_blockst_can_hold_at(*block, x, y, stairs_pass, special_pass, grates_pass, use_building_list, flags);
}

bool worldst::is_tile_open_at(int16_t x, int16_t y, int16_t z) const {
    const local_blockst *block = get_map_block(x, y, z);
    return block && tiletype_is_open(block->tiletype[map_tile_index(x, y)]);
}

bool worldst::can_step_between_levels(int16_t x1, int16_t y1, int16_t z1, int16_t x2, int16_t y2, int16_t z2,
                                      bool special_pass, bool grates_pass, bool use_building_list,
                                      uint8_t flags) const {
    if (z1 == z2)
        return true;
    if (z1 - z2 > 1 || z2 - z1 > 1)
        return false;
    const int16_t z = z1 > z2 ? z1 : z2;
    if (x1 != x2 || y1 != y2) {
        if (can_hold_at(x1, y1, z, true, special_pass, grates_pass, use_building_list, flags))
            return true;
        return can_hold_at(x2, y2, z, true, special_pass, grates_pass, use_building_list, flags);
    }
    return can_hold_at(x1, y1, z, true, special_pass, grates_pass, use_building_list, flags);
}

void worldst::clear_flood_marks() {
    for (auto &block : blocks)
        if (block)
            std::fill(std::begin(block->flood_mark), std::end(block->flood_mark), 0);
}

const world_geologyst *world_square_geo_biome_at(const regionst *region, int32_t x, int32_t y) {
    if (region == nullptr || region->squares.empty() || x < 0 || y < 0 || x >= region->width || y >= region->height)
        return nullptr;
    const size_t at = static_cast<size_t>(x) * static_cast<size_t>(region->height) + static_cast<size_t>(y);
    if (at >= region->squares.size())
        return nullptr;
    const int32_t index = region->squares[at].geology_index;
    if (index < 0 || static_cast<size_t>(index) >= region->geology.size())
        return nullptr;
    return region->geology[static_cast<size_t>(index)].get();
}

int32_t local_blockst_layer_material_at(const local_blockst &block, int16_t x, int16_t y) {
    int16_t wx = 0, wy = 0;
    block.get_region_coords(wx, wy, static_cast<int16_t>(x & 15), static_cast<int16_t>(y & 15));
    const int32_t layer = local_blockst_layer_number_at(block, x, y);
    if (const world_geologyst *geology = world_square_geo_biome_at(world.region.get(), wx, wy))
        if (static_cast<size_t>(layer) < geology->layers.size() && geology->layers[static_cast<size_t>(layer)])
            return geology->layers[static_cast<size_t>(layer)]->mat_index;
    const size_t count = world.inorganic_materials.size();
    return count >= 2 ? static_cast<int32_t>(random_below(static_cast<uint32_t>(count))) : 0;
}

int32_t local_blockst_biome_at(const local_blockst &block, int16_t x, int16_t y) {
    int16_t wx = 0, wy = 0;
    block.get_region_coords(wx, wy, static_cast<int16_t>(x & 15), static_cast<int16_t>(y & 15));
    return world_get_square_biome(wx, wy);
}

void local_blockst_tally_worked_tiles(const local_blockst &block, int32_t &value, int32_t &count) {
    constexpr uint32_t subterranean = 0x8000;
    constexpr uint32_t in_feature = 0x10000000 | 0x20000000;
    for (int16_t ty = 0; ty < map_block_size; ++ty)
        for (int16_t tx = 0; tx < map_block_size; ++tx) {
            const size_t k = map_tile_index(tx, ty);
            const uint32_t d = block.designation[k];
            if (d & designation_hidden)
                continue;
            const int16_t t = block.tiletype[k];
            const bool fortification = t == 65 || t == 322 || t == 323 || t == 356 || t == 432 || t == 490;
            if (!fortification) {
                const bool group_a = tiletype_is_material_group_a(t);
                const int16_t mx = static_cast<int16_t>(block.x + tx), my = static_cast<int16_t>(block.y + ty);
                if (world.get_worked_wall_kind(mx, my, static_cast<int16_t>(block.z), false) == 1)
                    value += group_a ? 4 : 8;
                else if ((t >= 43 && t <= 47) || t == 489)
                    value += group_a ? 3 : 6;
            }
            if ((d & subterranean) && tiletype_has_floor(t) && !(d & in_feature))
                ++count;
        }
}
