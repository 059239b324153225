#include "map/dungeon_flood.h"
#include "world/world.h"

// Stand-in: least body until this file carries the real step; callers link against it now.
void worldst::catch_up_site(world_sitest *, bool) {}
