#include "buildings/building_traps.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "buildings/building_doors.h"
#include "buildings/building_link.h"
#include "buildings/building_tile_queries.h"
#include "buildings/building_trap.h"
#include "buildings/building_update.h"
#include "buildings/buildings_fwd.h"
#include "core/random.h"
#include "core/text_context.h"
#include "items/defs/itemdef_classes.h"
#include "items/item.h"
#include "items/item_holders.h"
#include "items/items_fwd.h"
#include "jobs/job.h"
#include "map/lines.h"
#include "map/tile_lookups.h"
#include "map/vehicle.h"
#include "platform/dinit_options.h"
#include "platform/screen_stack.h"
#include "raws/creatures/creature_flags.h"
#include "units/unit.h"
#include "units/unit_movement.h"
#include "world/figure_services_standin.h"
#include "world/general_ref.h"
#include "world/world.h"

void (*trap_ambusher_revealed_seam)(unitst &) = nullptr;
void (*trap_put_into_cage_seam)(unitst &, itemst &) = nullptr;

namespace {

constexpr uint32_t traps_occupancy_units = 0x8 | 0x10;
constexpr uint32_t traps_occupancy_items = 0x20;
constexpr uint32_t traps_skip_flags1 = 0x2010202;
constexpr uint32_t traps_skip_flags3 = 0x180000;
constexpr uint32_t traps_flag1_inactive = 0x2;
constexpr uint32_t traps_flag1_ambushing = 0x40000;
constexpr uint32_t traps_flag1_caged = 0x2000000;
constexpr uint32_t traps_flag2_adventure_ally = 0x80000;
constexpr uint32_t traps_flag3_immune = 0x1000;
constexpr uint32_t traps_flag3_dead = 0x400;
constexpr uint32_t traps_corpse_kept = 0x800;
constexpr int32_t traps_cause_trap = 21;
constexpr int32_t traps_unbounded_size = 200000;
constexpr int32_t traps_unbounded_weight = 2000;
constexpr size_t traps_relation_follow = 7;

int16_t traps_i16(int32_t v) {
    return static_cast<int16_t>(std::clamp<int32_t>(v, INT16_MIN, INT16_MAX));
}

bool traps_adventure() {
    return game_mode == 1;
}

bool traps_complete(const building_trapst &trap) {
    return trap.build_stage == trap.get_max_build_stage();
}

int32_t traps_body_size(const unitst &unit) {
    return unit.body_measures[0];
}

bool traps_unit_avoids(building_trapst &trap, unitst *unit, bool learn, int32_t depth) {
    if (!unit || (unit->flags3 & traps_flag3_immune))
        return true;
    const bool incapacitated = unit->is_incapacitated();
    bool answer = false;
    bool decided = false;
    if (game_mode == 0 && unit->is_citizen()) {
        if (trap.trigger.trigger_flags & trap_trigger_flag::locals)
            return false;
        if (!incapacitated) {
            answer = true;
            decided = true;
        }
    } else if (traps_adventure() && (unit->flags2 & traps_flag2_adventure_ally) &&
               unit->population.feature_index == -1 && unit->population.layer_index == -1 &&
               unit->population.site_id == -1 && !incapacitated) {
        answer = true;
        decided = true;
    }
    if (!decided && !incapacitated) {
        if ((unit->flags3 & traps_flag3_dead) ||
            caste_has_flag(world.raws.creatures, static_cast<int16_t>(unit->race), unit->caste, caste_flag_trapavoid))
            answer = true;
        else if (std::find(trap.trap_id_list.begin(), trap.trap_id_list.end(), unit->civ_id) != trap.trap_id_list.end())
            answer = true;
        else if (std::binary_search(unit->known_trap_ids.begin(), unit->known_trap_ids.end(), trap.id))
            answer = true;
        else if (depth < trap_avoid_depth_limit) {
            // A unit goes along with the one it follows; a damaged save may
            // link units in a circle, hence the depth limit.
            const int32_t followed = unit->relation_ids[traps_relation_follow];
            if (followed != -1)
                if (unitst *other = world.units.find(followed); other && other != unit)
                    answer = traps_unit_avoids(trap, other, learn, depth + 1);
        }
    }
    if (unit->is_friendly_visitor() && learn && !incapacitated) {
        auto at = std::lower_bound(unit->known_trap_ids.begin(), unit->known_trap_ids.end(), trap.id);
        if (at == unit->known_trap_ids.end() || *at != trap.id)
            unit->known_trap_ids.insert(at, trap.id);
        answer = true;
    }
    return answer;
}

// The first unit on the trap that does not avoid it; null when none.
unitst *traps_find_victim(building_trapst &trap, bool skip_dead) {
    const int16_t x = traps_i16(trap.centre_x), y = traps_i16(trap.centre_y), z = traps_i16(trap.z);
    if (!(static_cast<uint32_t>(get_tile_occupancy(x, y, z)) & traps_occupancy_units))
        return nullptr;
    std::vector<unitst *> units;
    building_link_units_on(units, x, y, z);
    for (unitst *unit : units) {
        if ((unit->flags1 & traps_skip_flags1) || (unit->flags3 & traps_skip_flags3))
            continue;
        if (skip_dead && (unit->flags3 & traps_flag3_dead))
            continue;
        if (!trap.unit_avoids(unit, true))
            return unit;
    }
    return nullptr;
}

// In adventure play the adventurer learns a trap it saw go off.
void traps_adventurer_learns(building_trapst &trap) {
    if (!traps_adventure() || world.active_units.empty() || !world.active_units.front())
        return;
    unitst &player = *world.active_units.front();
    int16_t px = 0, py = 0, pz = 0;
    player.get_true_position(px, py, pz);
    if (px == -30000)
        return;
    if (!line_of_sight_3d(px, py, pz, traps_i16(trap.centre_x), traps_i16(trap.centre_y), traps_i16(trap.z), 0))
        return;
    auto at = std::lower_bound(player.known_trap_ids.begin(), player.known_trap_ids.end(), trap.id);
    if (at == player.known_trap_ids.end() || *at != trap.id)
        player.known_trap_ids.insert(at, trap.id);
}

void traps_queue_job(building_trapst &trap, int16_t job_type, const std::string &reaction, bool holder_ref) {
    std::unique_ptr<jobst> job = job_new();
    job->job_type = job_type;
    job->pos.x = traps_i16(trap.centre_x);
    job->pos.y = traps_i16(trap.centre_y);
    job->pos.z = traps_i16(trap.z);
    job->reaction_name = reaction;
    if (holder_ref)
        if (std::unique_ptr<general_refst> ref = general_ref_create_by_type(building_general_ref_holder)) {
            ref->set_id(trap.id);
            job->general_refs.push_back(std::move(ref));
        }
    jobst *raw = job.release();
    trap.jobs.push_back(raw);
    raw->fill_item_requirements();
}

int16_t traps_mechanism_quality(const building_trapst &trap) {
    for (const building_contained_item &entry : trap.contained_items)
        if (entry.item && entry.item->get_type() == item_type_trapparts)
            return entry.item->get_quality();
    return 0;
}

// A striking item's projectile on the trap's square.
void traps_aim(building_strike_projst &proj, const building_trapst &trap, itemst &item) {
    const int16_t x = traps_i16(trap.centre_x), y = traps_i16(trap.centre_y), z = traps_i16(trap.z);
    proj.flight.origin_x = proj.flight.prev_x = proj.flight.cur_x = x;
    proj.flight.origin_y = proj.flight.prev_y = proj.flight.cur_y = y;
    proj.flight.origin_z = proj.flight.prev_z = proj.flight.cur_z = z;
    proj.x = x;
    proj.y = y;
    proj.z = z;
    proj.item = &item;
    proj.flight.flags = 0x90;
    proj.range = 200;
}

bool traps_inactive(const unitst &unit) {
    return (unit.flags1 & traps_flag1_inactive) != 0;
}

void traps_update_plate(building_trapst &trap) {
    if (trap.build_stage < trap.get_max_build_stage())
        return;
    if (trap.trap_aux > 0) {
        --trap.trap_aux;
        return;
    }
    const trap_trigger &t = trap.trigger;
    const int16_t x = traps_i16(trap.centre_x), y = traps_i16(trap.centre_y), z = traps_i16(trap.z);
    bool fired = false;
    if (t.trigger_flags & trap_trigger_flag::water) {
        const int32_t depth = get_tile_water_level(x, y, z);
        fired = depth >= t.water_min && depth <= t.water_max;
    }
    if (t.trigger_flags & trap_trigger_flag::magma) {
        const int32_t depth = get_tile_magma_level(x, y, z);
        fired = depth >= t.magma_min && depth <= t.magma_max;
    }
    if ((t.trigger_flags & trap_trigger_flag::track_carts) &&
        (static_cast<uint32_t>(get_tile_occupancy(x, y, z)) & traps_occupancy_items)) {
        // Stand-in: the vehicle code's flag word (bit 0x1, on its track) is
        // not kept yet; every vehicle whose item lies here counts.
        for (const auto &vehicle : world.vehicles) {
            if (!vehicle)
                continue;
            itemst *item = world.items.find(vehicle->item_id);
            if (!item || !(item->flags & item_flag_on_ground) || item->x != x || item->y != y || item->z != z)
                continue;
            const int32_t weight = item->get_total_weight();
            if (weight >= t.track_min && (weight <= t.track_max || t.track_max == traps_unbounded_weight)) {
                fired = true;
                break;
            }
        }
    }
    if (t.trigger_flags & trap_trigger_flag::creatures) {
        if (unitst *victim = traps_find_victim(trap, false)) {
            const int32_t size = traps_body_size(*victim);
            if (size >= t.unit_min && (size <= t.unit_max || t.unit_max == traps_unbounded_size)) {
                fired = true;
                traps_adventurer_learns(trap);
            }
        }
    }
    const auto hold = static_cast<uint8_t>(building_link_limit(101, 5));
    if (fired && trap.trap_state == 0) {
        trap.trigger_linked_targets();
        if (!(t.trigger_flags & trap_trigger_flag::resets)) {
            building_link_remove(trap);
            return;
        }
        trap.trap_state = hold;
    }
    if (trap.trap_state > 0) {
        if (fired) {
            trap.trap_state = hold;
        } else if (--trap.trap_state == 1) {
            trap.trigger_linked_targets();
            trap.trap_state = 0;
        }
    }
}

void traps_update_cage(building_trapst &trap) {
    if (game_mode != 0 || !traps_complete(trap))
        return;
    if (trap.contained_items.size() == 1) {
        if (trap.jobs.empty() && trap.trap_setting == 0)
            traps_queue_job(trap, 143, "", false);
    } else if (unitst *victim = traps_find_victim(trap, true)) {
        itemst *cage = nullptr;
        for (size_t i = trap.contained_items.size(); i-- > 0;)
            if (itemst *item = trap.contained_items[i].item; item && item->get_type() == item_type_cage) {
                cage = item;
                break;
            }
        const int16_t x = traps_i16(trap.centre_x), y = traps_i16(trap.centre_y), z = traps_i16(trap.z);
        // The cage leaves the trap only when the square can take it.
        if (cage && map_block_at_tile(x, y, z)) {
            building_doors_take_out(trap, *cage, 2);
            move_to_position(*cage, x, y, z);
            if (victim->flags1 & traps_flag1_ambushing) {
                if (trap_ambusher_revealed_seam)
                    trap_ambusher_revealed_seam(*victim);
                else
                    victim->flags1 &= ~traps_flag1_ambushing;
            }
            if (trap_put_into_cage_seam)
                trap_put_into_cage_seam(*victim, *cage);
            else
                victim->flags1 |= traps_flag1_caged;
            traps_adventurer_learns(trap);
        }
    }
    if (trap.trap_setting > 0)
        --trap.trap_setting;
}

void traps_update_stone_fall(building_trapst &trap) {
    if (!traps_complete(trap))
        return;
    if (trap.contained_items.size() == 1) {
        if (trap.jobs.empty() && trap.trap_setting == 0)
            traps_queue_job(trap, 144, "", false);
    } else if (unitst *victim = traps_find_victim(trap, false)) {
        const int32_t q = traps_mechanism_quality(trap);
        const int16_t x = traps_i16(trap.centre_x), y = traps_i16(trap.centre_y), z = traps_i16(trap.z);
        std::vector<itemst *> boulders;
        for (size_t i = trap.contained_items.size(); i-- > 0;)
            if (itemst *item = trap.contained_items[i].item; item && item->get_type() == item_type_boulder)
                boulders.push_back(item);
        for (itemst *boulder : boulders) {
            if (traps_inactive(*victim))
                break;
            building_doors_take_out(trap, *boulder, 2);
            building_strike_projst proj;
            traps_aim(proj, trap, *boulder);
            const auto strikes = static_cast<int32_t>(1 + random_below(7));
            for (int32_t s = 0; s < strikes; ++s) {
                proj.attack = roll_skill_dice(11, 3 * q, 5);
                proj.flight.roll = proj.attack;
                resolve_strike(nullptr, *victim, proj, -1);
                if (traps_inactive(*victim)) {
                    building_doors_unit_die(*victim, traps_cause_trap);
                    break;
                }
            }
            move_to_position(*boulder, x, y, z);
        }
        traps_adventurer_learns(trap);
    }
    if (trap.trap_setting > 0)
        --trap.trap_setting;
}

const itemdef_weaponst *traps_weapon_def(const itemst &item) {
    return item.get_type() == item_type_weapon ? dynamic_cast<const itemdef_weaponst *>(item.get_itemdef()) : nullptr;
}

std::string traps_ammo_class(const itemst &item) {
    const auto *def = dynamic_cast<const itemdef_ammost *>(item.get_itemdef());
    return def ? def->ammo_class : std::string();
}

// The first ammunition class short of ten pieces per weapon; empty when none.
std::string traps_class_to_reload(const building_trapst &trap) {
    std::vector<std::string> classes;
    std::vector<int64_t> weapons, pieces;
    auto slot = [&](const std::string &cls) {
        auto at = std::find(classes.begin(), classes.end(), cls);
        if (at != classes.end())
            return static_cast<size_t>(at - classes.begin());
        classes.push_back(cls);
        weapons.push_back(0);
        pieces.push_back(0);
        return classes.size() - 1;
    };
    for (const building_contained_item &entry : trap.contained_items)
        if (entry.item)
            if (const itemdef_weaponst *def = traps_weapon_def(*entry.item); def && !def->ranged_ammo.empty())
                ++weapons[slot(def->ranged_ammo)];
    for (const building_contained_item &entry : trap.contained_items)
        if (entry.item && entry.item->get_type() == item_type_ammo)
            pieces[slot(traps_ammo_class(*entry.item))] += entry.item->get_stack_size();
    for (size_t i = 0; i < classes.size(); ++i)
        if (pieces[i] < 10 * weapons[i])
            return classes[i];
    return {};
}

struct traps_strikerst {
    itemst *item = nullptr;
    itemst *launcher = nullptr;
    bool missile = false;
};

void traps_weapon_attack(building_trapst &trap, unitst &victim) {
    trap.trap_state = 20;
    const int32_t q = traps_mechanism_quality(trap);
    const int16_t x = traps_i16(trap.centre_x), y = traps_i16(trap.centre_y), z = traps_i16(trap.z);
    std::vector<traps_strikerst> strikers;
    std::vector<std::pair<itemst *, std::string>> ranged;
    for (size_t i = trap.contained_items.size(); i-- > 0;) {
        itemst *item = trap.contained_items[i].item;
        if (!item)
            continue;
        if (const itemdef_weaponst *def = traps_weapon_def(*item)) {
            if (!def->ranged_ammo.empty())
                ranged.emplace_back(item, def->ranged_ammo);
            else
                strikers.push_back({item, nullptr, false});
        } else if (item->get_type() == item_type_trapcomp) {
            strikers.push_back({item, nullptr, false});
        }
    }
    for (const auto &[launcher, cls] : ranged) {
        itemst *supply = nullptr;
        for (size_t i = trap.contained_items.size(); i-- > 0;)
            if (itemst *item = trap.contained_items[i].item;
                item && item->get_type() == item_type_ammo && traps_ammo_class(*item) == cls) {
                supply = item;
                break;
            }
        if (!supply)
            continue;
        itemst *piece = nullptr;
        if (supply->get_stack_size() <= 1) {
            building_doors_take_out(trap, *supply, 2);
            piece = supply;
        } else {
            piece = supply->clone(1, false);
        }
        if (piece)
            strikers.push_back({piece, launcher, true});
    }
    for (size_t s = strikers.size(); s-- > 0;) {
        if (traps_inactive(victim))
            break;
        const traps_strikerst &striker = strikers[s];
        building_strike_projst proj;
        traps_aim(proj, trap, *striker.item);
        if (striker.missile) {
            proj.attack = adjust_attack_for_item(roll_skill_dice(21, 3 * q, 5), *striker.item, striker.launcher);
            proj.flight.roll = proj.attack;
            resolve_strike(nullptr, victim, proj, -1);
            if (!(proj.flight.flags & 0x2))
                item_relocate_with_contents(*striker.item, x, y, z);
            if (traps_inactive(victim))
                building_doors_unit_die(victim, traps_cause_trap);
            continue;
        }
        int32_t hits = 1;
        if (striker.item->get_type() == item_type_trapcomp) {
            const auto *def = dynamic_cast<const itemdef_trapcompst *>(striker.item->get_itemdef());
            hits = def ? std::clamp(def->hits, 0, 1000) : 0;
        }
        for (int32_t h = 0; h < hits; ++h) {
            proj.attack = adjust_attack_for_item(roll_skill_dice(11, 3 * q, 5), *striker.item, nullptr);
            proj.flight.roll = proj.attack;
            resolve_strike(nullptr, victim, proj, -1);
            if (!traps_inactive(victim))
                continue;
            itemst *corpse = building_doors_unit_die(victim, traps_cause_trap);
            if (corpse && corpse->get_type() == item_type_corpse && !(corpse->flags & traps_corpse_kept) &&
                (random_next() & 0x40000000u)) {
                item_detach_from_holders(*corpse, 1);
                trap.add_contained_item(*corpse);
            }
            break;
        }
    }
    traps_adventurer_learns(trap);
}

void traps_update_weapon(building_trapst &trap) {
    if (!traps_complete(trap))
        return;
    if (std::string cls = traps_class_to_reload(trap); !cls.empty() && trap.trap_setting == 0 && trap.jobs.empty())
        traps_queue_job(trap, 145, cls, false);
    const bool corpse_inside =
        std::any_of(trap.contained_items.begin(), trap.contained_items.end(),
                    [](const building_contained_item &e) { return e.item && e.item->get_type() == item_type_corpse; });
    if (corpse_inside && trap.trap_setting == 0) {
        if (trap.jobs.empty())
            traps_queue_job(trap, 146, "", true);
        if (trap.trap_state == 0)
            trap.trap_state = 1;
    }
    if (trap.trap_state == 0)
        if (unitst *victim = traps_find_victim(trap, false))
            traps_weapon_attack(trap, *victim);
    if (trap.trap_state > 0)
        --trap.trap_state;
    if (trap.trap_setting > 0)
        --trap.trap_setting;
}

void traps_update_track_stop(building_trapst &trap) {
    auto counter = static_cast<int8_t>(trap.track_flag);
    if (trap.trap_flags & 0x2) {
        if (counter > 0) {
            --counter;
        } else {
            trap.trap_flags = static_cast<int16_t>((trap.trap_flags | 0x1) & ~0x2);
            counter = 0;
        }
    } else if (trap.trap_flags & 0x4) {
        const auto limit = static_cast<int8_t>(building_link_limit(40, 2));
        if (counter < limit) {
            ++counter;
        } else {
            trap.trap_flags = static_cast<int16_t>(trap.trap_flags & ~(0x1 | 0x4));
            counter = limit;
        }
    }
    trap.track_flag = static_cast<uint8_t>(counter);
}

} // namespace

int32_t adjust_attack_for_item(int32_t attack, const itemst &, const itemst *) {
    return attack;
}

bool unitst::is_friendly_visitor() const {
    return game_mode == 0 && (flags1 & unit_flag1_visitor) != 0 && (flags1 & unit_flag1_dead) == 0;
}

bool unitst::is_incapacitated() const {
    return unconscious > 0 || web_counter > 9 || paralysis >= 100;
}

bool building_trapst::unit_avoids(unitst *unit, bool learn) {
    return traps_unit_avoids(*this, unit, learn, 0);
}

void building_trapst::add_known_group(int32_t group_id) {
    if (group_id == -1 || std::find(trap_id_list.begin(), trap_id_list.end(), group_id) != trap_id_list.end())
        return;
    trap_id_list.push_back(group_id);
}

void building_trapst::trigger_linked_targets() {
    // Copy: a target may change what this trap links.
    const std::vector<itemst *> mechanisms = linked_items;
    for (itemst *mechanism : mechanisms) {
        if (!mechanism)
            continue;
        for (const auto &ref : mechanism->general_refs) {
            if (!ref || ref->get_type() != building_general_ref_holder)
                continue;
            buildingst *target = ref->get_building();
            if (!target)
                break;
            if (target->get_build_stage() != target->get_max_build_stage())
                continue;
            target->trigger_link(trap_state);
            break;
        }
    }
}

void building_trapst::update_tick() {
    if (traps_adventure() && !dinit_options.has_adventure_flag(DINIT_ADVENTURE_FLAG_ADVENTURER_TRAPS))
        return;
    switch (trap_type) {
    case trap_kind::pressure_plate:
        traps_update_plate(*this);
        break;
    case trap_kind::cage:
        traps_update_cage(*this);
        break;
    case trap_kind::stone_fall:
        traps_update_stone_fall(*this);
        break;
    case trap_kind::weapon:
        traps_update_weapon(*this);
        break;
    case trap_kind::track_stop:
        traps_update_track_stop(*this);
        break;
    default:
        break; // a lever waits to be pulled
    }
}
