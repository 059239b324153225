#include "units/unit_encounter.h"

#include <array>
#include <memory>
#include <string>

#include "colony/colony_state.h"
#include "core/announcements.h"
#include "core/social_services_standin.h"
#include "core/string_helpers.h"
#include "history/historical_figure.h"
#include "jobs/job.h"
#include "simulation/calendar.h"
#include "units/personality.h"
#include "units/unit.h"
#include "world/world.h"

namespace {

// Talk relations.
constexpr int32_t encounter_talk_spouse = 1;
constexpr int32_t encounter_talk_mother = 2;
constexpr int32_t encounter_talk_father = 3;
constexpr int32_t encounter_talk_lover = 9;
constexpr int32_t encounter_talk_sibling = 11;
constexpr int32_t encounter_talk_child = 12;
constexpr int32_t encounter_talk_friend = 13;
constexpr int32_t encounter_talk_annoying = 14;

constexpr int32_t encounter_quarter_year = 100800;
constexpr int32_t encounter_min_gap = 100; // ticks between meetings that count
// Jobs a wedding does not interrupt.
constexpr std::array<int16_t, 14> encounter_wedding_blocking_jobs{15, 17, 18, 21, 46, 47, 48, 52, 156, 163, 164, 183,
                                                                  208, 216};

void encounter_emotion(unitst &unit, int32_t kind, int32_t subject, int32_t value, int32_t strength) {
    emotion_paramsst params;
    emotion_params_init(params);
    params.kind = kind;
    params.subject_id = subject;
    params.word = value;
    params.strength = strength;
    unit_add_emotion(unit, params);
}

void encounter_talk(unitst &x, unitst &y, int32_t relation) {
    const int32_t judgement = unit_assess_relation_to(x, y.hist_figure_id, y.id);
    encounter_emotion(x, unit_thought_talked, relation, 0, judgement != 0 ? judgement : 1);
}

void encounter_note_citizen(unitst &unit, const unitst &other) {
    if (unit.meeting_data && other.is_citizen())
        unit.meeting_data->flags |= unit_meeting_flag_met_citizen;
}

historical_figurest *encounter_figure(const unitst &unit) {
    return unit.hist_figure_id != -1 ? world.historical_figures.find(unit.hist_figure_id) : nullptr;
}

bool encounter_has_complaint(const unitst &unit) {
    if (!unit.meeting_data || !(unit.flags1 & unit_flag1_has_complaint))
        return false;
    return calendar_ticks_between(unit.meeting_data->complaint_year, unit.meeting_data->complaint_tick, calendar_year,
                                  calendar_year_tick) >= encounter_quarter_year;
}

bool encounter_has_unmet_social_need(const unitst &unit) {
    if (unit.current_mind == nullptr)
        return false;
    for (const auto &need : unit.current_mind->personality.needs)
        if (need && (need->type == 23 || need->type == 24) && need->level <= -1000)
            return true;
    return false;
}

bool encounter_wedding_put_off(const unitst &unit) {
    if (unit.job == nullptr)
        return false;
    for (int16_t type : encounter_wedding_blocking_jobs)
        if (unit.job->job_type == type)
            return true;
    return false;
}

void encounter_clear_relation_slot(const unitst &unit) {
    const int32_t slot = unit.unit_slot;
    if (slot < 0 || slot >= unit_slot_count || !world.unit_slots.unit_relation_cache)
        return;
    for (int32_t other = 0; other < unit_slot_count; ++other) {
        world.unit_slots.relation(slot, other) = -1;
        world.unit_slots.relation(other, slot) = -1;
    }
}

void encounter_marry(unitst &a, unitst &b, historical_figurest *fa, historical_figurest *fb) {
    for (unitst *unit : {&a, &b})
        if (unit->job != nullptr)
            unit_cancel_job(*unit, 97);
    a.relation_ids[unit_link_lover] = -1;
    b.relation_ids[unit_link_lover] = -1;
    for (historical_figurest *figure : {fa, fb})
        if (figure != nullptr) {
            histfig_remove_hf_links_matching(*figure, histfig_hf_link_type::lover, -1);
            histfig_remove_hf_links_matching(*figure, histfig_hf_link_type::spouse, -1);
        }
    a.relation_ids[unit_link_spouse] = b.id;
    b.relation_ids[unit_link_spouse] = a.id;
    encounter_clear_relation_slot(a);
    encounter_clear_relation_slot(b);
    if (fa != nullptr && fb != nullptr) {
        histfig_add_hf_link(*fa, histfig_hf_link_type::spouse, fb->id, 100, true);
        histfig_add_hf_link(*fb, histfig_hf_link_type::spouse, fa->id, 100, false);
    }
    encounter_emotion(a, unit_thought_married, 1, 0, 100);
    encounter_emotion(b, unit_thought_married, 1, 0, 100);
    if (colony_state.family_values != 0)
        unit_set_family_value(a, a.family_value + b.family_value);

    const int16_t type = static_cast<int16_t>(announcement_type::MARRIAGE);
    if (!announcement_type_enabled(announcement_flags, type))
        return;
    std::string name_a, name_b;
    unit_announcement_name(a, name_a);
    unit_announcement_name(b, name_b);
    std::string text = name_a + " and " + name_b + " have married.  Congratulations!";
    capitalize_string_first_letter(text);
    announcement_paramsst params;
    announcement_params_init(params);
    params.type = type;
    params.color = 3;
    params.bright = true;
    params.pos_x = a.pos_x;
    params.pos_y = a.pos_y;
    params.pos_z = a.pos_z;
    params.duration = 2000;
    params.unit1 = &a;
    add_announcement(world.announcements, text, params);
}

} // namespace

unit_relation_recordst *unit_find_relation_record(unitst &unit, int32_t figure_id) {
    for (auto &record : unit.relation_records)
        if (record && record->figure_id == figure_id)
            return record.get();
    return nullptr;
}

void unit_pair_encounter(unitst &a, unitst &b) {
    const auto &la = a.relation_ids;
    const auto &lb = b.relation_ids;
    bool family = true;
    if (la[unit_link_spouse] == b.id) {
        encounter_talk(a, b, encounter_talk_spouse);
        encounter_talk(b, a, encounter_talk_spouse);
    } else if (la[unit_link_mother] == b.id) {
        encounter_talk(a, b, encounter_talk_mother);
        encounter_talk(b, a, encounter_talk_child);
    } else if (la[unit_link_father] == b.id) {
        encounter_talk(a, b, encounter_talk_father);
        encounter_talk(b, a, encounter_talk_child);
    } else if (lb[unit_link_mother] == a.id) {
        encounter_talk(a, b, encounter_talk_child);
        encounter_talk(b, a, encounter_talk_mother);
    } else if (lb[unit_link_father] == a.id) {
        encounter_talk(a, b, encounter_talk_child);
        encounter_talk(b, a, encounter_talk_father);
    } else if (a.shares_parent_with(b)) {
        encounter_talk(a, b, encounter_talk_sibling);
        encounter_talk(b, a, encounter_talk_sibling);
    } else {
        family = false;
    }
    if (family) {
        unit_practice_skill(a, 6, 5);
        unit_practice_skill(b, 6, 5);
        encounter_note_citizen(a, b);
        encounter_note_citizen(b, a);
        return;
    }
    if (a.hist_figure_id == -1 || b.hist_figure_id == -1 || a.current_mind == nullptr || b.current_mind == nullptr)
        return;
    unit_relation_recordst *ra = unit_find_relation_record(a, b.hist_figure_id);
    unit_relation_recordst *rb = unit_find_relation_record(b, a.hist_figure_id);
    if (ra == nullptr || rb == nullptr) {
        if (!unit_facet_roll_at_most(a, 31, 90) && !unit_facet_roll_at_most(b, 31, 90))
            return;
        if (ra == nullptr) {
            a.relation_records.push_back(std::make_unique<unit_relation_recordst>());
            ra = a.relation_records.back().get();
            ra->figure_id = b.hist_figure_id;
        }
        if (rb == nullptr) {
            b.relation_records.push_back(std::make_unique<unit_relation_recordst>());
            rb = b.relation_records.back().get();
            rb->figure_id = a.hist_figure_id;
        }
    }
    unit_relationship_step(&a, ra, &b, rb);
}

void unit_relationship_step(unitst *a_ptr, unit_relation_recordst *ra, unitst *b_ptr, unit_relation_recordst *rb) {
    if (a_ptr == nullptr || ra == nullptr || b_ptr == nullptr || rb == nullptr)
        return;
    unitst &a = *a_ptr;
    unitst &b = *b_ptr;
    encounter_note_citizen(a, b);
    encounter_note_citizen(b, a);
    const int32_t s =
        a.current_mind != nullptr && b.current_mind != nullptr ? unit_personality_compatibility(a, b) : 0;
    unit_practice_skill(a, 6, 5);
    unit_practice_skill(b, 6, 5);

    const bool complaint_a = encounter_has_complaint(a);
    const bool complaint_b = encounter_has_complaint(b);
    if (complaint_a != complaint_b) {
        unitst &voicing = complaint_a ? a : b;
        unitst &hearing = complaint_a ? b : a;
        encounter_emotion(voicing, unit_thought_complained, 53, 0, 100);
        encounter_emotion(hearing, unit_thought_heard_complaint, 53, 0, 100);
        return;
    }
    if (encounter_has_unmet_social_need(a) || encounter_has_unmet_social_need(b)) {
        encounter_emotion(a, unit_thought_argued, b.hist_figure_id, 0, 10);
        encounter_emotion(b, unit_thought_argued, a.hist_figure_id, 0, 10);
        return;
    }

    historical_figurest *fa = encounter_figure(a);
    historical_figurest *fb = encounter_figure(b);
    const bool lovers = b.hist_figure_id != -1 && fa != nullptr &&
                        histfig_hf_link_strength(*fa, histfig_hf_link_type::lover, b.hist_figure_id) > 0;
    bool become_friends = false, become_lovers = false, marry = false, grudge = false, annoying = false;
    for (int32_t pass = 0; pass < 2; ++pass) {
        unitst &x = pass == 0 ? a : b;
        unitst &y = pass == 0 ? b : a;
        unit_relation_recordst &rx = pass == 0 ? *ra : *rb;
        if (rx.last_year != -1 && calendar_ticks_between(rx.last_year, rx.last_tick, calendar_year,
                                                         calendar_year_tick) < encounter_min_gap)
            continue;
        ++rx.meeting_count;
        if (rx.value_of(unit_relation_friendship) != 0) {
            if (pass == 0) {
                if (lovers) {
                    marry = fa != nullptr && fb != nullptr && histfig_figures_compatible(*fa, *fb, 1) &&
                            rx.meeting_count >= unit_meetings_for_marriage;
                } else {
                    const bool rolls = a.current_mind == nullptr ||
                                       (unit_facet_roll_at_least(a, 0, 25) && unit_facet_roll_at_least(b, 0, 25));
                    become_lovers = rx.meeting_count >= unit_meetings_for_love && s >= 100 &&
                                    s >= 180 - rx.meeting_count && fa != nullptr && fb != nullptr && rolls &&
                                    histfig_figures_compatible(*fa, *fb, 0) &&
                                    histfig_hf_link_strength(*fa, histfig_hf_link_type::lover, -1) == 0 &&
                                    histfig_hf_link_strength(*fb, histfig_hf_link_type::lover, -1) == 0;
                }
            }
            if (!become_lovers && !marry)
                encounter_talk(x, y, lovers ? encounter_talk_lover : encounter_talk_friend);
        } else if (rx.value_of(unit_relation_grudge) != 0) {
            const int32_t judgement = unit_assess_relation_to(x, y.hist_figure_id, y.id);
            encounter_emotion(x, unit_thought_talked, encounter_talk_annoying, 0, judgement < 0 ? judgement : -1);
            annoying = true;
        } else if (pass == 0 && rx.meeting_count >= unit_meetings_for_friendship) {
            if (s >= 75)
                become_friends = true;
            else if (s <= -75)
                grudge = true;
        }
        rx.last_year = calendar_year;
        rx.last_tick = calendar_year_tick;
    }

    if (become_friends) {
        ra->add_value(unit_relation_friendship, 100);
        encounter_emotion(a, unit_thought_made_friend, b.hist_figure_id, 0, 25);
        rb->add_value(unit_relation_friendship, 100);
        encounter_emotion(b, unit_thought_made_friend, a.hist_figure_id, 0, 25);
    }
    if (become_lovers) {
        a.relation_ids[unit_link_lover] = b.id;
        b.relation_ids[unit_link_lover] = a.id;
        encounter_clear_relation_slot(a);
        encounter_clear_relation_slot(b);
        histfig_add_hf_link(*fa, histfig_hf_link_type::lover, fb->id, 100, true);
        histfig_add_hf_link(*fb, histfig_hf_link_type::lover, fa->id, 100, false);
        encounter_emotion(a, unit_thought_fell_in_love, b.hist_figure_id, 0, 100);
        encounter_emotion(b, unit_thought_fell_in_love, a.hist_figure_id, 0, 100);
    }
    if (marry && !encounter_wedding_put_off(a) && !encounter_wedding_put_off(b))
        encounter_marry(a, b, fa, fb);
    if (grudge) {
        ra->add_value(unit_relation_grudge, 100);
        encounter_emotion(a, unit_thought_formed_grudge, b.hist_figure_id, 0, 25);
        rb->add_value(unit_relation_grudge, 100);
        encounter_emotion(b, unit_thought_formed_grudge, a.hist_figure_id, 0, 25);
        return;
    }
    if (annoying)
        return;
    const bool pillar_a = unit_figure_in_entity_list(a, 23, colony_state.civ_id);
    const bool pillar_b = unit_figure_in_entity_list(b, 23, colony_state.civ_id);
    if (pillar_a && !pillar_b && b.current_mind != nullptr)
        encounter_emotion(b, unit_thought_pillar_of_society, a.hist_figure_id, 0, 25);
    else if (pillar_b && !pillar_a && a.current_mind != nullptr)
        encounter_emotion(a, unit_thought_pillar_of_society, b.hist_figure_id, 0, 25);
}
