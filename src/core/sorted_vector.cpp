#include "core/sorted_vector.h"

#include <algorithm>

int32_t sorted_vector_index_of_int(const std::vector<int32_t> &v, int32_t value) {
    if (value == -1 || v.empty())
        return -1;
    return sorted_index_of(v, value, value_key{});
}

int32_t sorted_vector_insert_int(std::vector<int32_t> &v, int32_t value) {
    return sorted_insert(v, value, value_key{});
}

int32_t sorted_int_vector_find(std::vector<int32_t> &v, int32_t value, bool &found) {
    return sorted_insert_in_range(v, value, 0, static_cast<int32_t>(v.size()) - 1, found, value_key{});
}

void sorted_vector_remove_int(std::vector<int32_t> &v, int32_t value) {
    sorted_remove_value(v, value);
}

int32_t sorted_vector_insert_int16(std::vector<int16_t> &v, int16_t value) {
    return sorted_insert(v, value, value_key{});
}

void vector_insert_int16_at(std::vector<int16_t> &v, int32_t index, int16_t value) {
    index = std::clamp<int32_t>(index, 0, static_cast<int32_t>(v.size()));
    v.insert(v.begin() + index, value);
}
