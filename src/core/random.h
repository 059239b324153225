#pragma once
// The one random generator stack of the game, and the small linear generator.
//
// Every random decision draws from a stack of Mersenne-twister states (624
// words each, standard seeding and twist, no output tempering). The bottom state
// runs for the whole program; a generator that must be reproducible from its own
// seed pushes a state seeded from it and pops back when done, leaving the main
// sequence where it was. Only the simulation thread draws: nothing is locked.

#include <cstdint>
#include <vector>

constexpr int RANDOM_STATE_WORDS = 624;
constexpr int RANDOM_STACK_SIZE = 10;

struct random_stackst {
    uint32_t state[RANDOM_STACK_SIZE][RANDOM_STATE_WORDS] = {};
    // Index of the next word to hand out per state; RANDOM_STATE_WORDS means
    // "used up, twist before the next draw".
    int32_t read_position[RANDOM_STACK_SIZE] = {};
    int16_t current = 0;
    // Open pushes. Keeps counting past 9 while current stays at 9.
    int16_t depth = 0;
};

extern random_stackst random_stack;

// State of the linear generator; callers may save it, load their own value,
// step, and put the old value back.
extern uint32_t fast_random_state;

// Resets the stack to its bottom state, seeded from ticks and twisted 20 times.
void random_seed_from_clock(uint32_t ticks);
// The same with the platform's millisecond tick count (random_tick_source).
void random_seed_from_clock();

// Millisecond tick source for seeding. Defaults to the platform tick count (a
// monotonic clock that follows an injected test clock); the platform layer or a
// test may install its own.
extern uint32_t (*random_tick_source)();

// The next raw state word of the current state.
uint32_t random_next();
// Twists the current state once without moving its read position.
void random_twist();

void random_push_seed(uint32_t seed);
// The push without the seeding: moves to the next state (with the overload
// clamp and its log line) and returns its words for the caller to seed; the
// caller then twists them once with random_twist_state.
uint32_t *random_push_state();
// Seeds with a/3 + b/3 + c/3 (each divided first, the sum wrapping).
void random_push_seed3(uint32_t a, uint32_t b, uint32_t c);
// Returns the new current state number.
int16_t random_pop();

// 0 to n-1; 0 without a draw when n is 0 or 1. Not exactly uniform: the
// reduction is (word % 2147483647) / (2147483647 / n + 1).
uint32_t random_below(uint32_t n);

// Index chosen with chance proportional to its weight; -1 for an empty vector,
// 0 when the weights cannot be walked (all zero or negative), both logged.
int32_t random_weighted_index(const std::vector<int32_t> &weights);

// state = (state * 907725 + 99979777) & 0x3FFFFFFF
void fast_random_step();
// n should be at least 1; 0 is taken as 1.
uint32_t fast_random_below(uint32_t n);

// Seeding and twisting of one state, shared with the stack operations.
void random_seed_state(uint32_t *words, uint32_t seed);
void random_twist_state(uint32_t *words);
