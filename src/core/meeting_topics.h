#pragma once
// The start of an envoy's diplomacy script and the topics the envoy raises.

#include <cstdint>
#include <string>
#include <vector>

#include "core/dipscript.h"
#include "units/units_fwd.h"

// Envoy topics read by the meeting screens.
inline constexpr int32_t envoy_topic_agreement = 0; // parameter: the pending topic's index
inline constexpr int32_t envoy_topic_peace = 1;
inline constexpr int32_t envoy_topic_lumber = 2;
inline constexpr int32_t envoy_topic_grant_land = 3;
inline constexpr int32_t envoy_topic_raise_land = 4;
inline constexpr int32_t envoy_topic_trade_agreement = 5;
inline constexpr int32_t envoy_topic_trade_requests = 6;
inline constexpr int32_t envoy_topic_no_lumber = 7;
inline constexpr int32_t envoy_topic_news = 8;

// The meeting's topic state, kept with its running script.
struct meeting_topic_statest {
    active_dipscriptst script;
    int32_t entity_id = -1;
    std::vector<int32_t> topics;
    std::vector<int32_t> topic_params; // -1 when a topic has none
};

// What the topic list reads of the meeting.
struct meeting_envoyst {
    unitst *envoy = nullptr;
};

// Keeps the last script of that name (none when no script has it) and
// appends a running variable for each of its declarations.
void meeting_script_start(meeting_topic_statest &state, const std::string &name);
// Appends the envoy's topics to the state's lists.
void meeting_topic_list_build(meeting_topic_statest &state, const meeting_envoyst &meeting);
