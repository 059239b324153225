// The parts of a figure that curses and interactions read and change: its
// curse record, its life span and the links animation takes away.

#include "history/historical_figure.h"

#include "raws/interactions/interaction_requirements.h"

historical_figure_curse_infost &historical_figurest::ensure_curse_info() {
    if (!info)
        info = std::make_unique<historical_figure_infost>();
    if (!info->curse)
        info->curse = std::make_unique<historical_figure_curse_infost>();
    return *info->curse;
}

const historical_figure_curse_infost *historical_figurest::curse_info() const {
    return info ? info->curse.get() : nullptr;
}

bool historical_figurest::is_ghost() const {
    return flagarray_is_set(flags, histfig_flag_ghost);
}

bool historical_figurest::is_reanimated() const {
    const historical_figure_curse_infost *curse = curse_info();
    return curse && !curse->reanimated_name.empty();
}

bool historical_figurest::is_mortal() const {
    if (is_ghost() || is_reanimated())
        return false;
    const historical_figure_curse_infost *curse = curse_info();
    if (curse && (curse->added_traits[1] & creature_trait2_mortal) &&
        !(curse->removed_traits[1] & creature_trait2_mortal))
        return true;
    return end_of_life_year >= 0;
}

bool historical_figurest::ages() const {
    if (is_ghost() || is_reanimated())
        return false;
    const historical_figure_curse_infost *curse = curse_info();
    if (!curse || (curse->removed_traits[1] & creature_trait2_no_aging))
        return true;
    return !(curse->added_traits[1] & creature_trait2_no_aging);
}

bool historical_figurest::is_sterile() const {
    const historical_figure_curse_infost *curse = curse_info();
    return curse && (curse->added_traits[1] & creature_trait2_sterile) &&
           !(curse->removed_traits[1] & creature_trait2_sterile);
}

void historical_figurest::remove_entity_links(int32_t kind, int32_t entity_id, int32_t, int32_t) {
    for (size_t i = entity_links.size(); i-- > 0;) {
        const histfig_entity_linkst &link = *entity_links[i];
        if ((kind == -1 || link.kind == kind) && (entity_id == -1 || link.entity_id == entity_id))
            entity_links.erase(entity_links.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void historical_figurest::set_profession(int16_t new_profession, int32_t) {
    profession = new_profession;
    if (info && info->profession)
        info->profession->profession = new_profession;
}

void histfig_remove_site_link(historical_figurest &figure, size_t link_index, bool) {
    if (link_index < figure.site_links.size())
        figure.site_links.erase(figure.site_links.begin() + static_cast<std::ptrdiff_t>(link_index));
}
