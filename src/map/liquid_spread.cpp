#include "map/liquid_spread.h"

#include <algorithm>
#include <vector>

#include "core/logs.h"
#include "core/random.h"
#include "core/sorted_vector.h"
#include "items/item.h"
#include "buildings/building_handler.h"
#include "buildings/building_map_queries.h"
#include "map/liquid_placement.h"
#include "map/liquid_services.h"
#include "map/map_block.h"
#include "map/map_scratch.h"
#include "map/square_crush.h"
#include "map/tile_lookups.h"
#include "map/tile_tests.h"
#include "units/unit.h"
#include "world/world.h"

namespace {

constexpr uint32_t spread_occupancy_edge_hold = 0x40;

// River and brook tiles that keep their water on one side of the map edge,
// by side: x - 1, x + 1, y - 1, y + 1.
bool spread_edge_type(int32_t side, int16_t t) {
    static constexpr int16_t sides[4][9] = {{363, 366, 368, 371, 374, 376, 467, 470, 472},
                                            {364, 365, 367, 372, 373, 375, 468, 469, 471},
                                            {362, 367, 368, 370, 375, 376, 466, 471, 472},
                                            {361, 365, 366, 369, 373, 374, 465, 469, 470}};
    return std::find(std::begin(sides[side]), std::end(sides[side]), t) != std::end(sides[side]);
}

bool spread_is_drain(const local_blockst &b, int32_t k) {
    const int16_t t = b.tiletype[k];
    return (b.designation[k] & designation_drains) != 0 &&
           (tiletype_is_rough_wall(t) || tiletype_is_rough_wall_variant(t) || t == 261);
}

inline bool spread_liquid_enters(const local_blockst &b, int32_t k, int16_t x, int16_t y, int16_t z) {
    const int16_t t = b.tiletype[k];
    if (!((t >= 369 && t <= 376) || tiletype_is_open(t)))
        return false;
    const uint32_t cls = b.occupancy[k] & 7;
    if (cls == 6)
        return false;
    return cls != 7 || !building_list_has_centre_at(building_list::doors, x, y, z);
}

bool spread_holds_magma(const local_blockst &b, int32_t k) {
    return (b.designation[k] & designation_magma) != 0 && (b.designation[k] & designation_liquid_depth) != 0;
}

// One spread (water or magma) with its wave queues, remaining amount and outlet.
class liquid_spreader {
public:
    liquid_spreader(bool magma, uint8_t amount, int16_t x, int16_t y, int16_t z, bool upward)
        : magma_(magma), amount_(amount), x_(x), y_(y), z_(z), upward_(upward) {}

    enum class outcome { used_up, outlet, no_room };

    outcome run() {
        map_fill_guard guard(0x3, true);
        world.wake_liquids_at(x_, y_, z_);
        stamp_ = map_take_stamp(map_stamp_step_fill, 1);
        map_scratchst &scratch = map_scratch_get();
        current_ = scratch.slot(0);
        next_ = scratch.slot(1);
        local_blockst *b = map_block_at_tile(x_, y_, z_);
        const int32_t k = map_tile_index(x_, y_);
        b->flood_mark[k] = stamp_;
        current_count_ = 0;
        current_[current_count_++] = {x_, y_, z_};
        const uint32_t d = b->designation[k];
        if (magma_ ? ((d & designation_magma) == 0 || (d & designation_liquid_depth) < 7)
                   : ((d & designation_magma) != 0 || (d & designation_liquid_depth) <= 6))
            add_liquid(*b, k, x_, y_, z_);
        if (amount_ == 0)
            return outcome::used_up;
        for (;;) {
            next_count_ = 0;
            wave_logged_ = false;
            for (int32_t i = 0; i < current_count_; ++i)
                if (visit(current_[i]))
                    return outcome::outlet;
            if (amount_ == 0)
                return outcome::used_up;
            if (next_count_ == 0) {
                if (upward_)
                    liquid_pressure_mark(*b, x_, y_, stamp_);
                return outcome::no_room;
            }
            std::swap(current_, next_);
            current_count_ = next_count_;
        }
    }

    uint8_t amount() const { return amount_; }
    map_coordst outlet() const { return outlet_; }

private:
    bool magma_;
    uint8_t amount_;
    int16_t x_, y_, z_;
    bool upward_;
    int32_t stamp_ = 0;
    map_coordst *current_ = nullptr;
    map_coordst *next_ = nullptr;
    int32_t current_count_ = 0;
    int32_t next_count_ = 0;
    bool wave_logged_ = false;
    map_coordst outlet_;

    void add_liquid(local_blockst &b, int32_t k, int16_t x, int16_t y, int16_t z) {
        const uint32_t d = b.designation[k];
        const bool same = ((d & designation_magma) != 0) == magma_;
        const uint32_t depth = same ? d & designation_liquid_depth : 0;
        const uint32_t added = std::min<uint32_t>(amount_, 7 - depth);
        amount_ = static_cast<uint8_t>(amount_ - added);
        b.set_tile_liquid(static_cast<int16_t>(x & 15), static_cast<int16_t>(y & 15),
                          static_cast<uint8_t>(depth + added), magma_ ? designation_magma : 0);
        if (!magma_ && liquid_services_hooks.water_neighbour_update)
            liquid_services_hooks.water_neighbour_update(x, y, z);
    }

    // Adds to the tile when it has room, marks it and queues it; a full next
    // wave leaves the tile untouched (logged once per wave).
    void enter(local_blockst &b, int32_t k, int16_t x, int16_t y, int16_t z) {
        const int32_t n = next_count_;
        if (n >= map_flood_slot_entries) {
            if (!wave_logged_)
                errorlog("Liquid Spread Overflow");
            wave_logged_ = true;
            return;
        }
        const uint32_t d = b.designation[k];
        const bool full = ((d & designation_magma) != 0) == magma_ && (d & designation_liquid_depth) >= 7;
        if (!full)
            add_liquid(b, k, x, y, z);
        b.flood_mark[k] = stamp_;
        next_[n] = {x, y, z};
        next_count_ = n + 1;
    }

    bool mark_outlet(const map_coordst &e) {
        outlet_ = e;
        return true;
    }

    // One entry of the current wave; true when it is an outlet.
    bool visit(const map_coordst e) {
        local_blockst *eb = map_block_at_tile(e.x, e.y, e.z);
        if (!eb)
            return false;
        const int32_t ek = map_tile_index(e.x, e.y);
        const int16_t et = eb->tiletype[ek];
        const int32_t stamp = stamp_; // a local: writes into the blocks cannot change it
        if (et == 35 || et == 42)
            return mark_outlet(e);
        static constexpr int16_t side_dx[4] = {-1, 1, 0, 0};
        static constexpr int16_t side_dy[4] = {0, 0, -1, 1};
        static constexpr int32_t side_dk[4] = {-16, 16, -1, 1};
        const bool magma = magma_;
        for (int32_t side = 0; side < 4; ++side) {
            const int16_t nx = static_cast<int16_t>(e.x + side_dx[side]), ny = static_cast<int16_t>(e.y + side_dy[side]);
            // Most neighbours lie in the entry's own block, one step along its tile index.
            const bool same_block = (nx >> 4) == (e.x >> 4) && (ny >> 4) == (e.y >> 4);
            local_blockst *nb = same_block ? eb : map_block_at_tile(nx, ny, e.z);
            if (!nb) {
                const bool inside = nx >= 0 && ny >= 0 && nx < loaded_map.map_size[0] && ny < loaded_map.map_size[1];
                if (magma_) {
                    if (inside)
                        return mark_outlet(e);
                    continue;
                }
                const bool held = spread_edge_type(side, et) ||
                                  ((eb->occupancy[ek] & spread_occupancy_edge_hold) != 0 && eb->mark_value == 0);
                if (!held)
                    return mark_outlet(e);
                continue;
            }
            const int32_t nk = same_block ? ek + side_dk[side] : map_tile_index(nx, ny);
            if (nb->flood_mark[nk] >= stamp)
                continue;
            // Water stops at magma and leaves through a drain: both need a designation bit.
            if (!magma && (nb->designation[nk] & (designation_magma | designation_drains)) != 0) {
                if (spread_holds_magma(*nb, nk))
                    continue;
                if (spread_is_drain(*nb, nk))
                    return mark_outlet(e);
            }
            if (spread_liquid_enters(*nb, nk, nx, ny, e.z))
                enter(*nb, nk, nx, ny, e.z);
        }
        if (upward_ && e.z < z_) {
            const int16_t uz = static_cast<int16_t>(e.z + 1);
            if (local_blockst *ub = map_block_at_tile(e.x, e.y, uz)) {
                if ((magma_ || !spread_holds_magma(*ub, ek)) && ub->flood_mark[ek] < stamp &&
                    spread_liquid_enters(*ub, ek, e.x, e.y, uz) &&
                    local_blockst_can_hold_at(*ub, e.x, e.y, true, true, true, false, 0))
                    enter(*ub, ek, e.x, e.y, uz);
            }
        }
        if (e.z > 0) {
            const int16_t dz = static_cast<int16_t>(e.z - 1);
            if (local_blockst *db = map_block_at_tile(e.x, e.y, dz)) {
                if ((magma_ || !spread_holds_magma(*db, ek)) && db->flood_mark[ek] < stamp &&
                    local_blockst_can_hold_at(*eb, e.x, e.y, true, true, true, false, 0)) {
                    if (!magma_ && spread_is_drain(*db, ek))
                        return mark_outlet(e);
                    if (spread_liquid_enters(*db, ek, e.x, e.y, dz))
                        enter(*db, ek, e.x, e.y, dz);
                }
            }
        }
        return false;
    }
};

uint8_t liquid_spread(local_blockst &block, int16_t x, int16_t y, uint8_t amount, bool upward, bool magma) {
    const int16_t mx = static_cast<int16_t>(block.x + (x & 15)), my = static_cast<int16_t>(block.y + (y & 15));
    // Deaths of units crushed by forming stone wait until the spread has let go of the scratch.
    crush_death_deferral deaths;
    for (;;) {
        liquid_spreader spreader(magma, amount, mx, my, block.z, upward);
        const auto result = spreader.run();
        if (result == liquid_spreader::outcome::used_up)
            return 0;
        if (result == liquid_spreader::outcome::outlet) {
            // The rest leaves the map; the current points toward the outlet.
            const map_coordst at = spreader.outlet();
            world.short_path_flood(at.x, at.y, at.z);
            return 0;
        }
        if (upward)
            return spreader.amount();
        amount = spreader.amount();
        upward = true;
    }
}

} // namespace

int32_t liquid_current_force(uint32_t depth) {
    static constexpr int32_t forces[8] = {1500, 1500, 35000, 55000, 75000, 125000, 250000, 500000};
    return forces[depth & 7];
}

uint8_t local_blockst::spread_water(int16_t x, int16_t y, uint8_t amount, bool upward) {
    return liquid_spread(*this, x, y, amount, upward, false);
}

uint8_t local_blockst::spread_magma(int16_t x, int16_t y, uint8_t amount, bool upward) {
    return liquid_spread(*this, x, y, amount, upward, true);
}

uint8_t worldst::pour_liquid_at(uint32_t kind, int16_t x, int16_t y, int16_t z, uint8_t amount) {
    if (kind != 0 && kind != designation_magma)
        return 0;
    local_blockst *b = map_block_at_tile(x, y, z);
    if (!b)
        return amount;
    const int16_t lx = static_cast<int16_t>(x & 15), ly = static_cast<int16_t>(y & 15);
    return kind == 0 ? b->spread_water(lx, ly, amount, false) : b->spread_magma(lx, ly, amount, false);
}

// ---------------------------------------------------------------- pressure

void liquid_pressure_mark(local_blockst &block, int16_t x, int16_t y, int32_t stamp) {
    // Runs at the end of a spread, on its queues and over its marks.
    map_scratchst &scratch = map_scratch_get();
    map_coordst *queue[2] = {scratch.slot(0), scratch.slot(1)};
    const int16_t tz = block.z;
    const int16_t tx = static_cast<int16_t>(block.x + (x & 15)), ty = static_cast<int16_t>(block.y + (y & 15));
    scratch.note_mark(stamp + 1);
    int32_t count = 0, side = 0;
    const auto take = [&](int32_t ax, int32_t ay, int32_t az, int32_t &n, map_coordst *into) {
        local_blockst *b = map_block_at_tile(ax, ay, az);
        if (!b || n >= map_flood_slot_entries)
            return;
        const int32_t k = map_tile_index(ax, ay);
        if (b->flood_mark[k] != stamp)
            return;
        b->designation[k] |= designation_pressure;
        b->flood_mark[k] = stamp + 1;
        into[n++] = {static_cast<int16_t>(ax), static_cast<int16_t>(ay), static_cast<int16_t>(az)};
    };
    take(tx, ty, tz, count, queue[side]);
    while (count > 0) {
        int32_t next = 0;
        map_coordst *into = queue[side ^ 1];
        for (int32_t i = 0; i < count; ++i) {
            const map_coordst e = queue[side][i];
            take(e.x - 1, e.y, e.z, next, into);
            take(e.x + 1, e.y, e.z, next, into);
            take(e.x, e.y - 1, e.z, next, into);
            take(e.x, e.y + 1, e.z, next, into);
            if (e.z < tz)
                take(e.x, e.y, e.z + 1, next, into);
            take(e.x, e.y, e.z - 1, next, into);
        }
        side ^= 1;
        count = next;
    }
}

namespace {

int32_t pressure_clear_stamp = 0;
std::vector<map_coordst> pressure_clear_queue;

bool pressure_clear_takes(const local_blockst *b, int32_t k) {
    return b && (b->designation[k] & designation_liquid_depth) != 0 && b->pressure_clear_mark[k] != pressure_clear_stamp;
}

} // namespace

void liquid_pressure_clear(local_blockst &block, int16_t x, int16_t y) {
    // Its own visit marks and queue: it runs from set_tile_liquid in the
    // middle of a spread, whose marks and queues must stay as they are.
    if (++pressure_clear_stamp >= map_flood_mark_limit || pressure_clear_stamp <= 0) {
        for (auto &b : world.blocks)
            std::fill(std::begin(b->pressure_clear_mark), std::end(b->pressure_clear_mark), 0);
        pressure_clear_stamp = 1;
    }
    std::vector<map_coordst> &queue = pressure_clear_queue;
    queue.clear();
    const int16_t tz = block.z;
    const auto push = [&](local_blockst &b, int32_t k, int32_t ax, int32_t ay, int32_t az) {
        b.pressure_clear_mark[k] = pressure_clear_stamp;
        queue.push_back({static_cast<int16_t>(ax), static_cast<int16_t>(ay), static_cast<int16_t>(az)});
    };
    push(block, map_tile_index(x, y), block.x + (x & 15), block.y + (y & 15), tz);
    for (size_t head = 0; head < queue.size(); ++head) {
        const map_coordst e = queue[head];
        local_blockst *eb = map_block_at_tile(e.x, e.y, e.z);
        const int32_t ek = map_tile_index(e.x, e.y);
        if (e.z >= tz)
            eb->designation[ek] &= ~designation_pressure;
        static constexpr int16_t side_dx[4] = {-1, 1, 0, 0};
        static constexpr int16_t side_dy[4] = {0, 0, -1, 1};
        for (int32_t side = 0; side < 4; ++side) {
            const int32_t nx = e.x + side_dx[side], ny = e.y + side_dy[side];
            local_blockst *nb = map_block_at_tile(nx, ny, e.z);
            const int32_t nk = map_tile_index(nx, ny);
            if (pressure_clear_takes(nb, nk))
                push(*nb, nk, nx, ny, e.z);
        }
        local_blockst *ub = map_block_at_tile(e.x, e.y, e.z + 1);
        if (pressure_clear_takes(ub, ek) && local_blockst_can_hold_at(*ub, e.x, e.y, true, true, true, false, 0))
            push(*ub, ek, e.x, e.y, e.z + 1);
        local_blockst *db = map_block_at_tile(e.x, e.y, e.z - 1);
        if (pressure_clear_takes(db, ek) && local_blockst_can_hold_at(*eb, e.x, e.y, true, true, true, false, 0))
            push(*db, ek, e.x, e.y, e.z - 1);
    }
}

// ---------------------------------------------------------------- current

namespace {

// A step turned aside: a diagonal keeps one part, a straight step gains a sideways part.
void current_veer(int16_t &dx, int16_t &dy, bool bit) {
    const int16_t s = bit ? 1 : -1;
    if (dx != 0 && dy != 0) {
        if (bit)
            dx = 0;
        else
            dy = 0;
    } else if (dx != 0) {
        dy = s;
    } else {
        dx = s;
    }
}

bool current_veers() {
    return random_next() % 2147483647u / 715827883u == 0;
}

} // namespace

void local_blockst::push_with_current(int16_t x, int16_t y) {
    const int32_t k = map_tile_index(x, y);
    const uint16_t c = liquid_flow[k] & 7;
    if (c == 0)
        return;
    liquid_flow[k] = static_cast<uint16_t>((liquid_flow[k] & ~7u) | (c - 1));
    if (c == 1)
        return;
    const int16_t mx = static_cast<int16_t>(this->x + (x & 15)), my = static_cast<int16_t>(this->y + (y & 15));
    const int16_t mz = z;
    const uint32_t depth = designation[k] & designation_liquid_depth;

    if ((occupancy[k] & 0x20) != 0) {
        int16_t dx = 0, dy = 0, dz = 0;
        world.get_flow_direction(mx, my, mz, dx, dy, dz);
        // Without a sideways step there is nowhere to carry them.
        if ((dx != 0 || dy != 0) &&
            world.is_square_clear(static_cast<int16_t>(mx + dx), static_cast<int16_t>(my + dy), mz, 0, true)) {
            std::vector<itemst *> light;
            std::vector<int32_t> ids = item_ids;
            std::sort(ids.begin(), ids.end());
            for (int32_t id : ids) {
                itemst *item = binsearch_item_by_id(world.items, id);
                if (item && (item->flags & 0x1) != 0 && item->x == mx && item->y == my && item->z == mz &&
                    item->get_total_weight() <= static_cast<int32_t>(50 * depth))
                    light.push_back(item);
            }
            for (size_t i = light.size(); i-- > 0;) {
                int16_t sx = dx, sy = dy;
                if (current_veers()) {
                    current_veer(sx, sy, (random_next() % 2147483647u & 0x40000000u) != 0);
                    if (!world.is_square_clear(static_cast<int16_t>(mx + sx), static_cast<int16_t>(my + sy), mz, 0,
                                               true))
                        continue;
                }
                const int16_t tx = static_cast<int16_t>(mx + sx), ty = static_cast<int16_t>(my + sy);
                if (liquid_services_hooks.item_move_to)
                    liquid_services_hooks.item_move_to(*light[i], tx, ty, mz);
                else {
                    light[i]->x = tx;
                    light[i]->y = ty;
                }
            }
        }
    }

    if ((occupancy[k] & 0x18) == 0)
        return;
    int16_t dx = 0, dy = 0, dz = 0;
    world.get_flow_direction(mx, my, mz, dx, dy, dz);
    if (dx == 0 && dy == 0)
        return;
    const int16_t tx = static_cast<int16_t>(mx + dx), ty = static_cast<int16_t>(my + dy);
    if (!world.is_tile_open_at(tx, ty, mz))
        return;
    const int32_t target_class = get_tile_building_occupancy(tx, ty, mz);
    if (target_class == 6 ||
        (target_class == 7 && building_list_has_centre_at(building_list::all_buildings, tx, ty, mz)))
        return;
    const int32_t force = liquid_current_force(depth);
    const std::vector<unitst *> walk = world.active_units;
    for (size_t i = walk.size(); i-- > 0;) {
        unitst *unit = walk[i];
        if (!unit || (unit->flags1 & 0x2010002) != 0 || !unit->is_at_square(mx, my, mz) ||
            unit->body_measures[0] > force)
            continue;
        int16_t sx = dx, sy = dy;
        if (current_veers()) {
            const uint32_t r = random_below(2);
            current_veer(sx, sy, r == 1);
            if (!world.is_square_clear(static_cast<int16_t>(mx + sx), static_cast<int16_t>(my + sy), mz, 0, true))
                continue;
        }
        const int16_t ux = static_cast<int16_t>(mx + sx), uy = static_cast<int16_t>(my + sy);
        if ((get_tile_occupancy(ux, uy, mz) & 0x8) != 0 && (unit->flags1 & 0x8000) == 0)
            continue;
        unit->move_to_tile(ux, uy, mz, 1);
        unit->clear_actions();
        unit->clear_path();
        unit->flags1 &= ~0x4001u;
        unit->ensure_action_type8(3);
    }
}
