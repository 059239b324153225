#include "raws/caste_lookups.h"

#include "raws/creatures/creature_raw.h"
#include "raws/creatures/creature_scoring.h"

namespace {
constexpr size_t caste_threat_rating_slot = 11; // stored by finalisation
} // namespace

caste_rawst *get_caste_raw(const creature_raw_listst &raws, int16_t race, int16_t caste) {
    if (race < 0 || static_cast<size_t>(race) >= raws.all.size() || !raws.all[static_cast<size_t>(race)])
        return nullptr;
    const creature_rawst &creature = *raws.all[static_cast<size_t>(race)];
    if (caste < 0 || static_cast<size_t>(caste) >= creature.caste.size())
        return nullptr;
    return creature.caste[static_cast<size_t>(caste)].get();
}

int16_t caste_get_misc_value(const creature_raw_listst &raws, int16_t race, int16_t caste, int32_t n) {
    caste_rawst *c = get_caste_raw(raws, race, caste);
    if (!c || static_cast<uint32_t>(n) >= static_cast<uint32_t>(caste_misc_value_count))
        return 0;
    return c->misc[static_cast<size_t>(n)];
}

caste_bodyst *caste_get_body_info(const creature_raw_listst &raws, int16_t race, int16_t caste) {
    caste_rawst *c = get_caste_raw(raws, race, caste);
    return c ? &c->body_info : nullptr;
}

int32_t caste_combat_value(const creature_raw_listst &raws, int16_t race, int16_t caste,
                           const historical_figurest *figure, int32_t a, int32_t b, int32_t c) {
    const caste_rawst *found = get_caste_raw(raws, race, caste);
    if (!found)
        return 0;
    // A figure changes nothing in the rating itself; it only asks for a fresh one.
    if (figure || static_cast<int16_t>(a) != -1 || (c & 0xffff) != 0)
        return caste_threat_rating(raws, *found, static_cast<int16_t>(a), static_cast<int16_t>(b), c);
    return found->int_values[caste_threat_rating_slot];
}
