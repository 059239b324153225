#include "map/cave_in_standins.h"

#include <vector>

#include "map/block_events.h"
#include "map/map_block.h"
#include "map/map_object.h"
#include "map/tile_lookups.h"
#include "world/world.h"

void (*crush_square_contents_seam)(int16_t, int16_t, int16_t, int32_t) = nullptr;
void (*unit_die_seam)(unitst &, int32_t, int32_t) = nullptr;
void (*item_destroy_with_contents_seam)(itemst &, bool, int16_t, int16_t, int16_t, bool) = nullptr;
void (*building_remove_from_world_seam)(buildingst &, int32_t, int32_t) = nullptr;
void (*remove_vermin_colony_seam)(int16_t, int16_t, int16_t) = nullptr;
void (*tile_resettle_items_seam)(int16_t, int16_t, int16_t) = nullptr;
void (*item_new_by_type_seam)(int16_t, int16_t, int16_t, int32_t, int16_t, int16_t, int16_t) = nullptr;
int32_t (*square_wetness_seam)(int16_t, int16_t, int16_t) = nullptr;
void (*add_mist_seam)(int16_t, int16_t, int16_t, int16_t, int16_t) = nullptr;
void (*reveal_flood_seam)(int16_t, int16_t, int16_t) = nullptr;
bool (*item_temperature_step_seam)(itemst &) = nullptr;
void (*item_release_from_ice_seam)(itemst &, int16_t, int16_t, int16_t) = nullptr;
void (*square_flow_seam)(int16_t, int16_t, int16_t, int16_t, int16_t) = nullptr;
void (*delete_dig_jobs_at_seam)(int16_t, int16_t, int16_t) = nullptr;
void (*flood_update_seam)(int16_t, int16_t, int16_t) = nullptr;
void (*map_changed_seam)() = nullptr;
void (*engraving_masterwork_lost_seam)(int32_t, const engraving_defacest &) = nullptr;

int32_t square_support_class(int16_t x, int16_t y, int16_t z) {
    const local_blockst *block = map_block_at_tile(x, y, z);
    if (block == nullptr)
        return -1;
    return tiletype_surface_class(block->tiletype[map_tile_index(x, y)]);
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

namespace {
bool cave_standin_buildable_floor(int16_t t) {
    if (tiletype_is_constructed(t))
        return false;
    static const int16_t ranges[][2] = {{2, 3},     {19, 19},   {25, 27},   {34, 34},   {36, 41},   {43, 47},
                                        {49, 63},   {89, 90},   {227, 227}, {229, 241}, {254, 258}, {332, 355},
                                        {361, 368}, {377, 377}, {383, 386}, {388, 412}, {437, 445}, {465, 472}};
    for (const auto &r : ranges)
        if (t >= r[0] && t <= r[1])
            return true;
    return false;
}
} // namespace

int32_t check_construction_square(int16_t x, int16_t y, int16_t z, bool hidden_ok) {
    const local_map_gridst &m = loaded_map;
    if (x <= 0 || y <= 0 || x >= m.map_size[0] - 1 || y >= m.map_size[1] - 1 || z < 0 || z >= m.map_size[2])
        return 14;
    const local_blockst *block = map_block_at_tile(x, y, z);
    if (block == nullptr)
        return 6;
    const int32_t k = map_tile_index(x, y);
    if ((block->designation[k] & designation_hidden) && hidden_ok)
        return 0;
    if (block->occupancy[k] & 7)
        return 12;
    if (world.square_is_diggable(x, y, z, true, false))
        return 0;
    return cave_standin_buildable_floor(block->tiletype[k]) ? 0 : 6;
}

void crush_square_contents(int16_t x, int16_t y, int16_t z, int32_t death_cause) {
    if (crush_square_contents_seam)
        crush_square_contents_seam(x, y, z, death_cause);
}

void map_update_column(int16_t x, int16_t y) {
    if (x < 0 || y < 0)
        return;
    world.mark_columns_changed(static_cast<int16_t>(x >> 4), static_cast<int16_t>(x >> 4), static_cast<int16_t>(y >> 4),
                               static_cast<int16_t>(y >> 4));
}

void map_connectivity_note_removed(int16_t, int16_t, int16_t) {
    world.connectivity_dirty = true;
}

void engravings_deface_at(int16_t x, int16_t y, int16_t z, const engraving_defacest &how) {
    auto &list = world.map_objects.engravings.records;
    for (size_t i = list.size(); i-- > 0;) {
        if (i >= list.size())
            continue; // the seam may have changed the list
        const engraving_recordst *e = list[i].get();
        if (e == nullptr || e->x != x || e->y != y || e->z != z)
            continue;
        if (e->quality == 5 && engraving_masterwork_lost_seam)
            engraving_masterwork_lost_seam(static_cast<int32_t>(i), how);
        if (i < list.size() && list[i].get() == e)
            world.delete_engraving(static_cast<int32_t>(i));
    }
}
