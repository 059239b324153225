#pragma once
// The three-dimensional shape of a grown tree: byte grids of trunk, branch,
// twig, cap and root cells around the plant, grown step by step from its
// plant raw and kept inside its own region tile and away from other trees.

#include <cstdint>
#include <vector>

class compressed_filest;
struct plantst;

// Cell bits.
inline constexpr uint8_t tree_cell_trunk = 0x01; // in a root grid: root
inline constexpr uint8_t tree_cell_join_east = 0x02;  // heavy branch towards x + 1
inline constexpr uint8_t tree_cell_join_south = 0x04; // towards y + 1
inline constexpr uint8_t tree_cell_join_west = 0x08;  // towards x - 1
inline constexpr uint8_t tree_cell_join_north = 0x10; // towards y - 1; in a mushroom tree the cap
inline constexpr uint8_t tree_cell_heavy = 0x1e;
inline constexpr uint8_t tree_cell_cap = 0x10;
inline constexpr uint8_t tree_cell_light = 0x20;
inline constexpr uint8_t tree_cell_twig = 0x40;
inline constexpr uint8_t tree_cell_blocked = 0x80;

// Saved sizes beyond these are a damaged file: a grid never leaves its
// 48 x 48 region tile, and levels never exceed a map's height.
inline constexpr int32_t tree_grid_size_max = 95;
inline constexpr int32_t tree_level_count_max = 500;

struct tree_shapest {
    // One grid of width x depth cells per level (row-major by y); an empty
    // grid is a missing one. Body level L lies at the plant's z + L, root
    // level R at z - 1 - R.
    std::vector<std::vector<uint8_t>> body;
    bool has_body = true;
    std::vector<int16_t> box_x1, box_x2, box_y1, box_y2; // the trunk's box per body level
    int32_t body_levels = 0;
    int32_t width = 0;
    int32_t depth = 0;
    std::vector<std::vector<uint8_t>> roots;
    bool has_roots = true;
    int32_t root_levels = 0;
    int16_t top_trunk_level = 0;

    // Empty grids of the given sizes, every box on the centre cell.
    void init(int32_t levels, int32_t grid_width, int32_t grid_depth, int32_t root_level_count);

    // Null for a missing grid or a cell outside it.
    uint8_t *body_cell(int32_t level, int32_t cx, int32_t cy);
    const uint8_t *body_cell(int32_t level, int32_t cx, int32_t cy) const;
    uint8_t *root_cell(int32_t level, int32_t cx, int32_t cy);
    const uint8_t *root_cell(int32_t level, int32_t cx, int32_t cy) const;
    // Makes the level's grid when it is missing; null for a level outside the shape.
    std::vector<uint8_t> *ensure_body_level(int32_t level);
    std::vector<uint8_t> *ensure_root_level(int32_t level);
    // Cells that are set (neither 0 nor blocked alone), body and roots.
    int32_t count_cells() const;
    // Whether the shape has a trunk, branch, twig, cap or root at the square.
    bool occupies_square(const plantst &plant, int16_t x, int16_t y, int16_t z) const;

    void grow(plantst &plant, int32_t steps);
    // Writes the tree onto the map; walkable_covered as for plantst::update.
    void write_tiles(plantst &plant, bool &walkable_covered);
    void drop_growths(plantst &plant);

    bool write_save(compressed_filest &file) const;
    // False on a short or damaged stream (sizes beyond the bounds report damage).
    bool read_save(compressed_filest &file);
};

// A sapling older than three growth steps tries to become a tree: true when
// the shape holds more than one cell (tiles written), false when it dies.
bool tree_shape_create_from_sapling(plantst &plant, bool &walkable_covered);
// A grown tree's step: clear the sloping trunk tops, grow one step, write.
void tree_shape_grow_step(plantst &plant, bool &walkable_covered);

// Stand-ins: the map's elevation of level 0 (its region z) for the height
// limits, and the world tick's column refresh (temperature and sky) over a
// tree's footprint; both are replaced by the world tick's own.
int32_t tree_shape_elevation_of(int16_t z);
void tree_shape_refresh_footprint(const plantst &plant);
