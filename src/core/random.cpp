#include "core/random.h"

#include "core/logs.h"
#include "platform/platform_os.h"

random_stackst random_stack;
uint32_t fast_random_state = 0;

// The platform's monotonic tick count: it does not restart near 0 each run, and
// follows the clock that tests inject.
uint32_t (*random_tick_source)() = platform_tick_count;

namespace {
constexpr int N = RANDOM_STATE_WORDS;
constexpr int M = 397;
constexpr uint32_t UPPER = 0x80000000u;
constexpr uint32_t LOWER = 0x7FFFFFFFu;
constexpr uint32_t MATRIX = 0x9908B0DFu;

inline uint32_t mix(uint32_t a, uint32_t b, uint32_t far) {
    uint32_t y = (a & UPPER) | (b & LOWER);
    return far ^ (y >> 1) ^ ((y & 1u) ? MATRIX : 0u);
}
} // namespace

void random_seed_state(uint32_t *words, uint32_t seed) {
    words[0] = seed;
    for (int i = 1; i < N; i++)
        words[i] = 1812433253u * (words[i - 1] ^ (words[i - 1] >> 30)) + static_cast<uint32_t>(i);
}

void random_twist_state(uint32_t *words) {
    // Updated in place in increasing order: from index 227 on the recurrence
    // reads words this same twist has already renewed.
    int i = 0;
    for (; i < N - M; i++)
        words[i] = mix(words[i], words[i + 1], words[i + M]);
    for (; i < N - 1; i++)
        words[i] = mix(words[i], words[i + 1], words[i + M - N]);
    words[N - 1] = mix(words[N - 1], words[0], words[M - 1]);
}

void random_seed_from_clock(uint32_t ticks) {
    random_stack.depth = 0;
    random_stack.current = 0;
    random_seed_state(random_stack.state[0], ticks);
    random_stack.read_position[0] = N;
    for (int i = 0; i < 20; i++)
        random_twist_state(random_stack.state[0]);
}

void random_seed_from_clock() {
    random_seed_from_clock(random_tick_source());
}

uint32_t random_next() {
    int c = random_stack.current;
    int32_t &pos = random_stack.read_position[c];
    if (pos >= N) {
        random_twist_state(random_stack.state[c]);
        pos = 0;
    }
    return random_stack.state[c][pos++];
}

void random_twist() {
    random_twist_state(random_stack.state[random_stack.current]);
}

uint32_t *random_push_state() {
    random_stack.depth++;
    if (random_stack.depth >= RANDOM_STACK_SIZE) {
        random_stack.current = RANDOM_STACK_SIZE - 1;
        errorlog("Random Buffer Overload");
    } else {
        random_stack.current = random_stack.depth;
    }
    random_stack.read_position[random_stack.current] = N;
    return random_stack.state[random_stack.current];
}

void random_push_seed(uint32_t seed) {
    uint32_t *words = random_push_state();
    random_seed_state(words, seed);
    random_twist_state(words);
}

void random_push_seed3(uint32_t a, uint32_t b, uint32_t c) {
    random_push_seed(a / 3 + b / 3 + c / 3);
}

int16_t random_pop() {
    if (random_stack.depth > 0)
        random_stack.depth--;
    random_stack.current = random_stack.depth >= RANDOM_STACK_SIZE ? RANDOM_STACK_SIZE - 1 : random_stack.depth;
    return random_stack.current;
}

uint32_t random_below(uint32_t n) {
    if (n <= 1)
        return 0;
    uint32_t w = random_next();
    return (w % 2147483647u) / (2147483647u / n + 1);
}

int32_t random_weighted_index(const std::vector<int32_t> &weights) {
    if (weights.empty()) {
        errorlog("Empty biased index vector");
        return -1;
    }
    uint32_t total = 0;
    for (int32_t w : weights)
        total += static_cast<uint32_t>(w);
    int32_t r = 0;
    if (total > 1)
        r = static_cast<int32_t>(random_below(total));
    for (size_t i = 0; i < weights.size(); i++) {
        if (r < weights[i])
            return static_cast<int32_t>(i);
        // The remainder wraps modulo 2^32, as the weights' total does; unsigned
        // arithmetic keeps that defined.
        r = static_cast<int32_t>(static_cast<uint32_t>(r) - static_cast<uint32_t>(weights[i]));
    }
    errorlog("Biased index vector computation error");
    return 0;
}

void fast_random_step() {
    fast_random_state = (fast_random_state * 907725u + 99979777u) & 0x3FFFFFFFu;
}

uint32_t fast_random_below(uint32_t n) {
    // A bound of 0 is a caller's mistake; treat it as 1 rather than divide by zero.
    uint32_t q = 1073741824u / (n ? n : 1);
    fast_random_step();
    return fast_random_state / (q + 1);
}
