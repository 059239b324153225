#include "core/unit_death.h"

#include <algorithm>
#include <memory>

#include "colony/colony_state.h"
#include "core/death_services_standin.h"
#include "core/random.h"
#include "core/unit_departure.h"
#include "core/unit_item_queries.h"
#include "history/entity.h"
#include "history/historical_figure.h"
#include "history/history_event_records_standin.h"
#include "history/history_records_standin.h"
#include "history/incident.h"
#include "items/item.h"
#include "items/item_body_pieces.h"
#include "items/item_containment.h"
#include "items/item_factory.h"
#include "items/item_holders.h"
#include "items/item_kinds.h"
#include "jobs/job.h"
#include "map/liquid_services.h"
#include "map/lines.h"
#include "map/map_block.h"
#include "map/tile_lookups.h"
#include "platform/screen_stack.h"
#include "raws/caste_lookups.h"
#include "raws/creatures/creature_flags.h"
#include "raws/creatures/creature_raw.h"
#include "simulation/calendar.h"
#include "units/unit.h"
#include "units/unit_food.h"
#include "world/crime.h"
#include "world/nemesis.h"
#include "world/next_ids.h"
#include "world/region.h"
#include "world/world.h"
#include "world/world_dat_pieces.h"

namespace {

constexpr int32_t death_caste_flag_itemcorpse = 82;
constexpr uint32_t death_flag2_not_listed_a = 0x400000;
constexpr uint32_t death_flag2_not_listed_b = 0x800000;
constexpr uint32_t death_flag3_listed_anyway = 0x80000000u;
constexpr uint32_t death_flag1_not_listed = 0xa0010;
constexpr uint32_t death_part_missing = 0x2;
constexpr int16_t death_job_hunt = 24;
constexpr int16_t death_job_take_kill = 33;
constexpr int16_t death_job_spared = 223;
constexpr int32_t death_job_flag_no_position = 0x10;
constexpr int32_t death_ref_contained_in_item = 11;
constexpr int32_t death_ref_is_nemesis = 3;
constexpr uint32_t death_hunter_blocking_item_flags = 0x2490c3a;
constexpr int16_t death_ethic_kill_member = 0;
constexpr int16_t death_ethic_kill_animal = 3;
constexpr int16_t death_ethic_punish_serious = 12;
constexpr int16_t death_ethic_punish_capital = 14;
constexpr size_t death_witness_reserve = 100;

caste_rawst *death_caste_of(const unitst &unit) {
    return get_caste_raw(world.raws.creatures, static_cast<int16_t>(unit.race), unit.caste);
}

bool death_caste_has(const unitst &unit, int32_t flag) {
    const caste_rawst *caste = death_caste_of(unit);
    return caste != nullptr && flagarray_is_set(caste->flags, flag);
}

bool death_is_ghost(const unitst &unit) { return (unit.flags3 & unit_flag3_ghost) != 0; }

unitst *death_find_unit(int32_t id) { return id < 0 ? nullptr : world.units.find(id); }

nemesisst *death_nemesis_of(const unitst &unit) {
    for (const auto &ref : unit.general_refs)
        if (ref && ref->get_type() == death_ref_is_nemesis)
            return ref->get_nemesis();
    return nullptr;
}

bool death_is_person(const unitst &unit) { return unit_can_learn(unit); }

// A facet test: the near level passes, the next with one draw below 2 of 1,
// the one after with one draw below 5 of 0.
bool death_facet_test(const unitst &unit, int32_t facet, int32_t near_level) {
    const int32_t level =
        unit.current_mind ? unit_death_facet_level(unit.current_mind->personality.facets[static_cast<size_t>(facet)])
                          : 4;
    const int32_t step = near_level == 8 ? -1 : 1;
    if (level == near_level)
        return true;
    if (level == near_level + step)
        return random_below(2) == 1;
    if (level == near_level + 2 * step)
        return random_below(5) == 0;
    return false;
}

int32_t death_facet_value(const unitst &unit, int32_t facet) {
    return unit.current_mind ? unit.current_mind->personality.facets[static_cast<size_t>(facet)] : 50;
}

void death_forbid(itemst &item) {
    item.flags |= item_flag_forbidden;
    item_detach_from_holders(item, item_detach_tasks);
}

void death_add_dead_citizen(unitst &unit) {
    auto &dead = colony_state.dead_citizens;
    auto at = std::lower_bound(dead.begin(), dead.end(), unit.id,
                               [](const auto &entry, int32_t id) { return entry->unit_id < id; });
    if (at != dead.end() && (*at)->unit_id == unit.id)
        return;
    auto entry = std::make_unique<colony_dead_citizenst>();
    entry->unit_id = unit.id;
    entry->hist_figure_id = unit.hist_figure_id;
    entry->death_year = calendar_year;
    entry->death_tick = calendar_year_tick;
    entry->ghost_kind = unit_death_ghost_kind(unit);
    dead.insert(at, std::move(entry));
    if (unit.mood != 5 && unit.mood != 6 && unit.mood != 7 && unit.mood != 9) {
        ++colony_state.deaths_this_period;
        ++colony_state.deaths_all_time;
        if (unit.profession >= 0) {
            auto &losses = colony_state.profession_losses;
            if (losses.size() <= static_cast<size_t>(unit.profession))
                losses.resize(static_cast<size_t>(unit.profession) + 1, 0);
            ++losses[static_cast<size_t>(unit.profession)];
        }
    }
}

void death_wipe_slayer(unitst &unit) {
    unit.slayer_id = -1;
    unit.last_hit_item_id = -1;
    unit.last_hit_item2_id = -1;
    unit.last_hit_material_index = -1;
    unit.last_hit_material2_index = -1;
    unit.last_hit_item_kind = {-1, -1, -1};
    unit.last_hit_item2_kind = {-1, -1, -1};
}

void death_fill_item_record(history_death_itemst &out, int32_t id, const std::array<int16_t, 3> &kind,
                            int32_t mat_index) {
    out.item_id = id;
    out.item_type = kind[0];
    out.item_subtype = kind[1];
    out.mat_type = kind[2];
    out.mat_index = mat_index;
}

int32_t death_site_at(int16_t x, int16_t y, int16_t z) {
    if (world_sitest *site = world.find_site_at(x, y, z, true, false))
        return site->id;
    return -1;
}

int32_t death_region_at(int16_t x, int16_t y, int16_t z) {
    return death_services_hooks.region_at_square ? death_services_hooks.region_at_square(x, y, z) : -1;
}

void death_add_event_to_collection(int32_t collection_id, int32_t event_id) {
    if (collection_id < 0)
        return;
    if (history_event_collectionst *collection = world.history_event_collections.find(collection_id))
        collection->events.push_back(event_id);
}

// The death event of a unit with a figure.
void death_record_figure_death(unitst &unit, historical_figurest &figure, unitst *slayer, int16_t cause,
                               int16_t x, int16_t y, int16_t z, int32_t fight_collection) {
    historical_figurest *slayer_figure = nullptr;
    if (slayer) {
        if (!death_caste_has(*slayer, caste_flag_night_creature_bogeyman) && death_services_hooks.make_historical) {
            death_services_hooks.make_historical(*slayer, 0, 1);
            if (nemesisst *nemesis = death_nemesis_of(unit); nemesis && flagarray_is_set(nemesis->flags, 2))
                death_services_hooks.make_historical(*slayer, 1, 1);
        }
        slayer_figure = slayer->get_histfig();
    }
    if (!death_is_ghost(unit)) {
        figure.death_year = calendar_year;
        figure.death_seconds72 = calendar_year_tick;
    }
    auto event = std::make_unique<history_event_hist_figure_diedst>();
    event->id = take_next_id(id_kind::history_event);
    event->year = calendar_year;
    event->seconds = calendar_year_tick;
    event->victim_hf = figure.id;
    if (slayer_figure) {
        event->slayer_hf = slayer_figure->id;
        event->slayer_race = slayer_figure->race;
        event->slayer_caste = slayer_figure->caste;
    } else if (slayer) {
        event->slayer_race = static_cast<int16_t>(slayer->race);
        event->slayer_caste = slayer->caste;
    }
    death_fill_item_record(event->weapon, unit.last_hit_item_id, unit.last_hit_item_kind, unit.last_hit_material_index);
    death_fill_item_record(event->launcher, unit.last_hit_item2_id, unit.last_hit_item2_kind,
                           unit.last_hit_material2_index);
    event->site_id = death_site_at(x, y, z);
    if (event->site_id < 0)
        event->region_id = death_region_at(x, y, z);
    event->death_cause = cause;
    history_event_hist_figure_diedst *raw = event.get();
    if (world.history_events.insert(std::move(event)) < 0)
        return;
    if (slayer_figure) {
        raw->slayer_alive = slayer_figure->death_year == -1;
        if (death_services_hooks.record_kill)
            death_services_hooks.record_kill(*slayer_figure, raw->id, unit.name.language);
    }
    const int32_t slayer_figure_id = slayer_figure ? slayer_figure->id : -1;
    for (int32_t item_id : {unit.last_hit_item_id, unit.last_hit_item2_id})
        if (item_id >= 0)
            if (itemst *item = world.items.find(item_id); item && item->as_actual())
                item->as_actual()->record_notable_kill(raw->id, slayer_figure_id);
    if (game_mode == 1 && death_nemesis_of(unit)) {
        const nemesisst *nemesis = death_nemesis_of(unit);
        const bool keep = slayer_figure && slayer_figure->death_year == -1 && flagarray_is_set(nemesis->flags, 2);
        if (!keep && !raw->flags.bits.empty())
            flagarray_clear(raw->flags, 0);
    }
    if (death_services_hooks.after_death_event)
        death_services_hooks.after_death_event(raw->id, figure, cause);
    const int32_t collection = unit.event_collection_id != -1 ? unit.event_collection_id
                               : slayer                        ? slayer->event_collection_id
                                                               : -1;
    death_add_event_to_collection(collection, raw->id);
    if (fight_collection != collection)
        death_add_event_to_collection(fight_collection, raw->id);
}

void death_record_anonymous_kill(unitst &unit, unitst &slayer, int16_t x, int16_t y, int16_t z) {
    int32_t site = death_services_hooks.get_current_site ? death_services_hooks.get_current_site(unit) : -1;
    const int32_t region = site < 0 ? death_region_at(x, y, z) : -1;
    const int32_t flags = (unit.reanimation ? 1 : 0) | (death_is_ghost(unit) ? 2 : 0);
    historical_figurest *slayer_figure = slayer.get_histfig();
    if (slayer_figure && death_services_hooks.record_anonymous_kill)
        death_services_hooks.record_anonymous_kill(*slayer_figure, static_cast<int16_t>(unit.race), unit.caste,
                                                   region, site, flags);
    const int32_t slayer_figure_id = slayer_figure ? slayer_figure->id : -1;
    for (int32_t item_id : {unit.last_hit_item_id, unit.last_hit_item2_id})
        if (item_id >= 0)
            if (itemst *item = world.items.find(item_id); item && item->as_actual())
                item->as_actual()->record_other_kill(static_cast<int16_t>(unit.race), unit.caste, region, -1, site,
                                                     static_cast<int16_t>(flags), slayer_figure_id, 1);
}

// A corpse, a corpse piece or the caste's item corpse; null when none is left.
itemst *death_make_corpse(unitst &unit, bool piece) {
    const caste_rawst *caste = death_caste_of(unit);
    const bool person = death_services_hooks.corpse_counts_as_person
                            ? death_services_hooks.corpse_counts_as_person(unit)
                            : death_is_person(unit);
    unitst *keeper = &unit;
    if (unit.linked_figure_id != -1)
        if (unitst *linked = find_unit_of_histfig(unit.linked_figure_id))
            keeper = linked;
    itemst *corpse = nullptr;
    if (caste && flagarray_is_set(caste->flags, death_caste_flag_itemcorpse)) {
        corpse = item_new_by_type(caste->misc[9], caste->misc[10], caste->misc[11], caste->misc[12], -1, false);
        if (!corpse)
            return nullptr;
        if (person)
            corpse->flags |= item_flag_person_corpse;
        keeper->corpse_part_ids.push_back(corpse->id);
        corpse->add_to_world_lists(true);
        corpse->set_quality(caste->misc[13]);
        return corpse;
    }
    corpse = item_new_by_type(piece ? item_type_corpsepiece : item_type_corpse, -1, -1, -1, -1, false);
    auto *body = dynamic_cast<item_body_componentst *>(corpse);
    if (!body)
        return corpse;
    body->copy_body_from_unit(unit, true);
    if (unit.reanimation)
        body->reanimated_unit_id = unit.id;
    else
        body->unit_id = unit.id;
    body->death_year = calendar_year;
    body->death_tick = calendar_year_tick;
    body->blood_count = unit.blood_count;
    if (person)
        corpse->flags |= item_flag_person_corpse;
    keeper->corpse_part_ids.push_back(corpse->id);
    corpse->add_to_world_lists(true);
    for (uint32_t &status : unit.body_part_status)
        status |= death_part_missing;
    for (int32_t &status : unit.layer_status)
        status |= 0x1;
    if (death_services_hooks.move_wounds_to_pieces)
        death_services_hooks.move_wounds_to_pieces(unit, *corpse);
    return corpse;
}

// Null when the corpse went.
itemst *death_destroy_body(itemst *corpse) {
    auto agrees = [&] { return death_services_hooks.try_destroy ? death_services_hooks.try_destroy(*corpse) : true; };
    if (!agrees() && !agrees())
        return corpse;
    if ((corpse->flags & item_flag_offloaded) == 0) {
        item_detach_from_holders(*corpse, item_detach_all);
        corpse->flags &= ~item_flag_world_claimed;
        corpse->remove_from_world_lists();
    }
    item_delete(corpse, true);
    return nullptr;
}

void death_setup_temperature(itemst &corpse) {
    if (death_services_hooks.setup_temperature)
        death_services_hooks.setup_temperature(corpse, 1, 1);
}

bool death_hunter_takes(unitst &unit, unitst *slayer, itemst &corpse) {
    if (!(death_services_hooks.is_huntable_kill && death_services_hooks.is_huntable_kill(unit)))
        return false;
    if ((corpse.flags & death_hunter_blocking_item_flags) != 0 || (corpse.flags2 & 0x8) != 0)
        return false;
    unitst *best = nullptr;
    int32_t best_score = 0;
    for (unitst *u : world.active_units) {
        if (!u || u == &unit || (u->flags1 & (unit_flag1_dead | unit_flag1_inside_item)) != 0)
            continue;
        const bool targeted = u->combat_target == &unit;
        if (!(targeted || u->combat_target == nullptr || u == slayer))
            continue;
        if (!u->job || u->job->job_type != death_job_hunt || u->reanimation || !death_is_person(*u) ||
            !u->is_citizen())
            continue;
        const int32_t score = (u == slayer ? 101 : 1) + (targeted ? 50 : 0);
        if (score > best_score) {
            best_score = score;
            best = u;
        }
    }
    if (!best)
        return false;
    if (death_services_hooks.receive_job_pay)
        death_services_hooks.receive_job_pay(*best);
    best->cancel_job(30);
    best->path_goal = -1;
    best->clear_path();
    std::unique_ptr<jobst> job = job_new();
    job->job_type = death_job_take_kill;
    job->flags |= death_job_flag_no_position;
    jobst *raw = job.release();
    job_list_add(world.job_list, *raw);
    job_attach_item(*raw, corpse, 2, -1);
    best->job = raw; // Stand-in: unitst::report_job_overwrite assigns it with its reports.
    raw->fill_item_requirements();
    return true;
}

int32_t death_vision_mode(const unitst &witness) {
    if (death_is_ghost(witness))
        return 0;
    const int32_t sight = death_services_hooks.get_sight_level ? death_services_hooks.get_sight_level(witness) : 1;
    if (sight == 0)
        return 2;
    return death_caste_has(witness, caste_flag_magma_vision) ? 0 : 1;
}

std::vector<unitst *> death_witnesses(unitst &unit, int16_t x, int16_t y, int16_t z) {
    std::vector<unitst *> listed;
    listed.reserve(death_witness_reserve);
    if (unit.reanimation || death_is_ghost(unit))
        return listed;
    const bool dead_person = death_is_person(unit);
    unitst *slayer = death_find_unit(unit.slayer_id);
    for (unitst *w : world.active_units) {
        if (!w || w == &unit || (w->flags1 & unit_flag1_dead) != 0 || (w->flags1 & 0x2000100) != 0 ||
            w->unconscious > 0)
            continue;
        if (death_services_hooks.is_blind && death_services_hooks.is_blind(*w))
            continue;
        if (!line_of_sight_3d(w->pos_x, w->pos_y, w->pos_z, x, y, z, death_vision_mode(*w)))
            continue;
        const bool spared = w == slayer && w->job && w->job->job_type == death_job_spared;
        if (!spared && (dead_person || w->reanimation || !death_is_person(*w))) {
            if (death_services_hooks.add_shock)
                death_services_hooks.add_shock(*w, 30);
            if (death_services_hooks.add_stress_level)
                death_services_hooks.add_stress_level(*w, 2);
        }
        if (death_is_person(*w) && !w->reanimation)
            listed.push_back(w);
    }
    return listed;
}

void death_fill_party(std::array<int32_t, 5> &out, const unitst &u) {
    out = {u.id, u.hist_figure_id, u.race, u.caste,
           death_services_hooks.get_representative_entity ? death_services_hooks.get_representative_entity(u) : -1};
}

// The incident of the death; true when it is a citizen's.
bool death_make_incident(unitst &unit, bool citizen, int16_t cause, int16_t x, int16_t y, int16_t z,
                         int32_t activity, int32_t fight_collection, const std::vector<unitst *> &witnesses) {
    auto incident = std::make_unique<incidentst>();
    incident->id = take_next_id(id_kind::incident);
    incident->type = 0;
    const int32_t origin_x = loaded_map.map_origin[0] * 48, origin_y = loaded_map.map_origin[1] * 48;
    incident->pos_x = x + origin_x;
    incident->pos_y = y + origin_y;
    incident->pos_z = z + loaded_map.map_origin[2];
    incident->site_id = death_site_at(x, y, z);
    if (incident->site_id < 0) {
        incident->layer_id = death_services_hooks.layer_at_square ? death_services_hooks.layer_at_square(x, y, z) : -1;
        if (incident->layer_id < 0)
            incident->region_id = death_region_at(x, y, z);
    }
    incident->death_cause = cause;
    death_fill_party(incident->victim, unit);
    if (unitst *slayer = death_find_unit(unit.slayer_id))
        death_fill_party(incident->slayer, *slayer);
    incident->activity_id = activity;
    incident->activity_collection_id = fight_collection;
    for (unitst *w : witnesses)
        incident->witnesses.push_back(w->id);
    bool citizen_incident = false;
    if (game_mode == 0 && citizen) {
        citizen_incident = true;
        incident->entity_id = colony_state.site_government_id;
        if (cause == death_cause_drained || cause == death_cause_murdered) {
            const entityst *government = world.entities.find(colony_state.site_government_id);
            bool crime = government == nullptr;
            if (government) {
                const int16_t response =
                    government->ethics[death_is_person(unit) ? death_ethic_kill_member : death_ethic_kill_animal];
                crime = response == death_ethic_punish_serious || response == death_ethic_punish_capital;
            }
            if (crime)
                if (crimest *record = crime_new()) {
                    record->type = crime_type_murder;
                    record->criminal_id = unit.slayer_id;
                    record->victim_id = unit.id;
                    record->incident_id = incident->id;
                    record->crime_year = calendar_year;
                    record->crime_tick = calendar_year_tick;
                    record->flags |= crime_flag_recent;
                    record->site_id = colony_state.site_id;
                    record->entity_id = colony_state.site_government_id;
                    incident->crime_id = record->id;
                }
        }
    }
    incident->year = calendar_year;
    incident->tick = calendar_year_tick;
    incident->collection_id = unit.event_collection_id;
    const int32_t incident_id = incident->id, crime_id = incident->crime_id;
    if (world.incidents.insert(std::move(incident)) < 0)
        return citizen_incident;
    for (unitst *w : witnesses) {
        auto known = std::make_unique<unit_known_incidentst>();
        known->incident_id = incident_id;
        known->detail = crime_id;
        known->flag = 0;
        known->year = calendar_year;
        known->tick = calendar_year_tick;
        w->known_incidents.push_back(std::move(known));
        if (death_services_hooks.react_to_incident)
            death_services_hooks.react_to_incident(*w, incident_id, 0);
    }
    unit.death_record_id = incident_id;
    return citizen_incident;
}

} // namespace

int32_t unit_death_facet_level(int32_t value) {
    if (value >= 100)
        return 0;
    if (value > 90)
        return 1;
    if (value > 75)
        return 2;
    if (value > 60)
        return 3;
    if (value >= 40)
        return 4;
    if (value >= 25)
        return 5;
    if (value >= 10)
        return 6;
    if (value > 0)
        return 7;
    return 8;
}

bool death_cause_has_no_slayer(int16_t cause) {
    switch (cause) {
    case 0: case 1: case 2: case 5: case 22: case 23: case 24: case 25: case 26: case 28: case 29: case 30:
    case 39: case 40: case 41: case 42: case 44: case 46:
        return true;
    default:
        return cause >= 10 && cause <= 19;
    }
}

int16_t unit_death_ghost_kind(const unitst &unit) {
    if (unit.disposition == 4 || death_facet_test(unit, 38, 8))
        return ghost_kind_murderous;
    if (unit.disposition == 3) // rule 2's facet test matches rule 1's, which already failed
        return ghost_kind_sadistic;
    if (unit.mood == 7 || death_facet_test(unit, 5, 0))
        return ghost_kind_violent;
    if (unit.mood == 5 || death_facet_test(unit, 4, 0))
        return ghost_kind_moaning;
    if (unit.mood == 6 || death_facet_test(unit, 45, 0))
        return ghost_kind_howling;
    if (unit.disposition == 2)
        return ghost_kind_angry;
    if (unit.disposition == 0 || death_facet_test(unit, 8, 0))
        return ghost_kind_energetic_poltergeist;
    if (unit.disposition == 1 || death_facet_test(unit, 31, 0))
        return ghost_kind_secretive_poltergeist;
    if (death_facet_test(unit, 10, 0))
        return ghost_kind_troublesome_poltergeist;
    if (unit.current_mind)
        return death_facet_value(unit, 43) < death_facet_value(unit, 39) && !unit.grudges.empty()
                   ? ghost_kind_forlorn_haunt
                   : ghost_kind_restless_haunt;
    return random_below(2) == 0 && !unit.grudges.empty() ? ghost_kind_forlorn_haunt : ghost_kind_restless_haunt;
}

void add_smoke_at_standin(int16_t x, int16_t y, int16_t z, int16_t density) {
    for (flowst *flow : map_flows)
        if (flow && flow->type == 5 && flow->x == x && flow->y == y && flow->z == z) {
            flow->density = static_cast<int16_t>(std::min<int32_t>(100, flow->density + density));
            return;
        }
    flow_create_at(x, y, z, 5, static_cast<int16_t>(std::min<int32_t>(100, density)));
}

itemst *unit_die(unitst &unit, uint8_t destroy_body, int16_t cause, int32_t options) {
    if ((unit.flags2 & unit_flag2_killed) != 0)
        return nullptr;
    int16_t x = 0, y = 0, z = 0;
    unit.get_true_position(x, y, z);
    if ((unit.flags1 & unit_flag1_in_flight) != 0) {
        if (cause != death_cause_removed_a && cause != death_cause_removed_b) {
            // The flight code calls again with the recorded cause when the unit lands.
            if (unit.cause_of_death == -1)
                unit.cause_of_death = cause;
            return nullptr;
        }
        if (death_services_hooks.delete_unit_projectiles)
            death_services_hooks.delete_unit_projectiles(unit);
        unit.flags1 &= ~unit_flag1_in_flight;
    }
    if ((cause == death_cause_removed_a || cause == death_cause_removed_b) && unit.cause_of_death != -1)
        cause = unit.cause_of_death;
    unit.pos_x = x;
    unit.pos_y = y;
    unit.pos_z = z;

    // Read before the unit is marked dead: the citizen test answers no for the dead.
    const bool citizen = unit.is_citizen();
    const bool ghost = death_is_ghost(unit);

    if (unit.hist_figure_id != -1 && unit.entity_population_id != -1)
        if (entity_populationst *population = world.entity_populations.find(unit.entity_population_id))
            for (size_t i = 0; i < population->races.size() && i < population->race_counts.size(); ++i)
                if (population->races[i] == unit.race && population->race_counts[i] > 0) {
                    --population->race_counts[i];
                    break;
                }

    if (game_mode == 0 && !unit.reanimation && unit.hist_figure_id != -1 && !ghost && death_is_person(unit) &&
        (unit.flags1 & death_flag1_not_listed) == 0 && (unit.flags2 & death_flag2_not_listed_a) == 0 &&
        ((unit.flags2 & death_flag2_not_listed_b) == 0 || (unit.flags3 & death_flag3_listed_anyway) != 0) &&
        unit.civ_id == colony_state.civ_id)
        death_add_dead_citizen(unit);

    if (game_mode == 1 && death_caste_has(unit, caste_flag_night_creature_bogeyman) &&
        death_services_hooks.note_bogeyman_killed)
        death_services_hooks.note_bogeyman_killed();

    if (unit.unit_slot >= 0 && unit.unit_slot < unit_slot_count) {
        world.unit_slots.release_slot(unit.unit_slot);
        if (world.unit_slots.next_free == -1)
            world.unit_slots.slot_table_find_free();
    }
    unit.unit_slot = -1;
    for (int32_t *field : unit.back_refs)
        if (field)
            *field = -1;
    unit.back_refs.clear();
    unit.flags1 |= unit_flag1_dead;
    unit.flags2 |= unit_flag2_killed;
    if (!ghost)
        unit.cause_of_death = cause;
    if (death_cause_has_no_slayer(cause))
        death_wipe_slayer(unit);

    historical_figurest *figure = unit.hist_figure_id != -1 ? world.historical_figures.find(unit.hist_figure_id)
                                                            : nullptr;
    unitst *slayer = death_find_unit(unit.slayer_id);
    int32_t activity = -1, fight_collection = -1;
    if (figure && slayer && death_services_hooks.find_conflict_activity)
        death_services_hooks.find_conflict_activity(unit, *slayer, activity, fight_collection);

    if (figure)
        death_record_figure_death(unit, *figure, slayer, cause, x, y, z, fight_collection);
    else if (slayer)
        death_record_anonymous_kill(unit, *slayer, x, y, z);

    bool forbid_corpse = false, forbid_items = false;
    if (game_mode == 0 && (options & unit_die_option_no_forbid) == 0) {
        forbid_corpse = citizen ? colony_state.forbid_own_dead : colony_state.forbid_other_dead;
        forbid_items = citizen ? colony_state.forbid_own_dead_items : colony_state.forbid_other_dead_items;
    }

    for (size_t i = unit.inventory.size(); i-- > 0;) {
        if (i >= unit.inventory.size())
            i = unit.inventory.size() - 1; // the inventory shrank by more than one
        itemst *item = unit.inventory[i] ? unit.inventory[i]->item : nullptr;
        if (item && forbid_items &&
            (citizen || colony_state.forbid_own_dead_items ||
             !(death_services_hooks.item_in_colony_lists && death_services_hooks.item_in_colony_lists(*item))))
            death_forbid(*item);
        // Stand-in: unitst::remove_inventory_item of the inventory code also puts the item down.
        unit.inventory.erase(unit.inventory.begin() + static_cast<std::ptrdiff_t>(i));
        if (item) {
            item->flags &= ~item_flag_in_inventory;
            move_to_position(*item, x, y, z);
        }
        if (unit.inventory.empty())
            break;
    }

    unit_release_all_grips(unit);
    if (death_services_hooks.release_links)
        death_services_hooks.release_links(unit, 1);

    bool body_gone = false, piece = false;
    if (!unit.body_part_status.empty() && (unit.body_part_status[0] & death_part_missing) != 0) {
        piece = std::any_of(unit.body_part_status.begin(), unit.body_part_status.end(),
                            [](uint32_t s) { return (s & death_part_missing) == 0; });
        body_gone = !piece;
    }
    if (cause == death_cause_vanished) {
        body_gone = true;
        add_smoke_at_standin(x, y, z, 100);
    }

    itemst *corpse = nullptr;
    if (!ghost && !body_gone)
        corpse = death_make_corpse(unit, piece);

    if (corpse) {
        if ((unit.flags1 & unit_flag1_inside_item) != 0) {
            for (size_t i = unit.general_refs.size(); i-- > 0;)
                if (unit.general_refs[i] && unit.general_refs[i]->get_type() == death_ref_contained_in_item) {
                    if (itemst *container = unit.general_refs[i]->get_item())
                        move_into_container(*corpse, *container);
                    break;
                }
            death_setup_temperature(*corpse);
            if (destroy_body == 1)
                corpse = death_destroy_body(corpse);
        } else if (move_to_position(*corpse, x, y, z)) {
            corpse = nullptr;
        } else {
            death_setup_temperature(*corpse);
            local_blockst *block = get_map_block(x, y, z);
            if (!block || !tiletype_is_open(block->tiletype[map_tile_index(x, y)])) {
                item_detach_from_holders(*corpse, item_detach_remove);
                corpse->remove_from_world_lists();
                corpse->flags |= item_flag_encased;
                corpse->add_to_world_lists(true);
            }
            if (destroy_body == 1) {
                corpse = death_destroy_body(corpse);
            } else if (death_hunter_takes(unit, slayer, *corpse)) {
                forbid_corpse = false; // a hunter's kill is never forbidden
            }
        }
        if (corpse && game_mode == 0 && forbid_corpse)
            death_forbid(*corpse);
    }

    const std::vector<unitst *> witnesses = death_witnesses(unit, x, y, z);
    bool citizen_incident = false;
    if (cause != death_cause_slaughtered && !ghost)
        citizen_incident = death_make_incident(unit, citizen, cause, x, y, z, activity, fight_collection, witnesses);

    const bool reported = death_services_hooks.is_colony_reported ? death_services_hooks.is_colony_reported(unit)
                                                                   : !unit.is_hidden_from_player();
    if (game_mode == 1 || (game_mode == 0 && reported && !citizen_incident))
        if (death_services_hooks.describe_death_cause)
            death_services_hooks.describe_death_cause(unit, 1, cause);

    unit_remove_from_local_map(unit, false);
    return corpse;
}
