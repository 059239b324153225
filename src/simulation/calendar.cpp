#include "simulation/calendar.h"

int32_t calendar_year = 0;
int32_t calendar_year_tick = 0;
