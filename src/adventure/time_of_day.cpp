#include "adventure/time_of_day.h"

namespace {
int32_t time_of_day_standin_value = 1200; // midday
} // namespace

int32_t time_of_day_at_world_x(int32_t /*world_x*/) {
    return time_of_day_standin_value;
}

void time_of_day_standin_set(int32_t value) {
    time_of_day_standin_value = value;
}
