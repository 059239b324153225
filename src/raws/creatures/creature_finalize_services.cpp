#include "raws/creatures/creature_finalize_services.h"

#include <algorithm>

#include "raws/creatures/creature_raw.h"
#include "world/world.h"

// Stand-in: the caste body queries replace this with their own definition;
// until then it computes the same value here.
int32_t tissue_layer_scaled_thickness(int16_t race, int16_t caste, int32_t base, int32_t strength, int32_t energy,
                                      bool thickens_on_strength, bool thickens_on_energy_storage) {
    const creature_raw_listst &list = world.raws.creatures;
    if (!thickens_on_strength && !thickens_on_energy_storage)
        return base;
    if (race < 0 || static_cast<size_t>(race) >= list.all.size() || !list.all[static_cast<size_t>(race)])
        return base;
    const creature_rawst &creature = *list.all[static_cast<size_t>(race)];
    if (caste < 0 || static_cast<size_t>(caste) >= creature.caste.size())
        return base;
    const bool both = thickens_on_strength && thickens_on_energy_storage;
    int64_t strength_part = 0;
    if (thickens_on_strength) {
        int64_t share = base;
        if (both)
            share = base > 0 && base % 2 == 1 ? base / 2 + 1 : base / 2;
        if (share > 0)
            share = share * std::min(strength, 5000) / 1000;
        strength_part = share;
    }
    int64_t energy_part = 0;
    if (thickens_on_energy_storage) {
        int64_t share = both ? base / 2 : base;
        if (share > 0)
            share = share * (std::min(energy, 999999) / 2500) / 100;
        energy_part = share;
    }
    const int64_t sum = strength_part + energy_part;
    return static_cast<int32_t>(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX));
}

// Stand-in: the threat ratings of the creature selection code replace this;
// until then the slot keeps whatever it held.
void caste_store_threat_rating(caste_rawst &) {}

// Stand-in: the caste registration of syndromes replaces this; until then
// syndromes stay unnumbered and unlinked.
void syndromes_register(std::vector<std::unique_ptr<syndromest>> &, int16_t, int32_t, int32_t) {}
