#pragma once
// The state of the colony being played. Only what the shared helpers read so
// far: the colony's site and its site government, whose laws judge crimes.

#include <cstdint>

struct colony_statest {
    int32_t site_id = -1;
    int32_t site_government_id = -1; // entity id
};

extern colony_statest colony_state;
