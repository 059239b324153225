#include "colony/squad.h"

#include <gtest/gtest.h>

#include "support/fresh_world.h"
#include "world/next_ids.h"
#include "world/world.h"

namespace {

class Squads : public FreshWorld {};

} // namespace

TEST_F(Squads, NewSquadsTakeIdsInOrderAndAreFiled) {
    next_id_table[static_cast<size_t>(id_kind::squad)] = 7;
    squadst *a = squad_new();
    squadst *b = squad_new();
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(a->id, 7);
    EXPECT_EQ(b->id, 8);
    EXPECT_EQ(a->uniform_priority, 8);
    EXPECT_EQ(b->uniform_priority, 9);
    EXPECT_EQ(next_id_table[static_cast<size_t>(id_kind::squad)], 9);
    ASSERT_EQ(world.squads.size(), 2u);
    EXPECT_EQ(world.squads[0].get(), a);
    EXPECT_EQ(world.squads[1].get(), b);
    // Other counters are untouched.
    EXPECT_EQ(next_id_table[static_cast<size_t>(id_kind::vehicle)], 0);
}

TEST_F(Squads, StartValues) {
    squadst *s = squad_new();
    ASSERT_NE(s, nullptr);
    EXPECT_FALSE(s->name.has_name);
    EXPECT_TRUE(s->alias.empty());
    EXPECT_TRUE(s->positions.empty() && s->orders.empty() && s->schedule.empty() && s->rooms.empty());
    EXPECT_TRUE(s->ammunition.specs.empty() && s->ammunition.ammo_items.empty());
    EXPECT_EQ(s->cur_alert_idx, 0);
    EXPECT_EQ(s->activity, -1);
    EXPECT_EQ(s->carry_food, 2);
    EXPECT_EQ(s->carry_water, 2);
    EXPECT_EQ(s->entity_id, -1);
    EXPECT_EQ(s->leader_position, -1);
    EXPECT_EQ(s->leader_assignment, -1);
}

TEST_F(Squads, LoadingTakesNoIdAndClashIsRefused) {
    squadst loaded(true);
    EXPECT_EQ(loaded.id, -1);
    EXPECT_EQ(next_id_table[static_cast<size_t>(id_kind::squad)], 0);

    ASSERT_NE(squad_new(), nullptr); // id 0
    next_id_table[static_cast<size_t>(id_kind::squad)] = 0;
    EXPECT_EQ(squad_new(), nullptr); // id 0 again: the filed squad stays
    EXPECT_EQ(world.squads.size(), 1u);
}

TEST(SquadPosition, InitEmptiesAUsedPlace) {
    squad_positionst p;
    p.occupant = 4;
    p.orders.push_back(std::make_unique<squad_orderst>());
    p.id_lists[3] = {1, 2};
    p.uniform[6].push_back(std::make_unique<squad_uniform_specst>());
    p.label = "front";
    p.uniform_flags = 3;
    p.assigned_items = {9};
    p.equipment_slots = {1, 2, 3};
    p.activities = {4, 5, 6};
    p.events = {7, 8, 9};
    p.patrol_route = 2;
    p.patrol_point = 1;
    squad_position_init(p);
    EXPECT_EQ(p.occupant, -1);
    EXPECT_TRUE(p.orders.empty());
    for (const auto &v : p.id_lists)
        EXPECT_TRUE(v.empty());
    for (const auto &v : p.uniform)
        EXPECT_TRUE(v.empty());
    EXPECT_TRUE(p.label.empty());
    EXPECT_EQ(p.uniform_flags, 0u);
    EXPECT_TRUE(p.assigned_items.empty());
    const std::array<int32_t, 3> none{-1, -1, -1};
    EXPECT_EQ(p.equipment_slots, none);
    EXPECT_EQ(p.activities, none);
    EXPECT_EQ(p.events, none);
    EXPECT_EQ(p.patrol_route, -1);
    EXPECT_EQ(p.patrol_point, -1);
}
