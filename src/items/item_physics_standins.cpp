#include "items/item_physics_standins.h"

#include <algorithm>

#include "items/item.h"
#include "map/map_block.h"
#include "map/tile_lookups.h"
#include "platform/dinit_options.h"
#include "units/unit.h"
#include "world/world.h"

namespace {
void item_physics_warm_square(int16_t x, int16_t y, int16_t z, uint16_t goal) {
    local_blockst *block = get_map_block(x, y, z);
    if (block == nullptr)
        return;
    uint16_t &t = block->temperature[map_tile_index(x, y)];
    if (t >= goal)
        return;
    t = static_cast<uint16_t>(std::min<int32_t>(goal, t + (goal - t) / 4 + 1));
    block->flags |= block_flag_update_temperature;
}
} // namespace

int32_t world_frame_counter = 0;

void item_temperature_reset_frame_counter() {
    world_frame_counter = 0;
    for (const auto &item : world.items)
        if (item)
            item->reset_temperature_tick();
}

void world_frame_counter_advance() {
    if (world_frame_counter >= 1999999999)
        item_temperature_reset_frame_counter();
    else
        ++world_frame_counter;
}

item_physics_hooksst item_physics_hooks;

void heat_squares_around_standin(int16_t x, int16_t y, int16_t z, uint16_t centre, uint16_t neighbour) {
    if (item_physics_hooks.heat_squares_around) {
        item_physics_hooks.heat_squares_around(x, y, z, centre, neighbour);
        return;
    }
    for (int16_t dx = -1; dx <= 1; ++dx)
        for (int16_t dy = -1; dy <= 1; ++dy)
            item_physics_warm_square(static_cast<int16_t>(x + dx), static_cast<int16_t>(y + dy), z,
                                     dx == 0 && dy == 0 ? centre : neighbour);
}

void add_smoke_at_standin(int16_t x, int16_t y, int16_t z, int32_t density) {
    if (item_physics_hooks.add_smoke_at)
        item_physics_hooks.add_smoke_at(x, y, z, density);
}

void add_material_vapor_at_standin(int16_t mat_type, int32_t mat_index, int16_t x, int16_t y, int16_t z,
                                   int32_t density) {
    if (item_physics_hooks.add_material_vapor_at)
        item_physics_hooks.add_material_vapor_at(mat_type, mat_index, x, y, z, density);
}

void unit_set_temperature_standin(unitst &unit, uint16_t value) {
    if (item_physics_hooks.unit_set_temperature) {
        item_physics_hooks.unit_set_temperature(unit, value);
        return;
    }
    if (!dinit_options.has_game_flag(DINIT_GAME_FLAG_TEMPERATURE))
        return;
    for (auto &part : unit.body_part_temperatures)
        if (part) {
            part->temperature = value;
            part->fraction = 0;
        }
}

void unit_add_contaminant_to_body_part_standin(unitst &unit, int16_t mat_type, int32_t mat_index, int16_t state,
                                               uint16_t temperature, int32_t amount, int16_t body_part) {
    if (mat_type == -1)
        return;
    if (item_physics_hooks.unit_add_contaminant_to_body_part) {
        item_physics_hooks.unit_add_contaminant_to_body_part(unit, mat_type, mat_index, state, temperature, amount,
                                                             body_part);
        return;
    }
    unit.add_contaminant(mat_type, mat_index, state, temperature, amount, body_part, -1);
}

void unit_add_spatter_standin(unitst &unit, int16_t mat_type, int32_t mat_index, int16_t state, uint16_t temperature,
                              int32_t amount, int16_t body_part, int16_t layer_flags, int32_t source) {
    if (item_physics_hooks.unit_add_spatter) {
        item_physics_hooks.unit_add_spatter(unit, mat_type, mat_index, state, temperature, amount, body_part,
                                            layer_flags, source);
        return;
    }
    unit.add_contaminant(mat_type, mat_index, state, temperature, amount, body_part, source);
    if (!unit.contaminants.empty() && unit.contaminants.back())
        unit.contaminants.back()->unit_flags = layer_flags;
}
