#pragma once
// Pushes a state on the generator stack whose next words are given, so a
// test can choose exactly what each draw gives and count the draws taken.

#include <cstdint>
#include <vector>

#include "core/random.h"

class scripted_random {
public:
    explicit scripted_random(const std::vector<uint32_t> &words) {
        random_push_seed(0x5eed);
        state = random_stack.current;
        random_stack.read_position[state] = 0;
        for (size_t i = 0; i < words.size() && i < RANDOM_STATE_WORDS; ++i)
            random_stack.state[state][i] = words[i];
    }
    ~scripted_random() { random_pop(); }
    scripted_random(const scripted_random &) = delete;
    scripted_random &operator=(const scripted_random &) = delete;

    int32_t used() const { return random_stack.read_position[state]; }

    // A word that random_below(n) turns into r.
    static uint32_t below(uint32_t r, uint32_t n) { return r * (2147483647u / n + 1); }
    // A word that a fixed divisor turns into r.
    static uint32_t divided(uint32_t r, uint32_t divisor) { return r * divisor; }

private:
    int16_t state = 0;
};
