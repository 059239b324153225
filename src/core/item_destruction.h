#pragma once
// Taking an item out of the game together with what it holds.

#include <cstdint>

struct itemst;

// remove_contents true with the unset position (-30000, -30000, -30000)
// destroys the contents too; false drops them at (x, y, z).
void item_destroy_with_contents(itemst &item, bool remove_contents, int16_t x, int16_t y, int16_t z, bool announce);
