#include "map/dungeon_flood.h"
#include "world/world.h"

// Stand-in: least body until this file carries the real step; callers link against it now.
void worldst::place_site_inhabitants(world_sitest *, const dungeon_flood_resultst &) {}
