#include "core/unit_departure.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "buildings/building.h"
#include "buildings/building_handler.h"
#include "buildings/buildings_fwd.h"
#include "colony/colony_state.h"
#include "core/announcement_type.h"
#include "core/announcements.h"
#include "core/colony_upkeep.h"
#include "core/death_services_standin.h"
#include "core/item_destruction.h"
#include "core/unit_item_queries.h"
#include "history/entity.h"
#include "history/historical_figure.h"
#include "history/history_events_diplomacy.h"
#include "items/item.h"
#include "items/item_history_standins.h"
#include "items/item_kinds.h"
#include "items/item_marks.h"
#include "items/item_name.h"
#include "jobs/job.h"
#include "map/map_object.h"
#include "platform/screen_stack.h"
#include "raws/caste_lookups.h"
#include "raws/creatures/creature_flags.h"
#include "raws/creatures/creature_raw.h"
#include "simulation/calendar.h"
#include "units/unit.h"
#include "world/next_ids.h"
#include "world/world.h"

namespace {

constexpr uint32_t departure_flag1_inactive = 0x2;
constexpr uint32_t departure_flag1_clear_inactive = 0x100 | 0x400;
constexpr uint32_t departure_flag1_held = 0x2010300;
constexpr uint32_t departure_flag3_held = 0x180000;
constexpr uint32_t departure_flag3_covers_3x3 = 0x400;
constexpr uint32_t departure_flag3_rides_item = 0x80000;
constexpr uint32_t departure_flag3_rides_flying_item = 0x100000;
constexpr uint32_t departure_flag1_trader = 0x40;
constexpr uint32_t departure_flag4_trader = 0x10;
constexpr uint32_t departure_item_forbidden = 0x80000;
constexpr int32_t departure_ref_is_nemesis = 3;
constexpr int32_t departure_ref_item_owner = 16;
constexpr int32_t departure_ref_trade_bringer = 17;
constexpr int32_t departure_ref_entity_offered = 44;
constexpr int32_t departure_entity_babysnatcher = 7;
constexpr int32_t departure_entity_item_thief = 8;
constexpr int32_t departure_entity_skulking = 45;
constexpr int16_t departure_item_type_pet = 51;
constexpr int16_t departure_job_milk = 109;
constexpr int16_t departure_job_shear = 214;
constexpr int64_t departure_ticks_per_year = 403200;

// Job types and the unit reference kind each loses when its unit leaves.
struct departure_job_refst {
    int16_t first, last;
    int32_t ref_kind;
};
constexpr departure_job_refst departure_job_refs[] = {
    {26, 26, 23},   {27, 28, 21},   {225, 225, 21}, {47, 47, 25},   {95, 96, 15},   {155, 155, 15},
    {226, 226, 15}, {109, 109, 14}, {156, 160, 20}, {163, 164, 20}, {183, 183, 20}, {216, 216, 20},
    {166, 174, 24}, {209, 210, 24}, {178, 181, 22}, {185, 185, 26}, {214, 214, 27}, {223, 223, 28},
    {224, 224, 29}, {231, 231, 59},
};

int32_t departure_job_ref_kind(int16_t job_type) {
    for (const auto &entry : departure_job_refs)
        if (job_type >= entry.first && job_type <= entry.last)
            return entry.ref_kind;
    return -1;
}

unitst *departure_find_unit(int32_t id) { return id < 0 ? nullptr : world.units.find(id); }

bool departure_inactive(const unitst &unit) { return (unit.flags1 & departure_flag1_inactive) != 0; }

const caste_rawst *departure_caste_of(const unitst &unit) {
    return get_caste_raw(world.raws.creatures, static_cast<int16_t>(unit.race), unit.caste);
}

bool departure_caste_has(const unitst &unit, int32_t flag) {
    const caste_rawst *caste = departure_caste_of(unit);
    return caste != nullptr && flagarray_is_set(caste->flags, flag);
}

nemesisst *departure_nemesis_of(const unitst &unit) {
    for (const auto &ref : unit.general_refs)
        if (ref && ref->get_type() == departure_ref_is_nemesis)
            return ref->get_nemesis();
    return nullptr;
}

bool departure_has_ref(const itemst &item, int32_t kind) { return item.has_general_ref(kind); }

void departure_unit_release(unitst &unit, const char *service) {
    if (death_services_hooks.unit_release)
        death_services_hooks.unit_release(unit, service);
}

std::vector<buildingst *> departure_all_buildings() {
    std::vector<buildingst *> out;
    if (world.buildings)
        for (const auto &b : world.buildings->all_buildings)
            if (b)
                out.push_back(b.get());
    return out;
}

void departure_leave_squares(unitst &unit) {
    if ((unit.flags3 & departure_flag3_covers_3x3) == 0) {
        unit.leave_tile_occupancy();
        return;
    }
    const int16_t x = unit.pos_x, y = unit.pos_y;
    for (int16_t dx = -1; dx <= 1; ++dx)
        for (int16_t dy = -1; dy <= 1; ++dy) {
            unit.pos_x = static_cast<int16_t>(x + dx);
            unit.pos_y = static_cast<int16_t>(y + dy);
            unit.leave_tile_occupancy();
        }
    unit.pos_x = x;
    unit.pos_y = y;
}

void departure_cut_jobs(unitst &unit) {
    std::vector<jobst *> doomed;
    for (job_list_linkst *node = world.job_list.next; node; node = node->next) {
        jobst *job = node->item;
        if (!job)
            continue;
        const int32_t kind = departure_job_ref_kind(job->job_type);
        if (kind < 0)
            continue;
        bool removed = false;
        for (size_t i = job->general_refs.size(); i-- > 0;) {
            const auto &ref = job->general_refs[i];
            if (ref && ref->get_type() == kind && ref->get_id() == unit.id) {
                job->general_refs.erase(job->general_refs.begin() + static_cast<std::ptrdiff_t>(i));
                removed = true;
                break;
            }
        }
        // Milking and shearing go on with another animal.
        if (removed && job->job_type != departure_job_milk && job->job_type != departure_job_shear)
            doomed.push_back(job);
    }
    for (jobst *job : doomed) {
        for (unitst *u : world.active_units)
            if (u && u->job == job)
                u->job = nullptr;
        jobst_delete(std::unique_ptr<jobst>(job));
    }
}

void departure_item_lose_owner(itemst &item, const unitst &unit) {
    item.remove_general_ref(departure_ref_item_owner, unit.id);
    item.flags &= ~item_flag_owned;
}

int64_t departure_birth_moment(const unitst &u) {
    return static_cast<int64_t>(u.birth_year) * departure_ticks_per_year + u.birth_time;
}

void departure_pass_items(unitst &unit, unitst *heir) {
    for (size_t i = unit.owned_items.size(); i-- > 0;) {
        if (itemst *item = world.items.find(unit.owned_items[i])) {
            departure_item_lose_owner(*item, unit);
            if (heir && (item->flags & item_flag_owned) == 0) {
                item->add_general_ref(departure_ref_item_owner, heir->id);
                item->flags |= item_flag_owned;
                heir->owned_items.push_back(item->id);
            }
        }
        unit.owned_items.erase(unit.owned_items.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void departure_common(unitst &unit) {
    if (death_services_hooks.deselect_unit)
        death_services_hooks.deselect_unit(unit);
    if ((unit.flags1 & departure_flag1_clear_inactive) != 0)
        unit.flags1 &= ~departure_flag1_inactive;
    const bool held = (unit.flags1 & departure_flag1_held) != 0 || (unit.flags3 & departure_flag3_held) != 0;

    departure_unit_release(unit, "release_from_chain");
    unit.release_from_cage();
    departure_unit_release(unit, "clear_lead_links");
    departure_unit_release(unit, "dismount");
    if ((unit.flags3 & departure_flag3_rides_flying_item) != 0)
        departure_unit_release(unit, "stop_riding_flying_item");
    if ((unit.flags3 & departure_flag3_rides_item) != 0)
        departure_unit_release(unit, "stop_riding_item");

    unit_release_all_grips(unit);

    unit.linked_unit = nullptr;
    unit.combat_target = nullptr;
    for (unitst *u : world.active_units)
        if (u && u->combat_target == &unit)
            u->combat_target = nullptr;

    if (!held)
        departure_leave_squares(unit);
    unit.cancel_job(0);
    if (death_services_hooks.release_owned_shops)
        death_services_hooks.release_owned_shops(unit);
    unit_pick_top_ranked_in_group(unit);

    std::erase(world.unit_lists[0], &unit);
    std::erase(colony_state.unit_ids, unit.id);

    const std::vector<buildingst *> buildings = departure_all_buildings();
    for (buildingst *b : buildings) {
        std::erase_if(b->unit_entries, [&](const building_unit_entry &e) { return e.unit == &unit; });
        b->remove_unit(&unit);
    }

    departure_cut_jobs(unit);

    bool owns_coffin = false;
    unitst *spouse = departure_find_unit(unit.relation_ids[1]);
    for (buildingst *b : buildings) {
        if (b->owner != &unit)
            continue;
        if (b->get_type() == building_type::coffin)
            owns_coffin = true;
        if (building_keeps_owner_after_death(*b))
            continue;
        b->set_owner(nullptr, false, false);
        if (building_passes_to_spouse(*b) && spouse && !departure_inactive(*spouse))
            b->set_owner(spouse, false, false);
    }
    for (buildingst *b : unit.owned_buildings)
        if (b && b->get_type() == building_type::coffin)
            owns_coffin = true;
    if (!owns_coffin)
        departure_pass_items(unit, unit_pick_heir(unit));

    for (int32_t id : unit.trade_bringer_item_ids)
        if (itemst *item = world.items.find(id))
            item->remove_general_ref(departure_ref_trade_bringer, unit.id);
    unit.trade_bringer_item_ids.clear();
    for (size_t i = 0; i < world.map_objects.hidden_webs.size(); ++i)
        if (hidden_webst *web = world.map_objects.hidden_webs[i])
            std::erase(web->unit_ids, unit.id);
    if (death_services_hooks.forget_unit_elsewhere)
        death_services_hooks.forget_unit_elsewhere(unit, false);
}

void departure_post(int16_t type, const std::string &text, int16_t color, const unitst *unit) {
    if (!announcement_type_enabled(announcement_flags, type))
        return;
    announcement_paramsst params;
    params.type = type;
    params.color = color;
    params.bright = true;
    if (unit) {
        params.pos_x = unit->pos_x;
        params.pos_y = unit->pos_y;
        params.pos_z = unit->pos_z;
        params.duration = 2000;
        params.unit1 = const_cast<unitst *>(unit);
    } else {
        params.duration = 5000;
    }
    add_announcement(world.announcements, text, params);
}

void departure_profession_name(const unitst &unit, std::string &out) {
    if (death_services_hooks.get_profession_name)
        death_services_hooks.get_profession_name(unit, out);
    else
        unit_profession_title(unit, out);
}

void departure_add_emotion(unitst &unit, int32_t emotion, int32_t strength) {
    if (death_services_hooks.add_emotion)
        death_services_hooks.add_emotion(unit, emotion, strength);
}

void departure_record_abduction(unitst &captive, unitst &taker) {
    if (captive.hist_figure_id == -1)
        return;
    auto event = std::make_unique<history_event_hist_figure_abductedst>();
    event->id = take_next_id(id_kind::history_event);
    event->year = calendar_year;
    event->seconds = calendar_year_tick;
    event->target_hfid = captive.hist_figure_id;
    event->snatcher_hfid = taker.hist_figure_id;
    event->site_id = colony_state.site_id;
    const int32_t id = event->id;
    if (world.history_events.insert(std::move(event)) < 0)
        return;
    if (game_mode == 0) {
        colony_state.known_event_ids.push_back(id);
        colony_state.known_event_years.push_back(calendar_year);
        colony_state.known_event_ticks.push_back(calendar_year_tick);
    }
}

void departure_settle_captives(unitst &unit, entityst *civ, colony_trading_groupst *group) {
    std::vector<unitst *> captives;
    if (death_services_hooks.collect_captives)
        death_services_hooks.collect_captives(unit, captives);
    const bool thief_civ = civ && flagarray_is_set(civ->raw_flags, departure_entity_item_thief);
    const bool snatcher_civ = civ && flagarray_is_set(civ->raw_flags, departure_entity_babysnatcher);
    for (unitst *c : captives) {
        if (!c)
            continue;
        if (unitst *owner = departure_find_unit(c->relation_ids[0]))
            departure_add_emotion(*owner, emotion_pet_taken, 100);
        c->release_from_cage();
        if (death_services_hooks.release_links)
            death_services_hooks.release_links(*c, 1);
        c->flags2 |= unit_flag2_leaving;
        if ((departure_caste_has(unit, caste_flag_curious_beast_eater) && game_mode == 0) || thief_civ) {
            c->flags2 |= unit_flag2_purge_delete;
        } else if (snatcher_civ) {
            departure_record_abduction(*c, unit);
            std::string name;
            departure_profession_name(*c, name);
            departure_post(static_cast<int16_t>(announcement_type::CITIZEN_SNATCHED), "A kidnapper has made off with " + name + "!", 5, nullptr);
            if (historical_figurest *figure = c->get_histfig()) {
                figure->entity_links.clear();
                figure->site_links.clear();
                if (figure->profession != profession_standard)
                    figure->profession = profession_standard;
            }
            if (flagarray_is_set(civ->raw_flags, departure_entity_skulking))
                civ->stolen_item_count += 3;
            if (c->hist_figure_id == -1 && death_services_hooks.make_historical)
                death_services_hooks.make_historical(*c, 0, 0);
            if (death_services_hooks.abduct_figure)
                death_services_hooks.abduct_figure(*c, unit);
        } else if (group) {
            const int32_t value = death_services_hooks.value_for_trade ? death_services_hooks.value_for_trade(*c) : 0;
            bool offered = false;
            for (const auto &ref : c->general_refs)
                if (ref && ref->get_type() == departure_ref_entity_offered && ref->get_entity())
                    offered = true;
            if (offered) {
                group->totals[2] += value;
            } else {
                group->totals[0] += value;
                if (std::find(group->unit_ids.begin(), group->unit_ids.end(), c->id) == group->unit_ids.end())
                    group->totals[1] += value;
            }
        }
    }
}

void departure_record_theft(unitst &unit, itemst &item, entityst *civ) {
    if (unit.hist_figure_id == -1 || (item.flags & departure_item_forbidden) != 0)
        return;
    auto event = std::make_unique<history_event_item_stolenst>();
    event->id = take_next_id(id_kind::history_event);
    event->year = calendar_year;
    event->seconds = calendar_year_tick;
    event->item_type = item.get_type();
    event->item_subtype = item.get_subtype();
    event->mat_type = item.get_material_type();
    event->mat_index = item.get_material_index();
    event->item_id = item.id;
    event->thief_hfid = unit.hist_figure_id;
    event->site_id = colony_state.site_id;
    event->entity_id = colony_state.civ_id;
    (void)civ;
    world.history_events.insert(std::move(event));
}

// Takes the item along, or destroys it when the unit has no record to carry it.
void departure_take_item(unitst &unit, itemst &item, bool announce) {
    if (departure_nemesis_of(unit) && death_services_hooks.carry_item_off_map &&
        death_services_hooks.carry_item_off_map(unit, item))
        return;
    item_destroy_with_contents(item, true, -30000, -30000, -30000, announce);
}

void departure_settle_items(unitst &unit, entityst *civ, colony_trading_groupst *group) {
    const bool creature_thief = departure_caste_has(unit, caste_flag_curious_beast) && game_mode == 0;
    const bool thief_civ = civ && flagarray_is_set(civ->raw_flags, departure_entity_item_thief);
    for (size_t i = unit.inventory.size(); i-- > 0;) {
        if (i >= unit.inventory.size() || !unit.inventory[i])
            continue;
        itemst *item = unit.inventory[i]->item;
        const int16_t mode = unit.inventory[i]->mode;
        if (!item)
            continue;
        std::string name;
        if (creature_thief) {
            departure_record_theft(unit, *item, civ);
            if (mode == 0 && (item->flags & departure_item_forbidden) == 0 &&
                announcement_type_enabled(announcement_flags, static_cast<int32_t>(announcement_type::CREATURE_STEALS_OBJECT))) {
                std::string who;
                unit.get_name_phrase(who);
                item_display_name(*item, name);
                departure_post(static_cast<int16_t>(announcement_type::CREATURE_STEALS_OBJECT), who + " has stolen " + name + "!", 6, &unit);
            }
            if (item->get_type() == departure_item_type_pet)
                item_notify_pet_stolen(*item);
            unit.inventory.erase(unit.inventory.begin() + static_cast<std::ptrdiff_t>(i));
            item->flags &= ~item_flag_in_inventory;
            item_destroy_with_contents(*item, true, -30000, -30000, -30000, true);
        } else if (thief_civ) {
            // A thief leaves what its own people made.
            if (mode != 0 || item->get_maker_race() == unit.race)
                continue;
            departure_record_theft(unit, *item, civ);
            if ((item->flags & departure_item_forbidden) == 0 &&
                announcement_type_enabled(announcement_flags, static_cast<int32_t>(announcement_type::CREATURE_STEALS_OBJECT))) {
                item_display_name(*item, name);
                departure_post(static_cast<int16_t>(announcement_type::CREATURE_STEALS_OBJECT), "A thief has stolen " + name + "!", 6, &unit);
            }
            if (flagarray_is_set(civ->raw_flags, departure_entity_skulking))
                ++civ->stolen_item_count;
            unit.inventory.erase(unit.inventory.begin() + static_cast<std::ptrdiff_t>(i));
            item->flags &= ~item_flag_in_inventory;
            departure_take_item(unit, *item, true);
        } else {
            bool valued = false;
            if (group && (mode == 0 || mode == -1)) {
                valued = true;
                if (departure_has_ref(*item, departure_ref_trade_bringer) && death_services_hooks.note_mandate_violations)
                    death_services_hooks.note_mandate_violations(*item);
                entityst *entity = world.entities.find(group->entity_id);
                if (departure_has_ref(*item, departure_ref_entity_offered)) {
                    group->totals[2] += item->value_with_contents(nullptr, entity, false);
                } else {
                    group->totals[0] += item->value_with_contents(nullptr, entity, false);
                    group->totals[1] += item->value_with_contents(nullptr, entity, true);
                }
            }
            unit.inventory.erase(unit.inventory.begin() + static_cast<std::ptrdiff_t>(i));
            item->flags &= ~item_flag_in_inventory;
            departure_take_item(unit, *item, !valued);
        }
    }
}

void departure_leaving(unitst &unit) {
    colony_trading_groupst *group = nullptr;
    if ((unit.flags1 & departure_flag1_trader) != 0 || (unit.flags4 & departure_flag4_trader) != 0) {
        for (const auto &g : colony_state.trading_groups)
            if (g && g->entity_id == unit.civ_id) {
                group = g.get();
                break;
            }
        unit.flags4 &= ~departure_flag4_trader;
    }

    std::erase(colony_state.unit_ids, unit.id);
    for (buildingst *b : departure_all_buildings())
        if (b->owner == &unit)
            b->set_owner(nullptr, false, false);
    for (unitst *u : world.active_units) {
        if (!u)
            continue;
        if (u->linked_unit == &unit) {
            u->linked_unit = nullptr;
            u->combat_target_flags = 2;
            u->follow_kind = 3;
        }
        if (u->combat_target == &unit)
            u->combat_target = nullptr;
    }
    departure_pass_items(unit, nullptr);
    if (death_services_hooks.forget_unit_elsewhere)
        death_services_hooks.forget_unit_elsewhere(unit, true);
    if (death_services_hooks.delete_unit_projectiles)
        death_services_hooks.delete_unit_projectiles(unit);
    unit.flags1 &= ~0x10000u;

    entityst *civ = (unit.civ_id != -1 && game_mode == 0) ? world.entities.find(unit.civ_id) : nullptr;
    departure_settle_captives(unit, civ, group);
    departure_settle_items(unit, civ, group);
}

} // namespace

void unit_release_all_grips(unitst &unit) {
    auto other_of = [](const unitst &u, size_t i) {
        return i < u.grips.size() && u.grips[i] ? u.grips[i]->other_unit_id : -1;
    };
    auto release = [](unitst &u, size_t i) {
        if (death_services_hooks.release_grip)
            death_services_hooks.release_grip(u, i);
        else if (i < u.grips.size())
            u.grips.erase(u.grips.begin() + static_cast<std::ptrdiff_t>(i));
    };
    for (size_t i = unit.grips.size(); i-- > 0;) {
        if (i >= unit.grips.size())
            continue;
        if (unitst *other = departure_find_unit(other_of(unit, i)); other && other != &unit)
            for (size_t j = other->grips.size(); j-- > 0;)
                if (j < other->grips.size() && other_of(*other, j) == unit.id)
                    release(*other, j);
        release(unit, i);
    }
}

unitst *unit_pick_heir(const unitst &unit) {
    if (unitst *spouse = departure_find_unit(unit.relation_ids[1]); spouse && !departure_inactive(*spouse))
        return spouse;
    unitst *child = nullptr, *sibling = nullptr;
    for (unitst *u : world.active_units) {
        if (!u || u == &unit || departure_inactive(*u))
            continue;
        if (u->relation_ids[2] == unit.id || u->relation_ids[3] == unit.id) {
            if (!child || departure_birth_moment(*u) > departure_birth_moment(*child))
                child = u;
        } else if (u->shares_parent_with(unit)) {
            if (!sibling || departure_birth_moment(*u) > departure_birth_moment(*sibling))
                sibling = u;
        }
    }
    return child ? child : sibling;
}

bool building_keeps_owner_after_death(const buildingst &building) {
    return building.get_type() == building_type::coffin;
}

bool building_passes_to_spouse(const buildingst &building) {
    switch (building.get_type()) {
    case building_type::bed:
    case building_type::table:
    case building_type::slab:
    case building_type::chain:
    case building_type::cage:
    case building_type::box:
    case building_type::weapon_rack:
    case building_type::statue:
    case building_type::armor_stand:
        return true;
    default:
        return false;
    }
}


void unit_remove_from_local_map(unitst &unit, bool leaving) {
    departure_common(unit);
    if (leaving)
        departure_leaving(unit);
}
