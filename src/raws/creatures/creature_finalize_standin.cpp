#include "raws/creatures/creature_writer.h"

// Stand-in: creature finalisation replaces this (it is built separately).
void creature_raws_finalize_range(creature_raw_listst &, int32_t, int32_t) {}
