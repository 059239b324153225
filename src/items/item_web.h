#pragma once
// Webs: thread items lying loose on a square, spun by creatures.

#include <cstdint>

struct itemst;

// A web of the material on the square: a thread item marked as a loose web,
// thick when asked, entered in the world's lists and laid there. Null when no
// thread of that material can be made; an item that something else became of
// on the way down (it fell into liquid, say) is still returned.
itemst *item_make_web(int16_t mat_type, int32_t mat_index, bool thick, int16_t x, int16_t y, int16_t z);
