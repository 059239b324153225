#pragma once
// One physical or mental attribute of a unit: where it stands and how far
// training may take it.

#include <cstdint>

struct unit_attributest {
    int32_t value = 0;
    int32_t max_value = 0;
};
