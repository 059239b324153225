#include "map/vegetation.h"

#include <memory>

#include "buildings/building.h"
#include "buildings/building_handler.h"
#include "core/announcements.h"
#include "core/natural_floor.h"
#include "core/random.h"
#include "core/save_helpers.h"
#include "core/text_context.h"
#include "items/item.h"
#include "items/item_body_pieces.h"
#include "items/item_lists.h"
#include "map/block_events.h"
#include "map/cave_in_standins.h"
#include "map/engraving_deface.h"
#include "map/map_block.h"
#include "map/map_life_cycle.h"
#include "map/map_object.h"
#include "map/plant.h"
#include "map/square_support.h"
#include "map/square_update.h"
#include "map/tile_lookups.h"
#include "map/tile_values.h"
#include "map/tiletype_shapes.h"
#include "map/tree_shape.h"
#include "map/vermin_group.h"
#include "platform/screen_stack.h"
#include "raws/inorganic_raw.h"
#include "raws/materials/material.h"
#include "world/world.h"
#include "world/world_square_biome.h"

vegetation_hooksst vegetation_hooks;

namespace {

// Occupancy bits cleared whenever the ground of a square changes.
constexpr uint32_t vegetation_ground_bits = 0x1f00;
constexpr uint32_t vegetation_growth_blocked = 0x8000;
constexpr uint32_t vegetation_smoothing_marks = 0x180;
constexpr uint32_t vegetation_dig_marks = 0x70;
constexpr uint32_t vegetation_dig_plain = 16;
constexpr uint32_t vegetation_block_has_spatter = 0x300;
constexpr int16_t vegetation_tile_sapling = 227;
constexpr int16_t vegetation_tile_shrub = 34;
constexpr int16_t vegetation_tile_dead_sapling = 388;
constexpr int16_t vegetation_tile_dead_shrub = 389;
constexpr int16_t vegetation_tile_bare_ramp = 237;
constexpr int16_t vegetation_tile_furrowed = 257;
constexpr int16_t vegetation_tile_constructed_floor = 489;

bool vegetation_in(int16_t t, std::initializer_list<std::pair<int16_t, int16_t>> ranges) {
    for (const auto &r : ranges)
        if (t >= r.first && t <= r.second)
            return true;
    return false;
}

bool vegetation_engraved_floor(int16_t t) {
    return (t >= 43 && t <= 47) || t == vegetation_tile_constructed_floor;
}

bool vegetation_stairway(int16_t t) {
    return vegetation_in(t, {{4, 6}, {25, 27}, {36, 41}, {49, 63}, {511, 513}});
}

bool vegetation_rough_rock_floor(int16_t t) {
    return vegetation_in(t, {{332, 343}, {437, 440}});
}

bool vegetation_boulder(int16_t t) {
    return vegetation_in(t, {{398, 400}, {441, 441}});
}

bool vegetation_pebbles(int16_t t) {
    return vegetation_in(t, {{401, 412}, {442, 445}});
}

bool vegetation_ice_floor(int16_t t) {
    return vegetation_in(t, {{254, 256}, {258, 258}});
}

bool vegetation_bare_soil(int16_t t) {
    return (t >= 238 && t <= 240) || t == vegetation_tile_furrowed;
}

bool vegetation_grass_ready(int16_t t) {
    return (t >= 348 && t <= 355) || (t >= 39 && t <= 41) || t == vegetation_tile_bare_ramp;
}

bool vegetation_material_evaporates(int16_t mat_type, int32_t mat_index) {
    const materialst *m = world.get_material(mat_type, mat_index);
    return m != nullptr && flagarray_is_set(m->flags, material_flag_evaporates);
}

bool vegetation_soil_layer(int16_t x, int16_t y, int16_t z, int32_t flag) {
    // Stand-in: the layer's inorganic stands for the square's material until
    // worldst::describe_tile_material also reads veins and constructions.
    return inorganic_raws_has_flag(world.raws.inorganics, get_tile_layer_material(x, y, z), flag);
}

bool vegetation_biome_forbids(int16_t x, int16_t y, int16_t z) {
    int16_t sx = -1, sy = -1;
    get_tile_region_coords(sx, sy, x, y, z);
    if (sx < 0 || sy < 0)
        return false;
    const int32_t biome = world_get_square_biome(sx, sy);
    return biome == 27 || biome == 28 || biome == 29 || biome == 0 || biome == 1;
}

bool vegetation_liquid_forbids(const local_blockst &b, int32_t k) {
    const uint32_t depth = b.designation[k] & designation_liquid_depth;
    if (b.designation[k] & designation_magma)
        return depth >= 1;
    return depth >= 2;
}

void vegetation_evaporate_spatters(local_blockst &b, int32_t k) {
    if ((b.flags & vegetation_block_has_spatter) == 0)
        return;
    for (auto &e : b.block_events) {
        if (auto *m = dynamic_cast<block_square_event_material_spatterst *>(e.get())) {
            if (m->amount[static_cast<size_t>(k)] != 0 && vegetation_material_evaporates(m->mat_type, m->mat_index))
                m->amount[static_cast<size_t>(k)] = 0;
        } else if (auto *s = dynamic_cast<block_square_event_item_spatterst *>(e.get())) {
            uint8_t &c = s->countdown[static_cast<size_t>(k)];
            if ((c & 7) != 0) {
                c = static_cast<uint8_t>((c & ~7u) | ((c & 7u) - 1));
                if ((c & 7) == 0)
                    s->amount[static_cast<size_t>(k)] = 0;
            }
        }
    }
}

void vegetation_destroy_item(itemst &item, int16_t x, int16_t y, int16_t z) {
    map_life_cycle_destroy_item(item, true, x, y, z, true);
}

bool vegetation_lies_here(const itemst &item, int16_t x, int16_t y, int16_t z) {
    return (item.flags & item_flag_on_ground) != 0 && item.x == x && item.y == y && item.z == z;
}

void vegetation_rot_items(int16_t x, int16_t y, int16_t z, bool outside) {
    if (std::vector<itemst *> *list = item_list(item_list_organic)) {
        for (size_t i = list->size(); i-- > 0;) {
            if (i >= list->size())
                continue;
            itemst *item = (*list)[i];
            if (item == nullptr || !vegetation_lies_here(*item, x, y, z))
                continue;
            const int16_t type = item->get_type();
            bool rots = false;
            if (type == item_type_corpse || type == item_type_corpsepiece) {
                const auto *body = dynamic_cast<const item_body_componentst *>(item);
                rots = body != nullptr && (body->body_flags & 1) == 0 && item->age >= 10080 && outside;
            } else if (type == item_type_remains) {
                rots = item->age >= 3360;
            }
            if (rots)
                vegetation_destroy_item(*item, x, y, z);
        }
    }
    std::vector<itemst *> &liquids = item_type_list(item_type_liquid_misc);
    for (size_t i = liquids.size(); i-- > 0;) {
        if (i >= liquids.size())
            continue;
        itemst *item = liquids[i];
        if (item != nullptr && vegetation_lies_here(*item, x, y, z) && item->age >= 3360 &&
            vegetation_material_evaporates(item->get_material_type(), item->get_material_index()))
            vegetation_destroy_item(*item, x, y, z);
    }
}

void vegetation_thicken_grass(local_blockst &b, int16_t x, int16_t y) {
    map_block_grow_grass_at(b, x, y);
}

bool vegetation_is_grass(int16_t t) {
    return tiletype_is_grass(t);
}

// Makes a sapling or shrub at the square when the potential allows; false
// when nothing sprouted.
bool vegetation_sprout(local_blockst &b, int16_t x, int16_t y, int16_t z, bool underground) {
    bool flag = false;
    const int32_t potential =
        vegetation_hooks.growth_potential ? vegetation_hooks.growth_potential(x, y, z, underground, flag) : 0;
    int16_t kind = 0, tile = 0;
    int32_t raw = -1;
    if (random_below(2) == 0 && potential >= 100) {
        raw = vegetation_hooks.choose_tree ? vegetation_hooks.choose_tree(x, y, z, flag, underground, 1) : -1;
        kind = flag ? plant_kind_tree_wet : plant_kind_tree;
        tile = vegetation_tile_sapling;
    } else if (potential >= 25) {
        raw = vegetation_hooks.choose_shrub ? vegetation_hooks.choose_shrub(x, y, z, flag, underground, 1) : -1;
        kind = flag ? plant_kind_shrub_wet : plant_kind_shrub;
        tile = vegetation_tile_shrub;
    }
    if (raw < 0 || raw > INT16_MAX)
        return false;
    delete_plant_at(x, y, z);
    const int32_t k = map_tile_index(x, y);
    b.designation[k] &= ~vegetation_smoothing_marks;
    if (vegetation_hooks.delete_detail_floor_jobs)
        vegetation_hooks.delete_detail_floor_jobs(x, y, z);
    plant_place(kind, static_cast<int16_t>(raw), x, y, z, 0);
    b.tiletype[k] = tile;
    return true;
}

void vegetation_deface(int16_t x, int16_t y, int16_t z, const char *prefix) {
    engraving_defacest how;
    how.announcement_type = announcement_artwork_defaced;
    how.only_when_enabled = true;
    how.message_prefix = prefix;
    how.lost_cause = -1; // vegetation and careless work name no cause
    engraving_deface_at(x, y, z, how);
}

bool vegetation_engravable(int16_t x, int16_t y, int16_t z) {
    return world.get_worked_wall_kind(x, y, z, false) != 0 || vegetation_engraved_floor(get_tiletype_at(x, y, z));
}

int16_t vegetation_random_soil_floor() {
    return random_soil_floor_tile();
}

// Trampling: the grass loses 10; false when it ran out or none was found.
bool vegetation_trample_grass(local_blockst &b, int16_t x, int16_t y) {
    block_square_event_grassst *g = map_block_find_grass_at(b, x, y);
    if (g == nullptr)
        return false;
    uint8_t &amount = g->amount[static_cast<size_t>(map_tile_index(x, y))];
    if (amount <= 10) {
        amount = 0;
        return false;
    }
    amount = static_cast<uint8_t>(amount - 10);
    return true;
}

// The floor a wall below leaves for a wood cell above it, or -1 when the
// square becomes open space.
int16_t vegetation_floor_over(int16_t below, int16_t x, int16_t y, int16_t z) {
    if (!(tiletype_is_plain_wall(below) || tiletype_is_rough_wall_variant(below) || (below >= 357 && below <= 359) ||
          below == 261 || below == 259))
        return -1;
    if (below == 259)
        return 260;
    if (tiletype_is_material_group_b(below))
        return random_rock_floor_b();
    if (tiletype_is_material_group_c(below))
        return random_rock_floor_c();
    if (tiletype_is_material_group_d(below))
        return random_rock_floor_d();
    if (tiletype_is_ice(below))
        return 255;
    if (vegetation_soil_layer(x, y, z, inorganic_flag_soil_any))
        return random_soil_floor_tile();
    return random_tile_type_pick();
}

void vegetation_remove_buildings_at(int16_t x, int16_t y, int16_t z) {
    if (!world.buildings)
        return;
    std::vector<buildingst *> doomed;
    const auto &all = world.buildings->all_buildings;
    for (size_t i = all.size(); i-- > 0;) {
        buildingst *b = all[i].get();
        if (b != nullptr && b->z == z && b->get_type() != 19 && b->covers_tile(x, y, z, false))
            doomed.push_back(b);
    }
    for (buildingst *b : doomed)
        building_remove_from_world(*b, 0, 1);
}

void vegetation_fell_tree(int16_t x, int16_t y, int16_t z) {
    plantst *plant = find_plant_at(x, y, z);
    if (plant == nullptr || z < plant->z)
        return;
    if (plant->tree) {
        tree_shapest &shape = *plant->tree;
        std::vector<std::pair<int16_t, int16_t>> changed;
        auto note_column = [&](int16_t mx, int16_t my) {
            for (const auto &c : changed)
                if (c.first == mx && c.second == my)
                    return;
            changed.emplace_back(mx, my);
        };
        const int32_t ox = plant->x - shape.width / 2, oy = plant->y - shape.depth / 2;
        for (int32_t i = 0; i < shape.width; ++i)
            for (int32_t j = 0; j < shape.depth; ++j) {
                const auto mx = static_cast<int16_t>(ox + i), my = static_cast<int16_t>(oy + j);
                for (int32_t level = shape.body_levels - 1; level >= 0; --level) {
                    const uint8_t *cell = shape.body_cell(level, i, j);
                    if (cell == nullptr || *cell == 0 || *cell == tree_cell_blocked)
                        continue;
                    const auto mz = static_cast<int16_t>(plant->z + level);
                    local_blockst *b = get_map_block(mx, my, mz);
                    if (b == nullptr)
                        continue;
                    const int16_t below = get_tiletype_at(mx, my, static_cast<int16_t>(mz - 1));
                    const int32_t k = map_tile_index(mx, my);
                    const int16_t floor = vegetation_floor_over(below, mx, my, mz);
                    if (floor >= 0) {
                        b->tiletype[k] = floor;
                    } else {
                        b->tiletype[k] = tiletype_is_ramp(below) ? 1 : 32;
                        const map_constructionst *under =
                            (below == 491 || (tiletype_is_constructed(below) && tiletype_is_smooth(below)))
                                ? world.find_construction(mx, my, static_cast<int16_t>(mz - 1))
                                : nullptr;
                        if (under != nullptr) {
                            auto record = std::make_unique<map_constructionst>(*under);
                            record->x = mx;
                            record->y = my;
                            record->z = mz;
                            record->flags = 2;
                            record->replaced_tile = b->tiletype[k];
                            position_list_insert(world.map_objects.constructions, std::move(record));
                            b->tiletype[k] = vegetation_tile_constructed_floor;
                            vegetation_remove_buildings_at(mx, my, mz);
                        }
                    }
                    world.refresh_bridges_near(mx, my, mz);
                    world.request_machine_check_near(mx, my, mz);
                    note_column(mx, my);
                }
                for (int32_t level = 0; level < shape.root_levels; ++level) {
                    const uint8_t *cell = shape.root_cell(level, i, j);
                    if (cell == nullptr || *cell == 0 || *cell == tree_cell_blocked)
                        continue;
                    const auto mz = static_cast<int16_t>(plant->z - 1 - level);
                    local_blockst *b = get_map_block(mx, my, mz);
                    if (b == nullptr || b->tiletype[map_tile_index(mx, my)] != 92)
                        continue;
                    b->tiletype[map_tile_index(mx, my)] = 261;
                    const auto above = static_cast<int16_t>(mz + 1);
                    if (tiletype_is_open_space(get_tiletype_at(mx, my, above)))
                        set_tiletype_at(mx, my, above, random_soil_floor_tile());
                    note_column(mx, my);
                }
            }
        for (const auto &c : changed) {
            world.update_column(c.first, c.second);
            world.update_column_sky_exposure(c.first, c.second, true);
        }
    }
    plant->destroy();
}

// The ground remade under removed vegetation, from the square's material.
void vegetation_remake_ground(local_blockst &b, int16_t x, int16_t y, int16_t z) {
    const int32_t k = map_tile_index(x, y);
    const int16_t t = b.tiletype[k];
    if (tiletype_is_up_down_stair(t)) {
        if (tiletype_is_material_group_b(t))
            b.tiletype[k] = 37;
        else if (tiletype_is_material_group_c(t))
            b.tiletype[k] = 62;
        else if (tiletype_is_material_group_d(t))
            b.tiletype[k] = 59;
        else
            b.tiletype[k] = vegetation_soil_layer(x, y, z, inorganic_flag_soil_any) ? 40 : 56;
    } else if (!tiletype_is_down_stair(t)) {
        if (tiletype_is_ramp(t)) {
            const auto above = static_cast<int16_t>(z + 1);
            if (get_tiletype_at(x, y, above) == 1)
                set_tiletype_at(x, y, above, 32);
        }
        if (vegetation_soil_layer(x, y, z, inorganic_flag_soil_any))
            b.tiletype[k] = vegetation_tile_furrowed;
        else if (vegetation_soil_layer(x, y, z, inorganic_flag_soil_sand))
            b.tiletype[k] = random_soil_floor_tile();
        else
            b.tiletype[k] = random_tile_type_pick();
    }
    remove_vermin_colony(x, y, z);
}

// Clears the square's powder spatters; true when there was one.
bool vegetation_clear_powder(local_blockst &b, int32_t k) {
    bool cleared = false;
    for (auto &e : b.block_events)
        if (auto *m = dynamic_cast<block_square_event_material_spatterst *>(e.get()))
            if (m->mat_state == 3 && m->amount[static_cast<size_t>(k)] != 0) {
                m->amount[static_cast<size_t>(k)] = 0;
                cleared = true;
            }
    return cleared;
}

void vegetation_clear_spoor(local_blockst &b, int16_t x, int16_t y) {
    if (block_square_event_spoorst *s = map_block_find_spoor_at(b, x, y))
        s->tile[static_cast<size_t>(map_tile_index(x, y))] = {};
}

} // namespace

void worldst::grow_vegetation_at(int16_t x, int16_t y, int16_t z) {
    local_blockst *b = get_map_block(x, y, z);
    if (b == nullptr)
        return;
    const int32_t k = map_tile_index(x, y);
    vegetation_evaporate_spatters(*b, k);
    if (b->occupancy[k] & 0x20)
        vegetation_rot_items(x, y, z, (b->designation[k] & designation_outside) != 0);

    const bool was_engraved = vegetation_engraved_floor(b->tiletype[k]);
    bool sprouted = false;
    const int32_t building = get_tile_building_occupancy(x, y, z);
    if (b->designation[k] & designation_lit) {
        int8_t suppression = 0;
        int16_t sx = -1, sy = -1;
        get_tile_region_coords(sx, sy, x, y, z);
        const bool has_region = vegetation_hooks.region_growth_suppression &&
                                vegetation_hooks.region_growth_suppression(sx, sy, suppression);
        if (has_region && static_cast<int32_t>((random_next() % 2147483647u) % 100) < suppression)
            return;
        const int16_t t = b->tiletype[k];
        if ((b->occupancy[k] & vegetation_growth_blocked) || vegetation_rough_rock_floor(t) || vegetation_boulder(t) ||
            vegetation_pebbles(t) || t == 19 || vegetation_ice_floor(t) || t == 377 || tiletype_is_constructed(t) ||
            vegetation_biome_forbids(x, y, z) || (building >= 3 && building <= 7) || vegetation_liquid_forbids(*b, k))
            return;
        if (static_cast<int32_t>(random_below(100)) < suppression)
            return;
        bool may_sprout = false;
        if ((b->designation[k] & designation_subterranean) == 0) {
            if (vegetation_bare_soil(t)) {
                b->tiletype[k] = vegetation_random_soil_floor();
                b->occupancy[k] &= ~vegetation_ground_bits;
            } else if (vegetation_grass_ready(t)) {
                grass_over_square(x, y, z, t, false);
            } else if (vegetation_is_grass(t)) {
                vegetation_thicken_grass(*b, x, y);
                may_sprout = random_below(20) == 0;
            }
        }
        const int16_t now = b->tiletype[k];
        if (may_sprout && !vegetation_stairway(now) && !tiletype_is_ramp(now))
            sprouted = vegetation_sprout(*b, x, y, z, false);
    } else {
        if ((b->designation[k] & designation_subterranean) == 0 || (b->occupancy[k] & vegetation_growth_blocked))
            return;
        const int16_t t = b->tiletype[k];
        if (vegetation_boulder(t) || t == 19 || vegetation_ice_floor(t) || vegetation_biome_forbids(x, y, z) ||
            t == 377 || tiletype_is_constructed(t) || (building >= 3 && building <= 7) ||
            vegetation_liquid_forbids(*b, k))
            return;
        bool mud = false;
        if (!vegetation_is_grass(t) && !(t >= 348 && t <= 355) && t != vegetation_tile_furrowed)
            if (block_square_event_material_spatterst *m = map_block_find_material_spatter(*b, 12, -1, 0))
                mud = m->amount[static_cast<size_t>(k)] != 0;
        bool grows = mud;
        if (vegetation_bare_soil(t)) {
            b->tiletype[k] = vegetation_random_soil_floor();
            b->occupancy[k] &= ~vegetation_ground_bits;
        } else if (vegetation_is_grass(t)) {
            vegetation_thicken_grass(*b, x, y);
            grows = true;
        } else if (vegetation_grass_ready(t)) {
            grass_over_square(x, y, z, t, true);
        } else if (mud && (vegetation_rough_rock_floor(t) || vegetation_pebbles(t) ||
                           vegetation_in(t, {{233, 237}, {605, 664}, {680, 694}, {36, 41}, {55, 63}}))) {
            grass_over_square(x, y, z, t, true);
        }
        const int16_t now = b->tiletype[k];
        if (grows && !vegetation_stairway(now) && !tiletype_is_ramp(now) && random_below(20) == 0)
            sprouted = vegetation_sprout(*b, x, y, z, true);
    }
    if (!sprouted)
        return;
    b->occupancy[k] &= ~vegetation_ground_bits;
    if (was_engraved)
        vegetation_deface(x, y, z, "The impertinent vegetation has defaced a ");
}

void worldst::grass_over_square(int16_t x, int16_t y, int16_t z, int16_t tiletype, bool underground) {
    local_blockst *b = get_map_block(x, y, z);
    if (b == nullptr)
        return;
    int16_t sx = -1, sy = -1;
    get_tile_region_coords(sx, sy, x, y, z);
    auto find = [&](int16_t feature, int32_t layer) -> const local_grass_populationst * {
        for (const auto &p : local_grass_populations)
            if (p && p->region_x == sx && p->region_y == sy && p->feature_index == feature &&
                p->layer_index == layer && p->last == -1)
                return p.get();
        return nullptr;
    };
    const local_grass_populationst *record = nullptr;
    if (!underground) {
        record = find(-1, -1);
    } else {
        int16_t feature = -1;
        int32_t layer = -1;
        if (vegetation_hooks.square_feature_indices)
            vegetation_hooks.square_feature_indices(x, y, z, feature, layer);
        if (feature != -1) {
            record = find(feature, layer);
        } else {
            std::vector<std::pair<int16_t, int32_t>> keys;
            if (vegetation_hooks.underground_grass_keys)
                vegetation_hooks.underground_grass_keys(x, y, z, keys);
            if (keys.size() > 15)
                keys.resize(15);
            if (keys.empty())
                return;
            const auto &pick = keys[random_below(static_cast<uint32_t>(keys.size()))];
            record = find(pick.first, pick.second);
        }
    }
    if (record == nullptr || record->plant_ids.empty())
        return;
    const int32_t k = map_tile_index(x, y);
    const bool even = random_below(2) == 0;
    const int16_t t = tiletype;
    int16_t next;
    if (vegetation_in(t, {{25, 25}, {36, 36}, {39, 39}, {49, 49}, {52, 52}, {55, 55}, {58, 58}, {61, 61}, {511, 511}}))
        next = even ? 49 : 52;
    else if (vegetation_in(t, {{26, 26}, {37, 37}, {40, 40}, {50, 50}, {53, 53}, {56, 56}, {59, 59}, {62, 62},
                                {512, 512}}))
        next = even ? 50 : 53;
    else if (vegetation_in(t, {{27, 27}, {38, 38}, {41, 41}, {51, 51}, {54, 54}, {57, 57}, {60, 60}, {63, 63},
                                {513, 513}}))
        next = even ? 51 : 54;
    else if (vegetation_in(t, {{229, 237}, {241, 241}, {514, 514}}))
        next = random_grass_ramp();
    else
        next = random_grass_floor();
    b->tiletype[k] = next;
    const int32_t plant =
        record->plant_ids[random_below(static_cast<uint32_t>(record->plant_ids.size()))];
    map_block_set_grass(*b, x, y, plant, 25);
    b->occupancy[k] &= ~vegetation_ground_bits;
}

void worldst::clear_vegetation_at(int16_t x, int16_t y, int16_t z, bool remove, int32_t cause) {
    local_blockst *b = get_map_block(x, y, z);
    if (b == nullptr)
        return;
    const int32_t k = map_tile_index(x, y);
    if (remove && vegetation_clear_powder(*b, k))
        vegetation_clear_spoor(*b, x, y);
    const int16_t t0 = b->tiletype[k];
    if (tiletype_is_open_space(t0) || tiletype_is_ice(t0) || tiletype_is_constructed(t0))
        return;
    const bool engravable = vegetation_engravable(x, y, z);
    if (cause != vegetation_cause_surface_gone) {
        if (tiletype_is_tree_part(t0)) {
            if (remove && (cause == vegetation_cause_plain || cause == vegetation_cause_farmer))
                vegetation_fell_tree(x, y, z);
            return;
        }
        const bool trample = !remove && (cause == vegetation_cause_plain || cause == vegetation_cause_farmer);
        bool skip_remake = false;
        if (vegetation_is_grass(t0) && !vegetation_in(t0, {{229, 232}})) {
            if (!trample || !vegetation_trample_grass(*b, x, y))
                b->tiletype[k] = random_soil_floor_tile();
        }
        const int16_t t = b->tiletype[k];
        if (t == vegetation_tile_dead_sapling || t == vegetation_tile_dead_shrub) {
            b->tiletype[k] = random_soil_floor_tile();
        } else if (t >= 229 && t <= 232) {
            // A trampled grassy ramp stays one while its grass lasts.
            if (!trample || !vegetation_trample_grass(*b, x, y))
                b->tiletype[k] = vegetation_tile_bare_ramp;
            skip_remake = trample;
        } else if (t == vegetation_tile_shrub) {
            b->tiletype[k] = vegetation_tile_dead_shrub;
        } else if (t == vegetation_tile_sapling) {
            b->tiletype[k] = vegetation_tile_dead_sapling;
        }
        const bool changed = b->tiletype[k] != t;
        if (remove && !skip_remake)
            vegetation_remake_ground(*b, x, y, z);
        if (game_mode == 0 && (b->designation[k] & vegetation_dig_marks) == vegetation_dig_plain && changed)
            b->designation[k] &= ~vegetation_dig_marks;
        if (vegetation_hooks.delete_gather_jobs)
            vegetation_hooks.delete_gather_jobs(x, y, z);
    }
    if (engravable && !vegetation_engravable(x, y, z))
        vegetation_deface(x, y, z,
                          cause == vegetation_cause_farmer ? "A careless farmer has defaced a "
                                                           : "A foolish builder defaced a ");
}
