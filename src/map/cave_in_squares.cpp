#include "map/cave_in.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "buildings/building.h"
#include "buildings/building_handler.h"
#include "core/announcements.h"
#include "core/natural_floor.h"
#include "core/random.h"
#include "items/item.h"
#include "map/block_events.h"
#include "map/cave_in_standins.h"
#include "map/square_support.h"
#include "map/engraving_deface.h"
#include "map/map_block.h"
#include "map/map_object.h"
#include "map/map_records_standin.h"
#include "map/square_contents_throw.h"
#include "map/square_placement.h"
#include "map/tile_class.h"
#include "map/tile_lookups.h"
#include "map/tile_values.h"
#include "map/tiletype_shapes.h"
#include "platform/screen_stack.h"
#include "raws/inorganic_raw.h"
#include "units/unit.h"
#include "world/world.h"

#include "map/cave_in_detail.h"
#include "map/vermin_group.h"
#include "map/map_life_cycle.h"

namespace {

constexpr uint32_t cave_job_designation = 0x1f0;
constexpr uint32_t cave_occupancy_clear = 0x1f00; // bits 0x100 to 0x1000
constexpr uint32_t cave_occupancy_spatter_mark = 0x80;
constexpr uint32_t cave_occupancy_units = 0x18;
constexpr uint32_t cave_occupancy_jobs = 0x3c0000; // bits 18-21
constexpr uint32_t cave_liquid_state = designation_liquid_depth | designation_magma | 0x4000000;
constexpr uint32_t cave_unit_gone = 0x2010002; // dead or inactive

int16_t cave_tiletype(int16_t x, int16_t y, int16_t z) {
    const local_blockst *b = map_block_at_tile(x, y, z);
    return b ? b->tiletype[map_tile_index(x, y)] : int16_t{0};
}

bool cave_square_is_solid_ice(int16_t t) {
    return t == 83 || (t >= 356 && t <= 360) || (t >= 446 && t <= 464);
}

bool cave_layer_is_soil(int16_t x, int16_t y, int16_t z) {
    const int32_t index = get_tile_layer_material(x, y, z);
    const auto &inorganics = world.raws.inorganics;
    if (index < 0 || static_cast<size_t>(index) >= inorganics.size() || !inorganics[static_cast<size_t>(index)])
        return false;
    return flagarray_is_set(inorganics[static_cast<size_t>(index)]->flags, inorganic_flag_soil_any);
}

int16_t cave_natural_floor(int16_t x, int16_t y, int16_t z) {
    return cave_layer_is_soil(x, y, z) ? random_soil_floor_tile() : random_tile_type_pick();
}

// Spatter, the spatter mark, the vermin colony and the job bits of a square.

block_square_event_frozen_liquidst &cave_frozen_event(local_blockst &b) {
    if (block_square_event_frozen_liquidst *ice = map_block_find_frozen_liquid(b))
        return *ice;
    b.block_events.push_back(block_square_event_create(block_event_frozen_liquid));
    return static_cast<block_square_event_frozen_liquidst &>(*b.block_events.back());
}

// Items that crushing leaves alone: type 3, stone of type 4, corpses (23) and flag 0x40000.
bool cave_item_survives_crush(const itemst &item) {
    const int16_t type = item.get_type();
    return type == 3 || (type == 4 && item.get_material_type() == 0) || type == 23 || (item.flags & 0x40000);
}

void cave_destroy_items_on_square(int16_t x, int16_t y, int16_t z, bool spare_some) {
    std::vector<int32_t> ids;
    map_block_item_ids_descending(x, y, z, ids);
    for (int32_t id : ids) {
        itemst *item = world.items.find(id);
        if (item == nullptr || !(item->flags & 0x1) || item->x != x || item->y != y || item->z != z)
            continue;
        if (spare_some && cave_item_survives_crush(*item))
            continue;
        map_life_cycle_destroy_item(*item, true, -30000, -30000, -30000, true);
    }
}

// Units carried through the square by a projectile come down dead there.
void cave_end_unit_projectiles_at(int16_t x, int16_t y, int16_t z, int32_t cause, int32_t flag) {
    auto &list = world.projectiles;
    std::vector<unitst *> fallen;
    for (size_t i = list.size(); i-- > 0;) {
        auto *p = dynamic_cast<proj_unitst *>(list[i].get());
        if (p == nullptr || p->unit == nullptr || p->flight.cur_x != x || p->flight.cur_y != y || p->flight.cur_z != z)
            continue;
        unitst *u = p->unit;
        u->flags1 &= ~0x10000u;
        u->pos_x = x;
        u->pos_y = y;
        u->pos_z = z;
        u->clear_path();
        fallen.push_back(u);
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
    }
    for (unitst *u : fallen) {
        u->fall_prone();
        map_life_cycle_kill_unit(*u, static_cast<uint8_t>(flag), static_cast<int16_t>(cause), 0);
    }
}

bool cave_debris_solid(int16_t t) {
    return tiletype_is_pillar(t) || t == 491 || (t >= 79 && t <= 83) || tiletype_is_plain_wall(t) ||
           tiletype_is_rough_wall(t) || tiletype_is_rough_wall_variant(t) || (t >= 357 && t <= 359) ||
           tiletype_is_fortification(t) || tiletype_is_smooth(t) || t == 259 || t == 261 || t == 262;
}

// Stand-in: the material lookup by tile replaces the layer material used for
// the dust of a square.
void cave_dust_at(int16_t x, int16_t y, int16_t z) {
    const int32_t extra = static_cast<int32_t>(random_next() % 2147483647u / (2147483647u / 50u + 1u));
    if (flowst *f =
            world.add_material_dust_at(0, get_tile_layer_material(x, y, z), x, y, z, static_cast<int16_t>(50 + extra)))
        f->flags |= 0x02;
}

int16_t cave_random_density() {
    return static_cast<int16_t>(50 + static_cast<int32_t>(random_next() % 2147483647u / (2147483647u / 50u + 1u)));
}

} // namespace

namespace cave_in_detail {

local_columnst *column_at(int32_t cx, int32_t cy) {
    if (cx < 0 || cy < 0)
        return nullptr;
    return loaded_map.column_at(cx, cy);
}

void clear_square_marks(int16_t x, int16_t y, int16_t z) {
    local_blockst *b = map_block_at_tile(x, y, z);
    if (b == nullptr)
        return;
    map_block_clear_spatter_at(*b, x, y);
    b->occupancy[map_tile_index(x, y)] &= ~(cave_occupancy_spatter_mark | cave_occupancy_clear);
    remove_vermin_colony(x, y, z);
}

void mark_temperature(local_blockst *b) {
    if (b == nullptr)
        return;
    b->flags |= block_flag_update_temperature;
    if (world.level_flags && b->z >= 0 && b->z < loaded_map.map_size[2])
        world.level_flags[static_cast<size_t>(b->z)] |= 5;
}

// Every building on level z that occupies tiles and covers the square (and,
// with skip_type >= 0, is not of that type) leaves the world, last first.
void remove_buildings_at(int16_t x, int16_t y, int16_t z, int32_t skip_type) {
    if (!world.buildings)
        return;
    std::vector<buildingst *> doomed;
    const auto &all = world.buildings->all_buildings;
    for (size_t i = all.size(); i-- > 0;) {
        buildingst *b = all[i].get();
        if (b == nullptr || b->z != z || (skip_type >= 0 && b->get_type() == skip_type) || !b->occupies_tiles())
            continue;
        if (b->covers_tile(x, y, z, false))
            doomed.push_back(b);
    }
    // Removal may reorder the list; each building goes once.
    for (buildingst *b : doomed)
        building_remove_from_world(*b, 0, 1);
}

} // namespace cave_in_detail

void map_block_item_ids_descending(int16_t x, int16_t y, int16_t z, std::vector<int32_t> &out) {
    out.clear();
    const local_blockst *b = map_block_at_tile(x, y, z);
    if (b == nullptr)
        return;
    out = b->item_ids;
    std::sort(out.begin(), out.end(), [](int32_t a, int32_t c) { return a > c; });
}

// ---- per-square operations

void crush_square(int16_t x, int16_t y, int16_t z) {
    local_blockst *b = map_block_at_tile(x, y, z);
    if (b == nullptr)
        return;
    const int32_t k = map_tile_index(x, y);
    if (b->occupancy[k] & 7)
        cave_in_detail::remove_buildings_at(x, y, z, -1);
    cave_destroy_items_on_square(x, y, z, true);
    if (b->occupancy[k] & cave_occupancy_units) {
        // Deaths may change the active list: decide first, then act.
        std::vector<unitst *> haulers, victims;
        for (unitst *u : world.active_units) {
            if (u == nullptr || (u->flags1 & cave_unit_gone))
                continue;
            if (u->flags3 & unit_flag3_ghost)
                haulers.push_back(u);
            else if (u->is_at_square(x, y, z))
                victims.push_back(u);
        }
        for (unitst *u : haulers)
            u->drop_hauled_items();
        for (unitst *u : victims)
            map_life_cycle_kill_unit(*u, 0, 15, 0);
    }
}

void crush_under_bridge(int16_t x, int16_t y, int16_t z) {
    local_blockst *b = map_block_at_tile(x, y, z);
    if (b == nullptr)
        return;
    const int32_t k = map_tile_index(x, y);
    if (b->occupancy[k] & cave_occupancy_units) {
        std::vector<unitst *> haulers, victims;
        for (unitst *u : world.active_units) {
            if (u == nullptr || (u->flags1 & cave_unit_gone) || !u->is_at_square(x, y, z))
                continue;
            (u->flags3 & unit_flag3_ghost ? haulers : victims).push_back(u);
        }
        for (unitst *u : haulers)
            u->drop_hauled_items();
        for (unitst *u : victims)
            map_life_cycle_kill_unit(*u, 1, 16, 0);
    }
    if (square_flow_seam)
        square_flow_seam(x, y, z, -1, 0);
    set_tile_liquid_at(x, y, z, 0, false);
    b->designation[k] &= ~designation_magma;
    cave_end_unit_projectiles_at(x, y, z, 16, 1);
    cave_destroy_items_on_square(x, y, z, false);
}

void drop_tile(int16_t x, int16_t y, int16_t z) {
    const int16_t sz = static_cast<int16_t>(z + 1);
    local_blockst *src = map_block_at_tile(x, y, sz);
    local_blockst *dst = map_block_at_tile(x, y, z);
    if (src == nullptr || dst == nullptr)
        return;
    const int32_t k = map_tile_index(x, y);
    const uint32_t src_liquid = src->designation[k] & cave_liquid_state;
    const uint32_t dst_liquid = dst->designation[k] & cave_liquid_state;

    auto plant_to_floor = [&](local_blockst *b, int16_t level) {
        const int16_t t = b->tiletype[k];
        if (tiletype_is_tree_part(t) || t == 34 || t == 227 || t == 388 || t == 389)
            b->tiletype[k] = cave_natural_floor(x, y, level);
    };
    plant_to_floor(src, sz);
    plant_to_floor(dst, z);
    for (const int16_t level : {sz, z})
        if (world.find_construction(x, y, level) != nullptr) {
            remove_construction_at(x, y, level, x, y, level);
            cave_in_detail::clear_square_marks(x, y, level);
        }

    int16_t t = src->tiletype[k];
    if (tiletype_is_ramp(t) || tiletype_is_up_stair(t) || tiletype_is_down_stair(t) || tiletype_is_up_down_stair(t) ||
        tiletype_is_smooth_floor(t)) {
        if (tiletype_is_ice(t))
            t = 255;
        else if (tiletype_is_material_group_a(t))
            t = random_tile_type_pick();
        else if (tiletype_is_material_group_b(t))
            t = random_rock_floor_b();
        else if (tiletype_is_material_group_c(t))
            t = random_rock_floor_c();
        else
            t = cave_natural_floor(x, y, sz);
        src->tiletype[k] = t;
    }
    if (square_support_class(x, y, sz) == -1)
        return;

    // Ice moves with its tile; the destination's own covering comes off.
    int16_t carried_under = 0;
    uint8_t carried_liquid = 0;
    if (block_square_event_frozen_liquidst *ice = map_block_find_frozen_liquid(*src)) {
        carried_under = ice->tiles[static_cast<size_t>(k)];
        carried_liquid = ice->liquid_type[static_cast<size_t>(k)];
        ice->tiles[static_cast<size_t>(k)] = 0;
        ice->liquid_type[static_cast<size_t>(k)] = 0;
    }
    src->tiletype[k] = 32;
    int16_t dst_under = 0;
    if (block_square_event_frozen_liquidst *ice = map_block_find_frozen_liquid(*dst)) {
        dst_under = ice->tiles[static_cast<size_t>(k)];
        if (dst_under != 0) {
            dst->tiletype[k] = 32;
            ice->tiles[static_cast<size_t>(k)] = 0;
            ice->liquid_type[static_cast<size_t>(k)] = 0;
        }
    }
    auto absorbs = [](int16_t d) { return d == 35 || d == 259 || d == 260 || d == 262 || d == 263; };
    if (!absorbs(dst->tiletype[k]) && !absorbs(dst_under)) {
        dst->tiletype[k] = t;
        if (block_square_event_mineralst *vein = map_block_find_mineral_at(*src, x, y))
            map_block_add_mineral_tile(*dst, x, y, vein->inorganic_id, vein->flags);
        if (carried_under != 0) {
            block_square_event_frozen_liquidst &ice = cave_frozen_event(*dst);
            ice.tiles[static_cast<size_t>(k)] = carried_under;
            ice.liquid_type[static_cast<size_t>(k)] = carried_liquid;
        }
    }
    src->designation[k] = (src->designation[k] & ~cave_liquid_state) | src_liquid;
    dst->designation[k] = (dst->designation[k] & ~cave_liquid_state) | dst_liquid;
}

void debris_lands_at(int16_t x, int16_t y, int16_t z, bool not_ice) {
    local_blockst *b = map_block_at_tile(x, y, z);
    if (b == nullptr)
        return;
    const int32_t k = map_tile_index(x, y);
    const int16_t t = b->tiletype[k];
    const bool solid = cave_debris_solid(t);
    map_block_clear_spatter_at(*b, x, y);
    remove_vermin_colony(x, y, z);
    b->occupancy[k] &= ~cave_occupancy_spatter_mark;

    if (solid) {
        if (square_flow_seam)
            square_flow_seam(x, y, z, -1, 0);
        set_tile_liquid_at(x, y, z, 0, false);
        if (!tiletype_is_ice(t))
            for (int32_t dz = -1; dz <= 1; ++dz)
                for (int32_t dx = -1; dx <= 1; ++dx)
                    for (int32_t dy = -1; dy <= 1; ++dy) {
                        const int16_t nx = static_cast<int16_t>(x + dx), ny = static_cast<int16_t>(y + dy),
                                      nz = static_cast<int16_t>(z + dz);
                        if (map_block_at_tile(nx, ny, nz) != nullptr && square_support_class(nx, ny, nz) != 0)
                            cave_dust_at(nx, ny, nz);
                    }
        crush_square_contents(x, y, z, 15);
        cave_end_unit_projectiles_at(x, y, z, 15, 0);
    } else {
        const uint32_t d = b->designation[k];
        if ((d & designation_liquid_depth) && !(d & designation_magma)) {
            if (square_flow_seam)
                square_flow_seam(x, y, z, 1, cave_random_density());
        } else if (d & designation_liquid_depth) {
            if (square_flow_seam)
                square_flow_seam(x, y, z, 4, cave_random_density());
        } else if (not_ice) {
            cave_dust_at(x, y, z);
        }
        map_life_cycle_resettle_items(x, y, z);
    }

    engraving_defacest how;
    how.announcement_type = static_cast<int16_t>(announcement_type::ARTWORK_DEFACED);
    how.only_when_enabled = true;
    how.message_prefix = "The falling debris has defaced a ";
    how.lost_cause = engraving_lost_cause_debris;
    engraving_deface_at(x, y, z, how);

    if (game_mode == 0) {
        if (solid) {
            b->designation[k] &= ~cave_job_designation;
            b->occupancy[k] &= ~cave_occupancy_jobs;
            if (delete_dig_jobs_at_seam)
                delete_dig_jobs_at_seam(x, y, z);
        } else if (flood_update_seam && (b->designation[k] & designation_liquid_depth)) {
            // Stand-in: the block's liquid-change report decides once the liquid code brings it.
            flood_update_seam(x, y, z);
        }
    }
}

void remove_construction_at(int16_t x, int16_t y, int16_t z, int16_t drop_x, int16_t drop_y, int16_t drop_z) {
    local_blockst *b = map_block_at_tile(x, y, z);
    if (b == nullptr)
        return;
    const int32_t k = map_tile_index(x, y);
    map_constructionst *found = world.find_construction(x, y, z);
    map_constructionst c;
    if (found != nullptr)
        c = *found;
    const bool had_replaced = found != nullptr && c.replaced_tile != -1;
    b->tiletype[k] = had_replaced ? c.replaced_tile : random_soil_floor_tile();

    // Open space over a ramp follows the ramp.
    auto mend_above = [](int16_t ax, int16_t ay, int16_t az) {
        local_blockst *up = map_block_at_tile(ax, ay, static_cast<int16_t>(az + 1));
        if (up == nullptr)
            return;
        const int16_t self = cave_tiletype(ax, ay, az);
        int16_t &above = up->tiletype[map_tile_index(ax, ay)];
        if (above == 1 && !tiletype_is_ramp(self))
            above = 32;
        else if (above == 32 && tiletype_is_ramp(self))
            above = 1;
    };
    mend_above(x, y, z);
    mend_above(x, y, static_cast<int16_t>(z - 1));
    if (b->tiletype[k] == 32 && cave_square_is_solid_ice(cave_tiletype(x, y, static_cast<int16_t>(z - 1))))
        world.freeze_square_at(x, y, static_cast<int16_t>(z - 1), 258);

    // A floor carried by this construction goes with it.
    const int16_t uz = static_cast<int16_t>(z + 1);
    if (local_blockst *up = map_block_at_tile(x, y, uz)) {
        const int16_t above = up->tiletype[k];
        map_constructionst *carried = world.find_construction(x, y, uz);
        if (carried != nullptr && (carried->flags & 0x02) &&
            (tiletype_is_constructed(above) || tiletype_is_ice(above))) {
            if (tiletype_is_ice(above)) {
                if (block_square_event_frozen_liquidst *ice = map_block_find_frozen_liquid(*up))
                    ice->tiles[static_cast<size_t>(k)] = 0;
            } else {
                up->tiletype[k] = 32;
            }
            world.remove_construction(x, y, uz);
            cave_in_detail::clear_square_marks(x, y, uz);
        }
    }

    // Items built into it are freed at the drop square.
    std::vector<int32_t> ids;
    map_block_item_ids_descending(x, y, z, ids);
    for (int32_t id : ids) {
        itemst *item = world.items.find(id);
        if (item == nullptr || !(item->flags & 0x400) || item->x != x || item->y != y || item->z != z)
            continue;
        item->flags &= ~0x400u;
        item->x = drop_x;
        item->y = drop_y;
        item->z = drop_z;
    }
    if (found != nullptr && (c.flags & construction_flag_from_item) && c.item_type != -1 && item_new_by_type_seam)
        item_new_by_type_seam(c.item_type, c.item_subtype, c.material_type, c.material_index, drop_x, drop_y, drop_z);
    cave_in_detail::clear_square_marks(x, y, z);

    const int16_t now = b->tiletype[k];
    const int16_t below = cave_tiletype(x, y, static_cast<int16_t>(z - 1));
    if (found != nullptr && (now == 1 || now == 32 || now == 35 || now == 42) &&
        (below == 491 || (tiletype_is_smooth(below) && tiletype_is_constructed(below)))) {
        // It stays as a floor resting on the construction below.
        found = world.find_construction(x, y, z);
        if (found != nullptr) {
            if (const map_constructionst *under = world.find_construction(x, y, static_cast<int16_t>(z - 1))) {
                found->item_type = under->item_type;
                found->item_subtype = under->item_subtype;
                found->material_type = under->material_type;
                found->material_index = under->material_index;
            }
            found->flags = 0x02;
        }
        b->tiletype[k] = 489;
    } else if (found != nullptr) {
        world.remove_construction(x, y, z);
    }
}
