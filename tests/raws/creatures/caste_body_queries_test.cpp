#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/save_helpers.h"
#include "raws/creatures/caste_body_queries.h"

namespace {
struct FixturePart {
    int16_t con_part_id = -1;
    flagarrayst flags{std::vector<uint8_t>(6)};
};
struct FixtureBody {
    std::vector<std::unique_ptr<FixturePart>> body_parts;
};

// 0 upper body, 1 lower body, 2 upper arm, 3 lower arm, 4 hand, 5 finger,
// 6 upper leg, 7 lower leg, 8 foot (stance), 9 head (no limb), 10 eye.
FixtureBody test_body() {
    struct Row {
        int16_t parent;
        std::vector<int32_t> flags;
    } rows[] = {
        {-1, {caste_body_flag_upperbody}},
        {0, {caste_body_flag_lowerbody}},
        {0, {caste_body_flag_limb}},
        {2, {caste_body_flag_limb}},
        {3, {}},
        {4, {}},
        {1, {caste_body_flag_limb}},
        {6, {caste_body_flag_limb}},
        {7, {caste_body_flag_stance}},
        {0, {}},
        {9, {}},
    };
    FixtureBody body;
    for (const Row &row : rows) {
        auto part = std::make_unique<FixturePart>();
        part->con_part_id = row.parent;
        for (int32_t f : row.flags)
            flagarray_set(part->flags, f);
        body.body_parts.push_back(std::move(part));
    }
    return body;
}
} // namespace

TEST(CasteBodyQueries, LimbSteps) {
    const FixtureBody body = test_body();
    struct Case {
        int16_t p, q;
        int32_t want;
    } cases[] = {
        {5, 4, 1}, {5, 3, 0}, // the hand is no limb
        {4, 3, 1}, {4, 2, 2}, {4, 0, 3}, {8, 6, 2}, {8, 1, 3}, {8, 0, 0}, {8, 9, 0}, {-1, 0, 0}, {0, 0, 0}, {40, 0, 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(caste_body_limb_steps(body, c.p, c.q), c.want) << c.p << "->" << c.q;
}

TEST(CasteBodyQueries, PartDistance) {
    const FixtureBody body = test_body();
    struct Case {
        int16_t a, t;
        uint8_t same;
        int16_t other, leg;
    } cases[] = {
        {0, 0, 1, -1, -1},  {0, 1, 1, -1, -1}, // the lower body hangs from the upper body
        {0, 5, 0, 4, -1},   {0, 8, 0, -1, 3},  // the foot stands: a leg distance
        {0, 7, 0, -1, 2},   {1, 8, 0, -1, 3},   {0, 10, 0, 2, -1},
        {4, 5, 0, 2, -1},   {5, 0, 0, -1, -1}, // walking up from the core never reaches the finger
        {2, 8, 0, -1, -1},                     // past the core into a limb: no result
        {-1, 0, 0, -1, -1}, {0, 11, 0, -1, -1},
    };
    for (const Case &c : cases) {
        uint8_t same = 9;
        int16_t other = 9, leg = 9;
        caste_body_part_distance(body, c.a, c.t, same, other, leg);
        EXPECT_EQ(same, c.same) << c.a << "," << c.t;
        EXPECT_EQ(other, c.other) << c.a << "," << c.t;
        EXPECT_EQ(leg, c.leg) << c.a << "," << c.t;
    }
}

TEST(CasteBodyQueries, DamagedParentChainsEnd) {
    FixtureBody body = test_body();
    body.body_parts[2]->con_part_id = 3; // upper arm and lower arm point at each other
    flagarray_set(body.body_parts[4]->flags, caste_body_flag_limb);
    EXPECT_EQ(caste_body_limb_steps(body, 5, 0), 0);
    uint8_t same = 0;
    int16_t other = 0, leg = 0;
    caste_body_part_distance(body, 0, 5, same, other, leg);
    EXPECT_EQ(other, -1);
}
