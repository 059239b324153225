#include "map/tile_values.h"

#include <vector>

#include "core/random.h"
#include "core/text_context.h"
#include "map/block_events.h"
#include "map/map_block.h"
#include "map/tile_lookups.h"
#include "map/tile_tests.h"
#include "raws/caste_lookups.h"
#include "raws/creatures/creature_raw.h"
#include "world/region.h"
#include "world/world.h"

namespace {
constexpr uint32_t liquid_depth_mask = 7;
} // namespace

int16_t get_tiletype_at(int16_t x, int16_t y, int16_t z) {
    local_blockst *block = get_map_block(x, y, z);
    return block ? block->tiletype[map_tile_index(x, y)] : 0;
}

int32_t block_tile_liquid_level(const local_blockst &block, int16_t x, int16_t y) {
    return static_cast<int32_t>(block.designation[map_tile_index(x, y)] & liquid_depth_mask);
}

int32_t get_tile_liquid_level(int16_t x, int16_t y, int16_t z) {
    local_blockst *block = get_map_block(x, y, z);
    return block ? block_tile_liquid_level(*block, x, y) : 0;
}

int32_t get_tile_temperature(int16_t x, int16_t y, int16_t z) {
    // Block temperatures are refreshed by the map's temperature pass once it
    // exists; until then the stored values are current.
    local_blockst *block = get_map_block(x, y, z);
    return block ? block->temperature[map_tile_index(x, y)] : 0;
}

int32_t get_tile_layer_material(int16_t x, int16_t y, int16_t z) {
    if (const local_blockst *block = get_map_block(x, y, z))
        return local_blockst_layer_material_at(*block, x, y);
    const size_t count = world.inorganic_materials.size();
    return count >= 2 ? static_cast<int32_t>(random_below(static_cast<uint32_t>(count))) : 0;
}

bool map_tile_is_above_column_level(int16_t x, int16_t y, int16_t z) {
    if (get_map_block(x, y, z))
        return false;
    if (x < 0 || y < 0)
        return false;
    local_columnst *column = loaded_map.column_at(x / 16, y / 16);
    return column && z + loaded_map.map_origin[2] > column->column_level;
}

namespace {
constexpr int32_t caste_flag_no_spoor = 163;
constexpr int32_t body_part_flag_stance = 10;
constexpr size_t max_stance_parts = 100;
constexpr int32_t spatter_amount_for_spoor = 22;
constexpr uint32_t random_modulus = 2147483647;

// Floors soft enough that every creature leaves spoor on them.
bool is_soft_floor(int16_t t) {
    return t == 34 || t == 227 || t == 388 || t == 389 || (t >= 49 && t <= 54) || t == 229 || t == 231 || t == 232 ||
           (t >= 344 && t <= 347) || (t >= 383 && t <= 386) || (t >= 390 && t <= 397);
}

// Floors that show tracks without anything spattered on them.
bool shows_tracks_unspattered(int16_t t) {
    return (t >= 39 && t <= 41) || (t >= 237 && t <= 240) || t == 257 || (t >= 348 && t <= 355);
}

// Direction of the move in the spoor flags; standing still counts as
// `still` (0 on a spattered tile, 2 on a soft floor).
int32_t spoor_direction(int16_t from_x, int16_t from_y, int16_t to_x, int16_t to_y, int32_t still) {
    const int dy = (to_y > from_y) - (to_y < from_y);
    if (to_x == from_x)
        return dy > 0 ? 2 : dy < 0 ? 6 : still;
    if (to_x < from_x)
        return dy > 0 ? 14 : dy < 0 ? 26 : 10;
    return dy > 0 ? 22 : dy < 0 ? 30 : 18;
}

// Age class from one word: 0 none, 1 0x180, 2 0x100, 3 0x80.
int32_t age_class_by_quarter(uint32_t r) {
    static constexpr int32_t classes[4] = {0, 0x180, 0x100, 0x80};
    return classes[(r >> 29) & 3];
}

int32_t spoor_base_flags(int32_t caller_flags) {
    return (caller_flags & spoor_flag_caller) ? spoor_flag_present | spoor_flag_caller : spoor_flag_present;
}
} // namespace

void map_add_creature_spoor(int32_t flags, int32_t value, int16_t race, int16_t caste, int16_t from_x, int16_t from_y,
                            int16_t to_x, int16_t to_y, int16_t z) {
    const int16_t t = get_tiletype_at(to_x, to_y, z);
    const creature_raw_listst &raws = world.raws.creatures;
    const caste_rawst *caste_raw = get_caste_raw(raws, race, caste);

    if (is_soft_floor(t)) {
        int32_t d = 0;
        if (caste_raw) {
            if (caste_has_flag(raws, race, caste, caste_flag_no_spoor))
                return;
            d = caste_raw->spoor_value;
        }
        const uint32_t first = random_next() % random_modulus;
        const uint32_t second = random_next() % random_modulus;
        const bool chance = static_cast<int32_t>(second / 107374183u) < d;
        if (!chance && (first & 0x60000000u))
            return;
        int32_t age = 0x80;
        if (chance) {
            if (d >= 50) {
                age = 0x180;
            } else {
                const uint32_t r = random_next() % random_modulus;
                if (d >= 20) {
                    age = (r & 0x40000000u) ? 0x180 : 0;
                } else if (d >= 10) {
                    static constexpr int32_t thirds[3] = {0, 0x180, 0x100};
                    age = thirds[r / 715827883u];
                } else {
                    age = age_class_by_quarter(r);
                }
            }
        }
        spoor_entryst entry;
        entry.flags =
            static_cast<uint16_t>(spoor_base_flags(flags) | spoor_direction(from_x, from_y, to_x, to_y, 2) | age);
        entry.value_a = -1;
        entry.value_b = -1;
        entry.value_c = value;
        if (local_blockst *block = get_map_block(to_x, to_y, z))
            map_block_add_spoor(*block, to_x, to_y, entry);
        return;
    }

    if (get_tile_liquid_level(to_x, to_y, z) > 0)
        return;
    const caste_bodyst *body = caste_get_body_info(raws, race, caste);
    if (!body)
        return;
    std::vector<int32_t> stance_parts;
    for (size_t i = 0; i < body->body_parts.size() && stance_parts.size() < max_stance_parts; ++i)
        if (body->body_parts[i] && flagarray_is_set(body->body_parts[i]->flags, body_part_flag_stance))
            stance_parts.push_back(static_cast<int32_t>(i));
    if (stance_parts.empty())
        return;
    const int32_t part = stance_parts[random_below(static_cast<uint32_t>(stance_parts.size()))];

    const top_spatterst spatter = world.get_top_spatter_at(to_x, to_y, z);
    if ((spatter.mat_type == -1 || spatter.amount < spatter_amount_for_spoor) && !shows_tracks_unspattered(t))
        return;

    spoor_entryst entry;
    entry.value_a = caste_raw ? caste_raw->spoor_record_value : -1;
    entry.value_b = caste_raw ? part : -1;
    entry.value_c = value;
    const uint32_t r = random_next() % random_modulus;
    entry.flags = static_cast<uint16_t>(spoor_base_flags(flags) | spoor_direction(from_x, from_y, to_x, to_y, 0) |
                                        age_class_by_quarter(r));
    world.set_spoor_at(to_x, to_y, z, entry);
}
