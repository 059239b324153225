#pragma once
// The little the game needs from the operating system: a millisecond clock,
// sleeping, timer resolution and folder creation.
// The clock and the sleep can be replaced, so pacing can be tested without
// waiting on the wall clock.

#include <cstdint>

using platform_tick_fn = uint32_t (*)();
using platform_sleep_fn = void (*)(uint32_t ms);

// Milliseconds since the program started; monotonic, wraps at 2^32.
uint32_t platform_ticks();
// Milliseconds on the system's monotonic clock (not since start): seeds.
uint32_t platform_tick_count();
void platform_sleep(uint32_t ms);

// Replaces the clock and the sleep (both ticks functions follow the given
// clock); a null argument restores the real one.
void platform_set_clock(platform_tick_fn ticks, platform_sleep_fn sleep);

// Timer resolution requests: the system clock is already fine-grained, so
// every period is accepted at once.
bool platform_timer_period_begin(uint32_t period_ms);
void platform_timer_period_end(uint32_t period_ms);

// Creates one folder; true when it exists afterwards. Parents are not made.
bool platform_create_folder(const char *path);
