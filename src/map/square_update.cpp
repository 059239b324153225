#include "map/square_update.h"

#include <algorithm>

#include "core/unit_item_queries.h"
#include "map/block_events.h"
#include "map/map_block.h"
#include "map/map_object.h"
#include "map/square_placement.h"
#include "map/tile_lookups.h"
#include "map/tile_tests.h"
#include "map/tile_values.h"
#include "raws/materials/material.h"
#include "world/world.h"

bool (*square_outdoor_temperature_seam)(int16_t x, int16_t y, int16_t z, int32_t &temperature) = nullptr;
void (*square_magma_heat_seam)(int16_t x, int16_t y, int16_t z) = nullptr;
void (*square_flow_contact_seam)(int16_t x, int16_t y, int16_t z, int16_t mat_type, int32_t mat_index,
                                 uint16_t temperature) = nullptr;

// ---------------------------------------------------------------- block wrappers

int32_t worldst::add_spoor_at(int16_t x, int16_t y, int16_t z, const spoor_entryst &spoor) {
    local_blockst *b = get_map_block(x, y, z);
    return b ? map_block_add_spoor(*b, x, y, spoor) : 0;
}

void worldst::set_grass_at(int16_t x, int16_t y, int16_t z, int32_t plant_index, uint8_t amount) {
    if (local_blockst *b = get_map_block(x, y, z))
        map_block_set_grass(*b, x, y, plant_index, amount);
}

void worldst::regrow_grass_at(int16_t x, int16_t y, int16_t z) {
    if (local_blockst *b = get_map_block(x, y, z))
        map_block_grow_grass_at(*b, x, y);
}

void worldst::freeze_square_at(int16_t x, int16_t y, int16_t z, int16_t tiletype) {
    if (local_blockst *b = get_map_block(x, y, z))
        map_block_set_frozen_tile(*b, x, y, tiletype);
}

void worldst::add_spatter_at(int16_t x, int16_t y, int16_t z, int16_t mat_type, int32_t mat_index, int16_t mat_state,
                             int32_t amount, bool settle) {
    if (mat_type == -1)
        return;
    if (local_blockst *b = get_map_block(x, y, z))
        map_block_add_material_spatter_wrapping(*b, x, y, mat_type, mat_index, mat_state, amount, settle);
}

int32_t worldst::add_spatter_at_counted(int16_t x, int16_t y, int16_t z, int16_t mat_type, int32_t mat_index,
                                        int16_t mat_state, int32_t amount, bool settle) {
    if (mat_type == -1)
        return amount;
    local_blockst *b = get_map_block(x, y, z);
    return b ? map_block_add_material_spatter(*b, x, y, mat_type, mat_index, mat_state, amount, settle) : 0;
}

int32_t worldst::add_item_spatter_at(int16_t x, int16_t y, int16_t z, int16_t item_type, int16_t item_subtype,
                                     int16_t mat_type, int32_t mat_index, int32_t print, int32_t amount) {
    local_blockst *b = get_map_block(x, y, z);
    return b ? map_block_add_item_spatter(*b, x, y, item_type, item_subtype, mat_type, mat_index, print, amount) : 0;
}

void worldst::set_vein_at(int16_t x, int16_t y, int16_t z, int32_t inorganic) {
    local_blockst *b = get_map_block(x, y, z);
    if (b == nullptr)
        return;
    b->tiletype[map_tile_index(x, y)] = 436;
    map_block_add_mineral_tile(*b, x, y, inorganic, 0);
}

void worldst::set_layer_at(int16_t x, int16_t y, int16_t z, int32_t layer) {
    if (local_blockst *b = get_map_block(x, y, z)) {
        uint32_t &d = b->designation[map_tile_index(x, y)];
        d = (d & ~0x3c00u) | ((static_cast<uint32_t>(layer) & 15u) << 10);
    }
}

// ---------------------------------------------------------------- area operations

void worldst::rederive_tile_shapes_in_box(int16_t x1, int16_t x2, int16_t y1, int16_t y2, int16_t z1, int16_t z2) {
    // The second pass sees the shapes the first one settled.
    for (int pass = 0; pass < 2; ++pass)
        for (int32_t x = x1; x <= x2; ++x)
            for (int32_t y = y1; y <= y2; ++y)
                for (int32_t z = z1; z <= z2; ++z)
                    rederive_tile_shapes(static_cast<int16_t>(x), static_cast<int16_t>(y), static_cast<int16_t>(z));
}

void worldst::mark_columns_changed(int16_t x1, int16_t x2, int16_t y1, int16_t y2) {
    if (loaded_map.column_grid.empty())
        return;
    for (int32_t bx = std::max<int32_t>(x1, 0); bx <= x2 && bx < loaded_map.grid_x; ++bx)
        for (int32_t by = std::max<int32_t>(y1, 0); by <= y2 && by < loaded_map.grid_y; ++by) {
            local_columnst *column = loaded_map.column_at(bx, by);
            if (column != nullptr && column->flags.byte_count() > 0) {
                flagarray_set(column->flags, 0);
                column_update_flags |= 1;
            }
        }
}

flowst *worldst::add_material_dust_at(int16_t mat_type, int32_t mat_index, int16_t x, int16_t y, int16_t z,
                                      int16_t density) {
    for (size_t i = map_flows.size(); i-- > 0;) {
        flowst *f = map_flows[i];
        if (f->density > 0 && f->x == x && f->y == y && f->z == z && f->type == 3 && f->mat_type == mat_type &&
            f->mat_index == mat_index) {
            f->density = static_cast<int16_t>(std::min(100, f->density + density));
            return f;
        }
    }
    flowst *f = flow_create_at(x, y, z, 3, density);
    f->mat_type = mat_type;
    f->mat_index = mat_index;
    uint16_t temperature = 60001;
    if (const materialst *material = get_material(mat_type, mat_index))
        temperature = material->mat_fixed_temp;
    if (temperature == 60001) {
        local_blockst *b = get_map_block(x, y, z);
        temperature = b ? b->temperature[map_tile_index(x, y)] : 10050;
    }
    if (square_flow_contact_seam)
        square_flow_contact_seam(x, y, z, mat_type, mat_index, temperature);
    return f;
}

void worldst::update_column_sky_exposure(int16_t x, int16_t y, bool update_temperature) {
    bool covered = false, shaded = false;
    for (int32_t level = loaded_map.map_size[2] - 1; level >= 0; --level) {
        const auto z = static_cast<int16_t>(level);
        const int32_t cover = square_sky_cover(x, y, z);
        local_blockst *b = get_map_block(x, y, z);
        const int32_t k = map_tile_index(x, y);
        if (b != nullptr) {
            uint32_t &d = b->designation[k];
            const bool square_covered = cover != 0 || covered;
            if (square_covered) {
                d &= ~designation_outside;
                if (cover == 2 || cover == 3)
                    shaded = true;
            } else {
                d |= designation_outside | designation_lit;
            }
            if (!shaded && (d & designation_subterranean)) {
                d &= ~designation_subterranean;
                if (update_temperature && b->temperature_target[k] != temperature_beside_magma) {
                    b->flags |= block_flag_update_temperature;
                    if (level_flags)
                        level_flags[static_cast<size_t>(level)] |= 5;
                    int32_t outdoor = 0;
                    if (square_outdoor_temperature_seam && square_outdoor_temperature_seam(x, y, z, outdoor)) {
                        const int32_t target = outdoor * 3 / 4 + 10000;
                        b->temperature_target[k] = static_cast<uint16_t>(std::clamp(target, 0, 65535));
                    }
                    if ((d & designation_liquid_depth) && (d & designation_magma) && square_magma_heat_seam)
                        square_magma_heat_seam(x, y, z);
                }
            }
            if (square_covered) {
                if (d & designation_subterranean)
                    d &= ~designation_lit;
                else if (!shaded)
                    d |= designation_lit;
            }
        }
        // Whether what lies below is covered.
        const int16_t t = b ? b->tiletype[k] : 0;
        if (b != nullptr && local_blockst_can_hold_at(*b, x, y, false, false, false, false, 0))
            continue;
        if (tiletype_is_tree_part(t) && !tiletype_is_shading_tree(t))
            continue;
        if (b == nullptr && map_tile_is_above_column_level(x, y, z))
            continue;
        covered = true;
        if (!tiletype_is_tree_part(t)) {
            int16_t under = t;
            if (tiletype_is_constructed(t)) {
                const map_constructionst *c = find_construction(x, y, z);
                under = c ? c->replaced_tile : 32;
            }
            if (!tiletype_is_open_space(under))
                shaded = true;
        }
    }
}
