// A figure settling at a site: its unit is assigned to the site's activity
// zones that match the figure's site links, and in adventure mode it gets a
// daily timetable.

#include <algorithm>

#include "buildings/building.h"
#include "buildings/building_classes.h"
#include "buildings/building_handler.h"
#include "core/random.h"
#include "core/sorted_vector.h"
#include "core/text_context.h"
#include "history/historical_figure.h"
#include "history/historical_figure_info.h"
#include "platform/screen_stack.h"
#include "raws/creatures/creature_flags.h"
#include "units/unit.h"
#include "world/general_ref_types.h"
#include "world/nemesis.h"
#include "world/region.h"
#include "world/schedule.h"
#include "world/world.h"

namespace {
namespace settle_zone {
inline constexpr int32_t home = 0;
inline constexpr int32_t depot = 1;
inline constexpr int32_t noble_quarters = 3;
inline constexpr int32_t mead_hall = 7;
inline constexpr int32_t throneroom = 8;
inline constexpr int32_t activity_zone = 9;
inline constexpr int32_t temple = 10;
inline constexpr int32_t kitchen = 11;
inline constexpr int32_t captive_room = 12;
inline constexpr int32_t last = 68;
} // namespace settle_zone

constexpr int32_t settle_ref_civzone_assigned = 31;
constexpr int32_t settle_responsibility_trade = 5;
constexpr int32_t settle_responsibility_religion = 15;
constexpr int32_t settle_position_flag_punishment_exemption = 21;

bool settle_public_type(int32_t type) {
    switch (type) {
    case 1:
    case 2:
    case 3:
    case 7:
    case 8:
    case 10:
    case 15:
    case 16:
    case 17:
    case 18:
    case 19:
    case 28:
        return true;
    default:
        return false;
    }
}

bool settle_valid_type(int32_t type) {
    if (type < 0 || type > settle_zone::last)
        return false;
    switch (type) {
    case 4:
    case 5:
    case 6:
    case 9:
    case 11:
    case 12:
    case 13:
    case 14:
    case 22:
        return false;
    default:
        return type < 47 || type > 52;
    }
}

// The state of one settlement.
struct settle_statest {
    explicit settle_statest(nemesisst &record) : nemesis(record) {}

    nemesisst &nemesis;
    bool want_zone = false;
    std::vector<building_civzonest *> candidates;
    bool home = false;
    bool is_public = false;
    bool lair = false;
    bool on_duty = false;

    void assign(building_civzonest &zone) {
        if (unitst *unit = nemesis.unit) {
            // Settling again must not list the unit twice.
            if (std::find(zone.assigned_units.begin(), zone.assigned_units.end(), unit->id) ==
                zone.assigned_units.end())
                zone.assigned_units.push_back(unit->id);
            bool has_ref = std::any_of(unit->general_refs.begin(), unit->general_refs.end(), [&](const auto &ref) {
                return ref->get_type() == settle_ref_civzone_assigned && ref->get_id() == zone.id;
            });
            if (!has_ref) {
                auto ref = general_ref_create_by_type(settle_ref_civzone_assigned);
                ref->set_id(zone.id);
                unit->general_refs.push_back(std::move(ref));
            }
        }
        if (want_zone)
            candidates.push_back(&zone);
    }
};

// The world's zones in list order.
template <class Visit> void settle_each_zone(Visit visit) {
    for (buildingst *building : world.buildings->lists[building_list::all_zones])
        if (building->get_type() == building_type::civzone)
            visit(*static_cast<building_civzonest *>(building));
}

// Assigns every zone of this site that match accepts; true when any was.
template <class Match> bool settle_assign_on_site(settle_statest &state, int32_t site_id, Match match) {
    bool any = false;
    settle_each_zone([&](building_civzonest &zone) {
        if (zone.site_id == site_id && match(zone)) {
            state.assign(zone);
            any = true;
        }
    });
    return any;
}

// The location of the first realised building with this id standing on a
// cell of the site map (row by row), -1 when none.
int32_t settle_sul_location(const site_realizationst &realization, int32_t building_id) {
    for (const auto &cell : realization.cells) {
        auto it = std::find_if(cell.begin(), cell.end(), [&](const site_realization_building_entryst &e) {
            return e.building_id == building_id;
        });
        if (it != cell.end() && it->location_id != -1)
            return it->location_id;
    }
    return -1;
}

// The figure speaks, by its caste and its curse.
bool settle_figure_speaks(const historical_figurest &figure) {
    const histfig_curse_infost *curse = figure.info ? figure.info->curse.get() : nullptr;
    bool removed = curse && (curse->tags_removed & histfig_curse_trait_speech) != 0;
    bool added = curse && (curse->tags_added & histfig_curse_trait_speech) != 0;
    if (caste_has_flag(world.raws.creatures, figure.race, figure.caste, caste_flag_can_speak))
        return !removed;
    return added && !removed;
}

void settle_sleep_entry(schedulest &schedule, const unitst &unit, int16_t from, int16_t to) {
    if (unit.can_sleep())
        schedule.add_entry(schedule_activity::sleep, from, to, 2);
    else
        schedule.add_entry(schedule_activity::free_time, from, to, 0);
}
} // namespace

void nemesisst::settle_at_site(world_sitest *site, building_civzonest **zone, uint8_t *shift_toggle) {
    if (site == nullptr || figure == nullptr)
        return;
    settle_statest state(*this);
    state.want_zone = zone != nullptr;

    // A captive goes to the first captive room of the world, wherever it lies.
    for (const auto &link : figure->histfig_links) {
        if (link->get_type() != histfig_hf_link_type::imprisoner)
            continue;
        if (link->link_strength != 0) {
            building_civzonest *prison = nullptr;
            settle_each_zone([&](building_civzonest &z) {
                if (prison == nullptr && z.zone_type == settle_zone::captive_room)
                    prison = &z;
            });
            if (prison != nullptr) {
                state.assign(*prison);
                return;
            }
        }
        break;
    }

    int32_t owner = histfig_member_entity_id(*site);
    state.on_duty = unit != nullptr && unit->has_law_enforcement_duty(owner);

    bool only_sul = std::any_of(figure->site_links.begin(), figure->site_links.end(), [&](const auto &link) {
        return link->site_id == site->id && link->get_type() == histfig_site_link_type::home_site_realization_sul;
    });

    for (const auto &link_ptr : figure->site_links) {
        const histfig_site_linkst &link = *link_ptr;
        if (link.site_id != site->id)
            continue;
        int32_t type = link.get_type();
        if (only_sul && type != histfig_site_link_type::home_site_realization_sul)
            continue;
        int32_t building = link.sub_id;
        auto at_location = [&](auto type_test) {
            return [&, type_test](const building_civzonest &z) {
                return z.location_id == building && type_test(z.zone_type);
            };
        };
        switch (type) {
        case histfig_site_link_type::occupation:
            if (settle_assign_on_site(state, site->id, at_location([](int32_t t) {
                                          return t == settle_zone::home || t == settle_zone::activity_zone;
                                      })))
                state.home = true;
            break;
        case histfig_site_link_type::seat_of_power:
            if (settle_assign_on_site(state, site->id, at_location([](int32_t t) {
                                          return t == settle_zone::noble_quarters || t == settle_zone::mead_hall ||
                                                 t == settle_zone::throneroom;
                                      })))
                state.is_public = true;
            if (state.want_zone && state.candidates.empty() &&
                settle_assign_on_site(state, site->id, at_location(settle_public_type)))
                state.is_public = true;
            break;
        case histfig_site_link_type::hangout:
            if (settle_assign_on_site(state, site->id, at_location(settle_public_type)))
                state.is_public = true;
            break;
        case histfig_site_link_type::home_site_abstract_building:
            if (settle_assign_on_site(state, site->id, at_location([](int32_t t) { return t == settle_zone::home; })))
                state.home = true;
            break;
        case histfig_site_link_type::home_site_realization_building: {
            auto realised = [&](auto type_test) {
                return [&, type_test](const building_civzonest &z) {
                    return z.realization_building_id == building && type_test(z.zone_type);
                };
            };
            if (figure->holds_commanding_position(-1) ||
                figure->holds_position_with_flag(-1, settle_position_flag_punishment_exemption))
                if (settle_assign_on_site(state, site->id,
                                          realised([](int32_t t) { return t == settle_zone::throneroom; })))
                    state.home = true;
            if (state.want_zone && !state.candidates.empty())
                break;
            if (figure->has_position_responsibility(settle_responsibility_trade, -1)) {
                if (settle_assign_on_site(state, site->id, realised([](int32_t t) { return t == settle_zone::depot; })))
                    state.home = true;
                if (state.want_zone && !state.candidates.empty())
                    break;
            }
            if (settle_assign_on_site(state, site->id, realised(settle_valid_type)))
                state.home = true;
            break;
        }
        case histfig_site_link_type::lair:
            settle_each_zone([&](building_civzonest &z) {
                if (z.zone_type == settle_zone::kitchen || z.zone_type == settle_zone::captive_room) {
                    state.assign(z);
                    state.lair = true;
                }
            });
            break;
        case histfig_site_link_type::home_site_realization_sul: {
            int32_t location = site->realization ? settle_sul_location(*site->realization, building) : -1;
            if (settle_assign_on_site(state, site->id, [&](const building_civzonest &z) {
                    return z.realization_sub_id == building && (location == -1 || z.location_id == location) &&
                           settle_valid_type(z.zone_type);
                }))
                state.home = true;
            break;
        }
        case histfig_site_link_type::home_site_saved_civzone:
            settle_each_zone([&](building_civzonest &z) {
                if (sorted_vector_index_of_int(z.saved_for_figures, figure->id) >= 0) {
                    state.assign(z);
                    state.home = true;
                }
            });
            break;
        default:
            break;
        }
    }

    if (!state.is_public) {
        const auto &zones = world.buildings->lists[building_list::all_zones];
        for (size_t i = zones.size(); i-- > 0;) {
            if (zones[i]->get_type() != building_type::civzone)
                continue;
            auto &z = *static_cast<building_civzonest *>(zones[i]);
            if (z.zone_type == settle_zone::temple &&
                figure->has_position_responsibility(settle_responsibility_religion, -1, z.site_id, z.location_id)) {
                state.assign(z);
                state.is_public = true;
            }
        }
    }

    if (zone != nullptr && !state.candidates.empty()) {
        size_t count = state.candidates.size();
        *zone = count == 1 ? state.candidates[0] : state.candidates[random_below(static_cast<uint32_t>(count))];
    }

    if (game_mode == 0 || unit == nullptr)
        return;

    // A second settlement replaces the timetable; the old one must not linger.
    if (schedulest *old = world.schedules.find(unit->schedule_id))
        old->destroy();
    unit->schedule_id = -1;

    auto start_schedule = [&]() -> schedulest * {
        schedulest *schedule = schedule_new();
        if (schedule == nullptr)
            return nullptr;
        unit->schedule_id = schedule->id;
        schedule->world_x = site->pos_x;
        return schedule;
    };

    if (!state.home && !state.is_public && !state.on_duty) {
        bool speaks = false;
        if (!state.lair) {
            const histfig_curse_infost *curse = figure->info ? figure->info->curse.get() : nullptr;
            if (curse && histfig_curse_is_special_state(*curse))
                return;
            speaks = settle_figure_speaks(*figure);
            if (!speaks)
                return;
        }
        if (schedulest *schedule = start_schedule())
            schedule->add_entry(schedule_activity::free_time, 0, 2400, 0);
        if (speaks)
            unit->flags2 |= unit_flag2_speaking_resident;
        return;
    }

    int16_t main_kind = schedule_activity::free_time;
    bool day_shift = false;
    if (state.on_duty) {
        main_kind = schedule_activity::law_enforcement;
        if (shift_toggle != nullptr) {
            *shift_toggle = *shift_toggle == 0 ? 1 : 0;
            day_shift = *shift_toggle == 1;
        }
    }
    if (state.is_public)
        main_kind = schedule_activity::public_place;

    schedulest *schedule = start_schedule();
    if (schedule == nullptr)
        return;
    const int16_t meal = schedule_activity::meal;
    const int16_t free_time = schedule_activity::free_time;
    if (day_shift) {
        schedule->add_entry(meal, 1800, 1900, 1);
        schedule->add_entry(meal, 0, 100, 1);
        schedule->add_entry(meal, 900, 1000, 1);
        schedule->add_entry(main_kind, 0, 800, 0);
        schedule->add_entry(free_time, 800, 1000, 0);
        settle_sleep_entry(*schedule, *unit, 1000, 1800);
        schedule->add_entry(free_time, 1800, 1900, 0);
        schedule->add_entry(main_kind, 1900, 2400, 0);
    } else {
        schedule->add_entry(meal, 600, 700, 1);
        schedule->add_entry(meal, 1200, 1300, 1);
        schedule->add_entry(meal, 2000, 2100, 1);
        settle_sleep_entry(*schedule, *unit, 0, 600);
        schedule->add_entry(free_time, 600, 700, 0);
        schedule->add_entry(main_kind, 700, 2000, 0);
        schedule->add_entry(free_time, 2000, 2200, 0);
        settle_sleep_entry(*schedule, *unit, 2200, 2400);
    }
}
