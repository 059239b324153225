#include "core/social_services_standin.h"

#include <algorithm>
#include <memory>

#include "history/historical_figure.h"
#include "units/personality.h"
#include "units/unit.h"

social_services_hooksst social_services_hooks;
land_holder_thresholdsst land_holder_thresholds;

void unit_add_emotion(unitst &unit, const emotion_paramsst &params) {
    if (social_services_hooks.add_emotion)
        social_services_hooks.add_emotion(unit, params);
}

int32_t unit_assess_relation_to(unitst &unit, int32_t figure_id, int32_t unit_id) {
    return social_services_hooks.assess_relation_to ? social_services_hooks.assess_relation_to(unit, figure_id, unit_id)
                                                    : 0;
}

void unit_practice_skill(unitst &unit, int32_t group, int32_t count) {
    if (social_services_hooks.practice_skill)
        social_services_hooks.practice_skill(unit, group, count);
}

int32_t unit_skill_roll(unitst &unit, int32_t group) {
    return social_services_hooks.skill_roll ? social_services_hooks.skill_roll(unit, group) : 0;
}

bool unit_figure_in_entity_list(const unitst &unit, int32_t list_kind, int32_t entity_id) {
    return social_services_hooks.figure_in_entity_list
               ? social_services_hooks.figure_in_entity_list(unit, list_kind, entity_id)
               : false;
}

bool unit_is_eligible_for_office(const unitst &unit) {
    return social_services_hooks.is_eligible_for_office ? social_services_hooks.is_eligible_for_office(unit) : false;
}

int32_t unit_personality_compatibility(const unitst &a, const unitst &b) {
    return social_services_hooks.compatibility ? social_services_hooks.compatibility(a, b) : 0;
}

bool unit_facet_roll_at_most(const unitst &unit, int32_t facet, int32_t threshold) {
    return social_services_hooks.facet_roll_at_most ? social_services_hooks.facet_roll_at_most(unit, facet, threshold)
                                                    : false;
}

bool unit_facet_roll_at_least(const unitst &unit, int32_t facet, int32_t threshold) {
    return social_services_hooks.facet_roll_at_least
               ? social_services_hooks.facet_roll_at_least(unit, facet, threshold)
               : false;
}

bool histfig_figures_compatible(const historical_figurest &a, const historical_figurest &b, int32_t flag) {
    return social_services_hooks.figures_compatible ? social_services_hooks.figures_compatible(a, b, flag) : false;
}

void unit_add_skill_experience(unitst &unit, int16_t skill, int32_t experience) {
    if (social_services_hooks.add_skill_experience)
        social_services_hooks.add_skill_experience(unit, skill, experience);
}

void unit_update_profession(unitst &unit) {
    if (social_services_hooks.update_profession)
        social_services_hooks.update_profession(unit);
}

void unit_set_natural_skill_levels(unitst &unit) {
    if (social_services_hooks.set_natural_skill_levels)
        social_services_hooks.set_natural_skill_levels(unit);
}

void unit_run_operation(unitst &unit, int32_t a, int32_t b) {
    if (social_services_hooks.unit_operation)
        social_services_hooks.unit_operation(unit, a, b);
}

void unit_record_request(unitst &unit, int32_t request_kind, int16_t subject) {
    if (social_services_hooks.record_request)
        social_services_hooks.record_request(unit, request_kind, subject);
}

void unit_cancel_job(unitst &unit, int32_t reason) {
    if (social_services_hooks.cancel_job)
        social_services_hooks.cancel_job(unit, reason);
    else
        unit.job = nullptr;
}

void unit_set_family_value(unitst &unit, int32_t value) {
    if (social_services_hooks.set_family_value)
        social_services_hooks.set_family_value(unit, value);
    else
        unit.family_value = value;
}

void unit_announcement_name(const unitst &unit, std::string &out) {
    if (social_services_hooks.announcement_name)
        social_services_hooks.announcement_name(unit, out);
    else
        unit.get_name_phrase(out);
}

void colony_hold_elections(int32_t mode) {
    if (social_services_hooks.hold_elections)
        social_services_hooks.hold_elections(mode);
}

void entity_update_position_availability(entityst &entity) {
    if (social_services_hooks.update_position_availability)
        social_services_hooks.update_position_availability(entity);
}

void war_collection_add_event(int32_t collection_id, int32_t event_id) {
    if (social_services_hooks.war_collection_add_event)
        social_services_hooks.war_collection_add_event(collection_id, event_id);
}

void war_collection_close(int32_t collection_id) {
    if (social_services_hooks.war_collection_close)
        social_services_hooks.war_collection_close(collection_id);
}

int32_t entity_site_land_holder_level(const entityst &entity, int32_t site_id) {
    return social_services_hooks.site_land_holder_level
               ? social_services_hooks.site_land_holder_level(entity, site_id)
               : 0;
}

void entity_make_name(entityst &entity, language_namest &name, int32_t kind) {
    if (social_services_hooks.entity_make_name)
        social_services_hooks.entity_make_name(entity, name, kind);
}

void personality_copy(personalityst &to, const personalityst &from) {
    to.facets = from.facets;
    to.facet_modifiers.reset();
    if (from.facet_modifiers)
        to.facet_modifiers = std::make_unique<std::array<int16_t, personality_facet_count>>(*from.facet_modifiers);
    to.needs.clear();
    for (const auto &need : from.needs)
        if (need)
            to.needs.push_back(std::make_unique<personality_needst>(*need));
    to.scale = from.scale;
}

void histfig_add_entity_link(historical_figurest &figure, int32_t kind, int32_t entity_id, int16_t strength) {
    std::unique_ptr<histfig_entity_linkst> link = histfig_entity_link_create(kind);
    if (!link)
        return;
    link->entity_id = entity_id;
    link->link_strength = strength;
    figure.entity_links.push_back(std::move(link));
}

void histfig_add_hf_link(historical_figurest &figure, int32_t kind, int32_t figure_id, int16_t strength,
                         bool /*record_event*/) {
    std::unique_ptr<histfig_hf_linkst> link = histfig_hf_link_create(kind);
    if (!link)
        return;
    link->hfid = figure_id;
    link->link_strength = strength;
    figure.histfig_links.push_back(std::move(link));
}

void histfig_remove_hf_links_matching(historical_figurest &figure, int32_t kind, int32_t figure_id) {
    auto &links = figure.histfig_links;
    links.erase(std::remove_if(links.begin(), links.end(),
                               [&](const std::unique_ptr<histfig_hf_linkst> &link) {
                                   return link && (kind == -1 || link->get_type() == kind) &&
                                          (figure_id == -1 || link->hfid == figure_id);
                               }),
                links.end());
}

int32_t histfig_hf_link_strength(const historical_figurest &figure, int32_t kind, int32_t figure_id) {
    for (const auto &link : figure.histfig_links)
        if (link && link->get_type() == kind && (figure_id == -1 || link->hfid == figure_id))
            return link->link_strength;
    return 0;
}

void histfig_add_position_link(historical_figurest &figure, int32_t assignment_id, int32_t entity_id) {
    std::unique_ptr<histfig_entity_linkst> link = histfig_entity_link_create(histfig_entity_link_type::position);
    link->entity_id = entity_id;
    link->link_strength = 100;
    link->set_position_profile_id(assignment_id);
    figure.entity_links.push_back(std::move(link));
}

void histfig_end_position_links(historical_figurest &figure, int32_t assignment_id, int32_t entity_id) {
    auto &links = figure.entity_links;
    links.erase(std::remove_if(links.begin(), links.end(),
                               [&](const std::unique_ptr<histfig_entity_linkst> &link) {
                                   return link && link->get_type() == histfig_entity_link_type::position &&
                                          link->entity_id == entity_id &&
                                          link->get_position_profile_id() == assignment_id;
                               }),
                links.end());
}
