#pragma once
// The drawing of creature populations for a live feature by FREQUENCY. The
// description's own population operations (add_population, apply_alterations,
// record_population_changes) are declared with it in map/feature.h and
// defined in feature_population.cpp.

#include <cstdint>
#include <vector>

struct feature_initst;

// Draws up to allowed races from the candidates, each try taking a random
// candidate with its FREQUENCY in percent, and adds a population of the type
// for each taken one. Candidates with FREQUENCY 0 or less (or no raw) are
// dropped first, so the drawing ends and never takes them. Taken races leave
// the list.
void feature_draw_populations(feature_initst &init, std::vector<int16_t> &candidates, int32_t allowed, int16_t type,
                              int32_t scale);
