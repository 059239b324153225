#pragma once
// What the cave-in files share: square helpers of the collapse and the fall.

#include <cstdint>

struct local_blockst;
struct local_columnst;

namespace cave_in_detail {

// Null outside the map.
local_columnst *column_at(int32_t column_x, int32_t column_y);
// The spatter, its mark, the vermin colony and occupancy bits 0x100 to 0x1000.
void clear_square_marks(int16_t x, int16_t y, int16_t z);
// The block's temperature update flag and its level's temperature mark.
void mark_temperature(local_blockst *block);
// Every building on level z that occupies tiles and covers the square leaves
// the world, last first; skip_type >= 0 spares buildings of that type.
void remove_buildings_at(int16_t x, int16_t y, int16_t z, int32_t skip_type);

} // namespace cave_in_detail
