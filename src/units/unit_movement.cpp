#include "units/unit_movement.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <memory>
#include <string>

#include "buildings/building.h"
#include "buildings/building_handler.h"
#include "core/unit_departure.h"
#include "core/announcement_type.h"
#include "core/announcements.h"
#include "core/creature_names.h"
#include "core/unit_item_queries.h"
#include "core/logs.h"
#include "core/random.h"
#include "core/social_services_standin.h"
#include "core/sorted_vector.h"
#include "history/abstract_building.h"
#include "items/item.h"
#include "items/item_holders.h"
#include "items/item_kinds.h"
#include "jobs/job.h"
#include "map/block_events.h"
#include "map/map_block.h"
#include "map/tile_lookups.h"
#include "platform/screen_stack.h"
#include "raws/caste_lookups.h"
#include "raws/creatures/caste_movement.h"
#include "raws/creatures/creature_raw.h"
#include "raws/vocabulary/path_names.h"
#include "units/personality.h"
#include "units/syndrome_apply.h"
#include "units/unit.h"
#include "map/square_contents_throw.h"
#include "world/next_ids.h"
#include "world/region.h"
#include "world/world.h"
#include "world/world_lookups.h"

namespace {

constexpr int32_t movement_skill_sneak = 57;
constexpr int32_t movement_skill_crutch_walk = 64;
constexpr int32_t movement_job_gather_plants = 10;
constexpr int32_t movement_job_collect_webs = 12;
constexpr uint32_t movement_item_flags_loose_web = item_flag_on_ground | item_flag_bit9;
constexpr uint32_t movement_occupancy_standing = 0x8;
constexpr uint32_t movement_occupancy_lying = 0x10;
constexpr uint32_t movement_flag1_in_flight = 0x10000;
constexpr uint32_t movement_item_flag2_ridden = 0x1;
constexpr uint32_t movement_proj_flags_leap = 0x311;
constexpr int32_t movement_ref_projectile = 12;
constexpr int32_t movement_ref_unit_rider = 57;
constexpr int32_t movement_ref_unit_climber = 58;
constexpr int32_t movement_emotion_destroyed = 77;
constexpr int32_t movement_emotion_toppled = 78;
constexpr int32_t movement_deed_destroyed = 6;
constexpr int32_t movement_deed_toppled = 7;

bool movement_lying(const unitst &u) {
    return (u.flags1 & unit_flag1_lying) != 0;
}
bool movement_ghost(const unitst &u) {
    return (u.flags3 & unit_flag3_ghost) != 0;
}

// Building types that a unit destroys rather than topples.
bool movement_destroys_type(int32_t type) {
    switch (type) {
    case 0: case 1: case 2: case 3: case 8: case 9: case 10: case 11: case 12: case 14: case 16: case 22:
    case 27: case 28: case 35: case 36: case 37: case 45:
        return true;
    default:
        return false;
    }
}

// A building outside any site answers for the temple among the rooms that
// hold it: the first whose site exists and whose site building is a temple.
void movement_temple_of_rooms(const buildingst &b, int32_t &site, int32_t &site_building) {
    for (const buildingst *room : b.parents) {
        if (!room)
            continue;
        const world_sitest *s = find_site_by_id(room->site_id);
        if (!s)
            continue;
        const abstract_buildingst *found = binsearch_building_by_id(s->buildings, room->location_id);
        if (found && found->get_type() == abstract_building_temple) {
            site = room->site_id;
            site_building = room->location_id;
            return;
        }
    }
}

// The step ends here whenever the unit is breaking a building next to its next square.
bool movement_break_building(unitst &unit) {
    buildingst *b = unit.building_to_destroy;
    if (!b || !b->has_contents())
        return false;
    const int32_t nx = unit.path.x[0], ny = unit.path.y[0], nz = unit.path.z[0];
    if (nz != b->z || nx < b->x1 - 1 || nx > b->x2 + 1 || ny < b->y1 - 1 || ny > b->y2 + 1)
        return false;
    if (world.buildings->find(b->id) != b)
        return true;
    const bool destroyed = movement_destroys_type(b->get_type()) || b->is_farm_plot() || b->has_design();
    std::string name;
    b->get_name(name);
    int32_t site = b->site_id, site_building = b->location_id;
    if (site == -1)
        movement_temple_of_rooms(*b, site, site_building);
    if (!b->take_unit_attack(unit))
        return true;
    const bool hidden = unit.is_hidden_from_player();
    if (!hidden) {
        if (unit.mood == 2) {
            emotion_paramsst feeling;
            emotion_params_init(feeling);
            feeling.kind = destroyed ? movement_emotion_destroyed : movement_emotion_toppled;
            feeling.strength = destroyed ? 50 : 25;
            unit_add_emotion(unit, feeling);
        }
        unit.report_building_deed(destroyed ? movement_deed_destroyed : movement_deed_toppled, 0);
    }
    std::string text = name + (destroyed ? " destroyed" : " toppled");
    if (!hidden) {
        std::string who;
        unit.get_name_phrase(who);
        text += " by " + who;
    }
    text += ".";
    announcement_paramsst params;
    params.type = static_cast<int16_t>(announcement_type::BUILDING_DESTROYED_OR_TOPPLED);
    params.color = 4;
    params.bright = true;
    params.duration = 2000;
    add_announcement(world.announcements, text, params);
    unit.curse_unit(site, site_building);
    return true;
}

// A citizen stepping into a hidden web springs it: the web is spun, the
// spinners leave their ambush and the record is gone.
void movement_spring_hidden_webs(unitst &unit, int16_t x, int16_t y, int16_t z) {
    auto &webs = world.map_objects.hidden_webs;
    for (size_t i = webs.size(); i-- > 0;) {
        if (i >= webs.size())
            continue; // a spring that shortened the list
        hidden_webst *web = webs[i];
        if (!web->covers_square(x, y, z))
            continue;
        web->spring();
        std::string who;
        unit.get_name_phrase(who);
        announcement_paramsst params;
        params.type = static_cast<int16_t>(announcement_type::TRIGGER_WEB);
        params.color = 4;
        params.bright = true;
        params.duration = 5000;
        params.pos_x = unit.pos_x;
        params.pos_y = unit.pos_y;
        params.pos_z = unit.pos_z;
        add_announcement(world.announcements, who + " has become entangled in a hidden web!", params);
        webs.remove(web);
    }
}

// Open webs lying on the square, the newest first: a thick one still holds
// and catches the unit; every web it walks into is torn down. A unit sent to
// collect webs leaves them all in place.
void movement_open_webs(unitst &unit, int16_t x, int16_t y, int16_t z) {
    if (unit.is_web_immune())
        return;
    const local_blockst *b = map_block_at_tile(x, y, z);
    if (!b)
        return;
    const std::vector<int32_t> ids = b->item_ids; // deleting a web edits the list
    for (size_t i = ids.size(); i-- > 0;) {
        itemst *item = world.items.find(ids[i]);
        // Only thread carries the loose-web mark; the bit means nothing on other kinds.
        if (!item || item->get_type() != item_type_thread || item->x != x || item->y != y || item->z != z ||
            (item->flags & movement_item_flags_loose_web) != movement_item_flags_loose_web)
            continue;
        if (unit.job && unit.job->job_type == movement_job_collect_webs)
            return;
        if (static_cast<const item_threadst &>(*item).web_thick) {
            const auto type = static_cast<int16_t>(announcement_type::CAUGHT_IN_WEB);
            if (announcement_type_enabled(announcement_flags, type)) {
                std::string who;
                unit.get_name_phrase(who);
                const bool you = game_mode == 1 && unit_is_adventurer(unit);
                announcement_paramsst params;
                params.type = type;
                params.color = 4;
                params.bright = true;
                params.duration = 2000;
                params.unit1 = &unit;
                add_announcement(world.announcements, who + (you ? " are" : " is") + " caught up in the web!", params);
            }
            const int32_t grown = unit.web_counter + 50 + static_cast<int32_t>(random_below(50));
            unit.web_counter = static_cast<int16_t>(std::min<int32_t>(grown, INT16_MAX)); // many webs must not wrap
        }
        item_delete(item, true);
    }
}

// The item's projectile velocity while it flies (a projectile reference
// naming a live item projectile); zero otherwise.
void movement_item_velocity(const itemst &item, int32_t (&velocity)[3]) {
    velocity[0] = velocity[1] = velocity[2] = 0;
    for (const auto &ref : item.general_refs) {
        if (!ref || ref->get_type() != movement_ref_projectile)
            continue;
        if (const auto *proj = dynamic_cast<const proj_itemst *>(ref->get_projectile())) {
            for (int i = 0; i < 3; ++i)
                velocity[i] = proj->flight.velocity[i];
            return;
        }
    }
}

// Removes the item's references of the kind that name the unit.
void movement_drop_unit_refs(itemst &item, int32_t kind, int32_t unit_id) {
    auto &refs = item.general_refs;
    for (size_t i = refs.size(); i-- > 0;)
        if (refs[i] && refs[i]->get_type() == kind && refs[i]->get_id() == unit_id)
            refs.erase(refs.begin() + static_cast<std::ptrdiff_t>(i));
}

// Adventure play: the adventurer stepping off a ridden item. A fast-flying
// item throws it on as a flying unit (true: the step ends); otherwise it
// lands prone where it is.
bool movement_leave_ridden_item(unitst &unit) {
    unit.flags3 &= ~unit_flag3_riding;
    int32_t velocity[3] = {0, 0, 0};
    if (itemst *item = world.items.find(unit.riding_item_id)) {
        movement_drop_unit_refs(*item, movement_ref_unit_rider, unit.id);
        const bool rider_left = std::any_of(item->general_refs.begin(), item->general_refs.end(), [](const auto &r) {
            return r && r->get_type() == movement_ref_unit_rider;
        });
        if (!rider_left)
            item->flags2 &= ~movement_item_flag2_ridden;
        movement_item_velocity(*item, velocity);
    }
    unit.riding_item_id = -1;

    const int16_t nx = unit.path.x[0], ny = unit.path.y[0], nz = unit.path.z[0];
    const bool fast = std::any_of(std::begin(velocity), std::end(velocity),
                                  [](int32_t v) { return v >= 10000 || v <= -10000; });
    if (fast && world.is_square_clear(nx, ny, nz, 0, true)) {
        auto proj = std::make_unique<proj_unitst>();
        proj->id = take_next_id(id_kind::projectile);
        proj->kind = 1;
        proj->x = nx, proj->y = ny, proj->z = nz;
        proj_flightst &f = proj->flight;
        f.origin_x = f.prev_x = f.cur_x = nx;
        f.origin_y = f.prev_y = f.cur_y = ny;
        f.origin_z = f.prev_z = f.cur_z = nz;
        f.flags = movement_proj_flags_leap;
        for (int i = 0; i < 3; ++i)
            f.velocity[i] = velocity[i];
        proj->unit = &unit;
        // Stand-in: a unit whose body is disabled flies in posture 7 once the
        // body code answers that test.
        world.projectiles.push_back(std::move(proj));

        unit.leave_tile_occupancy();
        unit.flags1 = (unit.flags1 | movement_flag1_in_flight) & ~unit_flag1_lying;
        unit.held_tile = unit_posst{};
        if (unit.climbed_item_id != -1) {
            if (itemst *climbed = world.items.find(unit.climbed_item_id))
                movement_drop_unit_refs(*climbed, movement_ref_unit_climber, unit.id);
            unit.climbed_item_id = -1;
        }
        unit.aux54 = 0;
        unit.movement_buildup = 0;
        // In flight it marks no square: the position moves without occupancy.
        const int16_t ox = unit.pos_x, oy = unit.pos_y, oz = unit.pos_z;
        unit.pos_x = nx, unit.pos_y = ny, unit.pos_z = nz;
        unit_square_index().moved(unit, ox, oy, oz);
        unit_release_all_grips(unit); // each hold goes with its partner's side
        return true;
    }
    unit.flags1 |= unit_flag1_lying;
    if (local_blockst *b = map_block_at_tile(unit.pos_x, unit.pos_y, unit.pos_z))
        b->occupancy[map_tile_index(unit.pos_x, unit.pos_y)] |= movement_occupancy_lying;
    return false;
}

void movement_log_loop_fail(const unitst &unit, int32_t result, int16_t dx, int16_t dy, int16_t dz) {
    std::string line = "loop path fail: ";
    line += result == 1 ? "<same square> " : result == 2 ? "<invalid start> " : "<invalid goal> ";
    std::string race;
    creature_caste_name(static_cast<int16_t>(unit.race), race, false, unit.caste);
    line += race + ",";
    if (unit.job)
        line += unit.job->name + ",";
    line += std::to_string(unit.pos_x) + "," + std::to_string(unit.pos_y) + "," + std::to_string(unit.pos_z);
    line += " -> " + std::to_string(dx) + "," + std::to_string(dy) + "," + std::to_string(dz);
    line += ": Id #" + std::to_string(unit.id);
    std::string goal, station;
    path_goal_name(unit.path_goal, goal);
    unit_station_name(unit.station_kind, station);
    line += ":Path Goal " + goal + ":Station " + station + " at " + std::to_string(unit.station_pos.x) + "," +
            std::to_string(unit.station_pos.y) + "," + std::to_string(unit.station_pos.z);
    errorlog_string(line);
}

// The next few steps planned again around what blocks them.
void movement_replan(unitst &unit) {
    const size_t len = unit.path.x.size();
    if (len < 2)
        return;
    const size_t e = std::min<size_t>(5, len - 1);
    const int16_t gx = unit.path.x[e], gy = unit.path.y[e], gz = unit.path.z[e];
    std::vector<int16_t> px, py, pz;
    const int32_t result = world.find_path(unit.pos_x, unit.pos_y, unit.pos_z, gx, gy, gz, px, py, pz,
                                           unit.get_movement_mask(1, 0), !movement_lying(unit),
                                           unit_replan_expansions, false, false);
    if (result >= 1 && result <= 3)
        movement_log_loop_fail(unit, result, gx, gy, gz);
    if (px.empty())
        return;
    auto splice = [e](std::vector<int16_t> &path, std::vector<int16_t> &front) {
        path.erase(path.begin(), path.begin() + static_cast<std::ptrdiff_t>(e));
        path.insert(path.begin(), front.begin(), front.end());
    };
    splice(unit.path.x, px);
    splice(unit.path.y, py);
    splice(unit.path.z, pz);
}

bool movement_excluded(const unitst &u) {
    return (u.flags1 & unit_flag1_no_displacing) || (u.flags3 & unit_flag3_riding) || (u.flags3 & unit_flag3_wagon);
}

// Colony citizens knock a blocker over: it leaves its square's standing mark and lies down.
void movement_push(unitst &unit, int16_t nx, int16_t ny, int16_t nz) {
    const std::vector<unitst *> *here = unit_square_index().at(nx, ny, nz);
    if (!here)
        return;
    const std::vector<unitst *> blockers = *here; // falling prone may touch the index
    for (unitst *u : blockers) {
        if (u == &unit || movement_excluded(*u) || unit.find_conflict_with(*u))
            continue;
        u->leave_tile_occupancy();
        u->fall_prone();
    }
}

bool movement_links_allow(const unitst &a, const unitst &b) {
    for (int32_t slot : {7, 8}) {
        const int32_t id = a.relation_ids[static_cast<size_t>(slot)];
        if (id != -1 && id != b.id)
            return false;
    }
    return true;
}

unitst *movement_swap_partner(unitst &unit, int16_t nx, int16_t ny, int16_t nz) {
    const std::vector<unitst *> *here = unit_square_index().at(nx, ny, nz);
    if (!here)
        return nullptr;
    for (unitst *u : *here) {
        if (u == &unit || movement_excluded(*u) || !u->grips.empty())
            continue;
        if (!u->can_enter_square(unit.pos_x, unit.pos_y, unit.pos_z, 0))
            continue;
        if (u == unit.linked_unit && !unit.is_citizen())
            continue;
        // Stand-in: relation slots 7 and 8 hold the two links that restrict
        // trading places until the unit code names them.
        if (!movement_links_allow(*u, unit) || !movement_links_allow(unit, *u))
            continue;
        if (unit.find_conflict_with(*u) || !(u->flags1 & unit_flag1_may_be_displaced))
            continue;
        return u;
    }
    return nullptr;
}

bool movement_job_ends_at(const unitst &u, int16_t x, int16_t y, int16_t z) {
    // Stand-in: the job's destination square comes with the job record; the
    // unit's path destination stands for it.
    return u.job && u.path_dest.x == x && u.path_dest.y == y && u.path_dest.z == z;
}

void movement_swap(unitst &unit, unitst &u) {
    const int16_t ux = unit.pos_x, uy = unit.pos_y, uz = unit.pos_z;
    const int16_t nx = unit.path.x[0], ny = unit.path.y[0], nz = unit.path.z[0];
    unit.leave_tile_occupancy();
    u.move_to_tile(ux, uy, uz, 1);
    u.clear_actions();
    unit.move_to_tile(nx, ny, nz, 1);
    const bool adventure = game_mode == 1;
    auto settle = [&](unitst &w) {
        w.flags1 &= ~(unit_flag1_may_be_displaced | unit_flag1_may_act);
        w.swap_wait = 0;
        // Stand-in: "the movement action waits at least 3" until actions carry their timers.
        if (movement_job_ends_at(w, nx, ny, nz) || (adventure && &w == &unit))
            w.swap_wait = 50;
    };
    settle(unit);
    if (!movement_ghost(u))
        settle(u);
    unit.path.x.erase(unit.path.x.begin());
    unit.path.y.erase(unit.path.y.begin());
    unit.path.z.erase(unit.path.z.begin());
    u.path.x.clear();
    u.path.y.clear();
    u.path.z.clear();
}

// Gait kinds.
enum : int32_t { movement_gait_walk = 0, movement_gait_fly, movement_gait_swim, movement_gait_crawl, movement_gait_climb };

int32_t movement_gait_kind(const unitst &u) {
    if (u.held_tile.x != coord_unset || u.climbed_item_id != -1)
        return movement_gait_climb;
    if ((u.flags2 & 0x1) || (u.flags3 & unit_flag3_swimming))
        return movement_gait_swim;
    if (movement_lying(u))
        return movement_gait_crawl;
    if (u.can_fly_now())
        return movement_gait_fly;
    return movement_gait_walk;
}

// The gait record of the kind: build-up time is the momentum cap, the
// maximum turning speed the turn floor.
const caste_gaitst *movement_gait(const unitst &u, int32_t kind) {
    const caste_rawst *caste = get_caste_raw(world.raws.creatures, static_cast<int16_t>(u.race), u.caste);
    if (!caste)
        return nullptr;
    const auto &list = caste->body_info.gaits[static_cast<size_t>(kind)];
    const int32_t i = u.gait_index[static_cast<size_t>(kind)];
    if (i < 0 || i >= static_cast<int32_t>(list.size()))
        return nullptr;
    return list[static_cast<size_t>(i)].get();
}

bool movement_continues(uint8_t last, uint8_t next) {
    switch (last) {
    case unit_dir_north: case unit_dir_south: case unit_dir_east: case unit_dir_west:
        return (next & last) != 0;
    case 5:
        return (next & 5) && !(next & 10);
    case 6:
        return (next & 6) && !(next & 9);
    case 9:
        return (next & 9) && !(next & 6);
    case 10:
        return (next & 10) && !(next & 5);
    default:
        return false;
    }
}

void movement_momentum(unitst &u, int16_t ox, int16_t oy, int16_t oz, const caste_gaitst *&gait) {
    const int32_t kind = movement_gait_kind(u);
    uint8_t d = 0;
    if (u.pos_y < oy)
        d |= unit_dir_north;
    else if (u.pos_y > oy)
        d |= unit_dir_south;
    if (u.pos_x > ox)
        d |= unit_dir_east;
    else if (u.pos_x < ox)
        d |= unit_dir_west;
    if (kind == movement_gait_fly || kind == movement_gait_swim || kind == movement_gait_climb) {
        if (u.pos_z > oz)
            d |= unit_dir_up;
        else if (u.pos_z < oz)
            d |= unit_dir_down;
    }
    gait = movement_gait(u, kind);
    if (!gait || gait->build_up_time < 1) {
        u.movement_buildup = 0;
        u.aux54 = 0;
        return;
    }
    const uint8_t last = static_cast<uint8_t>(u.aux54);
    if ((last & 0x30) != (d & 0x30) || !movement_continues(last & 0xF, d)) {
        u.movement_buildup = last == 0 ? 1 : 0;
    } else {
        if ((d & 0xF) == (last & 0xF))
            ++u.movement_buildup;
        else if (u.movement_buildup > gait->max_turning_speed)
            --u.movement_buildup;
        u.movement_buildup = std::min(u.movement_buildup, gait->build_up_time);
    }
    u.aux54 = static_cast<int8_t>(d);
}

int64_t movement_noise(const unitst &u, int32_t pace, const caste_gaitst *gait) {
    const int64_t s = u.body_measures[0];
    int64_t v;
    if (!(u.flags1 & unit_flag1_sneaking)) {
        if (pace >= 29)
            v = 0;
        else if (pace >= 10)
            v = s + int64_t{9 - pace} * 1000;
        else if (pace == 9)
            v = s;
        else
            v = (19 - pace) * s / 10;
    } else {
        v = pace < 9 && (!gait || gait->flags != 0) ? (s - int64_t{1000} * pace) / 2 : 0;
    }
    return v < 0 ? 0 : v;
}

} // namespace

bool unitst::take_path_step(int32_t pace) {
    while (!path.x.empty() && path.x[0] == pos_x && path.y[0] == pos_y && path.z[0] == pos_z) {
        path.x.erase(path.x.begin());
        path.y.erase(path.y.begin());
        path.z.erase(path.z.begin());
    }
    if (path.x.empty() || !grips.empty())
        return false;
    const int16_t nx = path.x[0], ny = path.y[0], nz = path.z[0];
    if (std::abs(nx - pos_x) > 1 || std::abs(ny - pos_y) > 1 || std::abs(nz - pos_z) > 1)
        return false;
    if (chain_blocks_move(nx, ny, nz))
        return false;
    const local_blockst *here = map_block_at_tile(pos_x, pos_y, pos_z);
    const local_blockst *there = map_block_at_tile(nx, ny, nz);
    if (!here || !there)
        return false;
    const int32_t k = map_tile_index(pos_x, pos_y);
    const uint32_t d = here->designation[k];
    if (!world.can_move_between_squares(pos_x, pos_y, pos_z, nx, ny, nz, get_movement_mask(0, 0), false, true,
                                        here->tiletype[k], static_cast<int32_t>(d & designation_magma),
                                        static_cast<uint8_t>(d & designation_liquid_depth)))
        return false;
    if ((there->occupancy[map_tile_index(nx, ny)] & movement_occupancy_standing) && !movement_lying(*this))
        return false;

    const int16_t ox = pos_x, oy = pos_y, oz = pos_z;
    move_to_tile(nx, ny, nz, 1);
    const caste_gaitst *gait = nullptr;
    movement_momentum(*this, ox, oy, oz, gait);

    if (game_mode == 0) {
        const int64_t noise = std::min<int64_t>(movement_noise(*this, pace, gait) / 1000, 500);
        if (noise >= 1)
            map_event_ring_add(0, nx, ny, nz, static_cast<int32_t>(noise));
    }
    extra_movement_mask = 0;
    if (flags3 & unit_flag3_crutch)
        practise_skill(movement_skill_crutch_walk, 1);
    path.x.erase(path.x.begin());
    path.y.erase(path.y.begin());
    path.z.erase(path.z.begin());
    if (movement_ghost(*this))
        return true;

    const bool trampling = !can_fly_now();
    if (unit_walking_spreads_spatter[game_mode == 1 ? 1 : 0])
        world.smear_spatter(ox, oy, oz, nx, ny, nz);
    if (is_citizen())
        movement_spring_hidden_webs(*this, nx, ny, nz);
    movement_open_webs(*this, nx, ny, nz);
    if (trampling) {
        pick_up_ground_spatter();
        const int16_t t = there->tiletype[map_tile_index(nx, ny)];
        if (tiletype_is_shrub(t) || tiletype_is_sapling(t) || tiletype_is_grass(t)) {
            int32_t trample = 0;
            const caste_rawst *caste_raw = get_caste_raw(world.raws.creatures, static_cast<int16_t>(race), caste);
            if (caste_raw && !(flags1 & unit_flag1_sneaking) &&
                !(job && job->job_type == movement_job_gather_plants))
                trample = caste_raw->misc[7];
            if (static_cast<int32_t>(random_below(100)) < trample)
                world.clear_vegetation_at(nx, ny, nz, false, 0);
        }
        if (game_mode == 0)
            mark_passage(ox, oy, oz, 0, -1);
    }
    if ((flags1 & unit_flag1_sneaking) && sneak_block <= 0)
        practise_skill(movement_skill_sneak, 1);
    return true;
}

void unitst::pick_up_ground_spatter() {
    if (can_fly_now() || (flags2 & 0x1) || (flags3 & unit_flag3_swimming))
        return;
    local_blockst *b = map_block_at_tile(pos_x, pos_y, pos_z);
    if (!b)
        return;
    const int32_t k = map_tile_index(pos_x, pos_y);
    struct picked {
        int16_t type;
        int32_t index;
        int16_t state;
        int32_t amount;
    };
    std::vector<picked> found;
    for (const auto &ev : b->block_events) {
        if (!ev || ev->get_type() != block_event_material_spatter)
            continue;
        const auto &s = static_cast<const block_square_event_material_spatterst &>(*ev);
        const int32_t amount = s.amount[static_cast<size_t>(k)];
        if (amount >= 100 && (s.mat_state == 1 || s.mat_state == 3 || s.mat_state == 4))
            found.push_back({s.mat_type, s.mat_index, s.mat_state, (amount - 55) / 2});
    }
    const caste_rawst *c = get_caste_raw(world.raws.creatures, static_cast<int16_t>(race), caste);
    if (!c)
        return;
    const auto &parts = c->body_info.body_parts;
    const uint16_t temperature = b->temperature[k];
    const bool lying = movement_lying(*this);
    for (size_t i = parts.size(); i-- > 0;) {
        const uint32_t status = i < body_part_status.size() ? body_part_status[i] : 0;
        if (status & 0x80000)
            continue;
        bool touches;
        if (!lying) {
            touches = flagarray_is_set(parts[i]->flags, 10) || (status & 0x800);
        } else {
            touches = false;
            if (!flagarray_is_set(parts[i]->flags, 5) || (status & 0x800))
                touches = random_next() < 715827883u;
            if (status & 0x100000)
                touches = true;
        }
        if (!touches)
            continue;
        for (size_t j = found.size(); j-- > 0;)
            add_contaminant(found[j].type, found[j].index, found[j].state, temperature, found[j].amount,
                            static_cast<int16_t>(i), -1);
    }
}

void unit_movement_step(unitst &unit, int32_t pace) {
    if (unit.path.x.empty())
        return;
    if (unit.building_to_destroy && movement_break_building(unit))
        return;
    if (!unit.grips.empty())
        unit.update_grips();
    if (game_mode == 1 && !world.active_units.empty() && world.active_units[0] == &unit && !unit.path.x.empty() &&
        (unit.flags3 & unit_flag3_riding) && movement_leave_ridden_item(unit))
        return;

    bool moved = unit.take_path_step(pace);
    if (!moved) {
        movement_replan(unit);
        moved = unit.take_path_step(pace);
    }
    if (!moved && !unit.path.x.empty() && !movement_lying(unit) && !movement_ghost(unit) && unit.grips.empty() &&
        unit.can_enter_square(unit.path.x[0], unit.path.y[0], unit.path.z[0], 0)) {
        const int16_t nx = unit.path.x[0], ny = unit.path.y[0], nz = unit.path.z[0];
        const uint32_t r = random_below(2);
        if (game_mode == 0 && unit.is_citizen() && r == 1) {
            movement_push(unit, nx, ny, nz);
            moved = unit.take_path_step(pace);
        } else if (unitst *u = movement_swap_partner(unit, nx, ny, nz)) {
            movement_swap(unit, *u);
            moved = true;
        }
    }
    if (!moved) {
        unit.leave_tile_occupancy();
        unit.fall_prone();
        moved = unit.take_path_step(pace);
        if (!moved) {
            unit.building_to_destroy = nullptr;
            unit.aux50 = 0;
            unit.clear_path();
            unit.cancel_job(unit_cancel_path_blocked);
            return;
        }
    }
    if (game_mode == 1 && !world.active_units.empty() && world.active_units[0] == &unit)
        unit.clear_path();
}
