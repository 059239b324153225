#include "units/personality.h"

#include <algorithm>

int16_t personalityst::get_facet(int32_t n) const {
    if (n < 0 || n >= personality_facet_count)
        return 0;
    // The sum is taken as int16, as the facets are stored.
    int16_t sum = facets[n];
    if (facet_modifiers)
        sum = static_cast<int16_t>(sum + (*facet_modifiers)[n]);
    return std::clamp<int16_t>(sum, 0, 100);
}

personality_needst *personalityst::add_need(int32_t type, int32_t id, int32_t level) {
    for (auto &need : needs) {
        if (need->type == type && need->id == id) {
            if (need->level < level)
                need->level = level;
            return need.get();
        }
    }
    auto need = std::make_unique<personality_needst>();
    need->type = type;
    need->id = id;
    need->value = 0;
    need->level = level;
    needs.push_back(std::move(need));
    return needs.back().get();
}

void emotion_params_init(emotion_paramsst &params) { params = emotion_paramsst{}; }
