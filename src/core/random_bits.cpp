#include "core/random_bits.h"

#include "core/random.h"

uint32_t random_set_bit(uint32_t mask) {
    uint32_t bits[32];
    uint32_t count = 0;
    for (int i = 0; i < 32; ++i)
        if (mask & (1u << i))
            bits[count++] = 1u << i;
    if (count == 0)
        return 0;
    if (count == 1)
        return bits[0];
    return bits[random_below(count)];
}
