#pragma once
// Which tiles of a map block belong to which burrows. Each block keeps one
// mask per burrow it touches; the burrow keeps the list of its blocks, and
// the two are kept in step here. Local coordinates count by their low four bits.

#include <cstdint>
#include <vector>

struct local_blockst;
struct burrow_maskst;

void map_block_add_burrow_tile(local_blockst &block, int32_t burrow_id, int16_t x, int16_t y);
void map_block_remove_burrow_tile(local_blockst &block, int32_t burrow_id, int16_t x, int16_t y);
// True when a mask of the block whose id is in the sorted ids has the tile.
bool map_block_tile_in_burrows(const local_blockst &block, const std::vector<int32_t> &sorted_ids, int16_t x,
                               int16_t y);
// Adds the id of every mask that has the tile (sorted, no duplicates); true
// when ids is not empty afterwards.
bool map_block_collect_burrows_at(const local_blockst &block, std::vector<int32_t> &ids, int16_t x, int16_t y);
// Takes the mask out of the block's list and frees it.
void burrow_mask_delete(local_blockst &block, burrow_maskst *mask);
