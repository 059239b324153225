#include <gtest/gtest.h>

#include "core/random.h"
#include "core/random_bits.h"
#include "core/small_records.h"
#include "units/activity.h"
#include "units/personality.h"
#include "units/unit.h"
#include "units/unit_genes.h"
#include "world/next_ids.h"

TEST(UnitHelpers, KeyedCounters) {
    unitst u(true);
    EXPECT_EQ(u.find_counter(5), nullptr);
    u.set_counter(5, 10);
    ASSERT_NE(u.find_counter(5), nullptr);
    EXPECT_EQ(*u.find_counter(5), 10);
    u.set_counter(5, 11);
    EXPECT_EQ(u.counters.size(), 1u);
    EXPECT_EQ(*u.find_counter(5), 11);
}

TEST(UnitHelpers, UrgentNeedsTable) {
    struct Case {
        int32_t hunger, thirst, sleepiness;
        bool eats_not, drinks_not;
        bool free;
    } cases[] = {
        {49999, 24999, 57599, false, false, true},  {49999, 24999, 57600, false, false, false},
        {50000, 0, 0, false, false, false},         {50000, 0, 0, true, false, true},
        {0, 25000, 0, false, false, false},         {0, 25000, 0, false, true, true},
        {50000, 25000, 57600, true, true, false},
    };
    for (const Case &c : cases) {
        unitst u(true);
        u.hunger = c.hunger;
        u.thirst = c.thirst;
        u.sleepiness = c.sleepiness;
        if (c.eats_not)
            u.set_counter(unit_counter_eats_not, 0);
        if (c.drinks_not)
            u.set_counter(unit_counter_drinks_not, 0);
        EXPECT_EQ(u.is_free_of_urgent_needs(), c.free) << c.hunger << " " << c.thirst << " " << c.sleepiness;
    }
}

TEST(UnitHelpers, PositionAndGrowth) {
    unitst u(true);
    u.pos_x = 10;
    u.pos_y = 10;
    u.pos_z = 5;
    EXPECT_TRUE(u.is_at_square(10, 10, 5));
    EXPECT_FALSE(u.is_at_square(11, 9, 5));
    u.flags1 |= unit_flag1_covers_neighbours;
    EXPECT_TRUE(u.is_at_square(11, 9, 5));
    EXPECT_FALSE(u.is_at_square(12, 10, 5));
    EXPECT_FALSE(u.is_at_square(10, 10, 4));
    EXPECT_TRUE(u.is_grown());
    u.profession = profession_child;
    EXPECT_FALSE(u.is_grown());
    u.profession = profession_baby;
    EXPECT_FALSE(u.is_grown());
}

TEST(UnitHelpers, ActionList) {
    unitst u(true);
    unit_actionst *a = u.ensure_action_type8(5);
    EXPECT_EQ(a->type, 8);
    EXPECT_EQ(a->value, 5);
    EXPECT_EQ(u.ensure_action_type8(3), a);
    EXPECT_EQ(a->value, 5);
    u.ensure_action_type8(9);
    EXPECT_EQ(a->value, 9);
    EXPECT_TRUE(u.has_specific_ref_of_type(8));
    u.clear_actions();
    EXPECT_FALSE(u.has_specific_ref_of_type(8));
    EXPECT_EQ(u.actions.size(), 1u); // kept as a free slot
    unit_actionst *again = u.ensure_action_type8(1);
    EXPECT_EQ(again, a); // the free slot is reused
    EXPECT_EQ(u.actions.size(), 1u);
}

TEST(UnitHelpers, MindScaleTopsOutOnce) {
    unitst u(true);
    u.raise_mind_scale(50); // no mind: nothing
    u.minds.push_back(std::make_unique<unit_mindst>());
    u.current_mind = u.minds[0].get();
    personalityst &p = u.current_mind->personality;
    u.raise_mind_scale(-20);
    EXPECT_EQ(p.scale, 0);
    u.raise_mind_scale(150);
    EXPECT_EQ(p.scale, 100);
    ASSERT_NE(u.find_counter(unit_counter_mind_full), nullptr);
    ASSERT_EQ(p.needs.size(), 1u);
    EXPECT_EQ(p.needs[0]->type, 1);
    EXPECT_EQ(p.needs[0]->id, -1);
    EXPECT_EQ(p.needs[0]->level, 10);
    p.needs[0]->level = 3;
    u.raise_mind_scale(1);
    EXPECT_EQ(p.needs[0]->level, 3); // the counter is there: no second need
}

TEST(UnitHelpers, FacetsAndNeeds) {
    personalityst p;
    EXPECT_EQ(p.get_facet(0), 50);
    p.facets[3] = 90;
    p.facets[4] = 10;
    EXPECT_EQ(p.get_facet(3), 90);
    p.facet_modifiers = std::make_unique<std::array<int16_t, 50>>();
    p.facet_modifiers->fill(0);
    (*p.facet_modifiers)[3] = 20;
    (*p.facet_modifiers)[4] = -30;
    EXPECT_EQ(p.get_facet(3), 100);
    EXPECT_EQ(p.get_facet(4), 0);
    EXPECT_EQ(p.get_facet(50), 0);
    EXPECT_EQ(p.get_facet(-1), 0);

    personality_needst *n = p.add_need(2, 7, 5);
    EXPECT_EQ(p.add_need(2, 7, 3), n);
    EXPECT_EQ(n->level, 5);
    p.add_need(2, 7, 8);
    EXPECT_EQ(n->level, 8);
    EXPECT_EQ(p.needs.size(), 1u);

    emotion_paramsst e;
    e.kind = 4;
    e.flag = 1;
    emotion_params_init(e);
    EXPECT_EQ(e.kind, -1);
    EXPECT_EQ(e.strength, 100);
    EXPECT_EQ(e.flag, 0);
}

TEST(UnitHelpers, RandomSetBit) {
    random_seed_from_clock(99);
    int32_t before = random_stack.read_position[random_stack.current];
    EXPECT_EQ(random_set_bit(0), 0u);
    EXPECT_EQ(random_set_bit(0x10), 0x10u);
    EXPECT_EQ(random_stack.read_position[random_stack.current], before); // no draws
    for (int i = 0; i < 50; ++i) {
        uint32_t bit = random_set_bit(0x80000101u);
        EXPECT_TRUE(bit == 1 || bit == 0x100 || bit == 0x80000000u) << bit;
    }
}

TEST(UnitHelpers, TimerListTick) {
    timer_listst list;
    list.flags = 3;
    list.timers.push_back(std::make_unique<timer_entryst>(timer_entryst{0, 5}));
    list.timers.push_back(std::make_unique<timer_entryst>(timer_entryst{2, 5}));
    timer_list_tick(list);
    EXPECT_EQ(list.timers[0]->counter, -5);
    EXPECT_EQ(list.timers[1]->counter, 1);
    EXPECT_EQ(list.flags, 2u);
    for (int i = 0; i < 50000; ++i)
        timer_list_tick(list);
    EXPECT_EQ(list.timers[0]->counter, -200000);
}

TEST(UnitHelpers, GenesCopy) {
    unit_genesst source;
    source.appearance_length = 3;
    source.color_count = 2;
    unit_genesst target;
    target.appearance = std::make_unique<uint8_t[]>(1);
    genes_copy(target, source);
    EXPECT_EQ(target.appearance, nullptr);
    EXPECT_EQ(target.colors, nullptr);
    EXPECT_EQ(target.appearance_length, 3);
    EXPECT_EQ(target.color_count, 2);

    source.appearance = std::make_unique<uint8_t[]>(3);
    source.appearance[2] = 9;
    source.colors = std::make_unique<int16_t[]>(2);
    source.colors[1] = -4;
    genes_copy(target, source);
    EXPECT_EQ(target.appearance[2], 9);
    EXPECT_EQ(target.colors[1], -4);
    EXPECT_NE(target.appearance.get(), source.appearance.get());
    unit_genes_free(target);
    EXPECT_EQ(target.appearance_length, 0);
}

TEST(UnitHelpers, ActivityEntriesAndUnknownEvents) {
    next_id_table_reset();
    activity_entryst *entry = activity_entry_new();
    EXPECT_EQ(entry->id, 0);
    EXPECT_EQ(entry->type, -1);
    EXPECT_EQ(entry->add_event(12345, 1), nullptr);
    EXPECT_EQ(entry->next_event_id, 0);
}
