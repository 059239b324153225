#include "map/square_placement_tests.h"

#include "buildings/building.h"
#include "buildings/building_handler.h"
#include "core/text_context.h"
#include "map/map_block.h"
#include "map/map_helpers.h"
#include "map/square_spatter.h"
#include "map/tile_class.h"
#include "map/tile_lookups.h"
#include "map/tile_values.h"
#include "raws/inorganic_raw.h"
#include "world/world.h"
#include "world/world_square_biome.h"

namespace {

constexpr int32_t placement_plant_never_farmed_a = 78;
constexpr int32_t placement_plant_never_farmed_b = 79;

bool placement_tiletype_is_stair(int16_t t) {
    return tiletype_is_up_stair(t) || tiletype_is_down_stair(t) || tiletype_is_up_down_stair(t);
}

// The plant flag that a biome asks of a crop; -1 when the biome asks none.
int32_t placement_biome_plant_flag(int32_t biome) {
    if (biome >= 0 && biome <= 30)
        return biome + 22;
    if (biome >= 31 && biome <= 47)
        return biome + 28;
    if (biome >= 48 && biome <= 50)
        return biome + 5;
    return -1;
}

bool placement_plant_index_valid(int32_t plant) {
    return plant >= 0 && static_cast<size_t>(plant) < world.raws.plants.size() &&
           world.raws.plants[static_cast<size_t>(plant)];
}

} // namespace

bool tiletype_is_buildable_floor(int16_t t) {
    if (tiletype_is_constructed(t))
        return false;
    struct range {
        int16_t lo, hi;
    };
    static constexpr range floors[] = {{2, 3},     {19, 19},   {25, 27},   {34, 34},   {36, 41},   {43, 47},
                                       {49, 63},   {89, 90},   {227, 227}, {229, 241}, {254, 258}, {332, 355},
                                       {361, 368}, {377, 377}, {383, 386}, {388, 412}, {437, 445}, {465, 472}};
    for (const range &r : floors)
        if (t >= r.lo && t <= r.hi)
            return true;
    return false;
}

int16_t worldst::check_construction_square(int16_t x, int16_t y, int16_t z, bool hidden_ok) const {
    const local_map_gridst &m = loaded_map;
    if (x <= 0 || y <= 0 || x >= m.map_size[0] - 1 || y >= m.map_size[1] - 1 || z < 0 || z >= m.map_size[2])
        return placement_too_close_to_edge;
    const local_blockst *b = map_block_at_tile(x, y, z);
    if (!b)
        return placement_blocked;
    const int32_t k = map_tile_index(x, y);
    if ((b->designation[k] & designation_hidden) != 0 && hidden_ok)
        return placement_ok;
    if ((b->occupancy[k] & 7) != 0)
        return placement_building_present;
    if (square_is_diggable(x, y, z, true, false))
        return placement_ok;
    if (tiletype_is_buildable_floor(b->tiletype[k]))
        return placement_ok;
    return placement_blocked;
}

int16_t worldst::check_ground_square(int16_t x, int16_t y, int16_t z, bool needs_soil) const {
    const int16_t t = get_tiletype_at(x, y, z);
    if (!is_square_passable(x, y, z, false, 0) || placement_tiletype_is_stair(t) || tiletype_is_ramp(t))
        return placement_blocked;
    if (tiletype_is_boulder(t))
        return placement_needs_soil;
    if (!needs_soil)
        return placement_ok;
    if (tiletype_is_constructed(t) || tiletype_is_ice(t))
        return placement_needs_soil;
    if ((t >= 348 && t <= 355) || t == 257)
        return placement_ok;
    if (!tiletype_is_grass(t) && !tiletype_is_shrub(t) && !tiletype_is_sapling(t))
        return placement_needs_soil;
    if (!inorganic_raws_has_flag(raws.inorganics, get_tile_layer_material(x, y, z), inorganic_flag_soil_any))
        return placement_needs_soil;
    return placement_ok;
}

int16_t worldst::check_farm_square(int16_t x, int16_t y, int16_t z) const {
    const int16_t t = get_tiletype_at(x, y, z);
    if (!is_square_passable(x, y, z, false, 0) || placement_tiletype_is_stair(t) || tiletype_is_ramp(t))
        return placement_blocked;
    const local_blockst *b = map_block_at_tile(x, y, z);
    if (b && local_blockst_has_soil_or_mud(*b, x, y))
        return placement_ok;
    return placement_needs_soil_or_mud;
}

bool worldst::plant_can_grow_at(int16_t x, int16_t y, int16_t z, int32_t plant) const {
    const bool valid = placement_plant_index_valid(plant);
    if (valid && (plant_raws_has_flag(raws.plants, plant, placement_plant_never_farmed_a) ||
                  plant_raws_has_flag(raws.plants, plant, placement_plant_never_farmed_b)))
        return false;
    const local_blockst *b = map_block_at_tile(x, y, z);
    if (b && (b->designation[map_tile_index(x, y)] & 0x8000) != 0) {
        if (!local_blockst_has_soil_or_mud(*b, x, y) || !valid)
            return false;
        return plant_raws_has_flag(raws.plants, plant, 53) || plant_raws_has_flag(raws.plants, plant, 54) ||
               plant_raws_has_flag(raws.plants, plant, 55);
    }
    if (!valid)
        return false;
    int16_t square_x = 0, square_y = 0;
    get_tile_region_coords(square_x, square_y, x, y, z);
    const int32_t flag = placement_biome_plant_flag(world_get_square_biome(square_x, square_y));
    return flag < 0 || plant_raws_has_flag(raws.plants, plant, flag);
}

int32_t worldst::square_support_class(int16_t x, int16_t y, int16_t z) const {
    if ((get_tile_building_occupancy(x, y, z) & 7) == 2)
        for (const buildingst *support : buildings->lists[building_list::supports])
            if (support && support->covers_tile(x, y, z, false))
                return 0;
    // The support table is the same as the one flows settle by.
    return tiletype_surface_class(get_tiletype_at(x, y, z));
}
