#include "map/cave_in_standins.h"

#include <vector>

#include "items/item_temperature.h"
#include "map/block_events.h"
#include "map/map_block.h"
#include "map/map_object.h"
#include "map/tile_lookups.h"
#include "world/world.h"

void (*crush_square_contents_seam)(int16_t, int16_t, int16_t, int32_t) = nullptr;
void (*item_new_by_type_seam)(int16_t, int16_t, int16_t, int32_t, int16_t, int16_t, int16_t) = nullptr;
int32_t (*square_wetness_seam)(int16_t, int16_t, int16_t) = nullptr;
void (*add_mist_seam)(int16_t, int16_t, int16_t, int16_t, int16_t) = nullptr;
void (*reveal_flood_seam)(int16_t, int16_t, int16_t) = nullptr;
// The item code's per-tick step: weather, contaminants, temperature.
bool (*item_temperature_step_seam)(itemst &) = item_temperature_block_step;
void (*item_release_from_ice_seam)(itemst &, int16_t, int16_t, int16_t) = nullptr;
void (*square_flow_seam)(int16_t, int16_t, int16_t, int16_t, int16_t) = nullptr;
void (*delete_dig_jobs_at_seam)(int16_t, int16_t, int16_t) = nullptr;
void (*flood_update_seam)(int16_t, int16_t, int16_t) = nullptr;
void (*map_changed_seam)() = nullptr;

int32_t square_support_class(int16_t x, int16_t y, int16_t z) {
    return world.square_support_class(x, y, z);
}

bool square_material_holds(int16_t x, int16_t y, int16_t z) {
    local_blockst *block = map_block_at_tile(x, y, z);
    if (block == nullptr)
        return true;
    int16_t t = block->tiletype[map_tile_index(x, y)];
    if (tiletype_is_ice(t)) {
        if (const block_square_event_frozen_liquidst *ice = map_block_find_frozen_liquid(*block))
            if (ice->tiles[static_cast<size_t>(map_tile_index(x, y))] != 0)
                t = ice->tiles[static_cast<size_t>(map_tile_index(x, y))];
    }
    if (const map_constructionst *c = world.find_construction(x, y, z))
        t = c->replaced_tile;
    return t != 35 && t != 260 && t != 263;
}

int32_t check_construction_square(int16_t x, int16_t y, int16_t z, bool hidden_ok) {
    return world.check_construction_square(x, y, z, hidden_ok);
}

void crush_square_contents(int16_t x, int16_t y, int16_t z, int32_t death_cause) {
    if (crush_square_contents_seam)
        crush_square_contents_seam(x, y, z, death_cause);
    else
        world.crush_square_contents(x, y, z, death_cause);
}

void map_connectivity_note_removed(int16_t, int16_t, int16_t) {
    world.connectivity_dirty = true;
}

