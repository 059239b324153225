#pragma once
// The unit inventory entry under its record name, and the unit loader's
// clean-up of entries whose item did not come back.

#include "units/unit_records.h"

struct unitst;

using unit_inventory_itemst = inventory_entryst;

// Removes the entries without an item, keeping the order of the rest; the
// number removed. The unit loader calls it once the items are in place.
int32_t unit_inventory_drop_null_entries(unitst &unit);
