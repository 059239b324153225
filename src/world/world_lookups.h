#pragma once
// Lookups by id in the world's own lists: historical figures, entities and
// the sites of the generated world. Each answers null for the id -1, for an
// empty list and for an id that names nothing.

#include <cstdint>

#include "history/history_fwd.h"
#include "world/world_fwd.h"

historical_figurest *find_histfig_by_id(int32_t id);
entityst *find_entity_by_id(int32_t id);
// The race of the figure with this id; -1 when there is none.
int32_t find_histfig_race_by_id(int32_t id);
// Null as well while there is no generated world.
world_sitest *find_site_by_id(int32_t id);
