#include "items/creature_profession_names.h"

#include "raws/creatures/creature_raw.h"

namespace {
const creature_rawst *creature_profession_names_creature(const creature_raw_listst &list, int16_t race,
                                                         int16_t profession) {
    if (race < 0 || static_cast<size_t>(race) >= list.all.size() || profession < 0 ||
        profession >= raw_profession_count)
        return nullptr;
    return list.all[static_cast<size_t>(race)].get();
}
} // namespace

bool creature_raw_has_profession_name(const creature_raw_listst &list, int16_t race, int16_t profession) {
    const creature_rawst *creature = creature_profession_names_creature(list, race, profession);
    return creature && !creature->profession_name[static_cast<size_t>(profession)].empty();
}

bool creature_raw_get_profession_name(const creature_raw_listst &list, std::string &out, int16_t race,
                                      int16_t profession, bool plural, bool capitalise) {
    const creature_rawst *creature = creature_profession_names_creature(list, race, profession);
    if (!creature)
        return false;
    const size_t p = static_cast<size_t>(profession);
    out = plural ? creature->profession_name_plural[p] : creature->profession_name[p];
    if (capitalise && !out.empty() && out[0] >= 'a' && out[0] <= 'z')
        out[0] = static_cast<char>(out[0] - 'a' + 'A');
    return true;
}
