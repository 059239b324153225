#include "core/diplomat_meeting.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include "colony/colony_state.h"
#include "core/announcements.h"
#include "core/language_name_text.h"
#include "core/social_services_standin.h"
#include "history/entity.h"
#include "history/historical_figure.h"
#include "history/history_events_diplomacy.h"
#include "history/history_events_war_peace.h"
#include "simulation/calendar.h"
#include "units/personality.h"
#include "units/unit.h"
#include "world/nemesis.h"
#include "world/next_ids.h"
#include "world/region.h"
#include "world/world.h"
#include "world/world_lookups.h"

namespace {

// A new event of the class with the next event id, filed in the world's
// history; its date is the one given, or now when none is given.
template <class T> T *diplomat_event_new(int32_t year = -1, int32_t tick = -1) {
    auto ev = std::make_unique<T>();
    ev->id = take_next_id(id_kind::history_event);
    if (year != -1) {
        ev->year = year;
        ev->seconds = tick;
    } else {
        ev->year = calendar_year;
        ev->seconds = calendar_year_tick;
    }
    T *raw = ev.get();
    if (world.history_events.insert(std::move(ev)) < 0)
        return nullptr; // the event counter is behind the list
    return raw;
}

entity_positionst *diplomat_find_position(entityst &entity, int32_t id) {
    for (auto &position : entity.positions)
        if (position && position->id == id)
            return position.get();
    return nullptr;
}

entity_position_assignmentst *diplomat_find_assignment(entityst &entity, int32_t id) {
    for (auto &assignment : entity.position_assignments)
        if (assignment && assignment->id == id)
            return assignment.get();
    return nullptr;
}

entity_site_linkst *diplomat_find_site_link(entityst &entity, int32_t site_id) {
    for (auto &link : entity.site_links)
        if (link && link->site_id == site_id)
            return link.get();
    return nullptr;
}

// The figure's unit when it may hold land; null otherwise.
unitst *diplomat_eligible_unit(historical_figurest *figure) {
    if (figure == nullptr || figure->unit_id == -1)
        return nullptr;
    unitst *unit = world.units.find(figure->unit_id);
    return unit != nullptr && unit_is_eligible_for_office(*unit) ? unit : nullptr;
}

void diplomat_give_emotion(unitst &unit, int32_t circumstance) {
    emotion_paramsst params;
    emotion_params_init(params);
    params.kind = circumstance;
    params.strength = 100;
    unit_add_emotion(unit, params);
}

// Gives the figure a post of the position in the entity: the last vacant
// assignment of it, else a new one; the colony's site link names it.
void diplomat_give_post(entityst &entity, entity_positionst &position, historical_figurest &figure,
                        int32_t appointing_entity_id) {
    entity_position_assignmentst *assignment = nullptr;
    for (size_t i = entity.position_assignments.size(); i-- > 0;) {
        entity_position_assignmentst *candidate = entity.position_assignments[i].get();
        if (candidate && candidate->position_id == position.id && candidate->figure_id == -1) {
            assignment = candidate;
            break;
        }
    }
    if (assignment != nullptr) {
        flagarray_set(assignment->flags, entity_assignment_flag_land_holder);
        flagarray_set(position.flags, 27);
    } else {
        auto made = std::make_unique<entity_position_assignmentst>();
        made->id = entity.next_position_assignment_id++;
        made->position_id = position.id;
        flagarray_allocate(made->flags, 1);
        flagarray_set(made->flags, entity_assignment_flag_land_holder);
        assignment = made.get();
        entity.position_assignments.push_back(std::move(made));
        if (position.flags.byte_count() >= 4) {
            flagarray_set(position.flags, 26);
            flagarray_set(position.flags, 27);
        }
    }
    if (entity_site_linkst *link = diplomat_find_site_link(entity, colony_state.site_id)) {
        link->flags |= 0x200 | 0x800;
        link->assignment_id = assignment->id;
        link->further = 0;
    }
    histfig_add_position_link(figure, assignment->id, appointing_entity_id);
    if (figure.nemesis_id != -1)
        if (nemesisst *nemesis = world.nemesis.all.find(figure.nemesis_id)) {
            std::vector<nemesisst *> &list = world.nemesis.borrowed[0];
            if (std::find(list.begin(), list.end(), nemesis) == list.end())
                list.push_back(nemesis);
        }
}

void diplomat_announce_land(int16_t type, const std::string &land) {
    const world_sitest *site = find_site_by_id(colony_state.site_id);
    if (site == nullptr || !announcement_type_enabled(announcement_flags, type))
        return;
    std::string text;
    language_name_native_string(site->name, text);
    text += land_grant_text_middle;
    text += land;
    text += ".";
    announcement_paramsst params;
    announcement_params_init(params);
    params.type = type;
    params.color = 5;
    params.bright = false;
    add_announcement(world.announcements, text, params);
}

void diplomat_refresh_positions() {
    if (colony_state.civ != nullptr)
        entity_update_position_availability(*colony_state.civ);
    colony_hold_elections(0);
}

void diplomat_land_grant(const meeting_topicst &topic, entityst *entity) {
    std::string land = land_grant_text_official;
    if (entity != nullptr)
        for (size_t i = 0; i < topic.figure_ids.size(); ++i) {
            entity_positionst *position =
                i < topic.position_ids.size() ? diplomat_find_position(*entity, topic.position_ids[i]) : nullptr;
            if (position == nullptr)
                continue;
            flagarray_set(position->flags, 18);
            flagarray_set(position->flags, 31);
            historical_figurest *figure = world.historical_figures.find(topic.figure_ids[i]);
            unitst *unit = diplomat_eligible_unit(figure);
            if (unit == nullptr)
                continue;
            if (!position->land_name.empty())
                land = position->land_name;
            diplomat_give_post(*entity, *position, *figure, colony_state.civ_id);
            diplomat_give_emotion(*unit, diplomat_emotion_entered_nobility);
        }
    diplomat_announce_land(static_cast<int16_t>(announcement_type::LAND_GAINS_STATUS), land);
    diplomat_refresh_positions();
}

void diplomat_rank_raise(entityst *entity) {
    std::string land = land_grant_text_more_official;
    if (entity != nullptr) {
        // The position that now holds the colony's site keeps its holders.
        int32_t holding_position = -1;
        entityst *civ = world.entities.find(colony_state.civ_id);
        entity_site_linkst *link = diplomat_find_site_link(*entity, colony_state.site_id);
        if (civ != nullptr && link != nullptr && link->entity_id == colony_state.civ_id)
            if (entity_position_assignmentst *held = diplomat_find_assignment(*civ, link->assignment_id))
                if (entity_positionst *position = diplomat_find_position(*civ, held->position_id))
                    holding_position = position->id;

        for (size_t v = entity->positions.size(); v-- > 0;) {
            entity_positionst *from = entity->positions[v].get();
            if (from == nullptr || from->id == holding_position)
                continue;
            entity_positionst *to = diplomat_find_position(*entity, from->promoted_id);
            if (to == nullptr)
                continue;
            if (!to->land_name.empty())
                land = to->land_name;
            flagarray_set(to->flags, 18);
            flagarray_set(to->flags, 31);
            const int32_t from_id = from->id;
            // New assignments go to the end; the walk covers only those there before.
            for (size_t d = entity->position_assignments.size(); d-- > 0;) {
                entity_position_assignmentst *held = entity->position_assignments[d].get();
                if (held == nullptr || held->position_id != from_id)
                    continue;
                flagarray_clear(held->flags, entity_assignment_flag_land_holder);
                historical_figurest *figure =
                    held->figure_id != -1 ? world.historical_figures.find(held->figure_id) : nullptr;
                unitst *unit = diplomat_eligible_unit(figure);
                if (unit == nullptr)
                    continue;
                histfig_end_position_links(*figure, held->id, entity->id);
                diplomat_give_post(*entity, *to, *figure, entity->id);
                diplomat_give_emotion(*unit, diplomat_emotion_higher_nobility);
            }
        }
    }
    diplomat_announce_land(static_cast<int16_t>(announcement_type::LAND_ELEVATED_STATUS), land);
    diplomat_refresh_positions();
}

template <class T> void diplomat_fill_topic_event(T &ev, const meeting_topicst &topic, int32_t entity_id) {
    ev.topic = topic.kind;
    ev.source_enid = entity_id;
    ev.destination_enid = colony_state.site_government_id;
    ev.site_id = colony_state.site_id;
}

void diplomat_peace(const meeting_topicst &topic, entityst *entity, bool accepted) {
    entityst *government = world.entities.find(colony_state.site_government_id);
    entity_relationst *ours = entity ? entity_relation_with(*entity, colony_state.site_government_id) : nullptr;
    entity_relationst *theirs = entity && government ? entity_relation_with(*government, entity->id) : nullptr;
    const int32_t entity_id = entity ? entity->id : -1;
    int32_t event_id = -1;
    if (accepted) {
        if (auto *ev = diplomat_event_new<history_event_war_peace_acceptedst>(topic.year, topic.tick)) {
            diplomat_fill_topic_event(*ev, topic, entity_id);
            event_id = ev->id;
        }
        if (ours != nullptr && theirs != nullptr) {
            for (entity_relationst *relation : {ours, theirs}) {
                relation->state = 0;
                relation->flags &= ~0x3;
            }
        }
        if (ours != nullptr && ours->war_collection_id != -1) {
            war_collection_add_event(ours->war_collection_id, event_id);
            war_collection_close(ours->war_collection_id);
        }
    } else {
        if (auto *ev = diplomat_event_new<history_event_war_peace_rejectedst>(topic.year, topic.tick)) {
            diplomat_fill_topic_event(*ev, topic, entity_id);
            event_id = ev->id;
        }
        if (ours != nullptr && ours->war_collection_id != -1)
            war_collection_add_event(ours->war_collection_id, event_id);
    }
}

} // namespace

entity_relationst *entity_relation_with(entityst &entity, int32_t other_id) {
    for (auto &relation : entity.relations)
        if (relation && relation->entity_id == other_id)
            return relation.get();
    return nullptr;
}

void diplomat_meeting_conclude(diplomat_meetingst &meeting, const unitst &unit) {
    if (meeting.diplomat_figure_id != unit.hist_figure_id)
        return;
    const int32_t civ_id = colony_state.civ_id;
    const int32_t site_id = colony_state.site_id;

    for (size_t i = 0; i < meeting.contact_entity_ids.size(); ++i) {
        const int32_t year = i < meeting.contact_years.size() ? meeting.contact_years[i] : -1;
        const int32_t tick = i < meeting.contact_ticks.size() ? meeting.contact_ticks[i] : -1;
        if (auto *ev = diplomat_event_new<history_event_first_contactst>(year, tick)) {
            ev->contactor_enid = meeting.contact_entity_ids[i];
            ev->contacted_enid = civ_id;
            ev->site_id = site_id;
        }
    }
    meeting.contact_entity_ids.clear();
    meeting.contact_years.clear();
    meeting.contact_ticks.clear();

    for (size_t i = 0; i < meeting.agreement_partner_ids.size(); ++i) {
        const int32_t year = i < meeting.agreement_years.size() ? meeting.agreement_years[i] : -1;
        const int32_t tick = i < meeting.agreement_ticks.size() ? meeting.agreement_ticks[i] : -1;
        if (auto *ev = diplomat_event_new<history_event_topicagreement_concludedst>(year, tick)) {
            ev->source_enid = meeting.agreement_partner_ids[i];
            ev->destination_enid = civ_id;
            ev->site_id = site_id;
            ev->topic = i < meeting.agreement_topics.size() ? meeting.agreement_topics[i] : -1;
            ev->result = i < meeting.agreement_results.size() ? meeting.agreement_results[i] : 0;
        }
    }
    meeting.agreement_partner_ids.clear();
    meeting.agreement_topics.clear();
    meeting.agreement_years.clear();
    meeting.agreement_ticks.clear();
    meeting.agreement_results.clear();

    entityst *entity = world.entities.find(meeting.entity_id);
    for (auto &owned : meeting.topics) {
        if (!owned)
            continue;
        std::unique_ptr<meeting_topicst> topic = std::move(owned);
        bool keep = false;
        switch (topic->state) {
        case meeting_topic_rejected:
            if (auto *ev = diplomat_event_new<history_event_topicagreement_rejectedst>(topic->year, topic->tick)) {
                ev->topic = topic->kind;
                ev->proposer_enid = meeting.entity_id;
                ev->rejector_enid = civ_id;
                ev->site_id = site_id;
            }
            break;
        case meeting_topic_peace_accepted:
            diplomat_peace(*topic, entity, true);
            break;
        case meeting_topic_peace_rejected:
            diplomat_peace(*topic, entity, false);
            break;
        case meeting_topic_agreed:
            if (auto *ev = diplomat_event_new<history_event_topicagreement_madest>(topic->year, topic->tick)) {
                ev->topic = topic->kind;
                ev->proposer_enid = meeting.entity_id;
                ev->acceptor_enid = civ_id;
                ev->site_id = site_id;
            }
            if (topic->kind == meeting_topic_land_grant)
                diplomat_land_grant(*topic, entity);
            else if (topic->kind == meeting_topic_land_raise)
                diplomat_rank_raise(entity);
            else
                keep = true;
            break;
        default:
            keep = true;
            break;
        }
        if (keep && entity != nullptr)
            entity->pending_topics.push_back(std::move(topic));
    }
    meeting.topics.clear();
}

void diplomat_meeting_lost(diplomat_meetingst &meeting) {
    meeting.flags |= diplomat_meeting_flag_lost;
    meeting.flags &= ~diplomat_meeting_flag_active;
    if (meeting.kind == 1) {
        if (auto *ev = diplomat_event_new<history_event_first_contact_failedst>()) {
            ev->contactor_enid = meeting.entity_id;
            ev->rejector_enid = colony_state.site_government_id;
            ev->site_id = colony_state.site_id;
        }
    } else if (meeting.kind == 0) {
        if (auto *ev = diplomat_event_new<history_event_diplomat_lostst>()) {
            ev->entity_enid = meeting.entity_id;
            ev->involved_enid = colony_state.site_government_id;
            ev->site_id = colony_state.site_id;
        }
        entityst *entity = world.entities.find(meeting.entity_id);
        if (entity != nullptr && !entity->pending_topics.empty()) {
            entity->pending_topics.clear();
            if (auto *ev = diplomat_event_new<history_event_agreements_voidedst>()) {
                ev->voider_enid = meeting.entity_id;
                ev->voided_enid = colony_state.site_government_id;
            }
        }
    }
}
