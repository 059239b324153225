#include "map/dungeon_flood.h"
#include "world/world.h"

// Stand-in: least body until this file carries the real step; callers link against it now.
void worldst::place_small_creatures(int16_t, int16_t, int16_t, int32_t, int32_t, world_sitest *, int16_t, int16_t,
                                    int16_t, int16_t) {}
