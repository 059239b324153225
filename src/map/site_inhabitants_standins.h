#pragma once
// Least forms of the services the site inhabitant placement calls that other
// code owns and does not offer yet. Each carries the name its owner will give
// it; the hooks let a test stand in for the owner, and left empty each answer
// is the neutral one stated below.

#include <cstdint>
#include <functional>
#include <vector>

struct buildingst;
struct entityst;
struct historical_figurest;
struct itemst;
struct nemesisst;
struct unitst;

// What activating a figure's unit reported: a zone or building it belongs
// in, or (kind 1) a fixed spot.
struct unit_activationst {
    int32_t kind = 0;
    int16_t x = -30000, y = -30000, z = -30000;
    buildingst *place = nullptr; // borrowed; a zone or building, null none
};

struct site_inhabitants_standin_hooksst {
    std::function<unit_activationst(nemesisst &)> activate_unit;
    std::function<int32_t(const historical_figurest &)> year_mark;
    std::function<bool(const historical_figurest &)> state_record_set;
    std::function<int32_t *(int32_t unit_id)> colony_unit_timer;
    std::function<void(const entityst &, std::vector<int16_t> &)> soldier_professions;
    std::function<void(unitst &)> generate_name;
    std::function<bool(const unitst &, int16_t)> mind_caste_draw;
};
extern site_inhabitants_standin_hooksst site_inhabitants_standin_hooks;

// Stand-in: nemesisst::activate_unit of the figure code (zones, schedules,
// the figure's own spot) replaces this; empty: nothing reported.
unit_activationst nemesis_activate_unit(nemesisst &nemesis);
// Stand-in: the figure record's year mark replaces this; empty: -1 (unset).
int32_t histfig_year_mark(const historical_figurest &figure);
// False with figure flag 7. Stand-in: the info record's state record comes
// with the figure code; until then only the hook can report it set.
bool histfig_state_test(const historical_figurest &figure);
// Stand-in: the colony state's per-unit entries with their timers replace
// this; empty: no entry (null).
int32_t *colony_unit_timer(int32_t unit_id);
// Appends the plain military profession of each of the entity's weapon
// skills. Stand-in: entities keep no weapon skills yet; empty: nothing.
void entity_list_soldier_professions(const entityst &entity, std::vector<int16_t> &out);
// Stand-in: the language code's unit naming replaces this; empty: unnamed.
void unit_generate_name(unitst &unit);
// The caste's CAN_SPEAK. Stand-in: the syndromes' override joins with the syndrome code.
bool unit_can_speak(const unitst &unit);
// With a civilisation (whose raw is taken to have a language until entities
// point at their raws) the unit must speak; without one its caste must have UTTERANCES.
bool unit_speaks_civ_language(const unitst &unit, const entityst *civ);
// Stand-in: the unit code's weapon readying replaces this; nothing yet.
void unit_ready_or_stow_weapons(unitst &unit);
// Stand-in: the squad code's joining replaces this; the unit records the assignment.
void unit_join_assignment_squad(unitst &unit, int32_t entity_id, int32_t assignment_id);
// Into the cage (or container) at the item's square: the trap code's cage seam
// when set, else the caged bit (first flag word 0x2000000).
void unit_put_into_cage(unitst &unit, itemst &cage);
// Whether the unit's mind drew the value from its caste's list when it was
// made. Stand-in: the personality keeps no caste-drawn list yet; the
// personality code's list replaces this; empty: false.
bool unit_mind_has_caste_draw(const unitst &unit, int16_t value);
// The weapon the unit wields, null none. Stand-in: the first weapon carried
// in a weapon (mode 1) entry; the unit code's grip test replaces this.
itemst *unit_get_wielded_weapon(const unitst &unit);
