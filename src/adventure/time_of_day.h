#pragma once
// The time of day at a place in the world, for creatures that keep hours.

#include <cstdint>

// 0 to 2398 (twice the tick of the 1,200-tick day) at world x.
// Stand-in: one settable value for every x; the adventure screen's clock,
// shifted by the distance from the loaded map, replaces it.
int32_t time_of_day_at_world_x(int32_t world_x);
void time_of_day_standin_set(int32_t value);
