#include "core/text_context.h"

#include "core/save_helpers.h"
#include "raws/creatures/creature_raw.h"
#include "raws/inorganic_raw.h"

namespace {
constexpr int32_t last_creature_flag = 135;
constexpr int32_t last_caste_flag = 182;
} // namespace

creature_rawst *get_creature_raw(const creature_raw_listst &raws, int16_t race) {
    if (race < 0 || static_cast<size_t>(race) >= raws.all.size())
        return nullptr;
    return raws.all[static_cast<size_t>(race)].get();
}

bool creature_raw_has_flag(const creature_raw_listst &raws, int16_t race, int32_t flag) {
    if (flag > last_creature_flag)
        return false;
    const creature_rawst *creature = get_creature_raw(raws, race);
    return creature && flagarray_is_set(creature->flags, flag);
}

bool caste_has_flag(const creature_raw_listst &raws, int16_t race, int16_t caste, int32_t flag) {
    if (flag > last_caste_flag)
        return false;
    const creature_rawst *creature = get_creature_raw(raws, race);
    if (!creature || caste < 0 || static_cast<size_t>(caste) >= creature->caste.size())
        return false;
    return flagarray_is_set(creature->caste[static_cast<size_t>(caste)]->flags, flag);
}

bool inorganic_raws_has_flag(const std::vector<std::unique_ptr<inorganic_rawst>> &raws, int32_t index, int32_t flag) {
    if (index < 0 || static_cast<size_t>(index) >= raws.size())
        return false;
    return flagarray_is_set(raws[static_cast<size_t>(index)]->flags, flag);
}

int32_t inorganic_raws_find_by_token(const std::vector<std::unique_ptr<inorganic_rawst>> &raws,
                                     const std::string &token) {
    for (size_t i = raws.size(); i-- > 0;)
        if (raws[i]->id == token)
            return static_cast<int32_t>(i);
    return -1;
}
