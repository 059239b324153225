#pragma once
// Filling a live feature's populations, and the drawing of creature
// populations by FREQUENCY. The description's own population operations
// (add_population, apply_alterations, record_population_changes) are declared
// with it in map/feature.h and defined in feature_population.cpp.

#include <cstdint>
#include <functional>
#include <vector>

struct feature_initst;

// Draws up to allowed races from the candidates, each try taking a random
// candidate with its FREQUENCY in percent, and adds a population of the type
// for each taken one. Candidates with FREQUENCY 0 or less (or no raw) are
// dropped first, so the drawing ends and never takes them. Taken races leave
// the list.
void feature_draw_populations(feature_initst &init, std::vector<int16_t> &candidates, int32_t allowed, int16_t type,
                              int32_t scale);

// Appends to out (emptied first), from the last race to the first, every race
// that has required_flag and, unless biome_flag is 137, the biome's flag;
// lacks the flags that keep a race out of the wild (73 only when the biome
// asked is not 73); reaches into the depth range; stands both temperatures
// (60001 skips the test); and passes the alignment asked for.
void creature_select_races(std::vector<int16_t> &out, int32_t required_flag, int32_t biome_flag, bool savage, bool evil,
                           bool good, uint16_t temperature_high, uint16_t temperature_low, int32_t depth_min,
                           int32_t depth_max);

// Fills the live feature's populations: its biomes give plants and creatures
// for the ordinary pass and for each of the savage, evil and good passes its
// flags ask for; creature counts are multiplied by scale. x and y are the
// world square of a surface feature (-1, -1 for the layers); depth_min and
// depth_max the feature's underground depth range. Nothing without a live feature.
void feature_populations_update(feature_initst &init, int32_t x, int32_t y, int32_t scale, int32_t depth_min,
                                int32_t depth_max);

// What the filling asks of the world map code that is not here yet.
struct feature_population_hooksst {
    // Stand-in: the world map's square records replace this: the salinity and
    // the temperature value of world square (x, y); false when it cannot be
    // read. Empty: false.
    std::function<bool(int32_t x, int32_t y, int16_t &salinity, int16_t &temperature)> world_square;
    // Stand-in: world_get_latitude_values of the world map code replaces this.
    // Empty: 60001 (none) for both.
    std::function<void(int32_t x, int32_t y, uint16_t &low, uint16_t &high)> latitude_values;
    // Stand-in: the world's underground layer records (searched by id, with
    // their water share 0-100) replace this; false when no layer has the id.
    // Empty: false.
    std::function<bool(int32_t layer_id, int16_t &water_share)> layer_water_share;
};
extern feature_population_hooksst feature_population_hooks;
