#pragma once
// Advancing a site that stands off the local map by whole steps.

#include <cstdint>

struct world_sitest;

// Stand-in: the off-site world simulation replaces this with the real
// steps; until then a site owed steps is left as it is.
void site_offsite_catch_up(world_sitest &site, int32_t steps, int32_t value);
