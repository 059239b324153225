#pragma once
// Stand-in: colony records that the world object owns before the work quota,
// mandate and formation code exists; each is replaced by its real header then.

#include <cstdint>

#include "colony/mandate.h"

struct workquotast {
    int32_t id = -1;
};
struct formationst {
    int32_t id = -1;
};
