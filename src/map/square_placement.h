#pragma once
// Changing or asking about one map square: placing a tile with the blocks
// around it, smoothing, the sky cover of a square, and the site records that
// own a square. The operations themselves are members of worldst.

#include <cstdint>

struct world_sitest;

// What a placed tile is made of; all -1 is no material.
struct tile_materialst {
    int16_t a = -1;
    int16_t b = -1;
    int16_t c = -1;
    int32_t d = -1;
};

// An inclusive rectangle of squares on one level.
struct map_rectst {
    int16_t x1 = 0, y1 = 0, x2 = -1, y2 = -1;
};

// Tile placement kinds of the world's tile change operation.
inline constexpr int16_t dig_kind_remove_floor = 5;
inline constexpr int16_t dig_kind_natural_wall = 19;
inline constexpr int16_t dig_kind_natural_floor = 21;

// Stand-in: the world tick's tile change operation (worldst::dig_square)
// replaces this. Only its three kinds used here: 5 takes the floor away
// (open space; 1 over a ramp, 260 over semi-molten rock), 19 leaves a
// natural wall and 21 a natural floor (a square already of that shape keeps
// its tile; any other becomes the plain rough wall or rough floor).
void dig_square(int16_t x, int16_t y, int16_t z, int16_t kind, int32_t extra, const tile_materialst &material);
// Stand-in: the world tick's shape re-derivation (worldst::rederive_tile_shapes)
// replaces this; until then the square's tile stays as it is.
void rederive_tile_shapes(int16_t x, int16_t y, int16_t z);
// local_blockst::set_tile_liquid on the tile's block (map/liquid_placement.cpp);
// nothing without a block.
void set_tile_liquid_at(int16_t x, int16_t y, int16_t z, uint8_t depth, bool magma);
// Stand-in: the site layout code's announcement ("You have located " and the
// site's name) replaces this seam; null announces nothing.
extern void (*site_announce_located_seam)(world_sitest &site);
// Stand-in: the world tick's feature lookup (worldst::get_feature_init_at)
// replaces this seam; it answers the depth range of the square's feature, or
// false when the square belongs to none (null: no square has a feature).
extern bool (*square_feature_depths_seam)(int16_t x, int16_t y, int16_t z, int16_t &min_depth, int16_t &max_depth);

// Tile types 92-200 that shade what lies below.
bool tiletype_is_shading_tree(int16_t tiletype);
// The site flag n of a site (clear beyond its flag bytes).
bool world_site_has_flag(const world_sitest &site, int32_t n);
