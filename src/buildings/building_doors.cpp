#include "buildings/building_doors.h"

#include <algorithm>
#include <memory>

#include "buildings/building_barrier.h"
#include "buildings/building_link.h"
#include "buildings/building_map_standins.h"
#include "buildings/buildings_fwd.h"
#include "core/random.h"
#include "items/defs/itemdef_classes.h"
#include "items/item.h"
#include "items/item_holders.h"
#include "items/items_fwd.h"
#include "map/cave_in_standins.h"
#include "map/tile_lookups.h"
#include "map/tile_values.h"
#include "units/unit.h"
#include "world/figure_services_standin.h"
#include "world/general_ref_types.h"
#include "world/world.h"
#include "map/map_life_cycle.h"

std::vector<building_strike_recordst> resolve_strike_log;
void (*resolve_strike_hook)(unitst &, building_strike_projst &) = nullptr;
void (*fill_square_solid_seam)(int16_t, int16_t, int16_t) = nullptr;

namespace {

constexpr uint32_t doors_occupancy_units = 0x8 | 0x10;
constexpr uint32_t doors_occupancy_items = 0x20;
constexpr uint32_t doors_skip_units = 0x2010002;
constexpr uint32_t doors_unit_dead = 0x2;
constexpr uint32_t doors_unit_flag3_immune = 0x1000;
constexpr uint32_t doors_corpse_kept = 0x800;
constexpr int16_t doors_skill_spear = 43;
constexpr int16_t doors_type_corpse_piece = 45;
constexpr int16_t doors_type_remains = 46;
constexpr int32_t doors_cause_spikes = 27;
constexpr int16_t doors_gate_close_requested = 0x2;
constexpr int16_t doors_gate_open_requested = 0x4;

int16_t doors_i16(int32_t v) {
    return static_cast<int16_t>(std::clamp<int32_t>(v, INT16_MIN, INT16_MAX));
}

uint32_t doors_occupancy_at(int32_t x, int32_t y, int32_t z) {
    return static_cast<uint32_t>(get_tile_occupancy(doors_i16(x), doors_i16(y), doors_i16(z)));
}

bool doors_complete(const buildingst &b) {
    return b.get_build_stage() == b.get_max_build_stage();
}

bool doors_is_spike(const itemst &item) {
    const itemdefst *def = item.get_itemdef();
    if (item.get_type() == item_type_weapon) {
        const auto *w = dynamic_cast<const itemdef_weaponst *>(def);
        return w && w->skill_melee == doors_skill_spear;
    }
    if (item.get_type() == item_type_trapcomp) {
        const auto *t = dynamic_cast<const itemdef_trapcompst *>(def);
        return t && (t->flags & itemdef_trapcomp_flag_is_spike);
    }
    return false;
}

int32_t doors_hit_count(const itemst &item) {
    if (item.get_type() != item_type_trapcomp)
        return 1;
    const auto *t = dynamic_cast<const itemdef_trapcompst *>(item.get_itemdef());
    return t ? std::clamp(t->hits, 0, 1000) : 1;
}

// The gates' shared request handling; close and open are the class's own.
void doors_update_gate(building_gate_tilest &gate) {
    if (gate.gate_flags & doors_gate_close_requested) {
        if (gate.gate_timer == 0)
            gate.close();
        else
            --gate.gate_timer;
        return;
    }
    if (gate.gate_flags & doors_gate_open_requested) {
        const auto limit = static_cast<uint8_t>(building_link_limit(100, 5));
        if (gate.gate_timer < limit) {
            ++gate.gate_timer;
        } else {
            gate.gate_timer = limit;
            gate.open(true);
        }
    }
}

// The close steps shared by doors and hatches (the doorway check is the door's).
template <class Door> void doors_count_down(Door &door) {
    if (door.door_flags & door_flag_mechanism) {
        if (door.close_timer != 2)
            return;
        door.close_timer = 0;
        door.close();
        door.door_flags = static_cast<int16_t>(door.door_flags | door_flag_locked);
        set_tile_building_occupancy(door.centre_x, door.centre_y, door.z, door.get_solid_occupancy());
        building_map_changed_flag = true;
        return;
    }
    if (door.close_timer > 0 && --door.close_timer == 0)
        door.close();
}

} // namespace

// ---------------------------------------------------------------- services

int32_t floor_support_problem(int16_t x, int16_t y, int16_t z) {
    static constexpr int16_t dx[] = {0, 0, -1, 1};
    static constexpr int16_t dy[] = {-1, 1, 0, 0};
    for (int i = 0; i < 4; ++i)
        if (!tiletype_is_open_space(get_tiletype_at(doors_i16(x + dx[i]), doors_i16(y + dy[i]), z)))
            return 0;
    return 17;
}

int32_t roll_skill_dice(int32_t range, int32_t skill, int32_t multiplier) {
    int32_t total = range > 1 ? static_cast<int32_t>(random_below(static_cast<uint32_t>(range))) : 0;
    const int64_t span = std::clamp<int64_t>(int64_t{skill} * multiplier / 2 + 1, 1, INT32_MAX);
    for (int i = 0; i < 2; ++i)
        total += static_cast<int32_t>(random_below(static_cast<uint32_t>(span)));
    return total;
}

void resolve_strike(unitst *, unitst &target, building_strike_projst &proj, int32_t) {
    resolve_strike_log.push_back(
        {target.id, proj.item ? proj.item->id : -1, proj.attack, proj.range, proj.flight.flags});
    if (resolve_strike_hook)
        resolve_strike_hook(target, proj);
}

itemst *building_doors_unit_die(unitst &unit, int32_t cause) {
    return map_life_cycle_kill_unit(unit, 0, static_cast<int16_t>(cause), 0);
}

void building_doors_take_out(building_actualst &building, itemst &item, int32_t mode) {
    for (size_t i = building.contained_items.size(); i-- > 0;)
        if (building.contained_items[i].item == &item)
            building.release_contained_item(i);
    item_detach_from_holders(item, mode);
}

// ---------------------------------------------------------------- gates

void building_gate_tilest::update_tick() {
    const int32_t type = get_type();
    if ((type == building_type::grate_floor || type == building_type::bars_floor) &&
        floor_support_problem(doors_i16(x1), doors_i16(y1), doors_i16(z)) != 0) {
        building_link_remove(*this);
        return;
    }
    doors_update_gate(*this);
}

// ---------------------------------------------------------------- upright spikes

void building_weaponst::update_tick() {
    if (gate_flags & doors_gate_close_requested) {
        if (gate_timer == 0)
            retract();
        else
            --gate_timer;
        return;
    }
    if (gate_flags & doors_gate_open_requested) {
        const auto limit = static_cast<uint8_t>(building_link_limit(40, 2));
        if (gate_timer >= limit) {
            gate_timer = limit;
            extend();
        } else {
            ++gate_timer;
        }
    }
}

void building_weaponst::retract() {
    gate_flags = static_cast<int16_t>((gate_flags & ~doors_gate_close_requested) | gate_flag_closed);
    const int16_t cx = doors_i16(centre_x), cy = doors_i16(centre_y), cz = doors_i16(z);
    // What was impaled falls off.
    for (size_t i = contained_items.size(); i-- > 0;) {
        if (i >= contained_items.size() || contained_items[i].use_code == building_use_built_in)
            continue;
        itemst *item = contained_items[i].item;
        if (!item) {
            release_contained_item(i);
            continue;
        }
        building_doors_take_out(*this, *item, 2);
        move_to_position(*item, cx, cy, cz);
    }
}

void building_weaponst::extend() {
    gate_flags = static_cast<int16_t>(gate_flags & ~(gate_flag_closed | doors_gate_open_requested));
    const int16_t cx = doors_i16(centre_x), cy = doors_i16(centre_y), cz = doors_i16(z);
    if (doors_occupancy_at(cx, cy, cz) & doors_occupancy_items) {
        std::vector<itemst *> taken;
        for (const auto &item : world.items) {
            if (!item || !(item->flags & item_flag_on_ground) || item->x != cx || item->y != cy || item->z != cz)
                continue;
            const int16_t type = item->get_type();
            if (type == item_type_corpse || type == doors_type_corpse_piece || type == doors_type_remains)
                taken.push_back(item.get());
        }
        for (itemst *item : taken) {
            item_detach_from_holders(*item, 2);
            add_contained_item(*item);
        }
    }
    // Copy: a death may change the list of units in play.
    const std::vector<unitst *> units = world.active_units;
    for (unitst *unit : units) {
        if (!unit || (unit->flags1 & doors_skip_units) || !unit->is_at_square(cx, cy, cz))
            continue;
        strike_with_spikes(unit, 0);
        if (!(unit->flags1 & doors_unit_dead))
            continue;
        itemst *corpse = building_doors_unit_die(*unit, doors_cause_spikes);
        if (corpse && !(corpse->flags & doors_corpse_kept) && corpse->get_type() == item_type_corpse) {
            item_detach_from_holders(*corpse, 1);
            add_contained_item(*corpse);
        }
    }
}

void building_actualst::strike_with_spikes(unitst *unit, int16_t bonus) {
    if (!unit || (unit->flags3 & doors_unit_flag3_immune))
        return;
    std::vector<itemst *> spikes;
    for (size_t i = contained_items.size(); i-- > 0;) {
        const building_contained_item &entry = contained_items[i];
        if (entry.use_code != building_use_built_in || !entry.item)
            continue;
        const int16_t type = entry.item->get_type();
        if ((type == item_type_weapon || type == item_type_trapcomp) && doors_is_spike(*entry.item))
            spikes.push_back(entry.item);
    }
    const int16_t cx = doors_i16(centre_x), cy = doors_i16(centre_y), cz = doors_i16(z);
    for (size_t s = spikes.size(); s-- > 0;) {
        if (unit->flags1 & doors_unit_dead)
            break;
        itemst *spike = spikes[s];
        building_strike_projst proj;
        proj.flight.origin_x = proj.flight.prev_x = proj.flight.cur_x = cx;
        proj.flight.origin_y = proj.flight.prev_y = proj.flight.cur_y = cy;
        proj.flight.origin_z = proj.flight.prev_z = proj.flight.cur_z = cz;
        proj.x = cx;
        proj.y = cy;
        proj.z = cz;
        proj.item = spike;
        proj.flight.flags = 0x90;
        proj.range = 200 + bonus;
        spike->x = cx;
        spike->y = cy;
        spike->z = cz;
        const int32_t hits = doors_hit_count(*spike);
        for (int32_t h = 0; h < hits && !(unit->flags1 & doors_unit_dead); ++h) {
            proj.attack = 100 * bonus + 100 + roll_skill_dice(11, 0, 5);
            proj.flight.roll = proj.attack;
            resolve_strike(nullptr, *unit, proj, -1);
        }
        // The projectile ends here; the spike stays in the building.
    }
}

// ---------------------------------------------------------------- doors and hatches

void building_doorst::update_tick() {
    const bool complete = doors_complete(*this);
    if (complete && (doors_occupancy_at(centre_x, centre_y, z) & (doors_occupancy_units | doors_occupancy_items))) {
        open(true);
        return;
    }
    doors_count_down(*this);
}

void building_hatchst::update_tick() {
    if (floor_support_problem(doors_i16(x1), doors_i16(y1), doors_i16(z)) != 0) {
        building_link_remove(*this);
        return;
    }
    doors_count_down(*this);
}

// ---------------------------------------------------------------- supports

void building_supportst::update_tick() {
    if (support_flags & 0x1)
        building_link_remove(*this);
}
