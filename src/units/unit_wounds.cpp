#include "units/unit_wounds.h"

#include <algorithm>

void int_map_set(std::vector<int32_t> &keys, std::vector<int32_t> &values, int32_t current, int32_t key) {
    if (key == -1)
        return;
    // Keep the two lists the same length whatever a caller did to them.
    if (values.size() != keys.size())
        values.resize(keys.size(), current);
    auto at = std::lower_bound(keys.begin(), keys.end(), key);
    const auto index = at - keys.begin();
    if (at != keys.end() && *at == key) {
        values[static_cast<size_t>(index)] = current;
        return;
    }
    keys.insert(at, key);
    values.insert(values.begin() + index, current);
}

wound_partst *unit_woundst::find_part(int32_t global_layer_id) const {
    auto at = std::lower_bound(parts.begin(), parts.end(), global_layer_id,
                               [](const auto &p, int32_t id) { return p->global_layer_id < id; });
    return at != parts.end() && (*at)->global_layer_id == global_layer_id ? at->get() : nullptr;
}

wound_partst &unit_woundst::ensure_part(int32_t global_layer_id, int16_t body_part, int16_t layer) {
    auto at = std::lower_bound(parts.begin(), parts.end(), global_layer_id,
                               [](const auto &p, int32_t id) { return p->global_layer_id < id; });
    if (at != parts.end() && (*at)->global_layer_id == global_layer_id)
        return **at;
    auto part = std::make_unique<wound_partst>();
    part->global_layer_id = global_layer_id;
    part->body_part = body_part;
    part->layer = layer;
    return **parts.insert(at, std::move(part));
}

wound_effectsst &unit_woundst::ensure_effects() {
    if (!effects)
        effects = std::make_unique<wound_effectsst>();
    return *effects;
}
