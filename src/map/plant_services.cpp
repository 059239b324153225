// Stand-in for the weather that the plant code asks of the world; the world
// tick replaces it.

#include "world/world.h"

// Stand-in: the world tick keeps no weather yet, so every square is dry.
int8_t worldst::get_weather_at(int16_t x, int16_t y, int16_t z) const {
    (void)x;
    (void)y;
    (void)z;
    return 0;
}
