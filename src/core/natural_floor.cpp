#include "core/natural_floor.h"

#include "core/random.h"
#include "map/block_events.h"
#include "map/map_block.h"
#include "map/map_object.h"
#include "map/tile_lookups.h"
#include "world/world.h"

namespace {

uint32_t natural_floor_word() {
    return random_next() % 2147483647u;
}

int16_t natural_floor_pick4(int16_t a, int16_t b, int16_t c, int16_t d) {
    const int16_t row[4] = {a, b, c, d};
    return row[natural_floor_word() >> 29];
}

bool natural_floor_keeps_nothing(int16_t t) {
    return t == 35 || t == 42 || t == 67 || (t >= 70 && t <= 76) || t == 259 || t == 260;
}

} // namespace

int16_t random_tile_type_pick() {
    return natural_floor_pick4(332, 333, 334, 335);
}
int16_t random_rock_floor_b() {
    return natural_floor_pick4(336, 337, 338, 339);
}
int16_t random_rock_floor_c() {
    return natural_floor_pick4(340, 341, 342, 343);
}
int16_t random_rock_floor_d() {
    return natural_floor_pick4(437, 438, 439, 440);
}
int16_t random_pebbles_a() {
    return natural_floor_pick4(401, 402, 403, 404);
}
int16_t random_soil_floor_tile() {
    return natural_floor_pick4(348, 349, 350, 351);
}
int16_t random_grass_ramp() {
    return (natural_floor_word() & 0x40000000u) ? 232 : 231;
}
int16_t random_grass_floor() {
    static constexpr int16_t grass[8] = {344, 345, 346, 347, 394, 395, 396, 397};
    return grass[natural_floor_word() >> 28];
}

void settle_spatter_at(int16_t x, int16_t y, int16_t z) {
    if (world.suppress_spatter_settling)
        return;
    if (x < 0 || y < 0 || z < 0 || x >= loaded_map.map_size[0] || y >= loaded_map.map_size[1] ||
        z >= loaded_map.map_size[2])
        return;
    local_blockst *block = get_map_block(x, y, z);
    if (block == nullptr)
        return;
    const int32_t k = map_tile_index(x, y);
    const uint32_t designation = block->designation[k];
    const uint32_t depth = designation & designation_liquid_depth;
    if (natural_floor_keeps_nothing(block->tiletype[k]) || (depth > 0 && (designation & designation_magma))) {
        map_block_clear_spatter_at(*block, x, y);
        return;
    }
    if (depth == 0)
        return;
    for (const auto &wet : world.map_objects.wet_positions)
        if (wet->x == x && wet->y == y && wet->z == z)
            return;
    wet_positionst *wet = world.map_objects.wet_positions.create();
    wet->x = x;
    wet->y = y;
    wet->z = z;
}
