#include "colony/colony_tables.h"

void world_tables_resize(colony_statest &) {}
