#include "world/population_key.h"

#include "core/compressed_file.h"

bool population_keyst::write_save(compressed_filest &file) const {
    return file.write_value<uint16_t>(region_x) && file.write_value<uint16_t>(static_cast<uint16_t>(region_y)) &&
           file.write_value<uint16_t>(static_cast<uint16_t>(feature_index)) && file.write_int32(layer_index) &&
           file.write_int32(site_id) && file.write_int32(population_index) && file.write_value<uint16_t>(last);
}

bool population_keyst::read_save(compressed_filest &file) {
    uint16_t y = 0, feature = 0;
    if (!file.read_value(region_x) || !file.read_value(y) || !file.read_value(feature) ||
        !file.read_int32(layer_index) || !file.read_int32(site_id) || !file.read_int32(population_index) ||
        !file.read_value(last))
        return false;
    region_y = static_cast<int16_t>(y);
    feature_index = static_cast<int16_t>(feature);
    return true;
}

bool operator==(const population_keyst &a, const population_keyst &b) {
    return a.region_x == b.region_x && a.region_y == b.region_y && a.feature_index == b.feature_index &&
           a.layer_index == b.layer_index && a.site_id == b.site_id && a.population_index == b.population_index &&
           a.last == b.last;
}
