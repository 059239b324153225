#include "raws/vocabulary/profession_tables.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace {

std::vector<int16_t> profession_tables_set_labors(const uint8_t (&flags)[profession_labor_flag_count]) {
    std::vector<int16_t> set;
    for (int16_t i = 0; i < profession_labor_flag_count; ++i)
        if (flags[i] != 0)
            set.push_back(i);
    return set;
}

} // namespace

TEST(ProfessionTables, Labors) {
    struct Case {
        int16_t profession;
        std::vector<int16_t> labors; // increasing
    } cases[] = {
        {0, {0}},                                                   // MINER: MINE
        {1, {10, 11, 59}},                                          // WOODWORKER
        {8, {15, 16, 25, 26, 44}},                                  // RANGER
        {23, {27, 32, 33, 52, 53, 54, 55, 56, 68, 69, 72, 81, 82}}, // CRAFTSMAN: thirteen
        {69, {17, 18, 19, 20, 21}},                                 // DOCTOR
        {111, {78}},                                                // GELDER
        {64, {}},                                                   // CLERK: skills only
        {97, {}},                                                   // RECRUIT
        {127, {82}},                                                // BOOKBINDER
        {128, {}},                                                  // TAVERN_KEEPER
        {-1, {}},
        {129, {}},
        {-32768, {}},
    };
    for (const Case &c : cases) {
        uint8_t flags[profession_labor_flag_count];
        std::memset(flags, 0, sizeof flags);
        profession_labors(c.profession, flags);
        EXPECT_EQ(profession_tables_set_labors(flags), c.labors) << c.profession;
    }
    // Flags already on stay on.
    uint8_t flags[profession_labor_flag_count];
    std::memset(flags, 0, sizeof flags);
    flags[0] = 1;
    flags[93] = 1;
    profession_labors(23, flags);
    EXPECT_EQ(profession_tables_set_labors(flags).size(), 15u);
    EXPECT_EQ(flags[0], 1);
    EXPECT_EQ(flags[93], 1);
}

TEST(ProfessionTables, SkillLists) {
    struct Case {
        int16_t profession;
        std::vector<int16_t> primary, secondary;
    } cases[] = {
        {0, {0}, {}},                             // MINER: MINING
        {8, {5, 6, 57, 8, 11}, {44, 105}},        // RANGER
        {89, {50}, {105, 46, 88, 116, 89}},       // PIKEMAN: DODGING first
        {90, {50}, {46, 105, 88, 116, 89}},       // MASTER_PIKEMAN: ARMOR first
        {76, {42}, {105, 45, 46, 88, 116, 89}},   // MASTER_HAMMERMAN shares the hammerman's lists
        {69, {60, 61, 62, 63}, {59, 90, 91, 93}}, // DOCTOR: wound dressing secondary
        {100, {40, 116, 57}, {}},                 // MASTER_THIEF
        {118, {125, 126, 86}, {90, 91, 93}},      // PHILOSOPHER
        {105, {}, {}},                            // DRUNK
        {128, {}, {}},                            // TAVERN_KEEPER
        {129, {}, {}},
        {-1, {}, {}},
    };
    for (const Case &c : cases) {
        std::vector<int16_t> primary{7};
        std::vector<int16_t> secondary{7};
        profession_skill_lists(c.profession, primary, secondary);
        std::vector<int16_t> want_primary{7};
        want_primary.insert(want_primary.end(), c.primary.begin(), c.primary.end());
        std::vector<int16_t> want_secondary{7};
        want_secondary.insert(want_secondary.end(), c.secondary.begin(), c.secondary.end());
        EXPECT_EQ(primary, want_primary) << c.profession;
        EXPECT_EQ(secondary, want_secondary) << c.profession;
    }
    std::vector<int16_t> primary, secondary;
    profession_skill_lists(0, primary, secondary);
    profession_skill_lists(0, primary, secondary);
    EXPECT_EQ(primary, (std::vector<int16_t>{0, 0}));
    EXPECT_TRUE(secondary.empty());
}

TEST(ProfessionTables, TablesFilledFromEmpty) {
    profession_skill_tablest tables;
    tables.primary[0] = {99, 99};
    profession_skill_tables_fill(tables);
    profession_skill_tables_fill(tables); // a second start-up does not double the lists
    EXPECT_EQ(tables.primary[0], (std::vector<int16_t>{0}));
    EXPECT_EQ(tables.secondary[90], (std::vector<int16_t>{46, 105, 88, 116, 89}));
    EXPECT_EQ(tables.primary[23].size(), 12u);
    EXPECT_TRUE(tables.primary[128].empty());
}
