#pragma once
// Stand-in: the services of the unit, personality, figure, civilisation and
// colony code that figures, meetings and encounters call before that code
// exists. Each wrapper answers through its hook, and an empty hook gives the
// neutral answer written beside it. The code named beside each replaces it
// and this file goes.

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "history/history_fwd.h"
#include "units/units_fwd.h"

struct emotion_paramsst;
struct language_namest;
struct personalityst;

struct social_services_hooksst {
    // unitst::add_emotion (unit code); empty: the emotion is dropped.
    std::function<void(unitst &, const emotion_paramsst &)> add_emotion;
    // unitst::assess_relation_to: the judgement's value; empty: 0.
    std::function<int32_t(unitst &, int32_t figure_id, int32_t unit_id)> assess_relation_to;
    // The skill practice of a group (unit condition code); empty: nothing.
    std::function<void(unitst &, int32_t group, int32_t count)> practice_skill;
    // The unit's roll with a skill group, -100 to 100 adjusted by skills; empty: 0.
    std::function<int32_t(unitst &, int32_t group)> skill_roll;
    // unitst::figure_in_entity_list (list kind, entity id); empty: false.
    std::function<bool(const unitst &, int32_t list_kind, int32_t entity_id)> figure_in_entity_list;
    // unitst::is_eligible_for_office; empty: false.
    std::function<bool(const unitst &)> is_eligible_for_office;
    // The comparison of two personalities (personality code); empty: 0.
    std::function<int32_t(const unitst &, const unitst &)> compatibility;
    // personalityst::facet_roll_at_most and _at_least; empty: false.
    std::function<bool(const unitst &, int32_t facet, int32_t threshold)> facet_roll_at_most;
    std::function<bool(const unitst &, int32_t facet, int32_t threshold)> facet_roll_at_least;
    // The compatibility test of two figures (legends code): flag 0 lovers, 1 marriage; empty: false.
    std::function<bool(const historical_figurest &, const historical_figurest &, int32_t flag)> figures_compatible;
    // unitst::add_skill_experience and unitst::update_profession (job code); empty: nothing.
    std::function<void(unitst &, int16_t skill, int32_t experience)> add_skill_experience;
    std::function<void(unitst &)> update_profession;
    // The natural skill levels of the caste written into the soul's skills; empty: nothing.
    std::function<void(unitst &)> set_natural_skill_levels;
    // The unit operation that takes (26, 0); empty: nothing.
    std::function<void(unitst &, int32_t, int32_t)> unit_operation;
    // The request tally: request kind 0 or 1 and the subject count one more; empty: nothing.
    std::function<void(unitst &, int32_t request_kind, int16_t subject)> record_request;
    // unitst::cancel_job (reason); empty: the job pointer is dropped.
    std::function<void(unitst &, int32_t reason)> cancel_job;
    // The family-value operation: the value on the unit, its spouse and its children; empty: the unit alone.
    std::function<void(unitst &, int32_t value)> set_family_value;
    // unitst::get_profession_name used as the announcement name; empty: the unit's name phrase.
    std::function<void(const unitst &, std::string &)> announcement_name;
    // colony_hold_elections, entityst::update_position_availability; empty: nothing.
    std::function<void(int32_t)> hold_elections;
    std::function<void(entityst &)> update_position_availability;
    // The war collection takes the event, and war_collection_close; empty: nothing.
    std::function<void(int32_t collection_id, int32_t event_id)> war_collection_add_event;
    std::function<void(int32_t collection_id)> war_collection_close;
    // entityst::site_land_holder_level; empty: 0.
    std::function<int32_t(const entityst &, int32_t site_id)> site_land_holder_level;
    // entity_make_name (kind); empty: the name stays as it is.
    std::function<void(entityst &, language_namest &, int32_t kind)> entity_make_name;
};
extern social_services_hooksst social_services_hooks;

void unit_add_emotion(unitst &unit, const emotion_paramsst &params);
int32_t unit_assess_relation_to(unitst &unit, int32_t figure_id, int32_t unit_id);
void unit_practice_skill(unitst &unit, int32_t group, int32_t count);
int32_t unit_skill_roll(unitst &unit, int32_t group);
bool unit_figure_in_entity_list(const unitst &unit, int32_t list_kind, int32_t entity_id);
bool unit_is_eligible_for_office(const unitst &unit);
int32_t unit_personality_compatibility(const unitst &a, const unitst &b);
bool unit_facet_roll_at_most(const unitst &unit, int32_t facet, int32_t threshold);
bool unit_facet_roll_at_least(const unitst &unit, int32_t facet, int32_t threshold);
bool histfig_figures_compatible(const historical_figurest &a, const historical_figurest &b, int32_t flag);
void unit_add_skill_experience(unitst &unit, int16_t skill, int32_t experience);
void unit_update_profession(unitst &unit);
void unit_set_natural_skill_levels(unitst &unit);
void unit_run_operation(unitst &unit, int32_t a, int32_t b);
void unit_record_request(unitst &unit, int32_t request_kind, int16_t subject);
void unit_cancel_job(unitst &unit, int32_t reason);
void unit_set_family_value(unitst &unit, int32_t value);
void unit_announcement_name(const unitst &unit, std::string &out);
void colony_hold_elections(int32_t mode);
void entity_update_position_availability(entityst &entity);
void war_collection_add_event(int32_t collection_id, int32_t event_id);
void war_collection_close(int32_t collection_id);
int32_t entity_site_land_holder_level(const entityst &entity, int32_t site_id);
void entity_make_name(entityst &entity, language_namest &name, int32_t kind);

// The land-holder level thresholds of the world's raws: per level 1-10 (index
// 0-9) the site record's value and its two totals must reach these.
struct land_holder_thresholdsst {
    std::array<int32_t, 10> value{};
    std::array<int32_t, 10> total_a{};
    std::array<int32_t, 10> total_b{};
};
extern land_holder_thresholdsst land_holder_thresholds;

// Stand-in: personalityst::copy of the personality code: facets, their
// modifiers, needs and scale.
void personality_copy(personalityst &to, const personalityst &from);

// Stand-in: the figure code's link operations, without their history events.
void histfig_add_entity_link(historical_figurest &figure, int32_t kind, int32_t entity_id, int16_t strength);
void histfig_add_hf_link(historical_figurest &figure, int32_t kind, int32_t figure_id, int16_t strength,
                         bool record_event);
// Kind or figure id -1 match any.
void histfig_remove_hf_links_matching(historical_figurest &figure, int32_t kind, int32_t figure_id);
// Strength of the figure's link of the kind to the figure (-1 any figure); 0 when none.
int32_t histfig_hf_link_strength(const historical_figurest &figure, int32_t kind, int32_t figure_id);
// A position link (kind 10) to the assignment in the entity, strength 100.
void histfig_add_position_link(historical_figurest &figure, int32_t assignment_id, int32_t entity_id);
// Removes the figure's position links to the assignment in the entity.
void histfig_end_position_links(historical_figurest &figure, int32_t assignment_id, int32_t entity_id);
