#pragma once
// Stand-in: the services of the unit, item, figure, history, flow and colony
// code that a death and a departure call before that code exists. Each one is
// a hook under the service's name; an empty hook gives the neutral answer
// written beside it. The code named beside each replaces it and this file goes.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct historical_figurest;
struct itemst;
struct jobst;
struct unitst;

struct death_services_hooksst {
    // ---- unit code
    // Blind: sees with eyes, its body is set up, and neither sight bit survives
    // recompute_body_part_flags; empty: false.
    std::function<bool(const unitst &)> is_blind;
    // unitst::get_sight_level; empty: 1.
    std::function<int32_t(const unitst &)> get_sight_level;
    // unitst::add_shock and unitst::add_stress_level; empty: nothing.
    std::function<void(unitst &, int32_t)> add_shock;
    std::function<void(unitst &, int32_t)> add_stress_level;
    // unitst::release_links (mode); empty: nothing.
    std::function<void(unitst &, int32_t mode)> release_links;
    // unitst::release_grip of entry index; empty: the entry is erased.
    std::function<void(unitst &, size_t index)> release_grip;
    // unitst::make_historical (a, b); empty: nothing.
    std::function<void(unitst &, int32_t a, int32_t b)> make_historical;
    // unitst::corpse_counts_as_person; empty: the unit can learn.
    std::function<bool(const unitst &)> corpse_counts_as_person;
    // unitst::is_huntable_kill; empty: false.
    std::function<bool(const unitst &)> is_huntable_kill;
    // unitst::is_colony_reported; empty: not hidden from the player.
    std::function<bool(const unitst &)> is_colony_reported;
    // unitst::get_representative_entity; empty: -1.
    std::function<int32_t(const unitst &)> get_representative_entity;
    // unitst::move_wounds_to_pieces onto the corpse; empty: nothing.
    std::function<void(unitst &, itemst &corpse)> move_wounds_to_pieces;
    // unitst::receive_job_pay; empty: nothing.
    std::function<void(unitst &)> receive_job_pay;
    // unitst::react_to_incident (incident id, mode); empty: nothing.
    std::function<void(unitst &, int32_t incident_id, int32_t mode)> react_to_incident;
    // describe_death_cause (unit, mode, cause), which posts the death announcement; empty: nothing.
    std::function<void(unitst &, int32_t mode, int16_t cause)> describe_death_cause;
    // find_conflict_activity (dead, slayer) -> activity id and collection id; empty: -1 and -1.
    std::function<void(const unitst &, const unitst &, int32_t &activity, int32_t &collection)>
        find_conflict_activity;
    // unitst::get_current_site and the world region of a square; empty: -1.
    std::function<int32_t(const unitst &)> get_current_site;
    std::function<int32_t(int16_t x, int16_t y, int16_t z)> region_at_square;
    // The underground layer of a square; empty: -1.
    std::function<int32_t(int16_t x, int16_t y, int16_t z)> layer_at_square;
    // Deletes the unit projectiles that carry the unit (projectile code); empty: nothing.
    std::function<void(unitst &)> delete_unit_projectiles;
    // Adventure state: a bogeyman died while bogeymen are about; empty: nothing.
    std::function<void()> note_bogeyman_killed;
    // ---- departure services of the unit code
    // release_from_chain, clear_lead_links, dismount, stop_riding_flying_item, stop_riding_item; empty: nothing.
    std::function<void(unitst &, const char *service)> unit_release;
    // The interface's selected unit forgets the unit; empty: nothing.
    std::function<void(unitst &)> deselect_unit;
    // Shops the unit owns lose their owner, close and drop their jobs (building code); empty: nothing.
    std::function<void(unitst &)> release_owned_shops;
    // unitst::collect_captives; empty: none.
    std::function<void(unitst &, std::vector<unitst *> &out)> collect_captives;
    // unitst::add_emotion (emotion, strength); empty: nothing.
    std::function<void(unitst &, int32_t emotion, int32_t strength)> add_emotion;
    // unitst::value_for_trade; empty: 0.
    std::function<int32_t(const unitst &)> value_for_trade;
    // unitst::get_profession_name; empty: the creature name of its race and caste.
    std::function<void(const unitst &, std::string &)> get_profession_name;
    // ---- item code
    // itemst::try_destroy; empty: true.
    std::function<bool(itemst &)> try_destroy;
    // itemst::setup_temperature (a, b); empty: nothing.
    std::function<void(itemst &, int32_t a, int32_t b)> setup_temperature;
    // item_in_colony_lists: whether the colony lists the item as its own; empty: false.
    std::function<bool(const itemst &)> item_in_colony_lists;
    // nemesisst::carry_item_off_map; empty: false (the caller destroys the item).
    std::function<bool(unitst &taker, itemst &)> carry_item_off_map;
    // mandate_matches_item and mandate_punish_failure for the kind-0 mandates; empty: nothing.
    std::function<void(itemst &)> note_mandate_violations;
    // ---- figure and history code
    // historical_figurest::record_kill (event id, language); empty: nothing.
    std::function<void(historical_figurest &, int32_t event_id, int32_t language)> record_kill;
    // historical_figurest::record_anonymous_kill (race, caste, region, site, flags); empty: nothing.
    std::function<void(historical_figurest &, int16_t race, int16_t caste, int32_t region, int32_t site,
                       int32_t flags)>
        record_anonymous_kill;
    // The event's relations, mark_death_cause_flags and the collections; empty: nothing.
    std::function<void(int32_t event_id, historical_figurest &dead, int16_t cause)> after_death_event;
    // The abducted figure's links, relatives' grief and nemesis following the taker; empty: nothing.
    std::function<void(unitst &captive, unitst &taker)> abduct_figure;
    // The colony's list of unit records, hidden webs and projectiles forget the unit; empty: nothing.
    std::function<void(unitst &, bool leaving)> forget_unit_elsewhere;
};

extern death_services_hooksst death_services_hooks;
