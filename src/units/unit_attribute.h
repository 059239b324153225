#pragma once
// One physical or mental attribute of a unit or mind: where it stands, how far
// training may take it, and the counters the exercise and disuse rules keep.

#include <array>
#include <cstdint>

struct unit_attributest {
    int32_t value = 1000;
    int32_t max_value = 2000;
    std::array<int32_t, 5> counters{};
};
