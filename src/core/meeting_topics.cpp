#include "core/meeting_topics.h"

#include <array>

#include "colony/colony_state.h"
#include "core/diplomat_meeting.h"
#include "core/social_services_standin.h"
#include "history/entity.h"
#include "units/unit.h"
#include "world/world.h"

namespace {

// Entity raw flag that makes an envoy raise the lumber topic.
constexpr int32_t meeting_topics_raw_flag_lumber = 48;
// The figure list whose members are at home in the entity.
constexpr int32_t meeting_topics_home_list = 5;

void meeting_topics_add(meeting_topic_statest &state, int32_t topic, int32_t param = -1) {
    state.topics.push_back(topic);
    state.topic_params.push_back(param);
}

void meeting_topics_add_closing(meeting_topic_statest &state) {
    meeting_topics_add(state, envoy_topic_news);
    meeting_topics_add(state, envoy_topic_trade_requests);
    meeting_topics_add(state, envoy_topic_trade_agreement);
}

// The land-holder topic for the colony's own civilisation, when one is due.
void meeting_topics_land_holder(meeting_topic_statest &state, entityst &entity) {
    const entity_site_recordst *record = nullptr;
    for (const auto &candidate : entity.site_records)
        if (candidate && candidate->site_id == colony_state.site_id) {
            record = candidate.get();
            break;
        }
    if (record == nullptr)
        return;
    const int32_t current = entity_site_land_holder_level(entity, colony_state.site_id);
    std::array<bool, 11> open{};
    bool next_open = false;
    for (size_t i = entity.position_assignments.size(); i-- > 0;) {
        const entity_position_assignmentst *assignment = entity.position_assignments[i].get();
        if (assignment == nullptr || assignment->figure_id != -1)
            continue;
        const int16_t level = assignment->land_holder_level;
        if (level < 1 || level > 10)
            continue;
        open[static_cast<size_t>(level)] = true;
        if (level == current + 1)
            next_open = true;
    }
    if (!next_open)
        return;
    int32_t best = 0;
    for (int32_t level = 10; level >= 1; --level) {
        const size_t t = static_cast<size_t>(level - 1);
        if (open[static_cast<size_t>(level)] && record->value >= land_holder_thresholds.value[t] &&
            record->total_a >= land_holder_thresholds.total_a[t] &&
            record->total_b >= land_holder_thresholds.total_b[t]) {
            best = level;
            break;
        }
    }
    if (best > current)
        meeting_topics_add(state, current == 0 ? envoy_topic_grant_land : envoy_topic_raise_land);
}

} // namespace

void meeting_script_start(meeting_topic_statest &state, const std::string &name) {
    dipscript_infost *info = dipscript_find(name);
    state.script.script = info;
    if (info == nullptr)
        return;
    for (const auto &declaration : info->variables)
        if (declaration)
            state.script.variables.push_back(declaration->instantiate());
}

void meeting_topic_list_build(meeting_topic_statest &state, const meeting_envoyst &meeting) {
    if (state.entity_id == -1)
        return;
    entityst *entity = world.entities.find(state.entity_id);
    if (entity == nullptr)
        return;
    if (meeting.envoy != nullptr &&
        unit_figure_in_entity_list(*meeting.envoy, meeting_topics_home_list, entity->id)) {
        meeting_topics_add_closing(state);
        return;
    }
    if (entity->id == colony_state.civ_id) {
        meeting_topics_land_holder(state, *entity);
        meeting_topics_add_closing(state);
        return;
    }
    const entity_relationst *relation = entity_relation_with(*entity, colony_state.site_government_id);
    const int16_t s = relation ? relation->state : 0;
    const bool at_odds = s == 1 || s == 5;
    if (at_odds)
        meeting_topics_add(state, envoy_topic_peace);
    if (flagarray_is_set(entity->raw_flags, meeting_topics_raw_flag_lumber))
        meeting_topics_add(state, envoy_topic_lumber);
    else if (!at_odds)
        meeting_topics_add(state, envoy_topic_no_lumber);
    for (size_t i = entity->pending_topics.size(); i-- > 0;)
        if (entity->pending_topics[i] && entity->pending_topics[i]->state == meeting_topic_agreed)
            meeting_topics_add(state, envoy_topic_agreement, static_cast<int32_t>(i));
    if (!at_odds)
        meeting_topics_add(state, envoy_topic_news);
}
