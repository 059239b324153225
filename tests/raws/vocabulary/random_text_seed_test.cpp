#include "raws/vocabulary/random_text_seed.h"

#include "core/random.h"
#include "raws/vocabulary/vocab_log.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Each test starts from a known bottom state and leaves the stack as it found it.
class RandomTextSeedTest : public ::testing::Test {
protected:
    void SetUp() override {
        saved_ = std::make_unique<random_stackst>(random_stack);
        random_seed_from_clock(77);
    }
    void TearDown() override { random_stack = *saved_; }

    static std::vector<uint32_t> draws(int n) {
        std::vector<uint32_t> out;
        for (int i = 0; i < n; ++i)
            out.push_back(random_next());
        return out;
    }
    // The first draws of a state pushed from the text, popped again.
    static std::vector<uint32_t> seeded_draws(const std::string &text) {
        random_push_seed_string(text);
        std::vector<uint32_t> out = draws(700); // past one twist
        random_pop();
        return out;
    }

    VocabLog log_;

private:
    std::unique_ptr<random_stackst> saved_;
};

TEST_F(RandomTextSeedTest, LeadingWordsPackTheText) {
    struct {
        std::string text;
        uint32_t words[5];
    } const cases[] = {
        {"", {0, 0, 0, 0, 0}},
        {"A", {0x41000000u, 0, 0, 0, 0}},
        {"ABCDEF", {0x41460000u, 0x42000000u, 0x43000000u, 0x44000000u, 0x45000000u}},
        // A byte of 128 or more fills the bits above its own.
        {std::string("ABCDE\xC8"), {0xFFC80000u, 0x42000000u, 0x43000000u, 0x44000000u, 0x45000000u}},
        {"abcdefghijklmnopqrst", {0x61666B70u, 0x62676C71u, 0x63686D72u, 0x64696E73u, 0x656A6F74u}},
        {"abcdefghijklmnopqrstUVWXY", {0x61666B70u, 0x62676C71u, 0x63686D72u, 0x64696E73u, 0x656A6F74u}},
    };
    for (const auto &c : cases) {
        uint32_t words[RANDOM_STATE_WORDS] = {};
        random_seed_state_from_text(words, c.text);
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(words[i], c.words[i]) << c.text << " word " << i;
        // Each later word grows from the one five places before it.
        EXPECT_EQ(words[5], 1812433253u * (words[0] ^ (words[0] >> 30)) + 5u) << c.text;
        EXPECT_EQ(words[623], 1812433253u * (words[618] ^ (words[618] >> 30)) + 623u) << c.text;
    }
}

TEST_F(RandomTextSeedTest, OnlyTheFirstTwentyCharactersCount) {
    const std::string twenty = "kestrel-mountain-007";
    EXPECT_EQ(seeded_draws(twenty + "extra"), seeded_draws(twenty));
    EXPECT_EQ(seeded_draws(twenty), seeded_draws(twenty));
    EXPECT_NE(seeded_draws("kestrel-mountain-008"), seeded_draws(twenty));
    EXPECT_NE(seeded_draws("a"), seeded_draws("b"));
}

TEST_F(RandomTextSeedTest, PushAndPopLeaveTheSequenceBelow) {
    random_stackst *expected_stack = new random_stackst(random_stack);
    const std::vector<uint32_t> plain = draws(3);
    random_stack = *expected_stack;
    delete expected_stack;

    EXPECT_EQ(random_next(), plain[0]);
    random_push_seed_string("pocket");
    EXPECT_EQ(random_stack.current, 1);
    EXPECT_EQ(random_stack.depth, 1);
    draws(5);
    EXPECT_EQ(random_pop(), 0);
    EXPECT_EQ(draws(2), std::vector<uint32_t>(plain.begin() + 1, plain.end()));
    EXPECT_EQ(log_.fresh(), "");
}

TEST_F(RandomTextSeedTest, OverloadReseedsTheTopStateAndPopsStayInside) {
    const std::vector<uint32_t> fresh = seeded_draws("overflowing");
    for (int i = 0; i < 9; ++i)
        random_push_seed(static_cast<uint32_t>(i + 100));
    ASSERT_EQ(random_stack.current, 9);
    EXPECT_EQ(log_.fresh(), "");

    random_push_seed_string("overflowing");
    EXPECT_EQ(log_.fresh(), "Random Buffer Overload\r\n");
    EXPECT_EQ(random_stack.current, 9);
    EXPECT_EQ(random_stack.depth, 10);
    EXPECT_EQ(draws(700), fresh);

    random_push_seed_string("again");
    EXPECT_EQ(log_.fresh(), "Random Buffer Overload\r\n");
    EXPECT_EQ(random_stack.depth, 11);
    for (int i = 0; i < 14; ++i) {
        const int16_t current = random_pop();
        EXPECT_GE(current, 0);
        EXPECT_LE(current, 9);
        EXPECT_EQ(current, random_stack.current);
        random_next(); // reads the current state only
    }
    EXPECT_EQ(random_stack.current, 0);
    EXPECT_EQ(random_stack.depth, 0);
}

TEST_F(RandomTextSeedTest, ItemQualityRangesByKind) {
    struct {
        int16_t kind;
        int16_t low, high;
    } const cases[] = {{0, 0, 5},  {1, 0, 5},  {2, 2, 5},  {3, 0, 5},  {7, 0, 5},  {8, 0, 5}, {9, 0, 1},
                       {10, 0, 3}, {11, 1, 4}, {12, 2, 5}, {13, 2, 5}, {14, 2, 5}, {15, 2, 5}};
    for (const auto &c : cases) {
        int seen[6] = {};
        for (int i = 0; i < 20000; ++i) {
            const int16_t q = random_item_quality(c.kind);
            ASSERT_GE(q, c.low) << c.kind;
            ASSERT_LE(q, c.high) << c.kind;
            ++seen[q];
        }
        // Every level of the range turns up in 20,000 draws except the rarest
        // tops of the d1000 kinds.
        for (int q = c.low; q <= c.high; ++q) {
            if (!(q == 5 && c.high == 5 && c.kind != 13)) {
                EXPECT_GT(seen[q], 0) << "kind " << c.kind << " level " << q;
            }
        }
    }
}

TEST_F(RandomTextSeedTest, ItemQualityDrawsOncePerPlainRoll) {
    struct {
        int16_t kind;
        int draws;
    } const cases[] = {{-1, 0}, {16, 0}, {-32768, 0}, {32767, 0}, {9, 1}, {10, 1}, {11, 1}};
    for (const auto &c : cases) {
        random_stackst *before = new random_stackst(random_stack);
        const std::vector<uint32_t> expected = draws(c.draws + 1);
        random_stack = *before;
        delete before;
        random_item_quality(c.kind);
        EXPECT_EQ(random_next(), expected.back()) << c.kind;
    }
    EXPECT_EQ(random_item_quality(-1), 0);
    EXPECT_EQ(random_item_quality(16), 0);
}

// Kind 9 is 1 for r100 of 0-10: eleven in a hundred.
TEST_F(RandomTextSeedTest, ItemQualityKindNineShare) {
    int ones = 0;
    for (int i = 0; i < 100000; ++i)
        ones += random_item_quality(9);
    EXPECT_NEAR(ones / 100000.0, 0.11, 0.01);
}

} // namespace
