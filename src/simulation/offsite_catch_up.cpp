#include "simulation/offsite_catch_up.h"

void site_offsite_catch_up(world_sitest &, int32_t, int32_t) {}
