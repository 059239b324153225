#include "world/population_key.h"

#include <algorithm>
#include <memory>

#include "core/compressed_file.h"
#include "world/world.h"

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

// ---------------------------------------------------------------- population entries

bool population_entryst::write_save(compressed_filest &file) const {
    if (!(file.write_int16(type) && file.write_int16(object_index) && file.write_int32(count) &&
          file.write_int32(max_count)))
        return false;
    for (int32_t v : values)
        if (!file.write_int32(v))
            return false;
    return true;
}

bool population_entryst::read_save(compressed_filest &file) {
    if (!(file.read_value(type) && file.read_value(object_index) && file.read_value(count) &&
          file.read_value(max_count)))
        return false;
    for (int32_t &v : values)
        if (!file.read_value(v))
            return false;
    return true;
}

// ---------------------------------------------------------------- population records

bool population_recordst::write_save(compressed_filest &file) const {
    return file.write_uint8(type) && file.write_int16(object_index) && file.write_int32(count) &&
           file.write_int32(initial_count) && file.write_uint8(flags) && population_key.write_save(file) &&
           file.write_int32(values[1]) && file.write_int32(values[2]) && file.write_int32(values[0]);
}

bool population_recordst::read_save(compressed_filest &file) {
    return file.read_value(type) && file.read_value(object_index) && file.read_value(count) &&
           file.read_value(initial_count) && file.read_value(flags) && population_key.read_save(file) &&
           file.read_value(values[1]) && file.read_value(values[2]) && file.read_value(values[0]);
}

namespace {
// The last field is not part of the match: records made here leave it unset
// while the units and groups drawn from them may carry another value.
bool population_key_same_source(const population_keyst &a, const population_keyst &b) {
    return a.region_x == b.region_x && a.region_y == b.region_y && a.feature_index == b.feature_index &&
           a.layer_index == b.layer_index && a.site_id == b.site_id && a.population_index == b.population_index;
}
} // namespace

population_recordst *find_by_population_key(const population_keyst &key) {
    if (key.region_x == 0xffff)
        return nullptr;
    const auto &records = world.population_records;
    for (size_t i = records.size(); i-- > 0;)
        if (records[i] && population_key_same_source(records[i]->population_key, key))
            return records[i].get();
    return nullptr;
}

void population_count_add(int32_t &count, int32_t n) {
    if (count == unbounded_count)
        return;
    const int64_t sum = static_cast<int64_t>(count) + n;
    count = static_cast<int32_t>(std::clamp<int64_t>(sum, INT32_MIN, population_count_cap));
}
