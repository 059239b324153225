#pragma once
// The calendar of the world tick: the current year and the tick inside it.

#include <cstdint>

inline constexpr int32_t ticks_per_year = 403200;

extern int32_t calendar_year;
extern int32_t calendar_year_tick; // 0 to 403,199

// Ticks from (year a, tick a) to (year b, tick b); negative when b is earlier.
inline int64_t calendar_ticks_between(int32_t year_a, int32_t tick_a, int32_t year_b, int32_t tick_b) {
    return (static_cast<int64_t>(year_b) - year_a) * ticks_per_year + (static_cast<int64_t>(tick_b) - tick_a);
}
