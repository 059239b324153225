#include <gtest/gtest.h>

#include "core/save_helpers.h"
#include "platform/screen_stack.h"
#include "raws/creatures/caste_rolls.h"
#include "raws/creatures/creature_flags.h"
#include "raws/creatures/creature_raw.h"
#include "simulation/calendar.h"
#include "support/creature_list.h"
#include "support/scripted_random.h"
#include "units/unit_attribute.h"

namespace {
using words = std::vector<uint32_t>;
constexpr uint32_t tick_divisor = 5327;
constexpr uint32_t range_divisor = 178957;
constexpr uint32_t third_divisor = 715827883;
constexpr uint32_t percent_divisor = 21474837;

class CasteRolls : public ::testing::Test {
protected:
    creature_raw_listst list;
    int32_t saved_mode = game_mode;
    int32_t saved_state = game_state;
    int32_t saved_year = calendar_year;
    int32_t saved_tick = calendar_year_tick;

    void SetUp() override {
        game_mode = 0;
        game_state = 0;
        calendar_year = 250;
        calendar_year_tick = 1000;
    }
    void TearDown() override {
        game_mode = saved_mode;
        game_state = saved_state;
        calendar_year = saved_year;
        calendar_year_tick = saved_tick;
    }
    caste_rawst &caste(int c = 0) { return *list.all[0]->caste[static_cast<size_t>(c)]; }
};
} // namespace

TEST_F(CasteRolls, PickRandomBadRaceOrUnfinishedCreatureReadsNoCaste) {
    int16_t c = 7;
    uint8_t sex = 0;
    scripted_random script({});
    caste_pick_random(list, 0, c, sex);
    EXPECT_EQ(c, -1);
    EXPECT_EQ(sex, 255);
    creature_rawst &creature = test_add_creature(list, "NEWT", 2);
    caste_pick_random(list, -1, c, sex);
    EXPECT_EQ(c, -1);
    // Not finished yet: no population ratios to pick by.
    caste_pick_random(list, 0, c, sex, 1, caste_flag_baby);
    EXPECT_EQ(c, -1);
    EXPECT_EQ(sex, 255);
    EXPECT_EQ(script.used(), 0);
    creature.caste_pop_ratio = {50};
    creature.caste[0]->sex = 0;
    caste_pick_random(list, 0, c, sex);
    EXPECT_EQ(c, 0);
    EXPECT_EQ(sex, 0);
}

TEST_F(CasteRolls, PickRandomFiltersAndFallsBack) {
    creature_rawst &creature = test_add_creature(list, "HARE", 2);
    creature.caste_pop_ratio = {1, 99};
    creature.caste[0]->sex = 0;
    creature.caste[1]->sex = 1;
    flagarray_set(creature.caste[0]->flags, caste_flag_baby);
    int16_t c = -1;
    uint8_t sex = 255;
    {
        // Weighted over 1 and 99: the first draw place picks the first caste only.
        scripted_random script({scripted_random::below(0, 100), scripted_random::below(1, 100)});
        caste_pick_random(list, 0, c, sex);
        EXPECT_EQ(c, 0);
        caste_pick_random(list, 0, c, sex);
        EXPECT_EQ(c, 1);
        EXPECT_EQ(sex, 1);
    }
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        random_push_seed(seed);
        caste_pick_random(list, 0, c, sex, 0);
        EXPECT_EQ(c, 0);
        caste_pick_random(list, 0, c, sex, caste_sex_filter_any, caste_flag_baby);
        EXPECT_EQ(c, 0);
        random_pop();
    }
    // Sex 255 matches no caste: the unfiltered pick still takes place.
    scripted_random script({scripted_random::below(50, 100)});
    caste_pick_random(list, 0, c, sex, 255);
    EXPECT_EQ(c, 1);
    EXPECT_EQ(sex, 1);
    EXPECT_EQ(script.used(), 1);

    creature_rawst &lone = test_add_creature(list, "LONE", 1);
    lone.caste_pop_ratio = {50};
    lone.caste[0]->sex = 1;
    caste_pick_random(list, 1, c, sex, 0);
    EXPECT_EQ(c, 0);
    EXPECT_EQ(sex, 1);
}

TEST_F(CasteRolls, OrientationBands) {
    test_add_creature(list, "FOX");
    caste().orientation_male = {10, 20, 30};
    caste().orientation_female = {0, 0, 5};
    struct Case {
        uint32_t r;
        uint32_t flags;
    } cases[] = {{0, 16}, {9, 16}, {10, 2 | 16}, {29, 2 | 16}, {30, 4 | 16}, {59, 4 | 16}};
    for (const Case &k : cases) {
        scripted_random script({scripted_random::below(k.r, 60), scripted_random::below(3, 5)});
        uint32_t flags = 99;
        caste_roll_orientation(list, 0, 0, flags);
        EXPECT_EQ(flags, k.flags) << k.r;
        EXPECT_EQ(script.used(), 2);
    }
    caste().orientation_female = {-1, -1, -1};
    scripted_random script({scripted_random::below(15, 60)});
    uint32_t flags = 99;
    caste_roll_orientation(list, 0, 0, flags);
    EXPECT_EQ(flags, 2u);
    EXPECT_EQ(script.used(), 1);
    caste_roll_orientation(list, 0, 1, flags);
    EXPECT_EQ(flags, 0u);
    caste_roll_orientation(list, 3, 0, flags);
    EXPECT_EQ(flags, 0u);
    EXPECT_EQ(script.used(), 1);
}

TEST_F(CasteRolls, LifespanEndFromABaseDate) {
    test_add_creature(list, "OWL", 2);
    caste(0).int_values[5] = 60;
    caste(0).int_values[6] = 80;
    int32_t year = 0;
    int32_t tick = 0;
    {
        scripted_random script({scripted_random::below(5, 21), scripted_random::divided(5000, tick_divisor)});
        caste_roll_lifespan_end(list, year, tick, 100, 400000, 0, 0);
        EXPECT_EQ(year, 166); // 100 + 65, and one more carried from the tick
        EXPECT_EQ(tick, 1800);
        EXPECT_EQ(script.used(), 2);
    }
    {
        scripted_random script({scripted_random::below(5, 21), scripted_random::divided(5000, tick_divisor)});
        caste_roll_lifespan_end(list, year, tick, 100, -1, 0, 0);
        EXPECT_EQ(year, 165);
        EXPECT_EQ(tick, 5000); // the draw alone
    }
    {
        // No MAXAGE: no death from old age, and nothing drawn.
        scripted_random script({});
        caste_roll_lifespan_end(list, year, tick, 100, 0, 0, 1);
        EXPECT_EQ(year, -1);
        EXPECT_EQ(tick, -1);
        EXPECT_EQ(script.used(), 0);
    }
    {
        // A bad race counts as a lifespan of 0; only the tick is drawn.
        scripted_random script({scripted_random::divided(7, tick_divisor)});
        caste_roll_lifespan_end(list, year, tick, 100, 10, 4, 0);
        EXPECT_EQ(year, 100);
        EXPECT_EQ(tick, 17);
        EXPECT_EQ(script.used(), 1);
    }
}

TEST_F(CasteRolls, LifespanEndRangeWithoutMaxAgeAgesAdultsAsIfFiveHundred) {
    test_add_creature(list, "TORTOISE");
    struct Case {
        uint32_t r;
        int32_t age;
    } cases[] = {{0, 166}, {125, 291}};
    for (const Case &k : cases) {
        scripted_random script({scripted_random::below(k.r, 126), scripted_random::divided(5000, tick_divisor)});
        int32_t dy = 0, dt = 0, by = 0, bt = 0;
        caste_roll_lifespan_end_range(list, dy, dt, by, bt, 0, 0, caste_age_class_adult);
        // Tick 1,000 less a draw of 5,000 lies in the year before.
        EXPECT_EQ(by, 250 - k.age - 1);
        EXPECT_EQ(bt, 399200);
        EXPECT_EQ(dy, -1);
        EXPECT_EQ(dt, -1);
        EXPECT_EQ(script.used(), 2);
    }
}

TEST_F(CasteRolls, LifespanEndRangeBirthTickZeroStaysInTheYear) {
    test_add_creature(list, "TORTOISE");
    calendar_year_tick = 5007; // the calendar counts in steps of 10 ticks
    scripted_random script({scripted_random::below(0, 126), scripted_random::divided(5000, tick_divisor)});
    int32_t dy = 0, dt = 0, by = 0, bt = 0;
    caste_roll_lifespan_end_range(list, dy, dt, by, bt, 0, 0, caste_age_class_adult);
    EXPECT_EQ(by, 250 - 166);
    EXPECT_EQ(bt, 0);
}

TEST_F(CasteRolls, LifespanEndRangeWithMaxAge) {
    test_add_creature(list, "GOAT");
    caste().int_values[5] = 60;
    caste().int_values[6] = 80;
    calendar_year_tick = 200000;
    int32_t dy = 0, dt = 0, by = 0, bt = 0;
    {
        scripted_random script({scripted_random::below(5, 21), scripted_random::below(2, 16),
                                scripted_random::divided(5000, tick_divisor),
                                scripted_random::divided(300000, tick_divisor)});
        caste_roll_lifespan_end_range(list, dy, dt, by, bt, 0, 0, caste_age_class_adult);
        EXPECT_EQ(by, 250 - 22); // 60 / 3 + 2
        EXPECT_EQ(bt, 195000);
        EXPECT_EQ(dy, by + 65 + 1);
        EXPECT_EQ(dt, 195000 + 300000 - 403200);
        EXPECT_EQ(script.used(), 4);
    }
    {
        // Outside colony and adventure mode there is no birth tick to draw; the
        // death tick is its draw alone.
        game_mode = 3;
        scripted_random script({scripted_random::below(5, 21), scripted_random::below(2, 16),
                                scripted_random::divided(300000, tick_divisor)});
        caste_roll_lifespan_end_range(list, dy, dt, by, bt, 0, 0, caste_age_class_adult);
        EXPECT_EQ(by, 228);
        EXPECT_EQ(bt, -1);
        EXPECT_EQ(dy, 228 + 65);
        EXPECT_EQ(dt, 300000);
        EXPECT_EQ(script.used(), 3);
    }
}

TEST_F(CasteRolls, LifespanEndRangeAgeClasses) {
    test_add_creature(list, "DEER", 2);
    game_mode = 3; // only the age draws are left
    caste(0).int_values[7] = 3;
    caste(0).int_values[8] = 12;
    caste(1).int_values[7] = 1;
    caste(1).int_values[8] = 12;
    flagarray_set(caste(1).flags, caste_flag_baby);
    struct Case {
        const char *what;
        int16_t caste;
        int16_t age_class;
        int32_t lowest_maxage;
        uint32_t word;
        int32_t age;
        int32_t draws;
    } cases[] = {
        {"baby below 3", 0, caste_age_class_baby, -1, scripted_random::below(2, 3), 2, 1},
        {"baby age 1 draws nothing", 1, caste_age_class_baby, -1, scripted_random::below(2, 3), 0, 0},
        {"child from 0", 0, caste_age_class_child, -1, scripted_random::below(11, 12), 11, 1},
        {"child from the baby age", 1, caste_age_class_child, -1, scripted_random::below(10, 11), 11, 1},
        {"adult, lifespan 1", 0, caste_age_class_adult, 1, 0x7fffffffu, 0, 0},
        {"adult, lifespan 2, top bit set", 0, caste_age_class_adult, 2, 0x40000000u, 1, 1},
        {"adult, lifespan 3, top bit clear", 0, caste_age_class_adult, 3, 0x3fffffffu, 0, 1},
        {"other class is adult", 0, 17, 4, scripted_random::below(1, 2), 2, 1},
    };
    for (const Case &k : cases) {
        caste(k.caste).int_values[5] = k.lowest_maxage;
        caste(k.caste).int_values[6] = k.lowest_maxage;
        scripted_random script({k.word, 0, 0});
        int32_t dy = 0, dt = 0, by = 0, bt = 0;
        caste_roll_lifespan_end_range(list, dy, dt, by, bt, 0, k.caste, k.age_class);
        EXPECT_EQ(by, 250 - k.age) << k.what;
        EXPECT_EQ(bt, -1) << k.what;
        const int32_t death_draws = k.lowest_maxage == -1 ? 0 : 1;
        EXPECT_EQ(script.used(), k.draws + death_draws) << k.what;
    }
}

TEST_F(CasteRolls, LifespanEndRangeBadCaste) {
    test_add_creature(list, "DEER");
    scripted_random script({scripted_random::divided(100, tick_divisor), scripted_random::divided(50, tick_divisor)});
    int32_t dy = 0, dt = 0, by = 0, bt = 0;
    caste_roll_lifespan_end_range(list, dy, dt, by, bt, 0, 3, caste_age_class_baby);
    EXPECT_EQ(by, 250);
    EXPECT_EQ(bt, 900);
    EXPECT_EQ(dy, 250);
    EXPECT_EQ(dt, 950);
    EXPECT_EQ(script.used(), 2);
}

TEST_F(CasteRolls, AttributeRangeAndMaximum) {
    test_add_creature(list, "APE");
    // Default physical points: 200, 700, 900, 1000, 1100, 1300, 2000.
    struct Case {
        uint32_t draw;
        int32_t cap;
        int32_t value;
        int32_t maximum;
    } cases[] = {
        {6000, 200, 1000, 2000}, {6000, 100, 1000, 2000}, {0, 500, 200, 1200},    {1000, 500, 450, 2250},
        {1999, 500, 700, 3500},  {2000, 500, 700, 3500},  {3999, 500, 900, 4500}, {11999, 500, 2000, 10000},
    };
    for (const Case &k : cases) {
        caste().phys_att_cap_perc[2] = k.cap;
        scripted_random script({scripted_random::divided(k.draw, range_divisor)});
        unit_attributest out;
        caste_roll_attribute(list, 0, 0, 2, false, out);
        EXPECT_EQ(out.value, k.value) << k.draw;
        EXPECT_EQ(out.max_value, k.maximum) << k.draw;
        EXPECT_EQ(script.used(), 1);
    }
    caste().ment_att_range[12] = {0, 10, 20, 30, 40, 50, 60};
    caste().ment_att_cap_perc[12] = 100;
    scripted_random script({scripted_random::divided(11999, range_divisor)});
    unit_attributest out{-5, -5};
    caste_roll_attribute(list, 0, 0, 12, true, out);
    EXPECT_EQ(out.value, 60);
    EXPECT_EQ(out.max_value, 90);
    // Attribute, race or caste out of range: nothing drawn or written.
    out = {-5, -5};
    caste_roll_attribute(list, 0, 0, 13, true, out);
    caste_roll_attribute(list, 0, 0, 6, false, out);
    caste_roll_attribute(list, 0, 0, -1, false, out);
    caste_roll_attribute(list, 0, 1, 0, false, out);
    caste_roll_attribute(list, -1, 0, 0, false, out);
    EXPECT_EQ(out.value, -5);
    EXPECT_EQ(out.max_value, -5);
    EXPECT_EQ(script.used(), 1);
}

TEST_F(CasteRolls, ArenaGivesTheMedianButStillDraws) {
    test_add_creature(list, "APE");
    caste().phys_att_cap_perc.fill(200);
    game_state = 4;
    scripted_random script({0, 0x7ffffffeu, 12345, 99999999, 5, 6});
    for (int32_t a = 0; a < 6; ++a) {
        unit_attributest out;
        caste_roll_attribute(list, 0, 0, a, false, out);
        EXPECT_EQ(out.value, 1000);
        EXPECT_EQ(out.max_value, 2000);
    }
    EXPECT_EQ(script.used(), 6);
}

TEST_F(CasteRolls, PersonalityFacetSteps) {
    test_add_creature(list, "CROW");
    // Without a caste every facet is ranged 0 / 50 / 100.
    const uint32_t one = scripted_random::divided(1, third_divisor);
    const uint32_t two = scripted_random::divided(2, third_divisor);
    struct Case {
        const char *what;
        words script;
        int16_t value;
    } cases[] = {
        {"first step, low", {one, scripted_random::below(0, 21)}, 40},
        {"first step, high", {two, scripted_random::below(20, 21)}, 60},
        {"second step", {0, one, scripted_random::below(50, 51)}, 75},
        {"third step", {0, 0, two, scripted_random::below(0, 81)}, 10},
        {"whole range", {0, 0, 0, scripted_random::below(100, 101)}, 100},
    };
    for (const Case &k : cases) {
        scripted_random script(k.script);
        std::array<int16_t, personality_facet_count> facets{};
        caste_roll_personality_facets(list, 0, 5, facets);
        EXPECT_EQ(facets[0], k.value) << k.what;
        for (int16_t f : facets) {
            EXPECT_GE(f, 0);
            EXPECT_LE(f, 100);
        }
    }
    caste().personality_min.fill(30);
    caste().personality_median.fill(30);
    caste().personality_max.fill(30);
    scripted_random script({one});
    std::array<int16_t, personality_facet_count> facets{};
    caste_roll_personality_facets(list, 0, 0, facets);
    for (int16_t f : facets)
        EXPECT_EQ(f, 30);
}

TEST_F(CasteRolls, HabitsTestAllDrawsUntilOneIsTaken) {
    test_add_creature(list, "MAGPIE");
    caste().habits = {7};
    caste().habit_chances = {1};
    {
        scripted_random script(
            {scripted_random::divided(50, percent_divisor), scripted_random::divided(99, percent_divisor),
             scripted_random::divided(1, percent_divisor), scripted_random::divided(0, percent_divisor)});
        std::vector<int16_t> habits;
        caste_roll_habits(list, 0, 0, habits);
        EXPECT_EQ(habits, std::vector<int16_t>{7});
        EXPECT_EQ(script.used(), 4);
    }
    {
        scripted_random script({});
        std::vector<int16_t> habits{3};
        caste_roll_habits(list, 0, 0, habits);
        EXPECT_EQ(habits, std::vector<int16_t>{3});
        EXPECT_EQ(script.used(), 0);
    }
    {
        // Each pass goes through the whole list.
        caste().habits = {5, 2};
        caste().habit_chances = {100, 100};
        scripted_random script({0, 0});
        std::vector<int16_t> habits;
        caste_roll_habits(list, 0, 0, habits);
        EXPECT_EQ(habits, (std::vector<int16_t>{2, 5}));
        EXPECT_EQ(script.used(), 2);
    }
    // Chances that can never come up give nothing rather than a hang.
    caste().habit_chances = {0};
    std::vector<int16_t> habits;
    caste_roll_habits(list, 0, 0, habits);
    EXPECT_TRUE(habits.empty());
}

TEST_F(CasteRolls, HabitsByCount) {
    test_add_creature(list, "MAGPIE");
    caste().habits = {4, 9, 6};
    caste().habit_chances = {10, 20, 30};
    caste().habit_num_min = 2;
    caste().habit_num_max = 3;
    {
        scripted_random script({scripted_random::below(1, 2), scripted_random::below(59, 60),
                                scripted_random::below(0, 60), scripted_random::below(15, 60)});
        std::vector<int16_t> habits{5};
        caste_roll_habits(list, 0, 0, habits);
        EXPECT_EQ(habits, (std::vector<int16_t>{4, 5, 6, 9}));
        EXPECT_EQ(script.used(), 4);
    }
    {
        // The same habit twice is kept once.
        scripted_random script(
            {scripted_random::below(0, 2), scripted_random::below(40, 60), scripted_random::below(50, 60)});
        std::vector<int16_t> habits;
        caste_roll_habits(list, 0, 0, habits);
        EXPECT_EQ(habits, (std::vector<int16_t>{6}));
        EXPECT_EQ(script.used(), 3);
    }
    caste().habit_num_min = 0;
    std::vector<int16_t> habits;
    caste_roll_habits(list, 0, 0, habits);
    caste_roll_habits(list, 0, 1, habits);
    caste_roll_habits(list, 2, 0, habits);
    EXPECT_TRUE(habits.empty());
}

TEST_F(CasteRolls, OneSeedGivesTheSameCreature) {
    creature_rawst &creature = test_add_creature(list, "BADGER", 2);
    creature.caste_pop_ratio = {30, 70};
    for (auto &c : creature.caste) {
        c->int_values[5] = 10;
        c->int_values[6] = 20;
        c->orientation_male = {5, 3, 2};
        c->orientation_female = {1, 1, 8};
        c->habits = {1, 2, 3};
        c->habit_chances = {30, 30, 40};
        c->habit_num_min = 1;
        c->habit_num_max = 3;
        c->phys_att_cap_perc.fill(300);
        c->ment_att_cap_perc.fill(300);
    }
    struct Result {
        int16_t caste = -1;
        uint8_t sex = 0;
        uint32_t orientation = 0;
        int32_t dates[6] = {};
        std::array<int32_t, 38> attributes{};
        std::array<int16_t, personality_facet_count> facets{};
        std::vector<int16_t> habits;
    };
    const auto roll = [this](uint32_t seed) {
        Result r;
        random_push_seed(seed);
        caste_pick_random(list, 0, r.caste, r.sex);
        caste_roll_orientation(list, 0, r.caste, r.orientation);
        caste_roll_lifespan_end_range(list, r.dates[0], r.dates[1], r.dates[2], r.dates[3], 0, r.caste,
                                      caste_age_class_adult);
        caste_roll_lifespan_end(list, r.dates[4], r.dates[5], 3, 100, 0, r.caste);
        for (int32_t a = 0; a < 19; ++a) {
            unit_attributest out;
            caste_roll_attribute(list, 0, r.caste, a < 6 ? a : a - 6, a >= 6, out);
            r.attributes[static_cast<size_t>(2 * a)] = out.value;
            r.attributes[static_cast<size_t>(2 * a + 1)] = out.max_value;
        }
        caste_roll_personality_facets(list, 0, r.caste, r.facets);
        caste_roll_habits(list, 0, r.caste, r.habits);
        random_pop();
        return r;
    };
    const Result a = roll(4242);
    const Result b = roll(4242);
    EXPECT_EQ(a.caste, b.caste);
    EXPECT_EQ(a.sex, b.sex);
    EXPECT_EQ(a.orientation, b.orientation);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(a.dates[i], b.dates[i]);
    EXPECT_EQ(a.attributes, b.attributes);
    EXPECT_EQ(a.facets, b.facets);
    EXPECT_EQ(a.habits, b.habits);
    const Result c = roll(4243);
    EXPECT_NE(a.facets, c.facets);
}
