#pragma once
// Cave-ins. Each block column keeps a summary of its solid matter: per tile,
// vertical runs of supporting squares (cave_columnst), and rectangles of
// neighbouring runs that start on the same level (cave_column_rectanglest),
// linked to the rectangles they touch here and in the neighbouring columns.
// The collapse check rebuilds marked columns, floods "supported" from the
// rectangles resting on the bottom of the map or on an anchoring tile, and
// drops everything the flood did not reach.
//
// Column coordinates are block-column indices (map tile / 16); square
// coordinates are map tiles.

#include <cstdint>
#include <vector>

struct local_columnst;
struct cave_column_rectanglest;

inline constexpr uint8_t cave_run_fails_material = 0x01;
inline constexpr uint8_t cave_run_on_anchor = 0x02; // tile type 259 at the run's bottom
inline constexpr int32_t cave_rect_supported = 0x01;
inline constexpr int32_t cave_rect_fails_material = 0x02;
inline constexpr int32_t cave_rect_on_anchor = 0x04;
inline constexpr int16_t cave_anchor_tiletype = 259;

// Rebuilds the runs, the rectangles and their links, and the lowest level of
// the column at (column_x, column_y).
void cave_columns_rebuild(local_columnst &column, int16_t column_x, int16_t column_y);
// Unlinks and deletes every rectangle of the column.
void cave_columns_clear(local_columnst &column, int16_t column_x, int16_t column_y);
void cave_rectangle_link(cave_column_rectanglest &rectangle, int16_t column_x, int16_t column_y);
void cave_rectangle_unlink(cave_column_rectanglest &rectangle, int16_t column_x, int16_t column_y, int16_t index);
// The local map moved by (dx, dy, dz) tiles.
void cave_columns_shift(local_columnst &column, int16_t dx, int16_t dy, int16_t dz);
// A loaded column's rectangles do not keep their run-flag bits: they are taken
// again from the runs each rectangle holds. Neighbour lists of unequal length
// are cut to the shortest.
void cave_rectangles_derive_flags(local_columnst &column);

// The collapse check of the world tick (worldst::check_cave_ins): rebuilds
// the marked columns, floods support and collapses what is left unsupported.
// The caller runs it only when cave-ins are switched on.
void cave_in_check();
void cave_rectangle_collapse(cave_column_rectanglest &rectangle, int16_t column_x, int16_t column_y);

// Per-square operations of the collapse.
void crush_square(int16_t x, int16_t y, int16_t z);
// A raised bridge now fills the square.
void crush_under_bridge(int16_t x, int16_t y, int16_t z);
// The square at z + 1 falls into the square at z.
void drop_tile(int16_t x, int16_t y, int16_t z);
void debris_lands_at(int16_t x, int16_t y, int16_t z, bool not_ice);
// Takes the construction at the square away; what it held and what it was
// built of go to the drop square.
void remove_construction_at(int16_t x, int16_t y, int16_t z, int16_t drop_x, int16_t drop_y, int16_t drop_z);

// The ids of the block's items in descending order: the order every walk over
// the items on one square takes.
void map_block_item_ids_descending(int16_t x, int16_t y, int16_t z, std::vector<int32_t> &out);
