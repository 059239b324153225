#include "map/map_burrows.h"

#include <algorithm>

#include "colony/colony_state.h"
#include "core/sorted_vector.h"
#include "map/map_block.h"
#include "map/tile_lookups.h"

namespace {

burrow_maskst *map_burrow_mask_of(const local_blockst &block, int32_t burrow_id) {
    for (const auto &mask : block.burrow_masks)
        if (mask->burrow_id == burrow_id)
            return mask.get();
    return nullptr;
}

bool map_burrow_mask_empty(const burrow_maskst &mask) {
    return std::all_of(mask.rows.begin(), mask.rows.end(), [](uint16_t row) { return row == 0; });
}

bool map_burrow_mask_has(const burrow_maskst &mask, int16_t x, int16_t y) {
    return (mask.rows[static_cast<size_t>(y & 15)] >> (x & 15)) & 1u;
}

// The block's place in the burrow's list: global block x, y and world z.
void map_burrow_block_key(const local_blockst &block, int32_t &bx, int32_t &by, int32_t &bz) {
    bx = loaded_map.map_origin[0] * 3 + block.x / 16;
    by = loaded_map.map_origin[1] * 3 + block.y / 16;
    bz = block.z + loaded_map.map_origin[2];
}

void map_burrow_list_block(int32_t burrow_id, const local_blockst &block) {
    burrowst *burrow = sorted_find_checked(colony_state.burrows, burrow_id);
    if (!burrow)
        return;
    int32_t bx = 0, by = 0, bz = 0;
    map_burrow_block_key(block, bx, by, bz);
    burrow->block_x.push_back(bx);
    burrow->block_y.push_back(by);
    burrow->block_z.push_back(bz);
}

void map_burrow_unlist_block(int32_t burrow_id, const local_blockst &block) {
    burrowst *burrow = sorted_find_checked(colony_state.burrows, burrow_id);
    if (!burrow)
        return;
    int32_t bx = 0, by = 0, bz = 0;
    map_burrow_block_key(block, bx, by, bz);
    const size_t n = std::min({burrow->block_x.size(), burrow->block_y.size(), burrow->block_z.size()});
    for (size_t i = n; i-- > 0;) {
        if (burrow->block_x[i] == bx && burrow->block_y[i] == by && burrow->block_z[i] == bz) {
            const auto at = static_cast<std::ptrdiff_t>(i);
            burrow->block_x.erase(burrow->block_x.begin() + at);
            burrow->block_y.erase(burrow->block_y.begin() + at);
            burrow->block_z.erase(burrow->block_z.begin() + at);
            return;
        }
    }
}

} // namespace

void map_block_add_burrow_tile(local_blockst &block, int32_t burrow_id, int16_t x, int16_t y) {
    const uint16_t bit = static_cast<uint16_t>(1u << (x & 15));
    if (burrow_maskst *mask = map_burrow_mask_of(block, burrow_id)) {
        if (map_burrow_mask_empty(*mask))
            map_burrow_list_block(burrow_id, block);
        mask->rows[static_cast<size_t>(y & 15)] |= bit;
        return;
    }
    auto mask = std::make_unique<burrow_maskst>();
    mask->burrow_id = burrow_id;
    mask->rows[static_cast<size_t>(y & 15)] = bit;
    block.burrow_masks.insert(block.burrow_masks.begin(), std::move(mask));
    map_burrow_list_block(burrow_id, block);
}

void map_block_remove_burrow_tile(local_blockst &block, int32_t burrow_id, int16_t x, int16_t y) {
    burrow_maskst *mask = map_burrow_mask_of(block, burrow_id);
    if (!mask)
        return;
    mask->rows[static_cast<size_t>(y & 15)] &= static_cast<uint16_t>(~(1u << (x & 15)));
    if (!map_burrow_mask_empty(*mask))
        return;
    map_burrow_unlist_block(burrow_id, block);
    burrow_mask_delete(block, mask);
}

bool map_block_tile_in_burrows(const local_blockst &block, const std::vector<int32_t> &sorted_ids, int16_t x,
                               int16_t y) {
    for (const auto &mask : block.burrow_masks)
        if (map_burrow_mask_has(*mask, x, y) &&
            std::binary_search(sorted_ids.begin(), sorted_ids.end(), mask->burrow_id))
            return true;
    return false;
}

bool map_block_collect_burrows_at(const local_blockst &block, std::vector<int32_t> &ids, int16_t x, int16_t y) {
    for (const auto &mask : block.burrow_masks) {
        if (!map_burrow_mask_has(*mask, x, y))
            continue;
        auto at = std::lower_bound(ids.begin(), ids.end(), mask->burrow_id);
        if (at == ids.end() || *at != mask->burrow_id)
            ids.insert(at, mask->burrow_id);
    }
    return !ids.empty();
}

void burrow_mask_delete(local_blockst &block, burrow_maskst *mask) {
    auto &masks = block.burrow_masks;
    auto at = std::find_if(masks.begin(), masks.end(), [mask](const auto &p) { return p.get() == mask; });
    if (at != masks.end())
        masks.erase(at);
}
