// What the lasting syndrome effects write into a historical figure's curse record.

#include <algorithm>
#include <cstdint>

#include "core/sorted_vector.h"
#include "history/historical_figure.h"
#include "history/historical_figure_info.h"
#include "raws/creatures/caste_rolls.h"
#include "raws/interactions/interaction_raw.h"
#include "raws/materials/syndrome_effect_classes.h"
#include "world/world.h"

void creature_interaction_effect_add_simple_flagst::apply_to_histfig(historical_figurest &figure) {
    histfig_curse_infost &curse = histfig_ensure_curse(figure);
    curse.tags_added |= flags1;
    curse.tags_added_2 |= flags2;
}

void creature_interaction_effect_remove_simple_flagst::apply_to_histfig(historical_figurest &figure) {
    histfig_curse_infost &curse = histfig_ensure_curse(figure);
    curse.tags_removed |= flags1;
    curse.tags_removed_2 |= flags2;
}

void creature_interaction_effect_display_namest::apply_to_histfig(historical_figurest &figure) {
    histfig_curse_infost &curse = histfig_ensure_curse(figure);
    curse.display_name_set = 1;
    curse.display_name = name1;
    curse.display_name_plural = name2;
    curse.display_name_adjective = name3;
}

void creature_interaction_effect_body_mat_interactionst::apply_to_histfig(historical_figurest &figure) {
    histfig_curse_infost &curse = histfig_ensure_curse(figure);
    if (effect_id >= 0)
        sorted_insert(curse.curse_ids_b, effect_id, value_key{});
}

void creature_interaction_effect_can_do_interactionst::apply_to_histfig(historical_figurest &figure) {
    histfig_curse_infost &curse = histfig_ensure_curse(figure);
    const auto &interactions = world.raws.interactions;
    // The list keeps the interactions in the order of the world's list.
    const auto position = [&](const interactionst *interaction) {
        for (size_t i = 0; i < interactions.size(); ++i)
            if (interactions[i].get() == interaction)
                return i;
        return interactions.size();
    };
    for (size_t i = 0; i < interactions.size(); ++i) {
        if (!interactions[i] || interactions[i]->token != interaction_use.interaction_token)
            continue;
        interactionst *found = interactions[i].get();
        if (std::find(curse.interactions.begin(), curse.interactions.end(), found) != curse.interactions.end())
            return;
        auto at = std::find_if(curse.interactions.begin(), curse.interactions.end(),
                               [&](const interactionst *held) { return position(held) > i; });
        curse.interactions.insert(at, found);
        return;
    }
}

void creature_interaction_effect_body_transformationst::apply_to_histfig(historical_figurest &figure) {
    histfig_curse_infost &curse = histfig_ensure_curse(figure);
    if (flags & syndrome_effect_moon_phase) {
        if (effect_id >= 0)
            sorted_insert(curse.transformations, effect_id, value_key{});
        return;
    }
    // An unresolved target would be the first creature of the raws.
    if (!resolved)
        return;
    if (figure.race == race && figure.caste == caste)
        return;
    figure.race = static_cast<int16_t>(race);
    figure.caste = caste;
    // Sub-records that only fit the old body go; the new body gets its own.
    if (figure.info) {
        figure.info->personality.reset();
        figure.info->wounds.reset();
    }
    histfig_ensure_info_part(figure);
    int32_t year = -1;
    int32_t tick = -1;
    caste_roll_lifespan_end(world.raws.creatures, year, tick, figure.birth_year, figure.birth_seconds72, figure.race,
                            figure.caste);
    const bool later = year > figure.old_age_year || (year == figure.old_age_year && tick > figure.old_age_seconds72);
    if (year == -1 || later) {
        figure.old_age_year = year;
        figure.old_age_seconds72 = tick;
    }
}
