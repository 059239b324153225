// The tile tests of placement (roads, farm plots, the ring around a
// footprint, connected patches) and the item search the requirement list
// leans on.

#include <algorithm>
#include <array>

#include "buildings/build_req.h"
#include "buildings/buildings_fwd.h"
#include "core/building_placement.h"
#include "core/text_context.h"
#include "items/item.h"
#include "map/block_events.h"
#include "map/map_block.h"
#include "map/tile_class.h"
#include "map/tile_lookups.h"
#include "map/tile_values.h"
#include "raws/vocabulary/work_words.h"
#include "world/world.h"

namespace {

// Occupancy classes 3, 5 and 6 hold nothing on the tile.
bool build_req_tiles_occupancy_blocks(int16_t x, int16_t y, int16_t z) {
    const int32_t c = get_tile_building_occupancy(x, y, z);
    return c == 3 || c == 5 || c == 6;
}

// The shared first half of the road and farm tests: 6, or 0 to go on.
int32_t build_req_tiles_basic(int16_t x, int16_t y, int16_t z) {
    if (!world.is_square_passable(x, y, z, false, 0) || build_req_tiles_occupancy_blocks(x, y, z) ||
        tiletype_is_ramp(get_tiletype_at(x, y, z)))
        return 6;
    return 0;
}

bool build_req_tiles_soil(int16_t t) {
    return (t >= 348 && t <= 355) || t == 257;
}

constexpr int16_t build_req_tiles_mud_type = 12;

bool build_req_tiles_item_matches(const itemst &item, const job_itemst &req, int32_t search_list) {
    const int16_t type = item.get_type();
    switch (search_list) {
    case build_req_list::weapons_and_trap_components:
    case build_req_list::upright_weapons:
        if (type != 24 && type != 67) // WEAPON, TRAPCOMP
            return false;
        break;
    case build_req_list::instruments:
        if (type != 13) // INSTRUMENT
            return false;
        break;
    default:
        break;
    }
    if (req.item_type != -1 && type != req.item_type)
        return false;
    if (req.item_subtype != -1 && item_get_subtype(item) != req.item_subtype)
        return false;
    if (req.mat_type != -1 && item.get_material_type() != req.mat_type)
        return false;
    if (req.mat_index != -1 && item.get_material_index() != req.mat_index)
        return false;
    if ((req.flags2 & build_req_flag::buildmat) && type != 0 && type != 2 && type != 4 && type != 5)
        return false;
    if ((req.flags1 & build_req_flag::empty) && (item.flags & 0x40u))
        return false;
    if (!(req.flags2 & build_req_flag::can_use_artifact) && (item.flags & 0x40000u))
        return false;
    // WORTHLESS_STONE_ONLY: every boulder counts as worthless until the stone
    // values of the item code come in.
    return true;
}

} // namespace

int32_t check_road_tile(int16_t x, int16_t y, int16_t z, bool dirt) {
    if (const int32_t r = build_req_tiles_basic(x, y, z))
        return r;
    const int16_t t = get_tiletype_at(x, y, z);
    if ((t >= 398 && t <= 400) || t == 441)
        return 21;
    if (!dirt)
        return 0;
    if (tiletype_is_constructed(t) || tiletype_is_ice(t))
        return 21;
    if (build_req_tiles_soil(t))
        return 0;
    if (!tiletype_is_grass(t) && !tiletype_is_shrub(t) && !tiletype_is_sapling(t))
        return 21;
    if (!inorganic_raws_has_flag(world.raws.inorganics, get_tile_layer_material(x, y, z), 11))
        return 21;
    return 0;
}

bool tile_is_farmable(int16_t x, int16_t y, int16_t z) {
    local_blockst *block = get_map_block(x, y, z);
    if (!block)
        return false;
    const int16_t t = get_tiletype_at(x, y, z);
    if (tiletype_is_grass(t) || build_req_tiles_soil(t))
        return true;
    const size_t k = static_cast<size_t>(map_tile_index(x, y));
    for (const auto &event : block->block_events) {
        if (event->get_type() != block_event_material_spatter)
            continue;
        const auto &spatter = static_cast<const block_square_event_material_spatterst &>(*event);
        if (spatter.mat_type == build_req_tiles_mud_type && spatter.mat_index == 0 && spatter.amount[k] != 0)
            return true;
    }
    return false;
}

int32_t farm_tile_problem(int16_t x, int16_t y, int16_t z) {
    if (const int32_t r = build_req_tiles_basic(x, y, z))
        return r;
    return tile_is_farmable(x, y, z) ? 0 : 20;
}

bool footprint_ring_passable(int32_t x1, int32_t x2, int32_t y1, int32_t y2, int32_t z) {
    auto passable = [&](int32_t x, int32_t y) {
        if (x < INT16_MIN || x > INT16_MAX || y < INT16_MIN || y > INT16_MAX || z < INT16_MIN || z > INT16_MAX)
            return false;
        return world.is_square_passable(static_cast<int16_t>(x), static_cast<int16_t>(y), static_cast<int16_t>(z),
                                        false, 0);
    };
    for (int32_t x = x1; x <= x2; ++x)
        if (passable(x, y1 - 1) || passable(x, y2 + 1))
            return true;
    for (int32_t y = y1; y <= y2; ++y)
        if (passable(x1 - 1, y) || passable(x2 + 1, y))
            return true;
    return false;
}

bool placement_tiles_disconnected() {
    if (!buildreq)
        return false;
    const buildreqst &r = *buildreq;
    int16_t west = 0, north = 0, east = 0, south = 0;
    building_footprint(static_cast<int16_t>(r.building_type), r.building_subtype, r.custom_id, west, north, east,
                       south);
    const colony_placement_statest &c = colony_placement_state;
    const int32_t x1 = c.cursor_x - west, y1 = c.cursor_y - north;
    // The work grid covers the placement grid; a larger footprint is cut to it.
    const int32_t w = std::min(west + east + 1, build_req_grid_side);
    const int32_t h = std::min(north + south + 1, build_req_grid_side);
    if (w <= 0 || h <= 0)
        return false;
    std::array<uint8_t, build_req_grid_side * build_req_grid_side> grid{}; // 1 passing, 2 reached
    int32_t first = -1;
    for (int32_t dx = 0; dx < w; ++dx) {
        for (int32_t dy = 0; dy < h; ++dy) {
            const int16_t x = static_cast<int16_t>(x1 + dx), y = static_cast<int16_t>(y1 + dy);
            const int16_t z = static_cast<int16_t>(c.cursor_z);
            bool pass = true;
            if (r.building_type == building_type::road_dirt || r.building_type == building_type::road_paved)
                pass = check_road_tile(x, y, z, r.building_type == building_type::road_dirt) == 0;
            else if (r.building_type == building_type::farm_plot)
                pass = farm_tile_problem(x, y, z) == 0;
            if (!pass)
                continue;
            const int32_t k = dx * build_req_grid_side + dy;
            grid[static_cast<size_t>(k)] = 1;
            if (first < 0)
                first = k;
        }
    }
    if (first < 0)
        return false;
    std::vector<int32_t> frontier{first};
    grid[static_cast<size_t>(first)] = 2;
    while (!frontier.empty()) {
        const int32_t k = frontier.back();
        frontier.pop_back();
        const int32_t kx = k / build_req_grid_side, ky = k % build_req_grid_side;
        for (int32_t ox = -1; ox <= 1; ++ox) {
            for (int32_t oy = -1; oy <= 1; ++oy) {
                const int32_t nx = kx + ox, ny = ky + oy;
                if (nx < 0 || ny < 0 || nx >= w || ny >= h)
                    continue;
                uint8_t &cell = grid[static_cast<size_t>(nx * build_req_grid_side + ny)];
                if (cell == 1) {
                    cell = 2;
                    frontier.push_back(nx * build_req_grid_side + ny);
                }
            }
        }
    }
    return std::find(grid.begin(), grid.end(), uint8_t{1}) != grid.end();
}

void job_item_search_collect(const job_itemst &item, int32_t search_list, std::vector<itemst *> &out) {
    for (const auto &candidate : world.items)
        if (build_req_tiles_item_matches(*candidate, item, search_list))
            out.push_back(candidate.get());
}

itemst *job_item_search_first(const job_itemst &item, int32_t search_list) {
    for (const auto &candidate : world.items)
        if (build_req_tiles_item_matches(*candidate, item, search_list))
            return candidate.get();
    return nullptr;
}

void job_item_condition_text(const job_itemst &item, std::string &out, int32_t quantity) {
    out = std::to_string(quantity) + " ";
    if (item.flags2 & build_req_flag::screw)
        out += "screw ";
    if (item.item_type == -1) {
        out += (item.flags2 & build_req_flag::buildmat) ? "building material" : "item";
        return;
    }
    std::string token;
    item_type_token(item.item_type, token);
    out += token;
}

int16_t item_get_subtype(const itemst &) {
    return -1;
}
