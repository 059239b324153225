#include "world/world.h"

// Stand-in: the game loader marks the squares whose shapes a load left stale
// and re-derives them here; nothing is marked yet.
void worldst::rederive_marked_tile_shapes() {}
