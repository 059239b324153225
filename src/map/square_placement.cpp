#include "map/square_placement.h"

#include "buildings/building.h"
#include "buildings/building_handler.h"
#include "buildings/building_map_queries.h"
#include "core/sorted_vector.h"
#include "map/map_block.h"
#include "map/tile_lookups.h"
#include "map/tile_tests.h"
#include "map/tile_values.h"
#include "map/tiletype_shapes.h"
#include "world/region.h"
#include "world/world.h"

void (*site_announce_located_seam)(world_sitest &site) = nullptr;
bool (*square_feature_depths_seam)(int16_t x, int16_t y, int16_t z, int16_t &min_depth, int16_t &max_depth) = nullptr;

namespace {

constexpr uint32_t square_placement_dig_mark = 0x400000;
constexpr uint32_t square_placement_lit = 0x4000;
constexpr uint32_t square_placement_subterranean = 0x8000;
constexpr uint32_t square_placement_outside = 0x10000;

bool square_placement_inside_xy(int32_t x, int32_t y) {
    return x >= 0 && y >= 0 && x < loaded_map.map_size[0] && y < loaded_map.map_size[1];
}

void square_placement_clear_designation(int32_t x, int32_t y, int32_t z, uint32_t bits) {
    if (local_blockst *b = map_block_at_tile(x, y, z))
        b->designation[map_tile_index(x, y)] &= ~bits;
}

bool square_placement_in_rect(const world_sitest &s, int32_t rx, int32_t ry) {
    return rx >= s.global_min_x && rx <= s.global_max_x && ry >= s.global_min_y && ry <= s.global_max_y;
}

// The candidate rule shared by the site lookups: with prefer, a flagged
// candidate keeps out unflagged sites; without, an unflagged one keeps out
// flagged sites.
bool square_placement_candidate_blocks(const world_sitest *candidate, const world_sitest &s, bool prefer) {
    if (candidate == nullptr)
        return false;
    const bool s7 = world_site_has_flag(s, 7), c7 = world_site_has_flag(*candidate, 7);
    return prefer ? (!s7 && c7) : (s7 && !c7);
}

world_sitest *square_placement_find_site(const std::vector<world_sitest *> &sites, int16_t x, int16_t y, int16_t z,
                                         bool prefer, bool include_hidden, bool test_flags) {
    const int32_t rx = x / 48 + loaded_map.map_origin[0];
    const int32_t ry = y / 48 + loaded_map.map_origin[1];
    int16_t feature_min = 0, feature_max = 0;
    const bool has_feature =
        square_feature_depths_seam != nullptr && square_feature_depths_seam(x, y, z, feature_min, feature_max);
    world_sitest *candidate = nullptr;
    for (size_t i = sites.size(); i-- > 0;) {
        world_sitest *s = sites[i];
        if (s == nullptr || !square_placement_in_rect(*s, rx, ry))
            continue;
        if (test_flags && (world_site_has_flag(*s, 10) || (world_site_has_flag(*s, 2) && !include_hidden)))
            continue;
        if (square_placement_candidate_blocks(candidate, *s, prefer))
            continue;
        if (has_feature) {
            if (feature_max >= s->min_depth && s->max_depth >= feature_min)
                candidate = s;
        } else if (s->min_depth <= 0) {
            candidate = s;
        }
    }
    return candidate;
}

std::vector<world_sitest *> square_placement_all_sites() {
    std::vector<world_sitest *> out;
    if (world.region)
        for (const auto &s : world.region->sites)
            out.push_back(s.get());
    return out;
}

} // namespace

bool tiletype_is_shading_tree(int16_t t) {
    if (t < 92 || t > 200)
        return false;
    return !(t == 94 || (t >= 107 && t <= 117) || (t >= 127 && t <= 131) || t == 134 || (t >= 147 && t <= 157) ||
             (t >= 167 && t <= 184));
}

bool world_site_has_flag(const world_sitest &site, int32_t n) {
    return flagarray_is_set(site.site_flags, n);
}

// ---------------------------------------------------------------- stand-ins

void dig_square(int16_t x, int16_t y, int16_t z, int16_t kind, int32_t, const tile_materialst &) {
    local_blockst *b = get_map_block(x, y, z);
    if (b == nullptr)
        return;
    const int16_t t = b->tiletype[map_tile_index(x, y)];
    switch (kind) {
    case dig_kind_remove_floor:
        if (tiletype_is_ramp(t))
            set_tiletype_at(x, y, z, 1);
        else if (t == 259)
            set_tiletype_at(x, y, z, 260);
        else
            set_tiletype_at(x, y, z, 32);
        return;
    case dig_kind_natural_wall:
        if (!tiletype_is_plain_wall(t))
            set_tiletype_at(x, y, z, 215);
        return;
    case dig_kind_natural_floor:
        if (!tiletype_is_rock_floor(t))
            set_tiletype_at(x, y, z, 332);
        return;
    default:
        return;
    }
}

void rederive_tile_shapes(int16_t, int16_t, int16_t) {}

// ---------------------------------------------------------------- placement

void worldst::set_tile_creating_blocks(int16_t x, int16_t y, int16_t z, int16_t kind, const tile_materialst &material,
                                       bool lit) {
    for (int32_t level : {z + 1, int32_t{z}, z - 1})
        if (level >= 0 && level < loaded_map.map_size[2] && !map_block_exists(x, y, static_cast<int16_t>(level)))
            ensure_block_at(x, y, static_cast<int16_t>(level));
    dig_square(x, y, z, kind, 0, material);

    square_placement_clear_designation(x, y, z, square_placement_dig_mark);
    square_placement_clear_designation(x, y, z + 1, square_placement_dig_mark);
    square_placement_clear_designation(x + 1, y, z, square_placement_dig_mark);
    square_placement_clear_designation(x - 1, y, z, square_placement_dig_mark);
    square_placement_clear_designation(x, y + 1, z, square_placement_dig_mark);
    square_placement_clear_designation(x, y - 1, z, square_placement_dig_mark);

    set_tile_liquid_at(x, y, z, 0, false);

    local_blockst *b = get_map_block(x, y, z);
    if (b == nullptr)
        return;
    if (lit) {
        uint32_t &d = b->designation[map_tile_index(x, y)];
        d = (d & ~(square_placement_subterranean | square_placement_outside)) | square_placement_lit;
        b->flags |= block_flag_update_temperature;
        if (level_flags && z >= 0 && z < loaded_map.map_size[2])
            level_flags[static_cast<size_t>(z)] |= 5;
    }
    const int16_t above = static_cast<int16_t>(z + 1);
    if (map_block_exists(x, y, above) && get_tiletype_at(x, y, above) == 1 &&
        !tiletype_is_ramp(b->tiletype[map_tile_index(x, y)]))
        set_tiletype_at(x, y, above, 32);
}

void worldst::update_sky_exposure_in_rect(const map_rectst &rect) {
    for (int32_t x = rect.x1; x <= rect.x2; ++x)
        for (int32_t y = rect.y1; y <= rect.y2; ++y)
            update_column_sky_exposure(static_cast<int16_t>(x), static_cast<int16_t>(y), false);
}

int32_t worldst::square_sky_cover(int16_t x, int16_t y, int16_t z) const {
    if (!square_placement_inside_xy(x, y))
        return 2;
    if (map_tile_is_above_column_level(x, y, z))
        return 0;
    const uint32_t occupancy = static_cast<uint32_t>(get_tile_occupancy(x, y, z));
    if (occupancy & 0x20000)
        return 2;
    const int16_t t = get_tiletype_at(x, y, z);
    if (t >= 369 && t <= 376)
        return 0;
    if (is_tile_open_at(x, y, z) || (tiletype_is_tree_part(t) && t != 92 && t != 132))
        return tiletype_is_shading_tree(t) ? 3 : 0;
    if (tiletype_is_constructed(t) && !(occupancy & 0x10000))
        return 1;
    return 2;
}

void worldst::smooth_square(int16_t x, int16_t y, int16_t z, bool fix_walls) {
    const int16_t t = get_tiletype_at(x, y, z);
    const tile_materialst none;
    if (tiletype_is_rock_floor(t) || t == 254 || t == 255 || t == 256 || t == 258 || t == 398 || t == 399 ||
        t == 400 || t == 441) {
        set_tile_creating_blocks(x, y, z, dig_kind_natural_floor, none, false);
        if (fix_walls)
            for (int32_t nx = x - 1; nx <= x + 1; ++nx)
                for (int32_t ny = y - 1; ny <= y + 1; ++ny) {
                    const auto ux = static_cast<int16_t>(nx), uy = static_cast<int16_t>(ny);
                    if ((nx != x || ny != y) && tiletype_is_plain_wall(get_tiletype_at(ux, uy, z)))
                        set_tile_creating_blocks(ux, uy, z, dig_kind_natural_wall, none, false);
                }
        local_blockst *b = get_map_block(x, y, z);
        if (tiletype_is_material_group_b(t)) {
            if (b)
                b->tiletype[map_tile_index(x, y)] = 44;
        } else if (tiletype_is_material_group_c(t)) {
            if (b)
                b->tiletype[map_tile_index(x, y)] = 45;
        } else if (tiletype_is_material_group_d(t)) {
            set_tiletype_at(x, y, z, 46);
        } else if (tiletype_is_ice(t)) {
            set_tiletype_at(x, y, z, 47);
        } else {
            set_tiletype_at(x, y, z, 43);
        }
        return;
    }
    if (tiletype_is_plain_wall(t)) {
        set_tile_creating_blocks(x, y, z, dig_kind_natural_wall, none, false);
        int16_t pillar = 79;
        if (tiletype_is_material_group_b(t))
            pillar = 80;
        else if (tiletype_is_material_group_c(t))
            pillar = 81;
        else if (tiletype_is_material_group_d(t))
            pillar = 82;
        else if (tiletype_is_ice(t))
            pillar = 83;
        set_tiletype_at(x, y, z, pillar);
    }
}

// ---------------------------------------------------------------- site lookups

void worldst::announce_located_sites_at(int16_t x, int16_t y) {
    if (!region)
        return;
    const int32_t rx = x / 48 + loaded_map.map_origin[0];
    const int32_t ry = y / 48 + loaded_map.map_origin[1];
    auto &sites = region->flagged_sites;
    for (size_t i = sites.size(); i-- > 0;) {
        world_sitest *s = sites[i];
        if (s == nullptr || s->site_flags.bits.empty() || !world_site_has_flag(*s, 0) ||
            !square_placement_in_rect(*s, rx, ry))
            continue;
        // Stand-in: in adventure play the adventurer's figure also learns the
        // site (its knowledge record's sorted site ids) once the figure
        // knowledge code keeps that list.
        flagarray_clear(s->site_flags, 0);
        if (site_announce_located_seam)
            site_announce_located_seam(*s);
    }
}

world_sitest *worldst::find_site_at(int16_t x, int16_t y, int16_t z, bool prefer, bool include_hidden) const {
    return square_placement_find_site(square_placement_all_sites(), x, y, z, prefer, include_hidden, true);
}

world_sitest *worldst::find_flagged_site_at(int16_t x, int16_t y, int16_t z) const {
    if (!region)
        return nullptr;
    return square_placement_find_site(region->flagged_sites, x, y, z, false, true, false);
}

world_sitest *worldst::find_site_at_region_tile(int16_t x, int16_t y) const {
    if (!region)
        return nullptr;
    const int32_t rx = x / 48, ry = y / 48;
    world_sitest *candidate = nullptr;
    const auto &sites = region->sites;
    for (size_t i = sites.size(); i-- > 0;) {
        world_sitest *s = sites[i].get();
        if (world_site_has_flag(*s, 10) || !square_placement_in_rect(*s, rx, ry) || world_site_has_flag(*s, 2))
            continue;
        if (s->min_depth <= 0 &&
            (candidate == nullptr || world_site_has_flag(*s, 7) || !world_site_has_flag(*candidate, 7)))
            candidate = s;
    }
    return candidate;
}

abstract_buildingst *worldst::find_site_building_at(int16_t x, int16_t y, int16_t z, bool named_only) const {
    world_sitest *site = find_site_at(x, y, z, true, false);
    if (site == nullptr)
        return nullptr;
    const auto &all = buildings->all_buildings;
    for (size_t i = all.size(); i-- > 0;) {
        const buildingst *b = all[i].get();
        if (!b->covers_tile(x, y, z, false))
            continue;
        const int32_t type = b->get_type();
        if (type > 68 || type == 4 || type == 5 || type == 6 || type == 22 || (type >= 47 && type <= 52))
            continue;
        if (b->location_id == -1)
            continue;
        abstract_buildingst *found = binsearch_building_by_id(site->buildings, b->location_id);
        if (found == nullptr)
            continue;
        if (named_only) {
            const language_namest *name = found->get_name_record();
            if (name == nullptr || !name->has_name)
                continue;
        }
        return found;
    }
    return nullptr;
}

bool worldst::liquid_can_enter(int16_t x, int16_t y, int16_t z) const {
    local_blockst *b = get_map_block(x, y, z);
    if (b == nullptr)
        return false;
    const int32_t occupancy = get_tile_building_occupancy(x, y, z);
    if (occupancy == 6 || (occupancy == 7 && building_list_has_centre_at(building_list::doors, x, y, z)))
        return false;
    const int16_t t = b->tiletype[map_tile_index(x, y)];
    return (t >= 369 && t <= 376) || tiletype_is_open(t);
}
