#include "map/region_index_cell.h"

#include "world/region.h"
#include "world/world.h"

std::array<std::pair<int16_t, int16_t>, 256> &region_index_cell::set_river_point(int32_t river_index,
                                                                                 int32_t point_index) {
    if (!river_points) {
        river_points = std::make_unique<std::array<std::pair<int16_t, int16_t>, 256>>();
        river_points->fill({int16_t{-1}, int16_t{-1}});
    }
    const regionst *region = world.region.get();
    if (!region || river_index < 0 || static_cast<size_t>(river_index) >= region->rivers.size() ||
        !region->rivers[static_cast<size_t>(river_index)])
        return *river_points;
    const world_riverst &river = *region->rivers[static_cast<size_t>(river_index)];
    if (point_index < 0 || static_cast<size_t>(point_index) >= river.path_x.size() ||
        static_cast<size_t>(point_index) >= river.path_y.size())
        return *river_points;
    const int32_t x = river.path_x[static_cast<size_t>(point_index)];
    const int32_t y = river.path_y[static_cast<size_t>(point_index)];
    (*river_points)[static_cast<size_t>((x & 15) * 16 + (y & 15))] = {static_cast<int16_t>(river_index),
                                                                      static_cast<int16_t>(point_index)};
    return *river_points;
}

std::array<std::pair<int32_t, int32_t>, 1280> &region_index_cell::set_layer_point(int32_t region_index,
                                                                                  int32_t point_index) {
    if (!layer_points) {
        layer_points = std::make_unique<std::array<std::pair<int32_t, int32_t>, 1280>>();
        layer_points->fill({-1, -1});
    }
    const regionst *region = world.region.get();
    if (!region || region_index < 0 || static_cast<size_t>(region_index) >= region->underground_regions.size() ||
        !region->underground_regions[static_cast<size_t>(region_index)])
        return *layer_points;
    const world_underground_regionst &layer = *region->underground_regions[static_cast<size_t>(region_index)];
    if (point_index < 0 || static_cast<size_t>(point_index) >= layer.point_x.size() ||
        static_cast<size_t>(point_index) >= layer.point_y.size() || layer.depth < 0 || layer.depth > 4)
        return *layer_points;
    const int32_t x = layer.point_x[static_cast<size_t>(point_index)];
    const int32_t y = layer.point_y[static_cast<size_t>(point_index)];
    (*layer_points)[static_cast<size_t>((x & 15) * 80 + (y & 15) * 5 + layer.depth)] = {region_index, point_index};
    return *layer_points;
}
