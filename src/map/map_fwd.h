#pragma once
// Forward declarations of the local map records, for headers that only pass
// them around.

#include <cstdint>

struct local_blockst;
struct local_columnst;
struct local_map_gridst;
struct area_maskst;
struct vehiclest;
struct spoor_entryst;
struct top_spatterst;

// Tiles per block side: a block is 16 x 16 tiles of one z level.
inline constexpr int32_t map_block_size = 16;
// Tile type codes run from 0 to this; they are stored in blocks and saves.
inline constexpr int16_t tiletype_last_code = 694;
