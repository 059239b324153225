#include "map/tile_temperature.h"

#include <vector>

#include "buildings/building.h"
#include "buildings/building_handler.h"
#include "core/announcements.h"
#include "core/natural_floor.h"
#include "items/item.h"
#include "map/block_events.h"
#include "map/cave_in.h"
#include "map/cave_in_standins.h"
#include "map/square_support.h"
#include "map/engraving_deface.h"
#include "map/map_block.h"
#include "map/map_connectivity.h"
#include "map/map_object.h"
#include "map/square_placement.h"
#include "map/tile_lookups.h"
#include "map/tile_tests.h"
#include "map/vermin_group.h"
#include "platform/screen_stack.h"
#include "world/world.h"
#include "map/map_life_cycle.h"

namespace {

constexpr uint32_t ice_occupancy_clear = 0x1f00 | 0x80;

bool ice_in(int16_t t, int16_t lo, int16_t hi) {
    return t >= lo && t <= hi;
}

bool ice_solid(int16_t t) {
    return t == 83 || ice_in(t, 356, 360) || ice_in(t, 446, 464);
}

int16_t ice_tile_at(int16_t x, int16_t y, int16_t z) {
    const local_blockst *b = map_block_at_tile(x, y, z);
    return b ? b->tiletype[map_tile_index(x, y)] : int16_t{0};
}

void ice_set_tile_at(int16_t x, int16_t y, int16_t z, int16_t t) {
    if (local_blockst *b = map_block_at_tile(x, y, z))
        b->tiletype[map_tile_index(x, y)] = t;
}

void ice_mark_block(local_blockst *b) {
    if (b == nullptr)
        return;
    b->flags |= block_flag_update_temperature;
    if (world.level_flags && b->z >= 0 && b->z < loaded_map.map_size[2])
        world.level_flags[static_cast<size_t>(b->z)] |= 5;
}

void ice_walkability_changed(bool before, int16_t x, int16_t y, int16_t z) {
    const bool now = world.is_walkable_tile_at(x, y, z);
    if (before == now)
        return;
    if (!now)
        map_connectivity_note_removed(x, y, z);
    else if (!world.connectivity_dirty)
        map_connectivity_update(x, y, z, false);
}

} // namespace

bool tiletype_takes_ice_floor(int16_t t) {
    if (tiletype_is_rock_floor(t) || ice_in(t, 401, 412) || ice_in(t, 442, 445) || tiletype_is_open_space(t) ||
        tiletype_is_down_stair(t))
        return true;
    return ice_in(t, 43, 47) || t == 257 || ice_in(t, 344, 355) || t == 377 || ice_in(t, 383, 386) ||
           ice_in(t, 390, 397) || t == 489 || ice_in(t, 515, 604);
}

void local_blockst_freeze_tile(local_blockst &block, int16_t x, int16_t y) {
    const int32_t k = map_tile_index(x, y);
    const int16_t mx = static_cast<int16_t>(block.x + (x & 15)), my = static_cast<int16_t>(block.y + (y & 15));
    const int16_t mz = block.z;
    const uint32_t d = block.designation[k];
    const int32_t depth = static_cast<int32_t>(d & designation_liquid_depth);
    if ((d & designation_magma) || depth == 0)
        return;
    if (mz + loaded_map.map_origin[2] <= 99) {
        const int32_t biome = local_blockst_biome_at(block, x, y);
        if (biome == 27 || biome == 28 || biome == 29)
            return;
    }
    const bool walkable_before = local_blockst_is_walkable_tile(block, x, y);
    const int16_t t = block.tiletype[k];
    if (depth < 4 && tiletype_takes_ice_floor(t)) {
        map_block_set_frozen_tile(block, x, y, static_cast<int16_t>(253 + depth));
    } else if (t != 360) {
        if (mz + 1 < loaded_map.map_size[2])
            world.ensure_block_at(mx, my, static_cast<int16_t>(mz + 1));
        map_block_set_frozen_tile(block, x, y, 360);
        crush_square_contents(mx, my, mz, 30);
        world.update_column_sky_exposure(mx, my, true);
        map_block_clear_spatter_at(block, x, y);
        block.occupancy[k] &= ~ice_occupancy_clear;
        remove_vermin_colony(mx, my, mz);
    }
    const int16_t uz = static_cast<int16_t>(mz + 1);
    const int16_t now = block.tiletype[k];
    if (ice_tile_at(mx, my, uz) == 1 && !tiletype_is_ramp(now))
        ice_set_tile_at(mx, my, uz, 32);
    if (ice_solid(now) && ice_tile_at(mx, my, uz) == 32) {
        const bool above_before = world.is_walkable_tile_at(mx, my, uz);
        world.freeze_square_at(mx, my, uz, 258);
        ice_walkability_changed(above_before, mx, my, uz);
    }
    set_tile_liquid_at(mx, my, mz, 0, false);
    ice_walkability_changed(walkable_before, mx, my, mz);
    world.refresh_bridges_near(mx, my, mz);
    world.update_column(mx, my);
}

void local_blockst_melt_tile(local_blockst &block, int16_t x, int16_t y, block_square_event_frozen_liquidst &event) {
    const int32_t k = map_tile_index(x, y);
    const size_t ks = static_cast<size_t>(k);
    const int16_t mx = static_cast<int16_t>(block.x + (x & 15)), my = static_cast<int16_t>(block.y + (y & 15));
    const int16_t mz = block.z;
    const bool walkable_before = local_blockst_is_walkable_tile(block, x, y);
    // Blocks may be made below; this block and the event stay where they are.
    for (int32_t dx = -1; dx <= 1; ++dx)
        for (int32_t dy = -1; dy <= 1; ++dy) {
            const int32_t nx = mx + dx, ny = my + dy;
            if ((dx || dy) && nx >= 0 && ny >= 0 && nx < loaded_map.map_size[0] && ny < loaded_map.map_size[1])
                world.ensure_block_at(static_cast<int16_t>(nx), static_cast<int16_t>(ny), mz);
        }
    const int16_t under = event.tiles[ks];
    if (mz > 0 && (under == 1 || under == 32 || under == 35 || under == 42))
        world.ensure_block_at(mx, my, static_cast<int16_t>(mz - 1));

    const int16_t ice = block.tiletype[k];
    const bool melts = !ice_solid(ice_tile_at(mx, my, static_cast<int16_t>(mz - 1)));
    int32_t depth = 7;
    if (ice == 47 || ice == 255 || ice_in(ice, 575, 589))
        depth = melts ? 2 : 0;
    else if (ice == 254)
        depth = melts ? 1 : 0;
    else if (ice == 256)
        depth = melts ? 3 : 0;
    else if (ice == 258)
        depth = 0;
    const bool magma = event.liquid_type[ks] == 1;
    local_blockst *above = map_block_at_tile(mx, my, static_cast<int16_t>(mz + 1));

    if (melts) {
        block.tiletype[k] = under;
        event.tiles[ks] = 0;
        ice_mark_block(&block);
        ice_mark_block(above);
        const uint32_t d = block.designation[k];
        const int32_t held = static_cast<int32_t>(d & designation_liquid_depth);
        if (!magma && (d & designation_magma) && held >= 1) {
            if (add_mist_seam)
                add_mist_seam(mx, my, mz, 100, 1);
            if (depth >= held) {
                block.tiletype[k] = random_rock_floor_b();
                set_tile_liquid_at(mx, my, mz, 0, false);
            }
            depth = 0;
        }
        const int16_t below = ice_tile_at(mx, my, static_cast<int16_t>(mz - 1));
        if (below == 491 || (tiletype_is_smooth(below) && tiletype_is_constructed(below))) {
            if (const map_constructionst *base = world.find_construction(mx, my, static_cast<int16_t>(mz - 1))) {
                const map_constructionst copy = *base;
                world.remove_construction(mx, my, mz);
                auto floor = std::make_unique<map_constructionst>();
                floor->x = mx;
                floor->y = my;
                floor->z = mz;
                floor->item_type = copy.item_type;
                floor->item_subtype = copy.item_subtype;
                floor->material_type = copy.material_type;
                floor->material_index = copy.material_index;
                floor->flags = 0x02;
                floor->replaced_tile = block.tiletype[k];
                position_list_insert(world.map_objects.constructions, std::move(floor));
                block.tiletype[k] = 489;
            }
        }
        world.update_column(mx, my);
        if ((block.occupancy[k] & 7) && tiletype_is_open_space(block.tiletype[k]) && world.buildings) {
            std::vector<buildingst *> doomed;
            const auto &all = world.buildings->all_buildings;
            for (size_t i = all.size(); i-- > 0;)
                if (all[i] && all[i]->z == mz && all[i]->occupies_tiles() && all[i]->covers_tile(mx, my, mz, false))
                    doomed.push_back(all[i].get());
            for (buildingst *b : doomed)
                building_remove_from_world(*b, 0, 0);
        }
    } else {
        if (!(ice_in(ice, 254, 256) || ice == 258)) {
            block.tiletype[k] = 258;
            ice_mark_block(&block);
            ice_mark_block(above);
            world.update_column(mx, my);
        }
        if (!magma && (block.designation[k] & designation_magma) && add_mist_seam)
            add_mist_seam(mx, my, mz, 100, 1);
    }

    const int16_t self = block.tiletype[k];
    if (above != nullptr) {
        int16_t &a = above->tiletype[k];
        if (a == 1 && !tiletype_is_ramp(self))
            a = 32;
        else if (a == 32 && tiletype_is_ramp(self))
            a = 1;
    }
    const bool ramp_below = tiletype_is_ramp(ice_tile_at(mx, my, static_cast<int16_t>(mz - 1)));
    if (self == 1 && !ramp_below)
        block.tiletype[k] = 32;
    else if (self == 32 && ramp_below)
        block.tiletype[k] = 1;

    if (depth > 0)
        set_tile_liquid_at(mx, my, mz, static_cast<uint8_t>(depth), magma);

    if (ice_in(ice, 43, 47) || ice == 489 || tiletype_is_smooth(ice)) {
        engraving_defacest how;
        how.announcement_type = static_cast<int16_t>(announcement_type::ENGRAVING_MELTS);
        how.message_prefix = "A ";
        how.message_suffix = " sculpture has melted!";
        how.lost_cause = engraving_lost_cause_melting;
        engraving_deface_at(mx, my, mz, how);
    }

    std::vector<int32_t> ids;
    map_block_item_ids_descending(mx, my, mz, ids);
    for (int32_t id : ids) {
        itemst *item = world.items.find(id);
        if (item != nullptr && (item->flags & 0x800) && item->x == mx && item->y == my && item->z == mz &&
            item_release_from_ice_seam)
            item_release_from_ice_seam(*item, mx, my, mz);
    }
    map_life_cycle_resettle_items(mx, my, mz);
    ice_walkability_changed(walkable_before, mx, my, mz);
    if (local_blockst_borders_hidden(block, x, y) && reveal_flood_seam)
        reveal_flood_seam(mx, my, mz);
    world.request_machine_check_near(mx, my, mz);
    world.refresh_bridges_near(mx, my, mz);
    local_blockst_check_dig_designation(block, x, y, false);
}
