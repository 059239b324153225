#include "raws/materials/inorganic_pick.h"

#include "core/random.h"
#include "core/save_helpers.h"
#include "raws/inorganic_raw.h"

int32_t pick_random_raw_by_flags(const std::vector<std::unique_ptr<inorganic_rawst>> &inorganics, int32_t a, int32_t b,
                                 int32_t c, int32_t d) {
    std::vector<int32_t> candidates;
    for (size_t i = 0; i < inorganics.size(); ++i) {
        const inorganic_rawst &raw = *inorganics[i];
        if (a != -1 && !flagarray_is_set(raw.flags, a))
            continue;
        if (b != -1 && !flagarray_is_set(raw.material.flags, b))
            continue;
        if (c >= 0 && flagarray_is_set(raw.flags, c))
            continue;
        if (d >= 0 && flagarray_is_set(raw.material.flags, d))
            continue;
        candidates.push_back(static_cast<int32_t>(i));
    }
    if (candidates.empty())
        return -1;
    if (candidates.size() == 1)
        return candidates[0];
    return candidates[random_below(static_cast<uint32_t>(candidates.size()))];
}
