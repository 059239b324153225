#include "items/item_weight.h"

#include <algorithm>
#include <cstdint>

void weight_set_from_volume(item_weightst &weight, int32_t volume, int32_t density) {
    weight.whole = 0;
    weight.millionths = 0;
    if (volume <= 0 || density <= 0)
        return;
    // The steps keep every product inside 32 bits; the stored results follow them.
    int64_t w = 10 * static_cast<int64_t>(volume);
    const int64_t d = density;
    if (w <= 9998 || w == 10000) {
        weight.millionths = static_cast<int32_t>((w * d) % 1000000);
        weight.whole = static_cast<int32_t>((w * d) / 1000000);
        return;
    }
    int64_t whole = 0;
    if (w > 999998) {
        whole = d * (w / 1000000);
        w %= 1000000;
    }
    int64_t low = w % 10000;
    int64_t mid = w / 10000;
    int64_t c = d * low;
    whole += c / 1000000;
    c = c % 1000000 + mid * 10000 * (d % 100);
    weight.millionths = static_cast<int32_t>(c % 1000000);
    whole += c / 1000000 + (d / 100) * mid;
    weight.whole = static_cast<int32_t>(whole);
}

void item_weight_add(item_weightst &weight, int32_t whole, int32_t millionths) {
    // 64-bit on the way: two near-limit fractions must not overflow.
    int64_t w = int64_t(weight.whole) + whole;
    int64_t f = int64_t(weight.millionths) + millionths;
    if (f >= 1000000) {
        w += f / 1000000;
        f %= 1000000;
    } else if (f < 0) {
        const int64_t g = -f;
        w -= g / 1000000;
        const int64_t r = g % 1000000;
        if (r == 0) {
            f = 0;
        } else {
            w -= 1;
            f = 1000000 - r;
        }
    }
    weight.whole = static_cast<int32_t>(std::clamp<int64_t>(w, INT32_MIN, INT32_MAX));
    weight.millionths = static_cast<int32_t>(f);
}
