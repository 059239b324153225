#include "world/next_ids.h"

#include <cstddef>

std::array<int32_t, id_kind_count> next_id_table{};

int32_t take_next_id(id_kind kind) { return next_id_table[static_cast<size_t>(kind)]++; }

void next_id_table_reset() { next_id_table.fill(0); }
