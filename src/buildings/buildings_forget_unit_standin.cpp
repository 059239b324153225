#include "buildings/buildings_forget_unit.h"

// Stand-in: the buildings code's own buildings_forget_unit (owners, unit
// entries, chained and assigned units) replaces this empty one.
void buildings_forget_unit(unitst *) {}
