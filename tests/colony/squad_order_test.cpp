#include <gtest/gtest.h>

#include "colony/squad.h"
#include "support/save_bytes.h"

using namespace save_bytes;

TEST(SquadOrders, FactoryMakesTheKindsWithStartValues) {
    auto defend = squad_order_create_by_type(2);
    auto patrol = squad_order_create_by_type(3);
    ASSERT_TRUE(defend && patrol);
    EXPECT_EQ(defend->get_type(), 2);
    EXPECT_EQ(patrol->get_type(), 3);
    EXPECT_EQ(defend->origin_id, -1);
    EXPECT_EQ(defend->origin_sub, -1);
    EXPECT_EQ(defend->year, -1);
    EXPECT_EQ(defend->year_tick, -1);
    EXPECT_EQ(defend->order_flags, 0);
    EXPECT_TRUE(static_cast<squad_order_defend_burrowsst &>(*defend).burrows.empty());
    EXPECT_EQ(squad_order_create_by_type(-1), nullptr);
    EXPECT_EQ(squad_order_create_by_type(99), nullptr);
}

TEST(SquadOrders, DefendWithoutBurrowsIsFiveWordsAndACountOfZero) {
    squad_order_defend_burrowsst order;
    order.year = 12;
    order.year_tick = 3400;
    const std::string bytes = content_of([&](compressed_filest &f) { ASSERT_TRUE(order.write_save(f)); });
    EXPECT_EQ(bytes, words({-1, -1, 12, 3400, 0, 0}));

    squad_order_defend_burrowsst back;
    back.burrows = {4, 5};
    read_content(bytes, [&](compressed_filest &f) { EXPECT_TRUE(back.read_save(f, 0)); });
    EXPECT_TRUE(back.burrows.empty());
    EXPECT_EQ(back.year, 12);
    EXPECT_EQ(back.year_tick, 3400);
}

TEST(SquadOrders, RoundTripsAndClonesKeepEveryField) {
    squad_order_defend_burrowsst defend;
    defend.origin_id = 7;
    defend.origin_sub = 8;
    defend.order_flags = 2;
    defend.burrows = {3, 1, 9};
    squad_order_patrol_routest patrol;
    patrol.year = 5;
    patrol.route_id = 44;

    const std::string d = content_of([&](compressed_filest &f) { ASSERT_TRUE(defend.write_save(f)); });
    EXPECT_EQ(d, words({7, 8, -1, -1, 2, 3, 3, 1, 9}));
    const std::string p = content_of([&](compressed_filest &f) { ASSERT_TRUE(patrol.write_save(f)); });
    EXPECT_EQ(p, words({-1, -1, 5, -1, 0, 44}));

    squad_order_defend_burrowsst d2;
    squad_order_patrol_routest p2;
    read_content(d, [&](compressed_filest &f) { EXPECT_TRUE(d2.read_save(f, 0)); });
    read_content(p, [&](compressed_filest &f) { EXPECT_TRUE(p2.read_save(f, 0)); });
    EXPECT_EQ(d2.burrows, defend.burrows);
    EXPECT_EQ(d2.origin_sub, 8);
    EXPECT_EQ(p2.route_id, 44);

    auto dc = defend.clone();
    auto pc = patrol.clone();
    EXPECT_EQ(static_cast<squad_order_defend_burrowsst &>(*dc).burrows, defend.burrows);
    EXPECT_EQ(dc->origin_id, 7);
    EXPECT_EQ(dc->order_flags, 2);
    EXPECT_EQ(static_cast<squad_order_patrol_routest &>(*pc).route_id, 44);
    EXPECT_EQ(pc->year, 5);
}

TEST(SquadOrders, ImpossibleBurrowCountIsReportedAsDamage) {
    DamageCounter damage;
    squad_order_defend_burrowsst back;
    read_content(words({-1, -1, -1, -1, 0, 1000000}),
                 [&](compressed_filest &f) { EXPECT_FALSE(back.read_save(f, 0)); });
    EXPECT_EQ(DamageCounter::reports(), 1);
    EXPECT_TRUE(back.burrows.empty());
}
