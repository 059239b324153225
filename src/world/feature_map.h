#pragma once
// The feature maps of the world squares: each world square's list of
// feature descriptions, loaded from its feature-map file on demand, and the
// feature descriptions of the underground layers.

#include <cstdint>
#include <vector>

struct feature_initst;

// Stand-in: the world map code's feature maps and layer records replace this
// table; until then whoever builds a world fills it (descriptions borrowed).
struct feature_map_squarest {
    int16_t x = -1, y = -1; // world square
    std::vector<feature_initst *> features;
};
struct feature_map_tablest {
    std::vector<feature_map_squarest> squares;
    std::vector<feature_initst *> layer_features; // by index of regionst::underground_layers
};
extern feature_map_tablest feature_map_table;

// Loads the feature map that holds the world square when it is not loaded.
// Stand-in: nothing is read from files yet.
void feature_map_load(int16_t x, int16_t y);
// The world square's feature descriptions; null when none are listed.
const std::vector<feature_initst *> *feature_map_square_list(int16_t x, int16_t y);
// The feature description of the underground layer at that index; null when none.
feature_initst *underground_layer_feature(int32_t layer_index);
