#include "buildings/building_tile_queries.h"

#include <algorithm>

#include "buildings/building_def.h"
#include "buildings/building_handler.h"
#include "buildings/building_trap.h"
#include "buildings/building_zone.h"
#include "buildings/building_workshop.h"
#include "buildings/buildings_fwd.h"
#include "buildings/machine_handler.h"
#include "items/item.h"
#include "map/block_events.h"
#include "map/map_block.h"
#include "map/map_object.h"
#include "map/square_placement.h"
#include "map/tile_lookups.h"
#include "map/tile_values.h"
#include "raws/creatures/creature_flags.h"
#include "core/text_context.h"
#include "units/unit.h"
#include "units/unit_food.h"
#include "world/world.h"

namespace {

constexpr uint16_t tile_queries_outside_temperature = 10050;

local_blockst *tile_queries_block(int16_t x, int16_t y, int16_t z) {
    return map_block_at_tile(x, y, z);
}

// A side tile supplies magma when it lies over magma deeper than 3.
bool tile_queries_has_magma_under(const buildingst &b) {
    for (int32_t x = b.x1; x <= b.x2; ++x) {
        for (int32_t y = b.y1; y <= b.y2; ++y) {
            if (x == b.centre_x && y == b.centre_y)
                continue;
            const int16_t tx = static_cast<int16_t>(x), ty = static_cast<int16_t>(y), tz = static_cast<int16_t>(b.z);
            if (!tile_queries_block(tx, ty, tz))
                continue;
            const int16_t t = get_tiletype_at(tx, ty, tz);
            if (t != 1 && t != 32 && t != 35 && t != 42 && t != 377)
                continue;
            if (get_tile_magma_level(tx, ty, static_cast<int16_t>(tz - 1)) > 3)
                return true;
        }
    }
    return false;
}

bool tile_queries_custom_needs_magma(int32_t type, int32_t subtype, int32_t custom_id) {
    const building_defst *def = building_def_for(type, subtype, custom_id);
    return def && def->needs_magma;
}

} // namespace

int32_t get_tile_water_level(int16_t x, int16_t y, int16_t z) {
    const local_blockst *b = tile_queries_block(x, y, z);
    if (!b)
        return 0;
    const uint32_t d = b->designation[map_tile_index(x, y)];
    return (d & designation_magma) ? 0 : static_cast<int32_t>(d & designation_liquid_depth);
}

int32_t get_tile_magma_level(int16_t x, int16_t y, int16_t z) {
    const local_blockst *b = tile_queries_block(x, y, z);
    if (!b)
        return 0;
    const uint32_t d = b->designation[map_tile_index(x, y)];
    return (d & designation_magma) ? static_cast<int32_t>(d & designation_liquid_depth) : 0;
}

int32_t get_tile_magma_bit(int16_t x, int16_t y, int16_t z) {
    const local_blockst *b = tile_queries_block(x, y, z);
    return b ? static_cast<int32_t>(b->designation[map_tile_index(x, y)] & designation_magma) : 0;
}

const uint32_t *get_tile_liquid_info(int16_t x, int16_t y, int16_t z, uint8_t &depth, int32_t &magma) {
    const local_blockst *b = tile_queries_block(x, y, z);
    if (!b)
        return nullptr;
    const uint32_t &d = b->designation[map_tile_index(x, y)];
    depth = static_cast<uint8_t>(d & designation_liquid_depth);
    magma = static_cast<int32_t>(d & designation_magma);
    return &d;
}

void set_tile_liquid_kind(int16_t x, int16_t y, int16_t z, uint8_t depth, int32_t magma_bit) {
    if (!tile_queries_block(x, y, z))
        return;
    set_tile_liquid_at(x, y, z, depth, magma_bit != 0);
}

int32_t add_tile_liquid(int32_t kind, int16_t x, int16_t y, int16_t z, int32_t amount) {
    if (kind != 0 && kind != static_cast<int32_t>(designation_magma))
        return 0;
    local_blockst *b = tile_queries_block(x, y, z);
    if (!b)
        return amount;
    // Stand-in: the block's water and magma pour replaces this; it fills the
    // tile up to 7 and gives back the rest instead of spreading it.
    const uint32_t d = b->designation[map_tile_index(x, y)];
    const int32_t depth = static_cast<int32_t>(d & designation_liquid_depth);
    if (depth > 0 && static_cast<int32_t>(d & designation_magma) != kind)
        return amount;
    const int32_t room = 7 - depth;
    const int32_t placed = std::clamp(amount, 0, room);
    if (placed > 0)
        set_tile_liquid_at(x, y, z, static_cast<uint8_t>(depth + placed), kind != 0);
    return amount - placed;
}

uint16_t get_tile_ambient_temperature(int16_t x, int16_t y, int16_t z) {
    const local_blockst *b = tile_queries_block(x, y, z);
    return b ? b->temperature[map_tile_index(x, y)] : tile_queries_outside_temperature;
}

int32_t get_tile_connectivity_group(int16_t x, int16_t y, int16_t z) {
    const local_blockst *b = tile_queries_block(x, y, z);
    return b ? b->walkable_group[map_tile_index(x, y)] : 0;
}

const int32_t *set_tile_connectivity_group(int16_t x, int16_t y, int16_t z, int32_t group) {
    local_blockst *b = tile_queries_block(x, y, z);
    if (!b)
        return nullptr;
    int32_t &g = b->walkable_group[map_tile_index(x, y)];
    g = group;
    return &g;
}

int16_t worldst::set_tile_type(int16_t x, int16_t y, int16_t z, int16_t tiletype) {
    local_blockst *b = tile_queries_block(x, y, z);
    if (!b)
        return 0;
    const int32_t k = map_tile_index(x, y);
    if (tiletype_is_ice(b->tiletype[k]))
        for (auto &event : b->block_events)
            if (event->get_type() == block_event_frozen_liquid) {
                static_cast<block_square_event_frozen_liquidst &>(*event).tiles[static_cast<size_t>(k)] = 0;
                break;
            }
    b->tiletype[k] = tiletype;
    return tiletype;
}

void worldst::set_tile_remembered_character(int16_t x, int16_t y, int16_t z, uint8_t character) {
    if (local_blockst *b = tile_queries_block(x, y, z))
        b->tile_memory[map_tile_index(x, y)] = character;
}

void worldst::delete_vermin_group(int32_t index) {
    auto &list = map_objects.all_vermin;
    if (index < 0 || static_cast<size_t>(index) >= list.size() || !list[static_cast<size_t>(index)])
        return;
    vermin_groupst *group = list[static_cast<size_t>(index)];
    auto &colonies = map_objects.vermin_colonies;
    colonies.erase(std::remove(colonies.begin(), colonies.end(), group), colonies.end());
    list.remove(group);
}

bool building_workshopst::lacks_magma() const {
    switch (workshop_type) {
    case 6:
        return !tile_queries_has_magma_under(*this);
    case workshop_type_custom:
        if (!tile_queries_custom_needs_magma(building_type::workshop, workshop_type, custom_type))
            return false;
        return !tile_queries_has_magma_under(*this);
    case 22: {
        const machinest *network = machine_find_by_id(machine.machine_id);
        return network == nullptr || (network->flags & machine_flag::powered) == 0;
    }
    default:
        return false;
    }
}

bool building_furnacest::lacks_magma() const {
    if (furnace_type >= 4 && furnace_type <= 6)
        return !tile_queries_has_magma_under(*this);
    if (furnace_type == furnace_type_custom &&
        tile_queries_custom_needs_magma(building_type::furnace, furnace_type, custom_type))
        return !tile_queries_has_magma_under(*this);
    return false;
}

bool building_footprint_is_supported(const buildingst &building) {
    for (int32_t x = building.x1; x <= building.x2; ++x)
        for (int32_t y = building.y1; y <= building.y2; ++y)
            if (!tiletype_supports_building(
                    get_tiletype_at(static_cast<int16_t>(x), static_cast<int16_t>(y), static_cast<int16_t>(building.z))))
                return false;
    return true;
}

bool archery_target_centred_at(int16_t x, int16_t y, int16_t z) {
    const auto &list = world.buildings->lists[building_list::archery_targets];
    for (size_t i = list.size(); i-- > 0;)
        if (list[i]->centre_x == x && list[i]->centre_y == y && list[i]->z == z)
            return true;
    return false;
}

bool building_cagest::holds_unit(const unitst *unit) const {
    return unit && std::find(assigned_units.begin(), assigned_units.end(), unit->id) != assigned_units.end();
}

bool building_cagest::holds_item(const itemst *item) const {
    return item && std::find(assigned_items.begin(), assigned_items.end(), item->id) != assigned_items.end();
}

bool plant_season_list_contains(int16_t id, uint8_t season) {
    for (size_t i = world.plant_season_ids.size(); i-- > 0;)
        if (world.plant_season_ids[i] == id && world.plant_season_seasons[i] == season)
            return true;
    return false;
}

void plant_season_list_add(int16_t id, uint8_t season) {
    if (plant_season_list_contains(id, season))
        return;
    world.plant_season_ids.push_back(id);
    world.plant_season_seasons.push_back(season);
}

bool tiletype_supports_building(int16_t tiletype) {
    return !tiletype_is_open_space(tiletype) && tiletype >= 0;
}

namespace {

constexpr uint32_t tile_queries_unit_caged = 0x2000000;   // first flag word
constexpr uint32_t tile_queries_unit_no_breath = 0x1000;  // third flag word
constexpr int32_t tile_queries_zone_water_creatures = 0x2; // zone_value_a

bool tile_queries_caste_flag(const unitst &unit, int32_t flag) {
    return caste_has_flag(world.raws.creatures, static_cast<int16_t>(unit.race), unit.caste, flag);
}

// Stand-in: syndromes that give or take NOBREATHE join with the syndrome code;
// until then the caste decides.
bool tile_queries_needs_no_breath(const unitst &unit) {
    return (unit.flags1 & unit_flag1_dead) != 0 || (unit.flags3 & tile_queries_unit_no_breath) != 0 ||
           tile_queries_caste_flag(unit, caste_flag_nobreathe);
}

} // namespace

bool building_civzonest::accepts_pit_unit(const unitst *unit) const {
    if (unit == nullptr || unit->pit_assignment_id != -1)
        return false;
    const bool qualifies = unit->is_citizen() ? unit->special_state != nullptr || !unit_can_learn(*unit)
                                              : (unit->flags1 & tile_queries_unit_caged) != 0;
    if (!qualifies)
        return false;
    if (tile_queries_needs_no_breath(*unit))
        return true;
    if (zone_value_a & tile_queries_zone_water_creatures)
        return tile_queries_caste_flag(*unit, caste_flag_breathes_water);
    return !tile_queries_caste_flag(*unit, caste_flag_aquatic);
}
