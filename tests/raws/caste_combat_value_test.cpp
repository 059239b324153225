#include <gtest/gtest.h>

#include "history/historical_figure.h"
#include "raws/caste_lookups.h"
#include "raws/creatures/creature_raw.h"

TEST(CasteCombatValue, StoredValueUnlessModifiersGiven) {
    creature_raw_listst raws;
    auto creature = std::make_unique<creature_rawst>();
    auto caste = std::make_unique<caste_rawst>();
    caste->int_values[11] = 37; // the stored threat rating
    creature->caste.push_back(std::move(caste));
    raws.all.push_back(std::move(creature));
    historical_figurest figure(true);

    struct Case {
        int16_t race, caste;
        const historical_figurest *figure;
        int32_t a, b, c;
        int32_t want;
    } cases[] = {
        {0, 0, nullptr, -1, 5, 0, 37},            // stored value; b does not matter
        {0, 0, nullptr, 0x7ffff, 0, 0x10000, 37}, // a is -1 as int16, c's low half is 0
        {1, 0, nullptr, -1, 0, 0, 0},             // race out of range
        {0, 1, nullptr, -1, 0, 0, 0},             // caste out of range
        {-1, 0, &figure, 3, 0, 1, 0},             // out of range wins over modifiers
    };
    for (const Case &c : cases)
        EXPECT_EQ(caste_combat_value(raws, c.race, c.caste, c.figure, c.a, c.b, c.c), c.want)
            << c.race << "," << c.caste << "," << c.a << "," << c.c;
}
