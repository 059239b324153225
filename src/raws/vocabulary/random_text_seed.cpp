#include "raws/vocabulary/random_text_seed.h"

#include "core/random.h"

void random_seed_state_from_text(uint32_t *words, const std::string &seed) {
    for (int i = 0; i < 5; ++i)
        words[i] = 0;
    // Four characters per word, from the high byte down; a byte of 128 or more
    // is taken as negative and so also fills the bits above its own.
    const size_t used = seed.size() < 20 ? seed.size() : 20;
    for (size_t i = 0; i < used; ++i) {
        const int32_t byte = static_cast<int8_t>(static_cast<unsigned char>(seed[i]));
        const uint32_t shift = 24u - 8u * static_cast<uint32_t>(i / 5);
        words[i % 5] |= static_cast<uint32_t>(byte) << shift;
    }
    for (int k = 5; k < RANDOM_STATE_WORDS; ++k)
        words[k] = 1812433253u * (words[k - 5] ^ (words[k - 5] >> 30)) + static_cast<uint32_t>(k);
}

void random_push_seed_string(const std::string &seed) {
    uint32_t *words = random_push_state();
    random_seed_state_from_text(words, seed);
    random_twist_state(words);
}

namespace {

int32_t random_quality_d1000() {
    return static_cast<int32_t>((random_next() % 2147483647u) / 2147484u);
}

int32_t random_quality_d100() {
    return static_cast<int32_t>((random_next() % 2147483647u) / 21474837u);
}

// 5 one time in five, else 4.
int16_t random_quality_top() {
    return random_below(5) == 0 ? 5 : 4;
}

} // namespace

int16_t random_item_quality(int16_t kind) {
    switch (kind) {
    case 0:
    case 3:
    case 4:
    case 5:
    case 6:
    case 7: {
        const int32_t d = random_quality_d1000();
        if (d == 0)
            return random_quality_top();
        return d <= 10 ? 3 : d <= 100 ? 2 : d <= 400 ? 1 : 0;
    }
    case 1:
    case 8: {
        const int32_t d = random_quality_d1000();
        if (d == 0)
            return random_below(10) == 0 ? 5 : 4;
        return d <= 5 ? 3 : d <= 50 ? 2 : d <= 200 ? 1 : 0;
    }
    case 2:
    case 15: {
        const int32_t d = random_quality_d100();
        if (d == 0)
            return random_quality_top();
        return d <= 10 ? 3 : 2;
    }
    case 9:
        return random_below(100) <= 10 ? 1 : 0;
    case 10: {
        const uint32_t r = random_below(100);
        return r == 0 ? 3 : r <= 5 ? 2 : r <= 40 ? 1 : 0;
    }
    case 11: {
        const uint32_t r = random_below(100);
        return r == 0 ? 4 : r <= 5 ? 3 : r <= 40 ? 2 : 1;
    }
    case 12: {
        const uint32_t r = random_below(100);
        if (r == 0)
            return random_quality_top();
        return r <= 10 ? 3 : 2;
    }
    case 13: {
        const uint32_t r = random_below(100);
        if (r <= 10)
            return random_quality_top();
        return r <= 50 ? 3 : 2;
    }
    case 14: {
        const uint32_t r = random_below(50);
        if (r == 0)
            return random_quality_top();
        return r <= 10 ? 3 : 2;
    }
    default:
        return 0;
    }
}
