#include "map/tile_lookups.h"

#include "core/compressed_file.h"
#include "map/map_block.h"
#include "world/world.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <memory>

local_map_gridst loaded_map;

// ---- grids -----------------------------------------------------------------

void local_map_gridst::allocate_grids(int32_t width, int32_t height, int32_t depth) {
    map_size[0] = width;
    map_size[1] = height;
    map_size[2] = depth;
    grid_x = std::max(0, width) / map_block_size;
    grid_y = std::max(0, height) / map_block_size;
    grid_z = std::max(0, depth);
    block_grid.assign(size_t(grid_x) * grid_y * grid_z, nullptr);
    column_grid.assign(size_t(grid_x) * grid_y, nullptr);
    // The level words are indexed by every z below map_size[2], so they are
    // sized with the grid; every level starts awake for the first tick.
    world.level_flags.reset();
    if (grid_z > 0) {
        world.level_flags = std::make_unique<int32_t[]>(static_cast<size_t>(grid_z));
        std::fill_n(world.level_flags.get(), grid_z, 1);
    }
}

void local_map_gridst::free_grids() {
    block_grid.clear();
    column_grid.clear();
    grid_x = grid_y = grid_z = 0;
    world.level_flags.reset();
}

local_blockst *local_map_gridst::block_at(int32_t bx, int32_t by, int32_t z) const {
    if (bx < 0 || by < 0 || z < 0 || bx >= grid_x || by >= grid_y || z >= grid_z || block_grid.empty())
        return nullptr;
    return block_grid[(size_t(bx) * grid_y + by) * grid_z + z];
}

local_columnst *local_map_gridst::column_at(int32_t bx, int32_t by) const {
    if (bx < 0 || by < 0 || bx >= grid_x || by >= grid_y || column_grid.empty())
        return nullptr;
    return column_grid[size_t(bx) * grid_y + by];
}

void local_map_gridst::set_block(int32_t bx, int32_t by, int32_t z, local_blockst *block) {
    if (bx >= 0 && by >= 0 && z >= 0 && bx < grid_x && by < grid_y && z < grid_z && !block_grid.empty())
        block_grid[(size_t(bx) * grid_y + by) * grid_z + z] = block;
}

void local_map_gridst::set_column(int32_t bx, int32_t by, local_columnst *column) {
    if (bx >= 0 && by >= 0 && bx < grid_x && by < grid_y && !column_grid.empty())
        column_grid[size_t(bx) * grid_y + by] = column;
}

// ---- lookups ---------------------------------------------------------------

namespace {

int16_t clamp_square(int32_t value, int32_t size) {
    // Upper bound first, so a missing world (size 0) still gives square 0.
    value = std::min(value, size - 1);
    return int16_t(std::max(value, 0));
}

} // namespace

void local_blockst::get_region_coords(int16_t &square_x, int16_t &square_y, int16_t tx, int16_t ty) const {
    const local_map_gridst &map = loaded_map;
    int32_t sx = ((x + tx) / 48 + map.map_origin[0]) / 16;
    int32_t sy = ((y + ty) / 48 + map.map_origin[1]) / 16;
    // Four bits select one of nine codes; the unused numbers 9-15 move nothing.
    uint32_t index = (designation[map_tile_index(tx, ty)] >> 17) & 15;
    if (index < 9) {
        int32_t code = region_offset[index];
        if (code % 3 == 0)
            --sx;
        else if (code % 3 == 2)
            ++sx;
        if (code / 3 == 0)
            --sy;
        else if (code / 3 == 2)
            ++sy;
    }
    square_x = clamp_square(sx, map.region_width);
    square_y = clamp_square(sy, map.region_height);
}

local_blockst *get_map_block(int16_t x, int16_t y, int16_t z) {
    const local_map_gridst &map = loaded_map;
    if (x < 0 || y < 0 || z < 0 || x >= map.map_size[0] || y >= map.map_size[1] || z >= map.map_size[2])
        return nullptr;
    return map.block_at(x / map_block_size, y / map_block_size, z);
}

bool map_block_exists(int16_t x, int16_t y, int16_t z) {
    return get_map_block(x, y, z) != nullptr;
}

int32_t get_tile_designation(int16_t x, int16_t y, int16_t z) {
    const local_blockst *block = get_map_block(x, y, z);
    return block ? int32_t(block->designation[map_tile_index(x, y)]) : 0;
}

int32_t get_tile_occupancy(int16_t x, int16_t y, int16_t z) {
    const local_blockst *block = get_map_block(x, y, z);
    return block ? int32_t(block->occupancy[map_tile_index(x, y)]) : 0;
}

int32_t get_tile_building_occupancy(int16_t x, int16_t y, int16_t z) {
    return get_tile_occupancy(x, y, z) & 7;
}

void set_tiletype_at(int16_t x, int16_t y, int16_t z, int16_t tiletype) {
    if (local_blockst *block = get_map_block(x, y, z))
        block->tiletype[map_tile_index(x, y)] = tiletype;
}

void get_tile_region_coords(int16_t &square_x, int16_t &square_y, int16_t x, int16_t y, int16_t z) {
    if (const local_blockst *block = get_map_block(x, y, z)) {
        block->get_region_coords(square_x, square_y, int16_t(x & 15), int16_t(y & 15));
        return;
    }
    const local_map_gridst &map = loaded_map;
    // C++ division truncates toward zero, as the square formula wants.
    square_x = clamp_square((x / 48 + map.map_origin[0]) / 16, map.region_width);
    square_y = clamp_square((y / 48 + map.map_origin[1]) / 16, map.region_height);
}

bool map_tile_is_below_column_level(int16_t x, int16_t y, int16_t z) {
    if (get_map_block(x, y, z))
        return false;
    if (x < 0 || y < 0)
        return false;
    const local_columnst *column = loaded_map.column_at(x / map_block_size, y / map_block_size);
    return column && z + loaded_map.map_origin[2] < column->column_level;
}

// ---- area mask and distance ------------------------------------------------

bool area_mask_7x7_contains(const area_maskst &mask, int16_t x, int16_t y, int16_t z) {
    if (mask.x == -30000 || z != mask.z)
        return false;
    int32_t dx = x - mask.x + 3, dy = y - mask.y + 3;
    if (dx < 0 || dx > 6 || dy < 0 || dy > 6)
        return false;
    return mask.cells[dy * 7 + dx] != 0;
}

void area_mask_copy(area_maskst &target, const area_maskst &source) {
    target = source;
}

bool area_mask_write(const area_maskst &mask, compressed_filest &file) {
    return file.write_bytes(mask.cells, 49) && file.write_int16(mask.x) && file.write_int16(mask.y) &&
           file.write_int16(mask.z);
}

bool area_mask_read(area_maskst &mask, compressed_filest &file) {
    return file.read_bytes(mask.cells, 49) && file.read_int16(mask.x) && file.read_int16(mask.y) &&
           file.read_int16(mask.z);
}

int16_t max_abs_int16(int16_t a, int16_t b) {
    // Negation in int16: -(-32768) stays -32768.
    int16_t abs_a = a < 0 ? int16_t(-int32_t(a)) : a;
    int16_t abs_b = b < 0 ? int16_t(-int32_t(b)) : b;
    return abs_a > abs_b ? abs_a : abs_b;
}

// ---- tile type families ----------------------------------------------------

namespace {

constexpr int tiletype_count = tiletype_last_code + 1;
using lookup_tiletype_set = std::array<bool, tiletype_count>;

struct lookup_code_range {
    int16_t low, high;
    constexpr lookup_code_range(int16_t single) : low(single), high(single) {}
    constexpr lookup_code_range(int16_t l, int16_t h) : low(l), high(h) {}
};

constexpr lookup_tiletype_set make_set(std::initializer_list<lookup_code_range> ranges) {
    lookup_tiletype_set set{};
    for (const lookup_code_range &r : ranges)
        for (int code = r.low; code <= r.high; ++code)
            set[code] = true;
    return set;
}

constexpr lookup_tiletype_set minus(lookup_tiletype_set set, std::initializer_list<lookup_code_range> ranges) {
    for (const lookup_code_range &r : ranges)
        for (int code = r.low; code <= r.high; ++code)
            set[code] = false;
    return set;
}

constexpr lookup_tiletype_set open_set = make_set(
    {{1, 6},     19,         {25, 27},   32,         {34, 47},   {49, 63},   65,         67,         70,
     {72, 73},   {75, 76},   {89, 91},   94,         {107, 117}, {127, 131}, 134,        {147, 148}, {151, 157},
     {167, 170}, {175, 184}, 227,        {229, 241}, {254, 258}, 260,        263,        {322, 323}, {332, 356},
     {361, 368}, 377,        {383, 386}, {388, 412}, 432,        {437, 445}, {465, 472}, {489, 490}, {511, 694}});
constexpr lookup_tiletype_set passable_set =
    minus(open_set, {1, 32, 35, 42, 65, 67, 94, 116, 156, {322, 323}, 356, 432, 490});
constexpr lookup_tiletype_set floor_set = make_set(
    {{4, 6},     19,  {25, 27},   34,  {36, 41},   {43, 47},   {49, 63},   70,  {72, 73},  {75, 76}, 227, {229, 241},
     {254, 258}, 263, {332, 355}, 377, {383, 386}, {388, 412}, {437, 445}, 489, {511, 694}});
constexpr lookup_tiletype_set open_space_set = make_set({1, 32, 35, 42});
constexpr lookup_tiletype_set flow_surface_set = make_set(
    {1,  5,   26,         32,  35,         37,         40,         {42, 47},   50,         53,  56,  59,
     62, 257, {332, 355}, 377, {383, 386}, {390, 397}, {401, 412}, {437, 440}, {442, 445}, 489, 512, {515, 604}});
constexpr lookup_tiletype_set natural_floor_set =
    make_set({19, {254, 256}, 258, {332, 355}, {383, 386}, {390, 397}, {401, 412}, {437, 440}, {442, 445}});
constexpr lookup_tiletype_set rock_floor_set = make_set({{332, 343}, {437, 440}});
constexpr lookup_tiletype_set pebbles_set = make_set({{401, 412}, {442, 445}});
constexpr lookup_tiletype_set grass_set = make_set({{344, 347}, {383, 386}, {390, 397}});
constexpr lookup_tiletype_set shrub_set = make_set({34, 389});
constexpr lookup_tiletype_set sapling_set = make_set({227, 388});
constexpr lookup_tiletype_set up_stair_set = make_set({4, 27, 38, 41, 51, 54, 57, 60, 63, 513});
constexpr lookup_tiletype_set down_stair_set = make_set({5, 26, 37, 40, 50, 53, 56, 59, 62, 512});
constexpr lookup_tiletype_set up_down_stair_set = make_set({6, 25, 36, 39, 49, 52, 55, 58, 61, 511});
constexpr lookup_tiletype_set ramp_set = make_set({3, 75, 117, 157, {229, 237}, 241, {465, 472}, 514, {605, 694}});
constexpr lookup_tiletype_set plain_wall_set = make_set({215, 327, 331, 360, 436});
constexpr lookup_tiletype_set rough_wall_set = make_set({215, 327, 331, 436});
constexpr lookup_tiletype_set rough_wall_variant_set = make_set({{172, 174}, {324, 326}, {328, 330}, {433, 435}});
constexpr lookup_tiletype_set smooth_set = make_set({{265, 321}, {413, 431}, {446, 464}, {492, 510}});
constexpr lookup_tiletype_set constructed_set = make_set({{489, 514}, {590, 604}, {680, 694}});
constexpr lookup_tiletype_set tree_part_set = make_set({{91, 148}, {151, 170}, {175, 200}});
constexpr lookup_tiletype_set tree_trunk_set = make_set({93, {95, 106}, 133, {135, 146}, {185, 200}});
constexpr lookup_tiletype_set ice_set =
    make_set({{25, 27}, 47, 83, 241, {254, 256}, 258, {356, 360}, {446, 464}, {575, 589}, {665, 679}});
constexpr lookup_tiletype_set material_group_a_set = make_set(
    {43, {55, 57}, 65, 79, {172, 174}, 215, 233, {303, 321}, {332, 335}, 398, {401, 404}, {515, 529}, {605, 619}});
constexpr lookup_tiletype_set surface_stop_extra_set =
    make_set({{79, 83}, 491, 65, {322, 323}, {356, 359}, 432, 490, {71, 76}, 259, {261, 262}});

bool in_set(const lookup_tiletype_set &set, int16_t tiletype) {
    return tiletype >= 0 && tiletype < tiletype_count && set[tiletype];
}

} // namespace

bool tiletype_is_open(int16_t t) {
    return in_set(open_set, t);
}
bool tiletype_is_passable(int16_t t) {
    return in_set(passable_set, t);
}
bool tiletype_has_floor(int16_t t) {
    return in_set(floor_set, t);
}
bool tiletype_is_open_space(int16_t t) {
    return in_set(open_space_set, t);
}
bool tiletype_is_flow_surface(int16_t t) {
    return in_set(flow_surface_set, t);
}
bool tiletype_is_natural_floor(int16_t t) {
    return in_set(natural_floor_set, t);
}
bool tiletype_is_rock_floor(int16_t t) {
    return in_set(rock_floor_set, t);
}
bool tiletype_is_pebbles(int16_t t) {
    return in_set(pebbles_set, t);
}
bool tiletype_is_grass(int16_t t) {
    return in_set(grass_set, t);
}
bool tiletype_is_shrub(int16_t t) {
    return in_set(shrub_set, t);
}
bool tiletype_is_sapling(int16_t t) {
    return in_set(sapling_set, t);
}
bool tiletype_is_up_stair(int16_t t) {
    return in_set(up_stair_set, t);
}
bool tiletype_is_down_stair(int16_t t) {
    return in_set(down_stair_set, t);
}
bool tiletype_is_up_down_stair(int16_t t) {
    return in_set(up_down_stair_set, t);
}
bool tiletype_is_ramp(int16_t t) {
    return in_set(ramp_set, t);
}
bool tiletype_is_plain_wall(int16_t t) {
    return in_set(plain_wall_set, t);
}
bool tiletype_is_rough_wall(int16_t t) {
    return in_set(rough_wall_set, t);
}
bool tiletype_is_rough_wall_variant(int16_t t) {
    return in_set(rough_wall_variant_set, t);
}
bool tiletype_is_smooth(int16_t t) {
    return in_set(smooth_set, t);
}
bool tiletype_is_constructed(int16_t t) {
    return in_set(constructed_set, t);
}
bool tiletype_is_tree_part(int16_t t) {
    return in_set(tree_part_set, t);
}
bool tiletype_is_tree_trunk(int16_t t) {
    return in_set(tree_trunk_set, t);
}
bool tiletype_is_ice(int16_t t) {
    return in_set(ice_set, t);
}
bool tiletype_is_material_group_a(int16_t t) {
    return in_set(material_group_a_set, t);
}

int32_t tiletype_surface_class(int16_t t) {
    if (t == 0 || tiletype_is_open_space(t))
        return -1;
    if (tiletype_is_up_stair(t) || tiletype_is_up_down_stair(t) || tiletype_is_plain_wall(t) ||
        tiletype_is_rough_wall_variant(t) || tiletype_is_smooth(t) || tiletype_is_tree_part(t) ||
        in_set(surface_stop_extra_set, t))
        return 0;
    return 1;
}
