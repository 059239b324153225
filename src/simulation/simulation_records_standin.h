#pragma once
// Stand-in: the army tracking record that the world object owns before the
// off-site army code builds it; replaced by its real header then.

#include <cstdint>

struct army_tracking_infost {
    int32_t id = -1;
};
