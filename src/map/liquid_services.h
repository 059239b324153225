#pragma once
// What the liquid, crushing and defacement code needs from the world tick,
// the unit, item, building, job and history code, in the least form.
// The small world-tick operations are real; the rest are stand-ins that
// answer through the hooks below (an empty hook gives the neutral answer
// written beside it).

#include <cstdint>
#include <functional>

struct itemst;
struct unitst;
struct local_blockst;

// Tile temperatures of the game's scale.
inline constexpr uint16_t tile_temperature_freezing = 10000;
inline constexpr uint16_t tile_temperature_near_magma = 10075;
inline constexpr uint16_t tile_temperature_magma = 12000;

// t x 3 / 4 + 10000, or 0 when t x 3 / 4 is below -10000.
int32_t world_to_tile_temperature(int32_t world_temperature);
// ORs 5 into the level's temperature dirty mark; nothing outside the map.
void mark_level_temperature_dirty(int32_t z);

// Stand-in: the owning code of each hook replaces it (named beside it).
struct liquid_services_hooksst {
    // The projectile code drops the unit from every unit projectile carrying it
    // (clearing its relation-table row and column); empty: nothing.
    std::function<void(unitst &)> release_from_projectiles;
    // The item code's add_to_world_lists (mode); empty: nothing.
    std::function<void(itemst &, int32_t mode)> item_add_to_world_lists;
    // The item's contaminant operation (material type, index, state, temperature); empty: nothing.
    std::function<void(itemst &, int16_t, int32_t, int16_t, uint16_t)> item_add_contaminant;
    // itemst::ignite_if_hot_enough and the temperature operation with (t, 1, 1, 0, 10); empty: nothing.
    std::function<void(itemst &, uint16_t temperature)> item_burn;
    // The corpse information of a corpse or corpse piece: race, caste, unit id; empty: false.
    std::function<bool(const itemst &, int16_t &race, int16_t &caste, int32_t &unit_id)> item_corpse_info;
    // unitst::fire_immunity; empty: 0.
    std::function<int32_t(const unitst &)> unit_fire_immunity;
    // worldst::material_temperature_safe; empty: false (not safe).
    std::function<bool(int16_t mat_type, int32_t mat_index, uint16_t temperature)> material_temperature_safe;
    // heat_contents (12000, 0, 10) of the buildings on the tile that hold items; empty: nothing.
    std::function<void(int16_t x, int16_t y, int16_t z)> heat_buildings_at;
    // Deletes every job of the type at the square (job code); empty: nothing.
    std::function<void(int16_t job_type, int16_t x, int16_t y, int16_t z)> delete_jobs_at;
    // The world's temperature over the tile's region square (seasonal in colony
    // mode), on the world scale; empty: 20.
    std::function<int32_t(int16_t x, int16_t y, int16_t z)> region_temperature;
    // Records a masterpiece-lost event; answers its id (empty: -1, no event).
    std::function<int32_t(int32_t masterpiece_event_id, int32_t cause, int32_t site_id)> masterpiece_lost_event;
    // Steam, smoke and flows at a tile (flow code); empty: nothing.
    std::function<void(int16_t x, int16_t y, int16_t z, int32_t kind, int32_t density)> add_mist_at;
    std::function<void(local_blockst &, int16_t x, int16_t y)> clear_flows_at;
    // The water-neighbour update after every water addition; empty: nothing.
    std::function<void(int16_t x, int16_t y, int16_t z)> water_neighbour_update;
    // Takes the item off its tile and sets it down at the square; empty: the position alone changes.
    std::function<void(itemst &, int16_t x, int16_t y, int16_t z)> item_move_to;
};
extern liquid_services_hooksst liquid_services_hooks;

// Stand-in: find_unit_of_histfig of the unit code: the first unit of the
// world's list that is the figure's; null when none.
unitst *find_unit_of_histfig(int32_t figure_id);
