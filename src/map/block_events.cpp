#include "map/block_events.h"

#include <algorithm>
#include <climits>

#include "core/compressed_file.h"
#include "core/item_type_queries.h"
#include "core/random.h"
#include "map/map_allocate.h"
#include "map/map_block.h"
#include "map/tile_lookups.h"
#include "raws/materials/material.h"
#include "simulation/calendar.h"
#include "world/world.h"

int32_t adventure_tick_counter = 0;

namespace {

constexpr uint32_t block_event_random_modulus = 2147483647u;

size_t block_event_tile(int16_t x, int16_t y) {
    return static_cast<size_t>(map_tile_index(x, y));
}

template <class T, size_t N> bool block_event_write_all(compressed_filest &file, const std::array<T, N> &values) {
    for (const T &v : values)
        if (!file.write_value(v))
            return false;
    return true;
}
template <class T, size_t N> bool block_event_read_all(compressed_filest &file, std::array<T, N> &values) {
    for (T &v : values)
        if (!file.read_value(v))
            return false;
    return true;
}
template <class T, size_t N> bool block_event_all_zero(const std::array<T, N> &values) {
    for (const T &v : values)
        if (v != 0)
            return false;
    return true;
}

// Walks the events of one kind, last first; stops at the first f that returns true.
template <class Event, class F> Event *block_event_find_last(local_blockst &block, int16_t type, F f) {
    for (size_t i = block.block_events.size(); i-- > 0;) {
        block_square_eventst *e = block.block_events[i].get();
        if (e && e->get_type() == type && f(static_cast<Event &>(*e)))
            return static_cast<Event *>(e);
    }
    return nullptr;
}
template <class Event, class F> Event *block_event_find_first(local_blockst &block, int16_t type, F f) {
    for (auto &p : block.block_events)
        if (p && p->get_type() == type && f(static_cast<Event &>(*p)))
            return static_cast<Event *>(p.get());
    return nullptr;
}
template <class Event, class F> void block_event_each(local_blockst &block, int16_t type, F f) {
    for (auto &p : block.block_events)
        if (p && p->get_type() == type)
            f(static_cast<Event &>(*p));
}

bool block_event_bit(const std::array<uint16_t, 16> &mask, int16_t x, int16_t y) {
    return (mask[static_cast<size_t>(y & 15)] >> (x & 15)) & 1u;
}
void block_event_set_bit(std::array<uint16_t, 16> &mask, int16_t x, int16_t y, bool on) {
    const uint16_t bit = static_cast<uint16_t>(1u << (x & 15));
    uint16_t &row = mask[static_cast<size_t>(y & 15)];
    row = on ? static_cast<uint16_t>(row | bit) : static_cast<uint16_t>(row & ~bit);
}

// A track of kind 1-3 on the tile is wiped by spatter and cleaning.
void block_event_wipe_tracks(local_blockst &block, size_t k) {
    block_event_each<block_square_event_spoorst>(block, block_event_spoor, [k](block_square_event_spoorst &e) {
        auto &t = e.tile[k];
        if ((t.flags & spoor_flag_present) && t.kind >= 1 && t.kind <= 3)
            t.flags = static_cast<uint16_t>(t.flags & ~spoor_flag_present);
    });
}

bool block_event_temperature_set(uint16_t t) {
    return t != block_event_no_temperature;
}

// Steps 1-4 of adding material spatter: the event of the material, made when
// missing; null when the material type is -1.
block_square_event_material_spatterst *block_event_material_spatter_for(local_blockst &block, int16_t x, int16_t y,
                                                                        int16_t t, int32_t i, int16_t s, int32_t n,
                                                                        bool touch) {
    if (t == -1)
        return nullptr;
    if (touch)
        settle_spatter_at(static_cast<int16_t>(block.x + (x & 15)), static_cast<int16_t>(block.y + (y & 15)), block.z);
    if (n > 0)
        block_event_wipe_tracks(block, block_event_tile(x, y));
    if (auto *found = map_block_find_material_spatter(block, t, i, s))
        return found;
    auto made = std::make_unique<block_square_event_material_spatterst>();
    made->mat_type = t;
    made->mat_index = i;
    made->mat_state = s;
    uint16_t m = block_event_no_temperature, b = block_event_no_temperature;
    if (const materialst *material = world.get_material(t, i)) {
        m = material->melting_point;
        b = material->boiling_point;
    }
    switch (s) {
    case 1: // liquid
        if (block_event_temperature_set(m) && m != 0)
            made->min_temp = static_cast<uint16_t>(m - 1);
        made->max_temp = b;
        break;
    case 2: // gas
        if (block_event_temperature_set(b) && b != 0)
            made->min_temp = static_cast<uint16_t>(b - 1);
        else if (block_event_temperature_set(m) && m != 0)
            made->min_temp = static_cast<uint16_t>(m - 1);
        break;
    case 0:
    case 3:
    case 4:
    case 5:
        made->max_temp = block_event_temperature_set(m) ? m : b;
        break;
    default:
        break;
    }
    auto *raw = made.get();
    block.block_events.push_back(std::move(made));
    return raw;
}

} // namespace

// ---- the eight kinds

bool block_square_event_mineralst::write_save(compressed_filest &file) const {
    return file.write_int32(inorganic_id) && block_event_write_all(file, tile_bitmask) && file.write_int32(flags);
}
bool block_square_event_mineralst::read_save(compressed_filest &file, int32_t) {
    return file.read_int32(inorganic_id) && block_event_read_all(file, tile_bitmask) && file.read_int32(flags);
}
bool block_square_event_mineralst::is_empty() const {
    return block_event_all_zero(tile_bitmask);
}

bool block_square_event_frozen_liquidst::write_save(compressed_filest &file) const {
    return block_event_write_all(file, tiles) && block_event_write_all(file, liquid_type);
}
bool block_square_event_frozen_liquidst::read_save(compressed_filest &file, int32_t) {
    return block_event_read_all(file, tiles) && block_event_read_all(file, liquid_type);
}
bool block_square_event_frozen_liquidst::is_empty() const {
    return block_event_all_zero(tiles);
}

bool block_square_event_world_constructionst::write_save(compressed_filest &file) const {
    return file.write_int32(construction_id) && block_event_write_all(file, tile_bitmask);
}
bool block_square_event_world_constructionst::read_save(compressed_filest &file, int32_t) {
    return file.read_int32(construction_id) && block_event_read_all(file, tile_bitmask);
}
bool block_square_event_world_constructionst::is_empty() const {
    return block_event_all_zero(tile_bitmask);
}

bool block_square_event_material_spatterst::write_save(compressed_filest &file) const {
    return file.write_int16(mat_type) && file.write_int32(mat_index) && file.write_int16(mat_state) &&
           block_event_write_all(file, amount) && file.write_value(min_temp) && file.write_value(max_temp);
}
bool block_square_event_material_spatterst::read_save(compressed_filest &file, int32_t) {
    return file.read_int16(mat_type) && file.read_int32(mat_index) && file.read_int16(mat_state) &&
           block_event_read_all(file, amount) && file.read_value(min_temp) && file.read_value(max_temp);
}
bool block_square_event_material_spatterst::is_empty() const {
    return block_event_all_zero(amount);
}
void block_square_event_material_spatterst::remove_amount_at(int16_t x, int16_t y, uint16_t temperature) {
    uint8_t &a = amount[block_event_tile(x, y)];
    if (a != 0 && ((block_event_temperature_set(min_temp) && temperature <= min_temp) ||
                   (block_event_temperature_set(max_temp) && temperature >= max_temp)))
        a = 0;
}

bool block_square_event_grassst::write_save(compressed_filest &file) const {
    return file.write_int32(plant_index) && block_event_write_all(file, amount);
}
bool block_square_event_grassst::read_save(compressed_filest &file, int32_t) {
    return file.read_int32(plant_index) && block_event_read_all(file, amount);
}
bool block_square_event_grassst::is_empty() const {
    return block_event_all_zero(amount);
}

bool block_square_event_spoorst::write_save(compressed_filest &file) const {
    if (!file.write_int32(base_year) || !file.write_int32(base_tick))
        return false;
    for (const tilest &t : tile) {
        if (!file.write_value(t.flags))
            return false;
        if ((t.flags & spoor_flag_present) &&
            !(file.write_uint8(t.kind) && file.write_int32(t.value_a) && file.write_int32(t.value_b) &&
              file.write_int32(t.value_c) && file.write_int32(t.time)))
            return false;
    }
    return true;
}
bool block_square_event_spoorst::read_save(compressed_filest &file, int32_t) {
    if (!file.read_int32(base_year) || !file.read_int32(base_tick))
        return false;
    for (tilest &t : tile) {
        if (!file.read_value(t.flags))
            return false;
        if ((t.flags & spoor_flag_present) &&
            !(file.read_uint8(t.kind) && file.read_int32(t.value_a) && file.read_int32(t.value_b) &&
              file.read_int32(t.value_c) && file.read_int32(t.time)))
            return false;
    }
    return true;
}
bool block_square_event_spoorst::is_empty() const {
    for (const tilest &t : tile)
        if (t.flags & spoor_flag_present)
            return false;
    return true;
}

bool block_square_event_item_spatterst::write_save(compressed_filest &file) const {
    if (!(file.write_int16(item_type) && file.write_int16(item_subtype) && file.write_int16(mat_type) &&
          file.write_int32(mat_index) && file.write_int32(variant)))
        return false;
    for (size_t k = 0; k < amount.size(); ++k)
        if (!file.write_int32(amount[k]) || !file.write_uint8(countdown[k]))
            return false;
    return file.write_value(min_temp) && file.write_value(max_temp);
}
bool block_square_event_item_spatterst::read_save(compressed_filest &file, int32_t) {
    if (!(file.read_int16(item_type) && file.read_int16(item_subtype) && file.read_int16(mat_type) &&
          file.read_int32(mat_index) && file.read_int32(variant)))
        return false;
    for (size_t k = 0; k < amount.size(); ++k)
        if (!file.read_int32(amount[k]) || !file.read_uint8(countdown[k]))
            return false;
    return file.read_value(min_temp) && file.read_value(max_temp);
}
bool block_square_event_item_spatterst::is_empty() const {
    for (int32_t a : amount)
        if (a > 0)
            return false;
    return true;
}
void block_square_event_item_spatterst::remove_amount_at(int16_t x, int16_t y, uint16_t temperature) {
    int32_t &a = amount[block_event_tile(x, y)];
    if (a > 0 && ((block_event_temperature_set(min_temp) && temperature <= min_temp) ||
                  (block_event_temperature_set(max_temp) && temperature >= max_temp)))
        a = 0;
}

bool block_square_event_designation_priorityst::write_save(compressed_filest &file) const {
    return block_event_write_all(file, priority);
}
bool block_square_event_designation_priorityst::read_save(compressed_filest &file, int32_t) {
    return block_event_read_all(file, priority);
}
bool block_square_event_designation_priorityst::is_empty() const {
    for (int32_t p : priority)
        if (p > 0)
            return false;
    return true;
}

std::unique_ptr<block_square_eventst> block_square_event_create(int16_t type) {
    switch (type) {
    case block_event_mineral:
        return std::make_unique<block_square_event_mineralst>();
    case block_event_frozen_liquid:
        return std::make_unique<block_square_event_frozen_liquidst>();
    case block_event_world_construction:
        return std::make_unique<block_square_event_world_constructionst>();
    case block_event_material_spatter:
        return std::make_unique<block_square_event_material_spatterst>();
    case block_event_grass:
        return std::make_unique<block_square_event_grassst>();
    case block_event_spoor: {
        // A new spoor event zeroes only the flags; the rest is set when a track is left.
        return std::make_unique<block_square_event_spoorst>();
    }
    case block_event_item_spatter:
        return std::make_unique<block_square_event_item_spatterst>();
    case block_event_designation_priority:
        return std::make_unique<block_square_event_designation_priorityst>();
    default:
        return nullptr;
    }
}

std::unique_ptr<block_square_eventst> block_square_event_read_new(compressed_filest &file) {
    uint16_t type = 0;
    if (!file.read_value(type))
        return nullptr;
    auto event = block_square_event_create(static_cast<int16_t>(type));
    // Nothing in the stream gives an event's length, so an unknown kind
    // leaves the rest unreadable.
    if (!event && !file.failed())
        file.report_damage();
    return event;
}

// ---- finding

block_square_event_mineralst *map_block_find_mineral_at(local_blockst &block, int16_t x, int16_t y) {
    return block_event_find_last<block_square_event_mineralst>(
        block, block_event_mineral, [x, y](auto &e) { return block_event_bit(e.tile_bitmask, x, y); });
}

block_square_event_world_constructionst *map_block_find_world_construction_at(local_blockst &block, int16_t x,
                                                                              int16_t y) {
    return block_event_find_last<block_square_event_world_constructionst>(
        block, block_event_world_construction, [x, y](auto &e) { return block_event_bit(e.tile_bitmask, x, y); });
}

bool map_block_has_world_construction(const local_blockst &block) {
    for (const auto &p : block.block_events)
        if (p && p->get_type() == block_event_world_construction)
            return true;
    return false;
}

block_square_event_frozen_liquidst *map_block_find_frozen_liquid(local_blockst &block) {
    return block_event_find_last<block_square_event_frozen_liquidst>(block, block_event_frozen_liquid,
                                                                     [](auto &) { return true; });
}

block_square_event_grassst *map_block_find_grass_at(local_blockst &block, int16_t x, int16_t y) {
    const size_t k = block_event_tile(x, y);
    return block_event_find_first<block_square_event_grassst>(block, block_event_grass,
                                                              [k](auto &e) { return e.amount[k] != 0; });
}

block_square_event_spoorst *map_block_find_spoor_at(local_blockst &block, int16_t x, int16_t y) {
    const size_t k = block_event_tile(x, y);
    return block_event_find_first<block_square_event_spoorst>(
        block, block_event_spoor, [k](auto &e) { return (e.tile[k].flags & spoor_flag_present) != 0; });
}

block_square_event_material_spatterst *map_block_find_material_spatter(local_blockst &block, int16_t mat_type,
                                                                       int32_t mat_index, int16_t mat_state) {
    return block_event_find_last<block_square_event_material_spatterst>(
        block, block_event_material_spatter,
        [=](auto &e) { return e.mat_type == mat_type && e.mat_index == mat_index && e.mat_state == mat_state; });
}

block_square_event_item_spatterst *map_block_find_item_spatter(local_blockst &block, int16_t item_type,
                                                               int16_t item_subtype, int16_t mat_type,
                                                               int32_t mat_index, int32_t variant) {
    return block_event_find_last<block_square_event_item_spatterst>(block, block_event_item_spatter, [=](auto &e) {
        return e.item_type == item_type && e.item_subtype == item_subtype && e.mat_type == mat_type &&
               e.mat_index == mat_index && e.variant == variant;
    });
}

block_square_event_designation_priorityst *map_block_find_designation_priority(local_blockst &block) {
    return block_event_find_last<block_square_event_designation_priorityst>(block, block_event_designation_priority,
                                                                            [](auto &) { return true; });
}

bool map_block_has_material_spatter_at(const local_blockst &block, int16_t x, int16_t y) {
    const size_t k = block_event_tile(x, y);
    for (const auto &p : block.block_events)
        if (p && p->get_type() == block_event_material_spatter &&
            static_cast<const block_square_event_material_spatterst &>(*p).amount[k] != 0)
            return true;
    return false;
}

// ---- changing

void map_block_add_mineral_tile(local_blockst &block, int16_t x, int16_t y, int32_t inorganic_id, int32_t flags) {
    bool found = false;
    for (size_t i = block.block_events.size(); i-- > 0;) {
        block_square_eventst *e = block.block_events[i].get();
        if (!e || e->get_type() != block_event_mineral)
            continue;
        auto &vein = static_cast<block_square_event_mineralst &>(*e);
        const bool mine = vein.inorganic_id == inorganic_id && vein.flags == flags;
        block_event_set_bit(vein.tile_bitmask, x, y, mine);
        found = found || mine;
    }
    if (found)
        return;
    auto vein = std::make_unique<block_square_event_mineralst>();
    vein->inorganic_id = inorganic_id;
    vein->flags = flags;
    block_event_set_bit(vein->tile_bitmask, x, y, true);
    block.block_events.push_back(std::move(vein));
}

void map_block_set_frozen_tile(local_blockst &block, int16_t x, int16_t y, int16_t tiletype) {
    const size_t k = block_event_tile(x, y);
    const int16_t old = block.tiletype[k];
    block.tiletype[k] = tiletype;
    auto *ice = map_block_find_frozen_liquid(block);
    if (!ice) {
        auto made = std::make_unique<block_square_event_frozen_liquidst>();
        ice = made.get();
        block.block_events.push_back(std::move(made));
    }
    // Ice refrozen keeps the type stored the first time.
    if (!tiletype_is_ice(old))
        ice->tiles[k] = old;
    ice->liquid_type[k] = 0;
}

void map_block_set_grass(local_blockst &block, int16_t x, int16_t y, int32_t plant_index, uint8_t amount) {
    const size_t k = block_event_tile(x, y);
    if (amount == 0) {
        block_event_each<block_square_event_grassst>(block, block_event_grass, [&](block_square_event_grassst &e) {
            if (plant_index == -1 || e.plant_index == plant_index)
                e.amount[k] = 0;
        });
        return;
    }
    for (auto &p : block.block_events) {
        if (!p || p->get_type() != block_event_grass)
            continue;
        auto &grass = static_cast<block_square_event_grassst &>(*p);
        if (grass.plant_index == plant_index) {
            grass.amount[k] = amount;
            return;
        }
        grass.amount[k] = 0;
    }
    auto grass = std::make_unique<block_square_event_grassst>();
    grass->plant_index = plant_index;
    grass->amount[k] = amount;
    block.block_events.push_back(std::move(grass));
}

void map_block_grow_grass_at(local_blockst &block, int16_t x, int16_t y) {
    const size_t k = block_event_tile(x, y);
    block_event_each<block_square_event_grassst>(block, block_event_grass, [k](block_square_event_grassst &e) {
        if (e.amount[k] != 0)
            e.amount[k] = static_cast<uint8_t>(std::min(100, e.amount[k] + 25));
    });
}

int64_t map_spoor_fine_time(int32_t year, int32_t year_tick) {
    return (static_cast<int64_t>(year) * ticks_per_year + year_tick) * 144;
}

int32_t map_block_add_spoor(local_blockst &block, int16_t x, int16_t y, const spoor_entryst &track) {
    const size_t k = block_event_tile(x, y);
    auto *spoor =
        block_event_find_first<block_square_event_spoorst>(block, block_event_spoor, [](auto &) { return true; });
    if (!spoor) {
        auto made = std::make_unique<block_square_event_spoorst>();
        auto &t = made->tile[k];
        t.flags = track.flags;
        t.kind = track.kind;
        t.value_a = track.value_a;
        t.value_b = track.value_b;
        t.value_c = track.value_c;
        t.time = 0;
        made->base_year = calendar_year;
        made->base_tick = calendar_year_tick;
        block.occupancy[k] |= occupancy_spoor;
        block.block_events.push_back(std::move(made));
        return 0;
    }
    auto &t = spoor->tile[k];
    const int64_t now = map_spoor_fine_time(calendar_year, calendar_year_tick) + adventure_tick_counter;
    t.time = static_cast<int32_t>(now - map_spoor_fine_time(spoor->base_year, spoor->base_tick));
    block.occupancy[k] |= occupancy_spoor;
    if (t.flags & spoor_flag_present) {
        if (t.kind == spoor_kind_muddled) {
            // Four chances in five the muddle stays.
            if ((random_next() % block_event_random_modulus) / 429496730u != 0)
                return 0;
        } else if (track.kind != 0 || t.kind != 0) {
            if ((random_next() % block_event_random_modulus) & 0x40000000u) {
                t.kind = spoor_kind_muddled;
                t.flags = static_cast<uint16_t>((t.flags & ~0x1feu) | 0x180u);
                return 0;
            }
        }
    }
    t.flags = track.flags;
    t.kind = track.kind;
    t.value_a = track.value_a;
    t.value_b = track.value_b;
    t.value_c = track.value_c;
    return 0;
}

int32_t map_block_add_material_spatter(local_blockst &block, int16_t x, int16_t y, int16_t mat_type, int32_t mat_index,
                                       int16_t mat_state, int32_t amount, bool touch) {
    auto *spatter = block_event_material_spatter_for(block, x, y, mat_type, mat_index, mat_state, amount, touch);
    if (!spatter)
        return amount;
    uint8_t &a = spatter->amount[block_event_tile(x, y)];
    const int64_t total = static_cast<int64_t>(a) + amount;
    block.flags |= block_flag_material_spatter;
    if (total > 254) {
        a = 255;
        return static_cast<int32_t>(std::min<int64_t>(total - 255, INT32_MAX));
    }
    a = static_cast<uint8_t>(std::max<int64_t>(total, 0));
    return 0;
}

void map_block_add_material_spatter_wrapping(local_blockst &block, int16_t x, int16_t y, int16_t mat_type,
                                             int32_t mat_index, int16_t mat_state, int32_t amount, bool touch) {
    auto *spatter = block_event_material_spatter_for(block, x, y, mat_type, mat_index, mat_state, amount, touch);
    if (!spatter)
        return;
    uint8_t &a = spatter->amount[block_event_tile(x, y)];
    const int64_t total = static_cast<int64_t>(a) + amount;
    if (total < 256)
        a = static_cast<uint8_t>(std::max<int64_t>(total, 0));
    else
        a = static_cast<uint8_t>(total % 100 + 100);
    block.flags |= block_flag_material_spatter;
}

int32_t map_block_add_item_spatter(local_blockst &block, int16_t x, int16_t y, int16_t item_type, int16_t item_subtype,
                                   int16_t mat_type, int32_t mat_index, int32_t variant, int32_t amount) {
    const size_t k = block_event_tile(x, y);
    if (amount > 0)
        block_event_wipe_tracks(block, k);
    auto *spatter = map_block_find_item_spatter(block, item_type, item_subtype, mat_type, mat_index, variant);
    if (!spatter) {
        auto made = std::make_unique<block_square_event_item_spatterst>();
        made->item_type = item_type;
        made->item_subtype = item_subtype;
        made->mat_type = mat_type;
        made->mat_index = mat_index;
        made->variant = variant;
        if (item_type_uses_plain_material(item_type))
            if (const materialst *material = world.get_material(mat_type, mat_index))
                made->max_temp = block_event_temperature_set(material->melting_point) ? material->melting_point
                                                                                      : material->boiling_point;
        spatter = made.get();
        block.block_events.push_back(std::move(made));
    }
    const int64_t total = static_cast<int64_t>(spatter->amount[k]) + amount;
    int32_t excess = 0;
    if (total > 9999) {
        spatter->amount[k] = 10000;
        excess = static_cast<int32_t>(std::min<int64_t>(total - 10000, INT32_MAX));
    } else {
        spatter->amount[k] = static_cast<int32_t>(std::max<int64_t>(total, INT32_MIN));
    }
    spatter->countdown[k] = static_cast<uint8_t>(spatter->countdown[k] | 7);
    block.flags |= block_flag_item_spatter;
    return excess;
}

void map_block_clear_spatter_at(local_blockst &block, int16_t x, int16_t y) {
    const size_t k = block_event_tile(x, y);
    for (auto &p : block.block_events) {
        if (!p)
            continue;
        switch (p->get_type()) {
        case block_event_material_spatter:
            static_cast<block_square_event_material_spatterst &>(*p).amount[k] = 0;
            break;
        case block_event_item_spatter:
            static_cast<block_square_event_item_spatterst &>(*p).amount[k] = 0;
            break;
        case block_event_spoor: {
            auto &t = static_cast<block_square_event_spoorst &>(*p).tile[k];
            if ((t.flags & spoor_flag_present) && t.kind >= 1 && t.kind <= 3)
                t.flags = static_cast<uint16_t>(t.flags & ~spoor_flag_present);
            break;
        }
        default:
            break;
        }
    }
}

// ---- the world's tile forms

top_spatterst worldst::get_top_spatter_at(int16_t x, int16_t y, int16_t z) const {
    top_spatterst top;
    const local_blockst *block = get_map_block(x, y, z);
    if (!block)
        return top;
    const size_t k = block_event_tile(x, y);
    for (const auto &p : block->block_events) {
        if (!p || p->get_type() != block_event_material_spatter)
            continue;
        const auto &spatter = static_cast<const block_square_event_material_spatterst &>(*p);
        if (spatter.amount[k] == 0)
            continue;
        top.mat_type = spatter.mat_type;
        top.mat_index = spatter.mat_index;
        top.mat_state = spatter.mat_state;
        top.amount = spatter.amount[k];
        break;
    }
    return top;
}

void worldst::set_spoor_at(int16_t x, int16_t y, int16_t z, const spoor_entryst &entry) {
    if (local_blockst *block = get_map_block(x, y, z))
        map_block_add_spoor(*block, x, y, entry);
}
