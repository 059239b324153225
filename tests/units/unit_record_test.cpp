#include <gtest/gtest.h>

#include "support/fresh_world.h"
#include "units/unit.h"
#include "world/next_ids.h"

using UnitRecord = FreshWorld;

TEST_F(UnitRecord, NewUnitStartValues) {
    unitst u;
    EXPECT_EQ(u.profession, 102);
    EXPECT_EQ(u.profession2, 102);
    EXPECT_EQ(u.training_level, 9);
    EXPECT_EQ(u.station_mode, 3);
    EXPECT_EQ(u.next_wound_id, 1);
    for (const auto &a : u.physical_attrs) {
        EXPECT_EQ(a.value, 1000);
        EXPECT_EQ(a.max_value, 2000);
        EXPECT_EQ(a.counters, (std::array<int32_t, 5>{}));
    }
    for (const auto &d : u.display_override) {
        EXPECT_EQ(d.glyph, 0);
        EXPECT_EQ(d.foreground, 4);
        EXPECT_EQ(d.background, 0);
        EXPECT_EQ(d.brightness, 0);
    }
    EXPECT_EQ(u.current_mind, nullptr);
    EXPECT_EQ(u.path_dest.x, -30000);
    EXPECT_EQ(u.opponent_last_pos.z, -30000);
    EXPECT_EQ(u.population.site_id, -1);
    EXPECT_EQ(u.population.region_x, 0xffff);
    EXPECT_EQ(u.demand_countdown, 1000);
    EXPECT_EQ(u.mandate_countdown, 1000);
    EXPECT_EQ(u.speed_percent, 100);
    EXPECT_EQ(u.skill_roll_percent, 100);
    EXPECT_EQ(u.aux68, (std::array<int32_t, 10>{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1}));
    EXPECT_EQ(u.aux155[0][9], -1);
    EXPECT_EQ(u.attacker_count, 0);
    EXPECT_EQ(u.labors, (std::array<uint8_t, unit_labor_count>{}));
}

TEST_F(UnitRecord, IdsListsAndLoading) {
    const int32_t before = next_id_table[static_cast<size_t>(id_kind::unit)];
    unitst loaded(true);
    EXPECT_EQ(loaded.id, -1);
    EXPECT_EQ(next_id_table[static_cast<size_t>(id_kind::unit)], before);

    unitst *a = unit_new();
    unitst *b = unit_new();
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->id, a->id + 1);
    ASSERT_EQ(world.units.size(), 2u);
    EXPECT_EQ(world.units[0].get(), a);
    EXPECT_EQ(world.units[1].get(), b);
    EXPECT_EQ(world.units.find(b->id), b);
}

TEST_F(UnitRecord, MindsTakeIdsAndStaySorted) {
    unit_mindst fresh;
    EXPECT_EQ(fresh.race, -1);
    EXPECT_EQ(fresh.sex, -1);
    EXPECT_EQ(fresh.caste, -1);
    EXPECT_TRUE(fresh.skills.empty());
    for (const auto &a : fresh.mental_attrs) {
        EXPECT_EQ(a.value, 1000);
        EXPECT_EQ(a.max_value, 2000);
    }
    const int32_t minds_before = next_id_table[static_cast<size_t>(id_kind::unit_mind)];
    unit_mindst loaded(true);
    EXPECT_EQ(loaded.id, -1);
    EXPECT_EQ(next_id_table[static_cast<size_t>(id_kind::unit_mind)], minds_before);

    unitst u(true);
    u.race = 3;
    u.sex = 1;
    u.caste = 2;
    unit_mindst *first = unit_add_mind(u);
    EXPECT_EQ(first->race, 3);
    EXPECT_EQ(first->sex, 1);
    EXPECT_EQ(first->caste, 2);
    EXPECT_EQ(u.current_mind, first);
    unit_mindst *second = unit_add_mind(u);
    EXPECT_EQ(u.current_mind, first);
    ASSERT_EQ(u.minds.size(), 2u);
    EXPECT_LT(u.minds[0]->id, u.minds[1]->id);
    EXPECT_EQ(u.minds[1].get(), second);
}
