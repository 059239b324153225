#include "raws/creatures/caste_appearance_roll.h"

#include "raws/creatures/creature_raw.h"

void caste_roll_appearance(const creature_raw_listst &list, int16_t race, int16_t caste,
                           std::vector<int32_t> &body_values, std::vector<int32_t> &part_values,
                           std::vector<int32_t> &colors, unit_genesst *genes, int32_t age,
                           const appearance_overridest *overrides) {
    (void)genes;
    (void)age;
    (void)overrides;
    if (race < 0 || static_cast<size_t>(race) >= list.all.size() || !list.all[static_cast<size_t>(race)])
        return;
    const creature_rawst &creature = *list.all[static_cast<size_t>(race)];
    if (caste < 0 || static_cast<size_t>(caste) >= creature.caste.size())
        return;
    const caste_rawst &c = *creature.caste[static_cast<size_t>(caste)];
    body_values.assign(c.body_appearance_modifiers.size(), 0);
    part_values.assign(c.bp_modifier_slots.size(), 0);
    // A colour modifier without colours chooses none.
    colors.assign(c.color_modifiers.size(), -1);
}
