#include "core/random.h"
#include "platform/platform_os.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// The output step our generator leaves out; applying it to our raw words must
// give the library's standard MT19937 outputs.
uint32_t temper(uint32_t y) {
    y ^= y >> 11;
    y ^= (y << 7) & 0x9D2C5680u;
    y ^= (y << 15) & 0xEFC60000u;
    y ^= y >> 18;
    return y;
}

// The draw random_below would make, computed from a raw word taken on a copy
// of the stack so the real stack is unchanged.
uint32_t peek_next_word() {
    random_stackst saved = random_stack;
    uint32_t w = random_next();
    random_stack = saved;
    return w;
}

} // namespace

TEST(RandomReference, LibraryGeneratorIsTheStandardOne) {
    std::mt19937 ref; // default seed 5489
    EXPECT_EQ(ref(), 3499211612u);
    ref.discard(9998);
    EXPECT_EQ(ref(), 4123659995u); // the 10,000th output the C++ standard requires
}

TEST(Random, ClockSeedGivesUntemperedWordsAfterTwentyOneTwists) {
    for (uint32_t seed : {0u, 1u, 5489u, 0xDEADBEEFu, 0xFFFFFFFFu}) {
        random_seed_from_clock(seed);
        std::mt19937 ref(seed);
        ref.discard(20 * 624); // the 20 twists of seeding, never read
        // Runs across two more twists.
        for (int i = 0; i < 1500; i++)
            ASSERT_EQ(temper(random_next()), ref()) << "seed " << seed << " draw " << i;
    }
}

TEST(Random, KnownRawWordsForFixedSeed) {
    // Raw words of seed 5489 after 21 twists, worked out by hand-rolled code.
    random_seed_from_clock(5489);
    EXPECT_EQ(random_stack.read_position[0], 624);
    EXPECT_EQ(random_next(), 1168883872u);
    EXPECT_EQ(random_next(), 3861289115u);
    for (int i = 2; i < 623; i++)
        random_next();
    EXPECT_EQ(random_next(), 3362201379u);
}

TEST(Random, WrapperSeedsFromTickSource) {
    auto old = random_tick_source;
    random_tick_source = [] { return 1234u; };
    random_seed_from_clock();
    random_tick_source = old;
    uint32_t a = random_next();
    random_seed_from_clock(1234);
    EXPECT_EQ(random_next(), a);
}

// By default the seed comes from the platform tick count, so a test clock
// given to the platform makes the seed reproducible too.
TEST(Random, DefaultTickSourceIsThePlatformTickCount) {
    platform_set_clock([] { return 987654u; }, nullptr);
    random_seed_from_clock();
    platform_set_clock(nullptr, nullptr);
    uint32_t a = random_next();
    random_seed_from_clock(987654);
    EXPECT_EQ(random_next(), a);
}

TEST(Random, PushDrawsFromOwnSeedAndPopResumesMainSequence) {
    random_seed_from_clock(77);
    std::vector<uint32_t> expected;
    for (int i = 0; i < 10; i++)
        expected.push_back(random_next());

    random_seed_from_clock(77);
    for (int i = 0; i < 5; i++)
        EXPECT_EQ(random_next(), expected[i]);
    random_push_seed(99);
    EXPECT_EQ(random_stack.current, 1);
    std::mt19937 ref(99);
    ref.discard(624); // first word comes from the second twist
    for (int i = 0; i < 700; i++)
        ASSERT_EQ(temper(random_next()), ref());
    EXPECT_EQ(random_pop(), 0);
    for (int i = 5; i < 10; i++)
        EXPECT_EQ(random_next(), expected[i]);
}

TEST(Random, PushSeed3DividesEachValueFirst) {
    struct Case {
        uint32_t a, b, c, seed;
    } cases[] = {
        {1, 1, 1, 0},
        {10, 20, 30, 3 + 6 + 10},
        {0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu},
    };
    for (const Case &c : cases) {
        random_seed_from_clock(1);
        random_push_seed3(c.a, c.b, c.c);
        uint32_t got = random_next();
        random_pop();
        random_push_seed(c.seed);
        EXPECT_EQ(got, random_next()) << c.a << " " << c.b << " " << c.c;
        random_pop();
    }
}

TEST(Random, PushPastTenStatesLogsAndReseedsLastState) {
    ScopedWorkDir dir;
    random_seed_from_clock(3);
    for (int i = 1; i <= 9; i++) {
        random_push_seed(100 + i);
        EXPECT_EQ(random_stack.current, i);
        EXPECT_EQ(random_stack.depth, i);
    }
    EXPECT_EQ(dir.read("errorlog.txt"), "");
    random_next(); // use state 9 a little before it is lost

    random_push_seed(500);
    EXPECT_EQ(dir.read("errorlog.txt"), "Random Buffer Overload\r\n");
    EXPECT_EQ(random_stack.current, 9);
    EXPECT_EQ(random_stack.depth, 10);
    std::mt19937 ref(500);
    ref.discard(624);
    EXPECT_EQ(temper(random_next()), ref());

    // The first pop stays on the reseeded state; then back down to the bottom.
    EXPECT_EQ(random_pop(), 9);
    for (int expect = 8; expect >= 0; expect--)
        EXPECT_EQ(random_pop(), expect);
    EXPECT_EQ(random_stack.depth, 0);
    EXPECT_EQ(random_pop(), 0);
    EXPECT_EQ(random_stack.depth, 0);
}

TEST(Random, PushesWellPastTenKeepCountingDepth) {
    ScopedWorkDir dir;
    random_seed_from_clock(3);
    for (int i = 0; i < 12; i++)
        random_push_seed(i);
    EXPECT_EQ(random_stack.depth, 12);
    EXPECT_EQ(random_stack.current, 9);
    EXPECT_EQ(dir.read("errorlog.txt"),
              "Random Buffer Overload\r\nRandom Buffer Overload\r\nRandom Buffer Overload\r\n");
    EXPECT_EQ(random_pop(), 9); // depth 11
    EXPECT_EQ(random_pop(), 9); // depth 10
    EXPECT_EQ(random_pop(), 9); // depth 9
    EXPECT_EQ(random_pop(), 8);
}

TEST(Random, BelowZeroAndOneDrawNothing) {
    random_seed_from_clock(11);
    random_next();
    int32_t pos = random_stack.read_position[0];
    EXPECT_EQ(random_below(0), 0u);
    EXPECT_EQ(random_below(1), 0u);
    EXPECT_EQ(random_stack.read_position[0], pos);
}

TEST(Random, BelowReducesOneWord) {
    struct Case {
        uint32_t n;
        uint32_t divisor; // 2147483647 / n + 1
    } cases[] = {
        {2, 1073741824u},  {3, 715827883u},   {10, 214748365u},  {46410, 46273u},
        {0x7FFFFFFFu, 2u}, {0x80000000u, 1u}, {0xFFFFFFFFu, 1u},
    };
    random_seed_from_clock(12345);
    for (const Case &c : cases) {
        for (int i = 0; i < 50; i++) {
            uint32_t w = peek_next_word();
            int32_t pos = random_stack.read_position[0];
            uint32_t got = random_below(c.n);
            EXPECT_EQ(random_stack.read_position[0], pos + 1 == 625 ? 1 : pos + 1);
            EXPECT_EQ(got, (w % 2147483647u) / c.divisor) << c.n;
            EXPECT_LT(got, c.n);
        }
    }
}

TEST(Random, BelowTwoTakesBothValues) {
    random_seed_from_clock(5);
    int seen[2] = {0, 0};
    for (int i = 0; i < 200; i++)
        seen[random_below(2)]++;
    EXPECT_GT(seen[0], 0);
    EXPECT_GT(seen[1], 0);
}

TEST(Random, WeightedIndex) {
    ScopedWorkDir dir;
    random_seed_from_clock(8);
    for (int i = 0; i < 50; i++)
        EXPECT_EQ(random_weighted_index({0, 0, 5}), 2);

    int32_t pos = random_stack.read_position[0];
    EXPECT_EQ(random_weighted_index({0, 0}), 0);
    EXPECT_EQ(random_stack.read_position[0], pos);
    EXPECT_EQ(dir.read("errorlog.txt"), "Biased index vector computation error\r\n");

    EXPECT_EQ(random_weighted_index({7}), 0);
    EXPECT_EQ(random_stack.read_position[0], pos + 1);

    EXPECT_EQ(random_weighted_index({}), -1);
    EXPECT_EQ(dir.read("errorlog.txt"), "Biased index vector computation error\r\nEmpty biased index vector\r\n");

    // The walk follows the drawn value through the weights.
    uint32_t w = peek_next_word();
    int32_t r = static_cast<int32_t>((w % 2147483647u) / (2147483647u / 10 + 1));
    int32_t expect = r < 3 ? 0 : r < 3 + 0 ? 1 : 2;
    EXPECT_EQ(random_weighted_index({3, 0, 7}), expect);
}

TEST(FastRandom, StepFormulaKeepsLowThirtyBits) {
    for (uint32_t s : {0u, 1u, 99979777u, 0x3FFFFFFFu, 0xFFFFFFFFu, 123456789u}) {
        fast_random_state = s;
        fast_random_step();
        uint64_t expect = (uint64_t(s) * 907725u + 99979777u) % (uint64_t(1) << 32) & 0x3FFFFFFFu;
        EXPECT_EQ(fast_random_state, expect) << s;
    }
    fast_random_state = 0;
    fast_random_step();
    EXPECT_EQ(fast_random_state, 99979777u);
}

TEST(FastRandom, BelowDividesSteppedState) {
    for (uint32_t n : {1u, 2u, 7u, 1000u, 1073741824u, 0xFFFFFFFFu}) {
        fast_random_state = 42;
        fast_random_step();
        uint32_t stepped = fast_random_state;
        fast_random_state = 42;
        uint32_t got = fast_random_below(n);
        EXPECT_EQ(fast_random_state, stepped);
        EXPECT_EQ(got, stepped / (1073741824u / n + 1)) << n;
        EXPECT_LT(got, n);
    }
    fast_random_state = 42;
    EXPECT_EQ(fast_random_below(0), 0u); // guarded, same as a bound of 1
}
