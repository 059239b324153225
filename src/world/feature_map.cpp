#include "world/feature_map.h"

#include <cstddef>

feature_map_tablest feature_map_table;

void feature_map_load(int16_t, int16_t) {}

const std::vector<feature_initst *> *feature_map_square_list(int16_t x, int16_t y) {
    for (const feature_map_squarest &square : feature_map_table.squares)
        if (square.x == x && square.y == y)
            return &square.features;
    return nullptr;
}

feature_initst *underground_layer_feature(int32_t layer_index) {
    const auto &layers = feature_map_table.layer_features;
    if (layer_index < 0 || static_cast<size_t>(layer_index) >= layers.size())
        return nullptr;
    return layers[static_cast<size_t>(layer_index)];
}
