#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/random.h"
#include "items/item_containment.h"
#include "items/item_impact.h"
#include "items/item_kinds.h"
#include "map/square_contents_throw.h"
#include "units/unit.h"
#include "world/world.h"

#include "item_test_world.h"

namespace {

class ItemImpact : public ItemWorld {
protected:
    void SetUp() override {
        ItemWorld::SetUp();
        resolve_strike_log.clear();
        resolve_strike_hook = nullptr;
    }
    void TearDown() override {
        resolve_strike_log.clear();
        resolve_strike_hook = nullptr;
        world.projectiles.clear();
        ItemWorld::TearDown();
    }

    static unitst &unit(int32_t id) {
        auto u = std::make_unique<unitst>();
        u->id = id;
        unitst *raw = u.get();
        world.units.insert(std::move(u));
        return *raw;
    }

    // A cart carrying a rider.
    static itemst &cart_with_rider(unitst &rider) {
        auto *cart = item_alloc<item_toolst>();
        cart->flags2 |= 0x1;
        cart->add_general_ref(57, rider.id);
        return *cart;
    }

    static itemst &barrel_with(int32_t count) {
        auto *barrel = item_alloc<item_barrelst>();
        for (int32_t i = 0; i < count; ++i)
            move_into_container(*item_alloc<item_barst>(), *barrel);
        barrel->flags |= item_flag_container;
        return *barrel;
    }

    static int32_t thrown_items() {
        int32_t n = 0;
        for (const auto &proj : world.projectiles)
            n += dynamic_cast<const proj_itemst *>(proj.get()) != nullptr;
        return n;
    }
};

TEST_F(ItemImpact, RidersAreStruckFrom65000) {
    unitst &rider = unit(5);
    itemst &cart = cart_with_rider(rider);
    // The hook is a plain function pointer: it reports through these.
    static int32_t speed;
    static uint32_t flags_during;
    speed = -1;
    flags_during = 0;
    resolve_strike_hook = [](unitst &, building_strike_projst &proj) {
        speed = static_cast<impact_strike_projst &>(proj).impact_speed;
        flags_during = proj.flight.flags;
    };
    cart.spill_on_impact(1, 1, 1, 0, 0, 0, 0, 0, 64999);
    EXPECT_TRUE(resolve_strike_log.empty());
    cart.spill_on_impact(1, 1, 1, 0, 0, 0, 0, 0, -65000);
    ASSERT_EQ(resolve_strike_log.size(), 1u);
    EXPECT_EQ(resolve_strike_log[0].target_id, 5);
    EXPECT_EQ(resolve_strike_log[0].item_id, cart.id);
    EXPECT_EQ(speed, 50);
    EXPECT_TRUE(flags_during & 0x4000) << "marked while it resolves";
    EXPECT_TRUE(world.projectiles.empty()) << "the strike's projectile is temporary, a vertical jolt spills nothing";
    EXPECT_FALSE(rider.flags1 & unit_flag1_dead);
}

TEST_F(ItemImpact, ARiderKilledByTheJoltDies) {
    unitst &rider = unit(6);
    itemst &cart = cart_with_rider(rider);
    resolve_strike_hook = [](unitst &target, building_strike_projst &) { target.flags1 |= unit_flag1_dead; };
    cart.spill_on_impact(0, 0, 0, 100000, 0, 0, 0, 0, 0);
    EXPECT_TRUE(rider.flags1 & unit_flag1_dead);
}

TEST_F(ItemImpact, SidewaysJoltsPastTheThresholdSpillEverything) {
    itemst &barrel = barrel_with(2);
    barrel.spill_on_impact(3, 4, 5, 0, 0, 0, 55000, -55000, 900000);
    EXPECT_TRUE(world.projectiles.empty());
    EXPECT_TRUE(barrel.has_general_ref(10));
    barrel.spill_on_impact(3, 4, 5, 0, 0, 0, 0, -55001, 0);
    EXPECT_EQ(thrown_items(), 2);
    EXPECT_FALSE(barrel.has_general_ref(10));
    for (const auto &proj : world.projectiles) {
        const auto *thrown = dynamic_cast<const proj_itemst *>(proj.get());
        ASSERT_NE(thrown, nullptr);
        ASSERT_NE(thrown->item, nullptr);
        EXPECT_FALSE(thrown->item->flags & item_flag_in_inventory);
        EXPECT_TRUE(thrown->item->flags & item_flag_in_job);
        EXPECT_TRUE(thrown->item->has_general_ref_to(12, proj->id));
        EXPECT_EQ(thrown->item->x, 3);
        EXPECT_EQ(thrown->flight.cur_y, 4);
        EXPECT_EQ(thrown->flight.flags & 0xb15u, 0xb15u) << "not a vehicle";
    }
}

TEST_F(ItemImpact, EachThrownThingDrawsItsScatterXFirst) {
    itemst &barrel = barrel_with(1);
    random_push_seed(4242);
    barrel.spill_on_impact(0, 0, 0, 0, 0, 0, 60000, 1000, -2000);
    random_pop();
    random_push_seed(4242);
    const int32_t rx = static_cast<int32_t>(random_below(21)) - 10;
    const int32_t ry = static_cast<int32_t>(random_below(21)) - 10;
    const int32_t rz = static_cast<int32_t>(random_below(21)) - 10;
    random_pop();
    ASSERT_EQ(world.projectiles.size(), 1u);
    const auto &flight = static_cast<const proj_itemst &>(*world.projectiles[0]).flight;
    EXPECT_EQ(flight.velocity[0], 60000 + 2500 * rx);
    EXPECT_EQ(flight.velocity[1], 1000 + 2500 * ry);
    EXPECT_EQ(flight.velocity[2], -2000 + 2500 * rz);
}

TEST_F(ItemImpact, CagedAndRidingUnitsFlyOut) {
    unitst &rider = unit(8);
    rider.climbed_item_id = -1;
    itemst &cart = cart_with_rider(rider);
    cart.spill_on_impact(2, 2, 2, 0, 0, 0, 0, 70000, 0);
    ASSERT_EQ(world.projectiles.size(), 1u);
    const auto *flying = dynamic_cast<const proj_unitst *>(world.projectiles[0].get());
    ASSERT_NE(flying, nullptr);
    EXPECT_EQ(flying->unit, &rider);
    EXPECT_TRUE(rider.flags1 & 0x10000u);
    EXPECT_EQ(rider.pos_x, 2);
    EXPECT_EQ(flying->flight.roll, 0);
}

} // namespace
