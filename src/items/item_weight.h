#pragma once
// Item weights as whole units and millionths.

#include <cstdint>

struct item_weightst {
    int32_t whole = 0;
    int32_t millionths = 0; // 0 to 999,999
};

// weight = 10 x volume x density, exact, split into whole millions and the
// remainder, without overflowing 32 bits on the way. 0 for a volume or
// density of 0 or less.
void weight_set_from_volume(item_weightst &weight, int32_t volume, int32_t density);

// Adds whole units and millionths (either may be negative) and brings the
// millionths back into 0-999,999, keeping the total.
void item_weight_add(item_weightst &weight, int32_t whole, int32_t millionths);
