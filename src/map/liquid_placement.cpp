#include "map/liquid_placement.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "core/item_type_queries.h"
#include "core/random.h"
#include "core/sorted_vector.h"
#include "core/text_context.h"
#include "history/historical_figure.h"
#include "items/item.h"
#include "map/block_events.h"
#include "map/engraving_deface.h"
#include "map/liquid_services.h"
#include "map/map_allocate.h"
#include "map/map_block.h"
#include "map/map_connectivity.h"
#include "map/map_life_cycle.h"
#include "map/map_object.h"
#include "map/square_crush.h"
#include "map/square_placement.h"
#include "map/square_update.h"
#include "map/tile_lookups.h"
#include "map/tile_tests.h"
#include "map/tile_values.h"
#include "map/vermin_group.h"
#include "platform/screen_stack.h"
#include "raws/inorganic_raw.h"
#include "units/unit.h"
#include "world/world.h"
#include "world/world_lookups.h"

namespace {

constexpr uint32_t liquid_occupancy_items = 0x20;
constexpr uint32_t liquid_item_on_ground = 0x1;
constexpr int32_t liquid_caste_fireimmune = 22;
constexpr int32_t liquid_caste_fireimmune_super = 23;

int16_t liquid_random_ash_floor() {
    return static_cast<int16_t>(238 + random_next() % 2147483647u / 715827883u);
}

// The block's item ids, newest first: the items of one tile are walked in that order.
std::vector<int32_t> liquid_block_item_ids(const local_blockst &b) {
    std::vector<int32_t> ids = b.item_ids;
    std::sort(ids.begin(), ids.end(), std::greater<>());
    return ids;
}

itemst *liquid_item_on_tile(int32_t id, int16_t x, int16_t y, int16_t z) {
    itemst *item = binsearch_item_by_id(world.items, id);
    if (!item || (item->flags & liquid_item_on_ground) == 0 || item->x != x || item->y != y || item->z != z)
        return nullptr;
    return item;
}

template <class T> void liquid_delete_objects_at(map_object_list<T> &list, int16_t x, int16_t y, int16_t z) {
    for (size_t i = list.records.size(); i-- > 0;) {
        const T &r = *list.records[i];
        if (r.x == x && r.y == y && r.z == z)
            list.records.erase(list.records.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

bool liquid_magma_at(int32_t x, int32_t y, int32_t z) {
    const local_blockst *b = map_block_at_tile(x, y, z);
    if (!b)
        return false;
    const uint32_t d = b->designation[map_tile_index(x, y)];
    return (d & designation_magma) != 0 && (d & designation_liquid_depth) != 0;
}

// The tiles whose magma raises this tile's target: the 3 x 3 around it on its
// level and the tiles straight above and below.
bool liquid_magma_beside(int16_t x, int16_t y, int16_t z) {
    for (int32_t dx = -1; dx <= 1; ++dx)
        for (int32_t dy = -1; dy <= 1; ++dy)
            if ((dx || dy) && liquid_magma_at(x + dx, y + dy, z))
                return true;
    return liquid_magma_at(x, y, z - 1) || liquid_magma_at(x, y, z + 1);
}

void liquid_raise_near_magma(local_blockst &source, int32_t x, int32_t y, int32_t z, bool also_current) {
    local_blockst *b = map_block_at_tile(x, y, z);
    if (!b)
        return;
    const int32_t k = map_tile_index(x, y);
    if (b->temperature_target[k] < tile_temperature_near_magma) {
        b->temperature_target[k] = tile_temperature_near_magma;
        if (also_current)
            b->temperature[k] = tile_temperature_near_magma;
    }
    if (b != &source && !also_current) {
        b->flags |= block_flag_update_temperature;
        mark_level_temperature_dirty(z);
    }
}

} // namespace

uint16_t liquid_resting_temperature_target(const local_blockst &b, int16_t x, int16_t y) {
    const int32_t k = map_tile_index(x, y);
    if ((b.designation[k] & designation_subterranean) != 0) {
        const bool soil = inorganic_raws_has_flag(world.raws.inorganics, local_blockst_layer_material_at(b, x, y),
                                                  inorganic_flag_soil_any);
        return soil && local_blockst_biome_at(b, x, y) == 1 ? 9990 : 10015;
    }
    const int16_t mx = static_cast<int16_t>(b.x + (x & 15)), my = static_cast<int16_t>(b.y + (y & 15));
    const int32_t t = liquid_services_hooks.region_temperature ? liquid_services_hooks.region_temperature(mx, my, b.z)
                                                               : 20;
    return static_cast<uint16_t>(std::clamp(world_to_tile_temperature(t), 0, 65535));
}

bool liquid_magma_burns_item(const itemst &item) {
    const auto &hooks = liquid_services_hooks;
    const int16_t type = item.get_type();
    switch (type) {
    case 23: // CORPSE
    case 45: // CORPSEPIECE
    {
        int16_t race = -1, caste = -1;
        int32_t unit_id = -1;
        if (hooks.item_corpse_info)
            hooks.item_corpse_info(item, race, caste, unit_id);
        if (unit_id != -1)
            if (const unitst *unit = world.units.find(unit_id))
                return (hooks.unit_fire_immunity ? hooks.unit_fire_immunity(*unit) : 0) == 0;
        return !caste_has_flag(world.raws.creatures, race, caste, liquid_caste_fireimmune_super) &&
               !caste_has_flag(world.raws.creatures, race, caste, liquid_caste_fireimmune);
    }
    case 46: // REMAINS
    case 48: // FISH
    case 49: // FISH_RAW
    case 50: // VERMIN
    case 51: // PET
    case 87: // EGG
        return !caste_has_flag(world.raws.creatures, item.get_material_type(),
                               static_cast<int16_t>(item.get_material_index()), liquid_caste_fireimmune);
    case 64: // SIEGEAMMO
    case 71: // FOOD
        return true;
    default:
        break;
    }
    if (!item_type_uses_plain_material(type))
        return false;
    const int16_t t = item.get_material_type();
    const int32_t index = item.get_material_index();
    const auto safe = [&](int16_t mt, int32_t mi) {
        return hooks.material_temperature_safe && hooks.material_temperature_safe(mt, mi, tile_temperature_magma);
    };
    if ((t >= 19 && t <= 218) || (t >= 419 && t <= 618))
        return !safe(t, index);
    if (t >= 219 && t <= 418) {
        const historical_figurest *figure = find_histfig_by_id(index);
        return figure && !safe(static_cast<int16_t>(t - 200), figure->race);
    }
    return (t >= 1 && t <= 6) || (t >= 11 && t <= 13) || (t >= 15 && t <= 18);
}

void liquid_notice_impassable(int16_t x, int16_t y, int16_t z) {
    if (world.connectivity_dirty || world.is_walkable_tile_at(x, y, z))
        return;
    const local_blockst *b = map_block_at_tile(x, y, z);
    if (!b || b->walkable_group[map_tile_index(x, y)] == 0)
        return;
    // The square leaves its group; the cube around it regroups, splitting what it held together.
    map_set_walkable_group(x, y, z, 0);
    map_connectivity_update_around(x, y, z);
}

void liquid_notice_walkable(int16_t x, int16_t y, int16_t z) {
    if (!world.connectivity_dirty && world.is_walkable_tile_at(x, y, z))
        map_connectivity_update(x, y, z, false);
}

void worldst::tile_cool_down(int16_t x, int16_t y, int16_t z) {
    local_blockst *b = map_block_at_tile(x, y, z);
    if (!b)
        return;
    const int32_t k = map_tile_index(x, y);
    if (b->temperature_target[k] != tile_temperature_near_magma || liquid_magma_beside(x, y, z))
        return;
    b->temperature_target[k] = liquid_resting_temperature_target(*b, x, y);
    b->flags |= block_flag_update_temperature;
    mark_level_temperature_dirty(z);
}

void local_blockst::set_tile_liquid(int16_t x, int16_t y, uint8_t depth, uint32_t kind) {
    const int32_t k = map_tile_index(x, y);
    const int16_t mx = static_cast<int16_t>(this->x + (x & 15)), my = static_cast<int16_t>(this->y + (y & 15));
    const int16_t mz = z;
    const uint32_t n = depth & designation_liquid_depth;
    const uint32_t old_depth = designation[k] & designation_liquid_depth;
    const uint32_t old_magma = designation[k] & designation_magma;
    kind &= designation_magma;
    designation[k] = (designation[k] & ~(designation_liquid_depth | designation_magma)) | n | kind;

    const auto set_deep = [&] {
        if ((designation[k] & designation_deep_liquid) == 0) {
            designation[k] |= designation_deep_liquid;
            liquid_notice_impassable(mx, my, mz);
        }
    };
    const auto clear_deep = [&] {
        if ((designation[k] & designation_deep_liquid) != 0) {
            designation[k] &= ~designation_deep_liquid;
            liquid_notice_walkable(mx, my, mz);
        }
    };

    bool magma_placed = false;
    if (kind != 0) {
        if (old_depth == 0 && n >= 1)
            magma_arrives(x, y);
        if (n >= 1) {
            set_deep();
            magma_placed = true;
        } else {
            clear_deep();
        }
    } else {
        if (old_depth == 0 && n >= 1) {
            water_arrives(x, y);
            flags |= block_flag_update_temperature;
            mark_level_temperature_dirty(mz);
        }
        if (n >= 4)
            set_deep();
        else if (n <= 2)
            clear_deep();
    }

    if ((designation[k] & designation_pressure) != 0 && (n < 7 || kind != old_magma))
        liquid_pressure_clear(*this, x, y);
    world.wake_liquids_at(mx, my, mz);

    if (magma_placed) {
        magma_heat_around(x, y, false);
    } else if (old_magma != 0 && old_depth >= 1) {
        temperature_target[k] = liquid_resting_temperature_target(*this, x, y);
        flags |= block_flag_update_temperature;
        mark_level_temperature_dirty(mz);
        world.tile_cool_down(static_cast<int16_t>(mx - 1), my, mz);
        world.tile_cool_down(static_cast<int16_t>(mx + 1), my, mz);
        world.tile_cool_down(mx, static_cast<int16_t>(my - 1), mz);
        world.tile_cool_down(mx, static_cast<int16_t>(my + 1), mz);
        world.tile_cool_down(mx, my, static_cast<int16_t>(mz - 1));
        world.tile_cool_down(mx, my, static_cast<int16_t>(mz + 1));
    }

    if (kind != 0 && old_magma == 0 && n >= 1 && old_depth >= 2)
        liquid_to_stone(x, y);
}

void local_blockst::water_arrives(int16_t x, int16_t y) {
    const int32_t k = map_tile_index(x, y);
    const int16_t mx = static_cast<int16_t>(this->x + (x & 15)), my = static_cast<int16_t>(this->y + (y & 15));
    const int16_t t = tiletype[k];
    if (t == 67 || t == 70) {
        tiletype[k] = liquid_random_ash_floor();
        liquid_delete_objects_at(world.map_objects.campfires, mx, my, z);
        liquid_delete_objects_at(world.map_objects.fires, mx, my, z);
    } else if (t >= 71 && t <= 76) {
        dig_square(mx, my, z, dig_kind_remove_floor, 0, tile_materialst{});
        if (tiletype_is_natural_floor(tiletype[k]))
            tiletype[k] = liquid_random_ash_floor();
        liquid_delete_objects_at(world.map_objects.fires, mx, my, z);
    }
    if (map_block_has_material_spatter_at(*this, x, y))
        settle_spatter_at(mx, my, z);
    remove_vermin_colony(mx, my, z);
    if ((occupancy[k] & liquid_occupancy_items) != 0)
        for (int32_t id : liquid_block_item_ids(*this)) {
            itemst *item = liquid_item_on_tile(id, mx, my, z);
            if (!item)
                continue;
            const int16_t type = item->get_type();
            const bool destroyed = (type == 56 && (item->flags & 0x200) != 0) || type == 68 || type == 69 || type == 72;
            if (destroyed) {
                map_life_cycle_destroy_item(*item, true, -30000, -30000, -30000, true);
            } else if (liquid_services_hooks.item_add_contaminant) {
                liquid_services_hooks.item_add_contaminant(*item, 6, -1, 1, temperature[k]);
            }
        }
    if (tiletype_has_floor(tiletype[k]))
        map_block_add_material_spatter(*this, x, y, 12, -1, 0, 25, false);
}

void local_blockst::magma_arrives(int16_t x, int16_t y) {
    const int32_t k = map_tile_index(x, y);
    const int16_t mx = static_cast<int16_t>(this->x + (x & 15)), my = static_cast<int16_t>(this->y + (y & 15));
    map_block_clear_spatter_at(*this, x, y);
    occupancy[k] &= ~0x80u;
    remove_vermin_colony(mx, my, z);
    occupancy[k] &= ~(0x100u | 0x200u | 0x400u | 0x800u | 0x1000u);
    if ((occupancy[k] & 7) != 0 && liquid_services_hooks.heat_buildings_at)
        liquid_services_hooks.heat_buildings_at(mx, my, z);
    if ((occupancy[k] & liquid_occupancy_items) != 0)
        for (int32_t id : liquid_block_item_ids(*this)) {
            itemst *item = liquid_item_on_tile(id, mx, my, z);
            if (item && liquid_magma_burns_item(*item) && liquid_services_hooks.item_burn)
                liquid_services_hooks.item_burn(*item, tile_temperature_magma);
        }
    if (tiletype_has_floor(tiletype[k])) {
        engraving_defacest how;
        how.announcement_type = announcement_magma_defaces_engraving;
        how.message_prefix = (designation[k] & designation_subterranean) != 0 ? "The impertinent magma has defaced a "
                                                                                : "The impertinent lava has defaced a ";
        how.lost_cause = engraving_lost_cause_magma;
        how.artist_unit_feels = [](const unitst &u) {
            return (u.flags1 & 0x502) != 2 && (u.flags2 & 0x1000) == 0 && u.has_emotions();
        };
        engraving_deface_at(mx, my, z, how);
    }
    const int16_t t = tiletype[k];
    if ((t == 34 || t == 389) && liquid_services_hooks.delete_jobs_at)
        liquid_services_hooks.delete_jobs_at(10, mx, my, z);
    if (t == 34 || t == 389 || t == 227 || t == 388 || (t >= 344 && t <= 347) || (t >= 383 && t <= 386) ||
        (t >= 390 && t <= 397))
        tiletype[k] = liquid_random_ash_floor();
    if (game_mode == 0) {
        designation[k] &= ~(0x10u | 0x20u | 0x40u | 0x80u | 0x100u);
        occupancy[k] &= ~0x3C0000u;
    }
}

void local_blockst::magma_heat_around(int16_t x, int16_t y, bool also_current) {
    const int32_t k = map_tile_index(x, y);
    const int32_t mx = this->x + (x & 15), my = this->y + (y & 15);
    temperature[k] = tile_temperature_magma;
    temperature_target[k] = tile_temperature_magma;
    flags |= block_flag_update_temperature;
    mark_level_temperature_dirty(z);
    for (int32_t dx = -1; dx <= 1; ++dx)
        for (int32_t dy = -1; dy <= 1; ++dy)
            liquid_raise_near_magma(*this, mx + dx, my + dy, z, also_current);
    liquid_raise_near_magma(*this, mx, my, z - 1, also_current);
    liquid_raise_near_magma(*this, mx, my, z + 1, also_current);
}

void local_blockst::liquid_to_stone(int16_t x, int16_t y) {
    const int32_t k = map_tile_index(x, y);
    const int16_t mx = static_cast<int16_t>(this->x + (x & 15)), my = static_cast<int16_t>(this->y + (y & 15));
    const int16_t mz = z, above = static_cast<int16_t>(z + 1);
    if (above < loaded_map.map_size[2] && !map_block_exists(mx, my, above))
        world.ensure_block_at(mx, my, above);
    set_tile_liquid(x, y, 0, 0);
    if (tiletype[k] == 260)
        return;
    tiletype[k] = 327;
    liquid_notice_impassable(mx, my, mz);
    world.update_column(mx, my);
    map_block_clear_spatter_at(*this, x, y);
    occupancy[k] &= ~0x80u;
    if (liquid_services_hooks.clear_flows_at)
        liquid_services_hooks.clear_flows_at(*this, x, y);
    if (game_mode == 0) {
        designation[k] &= ~(0x20u | 0x80u);
        occupancy[k] &= ~0x3C0000u;
    }
    if (liquid_services_hooks.delete_jobs_at)
        for (int16_t job_type : {int16_t{2}, int16_t{10}, int16_t{227}})
            liquid_services_hooks.delete_jobs_at(job_type, mx, my, mz);
    world.crush_square_contents(mx, my, mz,
                                (designation[k] & designation_subterranean) != 0 ? death_cause_magma_stone
                                                                                 : death_cause_lava_stone);
    world.add_mist_at(mx, my, mz, 100, 1);
    const int16_t t = get_tiletype_at(mx, my, above);
    if (map_block_exists(mx, my, above) && (t == 32 || t == 1)) {
        const int16_t r = static_cast<int16_t>((random_next() % 2147483647u) >> 29);
        set_tiletype_preserving_ice(mx, my, above, static_cast<int16_t>(336 + r));
        liquid_notice_walkable(mx, my, above);
        world.add_mist_at(mx, my, above, 100, 1);
    }
    world.refresh_bridges_near(mx, my, mz);
}

void set_tile_liquid_at(int16_t x, int16_t y, int16_t z, uint8_t depth, bool magma) {
    if (local_blockst *b = map_block_at_tile(x, y, z))
        b->set_tile_liquid(static_cast<int16_t>(x & 15), static_cast<int16_t>(y & 15), depth,
                           magma ? designation_magma : 0);
}
