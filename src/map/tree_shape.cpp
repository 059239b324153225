#include "map/tree_shape.h"

#include <algorithm>
#include <cstdlib>

#include "core/compressed_file.h"
#include "core/random.h"
#include "map/map_block.h"
#include "map/plant.h"
#include "map/tile_lookups.h"
#include "map/tile_values.h"
#include "raws/plants/plant_raw.h"
#include "world/world.h"

namespace {

constexpr int32_t tree_sapling_levels = 10;
constexpr int32_t tree_sapling_grid = 7;
constexpr int32_t tree_max_candidates = 25;
constexpr int16_t tree_tile_root_soil = 261;
constexpr int16_t tree_tile_trunk_top = 94;
constexpr int16_t tree_tile_trunk_top_dead = 134;

bool tree_tile_is_open_space(int16_t t) {
    return t == 1 || t == 32 || t == 35 || t == 42;
}

int32_t tree_region_offset(int32_t v) {
    return ((v % plant_region_tile_size) + plant_region_tile_size) % plant_region_tile_size;
}

// Room from the plant to the edges of its region tile on one axis.
int32_t tree_region_room(int32_t v) {
    const int32_t o = tree_region_offset(v);
    return std::min(o, plant_region_tile_size - 1 - o);
}

bool tree_square_in_region(const plantst &plant, int32_t sx, int32_t sy) {
    return sx >= 0 && sy >= 0 && sx / plant_region_tile_size == plant.x / plant_region_tile_size &&
           sy / plant_region_tile_size == plant.y / plant_region_tile_size;
}

// Counts the growth works from; refreshed by the rescan.
struct tree_growth_countsst {
    int32_t trunk = 0, trunk_w = 0, trunk_e = 0, trunk_n = 0, trunk_s = 0;
    int32_t heavy = 0, light = 0, roots = 0;
    std::vector<int32_t> cap_radius;
};

class tree_grower {
public:
    tree_grower(tree_shapest &shape, plantst &plant, const plant_rawst &raw)
        : t(shape), p(plant), r(raw), cx0(shape.width / 2), cy0(shape.depth / 2),
          elevation(tree_shape_elevation_of(plant.z)) {}

    void run(int32_t n) {
        const int32_t age = p.growth_counter / plant_growth_step;
        const int32_t first = age < n ? 0 : age - n;
        const int32_t last = age < n ? n - 1 : age - 1;
        rescan();
        block_other_plants();
        const bool mushroom = r.has_flag(plant_flag_tree_has_mushroom_cap);
        for (int32_t s = first; s <= last; ++s) {
            if (mushroom) {
                grow_cap(s);
                continue;
            }
            if (s % std::max(1, r.trunk_period) == 0)
                grow_trunk_up();
            if (s >= 1 && s % std::max(1, r.trunk_width_period) == 0 && elevation < 145)
                thicken(s);
            if (t.top_trunk_level > 0) {
                grow_heavy_branches();
                grow_light_branches();
                grow_root();
            }
        }
        add_twigs();
    }

private:
    tree_shapest &t;
    plantst &p;
    const plant_rawst &r;
    int32_t cx0, cy0;
    int32_t elevation;
    tree_growth_countsst c;

    int32_t square_x(int32_t cx) const { return p.x - cx0 + cx; }
    int32_t square_y(int32_t cy) const { return p.y - cy0 + cy; }
    bool cell_in_region(int32_t cx, int32_t cy) const { return tree_square_in_region(p, square_x(cx), square_y(cy)); }

    uint8_t *cell(int32_t level, int32_t cx, int32_t cy) {
        if (!t.ensure_body_level(level))
            return nullptr;
        return t.body_cell(level, cx, cy);
    }

    void count_trunk(int32_t cx, int32_t cy) {
        ++c.trunk;
        if (cx < cx0)
            ++c.trunk_w;
        if (cx > cx0)
            ++c.trunk_e;
        if (cy < cy0)
            ++c.trunk_n;
        if (cy > cy0)
            ++c.trunk_s;
    }

    void rescan() {
        c = tree_growth_countsst{};
        c.cap_radius.assign(static_cast<size_t>(t.body_levels), 0);
        t.top_trunk_level = 0;
        for (int32_t L = 0; L < t.body_levels; ++L) {
            for (int32_t cy = 0; cy < t.depth; ++cy)
                for (int32_t cx = 0; cx < t.width; ++cx) {
                    uint8_t *v = cell(L, cx, cy);
                    if (*v == 0) {
                        const int32_t sx = square_x(cx), sy = square_y(cy), sz = p.z + L;
                        bool allowed = cell_in_region(cx, cy);
                        if (allowed && L == 0)
                            allowed = world.is_square_clear(static_cast<int16_t>(sx), static_cast<int16_t>(sy),
                                                            static_cast<int16_t>(sz), 0, true);
                        else if (allowed)
                            allowed = tree_tile_is_open_space(get_tiletype_at(
                                static_cast<int16_t>(sx), static_cast<int16_t>(sy), static_cast<int16_t>(sz)));
                        if (!allowed)
                            *v = tree_cell_blocked;
                        continue;
                    }
                    if (*v & tree_cell_blocked)
                        continue;
                    if (*v & tree_cell_trunk) {
                        count_trunk(cx, cy);
                        t.top_trunk_level = static_cast<int16_t>(L);
                    } else if (*v & tree_cell_heavy) {
                        ++c.heavy;
                    }
                    if (*v & tree_cell_light)
                        ++c.light;
                    if (*v & tree_cell_cap)
                        c.cap_radius[static_cast<size_t>(L)] = std::max(
                            c.cap_radius[static_cast<size_t>(L)], std::max(std::abs(cx - cx0), std::abs(cy - cy0)));
                }
        }
        for (int32_t R = 0; R < t.root_levels; ++R)
            for (int32_t cy = 0; cy < t.depth; ++cy)
                for (int32_t cx = 0; cx < t.width; ++cx) {
                    const uint8_t *v = t.root_cell(R, cx, cy);
                    if (v && (*v & tree_cell_trunk) && !(*v & tree_cell_blocked))
                        ++c.roots;
                }
    }

    // Blocks an empty cell of ours at the square, body or root by its level.
    void block_square(int32_t sx, int32_t sy, int32_t sz) {
        const int32_t cx = sx - p.x + cx0, cy = sy - p.y + cy0;
        if (cx < 0 || cy < 0 || cx >= t.width || cy >= t.depth)
            return;
        uint8_t *v = nullptr;
        if (sz >= p.z)
            v = cell(sz - p.z, cx, cy);
        else if (t.ensure_root_level(p.z - sz - 1))
            v = t.root_cell(p.z - sz - 1, cx, cy);
        if (v && *v == 0)
            *v = tree_cell_blocked;
    }

    void block_other_plants() {
        std::vector<plantst *> *column = plant_column_vector_at(p.x, p.y);
        if (!column)
            return;
        for (plantst *other : *column) {
            if (other == &p)
                continue;
            if (!other->tree) {
                block_square(other->x, other->y, other->z);
                continue;
            }
            const tree_shapest &o = *other->tree;
            const int32_t ox = other->x - o.width / 2, oy = other->y - o.depth / 2;
            for (int32_t L = 0; L < o.body_levels; ++L)
                for (int32_t cy = 0; cy < o.depth; ++cy)
                    for (int32_t cx = 0; cx < o.width; ++cx) {
                        const uint8_t *v = o.body_cell(L, cx, cy);
                        if (v && *v != 0 && *v != tree_cell_blocked)
                            block_square(ox + cx, oy + cy, other->z + L);
                    }
            for (int32_t R = 0; R < o.root_levels; ++R)
                for (int32_t cy = 0; cy < o.depth; ++cy)
                    for (int32_t cx = 0; cx < o.width; ++cx) {
                        const uint8_t *v = o.root_cell(R, cx, cy);
                        if (v && *v != 0 && *v != tree_cell_blocked)
                            block_square(ox + cx, oy + cy, other->z - 1 - R);
                    }
        }
    }

    // One sideways step by case k (0 west/east, 1 north/south, 2 east/west,
    // 3 south/north) within the span; balance: the trunk-count condition.
    void sideways(int32_t k, int32_t &cx, int32_t &cy, int32_t span_x, int32_t span_y, bool balance) const {
        switch (k) {
        case 0:
            if (cx0 - span_x < cx && cx <= cx0) {
                if (!(balance && c.trunk_w > c.trunk_e))
                    --cx;
            } else if (cx < cx0 + span_x) {
                ++cx;
            }
            break;
        case 1:
            if (cy0 - span_y < cy && cy <= cy0) {
                if (!(balance && c.trunk_n > c.trunk_s))
                    --cy;
            } else if (cy < cy0 + span_y) {
                ++cy;
            }
            break;
        case 2:
            if (cx0 <= cx && cx < cx0 + span_x) {
                if (!(balance && c.trunk_e > c.trunk_w))
                    ++cx;
            } else if (cx > cx0 - span_x) {
                --cx;
            }
            break;
        default:
            if (cy0 <= cy && cy < cy0 + span_y) {
                if (!(balance && c.trunk_s > c.trunk_n))
                    ++cy;
            } else if (cy > cy0 - span_y) {
                --cy;
            }
            break;
        }
    }

    bool side_allowed(int32_t cx, int32_t cy) const {
        if (cx < cx0 && c.trunk_w > c.trunk_e)
            return false;
        if (cx > cx0 && c.trunk_e > c.trunk_w)
            return false;
        if (cy < cy0 && c.trunk_n > c.trunk_s)
            return false;
        if (cy > cy0 && c.trunk_s > c.trunk_n)
            return false;
        return true;
    }

    // The trunk cells of the level within (rx, ry) of the centre that lie
    // farthest from it, west to east, north to south in each column.
    std::vector<std::pair<int32_t, int32_t>> farthest_trunk(int32_t level, int32_t rx, int32_t ry, bool balance) {
        std::vector<std::pair<int32_t, int32_t>> out;
        int32_t best = -1;
        for (int32_t cx = std::max(0, cx0 - rx); cx <= std::min(t.width - 1, cx0 + rx); ++cx)
            for (int32_t cy = std::max(0, cy0 - ry); cy <= std::min(t.depth - 1, cy0 + ry); ++cy) {
                const uint8_t *v = cell(level, cx, cy);
                if (!v || !(*v & tree_cell_trunk) || (*v & tree_cell_blocked))
                    continue;
                if (balance && !side_allowed(cx, cy))
                    continue;
                const int32_t d = std::max(std::abs(cx - cx0), std::abs(cy - cy0));
                if (d > best) {
                    best = d;
                    out.clear();
                }
                if (d == best && static_cast<int32_t>(out.size()) < tree_max_candidates)
                    out.emplace_back(cx, cy);
            }
        return out;
    }

    int32_t height_limit() const {
        int32_t limit = r.max_trunk_height;
        if (elevation > 144 && limit > 1)
            limit = std::max(1, std::min(limit, 150 - elevation));
        return std::min(limit, t.body_levels - 2);
    }

    void set_trunk(uint8_t *v, int32_t level, int32_t cx, int32_t cy) {
        *v = static_cast<uint8_t>(*v | tree_cell_trunk);
        count_trunk(cx, cy);
        t.top_trunk_level = static_cast<int16_t>(std::max<int32_t>(t.top_trunk_level, level));
    }

    void grow_trunk_up() {
        const int32_t limit = height_limit();
        if (limit < 0 || t.body_levels <= 0)
            return;
        int32_t level = 0, cx = cx0, cy = cy0;
        if (t.top_trunk_level > 0) {
            level = static_cast<int32_t>(random_below(static_cast<uint32_t>(t.top_trunk_level) + 1));
            std::vector<std::pair<int32_t, int32_t>> candidates;
            if (r.trunk_branching <= 0) {
                candidates.emplace_back(cx0, cy0);
            } else if (r.trunk_branching == 1) {
                for (int32_t x = std::max(0, cx0 - 2); x <= std::min(t.width - 1, cx0 + 2); ++x)
                    for (int32_t y = std::max(0, cy0 - 2); y <= std::min(t.depth - 1, cy0 + 2); ++y) {
                        const uint8_t *v = cell(level, x, y);
                        if (v && (*v & tree_cell_trunk) && !(*v & tree_cell_blocked) && side_allowed(x, y) &&
                            static_cast<int32_t>(candidates.size()) < tree_max_candidates)
                            candidates.emplace_back(x, y);
                    }
            } else {
                candidates = farthest_trunk(level, std::max(2, t.width / 2), std::max(2, t.depth / 2), true);
            }
            if (candidates.empty())
                return;
            const auto pick = candidates[random_below(static_cast<uint32_t>(candidates.size()))];
            cx = pick.first;
            cy = pick.second;
        }
        const int32_t span_x = std::min({tree_region_offset(p.x), cx0, plant_region_tile_size - 1 - tree_region_offset(p.x)});
        const int32_t span_y = std::min({tree_region_offset(p.y), cy0, plant_region_tile_size - 1 - tree_region_offset(p.y)});
        bool last_sideways = false;
        // Sideways steps can wander among trunk cells; the bound only stops a pathological walk.
        for (int32_t guard = 0; guard < 1000; ++guard) {
            uint8_t *v = cell(level, cx, cy);
            if (!v)
                return;
            if (!(*v & tree_cell_trunk)) {
                if (!(*v & tree_cell_blocked))
                    set_trunk(v, level, cx, cy);
                return;
            }
            if (level >= limit)
                return;
            if (!(r.trunk_branching > 1 && last_sideways))
                ++level;
            v = cell(level, cx, cy);
            if (!v || (*v & tree_cell_blocked))
                return;
            last_sideways = false;
            if (r.trunk_branching > 1) {
                const int32_t ox = cx, oy = cy;
                sideways(static_cast<int32_t>(random_below(4)), cx, cy, span_x, span_y, true);
                last_sideways = ox != cx || oy != cy;
            }
        }
    }

    bool box_refused(int32_t x1, int32_t x2, int32_t y1, int32_t y2) {
        std::vector<plantst *> *column = plant_column_vector_at(p.x, p.y);
        if (!column)
            return false;
        const int32_t sx1 = square_x(x1), sx2 = square_x(x2), sy1 = square_y(y1), sy2 = square_y(y2);
        for (plantst *other : *column) {
            if (other == &p)
                continue;
            if (other->z == p.z && other->x >= sx1 && other->x <= sx2 && other->y >= sy1 && other->y <= sy2)
                return true;
            if (!other->tree || p.z < other->z)
                continue;
            const tree_shapest &o = *other->tree;
            const int32_t L = p.z - other->z;
            for (int32_t sx = sx1; sx <= sx2; ++sx)
                for (int32_t sy = sy1; sy <= sy2; ++sy) {
                    const uint8_t *v = o.body_cell(L, sx - other->x + o.width / 2, sy - other->y + o.depth / 2);
                    if (v && (*v & tree_cell_trunk) && !(*v & tree_cell_blocked))
                        return true;
                }
        }
        return false;
    }

    void random_2x2(int16_t &x1, int16_t &x2, int16_t &y1, int16_t &y2) const {
        const uint32_t k = random_below(4);
        x1 = static_cast<int16_t>(cx0 - static_cast<int32_t>(k & 1));
        y1 = static_cast<int16_t>(cy0 - static_cast<int32_t>(k >> 1));
        x2 = static_cast<int16_t>(x1 + 1);
        y2 = static_cast<int16_t>(y1 + 1);
    }

    void thicken(int32_t s) {
        const int32_t wanted0 = s / std::max(1, r.trunk_width_period) + 1;
        const int32_t top = t.top_trunk_level;
        for (int32_t L = 0; L <= top && L < t.body_levels; ++L) {
            const size_t l = static_cast<size_t>(L);
            int32_t wanted = L == 0 ? wanted0 : ((top - L) * wanted0 + L) / top;
            wanted = std::min(wanted, r.max_trunk_diameter);
            int32_t below_width = 0;
            if (L > 0) {
                below_width = t.box_x2[l - 1] - t.box_x1[l - 1] + 1;
                wanted = std::min(wanted, below_width);
            }
            if (t.box_x2[l] - t.box_x1[l] + 1 >= wanted)
                continue;
            int16_t x1 = 0, x2 = 0, y1 = 0, y2 = 0;
            if (L > 0 && !(wanted == 2 && below_width == 3)) {
                x1 = t.box_x1[l - 1];
                x2 = t.box_x2[l - 1];
                y1 = t.box_y1[l - 1];
                y2 = t.box_y2[l - 1];
            } else if (L == 0 && wanted == 3) {
                x1 = static_cast<int16_t>(cx0 - 1);
                x2 = static_cast<int16_t>(cx0 + 1);
                y1 = static_cast<int16_t>(cy0 - 1);
                y2 = static_cast<int16_t>(cy0 + 1);
            } else {
                random_2x2(x1, x2, y1, y2);
            }
            x1 = static_cast<int16_t>(std::max<int32_t>(x1, 0));
            y1 = static_cast<int16_t>(std::max<int32_t>(y1, 0));
            x2 = static_cast<int16_t>(std::min<int32_t>(x2, t.width - 1));
            y2 = static_cast<int16_t>(std::min<int32_t>(y2, t.depth - 1));
            if (box_refused(x1, x2, y1, y2))
                continue;
            t.box_x1[l] = x1;
            t.box_x2[l] = x2;
            t.box_y1[l] = y1;
            t.box_y2[l] = y2;
            for (int32_t cx = x1; cx <= x2; ++cx)
                for (int32_t cy = y1; cy <= y2; ++cy) {
                    uint8_t *v = cell(L, cx, cy);
                    if (!v || (*v & (tree_cell_blocked | tree_cell_trunk)))
                        continue;
                    if (*v & tree_cell_heavy)
                        --c.heavy;
                    if (*v & tree_cell_light)
                        --c.light;
                    *v = tree_cell_trunk;
                }
        }
    }

    int32_t region_radius(int32_t radius) const {
        return std::min({radius, tree_region_room(p.x), tree_region_room(p.y)});
    }

    bool branch_start(int32_t level, int32_t reach, int32_t &cx, int32_t &cy) {
        const uint8_t *centre = cell(level, cx0, cy0);
        if (centre && (*centre & tree_cell_trunk) && !(*centre & tree_cell_blocked)) {
            cx = cx0;
            cy = cy0;
            return true;
        }
        const auto candidates = farthest_trunk(level, t.width / 2 - reach, t.depth / 2 - reach, false);
        if (candidates.empty())
            return false;
        const auto pick = candidates[random_below(static_cast<uint32_t>(candidates.size()))];
        cx = pick.first;
        cy = pick.second;
        return true;
    }

    int32_t branch_level() const {
        return t.top_trunk_level <= 1 ? 1 : 1 + static_cast<int32_t>(random_below(static_cast<uint32_t>(t.top_trunk_level)));
    }

    int32_t density_divisor() const { return t.width > 9 ? 2 : 10; }

    void grow_heavy_branches() {
        int32_t radius = r.heavy_branch_radius;
        if (t.width > 9 && radius > 0)
            radius = t.width / 2 - 2;
        if (elevation >= 145)
            radius = 0;
        radius = region_radius(radius);
        while (c.trunk * r.heavy_branch_density / density_divisor() > c.heavy) {
            const int32_t level = branch_level();
            int32_t cx = 0, cy = 0;
            if (level >= t.body_levels || !branch_start(level, 2, cx, cy))
                return;
            bool made = false;
            for (int32_t step = 0; step < 10 && !made; ++step) {
                int32_t nx = cx, ny = cy;
                uint8_t join_from = 0, join_to = 0;
                switch (random_below(4)) {
                case 0: // north
                    if (cy <= cy0 && cy0 - (cy - 1) <= radius) {
                        ny = cy - 1;
                        join_from = tree_cell_join_north;
                        join_to = tree_cell_join_south;
                    }
                    break;
                case 1: // south
                    if (cy >= cy0 && cy + 1 - cy0 <= radius) {
                        ny = cy + 1;
                        join_from = tree_cell_join_south;
                        join_to = tree_cell_join_north;
                    }
                    break;
                case 2: // east
                    if (cx >= cx0 && cx + 1 - cx0 <= radius) {
                        nx = cx + 1;
                        join_from = tree_cell_join_east;
                        join_to = tree_cell_join_west;
                    }
                    break;
                default: // west
                    if (cx <= cx0 && cx0 - (cx - 1) <= radius) {
                        nx = cx - 1;
                        join_from = tree_cell_join_west;
                        join_to = tree_cell_join_east;
                    }
                    break;
                }
                uint8_t *v = cell(level, nx, ny);
                if (!v || (*v & tree_cell_blocked))
                    break;
                if (join_from && !(*v & (tree_cell_trunk | tree_cell_heavy))) {
                    *v = static_cast<uint8_t>(*v | join_to | tree_cell_light);
                    uint8_t *prev = cell(level, cx, cy);
                    *prev = static_cast<uint8_t>(*prev | join_from);
                    ++c.heavy;
                    ++c.light;
                    made = true;
                }
                cx = nx;
                cy = ny;
            }
            if (!made)
                return;
        }
    }

    void grow_light_branches() {
        int32_t radius = r.branch_radius;
        if (t.width > 9 && radius > 0)
            radius = t.width / 2;
        radius = region_radius(radius);
        int32_t top_level = t.body_levels - 1;
        if (elevation > 144)
            top_level = std::min(top_level, std::max(2, 151 - elevation));
        while (c.trunk * r.branch_density / density_divisor() > c.light) {
            int32_t level = branch_level();
            int32_t cx = 0, cy = 0;
            if (level >= t.body_levels || !branch_start(level, 1, cx, cy))
                return;
            bool made = false;
            for (int32_t step = 0; step < 10 && !made; ++step) {
                const uint32_t move = random_below(5);
                if (move < 4)
                    sideways(static_cast<int32_t>(move), cx, cy, radius, radius, false);
                else if (level < top_level)
                    ++level;
                uint8_t *v = cell(level, cx, cy);
                if (!v || (*v & tree_cell_blocked))
                    break;
                if (*v & 0x3f)
                    continue;
                *v = tree_cell_light;
                ++c.light;
                made = true;
            }
            if (!made)
                return;
        }
    }

    void grow_root() {
        if (c.trunk * r.root_density / 10 - c.roots < 1 || t.root_levels < 1 || !t.ensure_root_level(0))
            return;
        int32_t radius = std::min(r.root_radius, t.width / 2);
        if (t.width > 9 && radius > 0)
            radius = t.width / 2;
        if (elevation >= 145)
            radius = 0;
        radius = region_radius(radius);
        int32_t cx = cx0, cy = cy0;
        for (int32_t look = 0; look < 10; ++look) {
            uint8_t *v = t.root_cell(0, cx, cy);
            if (!v || (*v & tree_cell_blocked))
                return;
            if (get_tiletype_at(static_cast<int16_t>(square_x(cx)), static_cast<int16_t>(square_y(cy)),
                                static_cast<int16_t>(p.z - 1)) != tree_tile_root_soil)
                return;
            if (*v == 0) {
                *v = tree_cell_trunk;
                ++c.roots;
                return;
            }
            sideways(static_cast<int32_t>(random_below(4)), cx, cy, radius, radius, false);
        }
    }

    void grow_cap(int32_t s) {
        if (s == 0) {
            uint8_t *centre = cell(0, cx0, cy0);
            if (centre && !(*centre & tree_cell_blocked) && !(*centre & tree_cell_trunk))
                set_trunk(centre, 0, cx0, cy0);
        }
        if (c.trunk == 0 || s % std::max(1, r.cap_period) != 0)
            return;
        const int32_t cap_radius = region_radius(r.cap_radius);
        for (int32_t L = 1; L < t.body_levels; ++L) {
            const size_t l = static_cast<size_t>(L);
            const int32_t radius = c.cap_radius[l];
            if (L > 1 && radius >= c.cap_radius[l - 1] - 1)
                continue;
            if (radius > cap_radius)
                continue;
            bool set = false;
            const auto try_cell = [&](int32_t x, int32_t y, int32_t nx, int32_t ny) {
                uint8_t *v = cell(L, x, y);
                const uint8_t *n = cell(L, nx, ny);
                if (!v || (*v & tree_cell_blocked) || !n || !(*n & tree_cell_cap))
                    return;
                *v = static_cast<uint8_t>(*v | tree_cell_cap);
                set = true;
            };
            if (radius == 0) {
                uint8_t *v = cell(L, cx0, cy0);
                if (v && !(*v & tree_cell_blocked)) {
                    *v = static_cast<uint8_t>(*v | tree_cell_cap);
                    set = true;
                }
            } else {
                const int32_t k = radius == 1 ? 1 : radius - 1;
                for (int32_t a = -k; a <= k; ++a) {
                    try_cell(cx0 + a, cy0 - radius, cx0 + a, cy0 - radius + 1);
                    try_cell(cx0 + a, cy0 + radius, cx0 + a, cy0 + radius - 1);
                    try_cell(cx0 - radius, cy0 + a, cx0 - radius + 1, cy0 + a);
                    try_cell(cx0 + radius, cy0 + a, cx0 + radius - 1, cy0 + a);
                }
                if (radius == 1 || radius == 3) {
                    const int32_t d = radius == 1 ? 1 : 2;
                    for (int32_t sx : {-1, 1})
                        for (int32_t sy : {-1, 1}) {
                            const int32_t x = cx0 + sx * d, y = cy0 + sy * d;
                            try_cell(x, y, x - sx, y);
                            try_cell(x, y, x, y - sy);
                        }
                }
            }
            if (set)
                ++c.cap_radius[l];
        }
    }

    void add_twigs() {
        const auto has = [&](int32_t flag) { return r.has_flag(flag); };
        const bool side_light = has(plant_flag_twigs_side_branches), above_light = has(plant_flag_twigs_above_branches),
                   below_light = has(plant_flag_twigs_above_branches + 1),
                   side_heavy = has(plant_flag_twigs_above_branches + 2),
                   above_heavy = has(plant_flag_twigs_above_branches + 3),
                   below_heavy = has(plant_flag_twigs_above_branches + 4),
                   side_trunk = has(plant_flag_twigs_above_branches + 5),
                   above_trunk = has(plant_flag_twigs_above_branches + 6),
                   below_trunk = has(plant_flag_twigs_above_branches + 7);
        const auto allows = [&](const uint8_t *v, bool light, bool heavy, bool trunk) {
            if (!v || (*v & tree_cell_blocked))
                return false;
            return (light && (*v & tree_cell_light)) || (heavy && (*v & tree_cell_heavy) && !(*v & tree_cell_trunk)) ||
                   (trunk && (*v & tree_cell_trunk));
        };
        for (int32_t L = 0; L < t.body_levels; ++L)
            for (int32_t cy = 0; cy < t.depth; ++cy)
                for (int32_t cx = 0; cx < t.width; ++cx) {
                    uint8_t *v = t.body_cell(L, cx, cy);
                    if (!v || *v != 0 || !cell_in_region(cx, cy))
                        continue;
                    bool twig = false;
                    const int32_t nx[4] = {cx - 1, cx + 1, cx, cx};
                    const int32_t ny[4] = {cy, cy, cy - 1, cy + 1};
                    for (int32_t i = 0; i < 4 && !twig; ++i)
                        twig = allows(t.body_cell(L, nx[i], ny[i]), side_light, side_heavy, side_trunk);
                    if (!twig)
                        twig = allows(t.body_cell(L + 1, cx, cy), below_light, below_heavy, below_trunk);
                    if (!twig && L > 0)
                        twig = allows(t.body_cell(L - 1, cx, cy), above_light, above_heavy, above_trunk);
                    if (twig)
                        *v = tree_cell_twig;
                }
    }
};

bool tree_read_grid(compressed_filest &file, std::vector<uint8_t> &grid, int32_t cells) {
    uint8_t present = 0;
    if (!file.read_uint8(present))
        return false;
    grid.clear();
    if (!present)
        return true;
    if (cells > file.remaining_bound())
        return file.report_damage();
    grid.resize(static_cast<size_t>(cells));
    return cells == 0 || file.read_bytes(grid.data(), cells);
}

bool tree_write_grid(compressed_filest &file, const std::vector<uint8_t> &grid) {
    if (grid.empty())
        return file.write_uint8(0);
    return file.write_uint8(1) && file.write_bytes(grid.data(), static_cast<int32_t>(grid.size()));
}

} // namespace

void tree_shapest::init(int32_t levels, int32_t grid_width, int32_t grid_depth, int32_t root_level_count) {
    width = grid_width;
    depth = grid_depth;
    body_levels = levels;
    root_levels = root_level_count;
    has_body = true;
    has_roots = true;
    const size_t cells = static_cast<size_t>(width) * static_cast<size_t>(depth);
    body.assign(static_cast<size_t>(levels), std::vector<uint8_t>(cells, 0));
    roots.assign(static_cast<size_t>(root_level_count), std::vector<uint8_t>(cells, 0));
    box_x1.assign(static_cast<size_t>(levels), static_cast<int16_t>(width / 2));
    box_x2 = box_x1;
    box_y1.assign(static_cast<size_t>(levels), static_cast<int16_t>(depth / 2));
    box_y2 = box_y1;
    top_trunk_level = 0;
}

uint8_t *tree_shapest::body_cell(int32_t level, int32_t cx, int32_t cy) {
    return const_cast<uint8_t *>(static_cast<const tree_shapest *>(this)->body_cell(level, cx, cy));
}

const uint8_t *tree_shapest::body_cell(int32_t level, int32_t cx, int32_t cy) const {
    if (level < 0 || level >= static_cast<int32_t>(body.size()) || cx < 0 || cy < 0 || cx >= width || cy >= depth)
        return nullptr;
    const auto &grid = body[static_cast<size_t>(level)];
    return grid.empty() ? nullptr : &grid[static_cast<size_t>(cy) * static_cast<size_t>(width) + static_cast<size_t>(cx)];
}

uint8_t *tree_shapest::root_cell(int32_t level, int32_t cx, int32_t cy) {
    return const_cast<uint8_t *>(static_cast<const tree_shapest *>(this)->root_cell(level, cx, cy));
}

const uint8_t *tree_shapest::root_cell(int32_t level, int32_t cx, int32_t cy) const {
    if (level < 0 || level >= static_cast<int32_t>(roots.size()) || cx < 0 || cy < 0 || cx >= width || cy >= depth)
        return nullptr;
    const auto &grid = roots[static_cast<size_t>(level)];
    return grid.empty() ? nullptr : &grid[static_cast<size_t>(cy) * static_cast<size_t>(width) + static_cast<size_t>(cx)];
}

std::vector<uint8_t> *tree_shapest::ensure_body_level(int32_t level) {
    if (level < 0 || level >= static_cast<int32_t>(body.size()))
        return nullptr;
    auto &grid = body[static_cast<size_t>(level)];
    if (grid.empty())
        grid.assign(static_cast<size_t>(width) * static_cast<size_t>(depth), 0);
    return &grid;
}

std::vector<uint8_t> *tree_shapest::ensure_root_level(int32_t level) {
    if (level < 0 || level >= static_cast<int32_t>(roots.size()))
        return nullptr;
    auto &grid = roots[static_cast<size_t>(level)];
    if (grid.empty())
        grid.assign(static_cast<size_t>(width) * static_cast<size_t>(depth), 0);
    return &grid;
}

int32_t tree_shapest::count_cells() const {
    int32_t n = 0;
    for (const auto *grids : {&body, &roots})
        for (const auto &grid : *grids)
            for (uint8_t v : grid)
                if (v != 0 && v != tree_cell_blocked)
                    ++n;
    return n;
}

bool tree_shapest::occupies_square(const plantst &plant, int16_t x, int16_t y, int16_t z) const {
    if (width <= 0 || depth <= 0)
        return false;
    const int32_t cx = tree_region_offset(x) + width / 2 - tree_region_offset(plant.x);
    const int32_t cy = tree_region_offset(y) + depth / 2 - tree_region_offset(plant.y);
    const uint8_t *v = z >= plant.z ? body_cell(z - plant.z, cx, cy) : root_cell(plant.z - z - 1, cx, cy);
    return v && *v != 0 && *v != tree_cell_blocked;
}

void tree_shapest::grow(plantst &plant, int32_t steps) {
    const auto &plants = world.raws.plants;
    if (plant.plant_raw < 0 || static_cast<size_t>(plant.plant_raw) >= plants.size() || width <= 0 || depth <= 0)
        return;
    tree_grower grower(*this, plant, *plants[static_cast<size_t>(plant.plant_raw)]);
    grower.run(steps);
}

bool tree_shapest::write_save(compressed_filest &file) const {
    bool ok = file.write_int32(width) && file.write_int32(depth) && file.write_int32(body_levels) &&
              file.write_uint8(has_body ? 1 : 0);
    if (has_body)
        for (int32_t L = 0; L < body_levels && ok; ++L) {
            const size_t l = static_cast<size_t>(L);
            ok = tree_write_grid(file, body[l]) && file.write_int16(box_x1[l]) && file.write_int16(box_x2[l]) &&
                 file.write_int16(box_y1[l]) && file.write_int16(box_y2[l]);
        }
    ok = ok && file.write_int32(root_levels) && file.write_uint8(has_roots ? 1 : 0);
    if (has_roots)
        for (int32_t R = 0; R < root_levels && ok; ++R)
            ok = tree_write_grid(file, roots[static_cast<size_t>(R)]);
    return ok && file.write_int16(top_trunk_level);
}

bool tree_shapest::read_save(compressed_filest &file) {
    if (!(file.read_int32(width) && file.read_int32(depth) && file.read_int32(body_levels)))
        return false;
    if (width < 1 || depth < 1 || width > tree_grid_size_max || depth > tree_grid_size_max || body_levels < 0 ||
        body_levels > tree_level_count_max) {
        width = depth = body_levels = 0;
        return file.report_damage();
    }
    const int32_t cells = width * depth;
    uint8_t present = 0;
    if (!file.read_uint8(present))
        return false;
    has_body = present != 0;
    body.assign(has_body ? static_cast<size_t>(body_levels) : 0, {});
    box_x1.assign(static_cast<size_t>(body_levels), 0);
    box_x2 = box_y1 = box_y2 = box_x1;
    if (has_body)
        for (int32_t L = 0; L < body_levels; ++L) {
            const size_t l = static_cast<size_t>(L);
            if (!(tree_read_grid(file, body[l], cells) && file.read_int16(box_x1[l]) && file.read_int16(box_x2[l]) &&
                  file.read_int16(box_y1[l]) && file.read_int16(box_y2[l])))
                return false;
        }
    if (!file.read_int32(root_levels))
        return false;
    if (root_levels < 0 || root_levels > tree_level_count_max) {
        root_levels = 0;
        return file.report_damage();
    }
    if (!file.read_uint8(present))
        return false;
    has_roots = present != 0;
    roots.assign(has_roots ? static_cast<size_t>(root_levels) : 0, {});
    if (has_roots)
        for (int32_t R = 0; R < root_levels; ++R)
            if (!tree_read_grid(file, roots[static_cast<size_t>(R)], cells))
                return false;
    return file.read_int16(top_trunk_level);
}

bool tree_shape_create_from_sapling(plantst &plant, bool &walkable_covered) {
    auto shape = std::make_unique<tree_shapest>();
    shape->init(tree_sapling_levels, tree_sapling_grid, tree_sapling_grid, 1);
    *shape->body_cell(0, tree_sapling_grid / 2, tree_sapling_grid / 2) = tree_cell_trunk;
    plant.tree = std::move(shape);
    plant.tree->grow(plant, 3);
    if (plant.tree->count_cells() <= 1) {
        plant.tree.reset();
        return false;
    }
    plant.tree->write_tiles(plant, walkable_covered);
    tree_shape_refresh_footprint(plant);
    return true;
}

void tree_shape_grow_step(plantst &plant, bool &walkable_covered) {
    tree_shapest &t = *plant.tree;
    for (int32_t L = 0; L < t.body_levels; ++L)
        for (int32_t cy = 0; cy < t.depth; ++cy)
            for (int32_t cx = 0; cx < t.width; ++cx) {
                uint8_t *v = t.body_cell(L, cx, cy);
                if (!v || !(*v & tree_cell_trunk) || (*v & tree_cell_blocked))
                    continue;
                const int16_t sx = static_cast<int16_t>(plant.x - t.width / 2 + cx);
                const int16_t sy = static_cast<int16_t>(plant.y - t.depth / 2 + cy);
                const int16_t sz = static_cast<int16_t>(plant.z + L);
                const int16_t tile = get_tiletype_at(sx, sy, sz);
                if (tile == tree_tile_trunk_top || tile == tree_tile_trunk_top_dead) {
                    *v = static_cast<uint8_t>(*v & ~tree_cell_trunk);
                    set_tiletype_at(sx, sy, sz, 32);
                }
            }
    t.grow(plant, 1);
    t.write_tiles(plant, walkable_covered);
    tree_shape_refresh_footprint(plant);
}

int32_t tree_shape_elevation_of(int16_t z) {
    return loaded_map.map_origin[2] + z;
}

// Stand-in: the column refresh of temperature and sky exposure comes with
// the world tick; until then a footprint keeps its old sky marks.
void tree_shape_refresh_footprint(const plantst &plant) {
    (void)plant;
}
