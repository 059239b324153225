#pragma once
// Forward declarations of the history records (civilisations, figures,
// events, cultures), with the small enums the shared helpers use.

#include <cstdint>

struct entityst;
struct entity_diplomacy_statest;
struct historical_figurest;
struct histfig_site_linkst;
struct history_eventst;
struct incidentst;
struct cultural_identityst;
struct cultural_identity_groupst;
struct dance_form_sectionst;
struct dance_form_movest;
struct abstract_buildingst;
struct abstract_building_mead_hallst;
struct abstract_building_inn_tavernst;
struct abstract_building_templest;
struct abstract_building_libraryst;

// Ethic actions of the entity raws that the shared helpers single out (22 in all).
inline constexpr int32_t ethic_action_count = 22;
enum ethic_action : int16_t {
    ethic_kill_entity_member = 0,
    ethic_vandalism = 12,
    ethic_assault = 15,
};
// Ethic responses 0-16 that the shared helpers single out.
enum ethic_response : int16_t {
    ethic_punish_serious = 12,
    ethic_punish_capital = 14,
};
// Personality value kinds kept per entity and culture.
inline constexpr int32_t value_kind_count = 64;
