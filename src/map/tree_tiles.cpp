// A grown tree onto the map's tiles, and the growths that fall from it.

#include <algorithm>

#include "core/random.h"
#include "core/unit_item_queries.h"
#include "map/vermin_group.h"
#include "map/block_events.h"
#include "map/map_block.h"
#include "map/map_connectivity.h"
#include "map/plant.h"
#include "map/tile_lookups.h"
#include "map/tile_values.h"
#include "map/tree_shape.h"
#include "platform/screen_stack.h"
#include "raws/plants/plant_raw.h"
#include "simulation/calendar.h"
#include "world/world.h"

namespace {

constexpr int16_t tree_tiles_root_soil = 261;
constexpr int16_t tree_tiles_roots = 92;
constexpr int16_t tree_tiles_trunk_top = 94;
constexpr int16_t tree_tiles_cap_ramp = 117;
constexpr int16_t tree_tiles_light = 115;
constexpr int16_t tree_tiles_twig = 116;
constexpr int16_t tree_tiles_flow_item_cloud = 13;
constexpr int32_t tree_tiles_cloud_max = 10000;
constexpr int32_t tree_tiles_drop_window = 2000;
constexpr uint32_t tree_tiles_occupancy_cleared = 0x80 | 0x100 | 0x200 | 0x400 | 0x800 | 0x1000;

bool tree_tiles_open_space(int16_t t) {
    return t == 1 || t == 32 || t == 35 || t == 42;
}

int16_t tree_tiles_dead_trunk(int16_t live) {
    return static_cast<int16_t>(live >= 185 ? live + 8 : live + 40);
}

// The trunk tile by the trunk neighbours on the level and the heavy
// branches joining the cell.
int16_t tree_tiles_trunk_tile(bool n, bool s, bool e, bool w, bool ne, bool nw, bool se, bool sw, bool join_n,
                              bool join_s, bool join_e, bool join_w) {
    const int32_t sides = n + s + e + w;
    if (sides <= 1)
        return 93;
    if (sides == 2) {
        if (n && s)
            return 189;
        if (e && w)
            return 190;
        if (n && e)
            return 101;
        if (n && w)
            return 102;
        if (s && e)
            return 99;
        return 100;
    }
    if (sides == 3) {
        if (!w)
            return ne && se ? (join_w ? 106 : 98) : 185;
        if (!e)
            return nw && sw ? (join_e ? 105 : 97) : 186;
        if (!s)
            return ne && nw ? (join_s ? 104 : 96) : 187;
        return se && sw ? (join_n ? 103 : 95) : 188;
    }
    const int32_t diagonals = ne + nw + se + sw;
    if (diagonals == 4)
        return 192;
    if (diagonals == 3)
        return !ne ? 101 : !nw ? 102 : !se ? 99 : 100;
    if (diagonals == 2) {
        if (ne && nw)
            return 188;
        if (nw && sw)
            return 185;
        if (sw && se)
            return 187;
        if (ne && se)
            return 186;
    }
    return 191;
}

int16_t tree_tiles_cap_tile(bool n, bool s, bool e, bool w, bool ne, bool nw, bool se, bool sw) {
    const int32_t sides = n + s + e + w;
    if (sides == 4) {
        if (ne + nw + se + sw == 3)
            return !ne ? 125 : !nw ? 126 : !se ? 123 : 124;
        return 118;
    }
    if (sides == 3) {
        if (!w && ne && se)
            return 122;
        if (!e && nw && sw)
            return 121;
        if (!s && ne && nw)
            return 120;
        if (!n && se && sw)
            return 119;
        return 118;
    }
    if (sides == 2) {
        if (n && e)
            return 125;
        if (n && w)
            return 126;
        if (s && e)
            return 123;
        if (s && w)
            return 124;
    }
    return 118;
}

// Live and dead heavy-branch tiles by the cell's join bits; 0 without joins.
int16_t tree_tiles_heavy_tile(uint8_t cell, bool dead) {
    const bool xp = cell & tree_cell_join_east, yp = cell & tree_cell_join_south, xm = cell & tree_cell_join_west,
               ym = cell & tree_cell_join_north;
    int16_t live = 0, gone = 0;
    if (xp && yp && xm && ym) {
        live = 179, gone = 184;
    } else if (xp && yp && xm) {
        live = 178, gone = 183;
    } else if (xp && yp && ym) {
        live = 175, gone = 180;
    } else if (xp && xm && ym) {
        live = 177, gone = 182;
    } else if (yp && xm && ym) {
        live = 176, gone = 181;
    } else if (xp && yp) {
        live = 114, gone = 154;
    } else if (yp && xm) {
        live = 113, gone = 153;
    } else if (xp && ym) {
        live = 112, gone = 152;
    } else if (xm && ym) {
        live = 111, gone = 151;
    } else if (xp || xm) {
        live = 108, gone = 148;
    } else if (yp || ym) {
        live = 107, gone = 147;
    }
    return dead ? gone : live;
}

// Stand-in: the liquid setter belongs to later code; it clears the depth and
// magma bits of the square.
// After a trunk or cap tile: the square is cleaned and drained.
void tree_tiles_clear_square(local_blockst &block, int16_t x, int16_t y, int16_t z) {
    map_block_clear_spatter_at(block, x, y);
    remove_vermin_colony(x, y, z);
    const int32_t k = map_tile_index(x, y);
    block.occupancy[k] &= ~tree_tiles_occupancy_cleared;
    if (block.designation[k] & designation_liquid_depth)
        block.designation[k] &= ~(designation_liquid_depth | designation_magma);
}

class tree_tile_writer {
public:
    tree_tile_writer(tree_shapest &shape, plantst &plant, bool &covered)
        : t(shape), p(plant), walkable_covered(covered), dead(plant.is_dead()) {
        const auto &plants = world.raws.plants;
        mushroom = plant.plant_raw >= 0 && static_cast<size_t>(plant.plant_raw) < plants.size() &&
                   plants[static_cast<size_t>(plant.plant_raw)]->has_flag(plant_flag_tree_has_mushroom_cap);
    }

    void run() {
        for (int32_t cx = 0; cx < t.width; ++cx)
            for (int32_t cy = 0; cy < t.depth; ++cy) {
                const int32_t sx = p.x - t.width / 2 + cx, sy = p.y - t.depth / 2 + cy;
                if (sx < 0 || sy < 0 || sx / plant_region_tile_size != p.x / plant_region_tile_size ||
                    sy / plant_region_tile_size != p.y / plant_region_tile_size)
                    continue;
                for (int32_t L = 0; L < t.body_levels; ++L)
                    body_cell(L, cx, cy, static_cast<int16_t>(sx), static_cast<int16_t>(sy));
                for (int32_t R = 0; R < t.root_levels; ++R)
                    root_cell(R, cx, cy, static_cast<int16_t>(sx), static_cast<int16_t>(sy));
            }
    }

private:
    tree_shapest &t;
    plantst &p;
    bool &walkable_covered;
    bool dead;
    bool mushroom = false;

    bool has(int32_t L, int32_t cx, int32_t cy, uint8_t bit) const {
        const uint8_t *v = t.body_cell(L, cx, cy);
        return v && *v != tree_cell_blocked && (*v & bit);
    }

    bool trunk_at(int32_t L, int32_t cx, int32_t cy) const {
        if (!has(L, cx, cy, tree_cell_trunk))
            return false;
        return get_tiletype_at(static_cast<int16_t>(p.x - t.width / 2 + cx), static_cast<int16_t>(p.y - t.depth / 2 + cy),
                               static_cast<int16_t>(p.z + L)) != tree_tiles_trunk_top;
    }

    void put(local_blockst &block, int16_t x, int16_t y, int16_t tile) {
        block.tiletype[map_tile_index(x, y)] = tile;
    }

    // A trunk or cap tile: the square is cleaned and may cover a walkable group.
    void put_solid(local_blockst &block, int16_t x, int16_t y, int16_t z, int16_t tile) {
        put(block, x, y, tile);
        tree_tiles_clear_square(block, x, y, z);
        if (get_tile_walkable_group(x, y, z) != 0)
            walkable_covered = true;
    }

    void body_cell(int32_t L, int32_t cx, int32_t cy, int16_t x, int16_t y) {
        uint8_t *v = t.body_cell(L, cx, cy);
        if (!v || *v == 0 || *v == tree_cell_blocked) {
            if (mushroom && v && *v == 0)
                cap_top(L, cx, cy, x, y);
            return;
        }
        const int16_t z = static_cast<int16_t>(p.z + L);
        local_blockst *block = get_map_block(x, y, z);
        if (!block)
            return;
        if (*v & tree_cell_trunk) {
            const bool n = trunk_at(L, cx, cy - 1), s = trunk_at(L, cx, cy + 1), e = trunk_at(L, cx + 1, cy),
                       w = trunk_at(L, cx - 1, cy);
            const int16_t live = tree_tiles_trunk_tile(
                n, s, e, w, trunk_at(L, cx + 1, cy - 1), trunk_at(L, cx - 1, cy - 1), trunk_at(L, cx + 1, cy + 1),
                trunk_at(L, cx - 1, cy + 1), has(L, cx, cy - 1, tree_cell_join_south),
                has(L, cx, cy + 1, tree_cell_join_north), has(L, cx + 1, cy, tree_cell_join_west),
                has(L, cx - 1, cy, tree_cell_join_east));
            put_solid(*block, x, y, z, dead ? tree_tiles_dead_trunk(live) : live);
            return;
        }
        if (mushroom) {
            if (*v & tree_cell_cap) {
                const int16_t live = tree_tiles_cap_tile(
                    has(L, cx, cy - 1, tree_cell_cap), has(L, cx, cy + 1, tree_cell_cap),
                    has(L, cx + 1, cy, tree_cell_cap), has(L, cx - 1, cy, tree_cell_cap),
                    has(L, cx + 1, cy - 1, tree_cell_cap), has(L, cx - 1, cy - 1, tree_cell_cap),
                    has(L, cx + 1, cy + 1, tree_cell_cap), has(L, cx - 1, cy + 1, tree_cell_cap));
                put_solid(*block, x, y, z, static_cast<int16_t>(dead ? live + 40 : live));
            }
            return;
        }
        const int16_t here = block->tiletype[map_tile_index(x, y)];
        const bool open = tree_tiles_open_space(here);
        if (!open && here != 109 && here != 110 && here != 115 && here != 116 && here != 155 && here != 156)
            return;
        if (L > 0 && has(L - 1, cx, cy, tree_cell_trunk) && (*v & 0x3e) != tree_cell_light) {
            if (get_tiletype_at(x, y, static_cast<int16_t>(z - 1)) == tree_tiles_trunk_top)
                return;
            *v = static_cast<uint8_t>(*v | tree_cell_trunk);
            put(*block, x, y, dead ? 134 : tree_tiles_trunk_top);
            return;
        }
        if (const int16_t heavy = tree_tiles_heavy_tile(*v, dead); heavy != 0 && (*v & tree_cell_heavy)) {
            put(*block, x, y, heavy);
        } else if (*v & tree_cell_light) {
            put(*block, x, y, dead ? 155 : tree_tiles_light);
        } else if ((*v & tree_cell_twig) && open) {
            put(*block, x, y, dead ? 156 : tree_tiles_twig);
        }
    }

    // The top of a mushroom cap: an empty cell over a cap cell.
    void cap_top(int32_t L, int32_t cx, int32_t cy, int16_t x, int16_t y) {
        if (L < 2 || !has(L - 1, cx, cy, tree_cell_cap))
            return;
        const int16_t z = static_cast<int16_t>(p.z + L);
        local_blockst *block = get_map_block(x, y, z);
        if (!block)
            return;
        uint8_t *v = t.body_cell(L, cx, cy);
        bool beside = false;
        for (int32_t dx = -1; dx <= 1 && !beside; ++dx)
            for (int32_t dy = -1; dy <= 1 && !beside; ++dy)
                beside = (dx || dy) && has(L, cx + dx, cy + dy, tree_cell_cap);
        if (beside) {
            *v = tree_cell_light;
            put(*block, x, y, dead ? 157 : tree_tiles_cap_ramp);
            if (get_tiletype_at(x, y, static_cast<int16_t>(z + 1)) == 32)
                set_tiletype_at(x, y, static_cast<int16_t>(z + 1), 1);
        } else {
            *v = tree_cell_twig;
            put(*block, x, y, static_cast<int16_t>((dead ? 167 : 127) + static_cast<int32_t>(random_below(4))));
        }
    }

    void root_cell(int32_t R, int32_t cx, int32_t cy, int16_t x, int16_t y) {
        const uint8_t *v = t.root_cell(R, cx, cy);
        if (!v || *v == 0 || *v == tree_cell_blocked || !(*v & tree_cell_trunk))
            return;
        const int16_t z = static_cast<int16_t>(p.z - 1 - R);
        local_blockst *block = get_map_block(x, y, z);
        if (block && block->tiletype[map_tile_index(x, y)] == tree_tiles_root_soil)
            put(*block, x, y, tree_tiles_roots);
    }
};

// The host bit of a growth that a tree tile needs; 0 for a tile that drops nothing.
int32_t tree_tiles_drop_host(int16_t tile) {
    if ((tile >= 107 && tile <= 108) || (tile >= 111 && tile <= 114) || (tile >= 175 && tile <= 179))
        return plant_growth_host_heavy_branches;
    if (tile == 109 || tile == 115)
        return plant_growth_host_light_branches;
    if (tile == 116)
        return plant_growth_host_twigs;
    return 0;
}

bool tree_tiles_cell_hosts(uint8_t cell, int32_t hosts) {
    if (cell == tree_cell_blocked)
        return false;
    return ((hosts & plant_growth_host_trunk) && (cell & tree_cell_trunk)) ||
           ((hosts & plant_growth_host_heavy_branches) && (cell & tree_cell_heavy)) ||
           ((hosts & plant_growth_host_light_branches) && (cell & tree_cell_light)) ||
           ((hosts & plant_growth_host_twigs) && (cell & tree_cell_twig));
}

// The square's own moment in the 2000 ticks before a timing end.
int32_t tree_tiles_drop_offset(int32_t x, int32_t y) {
    const uint32_t ux = static_cast<uint32_t>(x), uy = static_cast<uint32_t>(y);
    const uint32_t a = uy * (uy + 7u) * 400181475u + 289700012u;
    const uint32_t h = (435522653u - a * (ux * (uy + 3u) + 5u)) & 0x3fffffffu;
    return static_cast<int32_t>(h % static_cast<uint32_t>(tree_tiles_drop_window));
}

// Stand-in: a growth's print for a tick of the year, the first whose timing
// holds it (-1 none); the plant-raw services replace this.
int32_t tree_tiles_growth_print(const plant_growthst &growth, int32_t tick) {
    for (size_t i = 0; i < growth.prints.size(); ++i) {
        const plant_growth_printst &print = *growth.prints[i];
        if (print.timing_start == -1 || (tick >= print.timing_start && tick <= print.timing_end))
            return static_cast<int32_t>(i);
    }
    return -1;
}

// Stand-in: the world's item-cloud flow guides (one per item kind and print)
// until the flow code keeps them; guide ids from 0 in order of first use.
int32_t tree_tiles_item_cloud_guide(const plant_growthst &growth, int32_t print) {
    struct guide_keyst {
        int16_t item_type, item_subtype, mat_type;
        int32_t mat_index, print;
    };
    static std::vector<guide_keyst> guides;
    for (size_t i = 0; i < guides.size(); ++i) {
        const guide_keyst &g = guides[i];
        if (g.item_type == growth.item_type && g.item_subtype == growth.item_subtype &&
            g.mat_type == growth.material_type && g.mat_index == growth.material_index && g.print == print)
            return static_cast<int32_t>(i);
    }
    guides.push_back({growth.item_type, growth.item_subtype, growth.material_type, growth.material_index, print});
    return static_cast<int32_t>(guides.size() - 1);
}

void tree_tiles_fall_as_spatter(const plant_growthst &growth, int32_t print, int16_t x, int16_t y, int16_t z) {
    for (int16_t at = z; at >= 0; --at) {
        if (!get_map_block(x, y, at) || !world.can_hold_at(x, y, at, true, false, false, false, 0)) {
            world.add_item_spatter_at(x, y, at, growth.item_type, growth.item_subtype, growth.material_type,
                                      growth.material_index, print, growth.density);
            return;
        }
        const int16_t below = static_cast<int16_t>(at - 1);
        if (below < 0 || !world.is_tile_open_at(x, y, below))
            return;
        const int32_t building = get_tile_building_occupancy(x, y, below);
        if (building == 6 || building == 7)
            return;
        if ((get_tile_designation(x, y, below) & designation_liquid_depth) >= 7)
            return;
    }
}

void tree_tiles_fall_as_cloud(const plant_growthst &growth, int32_t print, int16_t x, int16_t y, int16_t z) {
    const int32_t guide = tree_tiles_item_cloud_guide(growth, print);
    for (flowst *flow : map_flows)
        if (flow->type == tree_tiles_flow_item_cloud && flow->guide_id == guide && flow->x == x && flow->y == y &&
            flow->z == z)
            flow->density = static_cast<int16_t>(std::min(tree_tiles_cloud_max, flow->density + growth.density));
    const int16_t density = static_cast<int16_t>(std::clamp(growth.density, 0, tree_tiles_cloud_max));
    flowst *made = flow_create_at(x, y, z, tree_tiles_flow_item_cloud, density);
    made->guide_id = guide;
}

} // namespace

void tree_shapest::write_tiles(plantst &plant, bool &walkable_covered) {
    tree_tile_writer writer(*this, plant, walkable_covered);
    writer.run();
}

void tree_shapest::drop_growths(plantst &plant) {
    const auto &plants = world.raws.plants;
    if (plant.is_dead() || plant.plant_raw < 0 || static_cast<size_t>(plant.plant_raw) >= plants.size())
        return;
    const int32_t v = calendar_year_tick;
    const int32_t w = (v + tree_tiles_drop_window) % ticks_per_year;
    for (const auto &growth : plants[static_cast<size_t>(plant.plant_raw)]->growths) {
        const int32_t u = growth->timing_end;
        if (!(growth->growth_flags & plant_growth_drops_off) || u == -1)
            continue;
        const bool in_window = w >= v ? (u >= v && u <= w) : (u >= v || u <= w);
        if (!in_window)
            continue;
        const bool by_height = !(growth->trunk_height_percent_min == -1 && growth->trunk_height_percent_max == -1) &&
                               top_trunk_level > 0;
        const int32_t low = growth->trunk_height_percent_min * top_trunk_level / 100;
        const int32_t high = growth->trunk_height_percent_max * top_trunk_level / 100;
        for (int32_t L = 0; L < body_levels; ++L) {
            if (!has_body || static_cast<size_t>(L) >= body.size() || body[static_cast<size_t>(L)].empty())
                continue;
            if (by_height && ((growth->trunk_height_percent_min != -1 && L < low) ||
                              (growth->trunk_height_percent_max != -1 && L > high)))
                continue;
            for (int32_t cy = 0; cy < depth; ++cy)
                for (int32_t cx = 0; cx < width; ++cx) {
                    if (!tree_tiles_cell_hosts(*body_cell(L, cx, cy), growth->host_tiles))
                        continue;
                    const int16_t x = static_cast<int16_t>(plant.x - width / 2 + cx);
                    const int16_t y = static_cast<int16_t>(plant.y - depth / 2 + cy);
                    const int16_t z = static_cast<int16_t>(plant.z + L);
                    const int32_t moment = (tree_tiles_drop_offset(x, y) + v) % ticks_per_year;
                    const bool now = game_mode == 0 ? (u - moment + ticks_per_year) % ticks_per_year < 10 : u == moment;
                    if (!now)
                        continue;
                    const int32_t host = tree_tiles_drop_host(get_tiletype_at(x, y, z));
                    if (host == 0 || !(growth->host_tiles & host))
                        continue;
                    const int32_t print = tree_tiles_growth_print(*growth, u);
                    if (growth->growth_flags & plant_growth_no_cloud)
                        tree_tiles_fall_as_spatter(*growth, print, x, y, z);
                    else
                        tree_tiles_fall_as_cloud(*growth, print, x, y, z);
                }
        }
    }
}
