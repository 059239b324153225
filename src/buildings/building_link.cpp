#include "buildings/building_link.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "buildings/building_barrier.h"
#include "buildings/building_handler.h"
#include "buildings/building_machine.h"
#include "buildings/building_map_standins.h"
#include "buildings/building_trap.h"
#include "buildings/buildings_fwd.h"
#include "buildings/machine_handler.h"
#include "core/announcements.h"
#include "core/text_context.h"
#include "map/cave_in_standins.h"
#include "map/map_block.h"
#include "map/square_support.h"
#include "map/tile_lookups.h"
#include "platform/lookup_tables.h"
#include "platform/screen_stack.h"
#include "raws/creatures/creature_flags.h"
#include "units/unit.h"
#include "units/unit_movement.h"
#include "world/world.h"
#include "map/map_life_cycle.h"

bool adventure_redraw_flag = false;
void (*building_link_flows_at_seam)(int16_t, int16_t, int16_t, int32_t) = nullptr;
void (*building_link_crush_vermin_seam)(int16_t, int16_t, int16_t) = nullptr;

namespace {

constexpr uint32_t link_occupancy_standing = 0x8;
constexpr uint32_t link_occupancy_lying = 0x10;
constexpr uint32_t link_occupancy_items = 0x20;
constexpr uint32_t link_designation_in_view = 0x8;
constexpr int32_t link_open_class = 2;
constexpr int32_t link_floodgate_class = 6;
constexpr int32_t link_barrier_class = 7;
constexpr int16_t link_gate_close_requested = 0x2;
constexpr int16_t link_gate_open_requested = 0x4;
constexpr int16_t link_door_forced = 0x44;
constexpr int16_t link_door_picked = 0x8;
constexpr int16_t link_door_held = 0x4;
constexpr uint32_t link_door_skip_units = 0x2000102;
constexpr uint32_t link_door_forcing_unit = 0x20000;

int16_t link_i16(int32_t v) {
    return static_cast<int16_t>(std::clamp<int32_t>(v, INT16_MIN, INT16_MAX));
}

bool link_adventure() {
    return game_mode == 1;
}

void link_resettle(int32_t x, int32_t y, int32_t z) {
    map_life_cycle_resettle_items(link_i16(x), link_i16(y), link_i16(z));
}

void link_wake_liquids(const buildingst &b) {
    world.wake_liquids_at(link_i16(b.x1), link_i16(b.y1), link_i16(b.z));
}

// The centre square loses its water and magma.
void link_drain_centre(const buildingst &b) {
    const int16_t x = link_i16(b.centre_x), y = link_i16(b.centre_y), z = link_i16(b.z);
    if (local_blockst *block = map_block_at_tile(x, y, z)) {
        block->set_tile_liquid(x, y, 0, 0);
        block->set_tile_liquid(x, y, 0, designation_magma);
    }
}

// Shared steps of every gate opening: the tile opens, the map changed, the
// request is done.
template <class Gate> void link_open_gate(Gate &gate, bool update_map, const char *verb) {
    gate.gate_flags = static_cast<int16_t>(gate.gate_flags & ~gate_flag_closed);
    if (update_map)
        set_tile_building_occupancy(gate.x1, gate.y1, gate.z, link_open_class);
    building_map_changed_flag = true;
    const int32_t type = gate.get_type();
    if (type == building_type::grate_floor || type == building_type::bars_floor)
        link_resettle(gate.x1, gate.y1, gate.z);
    if (type == building_type::floodgate) {
        if (link_adventure())
            adventure_redraw_flag = true;
        link_wake_liquids(gate);
        link_resettle(gate.x1, gate.y1, gate.z + 1);
    }
    gate.gate_flags = static_cast<int16_t>(gate.gate_flags & ~link_gate_open_requested);
    building_link_record_event(gate);
    building_link_announce(gate, verb);
}

// Grates and bars close whatever lies in them.
void link_close_barrier(building_gate_basest &gate, const char *verb) {
    gate.gate_flags = static_cast<int16_t>(gate.gate_flags | gate_flag_closed);
    set_tile_building_occupancy(gate.x1, gate.y1, gate.z, link_barrier_class); // refreshes the neighbours
    gate.gate_flags = static_cast<int16_t>(gate.gate_flags & ~link_gate_close_requested);
    building_map_changed_flag = true;
    building_link_record_event(gate);
    building_link_announce(gate, verb);
}

// Who stands in an opening door decides whether it was forced or picked.
void link_door_note_users(building_doorst &door) {
    bool forcing = false, picking = false, citizen = false;
    std::vector<unitst *> units;
    building_link_units_on(units, link_i16(door.centre_x), link_i16(door.centre_y), link_i16(door.z));
    for (unitst *unit : units) {
        if (unit->flags1 & link_door_skip_units)
            continue;
        if (unit->is_friendly_visitor())
            continue;
        if (caste_has_flag(world.raws.creatures, static_cast<int16_t>(unit->race), unit->caste, caste_flag_lockpicker))
            picking = true;
        else if (unit->flags1 & link_door_forcing_unit)
            forcing = true;
        else if (unit->is_citizen())
            citizen = true;
    }
    if (forcing)
        door.door_flags = static_cast<int16_t>(door.door_flags | link_door_forced);
    else if (picking)
        door.door_flags = static_cast<int16_t>(door.door_flags | link_door_picked);
    else if (citizen)
        door.door_flags = static_cast<int16_t>(door.door_flags & ~(link_door_held | link_door_picked));
}

// Steps shared by doors and hatches; hatch tells which.
void link_open_door(building_door_basest &door, bool update_map, bool hatch) {
    if (door.door_flags & door_flag_locked) {
        door.door_flags = static_cast<int16_t>(door.door_flags & ~door_flag_locked);
        if (update_map)
            set_tile_building_occupancy(door.centre_x, door.centre_y, door.z, door.get_open_occupancy());
        building_map_changed_flag = true;
    }
    if (door.door_flags & door_flag_mechanism) {
        door.close_timer = 1;
    } else if (hatch) {
        door.close_timer = 10;
    } else {
        const auto occupancy = static_cast<uint32_t>(
            get_tile_occupancy(link_i16(door.centre_x), link_i16(door.centre_y), link_i16(door.z)));
        if (occupancy & (link_occupancy_standing | link_occupancy_lying))
            link_door_note_users(static_cast<building_doorst &>(door));
        door.close_timer = 10;
    }
    if (door.door_flags & door_flag_closed) {
        door.door_flags = static_cast<int16_t>(door.door_flags & ~door_flag_closed);
        if (link_adventure())
            adventure_redraw_flag = true;
        if (hatch)
            link_resettle(door.centre_x, door.centre_y, door.z);
        link_wake_liquids(door);
        if (door.door_flags & door_flag_mechanism) {
            building_link_record_event(door);
            building_link_announce(door, " opens.");
        }
    }
    if (!hatch)
        link_resettle(door.centre_x, door.centre_y, door.z + 1);
}

} // namespace

// ---------------------------------------------------------------- shared

int32_t building_link_limit(int32_t colony, int32_t adventure) {
    return link_adventure() ? adventure : colony;
}

void building_link_record_event(const buildingst &building) {
    map_event_ring_add(building_link_event_kind, link_i16(building.centre_x), link_i16(building.centre_y),
                       link_i16(building.z), building_link_event_strength);
}

void building_link_announce(const buildingst &building, const char *verb) {
    if (!link_adventure() || !(announcement_flags[building_link_announcement_type] & announcement_flag_adventure))
        return;
    if (world.active_units.empty() || world.active_units.front() == nullptr)
        return;
    int16_t px = 0, py = 0, pz = 0;
    world.active_units.front()->get_true_position(px, py, pz);
    if (px == -30000)
        return;
    const int64_t dx = int64_t{building.centre_x} - px;
    const int64_t dy = int64_t{building.centre_y} - py;
    if (std::abs(dx) > centre_distance_mid || std::abs(dy) > centre_distance_mid)
        return;
    const int64_t planar = centre_distance_table[static_cast<size_t>(dx + centre_distance_mid)]
                                                [static_cast<size_t>(dy + centre_distance_mid)];
    const int64_t d = std::max(planar, std::abs(int64_t{building.z} - pz));
    std::string text;
    const auto designation = static_cast<uint32_t>(
        get_tile_designation(link_i16(building.centre_x), link_i16(building.centre_y), link_i16(building.z)));
    if (designation & link_designation_in_view) {
        std::string name;
        building.get_name(name);
        text = "The " + name + verb;
    } else {
        text = "You hear ";
        if (d <= 9)
            text += "nearby ";
        else if (d >= 20)
            text += "distant ";
        text += "grinding.";
    }
    announcement_paramsst params;
    announcement_params_init(params);
    params.type = building_link_announcement_type;
    params.color = 2;
    params.bright = true;
    params.pos_x = link_i16(building.centre_x);
    params.pos_y = link_i16(building.centre_y);
    params.pos_z = link_i16(building.z);
    params.duration = building_link_announcement_context;
    add_announcement(world.announcements, text, params);
}

void building_link_units_on(std::vector<unitst *> &out, int16_t x, int16_t y, int16_t z) {
    out.clear();
    unit_square_indexst &index = unit_square_index();
    bool from_neighbour = false;
    for (int16_t dx = -1; dx <= 1; ++dx)
        for (int16_t dy = -1; dy <= 1; ++dy) {
            const std::vector<unitst *> *at = index.at(static_cast<int16_t>(x + dx), static_cast<int16_t>(y + dy), z);
            if (!at)
                continue;
            for (unitst *unit : *at)
                if (unit && unit->is_at_square(x, y, z)) {
                    from_neighbour = from_neighbour || dx != 0 || dy != 0;
                    out.push_back(unit);
                }
        }
    if (out.empty()) {
        for (unitst *unit : world.active_units)
            if (unit && unit->is_at_square(x, y, z))
                out.push_back(unit);
        return;
    }
    if (from_neighbour && out.size() > 1) {
        // A big unit reaching over from a neighbouring square: back to list order.
        std::vector<unitst *> ordered;
        ordered.reserve(out.size());
        for (unitst *unit : world.active_units)
            if (std::find(out.begin(), out.end(), unit) != out.end())
                ordered.push_back(unit);
        out.swap(ordered);
    }
}

void building_link_remove(buildingst &building) { building.remove_from_world(false, true); }

// ---------------------------------------------------------------- trigger_link

void building_gate_tilest::trigger_link(int32_t state) {
    if ((gate_flags & gate_flag_closed) && state == 0)
        gate_flags = static_cast<int16_t>(gate_flags | link_gate_open_requested);
    else if (!(gate_flags & gate_flag_closed) && state != 0)
        gate_flags = static_cast<int16_t>(gate_flags | link_gate_close_requested);
}

void building_bridgest::trigger_link(int32_t state) {
    if (!(bridge_flags & bridge_flag_raised) && state == 0)
        bridge_flags = static_cast<int16_t>(bridge_flags | 0x2);
    else if ((bridge_flags & bridge_flag_raised) && state != 0)
        bridge_flags = static_cast<int16_t>(bridge_flags | 0x4);
}

void building_weaponst::trigger_link(int32_t state) {
    if ((gate_flags & gate_flag_closed) && state != 0)
        gate_flags = static_cast<int16_t>(gate_flags | link_gate_open_requested);
    else if (!(gate_flags & gate_flag_closed) && state == 0)
        gate_flags = static_cast<int16_t>(gate_flags | link_gate_close_requested);
}

void building_trapst::trigger_link(int32_t state) {
    if (trap_type != 5) // only a track stop answers its links
        return;
    if ((trap_flags & 0x1) && state != 0)
        trap_flags = static_cast<int16_t>(trap_flags | 0x4);
    else if (!(trap_flags & 0x1) && state == 0)
        trap_flags = static_cast<int16_t>(trap_flags | 0x2);
}

void building_doorst::trigger_link(int32_t state) {
    if ((door_flags & door_flag_closed) && state == 0)
        open(true);
    else if (!(door_flags & door_flag_closed) && state != 0)
        close_timer = 2;
}

void building_hatchst::trigger_link(int32_t state) {
    if ((door_flags & door_flag_closed) && state == 0)
        open(true);
    else if (!(door_flags & door_flag_closed) && state != 0)
        close_timer = 2;
}

void building_supportst::trigger_link(int32_t) {
    support_flags = static_cast<int16_t>(support_flags | 0x1);
}

void building_chainst::trigger_link(int32_t) {
    chain_flags = static_cast<int16_t>(chain_flags | 0x1);
}

void building_cagest::trigger_link(int32_t) {
    cage_flags = static_cast<int16_t>(cage_flags | cage_flag_release);
}

void building_gear_assemblyst::trigger_link(int32_t) {
    if (gear_flags & 0x1) {
        gear_flags &= ~0x1;
        world.machines->attach_building(this);
        return;
    }
    gear_flags |= 0x1;
    if (machinest *network = machine_find_by_id(machine.machine_id))
        network->split_network(id);
}

// ---------------------------------------------------------------- opening and closing

void building_floodgatest::open(bool update_map) {
    link_open_gate(*this, update_map, " opens.");
}
void building_grate_wallst::open(bool update_map) {
    link_open_gate(*this, update_map, " opens.");
}
void building_grate_floorst::open(bool update_map) {
    link_open_gate(*this, update_map, " opens.");
}
void building_bars_verticalst::open(bool update_map) {
    link_open_gate(*this, update_map, " open.");
}
void building_bars_floorst::open(bool update_map) {
    link_open_gate(*this, update_map, " open.");
}

void building_floodgatest::close() {
    const auto occupancy = static_cast<uint32_t>(get_tile_occupancy(link_i16(x1), link_i16(y1), link_i16(z)));
    if (occupancy & (link_occupancy_standing | link_occupancy_lying | link_occupancy_items))
        return; // the request waits for the square to clear
    gate_flags = static_cast<int16_t>(gate_flags | gate_flag_closed);
    set_tile_building_occupancy(x1, y1, z, link_floodgate_class);
    if (link_adventure())
        adventure_redraw_flag = true;
    gate_flags = static_cast<int16_t>(gate_flags & ~link_gate_close_requested);
    building_map_changed_flag = true;
    if (building_link_flows_at_seam)
        building_link_flows_at_seam(link_i16(centre_x), link_i16(centre_y), link_i16(z), 0);
    link_drain_centre(*this);
    building_link_record_event(*this);
    building_link_announce(*this, " closes.");
}

void building_grate_wallst::close() {
    link_close_barrier(*this, " closes.");
}
void building_grate_floorst::close() {
    link_close_barrier(*this, " closes.");
}
void building_bars_verticalst::close() {
    link_close_barrier(*this, " close.");
}
void building_bars_floorst::close() {
    link_close_barrier(*this, " close.");
}

void building_doorst::open(bool update_map) {
    link_open_door(*this, update_map, false);
}
void building_hatchst::open(bool update_map) {
    link_open_door(*this, update_map, true);
}

void building_doorst::close() {
    door_flags = static_cast<int16_t>(door_flags | door_flag_closed);
    if (link_adventure())
        adventure_redraw_flag = true;
    if (door_flags & door_flag_mechanism) {
        building_link_record_event(*this);
        building_link_announce(*this, " closes.");
    }
    link_drain_centre(*this);
    const int16_t x = link_i16(centre_x), y = link_i16(centre_y), zz = link_i16(z);
    if (building_link_flows_at_seam)
        building_link_flows_at_seam(x, y, zz, 1);
    if (building_link_crush_vermin_seam)
        building_link_crush_vermin_seam(x, y, zz);
}

void building_hatchst::close() {
    door_flags = static_cast<int16_t>(door_flags | door_flag_closed);
    if (link_adventure())
        adventure_redraw_flag = true;
    if (door_flags & door_flag_mechanism) {
        building_link_record_event(*this);
        building_link_announce(*this, " closes.");
    }
}
