#include "map/map_object.h"

#include <algorithm>

#include "core/compressed_file.h"
#include "core/language_name_text.h"
#include "core/save_helpers.h"
#include "core/string_helpers.h"
#include "history/historical_figure.h"
#include "items/item.h"
#include "map/map_block.h"
#include "map/plant.h"
#include "map/tile_lookups.h"
#include "raws/materials/material.h"
#include "world/reference_text_services.h"
#include "world/world.h"

namespace {

// Unset positions stay unset when the map moves.
void map_object_move(int16_t &v, int16_t d) {
    if (v != map_position_unset)
        v = static_cast<int16_t>(v + d);
}
void map_object_move_all(std::vector<int16_t> &list, int16_t d) {
    for (int16_t &v : list)
        map_object_move(v, d);
}
void map_object_move_box(int32_t &v, int16_t d) {
    if (v != map_position_unset)
        v += d;
}
bool map_object_square_gone(int16_t x, int16_t y, int16_t z) {
    return !map_block_exists(x, y, z);
}

bool map_object_write_xyz(compressed_filest &f, int16_t x, int16_t y, int16_t z) {
    return f.write_int16(x) && f.write_int16(y) && f.write_int16(z);
}
bool map_object_read_xyz(compressed_filest &f, int16_t &x, int16_t &y, int16_t &z) {
    return f.read_value(x) && f.read_value(y) && f.read_value(z);
}

// The smallest saved element of each list, for checking the counts.
constexpr int64_t map_object_min_barrier = 1 + 4 + 4 + 6;
constexpr int64_t map_object_min_hollow = 1 + 4 + 3 * 4 + 6;
constexpr int64_t map_object_min_tomb = 1 + 4 + 4 + 4 + 4 + 4 + 4 + 6;
constexpr int64_t map_object_min_engraving = 4 + 4 + 6 + 4 + 1 + 4 + 2 + 2 + 4 + 4 + 4;
constexpr int64_t map_object_min_construction = 6 * 2 + 4 + 1 + 2;
constexpr int64_t map_object_min_vermin = 10 + 1 + 2 + 4 + 4 + 1 + population_key_saved_bytes + 2;
constexpr int64_t map_object_min_wet = 6;
constexpr int64_t map_object_min_wave_source = 1 + 6 + 4 * 4;
constexpr int64_t map_object_min_wave = 10 + 3;
constexpr int64_t map_object_min_campfire = 4 + 6;
constexpr int64_t map_object_min_web = 4 + 4 + 7 * 2 + 4;
constexpr int64_t map_object_min_fire = 2 + 6 + 8;
constexpr int64_t map_object_min_pool = 10;
constexpr int64_t map_object_min_pending = 10 + 8 + 10;
constexpr int64_t map_object_min_plant = 2 + 2 + 4 + 6 + 4 + 4 + 2 + 4 + 4 + 4 + 1;

template <class T> bool map_object_write_count(compressed_filest &f, const map_object_list<T> &list) {
    return list.size() <= static_cast<size_t>(INT32_MAX) && f.write_int32(static_cast<int32_t>(list.size()));
}
template <class T> bool map_object_read_count(compressed_filest &f, map_object_list<T> &list, int64_t min_bytes) {
    list.clear();
    int32_t n = 0;
    if (!file_read_count(f, n, min_bytes))
        return false;
    list.records.reserve(std::min<size_t>(static_cast<size_t>(n), 4096));
    for (int32_t i = 0; i < n; ++i)
        list.create();
    return true;
}

} // namespace

// ---------------------------------------------------------------- glowing barriers

void map_object_shift(glowing_barrierst &r, int16_t dx, int16_t dy, int16_t dz) {
    map_object_move(r.x, dx);
    map_object_move(r.y, dy);
    map_object_move(r.z, dz);
}
bool map_object_outside_map(const glowing_barrierst &r) {
    return map_object_square_gone(r.x, r.y, r.z);
}
bool map_object_write(compressed_filest &f, const glowing_barrierst &r) {
    return f.write_uint8(r.triggered) && f.write_int32(r.age) && file_write_vector_int32(f, r.building_ids) &&
           map_object_write_xyz(f, r.x, r.y, r.z);
}
bool map_object_read(compressed_filest &f, glowing_barrierst &r) {
    return f.read_value(r.triggered) && f.read_value(r.age) && file_read_vector_int32(f, r.building_ids) &&
           map_object_read_xyz(f, r.x, r.y, r.z);
}

// ---------------------------------------------------------------- hidden hollows

void map_object_shift(hidden_hollowst &r, int16_t dx, int16_t dy, int16_t dz) {
    map_object_move_all(r.tiles_x, dx);
    map_object_move_all(r.tiles_y, dy);
    map_object_move_all(r.tiles_z, dz);
    map_object_move(r.breach_x, dx);
    map_object_move(r.breach_y, dy);
    map_object_move(r.breach_z, dz);
}
bool map_object_outside_map(const hidden_hollowst &r) {
    if (r.tiles_x.empty() || r.tiles_y.empty() || r.tiles_z.empty())
        return true;
    return map_object_square_gone(r.tiles_x[0], r.tiles_y[0], r.tiles_z[0]);
}
bool map_object_write(compressed_filest &f, const hidden_hollowst &r) {
    return f.write_uint8(r.triggered) && f.write_int32(r.age) && file_write_vector_int16(f, r.tiles_x) &&
           file_write_vector_int16(f, r.tiles_y) && file_write_vector_int16(f, r.tiles_z) &&
           map_object_write_xyz(f, r.breach_x, r.breach_y, r.breach_z);
}
bool map_object_read(compressed_filest &f, hidden_hollowst &r) {
    return f.read_value(r.triggered) && f.read_value(r.age) && file_read_vector_int16(f, r.tiles_x) &&
           file_read_vector_int16(f, r.tiles_y) && file_read_vector_int16(f, r.tiles_z) &&
           map_object_read_xyz(f, r.breach_x, r.breach_y, r.breach_z);
}

// ---------------------------------------------------------------- tombs

void map_object_shift(tomb_recordst &r, int16_t dx, int16_t dy, int16_t dz) {
    for (tomb_boxst &b : r.trigger_boxes) {
        map_object_move_box(b.x1, dx);
        map_object_move_box(b.y1, dy);
        map_object_move_box(b.z1, dz);
        map_object_move_box(b.x2, dx);
        map_object_move_box(b.y2, dy);
        map_object_move_box(b.z2, dz);
    }
    map_object_move(r.x, dx);
    map_object_move(r.y, dy);
    map_object_move(r.z, dz);
}
bool map_object_outside_map(const tomb_recordst &r) {
    return map_object_square_gone(r.x, r.y, r.z);
}
bool map_object_write(compressed_filest &f, const tomb_recordst &r) {
    if (!(f.write_uint8(r.status) && file_write_vector_int32(f, r.ids_a) && f.write_int32(r.owner_id) &&
          file_write_vector_int32(f, r.ids_b) && f.write_int32(r.site_id) && f.write_int32(r.structure_id)))
        return false;
    if (r.trigger_boxes.size() > static_cast<size_t>(INT32_MAX) ||
        !f.write_int32(static_cast<int32_t>(r.trigger_boxes.size())))
        return false;
    for (const tomb_boxst &b : r.trigger_boxes)
        if (!(f.write_int32(b.x1) && f.write_int32(b.y1) && f.write_int32(b.z1) && f.write_int32(b.x2) &&
              f.write_int32(b.y2) && f.write_int32(b.z2)))
            return false;
    return map_object_write_xyz(f, r.x, r.y, r.z);
}
bool map_object_read(compressed_filest &f, tomb_recordst &r) {
    if (!(f.read_value(r.status) && file_read_vector_int32(f, r.ids_a) && f.read_value(r.owner_id) &&
          file_read_vector_int32(f, r.ids_b) && f.read_value(r.site_id) && f.read_value(r.structure_id)))
        return false;
    int32_t n = 0;
    r.trigger_boxes.clear();
    if (!file_read_count(f, n, 6 * 4))
        return false;
    for (int32_t i = 0; i < n; ++i) {
        tomb_boxst b;
        if (!(f.read_value(b.x1) && f.read_value(b.y1) && f.read_value(b.z1) && f.read_value(b.x2) &&
              f.read_value(b.y2) && f.read_value(b.z2)))
            return false;
        r.trigger_boxes.push_back(b);
    }
    return map_object_read_xyz(f, r.x, r.y, r.z);
}

// ---------------------------------------------------------------- engravings

void map_object_shift(engraving_recordst &r, int16_t dx, int16_t dy, int16_t dz) {
    map_object_move(r.x, dx);
    map_object_move(r.y, dy);
    map_object_move(r.z, dz);
}
bool map_object_outside_map(const engraving_recordst &r) {
    return map_object_square_gone(r.x, r.y, r.z);
}
bool map_object_write(compressed_filest &f, const engraving_recordst &r) {
    return f.write_int32(r.artist_figure_id) && f.write_int32(r.skill) && map_object_write_xyz(f, r.x, r.y, r.z) &&
           f.write_int32(r.flags) && f.write_uint8(r.tile) && f.write_int32(r.art_chunk_id) &&
           f.write_int16(r.art_slot) && f.write_int16(r.quality) && f.write_int32(r.masterpiece_event_id) &&
           f.write_int32(r.entity_id) && f.write_int32(r.site_id);
}
bool map_object_read(compressed_filest &f, engraving_recordst &r) {
    return f.read_value(r.artist_figure_id) && f.read_value(r.skill) && map_object_read_xyz(f, r.x, r.y, r.z) &&
           f.read_value(r.flags) && f.read_value(r.tile) && f.read_value(r.art_chunk_id) && f.read_value(r.art_slot) &&
           f.read_value(r.quality) && f.read_value(r.masterpiece_event_id) && f.read_value(r.entity_id) &&
           f.read_value(r.site_id);
}

// ---------------------------------------------------------------- wet positions, campfires, fires

void map_object_shift(wet_positionst &r, int16_t dx, int16_t dy, int16_t dz) {
    map_object_move(r.x, dx);
    map_object_move(r.y, dy);
    map_object_move(r.z, dz);
}
bool map_object_outside_map(const wet_positionst &r) {
    return map_object_square_gone(r.x, r.y, r.z);
}
bool map_object_write(compressed_filest &f, const wet_positionst &r) {
    return map_object_write_xyz(f, r.x, r.y, r.z);
}
bool map_object_read(compressed_filest &f, wet_positionst &r) {
    return map_object_read_xyz(f, r.x, r.y, r.z);
}

void map_object_shift(campfirest &r, int16_t dx, int16_t dy, int16_t dz) {
    map_object_move(r.x, dx);
    map_object_move(r.y, dy);
    map_object_move(r.z, dz);
}
bool map_object_outside_map(const campfirest &r) {
    return map_object_square_gone(r.x, r.y, r.z);
}
bool map_object_write(compressed_filest &f, const campfirest &r) {
    return f.write_int32(r.timer) && map_object_write_xyz(f, r.x, r.y, r.z);
}
bool map_object_read(compressed_filest &f, campfirest &r) {
    return f.read_value(r.timer) && map_object_read_xyz(f, r.x, r.y, r.z);
}

void map_object_shift(firest &r, int16_t dx, int16_t dy, int16_t dz) {
    map_object_move(r.x, dx);
    map_object_move(r.y, dy);
    map_object_move(r.z, dz);
}
bool map_object_outside_map(const firest &r) {
    return map_object_square_gone(r.x, r.y, r.z);
}
bool map_object_write(compressed_filest &f, const firest &r) {
    if (!(f.write_int16(r.timer) && map_object_write_xyz(f, r.x, r.y, r.z)))
        return false;
    for (int16_t t : r.temperature)
        if (!f.write_int16(t))
            return false;
    return true;
}
bool map_object_read(compressed_filest &f, firest &r) {
    if (!(f.read_value(r.timer) && map_object_read_xyz(f, r.x, r.y, r.z)))
        return false;
    for (int16_t &t : r.temperature)
        if (!f.read_value(t))
            return false;
    return true;
}

// ---------------------------------------------------------------- hidden webs

void map_object_shift(hidden_webst &r, int16_t dx, int16_t dy, int16_t dz) {
    map_object_move_all(r.tiles_x, dx);
    map_object_move_all(r.tiles_y, dy);
    map_object_move(r.z, dz);
}
bool map_object_outside_map(const hidden_webst &r) {
    for (size_t i = 0; i < r.tiles_x.size() && i < r.tiles_y.size(); ++i)
        if (map_object_square_gone(r.tiles_x[i], r.tiles_y[i], r.z))
            return true;
    return false;
}
bool map_object_write(compressed_filest &f, const hidden_webst &r) {
    if (!(file_write_vector_int16(f, r.tiles_x) && file_write_vector_int16(f, r.tiles_y) && f.write_int16(r.z) &&
          f.write_int16(r.race) && f.write_int16(r.caste)))
        return false;
    for (int16_t v : r.trailing)
        if (!f.write_int16(v))
            return false;
    return file_write_vector_int32(f, r.unit_ids);
}
bool map_object_read(compressed_filest &f, hidden_webst &r) {
    if (!(file_read_vector_int16(f, r.tiles_x) && file_read_vector_int16(f, r.tiles_y) && f.read_value(r.z) &&
          f.read_value(r.race) && f.read_value(r.caste)))
        return false;
    for (int16_t &v : r.trailing)
        if (!f.read_value(v))
            return false;
    return file_read_vector_int32(f, r.unit_ids);
}

// ---------------------------------------------------------------- waves

void map_object_shift(wave_sourcest &r, int16_t dx, int16_t dy, int16_t dz) {
    map_object_move(r.x, dx);
    map_object_move(r.y, dy);
    map_object_move(r.z, dz);
    map_object_move_all(r.from_x, dx);
    map_object_move_all(r.from_y, dy);
    map_object_move_all(r.to_x, dx);
    map_object_move_all(r.to_y, dy);
}
bool map_object_outside_map(const wave_sourcest &r) {
    return map_object_square_gone(r.x, r.y, r.z);
}
bool map_object_write(compressed_filest &f, const wave_sourcest &r) {
    return f.write_uint8(r.countdown) && map_object_write_xyz(f, r.x, r.y, r.z) &&
           file_write_vector_int16(f, r.from_x) && file_write_vector_int16(f, r.from_y) &&
           file_write_vector_int16(f, r.to_x) && file_write_vector_int16(f, r.to_y);
}
bool map_object_read(compressed_filest &f, wave_sourcest &r) {
    return f.read_value(r.countdown) && map_object_read_xyz(f, r.x, r.y, r.z) && file_read_vector_int16(f, r.from_x) &&
           file_read_vector_int16(f, r.from_y) && file_read_vector_int16(f, r.to_x) &&
           file_read_vector_int16(f, r.to_y);
}

void map_object_shift(wavest &r, int16_t dx, int16_t dy, int16_t dz) {
    map_object_move(r.from_x, dx);
    map_object_move(r.from_y, dy);
    map_object_move(r.to_x, dx);
    map_object_move(r.to_y, dy);
    map_object_move(r.z, dz);
}
bool map_object_outside_map(const wavest &r) {
    return map_object_square_gone(r.to_x, r.to_y, r.z);
}
bool map_object_write(compressed_filest &f, const wavest &r) {
    return f.write_int16(r.from_x) && f.write_int16(r.from_y) && f.write_int16(r.to_x) && f.write_int16(r.to_y) &&
           f.write_int16(r.z) && f.write_uint8(r.on_water) && f.write_uint8(r.timer) && f.write_uint8(r.strength);
}
bool map_object_read(compressed_filest &f, wavest &r) {
    return f.read_value(r.from_x) && f.read_value(r.from_y) && f.read_value(r.to_x) && f.read_value(r.to_y) &&
           f.read_value(r.z) && f.read_value(r.on_water) && f.read_value(r.timer) && f.read_value(r.strength);
}

// ---------------------------------------------------------------- constructions, pools, placements

void map_object_shift(map_constructionst &r, int16_t dx, int16_t dy, int16_t dz) {
    map_object_move(r.x, dx);
    map_object_move(r.y, dy);
    map_object_move(r.z, dz);
}
bool map_object_outside_map(const map_constructionst &r) {
    return map_object_square_gone(r.x, r.y, r.z);
}
bool map_object_write(compressed_filest &f, const map_constructionst &r) {
    return map_object_write_xyz(f, r.x, r.y, r.z) && f.write_int16(r.item_type) && f.write_int16(r.item_subtype) &&
           f.write_int16(r.material_type) && f.write_int32(r.material_index) && f.write_uint8(r.flags) &&
           f.write_int16(r.replaced_tile);
}
bool map_object_read(compressed_filest &f, map_constructionst &r) {
    return map_object_read_xyz(f, r.x, r.y, r.z) && f.read_value(r.item_type) && f.read_value(r.item_subtype) &&
           f.read_value(r.material_type) && f.read_value(r.material_index) && f.read_value(r.flags) &&
           f.read_value(r.replaced_tile);
}

void map_object_shift(pool_areast &r, int16_t dx, int16_t dy, int16_t dz) {
    map_object_move(r.x1, dx);
    map_object_move(r.x2, dx);
    map_object_move(r.y1, dy);
    map_object_move(r.y2, dy);
    map_object_move(r.z, dz);
}
bool map_object_outside_map(const pool_areast &r) {
    return map_object_square_gone(r.x1, r.y1, r.z);
}
bool map_object_write(compressed_filest &f, const pool_areast &r) {
    return f.write_int16(r.x1) && f.write_int16(r.y1) && f.write_int16(r.x2) && f.write_int16(r.y2) &&
           f.write_int16(r.z);
}
bool map_object_read(compressed_filest &f, pool_areast &r) {
    return f.read_value(r.x1) && f.read_value(r.y1) && f.read_value(r.x2) && f.read_value(r.y2) && f.read_value(r.z);
}

void map_object_shift(pending_placementst &r, int16_t dx, int16_t dy, int16_t) {
    map_object_move(r.tail[1], dx);
    map_object_move(r.tail[2], dy);
}
bool map_object_outside_map(const pending_placementst &r) {
    const int16_t x = r.local_x(), y = r.local_y();
    if (x < 0 || y < 0 || x >= loaded_map.map_size[0] || y >= loaded_map.map_size[1])
        return true;
    return loaded_map.column_at(x >> 4, y >> 4) == nullptr;
}
bool map_object_write(compressed_filest &f, const pending_placementst &r) {
    for (int16_t v : r.head)
        if (!f.write_int16(v))
            return false;
    if (!(f.write_int32(r.ids[0]) && f.write_int32(r.ids[1])))
        return false;
    for (int16_t v : r.tail)
        if (!f.write_int16(v))
            return false;
    return true;
}
bool map_object_read(compressed_filest &f, pending_placementst &r) {
    for (int16_t &v : r.head)
        if (!f.read_value(v))
            return false;
    if (!(f.read_value(r.ids[0]) && f.read_value(r.ids[1])))
        return false;
    for (int16_t &v : r.tail)
        if (!f.read_value(v))
            return false;
    return true;
}

// ---------------------------------------------------------------- vermin groups

void map_object_shift(vermin_groupst &r, int16_t dx, int16_t dy, int16_t dz) {
    map_object_move(r.x, dx);
    map_object_move(r.y, dy);
    map_object_move(r.z, dz);
}
bool map_object_outside_map(const vermin_groupst &r) {
    return map_object_square_gone(r.x, r.y, r.z);
}
bool map_object_write(compressed_filest &f, const vermin_groupst &r) {
    if (!(f.write_int16(r.race) && f.write_int16(r.caste) && map_object_write_xyz(f, r.x, r.y, r.z) &&
          f.write_uint8(r.active) && f.write_int16(r.lifetime) && f.write_int32(r.flags) && f.write_int32(r.amount)))
        return false;
    if (r.item != nullptr) {
        if (!(f.write_uint8(1) && f.write_int32(r.item->id)))
            return false;
    } else if (!f.write_uint8(0)) {
        return false;
    }
    return r.population.write_save(f) && f.write_int16(r.origin);
}
bool map_object_read(compressed_filest &f, vermin_groupst &r) {
    if (!(f.read_value(r.race) && f.read_value(r.caste) && map_object_read_xyz(f, r.x, r.y, r.z) &&
          f.read_value(r.active) && f.read_value(r.lifetime) && f.read_value(r.flags) && f.read_value(r.amount)))
        return false;
    uint8_t has_item = 0;
    if (!f.read_value(has_item))
        return false;
    r.item = nullptr;
    if (has_item != 0) {
        int32_t item_id = -1;
        if (!f.read_value(item_id))
            return false;
        if (item_id != -1)
            r.item = world.items.find(item_id);
    }
    return r.population.read_save(f) && f.read_value(r.origin);
}

void vermin_register_colony(world_map_objectsst &objects, vermin_groupst &group) {
    if (group.flags & vermin_flag_colony)
        objects.vermin_colonies.push_back(&group);
}

namespace {
void map_object_vermin_unlist_colony(world_map_objectsst &objects, const vermin_groupst *group) {
    if (!(group->flags & vermin_flag_colony))
        return;
    auto &v = objects.vermin_colonies;
    for (size_t i = v.size(); i-- > 0;)
        if (v[i] == group) {
            v.erase(v.begin() + static_cast<std::ptrdiff_t>(i));
            return;
        }
}
} // namespace

void vermin_delete(world_map_objectsst &objects, vermin_groupst *group) {
    if (group == nullptr)
        return;
    map_object_vermin_unlist_colony(objects, group);
    objects.all_vermin.remove(group);
}

// ---------------------------------------------------------------- the sorted construction list

namespace {
int map_object_compare_position(const map_constructionst &r, int16_t x, int16_t y, int16_t z) {
    if (r.x != x)
        return r.x < x ? -1 : 1;
    if (r.y != y)
        return r.y < y ? -1 : 1;
    if (r.z != z)
        return r.z < z ? -1 : 1;
    return 0;
}
} // namespace

map_constructionst *position_list_find(const map_object_list<map_constructionst> &list, int16_t x, int16_t y, int16_t z,
                                       int32_t lo, int32_t hi, int32_t &index) {
    lo = std::max(lo, 0);
    hi = std::min<int32_t>(hi, static_cast<int32_t>(list.size()) - 1);
    while (lo <= hi) {
        const int32_t mid = lo + (hi - lo) / 2;
        const int c = map_object_compare_position(*list[static_cast<size_t>(mid)], x, y, z);
        if (c == 0) {
            index = mid;
            return list[static_cast<size_t>(mid)];
        }
        if (c < 0)
            lo = mid + 1;
        else
            hi = mid - 1;
    }
    index = lo;
    return nullptr;
}

void position_list_insert(map_object_list<map_constructionst> &list, std::unique_ptr<map_constructionst> record) {
    if (!record)
        return;
    auto &v = list.records;
    if (v.empty() || map_object_compare_position(*v.back(), record->x, record->y, record->z) <= 0) {
        v.push_back(std::move(record));
        return;
    }
    // The first element that sorts after the record: equal ones stay in front.
    auto at = std::upper_bound(v.begin(), v.end(), record, [](const auto &a, const auto &b) {
        return map_object_compare_position(*b, a->x, a->y, a->z) > 0;
    });
    v.insert(at, std::move(record));
}

bool position_list_remove(map_object_list<map_constructionst> &list, int16_t x, int16_t y, int16_t z, int32_t lo,
                          int32_t hi) {
    int32_t index = -1;
    if (position_list_find(list, x, y, z, lo, hi, index) == nullptr)
        return false;
    list.records.erase(list.records.begin() + index);
    return true;
}

// ---------------------------------------------------------------- world operations

map_constructionst *worldst::find_construction(int16_t x, int16_t y, int16_t z) const {
    int32_t index = -1;
    const auto &list = map_objects.constructions;
    return position_list_find(list, x, y, z, 0, static_cast<int32_t>(list.size()) - 1, index);
}

bool worldst::remove_construction(int16_t x, int16_t y, int16_t z) {
    auto &list = map_objects.constructions;
    return position_list_remove(list, x, y, z, 0, static_cast<int32_t>(list.size()) - 1);
}

void worldst::construction_name(int16_t x, int16_t y, int16_t z, std::string &out, bool capitalise) const {
    const map_constructionst *c = find_construction(x, y, z);
    if (c == nullptr)
        return;
    std::string text;
    if (c->item_type == 4)
        text = "rough ";
    if (c->material_type >= 219 && c->material_type <= 418 && c->material_index != -1) {
        if (const historical_figurest *figure = historical_figures.find(c->material_index)) {
            const language_namest *name = histfig_visible_name(*figure);
            if (name != nullptr && name->has_name) {
                std::string translated;
                language_name_translated_string(*name, translated);
                text += translated + "'s ";
            }
        }
    }
    if (const materialst *material = get_material(c->material_type, c->material_index)) {
        if (!material->prefix.empty())
            text += material->prefix + " ";
        text += material->state_adj[0];
    } else {
        text += "unknown material";
    }
    if (c->item_type == 2 || c->item_type == 4)
        text += " block";
    else if (c->item_type == 5)
        text += " log";
    if (capitalise)
        capitalize_string_words(text);
    out = text;
}

void worldst::delete_engraving(int32_t index) {
    auto &v = map_objects.engravings.records;
    if (index < 0 || static_cast<size_t>(index) >= v.size() || !v[static_cast<size_t>(index)])
        return;
    v.erase(v.begin() + index);
}

void worldst::shift_map_objects(int16_t dx, int16_t dy, int16_t dz) {
    world_map_objectsst &o = map_objects;
    o.glowing_barriers.shift(dx, dy, dz);
    o.hidden_hollows.shift(dx, dy, dz);
    o.tombs.shift(dx, dy, dz);
    o.engravings.shift(dx, dy, dz);
    o.all_vermin.shift(dx, dy, dz); // the colonies are the same records
    o.wet_positions.shift(dx, dy, dz);
    o.campfires.shift(dx, dy, dz);
    o.hidden_webs.shift(dx, dy, dz);
    o.fires.shift(dx, dy, dz);
    o.wave_sources.shift(dx, dy, dz);
    o.waves.shift(dx, dy, dz);
    o.constructions.shift(dx, dy, dz); // one offset keeps the order
    o.pools.shift(dx, dy, dz);
    o.pending_placements.shift(dx, dy, dz);
}

void worldst::remove_objects_outside_map() {
    world_map_objectsst &o = map_objects;
    o.glowing_barriers.trim_outside_map();
    o.hidden_hollows.trim_outside_map();
    o.tombs.trim_outside_map();
    o.engravings.trim_outside_map();
    o.all_vermin.trim_outside_map([&o](vermin_groupst &group) {
        vermin_return_to_population(group);
        map_object_vermin_unlist_colony(o, &group);
    });
    o.wet_positions.trim_outside_map();
    o.campfires.trim_outside_map();
    o.hidden_webs.trim_outside_map();
    o.fires.trim_outside_map();
    o.wave_sources.trim_outside_map();
    o.waves.trim_outside_map();
    o.constructions.trim_outside_map();
    o.pools.trim_outside_map();
    o.pending_placements.trim_outside_map();
}

void worldst::clear_map_objects() {
    world_map_objectsst &o = map_objects;
    o.glowing_barriers.clear();
    o.hidden_hollows.clear();
    o.tombs.clear();
    o.engravings.clear();
    o.vermin_colonies.clear();
    o.all_vermin.clear();
    o.wet_positions.clear();
    o.campfires.clear();
    o.hidden_webs.clear();
    o.fires.clear();
    o.wave_sources.clear();
    o.waves.clear();
    o.constructions.clear();
    o.pools.clear();
    o.pending_placements.clear();
}

// ---------------------------------------------------------------- the save step

// Stand-in: the world tick's flow records take their place after the wet
// positions in both steps once they have their save layout; until then they
// are not written.

bool map_objects_write_counts(compressed_filest &f, const world_map_objectsst &o,
                              const std::vector<std::unique_ptr<plantst>> &plants) {
    return map_object_write_count(f, o.glowing_barriers) && map_object_write_count(f, o.hidden_hollows) &&
           map_object_write_count(f, o.tombs) && map_object_write_count(f, o.engravings) &&
           map_object_write_count(f, o.constructions) && map_object_write_count(f, o.all_vermin) &&
           map_object_write_count(f, o.wet_positions) && map_object_write_count(f, o.wave_sources) &&
           map_object_write_count(f, o.waves) && map_object_write_count(f, o.campfires) &&
           map_object_write_count(f, o.hidden_webs) && plants.size() <= static_cast<size_t>(INT32_MAX) &&
           f.write_int32(static_cast<int32_t>(plants.size())) && map_object_write_count(f, o.fires) &&
           map_object_write_count(f, o.pools) && map_object_write_count(f, o.pending_placements);
}

bool map_objects_read_counts(compressed_filest &f, world_map_objectsst &o,
                             std::vector<std::unique_ptr<plantst>> &plants) {
    o.vermin_colonies.clear();
    if (!(map_object_read_count(f, o.glowing_barriers, map_object_min_barrier) &&
          map_object_read_count(f, o.hidden_hollows, map_object_min_hollow) &&
          map_object_read_count(f, o.tombs, map_object_min_tomb) &&
          map_object_read_count(f, o.engravings, map_object_min_engraving) &&
          map_object_read_count(f, o.constructions, map_object_min_construction) &&
          map_object_read_count(f, o.all_vermin, map_object_min_vermin) &&
          map_object_read_count(f, o.wet_positions, map_object_min_wet) &&
          map_object_read_count(f, o.wave_sources, map_object_min_wave_source) &&
          map_object_read_count(f, o.waves, map_object_min_wave) &&
          map_object_read_count(f, o.campfires, map_object_min_campfire) &&
          map_object_read_count(f, o.hidden_webs, map_object_min_web)))
        return false;
    plants.clear();
    int32_t n = 0;
    if (!file_read_count(f, n, map_object_min_plant))
        return false;
    plants.reserve(std::min<size_t>(static_cast<size_t>(n), 4096));
    for (int32_t i = 0; i < n; ++i)
        plants.push_back(std::make_unique<plantst>());
    return map_object_read_count(f, o.fires, map_object_min_fire) &&
           map_object_read_count(f, o.pools, map_object_min_pool) &&
           map_object_read_count(f, o.pending_placements, map_object_min_pending);
}

bool map_objects_write_save(compressed_filest &f, const world_map_objectsst &o,
                            const std::vector<std::unique_ptr<plantst>> &plants) {
    if (!(o.glowing_barriers.write_elements(f) && o.hidden_hollows.write_elements(f) && o.tombs.write_elements(f) &&
          o.engravings.write_elements(f) && o.constructions.write_elements(f) && o.all_vermin.write_elements(f) &&
          o.wet_positions.write_elements(f) && o.wave_sources.write_elements(f) && o.waves.write_elements(f) &&
          o.campfires.write_elements(f) && o.hidden_webs.write_elements(f)))
        return false;
    for (const auto &plant : plants)
        if (!plant->write_save(f))
            return false;
    return o.fires.write_elements(f) && o.pools.write_elements(f) && o.pending_placements.write_elements(f);
}

bool map_objects_read_save(compressed_filest &f, world_map_objectsst &o,
                           std::vector<std::unique_ptr<plantst>> &plants) {
    if (!(o.glowing_barriers.read_elements(f) && o.hidden_hollows.read_elements(f) && o.tombs.read_elements(f) &&
          o.engravings.read_elements(f) && o.constructions.read_elements(f)))
        return false;
    o.vermin_colonies.clear();
    for (const auto &group : o.all_vermin) {
        if (!map_object_read(f, *group))
            return false;
        vermin_register_colony(o, *group);
    }
    if (!(o.wet_positions.read_elements(f) && o.wave_sources.read_elements(f) && o.waves.read_elements(f) &&
          o.campfires.read_elements(f) && o.hidden_webs.read_elements(f)))
        return false;
    for (const auto &plant : plants)
        if (!plant->read_save(f, current_save_version))
            return false;
    return o.fires.read_elements(f) && o.pools.read_elements(f) && o.pending_placements.read_elements(f);
}

// A constructed tile whose construction (if listed) is not kept from removal.
bool worldst::is_removable_construction_at(int16_t x, int16_t y, int16_t z) const {
    const local_blockst *b = get_map_block(x, y, z);
    if (b == nullptr || !tiletype_is_constructed(b->tiletype[map_tile_index(x, y)]))
        return false;
    const map_constructionst *c = find_construction(x, y, z);
    return c == nullptr || !(c->flags & construction_flag_not_removable);
}
