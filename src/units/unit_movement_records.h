#pragma once
// Stand-in: the position and path records of a unit until the unit record's
// own header brings them (the same names and layout).

#include <cstdint>
#include <vector>

#include "core/coords.h"

struct unit_posst {
    int16_t x = coord_unset;
    int16_t y = coord_unset;
    int16_t z = coord_unset;
};

// The steps of a path, one list per coordinate.
struct unit_path_stepsst {
    std::vector<int16_t> x;
    std::vector<int16_t> y;
    std::vector<int16_t> z;
};
