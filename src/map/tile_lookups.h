#pragma once
// The questions almost every part of the simulation asks about one tile of
// the loaded local map: which block holds it, its words, its world square,
// and which family its tile type belongs to.
//
// Tile coordinates are int16 throughout; a tile outside the map or in a
// missing block reads as 0 and ignores writes.

#include "map/map_fwd.h"

#include <cstddef>
#include <cstdint>
#include <vector>

class compressed_filest;

// The grids of the loaded local map and what the lookups need to place it in
// the world. The world object fills it when it builds, loads or clears a map.
struct local_map_gridst {
    int32_t map_size[3] = {0, 0, 0};   // width, height, depth in tiles
    int32_t map_origin[3] = {0, 0, 0}; // the map's position in region tiles
    // The generated world's size in world squares; square coordinates are
    // clamped to it.
    int32_t region_width = 0;
    int32_t region_height = 0;
    // Block pointers [x / 16][y / 16][z] and column pointers [x / 16][y / 16],
    // flattened; the blocks and columns are owned elsewhere. An empty block
    // grid means no map is loaded; a null entry means no block there.
    int32_t grid_x = 0, grid_y = 0, grid_z = 0;
    std::vector<local_blockst *> block_grid;
    std::vector<local_columnst *> column_grid;

    // Sizes both grids for a map of the given tiles, every entry null.
    void allocate_grids(int32_t width, int32_t height, int32_t depth);
    void free_grids();
    // Null outside the grid.
    local_blockst *block_at(int32_t bx, int32_t by, int32_t z) const;
    local_columnst *column_at(int32_t bx, int32_t by) const;
    void set_block(int32_t bx, int32_t by, int32_t z, local_blockst *block);
    void set_column(int32_t bx, int32_t by, local_columnst *column);
};

extern local_map_gridst loaded_map;

// get_map_block for the hot loops of fills and tile tests: inline, the same answers.
inline local_blockst *map_block_at_tile(int32_t x, int32_t y, int32_t z) {
    const local_map_gridst &m = loaded_map;
    if (x < 0 || y < 0 || z < 0 || x >= m.map_size[0] || y >= m.map_size[1] || z >= m.map_size[2])
        return nullptr;
    const int32_t bx = x >> 4, by = y >> 4;
    if (bx >= m.grid_x || by >= m.grid_y || z >= m.grid_z)
        return nullptr;
    return m.block_grid[(static_cast<size_t>(bx) * static_cast<size_t>(m.grid_y) + static_cast<size_t>(by)) *
                            static_cast<size_t>(m.grid_z) +
                        static_cast<size_t>(z)];
}

local_blockst *get_map_block(int16_t x, int16_t y, int16_t z);
bool map_block_exists(int16_t x, int16_t y, int16_t z);
int32_t get_tile_designation(int16_t x, int16_t y, int16_t z);
int32_t get_tile_occupancy(int16_t x, int16_t y, int16_t z);
int32_t get_tile_building_occupancy(int16_t x, int16_t y, int16_t z);
void set_tiletype_at(int16_t x, int16_t y, int16_t z, int16_t tiletype);
void get_tile_region_coords(int16_t &square_x, int16_t &square_y, int16_t x, int16_t y, int16_t z);
// True only where no block holds the tile and z + map origin z lies below
// the level stored for its block column.
bool map_tile_is_below_column_level(int16_t x, int16_t y, int16_t z);

// Deletes every projectile whose tile holds no loaded block. `position`
// writes a projectile's tile: position(projectile, x, y, z).
template <class List, class Position> void projectile_list_drop_unloaded(List &projectiles, Position position) {
    for (auto it = projectiles.begin(); it != projectiles.end();) {
        int16_t x = 0, y = 0, z = 0;
        position(**it, x, y, z);
        if (map_block_exists(x, y, z))
            ++it;
        else
            it = projectiles.erase(it); // the list owns its projectiles: erasing deletes
    }
}

// A 7 x 7 mask of tiles around a centre tile on one z level.
struct area_maskst {
    uint8_t cells[49] = {}; // row-major: cell (dx, dy) is dy * 7 + dx; non-zero is inside
    int16_t x = -30000;     // centre tile, at cell (3, 3); -30000 unset
    int16_t y = -30000;
    int16_t z = -30000;
};

bool area_mask_7x7_contains(const area_maskst &mask, int16_t x, int16_t y, int16_t z);
void area_mask_copy(area_maskst &target, const area_maskst &source);
// 49 cell bytes then x, y, z as int16: 55 bytes.
bool area_mask_write(const area_maskst &mask, compressed_filest &file);
bool area_mask_read(area_maskst &mask, compressed_filest &file);

// The chessboard length of (a, b). The absolute value of -32768 stays -32768.
int16_t max_abs_int16(int16_t a, int16_t b);

// Tile type families. Codes outside 0-694 give false.
bool tiletype_is_open(int16_t tiletype);
bool tiletype_is_passable(int16_t tiletype);
bool tiletype_has_floor(int16_t tiletype);
bool tiletype_is_open_space(int16_t tiletype);
bool tiletype_is_flow_surface(int16_t tiletype);
bool tiletype_is_natural_floor(int16_t tiletype);
bool tiletype_is_rock_floor(int16_t tiletype);
bool tiletype_is_pebbles(int16_t tiletype);
bool tiletype_is_grass(int16_t tiletype);
bool tiletype_is_shrub(int16_t tiletype);
bool tiletype_is_sapling(int16_t tiletype);
bool tiletype_is_up_stair(int16_t tiletype);
bool tiletype_is_down_stair(int16_t tiletype);
bool tiletype_is_up_down_stair(int16_t tiletype);
bool tiletype_is_ramp(int16_t tiletype);
bool tiletype_is_plain_wall(int16_t tiletype);
bool tiletype_is_rough_wall(int16_t tiletype);
bool tiletype_is_rough_wall_variant(int16_t tiletype);
bool tiletype_is_smooth(int16_t tiletype);
bool tiletype_is_constructed(int16_t tiletype);
bool tiletype_is_tree_part(int16_t tiletype);
bool tiletype_is_tree_trunk(int16_t tiletype);
bool tiletype_is_ice(int16_t tiletype);
bool tiletype_is_material_group_a(int16_t tiletype);
// -1 for nothing to settle on (empty and open space), 0 for tiles that stop
// a flow's surface (stairs up, walls, smoothed and tree tiles and a few
// more), 1 for the rest.
int32_t tiletype_surface_class(int16_t tiletype);
