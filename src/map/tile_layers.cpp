#include "map/tile_layers.h"

void tile_layers_16x16_init(tile_layers_16x16st &record) {
    static constexpr std::array<int32_t, tile_layer_count> start = {-1, -1, -1, -1, 0, 1, -1, -1, -1, -1, 0, 1, 0};
    for (auto &column : record.tiles)
        for (auto &tile : column)
            tile = start;
}
