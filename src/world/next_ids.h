#pragma once
// The next-id counters of the record kinds. A record takes its id in its
// constructor unless it is being loaded; the game save writes and reads the
// table in id_kind order.

#include <array>
#include <cstdint>

#include "world/world_fwd.h"

extern std::array<int32_t, id_kind_count> next_id_table;

// The counter's current value; the counter then moves on by one.
int32_t take_next_id(id_kind kind);
// Every counter back to 0 (game start-up, a new world).
void next_id_table_reset();
