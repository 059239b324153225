#include "units/unit_social_records.h"

#include <algorithm>

int32_t unit_relation_recordst::value_of(int32_t kind) const {
    auto it = std::lower_bound(values.begin(), values.end(), kind,
                               [](const std::pair<int32_t, int32_t> &entry, int32_t k) { return entry.first < k; });
    return it != values.end() && it->first == kind ? it->second : 0;
}

void unit_relation_recordst::add_value(int32_t kind, int32_t amount) {
    auto it = std::lower_bound(values.begin(), values.end(), kind,
                               [](const std::pair<int32_t, int32_t> &entry, int32_t k) { return entry.first < k; });
    if (it != values.end() && it->first == kind)
        it->second += amount;
    else
        values.insert(it, {kind, amount});
}
