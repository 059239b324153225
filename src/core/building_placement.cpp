#include "core/building_placement.h"

#include <climits>
#include <vector>

#include "buildings/building.h"
#include "buildings/building_def.h"
#include "buildings/building_handler.h"
#include "map/map_block.h"
#include "map/tile_lookups.h"
#include "map/tile_tests.h"
#include "map/tile_values.h"
#include "world/world.h"

building_placement_in_progressst placement_in_progress;

namespace {

constexpr uint32_t building_placement_subterranean = 0x8000;
constexpr uint32_t building_placement_outside = 0x10000;

bool building_placement_is_stair(int16_t t) {
    return (t >= 4 && t <= 6) || (t >= 25 && t <= 27) || (t >= 36 && t <= 41) || (t >= 49 && t <= 63) ||
           (t >= 511 && t <= 513);
}

bool building_placement_holds_door(int16_t t) {
    return (t >= 79 && t <= 83) || t == 491 || tiletype_is_plain_wall(t) || tiletype_is_rough_wall(t) || t == 65 ||
           t == 322 || t == 323 || (t >= 356 && t <= 359) || t == 432 || t == 490 || tiletype_is_smooth(t) ||
           t == 261;
}

bool building_placement_open_space_at(int32_t x, int32_t y, int32_t z) {
    return tiletype_is_open_space(get_tiletype_at(static_cast<int16_t>(x), static_cast<int16_t>(y),
                                                  static_cast<int16_t>(z)));
}

bool building_placement_covers(const buildingst &b, int32_t x, int32_t y, int32_t z) {
    if (!building_occupies_tiles(b) || b.z != z)
        return false;
    if (!building_uses_footprint_mask(b) || b.room_extents.empty())
        return x >= b.x1 && x <= b.x2 && y >= b.y1 && y <= b.y2;
    return building_extents_at(&b, x, y, z) != 0;
}

// The square index of building_at: per level, cells of 4 x 4 squares listing
// the buildings (list positions, ascending) whose rectangle meets the cell,
// in one flat array (cell c's entries run from first[c] to first[c + 1]).
constexpr int32_t building_at_cell_shift = 2;

struct building_at_indexst {
    bool valid = false;
    size_t count = 0;
    int32_t back_id = -1;
    const void *data = nullptr;
    int32_t width = 0, height = 0, depth = 0;
    int32_t cells_x = 0, cells_y = 0;
    std::vector<int32_t> first;
    std::vector<int32_t> entries;

    size_t cell(int32_t x, int32_t y, int32_t z) const {
        return (static_cast<size_t>(x >> building_at_cell_shift) * static_cast<size_t>(cells_y) +
                static_cast<size_t>(y >> building_at_cell_shift)) *
                   static_cast<size_t>(depth) +
               static_cast<size_t>(z);
    }
};

building_at_indexst &building_at_index() {
    static building_at_indexst index;
    return index;
}

bool building_at_index_current(const building_at_indexst &ix, const std::vector<std::unique_ptr<buildingst>> &all) {
    return ix.valid && ix.count == all.size() && ix.data == static_cast<const void *>(all.data()) &&
           ix.back_id == (all.empty() ? -1 : all.back()->id) && ix.width == loaded_map.map_size[0] &&
           ix.height == loaded_map.map_size[1] && ix.depth == loaded_map.map_size[2];
}

// Calls f(cell) for every cell the building's rectangle meets on the map.
template <class F> void building_at_each_cell(const building_at_indexst &ix, const buildingst &b, F f) {
    if (!building_occupies_tiles(b) || b.z < 0 || b.z >= ix.depth || b.x1 > b.x2 || b.y1 > b.y2 || b.x2 < 0 ||
        b.y2 < 0 || b.x1 >= ix.width || b.y1 >= ix.height)
        return;
    const int32_t cx1 = std::max(b.x1, 0) >> building_at_cell_shift;
    const int32_t cx2 = std::min(b.x2, ix.width - 1) >> building_at_cell_shift;
    const int32_t cy1 = std::max(b.y1, 0) >> building_at_cell_shift;
    const int32_t cy2 = std::min(b.y2, ix.height - 1) >> building_at_cell_shift;
    for (int32_t cx = cx1; cx <= cx2; ++cx)
        for (int32_t cy = cy1; cy <= cy2; ++cy)
            f(ix.cell(cx << building_at_cell_shift, cy << building_at_cell_shift, b.z));
}

void building_at_index_build(building_at_indexst &ix, const std::vector<std::unique_ptr<buildingst>> &all) {
    ix.valid = true;
    ix.count = all.size();
    ix.data = all.data();
    ix.back_id = all.empty() ? -1 : all.back()->id;
    ix.width = loaded_map.map_size[0];
    ix.height = loaded_map.map_size[1];
    ix.depth = loaded_map.map_size[2];
    const int32_t side = 1 << building_at_cell_shift;
    ix.cells_x = (ix.width + side - 1) / side;
    ix.cells_y = (ix.height + side - 1) / side;
    const size_t cells = static_cast<size_t>(ix.cells_x) * static_cast<size_t>(ix.cells_y) * static_cast<size_t>(ix.depth);
    ix.first.assign(cells + 1, 0);
    for (const auto &b : all)
        building_at_each_cell(ix, *b, [&ix](size_t c) { ++ix.first[c + 1]; });
    for (size_t c = 0; c < cells; ++c)
        ix.first[c + 1] += ix.first[c];
    ix.entries.assign(static_cast<size_t>(ix.first[cells]), 0);
    std::vector<int32_t> fill(ix.first.begin(), ix.first.end() - 1);
    for (size_t i = 0; i < all.size(); ++i)
        building_at_each_cell(ix, *all[i], [&](size_t c) {
            ix.entries[static_cast<size_t>(fill[c]++)] = static_cast<int32_t>(i);
        });
}

} // namespace

bool building_occupies_tiles(const buildingst &building) {
    return building.get_type() != building_type::civzone;
}

bool building_uses_footprint_mask(const buildingst &building) {
    const int32_t t = building.get_type();
    return t == building_type::civzone || t == building_type::farm_plot || t == building_type::road_dirt ||
           t == building_type::road_paved || t == building_type::stockpile;
}

const char *placement_reason_text(int32_t reason) {
    switch (reason) {
    case 5:
        return "Needs to be anchored on edge";
    case 6:
        return "Blocked";
    case 7:
        return "Hidden";
    case 8:
        return "Needs adjacent wall";
    case 9:
        return "Off map";
    case 10:
        return "Water";
    case 11:
        return "Lava/Magma";
    case 12:
        return "Building present";
    case 13:
        return "Must be inside";
    case 14:
        return "Too close to edge";
    case 15:
        return "Must be outside";
    case 16:
        return "Needs open space";
    case 17:
        return "Surrounded by empty space";
    case 18:
        return "Cannot build at highest level";
    case 19:
        return "Construction present";
    case 20:
        return "Needs soil or mud";
    case 21:
        return "Needs soil";
    default:
        return "";
    }
}

int32_t building_placement_check(int16_t x, int16_t y, int16_t z, bool planning, int32_t tile_role, bool edge_rules,
                                 bool may_overlap_building) {
    const int32_t width = loaded_map.map_size[0], height = loaded_map.map_size[1], depth = loaded_map.map_size[2];
    const int16_t type = placement_in_progress.type, subtype = placement_in_progress.subtype;
    if (planning) {
        const bool edge_exempt = type == 19 || type == 20 || type == 21 || (type == 34 && subtype != 0 && subtype != 1);
        if (edge_rules && !edge_exempt &&
            !(static_cast<uint32_t>(get_tile_designation(x, y, z)) & building_placement_subterranean) &&
            (x < 5 || x >= width - 5 || y < 5 || y >= height - 5))
            return placement_reason::too_close_to_edge;
        if (type == 34 && (subtype == 1 || subtype == 3 || subtype == 5 || subtype == 6) && z + 1 == depth)
            return placement_reason::highest_level;
    }
    if (x < 0 || y < 0 || z < 0 || x >= width || y >= height || z >= depth)
        return placement_reason::off_map;

    const int16_t t = get_tiletype_at(x, y, z);
    const bool passable = world.is_square_passable(x, y, z, false, 0);
    if (tile_role == 0) {
        if (!passable || building_placement_is_stair(t) || tiletype_is_ramp(t))
            return placement_reason::blocked;
    } else {
        bool over_stair = false;
        if (tile_role == 4 && (t == 1 || t == 32)) {
            const int16_t above = get_tiletype_at(x, y, static_cast<int16_t>(z + 1));
            over_stair = tiletype_is_up_down_stair(above) || tiletype_is_down_stair(above);
        }
        if (!over_stair) {
            if (!passable && !map_tile_is_above_column_level(x, y, z)) {
                if (!world.is_tile_open_at(x, y, z))
                    return placement_reason::blocked;
                if (t == 65 || t == 322 || t == 323 || t == 356 || t == 432 || t == 490)
                    return placement_reason::blocked;
            }
            if (tile_role == 3 || tile_role == 4) {
                const int16_t below = get_tiletype_at(x, y, static_cast<int16_t>(z - 1));
                if (!tiletype_is_up_stair(below) && !tiletype_is_up_down_stair(below))
                    return placement_reason::blocked;
            }
        }
    }

    if (const local_blockst *b = get_map_block(x, y, z)) {
        if (local_blockst_water_level(*b, x & 15, y & 15) >= 2)
            return placement_reason::water;
        if (local_blockst_magma_level(*b, x & 15, y & 15) > 0)
            return placement_reason::magma;
    }
    if (get_tile_building_occupancy(x, y, z) != 0 && !may_overlap_building)
        return placement_reason::building_present;
    if (!planning)
        return placement_reason::ok;

    switch (type) {
    case 0:
    case 1:
    case 2:
    case 3:
    case 7:
    case 45:
        if (edge_rules && (static_cast<uint32_t>(get_tile_designation(x, y, z)) & building_placement_outside))
            return placement_reason::must_be_inside;
        return placement_reason::ok;
    case 6:
        if (edge_rules && (x < 10 || x >= width - 10 || y < 10 || y >= height - 10))
            return placement_reason::too_close_to_edge;
        return placement_reason::ok;
    case 8:
        return door_wall_check(x, y, z);
    case 18:
        return well_check(x, y, z);
    case 34:
        return world.is_removable_construction_at(x, y, z) ? placement_reason::construction_present
                                                            : placement_reason::ok;
    case 35:
    case 37:
    case 39:
        return floor_cover_check(x, y, z);
    default:
        return placement_reason::ok;
    }
}

int32_t door_wall_check(int16_t x, int16_t y, int16_t z) {
    const int32_t dx[4] = {0, 0, -1, 1}, dy[4] = {-1, 1, 0, 0};
    for (int i = 0; i < 4; ++i)
        if (building_placement_holds_door(
                get_tiletype_at(static_cast<int16_t>(x + dx[i]), static_cast<int16_t>(y + dy[i]), z)))
            return placement_reason::ok;
    return placement_reason::needs_wall;
}

int32_t floor_cover_check(int16_t x, int16_t y, int16_t z) {
    if (building_placement_open_space_at(x, y - 1, z) && building_placement_open_space_at(x, y + 1, z) &&
        building_placement_open_space_at(x - 1, y, z) && building_placement_open_space_at(x + 1, y, z))
        return placement_reason::surrounded_by_space;
    return placement_reason::ok;
}

int32_t well_check(int16_t x, int16_t y, int16_t z) {
    if (!building_placement_open_space_at(x, y, z))
        return placement_reason::needs_open_space;
    return floor_cover_check(x, y, z);
}

buildingst *building_at(int16_t x, int16_t y, int16_t z) {
    const auto &all = world.buildings->all_buildings;
    building_at_indexst &ix = building_at_index();
    const bool on_map =
        x >= 0 && y >= 0 && z >= 0 && x < loaded_map.map_size[0] && y < loaded_map.map_size[1] &&
        z < loaded_map.map_size[2];
    if (on_map) {
        if (!building_at_index_current(ix, all))
            building_at_index_build(ix, all);
        const size_t c = ix.cell(x, y, z);
        for (int32_t e = ix.first[c + 1]; e-- > ix.first[c];) {
            buildingst *b = all[static_cast<size_t>(ix.entries[static_cast<size_t>(e)])].get();
            if (building_placement_covers(*b, x, y, z))
                return b;
        }
        return nullptr;
    }
    for (size_t i = all.size(); i-- > 0;)
        if (building_placement_covers(*all[i], x, y, z))
            return all[i].get();
    return nullptr;
}

void building_at_index_invalidate() {
    building_at_index().valid = false;
}

void building_footprint(int16_t type, int16_t subtype, int32_t custom_id, int16_t &west, int16_t &north,
                        int16_t &east, int16_t &south) {
    auto all = [&](int16_t n) { west = north = east = south = n; };
    if ((type == 13 && subtype == 23) || (type == 5 && subtype == 7)) {
        // A custom building reaches from its work location to its far sides;
        // an unknown definition counts as 3 x 3 around the cursor.
        if (const building_defst *def = building_def_for(type, subtype, custom_id)) {
            west = static_cast<int16_t>(def->workloc_x);
            north = static_cast<int16_t>(def->workloc_y);
            east = static_cast<int16_t>(def->dim_x - def->workloc_x - 1);
            south = static_cast<int16_t>(def->dim_y - def->workloc_y - 1);
        } else {
            all(1);
        }
        return;
    }
    switch (type) {
    case 4:
    case 19:
    case 20:
    case 21:
    case 29:
    case 30:
    case 33:
    case 34:
    case 41:
    case 43:
    case 50: {
        const int16_t w = placement_in_progress.width, h = placement_in_progress.height;
        west = static_cast<int16_t>(w / 2);
        east = static_cast<int16_t>((w % 2) ? w / 2 : w / 2 - 1);
        north = static_cast<int16_t>(h / 2);
        south = static_cast<int16_t>((h % 2) ? h / 2 : h / 2 - 1);
        return;
    }
    case 5:
    case 22:
    case 32:
    case 44:
        all(1);
        return;
    case 13:
        if (subtype == 9 || subtype == 18)
            all(2);
        else if (subtype == 17 || subtype == 22 || subtype > 23)
            all(0);
        else
            all(1);
        return;
    case 6:
    case 7:
        all(2);
        return;
    default:
        all(0);
        return;
    }
}
