#include "units/unit_meeting.h"

#include <cstddef>
#include <memory>
#include <utility>

#include "adventure/agreement.h"
#include "colony/colony_state.h"
#include "core/random.h"
#include "core/social_services_standin.h"
#include "map/tile_lookups.h"
#include "simulation/calendar.h"
#include "units/personality.h"
#include "units/unit.h"
#include "world/next_ids.h"
#include "world/world.h"

namespace {

// Skill groups practised by voicing.
constexpr int32_t unit_meeting_practice_count = 50;

// Files an agreement between the figure and the colony's civilisation with
// one detail of the type; reason is written first for a residency detail.
void unit_meeting_make_agreement(const unitst &near_unit, int32_t figure_id, int32_t detail_type, int32_t reason) {
    auto agreement = std::make_unique<agreementst>();
    agreement->id = take_next_id(id_kind::agreement);
    agreement->word_b |= 0x1;

    auto first = std::make_unique<agreement_partyst>();
    first->id = agreement->next_party_id++;
    first->figure_ids.push_back(figure_id);
    auto second = std::make_unique<agreement_partyst>();
    second->id = agreement->next_party_id++;
    second->entity_ids.push_back(colony_state.civ_id);

    auto detail = std::make_unique<agreement_detailst>();
    detail->id = agreement->word_a++; // the next detail id
    detail->start_year = calendar_year;
    detail->start_tick = calendar_year_tick;
    detail->set_type(detail_type);
    size_t w = 0;
    if (detail_type == agreement_detail_residency)
        detail->body[w++] = reason;
    detail->body[w++] = first->id;
    detail->body[w++] = second->id;
    detail->body[w++] = colony_state.site_id;
    agreement->details.push_back(std::move(detail));
    agreement->parties.push_back(std::move(first));
    agreement->parties.push_back(std::move(second));

    agreement->start_x = near_unit.pos_x / 16 + 3 * loaded_map.map_origin[0];
    agreement->start_y = near_unit.pos_y / 16 + 3 * loaded_map.map_origin[1];
    world.agreements.insert(std::move(agreement));
}

bool unit_meeting_figure_received(int32_t figure_id) {
    for (int32_t id : colony_state.received_figure_ids)
        if (id == figure_id)
            return true;
    return false;
}

void unit_meeting_wait_for_reception(unitst &listener, unit_meetingst &meeting) {
    for (const auto &waiting : colony_state.waiting_meetings)
        if (waiting && waiting->meeting == &meeting)
            return; // already waiting
    auto waiting = std::make_unique<colony_waiting_meetingst>();
    waiting->listener = &listener;
    waiting->meeting = &meeting;
    colony_state.waiting_meetings.push_back(std::move(waiting));
}

void unit_meeting_emotion(unitst &unit, int32_t kind, int32_t subject, int32_t value, int32_t strength) {
    emotion_paramsst params;
    emotion_params_init(params);
    params.kind = kind;
    params.subject_id = subject;
    params.word = value;
    params.strength = strength;
    unit_add_emotion(unit, params);
}

} // namespace

bool unit_meeting_step(unitst &listener, unit_meetingst &meeting) {
    if (meeting.flags & unit_meeting_just_started) {
        meeting.flags &= ~unit_meeting_just_started;
        meeting.countdown = static_cast<int16_t>(20 + random_below(20));
    }
    if (meeting.countdown > 0) {
        --meeting.countdown;
        return false;
    }
    unitst *petitioner = meeting.unit;
    if (petitioner == nullptr)
        return true;

    bool reception_petition = false;
    if (petitioner->meeting_data) {
        for (auto &entry : petitioner->meeting_data->petitions) {
            if (!entry || (entry->done & 0x1) || (entry->kind >= 0 && entry->kind <= 3))
                continue;
            if (entry->kind >= unit_petition_residency_first && entry->kind <= unit_petition_residency_last) {
                const int32_t figure = entry->figure_id != -1 ? entry->figure_id : petitioner->hist_figure_id;
                unit_meeting_make_agreement(*petitioner, figure, agreement_detail_residency, 37 + entry->kind);
                entry->done |= 0x1; // once granted, never again
            } else if (entry->kind == unit_petition_reception) {
                reception_petition = true;
            }
        }
        if (!reception_petition)
            return true;
    }
    if (!(petitioner->flags1 & unit_flag1_awaits_reception) || !reception_petition) {
        unit_voice_topics(petitioner, &listener);
        return true;
    }
    if (unit_meeting_figure_received(petitioner->hist_figure_id))
        return true;
    unit_meeting_wait_for_reception(listener, meeting);
    return false;
}

void unit_voice_topics(unitst *unit, unitst *listener) {
    if (unit == nullptr || listener == nullptr)
        return;
    unitst &u = *unit;
    unitst &l = *listener;
    const bool same = unit == listener;
    auto &topics = u.pending_topics;
    for (size_t i = topics.size(); i-- > 0;) {
        if (!topics[i])
            continue;
        const int32_t kind = topics[i]->kind;
        int32_t list_kind = -1;
        if (kind == unit_topic_complaint)
            list_kind = 4;
        else if ((kind >= unit_topic_request_a && kind <= unit_topic_29) || kind == unit_topic_citizenship)
            list_kind = 3;
        if (list_kind == -1 || !unit_figure_in_entity_list(l, list_kind, colony_state.civ_id))
            continue;

        int32_t value = 0;
        switch (kind) {
        case unit_topic_complaint:
            if (!same) {
                unit_practice_skill(u, 2, unit_meeting_practice_count);
                unit_practice_skill(l, 2, unit_meeting_practice_count);
            }
            unit_run_operation(l, 26, 0);
            break;
        case unit_topic_request_a:
        case unit_topic_request_b:
            if (!same) {
                unit_practice_skill(u, 2, unit_meeting_practice_count);
                unit_practice_skill(l, 2, unit_meeting_practice_count);
            }
            unit_record_request(l, kind - unit_topic_request_a, topics[i]->subject);
            break;
        case unit_topic_28:
            if (!same) {
                unit_practice_skill(u, 1, unit_meeting_practice_count);
                unit_practice_skill(l, 0, unit_meeting_practice_count);
                value = unit_skill_roll(l, 0);
                unit_meeting_emotion(l, 26, 28, 0, 10);
            }
            break;
        case unit_topic_29:
            if (!same) {
                unit_practice_skill(l, 5, unit_meeting_practice_count);
                value = unit_skill_roll(l, 5);
                unit_meeting_emotion(l, 26, 29, 0, 10);
            }
            break;
        case unit_topic_citizenship:
            if (!same)
                unit_meeting_make_agreement(u, u.hist_figure_id, agreement_detail_citizenship, -1);
            break;
        default:
            break;
        }
        if (!same) {
            const int32_t strength = kind == unit_topic_28 || kind == unit_topic_29 ? value / 10 + 25 : 25;
            unit_meeting_emotion(u, 25, kind, value, strength);
        }
        topics.erase(topics.begin() + static_cast<std::ptrdiff_t>(i));
    }
}
