// The parts of a figure that curses and interactions read and change: its
// curse record, its life span and the links animation takes away.

#include "history/historical_figure.h"
#include "history/historical_figure_info.h"

#include "raws/interactions/interaction_requirements.h"

bool historical_figurest::is_ghost() const {
    return flagarray_is_set(flags, histfig_flag_ghost);
}

bool historical_figurest::is_reanimated() const {
    const histfig_curse_infost *curse = histfig_curse(*this);
    return curse && histfig_curse_is_special_state(*curse);
}

bool historical_figurest::is_mortal() const {
    if (is_ghost() || is_reanimated())
        return false;
    const histfig_curse_infost *curse = histfig_curse(*this);
    if (curse && (curse->tags_added_2 & creature_trait2_mortal) && !(curse->tags_removed_2 & creature_trait2_mortal))
        return true;
    return old_age_year >= 0;
}

bool historical_figurest::ages() const {
    if (is_ghost() || is_reanimated())
        return false;
    const histfig_curse_infost *curse = histfig_curse(*this);
    if (!curse || (curse->tags_removed_2 & creature_trait2_no_aging))
        return true;
    return !(curse->tags_added_2 & creature_trait2_no_aging);
}

bool historical_figurest::is_sterile() const {
    const histfig_curse_infost *curse = histfig_curse(*this);
    return curse && (curse->tags_added_2 & creature_trait2_sterile) && !(curse->tags_removed_2 & creature_trait2_sterile);
}

void historical_figurest::remove_entity_links(int32_t kind, int32_t entity_id, int32_t, int32_t) {
    for (size_t i = entity_links.size(); i-- > 0;) {
        const histfig_entity_linkst &link = *entity_links[i];
        if ((kind == -1 || link.get_type() == kind) && (entity_id == -1 || link.entity_id == entity_id))
            entity_links.erase(entity_links.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void historical_figurest::set_profession(int16_t new_profession, int32_t) {
    profession = new_profession;
    if (info && info->skills)
        info->skills->profession = new_profession;
}

void histfig_remove_site_link(historical_figurest &figure, size_t link_index, bool) {
    if (link_index < figure.site_links.size())
        figure.site_links.erase(figure.site_links.begin() + static_cast<std::ptrdiff_t>(link_index));
}
