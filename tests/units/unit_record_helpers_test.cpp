#include <gtest/gtest.h>

#include <algorithm>

#include "raws/creatures/creature_flags.h"
#include "support/creature_list.h"
#include "support/fresh_world.h"
#include "support/save_bytes.h"
#include "support/scripted_random.h"
#include "units/unit.h"
#include "units/unit_helpers.h"
#include "units/unit_save.h"

namespace {
// A random_next value whose `% 2147483647 >> shift` is `bits`.
uint32_t unit_helper_draw(uint32_t bits, int shift) { return bits << shift; }
} // namespace

// Heat is capacity x temperature + fraction: every change lands where the
// division of the total heat puts it, whether or not it crosses a degree,
// clamped at 0 and at 60000 (also for a fraction left over from a larger
// capacity).
TEST(UnitRecordHelpers, HeatChangeDividesTheTotalHeat) {
    const int32_t capacities[] = {2, 3, 400, 700, 35791, 60000};
    const int32_t temperatures[] = {0, 1, 9990, 10050, 59999, 60000, 65535};
    const int32_t fractions[] = {0, 1, 399, 699, 65535};
    const int32_t changes[] = {-2147483647, -1000000, -701, -700, -400, -60, -1,   0,
                               1,           60,       399,  400,  699,  700, 1399, 2147483647};
    for (int32_t capacity : capacities)
        for (int32_t temperature : temperatures)
            for (int32_t fraction : fractions)
                for (int32_t change : changes) {
                    int64_t heat = int64_t{capacity} * temperature + fraction + change;
                    heat = std::max<int64_t>(heat, 0);
                    uint16_t t = static_cast<uint16_t>(temperature), f = static_cast<uint16_t>(fraction);
                    heat_change(t, f, change, capacity);
                    const auto where = ::testing::Message()
                                       << capacity << " " << temperature << " " << fraction << " " << change;
                    ASSERT_EQ(t, std::min<int64_t>(heat / capacity, 60000)) << where;
                    ASSERT_EQ(f, heat % capacity) << where;
                }
    uint16_t t = 100, f = 5;
    heat_change(t, f, -300, 1); // below 2: plain degrees, no fraction
    EXPECT_EQ(t, 0);
    EXPECT_EQ(f, 0);
    t = 59990;
    heat_change(t, f, 50, 0);
    EXPECT_EQ(t, 60000);
    heat_change(t, f, -5000, 60001); // holds still
    EXPECT_EQ(t, 60000);
}

TEST(UnitRecordHelpers, ApproachTowardTarget) {
    struct Case {
        int32_t insulation;
        uint32_t draw_bits; // 0-3
        int32_t rise;
    } cases[] = {{0, 0, 20}, {6, 3, 19}, {6, 1, 18}, {6, 0, 18}, {400, 0, 1}};
    for (const Case &c : cases) {
        scripted_random script({unit_helper_draw(c.draw_bits, 29)});
        body_part_temperaturest t;
        t.temperature = 10000;
        EXPECT_TRUE(t.approach(10010, 0, c.insulation, 2));
        EXPECT_EQ(t.temperature, 10000 + c.rise) << c.insulation << " " << c.draw_bits;
        EXPECT_EQ(script.used(), c.insulation > 0 ? 1 : 0);
    }
    body_part_temperaturest t;
    t.temperature = 10000;
    EXPECT_FALSE(t.approach(10001, 0, 0, 2)); // within 1
    EXPECT_FALSE(t.approach(10010, 0, 0, 0)); // k 0: nothing to move
    EXPECT_TRUE(t.approach(9990, 0, 0, 1));
    EXPECT_EQ(t.temperature, 9990);
    EXPECT_TRUE(t.approach(9000, 60001, 0, 1)); // fixed heat capacity holds still
    EXPECT_EQ(t.temperature, 9990);
}

TEST(UnitRecordHelpers, ApproachFixed) {
    struct Case {
        int32_t insulation;
        uint32_t draw_bits; // 0-15
        int32_t fall;
    } cases[] = {{0, 0, 30}, {32, 15, 28}, {35, 2, 27}, {35, 3, 28}, {2000, 0, 1}};
    for (const Case &c : cases) {
        scripted_random script({unit_helper_draw(c.draw_bits, 27)});
        body_part_temperaturest t;
        t.temperature = 10000;
        EXPECT_TRUE(t.approach_fixed(0, c.insulation, 9000));
        EXPECT_EQ(t.temperature, 10000 - c.fall) << c.insulation;
    }
    body_part_temperaturest t;
    t.temperature = 10000;
    EXPECT_TRUE(t.approach_fixed(0, 500, 12000));
    EXPECT_EQ(t.temperature, 10030);
    EXPECT_FALSE(t.approach_fixed(0, 0, 10031));
    // Heat capacity: the change is spread over it, the remainder kept as the fraction.
    body_part_temperaturest c;
    c.temperature = 100;
    EXPECT_TRUE(c.approach_fixed(7, 0, 1000));
    EXPECT_EQ(c.temperature, 104);
    EXPECT_EQ(c.fraction, 2);
    body_part_temperaturest top;
    top.temperature = 59990;
    EXPECT_TRUE(top.approach_fixed(0, 0, 65000));
    EXPECT_EQ(top.temperature, 60000);
}

TEST(UnitRecordHelpers, SkillExperience) {
    unit_skillst s;
    s.rating = 3;
    s.rating_cap = 4;
    s.practice = 9;
    s.counter_a = 1;
    s.disuse = 2;
    s.add_experience(100, 500);
    // Disuse takes min(2, 51/10+1) = 2 and the amount loses 10.
    EXPECT_EQ(s.disuse, 0);
    EXPECT_EQ(s.experience, 90);
    EXPECT_EQ(s.practice, 0);
    EXPECT_EQ(s.counter_a, 0);
    s.add_experience(1000, 500);
    EXPECT_EQ(s.rating, 4); // capped
    EXPECT_EQ(s.experience, 90);
    s.add_experience(1000, -1);
    EXPECT_EQ(s.experience, 90);
    s.add_experience(10, 0); // a zero threshold never loops
    EXPECT_EQ(s.experience, 100);
}

TEST(UnitRecordHelpers, FacetChangesStayInRange) {
    std::array<int16_t, personality_facet_count> values{};
    std::array<int16_t, personality_facet_count> changes{};
    values[0] = 19000;
    changes[0] = 5000;
    values[1] = -19000;
    changes[1] = -5000;
    values[2] = 7;
    changes[3] = 4;
    add_facet_changes(values, changes);
    EXPECT_EQ(values[0], 20000);
    EXPECT_EQ(values[1], -20000);
    EXPECT_EQ(values[2], 7);
    EXPECT_EQ(values[3], 4);
}

TEST(UnitRecordHelpers, AttributeChangesCombine) {
    attribute_changest a, b;
    EXPECT_TRUE(a.is_neutral());
    a.physical_percent[0] = 150;
    b.physical_percent[0] = 50;
    a.mental_add[12] = 5;
    b.mental_add[12] = -2;
    a.combine(b);
    EXPECT_EQ(a.physical_percent[0], 75);
    EXPECT_EQ(a.mental_add[12], 3);
    EXPECT_FALSE(a.is_neutral());
}

TEST(UnitRecordHelpers, StampTableMarking) {
    keyed_stamp_tablest t;
    t.current_stamp = 3;
    t.mark(10);
    t.mark(5);
    t.current_stamp = 4;
    t.mark(10);
    EXPECT_EQ(t.keys, (std::vector<int32_t>{5, 10}));
    EXPECT_EQ(t.stamps, (std::vector<int32_t>{3, 4}));
    EXPECT_EQ(t.counts, (std::vector<int32_t>{0, 0}));
    // Short stamp and count lists take the new entry at their end.
    t.stamps.clear();
    t.mark(1);
    EXPECT_EQ(t.keys, (std::vector<int32_t>{1, 5, 10}));
    EXPECT_EQ(t.stamps, (std::vector<int32_t>{4}));
    EXPECT_EQ(t.counts.size(), 3u);
}

TEST(UnitRecordHelpers, WoundEffectsNeutralAndSaved) {
    wound_effectsst r;
    EXPECT_TRUE(wound_effect_is_neutral(r));
    r.interaction_key = 2;
    r.interaction_keys = {1};
    EXPECT_TRUE(wound_effect_is_neutral(r));
    r.interaction_keys = {2};
    EXPECT_FALSE(wound_effect_is_neutral(r));
    r.interaction_keys.clear();
    r.facet_changes = std::make_unique<std::array<int16_t, personality_facet_count>>();
    EXPECT_TRUE(wound_effect_is_neutral(r));
    (*r.facet_changes)[4] = -3;
    r.erratic_behavior = 12;
    r.display_name[2] = "ghoul";
    r.attribute_changes = std::make_unique<attribute_changest>();
    r.attribute_changes->physical_add[1] = 9;
    EXPECT_FALSE(wound_effect_is_neutral(r));

    wound_effectsst copy = r;
    ASSERT_NE(copy.facet_changes, nullptr);
    EXPECT_NE(copy.facet_changes.get(), r.facet_changes.get());

    const std::string content =
        save_bytes::content_of([&](compressed_filest &f) { EXPECT_TRUE(r.write_save(f)); });
    wound_effectsst back;
    save_bytes::read_content(content, [&](compressed_filest &f) { EXPECT_TRUE(back.read_save(f, 1555)); });
    EXPECT_EQ((*back.facet_changes)[4], -3);
    EXPECT_EQ(back.erratic_behavior, 12);
    EXPECT_EQ(back.display_name[2], "ghoul");
    EXPECT_EQ(back.attribute_changes->physical_add[1], 9);

    // Before 1497 there is neither the facet array nor the erratic value.
    wound_effectsst plain;
    plain.erratic_behavior = 5;
    const std::string old = save_bytes::content_of([&](compressed_filest &f) { EXPECT_TRUE(plain.write_save(f)); });
    // Drop the facet present byte and the erratic word: they follow the attribute byte.
    std::string cut = old;
    const size_t attr_byte = 4 * 5 + 1 + 3 * 2 + 8 + 4 * 4;
    cut.erase(attr_byte + 1, 1);
    cut.erase(attr_byte + 1 + 4, 4);
    wound_effectsst old_back;
    old_back.erratic_behavior = 0;
    save_bytes::read_content(cut, [&](compressed_filest &f) { EXPECT_TRUE(old_back.read_save(f, 1490)); });
    EXPECT_EQ(old_back.facet_changes, nullptr);
    EXPECT_EQ(old_back.erratic_behavior, 0);
    EXPECT_EQ(old_back.skill_roll_percent, 100);
}

class UnitRecordWorld : public FreshWorld {
protected:
    void SetUp() override {
        FreshWorld::SetUp();
        creature_raws_clear(world.raws.creatures);
    }
    void TearDown() override {
        creature_raws_clear(world.raws.creatures);
        FreshWorld::TearDown();
    }
};

TEST_F(UnitRecordWorld, PickCaste) {
    creature_rawst &one = test_add_creature(world.raws.creatures, "ONE");
    {
        scripted_random script({5});
        EXPECT_EQ(creature_pick_caste(one, 137), 0);
    }
    EXPECT_EQ(creature_pick_caste(one, caste_flag_can_learn), -1);
    creature_rawst &three = test_add_creature(world.raws.creatures, "THREE", 3);
    flagarray_set(three.caste[2]->flags, caste_flag_can_learn);
    EXPECT_EQ(creature_pick_caste(three, caste_flag_can_learn), 2);
    creature_rawst &none = test_add_creature(world.raws.creatures, "NONE", 0);
    EXPECT_EQ(creature_pick_caste(none, 137), -1);
    EXPECT_EQ(creature_pick_caste(three, 136), -1);
}

TEST_F(UnitRecordWorld, StationDropsAndScreens) {
    unitst u(true);
    u.set_station(4, 5, 6, 2, 15);
    EXPECT_EQ(u.station_pos.y, 5);
    EXPECT_EQ(u.station_mode, 2);
    EXPECT_EQ(u.station_kind, 15);
    for (int16_t mode : {0, 1, 0, 2}) {
        u.inventory.push_back(std::make_unique<inventory_entryst>());
        u.inventory.back()->mode = mode;
    }
    u.inventory[1]->seed = 11;
    u.inventory[3]->seed = 13;
    u.drop_hauled_items();
    ASSERT_EQ(u.inventory.size(), 2u);
    EXPECT_EQ(u.inventory[0]->seed, 11);
    EXPECT_EQ(u.inventory[1]->seed, 13);
    int a = 0, b = 0;
    u.specific_refs = {{13, &a}, {4, &a}, {13, &b}, {13, &a}};
    u.remove_screen_refs(&a);
    ASSERT_EQ(u.specific_refs.size(), 2u);
    EXPECT_EQ(u.specific_refs[1].object, &b);
    u.remove_screen_refs(nullptr);
    ASSERT_EQ(u.specific_refs.size(), 1u);
    EXPECT_EQ(u.specific_refs[0].type, 4);
}
