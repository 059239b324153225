// The unit queries that interaction targets ask about a creature's life:
// whether it ages, dies of old age, can breed.

#include "raws/interactions/interaction_requirements.h"
#include "raws/materials/syndrome.h"
#include "units/unit.h"

bool unitst::ages() const {
    if (reanimation || (flags3 & unit_flag3_ghost))
        return false;
    if (syndrome_removed_flags2 & creature_trait2_no_aging)
        return true;
    return !(syndrome_added_flags2 & creature_trait2_no_aging);
}

bool unitst::is_mortal() const {
    if (syndrome_removed_flags2 & creature_trait2_mortal)
        return false;
    if (syndrome_added_flags2 & creature_trait2_mortal)
        return true;
    return lifespan_end_year >= 0;
}

bool unitst::is_sterile() const {
    return (syndrome_added_flags2 & creature_trait2_sterile) &&
           !(syndrome_removed_flags2 & creature_trait2_sterile);
}

void unitst::add_syndrome(const syndromest *syndrome, int16_t, int16_t, int32_t, int32_t) {
    if (!syndrome)
        return;
    for (const auto &active : active_syndromes)
        if (active->syndrome == syndrome->id && syndrome->id != -1)
            return;
    auto active = std::make_unique<unit_syndromest>();
    active->syndrome = syndrome->id;
    active_syndromes.push_back(std::move(active));
}

void unitst::apply_reanimation_choice(int32_t) {}
