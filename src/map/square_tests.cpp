// Read-only questions about one square: mining, objects and flows passing,
// worked walls, reveals, and moving an arrival point along the map edge.

#include <cstdint>

#include "adventure/time_of_day.h"
#include "buildings/building.h"
#include "buildings/building_handler.h"
#include "buildings/building_map_queries.h"
#include "core/random.h"
#include "core/save_helpers.h"
#include "core/text_context.h"
#include "items/item.h"
#include "map/map_block.h"
#include "map/map_connectivity.h"
#include "map/tile_lookups.h"
#include "map/tile_tests.h"
#include "map/tile_values.h"
#include "map/tiletype_shapes.h"
#include "raws/creatures/creature_raw.h"
#include "raws/loader/raw_store.h"
#include "raws/materials/material.h"
#include "units/unit.h"
#include "world/region.h"
#include "world/world.h"

namespace {

bool square_tests_inside(int32_t x, int32_t y, int32_t z) {
    return x >= 0 && y >= 0 && z >= 0 && x < loaded_map.map_size[0] && y < loaded_map.map_size[1] &&
           z < loaded_map.map_size[2];
}

int16_t square_tests_tile(int16_t x, int16_t y, int16_t z) {
    const local_blockst *b = get_map_block(x, y, z);
    return b ? b->tiletype[map_tile_index(x, y)] : 0;
}

// Stand-in: the material of a square's tile comes with the tile material
// code (layers, veins, constructions); until then every square answers
// "unknown" (type -1), which the dig test lets through.
void square_tests_describe_tile_material(int16_t, int16_t, int16_t, int16_t &type, int32_t &index) {
    type = -1;
    index = -1;
}

// Caste flags and misc value read by the occupancy test.
constexpr int32_t square_tests_caste_amphibious = 0;
constexpr int32_t square_tests_caste_aquatic = 1;
constexpr int32_t square_tests_caste_flier = 19;
constexpr int32_t square_tests_caste_fireimmune = 22;
constexpr size_t square_tests_misc_beach_frequency = 21;
// Creature summary flags: some caste could not stand magma, deep water, dry
// land; some caste cannot fly.
constexpr int32_t square_tests_creature_some_not_fireimmune = 82;
constexpr int32_t square_tests_creature_some_drowns = 83;
constexpr int32_t square_tests_creature_some_aquatic = 84;
constexpr int32_t square_tests_creature_some_not_flier = 85;

constexpr uint32_t square_tests_item_on_ground = 0x1;
constexpr uint32_t square_tests_item_web = 0x200;

} // namespace

bool worldst::square_is_diggable(int16_t x, int16_t y, int16_t z, bool hidden_ok, bool stair_mode) const {
    if (x < 1 || y < 1 || z < 0 || x > loaded_map.map_size[0] - 2 || y > loaded_map.map_size[1] - 2 ||
        z >= loaded_map.map_size[2])
        return false;
    if (hidden_ok && (get_tile_designation(x, y, z) & designation_hidden))
        return true;
    const int16_t t = square_tests_tile(x, y, z);
    if (tiletype_is_constructed(t))
        return false;
    if (stair_mode)
        return tiletype_is_ramp(t) || tiletype_is_up_stair(t) || tiletype_is_up_down_stair(t);
    if (!(tiletype_is_plain_wall(t) || tiletype_is_rough_wall_variant(t) || (t >= 357 && t <= 359) ||
          (t >= 79 && t <= 83) || t == 491 || tiletype_is_fortification(t) || tiletype_is_smooth(t) ||
          (t >= 369 && t <= 376) || t == 261 || t == 92 || t == 132))
        return false;
    int16_t type = -1;
    int32_t index = -1;
    square_tests_describe_tile_material(x, y, z, type, index);
    if (type == -1)
        return true;
    const materialst *material = get_material(type, index);
    return material == nullptr || !flagarray_is_set(material->flags, material_flag_undiggable);
}

void worldst::shift_edge_position(int16_t *x, int16_t *y, int16_t *z) const {
    int16_t cx[4], cy[4];
    int32_t n = 0;
    const int32_t w = loaded_map.map_size[0], h = loaded_map.map_size[1];
    if (*x == 0 || *x == w - 1) {
        cx[n] = *x, cy[n++] = static_cast<int16_t>(*y - 1);
        cx[n] = *x, cy[n++] = static_cast<int16_t>(*y + 1);
    }
    if (*y == 0 || *y == h - 1) {
        cx[n] = static_cast<int16_t>(*x - 1), cy[n++] = *y;
        cx[n] = static_cast<int16_t>(*x + 1), cy[n++] = *y;
    }
    for (int32_t i = n - 1; i >= 0; --i)
        if (!is_square_passable(cx[i], cy[i], *z, false, 0) || !get_map_block(cx[i], cy[i], *z)) {
            for (int32_t j = i; j + 1 < n; ++j)
                cx[j] = cx[j + 1], cy[j] = cy[j + 1];
            --n;
        }
    if (n == 0)
        return;
    const int32_t pick = n == 1 ? 0 : static_cast<int32_t>(random_below(static_cast<uint32_t>(n)));
    *x = cx[pick];
    *y = cy[pick];
}

bool worldst::is_square_open_for_objects(int16_t x, int16_t y, int16_t z) const {
    if (!square_tests_inside(x, y, z) || !is_tile_open_at(x, y, z))
        return false;
    const int32_t building_class = get_tile_building_occupancy(x, y, z);
    if (building_class == 6)
        return false;
    if (building_class == 7) {
        if (building_list_has_centre_at(building_list::doors, x, y, z))
            return false;
        for (auto it = buildings->lists[building_list::archery_targets].rbegin();
             it != buildings->lists[building_list::archery_targets].rend(); ++it)
            if (*it && (*it)->centre_x == x && (*it)->centre_y == y && (*it)->z == z)
                return false;
    }
    return true;
}

bool worldst::is_square_clear(int16_t x, int16_t y, int16_t z, int8_t flow_kind, bool for_units) const {
    if (!square_tests_inside(x, y, z) || !is_tile_open_at(x, y, z))
        return false;
    const int16_t t = square_tests_tile(x, y, z);
    if (t != 35 && t != 42 && flow_kind == 2)
        return false;
    if (for_units && tiletype_is_fortification(t))
        return false;
    const int32_t building_class = get_tile_building_occupancy(x, y, z);
    if (building_class == 6)
        return false;
    if (building_class == 7) {
        if (for_units && building_wall_closed_at(x, y, z))
            return false;
        if (building_list_has_centre_at(building_list::doors, x, y, z))
            return false;
    }
    return true;
}

int8_t worldst::get_worked_wall_kind(int16_t x, int16_t y, int16_t z, bool include_buildings) const {
    if (!square_tests_inside(x, y, z))
        return 0;
    if (include_buildings && get_tile_building_occupancy(x, y, z) != 0) {
        for (int32_t list : {building_list::doors, building_list::windows, building_list::floodgates})
            for (const buildingst *b : buildings->lists[static_cast<size_t>(list)])
                if (b && x >= b->x1 && x <= b->x2 && y >= b->y1 && y <= b->y2 && b->z == z &&
                    b->get_build_stage() == b->get_max_build_stage())
                    return 2;
    }
    const int16_t t = square_tests_tile(x, y, z);
    if (t == 65 || t == 322 || t == 323 || t == 356 || t == 432 || t == 490 || (t >= 79 && t <= 83) || t == 491 ||
        tiletype_is_smooth(t))
        return 1;
    return 0;
}

bool worldst::square_passes_reveal(int16_t x, int16_t y, int16_t z) const {
    if (!square_tests_inside(x, y, z))
        return false;
    const int16_t t = square_tests_tile(x, y, z);
    return (t >= 369 && t <= 376) || is_tile_open_at(x, y, z) || tiletype_is_tree_part(t);
}

bool worldst::creature_can_occupy_square(int16_t race, int16_t caste, int16_t x, int16_t y, int16_t z) const {
    const local_blockst *block = get_map_block(x, y, z);
    if (block == nullptr)
        return false;
    const bool passable = is_square_passable(x, y, z, false, 0);
    const int32_t water = local_blockst_water_level(*block, x, y);
    const int32_t magma = local_blockst_magma_level(*block, x, y);
    const bool open_space = tiletype_is_open_space(block->tiletype[map_tile_index(x, y)]);
    const creature_raw_listst &creatures = raws.creatures;
    if (caste != -1) {
        if (!passable && open_space && !caste_has_flag(creatures, race, caste, square_tests_caste_flier))
            return false;
        if (water >= 2 && !caste_has_flag(creatures, race, caste, square_tests_caste_amphibious))
            return false;
        if (magma >= 1 && !caste_has_flag(creatures, race, caste, square_tests_caste_fireimmune))
            return false;
        if (water < 2 && caste_has_flag(creatures, race, caste, square_tests_caste_aquatic)) {
            const creature_rawst *raw = get_creature_raw(creatures, race);
            int32_t beach = 0;
            if (raw && caste >= 0 && static_cast<size_t>(caste) < raw->caste.size() && raw->caste[caste])
                beach = raw->caste[static_cast<size_t>(caste)]->misc[square_tests_misc_beach_frequency];
            if (static_cast<int32_t>(random_below(100)) >= beach)
                return false;
        }
    } else if (get_creature_raw(creatures, race) != nullptr) {
        const auto has = [&](int32_t flag) { return creature_raw_has_flag(creatures, race, flag); };
        if (!passable && open_space && has(square_tests_creature_some_not_flier))
            return false;
        if (water >= 2 && has(square_tests_creature_some_drowns))
            return false;
        if (magma >= 1 && has(square_tests_creature_some_not_fireimmune))
            return false;
        if (water < 2 && has(square_tests_creature_some_aquatic))
            return false;
    }
    const int32_t building_class = get_tile_building_occupancy(x, y, z);
    if (building_class == 6)
        return false;
    if (building_class == 7 && building_list_has_centre_at(building_list::doors, x, y, z))
        return false;
    return is_tile_open_at(x, y, z);
}

void worldst::get_wind_at(int16_t &a, int16_t &b, int16_t x, int16_t y, int16_t z) const {
    int16_t rx = 0, ry = 0;
    get_tile_region_coords(rx, ry, x, y, z);
    const uint16_t time = static_cast<uint16_t>(time_of_day_at_world_x(rx));
    a = 0;
    b = 0;
    if (!region)
        return;
    region->square_climate_offsets(rx, ry, a, b, time);
    a = static_cast<int16_t>(a + region->latitude_of_row(ry));
}

bool worldst::can_place_web_at(int16_t x, int16_t y, int16_t z, int16_t mat_type, int32_t mat_index) const {
    if (!is_square_clear(x, y, z, 0, true) || get_tile_liquid_level(x, y, z) != 0)
        return false;
    for (const itemst *web : item_lists[world_item_list_web_threads - 1])
        if (web && (web->flags & square_tests_item_on_ground) && (web->flags & square_tests_item_web) && web->x == x &&
            web->y == y && web->z == z && web->get_material_type() == mat_type &&
            web->get_material_index() == mat_index)
            return false;
    return true;
}

bool worldst::square_free_of_other_citizens(int16_t x, int16_t y, int16_t z, int32_t unit_id) {
    constexpr uint32_t occupancy_units = 0x8 | 0x10;
    constexpr uint32_t skipped_flags1 = 0x2 | 0x10000 | 0x2000000;
    const local_blockst *block = get_map_block(x, y, z);
    if (block == nullptr || (block->occupancy[map_tile_index(x, y)] & occupancy_units) == 0)
        return true;
    bool walkable_neighbour = false;
    for (int16_t dx = -1; dx <= 1 && !walkable_neighbour; ++dx)
        for (int16_t dy = -1; dy <= 1 && !walkable_neighbour; ++dy) {
            if (dx == 0 && dy == 0)
                continue;
            if (connectivity_dirty)
                map_connectivity_recompute();
            const int16_t nx = static_cast<int16_t>(x + dx), ny = static_cast<int16_t>(y + dy);
            if (const local_blockst *n = get_map_block(nx, ny, z))
                walkable_neighbour = n->walkable_group[map_tile_index(nx, ny)] != 0;
        }
    if (!walkable_neighbour)
        return true;
    for (size_t i = active_units.size(); i-- > 0;) {
        const unitst *unit = active_units[i];
        if (unit == nullptr || (unit->flags1 & skipped_flags1) || unit->id == unit_id || !unit->is_citizen())
            continue;
        int16_t ux = 0, uy = 0, uz = 0;
        unit->get_true_position(ux, uy, uz);
        if (ux == x && uy == y && uz == z)
            return false;
    }
    return true;
}
