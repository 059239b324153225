#pragma once
// The colony state's per-kind tables, sized to the current counts of kinds.

struct colony_statest;

// Stand-in: the trade and diplomacy code brings the per-kind tables and
// resizes them here; the colony state keeps none yet.
void world_tables_resize(colony_statest &state);
