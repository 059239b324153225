#pragma once
// Display names of a unit's path goal and station kind (the path-failure
// lines of the error log).

#include <cstdint>
#include <string>

// Both replace out: "None" for -1, "Nonsense" for a value without a name.
void path_goal_name(int16_t path_goal, std::string &out);
void unit_station_name(int16_t station, std::string &out);
