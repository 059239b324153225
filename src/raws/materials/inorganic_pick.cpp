#include "raws/materials/inorganic_pick.h"

#include <algorithm>

#include "core/random.h"
#include "core/save_helpers.h"
#include "core/text_context.h"
#include "raws/inorganic_raw.h"
#include "world/world.h"

namespace {

// flagarray_is_set, inlined: the pickers test every inorganic many times
// during world generation.
inline bool inorganic_pick_has_flag(const flagarrayst &flags, int32_t n) {
    const size_t byte = static_cast<size_t>(n) >> 3;
    return n >= 0 && byte < flags.bits.size() && ((flags.bits[byte] >> (n & 7)) & 1) != 0;
}

// One candidate at random; -1 for none, no draw for one.
template <typename T> T inorganic_pick_one(const std::vector<T> &candidates) {
    if (candidates.empty())
        return -1;
    return candidates[random_below(static_cast<uint32_t>(candidates.size()))];
}

int32_t inorganic_filter_count(int32_t count) {
    return std::clamp(count, 0, 10);
}

} // namespace

int16_t inorganic_raws_pick_least_used(int32_t layer_type, int32_t region_kind) {
    const auto &store = world.raws.inorganics;
    const size_t k = region_kind >= 2 && region_kind <= 5 ? 1 : 0;
    std::vector<int16_t> candidates;
    bool have_minimum = false;
    int16_t minimum = 0;
    // Indices are int16: stones past that range cannot be named.
    const size_t count = std::min<size_t>(store.size(), INT16_MAX + 1);
    for (size_t i = count; i-- > 0;) {
        const inorganic_rawst &stone = *store[i];
        if (!stone.is_layer_type(layer_type))
            continue;
        const int16_t used = stone.layer_use_counts[k];
        if (!have_minimum || used < minimum) {
            candidates.clear();
            minimum = used;
            have_minimum = true;
        }
        if (used == minimum)
            candidates.push_back(static_cast<int16_t>(i));
    }
    const int16_t chosen = inorganic_pick_one(candidates);
    if (chosen >= 0) {
        int16_t &counter = store[static_cast<size_t>(chosen)]->layer_use_counts[k];
        if (counter < 1000)
            ++counter;
    }
    return chosen;
}

int32_t pick_random_raw_by_flags(int32_t a, int32_t b, int32_t c, int32_t d) {
    return pick_random_raw_by_flags(world.raws.inorganics, a, b, c, d);
}

int32_t pick_random_raw_by_flags(const std::vector<std::unique_ptr<inorganic_rawst>> &inorganics, int32_t a, int32_t b,
                                 int32_t c, int32_t d) {
    std::vector<int32_t> candidates;
    for (size_t i = 0; i < inorganics.size(); ++i) {
        const inorganic_rawst &raw = *inorganics[i];
        if (a != -1 && !inorganic_pick_has_flag(raw.flags, a))
            continue;
        if (b != -1 && !inorganic_pick_has_flag(raw.material.flags, b))
            continue;
        if (c >= 0 && inorganic_pick_has_flag(raw.flags, c))
            continue;
        if (d >= 0 && inorganic_pick_has_flag(raw.material.flags, d))
            continue;
        candidates.push_back(static_cast<int32_t>(i));
    }
    return inorganic_pick_one(candidates);
}

int32_t pick_random_raw_with_flag(int32_t material_flag) {
    std::vector<const inorganic_rawst *> candidates;
    for (const inorganic_rawst *raw : world.raws.low_value_inorganic_raws) {
        if (!inorganic_pick_has_flag(raw->material.flags, material_flag))
            continue;
        if (inorganic_pick_has_flag(raw->flags, inorganic_flag_special))
            continue;
        candidates.push_back(raw);
    }
    if (candidates.empty())
        return -1;
    const inorganic_rawst *chosen = candidates[random_below(static_cast<uint32_t>(candidates.size()))];
    return inorganic_raws_find_by_token(world.raws.inorganics, chosen->id);
}

int32_t inorganic_raws_pick_by_filter(const inorganic_flag_filterst &filter) {
    const auto &store = world.raws.inorganics;
    const auto all_set = [](const flagarrayst &flags, const std::array<int32_t, 10> &list, int32_t count) {
        for (int32_t k = 0; k < inorganic_filter_count(count); ++k)
            if (!inorganic_pick_has_flag(flags, list[static_cast<size_t>(k)]))
                return false;
        return true;
    };
    const auto none_set = [](const flagarrayst &flags, const std::array<int32_t, 10> &list, int32_t count) {
        for (int32_t k = 0; k < inorganic_filter_count(count); ++k)
            if (inorganic_pick_has_flag(flags, list[static_cast<size_t>(k)]))
                return false;
        return true;
    };
    std::vector<int32_t> candidates;
    for (size_t i = 0; i < store.size(); ++i) {
        const inorganic_rawst &raw = *store[i];
        if (all_set(raw.flags, filter.required_inorganic_flags, filter.required_inorganic_count) &&
            all_set(raw.material.flags, filter.required_material_flags, filter.required_material_count) &&
            none_set(raw.flags, filter.forbidden_inorganic_flags, filter.forbidden_inorganic_count) &&
            none_set(raw.material.flags, filter.forbidden_material_flags, filter.forbidden_material_count))
            candidates.push_back(static_cast<int32_t>(i));
    }
    return inorganic_pick_one(candidates);
}
