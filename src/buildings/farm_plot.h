#pragma once
// Farm plots: where the next seed goes, whether a crop still has room or time
// this season, and the fertilizing jobs.

#include <cstdint>

struct building_farmplotst;

// The first footprint tile where the plant can grow that has no farming
// problem, no planted seed and no planting job; x and y stay -30000 when the
// walk meets a tile the plant cannot grow on, or runs out.
void farm_plot_next_planting_tile(const building_farmplotst &plot, int16_t &x, int16_t &y, int16_t plant);
// Usable tiles outnumber the seeds already planted.
bool farm_plot_has_room(const building_farmplotst &plot, int16_t plant);
// The crop grows now but could not ripen before the season ends, has failed
// here this season already, and will not grow in the next one.
bool plant_too_late_in_season(int16_t plant);
// Fertilize jobs on random farmable tiles until the wanted count is met.
void farm_plot_queue_fertilize_jobs(building_farmplotst &plot);

// The season of the year tick, 0 spring to 3 winter.
int32_t calendar_current_season();
