#pragma once
// Clearing a unit out of every building that remembers it, before the unit is
// deleted: owners, unit entries, shop owners, chained and assigned units,
// zone assignments.

struct unitst;

// Every building pointer to this unit becomes null (or its entry is removed);
// a null unit changes nothing.
void buildings_forget_unit(unitst *unit);
