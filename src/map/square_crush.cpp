#include "map/square_crush.h"

#include <algorithm>
#include <functional>

#include "core/sorted_vector.h"
#include "items/item.h"
#include "items/item_holders.h"
#include "map/liquid_services.h"
#include "map/map_block.h"
#include "map/tile_lookups.h"
#include "units/unit.h"
#include "world/figure_services_standin.h"
#include "world/world.h"
#include "world/world_square_biome.h"
#include "map/map_life_cycle.h"

namespace {

constexpr uint32_t crush_unit_dead = 0x2;
constexpr uint32_t crush_unit_skip = 0x2000000;
constexpr uint32_t crush_unit_projectile = 0x10000;
constexpr uint32_t crush_unit_flag3_haul_only = 0x1000;
constexpr uint32_t crush_item_on_ground = 0x1;
constexpr uint32_t crush_item_enclosed = 0x800;
constexpr uint32_t crush_occupancy_items = 0x20;

int32_t crush_deferral_depth = 0;
std::vector<crush_pending_deathst> crush_deaths;

void crush_unit_dies(unitst &unit, int32_t cause) {
    if (crush_deferral_depth > 0) {
        crush_deaths.push_back({unit.id, cause});
        return;
    }
    map_life_cycle_kill_unit(unit, 0, static_cast<int16_t>(cause), 0);
}

} // namespace

crush_death_deferral::crush_death_deferral() {
    ++crush_deferral_depth;
}

crush_death_deferral::~crush_death_deferral() {
    if (--crush_deferral_depth > 0)
        return;
    // A death may crush again (a corpse landing somewhere); those join the
    // queue behind and run in turn.
    for (size_t i = 0; i < crush_deaths.size(); ++i) {
        const crush_pending_deathst death = crush_deaths[i];
        unitst *unit = world.units.find(death.unit_id);
        if (unit)
            map_life_cycle_kill_unit(*unit, 0, static_cast<int16_t>(death.cause), 0);
    }
    crush_deaths.clear();
}

const std::vector<crush_pending_deathst> &crush_pending_deaths() {
    return crush_deaths;
}

void worldst::crush_square_contents(int16_t x, int16_t y, int16_t z, int32_t cause) {
    // A death may change the active list; walk a copy and rely on the dead flag.
    const std::vector<unitst *> walk = active_units;
    for (unitst *unit : walk) {
        if (!unit || (unit->flags1 & (crush_unit_dead | crush_unit_skip)) != 0 || !unit->is_at_square(x, y, z))
            continue;
        if ((unit->flags3 & crush_unit_flag3_haul_only) != 0) {
            unit->drop_hauled_items();
            continue;
        }
        if ((unit->flags1 & crush_unit_projectile) != 0) {
            if (liquid_services_hooks.release_from_projectiles)
                liquid_services_hooks.release_from_projectiles(*unit);
            unit->flags1 &= ~crush_unit_projectile;
        }
        unit->flags1 |= crush_unit_dead;
        crush_unit_dies(*unit, cause);
    }

    local_blockst *block = map_block_at_tile(x, y, z);
    if (!block || (block->occupancy[map_tile_index(x, y)] & crush_occupancy_items) == 0)
        return;
    // The block's items, newest first; the list may change under the walk.
    std::vector<int32_t> ids = block->item_ids;
    std::sort(ids.begin(), ids.end(), std::greater<>());
    for (int32_t id : ids) {
        itemst *item = binsearch_item_by_id(items, id);
        if (!item || (item->flags & crush_item_on_ground) == 0 || item->x != x || item->y != y || item->z != z)
            continue;
        item_detach_from_holders(*item, 1);
        item->remove_from_world_lists();
        item->flags |= crush_item_enclosed;
        if (liquid_services_hooks.item_add_to_world_lists)
            liquid_services_hooks.item_add_to_world_lists(*item, 1);
    }
}

bool worldst::column_in_water_or_ice_biome(int16_t x, int16_t y) const {
    const int16_t h = get_column_height(x, y);
    if (h == -30000)
        return false;
    int16_t square_x = 0, square_y = 0;
    get_tile_region_coords(square_x, square_y, x, y, h);
    const int32_t biome = world_get_square_biome(square_x, square_y);
    if (biome == 1 || biome == 2 || (biome >= 36 && biome <= 41))
        return true;
    if (biome >= 27 && biome <= 29)
        return h + loaded_map.map_origin[2] < 99;
    return false;
}
