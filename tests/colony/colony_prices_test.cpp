#include <gtest/gtest.h>

#include <memory>

#include "colony/colony_prices.h"
#include "colony/colony_state.h"
#include "core/social_services_standin.h"
#include "items/item_kinds.h"
#include "platform/screen_stack.h"
#include "raws/creatures/creature_flags.h"
#include "units/unit.h"
#include "units/unit_food.h"
#include "units/unit_records.h"
#include "support/noun_world.h"

TEST(ColonyPriceFromStock, FactorsByStockAndDemand) {
    struct casest {
        int32_t stock, demand, factor;
    };
    const casest cases[] = {
        {0, 0, 512},  {0, 50, 512}, {1, 0, 256},   {1, 3, 256},  {26, 2, 123}, {400, 0, 64},  {10, 20, 256},
        {5, 20, 256}, {2, 0, 200},  {13, 0, 128},  {14, 0, 127}, {15, 0, 127}, {16, 0, 126}, {21, 0, 125},
        {22, 0, 124}, {25, 0, 123}, {261, 0, 64},  {257, 0, 65}, {-4, 0, 512},
    };
    for (const casest &c : cases)
        EXPECT_EQ(colony_price_from_stock(c.stock, c.demand), c.factor) << c.stock << "/" << c.demand;
}

class ColonyPriceSet : public ::testing::Test {
protected:
    void TearDown() override { unit_best_position_precedence_hook = nullptr; }
};

TEST_F(ColonyPriceSet, AHigherOfficeOnlyPushesFurtherFrom128) {
    unitst mayor, clerk, nobody;
    unit_best_position_precedence_hook = [](const unitst &u) {
        return u.profession == 1 ? 5 : u.profession == 2 ? 10 : 30001;
    };
    mayor.profession = 1;
    clerk.profession = 2;
    nobody.profession = 3;
    int32_t factor = 200;
    unitst *setter = &clerk;
    EXPECT_FALSE(colony_price_set(factor, 150, setter, &mayor));
    EXPECT_EQ(factor, 200);
    EXPECT_FALSE(colony_price_set(factor, 256, setter, &mayor));
    EXPECT_EQ(factor, 256);
    EXPECT_EQ(setter, &clerk);
    factor = 100;
    EXPECT_FALSE(colony_price_set(factor, 90, setter, &mayor));
    EXPECT_EQ(factor, 90);
    EXPECT_FALSE(colony_price_set(factor, 128, setter, &mayor));
    EXPECT_EQ(factor, 90);

    EXPECT_TRUE(colony_price_set(factor, 150, setter, &nobody)); // 30001 is not lower
    EXPECT_EQ(factor, 150);
    EXPECT_EQ(setter, &nobody);
    EXPECT_TRUE(colony_price_set(factor, 140, setter, &nobody)); // its own entry
    unitst *none = nullptr;
    EXPECT_TRUE(colony_price_set(factor, 300, none, &mayor));
    EXPECT_EQ(none, &mayor);
}

class ColonyPricesUpdate : public NounWorld {
protected:
    void SetUp() override {
        NounWorld::SetUp();
        game_mode = 0;
        colony_state.civ_id = 5;
        colony_prices_reset(colony_state.price_tables);
        auto &t = colony_state.price_tables;
        t.prices[21].assign(1, 128); // meat, one entry
        t.setters[21].assign(1, nullptr);
        t.prices[31].assign(1, 128); // creatures
        t.setters[31].assign(1, nullptr);
        social_services_hooks.is_eligible_for_office = [](const unitst &) { return true; };
        flagarray_set(world.raws.creatures.all[0]->caste[0]->flags, caste_flag_can_learn);
    }
    void TearDown() override {
        social_services_hooks.is_eligible_for_office = nullptr;
        colony_state.price_tables = colony_price_tablesst{};
        colony_state.civ_id = -1;
        world.clear();
        NounWorld::TearDown();
    }
    unitst *citizen() {
        unitst *u = unit_new();
        u->race = 0;
        u->caste = 0;
        u->civ_id = 5;
        unit_add_mind(*u);
        world.active_units.push_back(u);
        return u;
    }
    static void like(unitst &u, int16_t kind, int32_t item_type, int32_t subtype = -1) {
        auto p = std::make_unique<unit_preferencest>();
        p->type = kind;
        p->item_type = item_type;
        p->item_subtype = subtype;
        p->flags = 1;
        u.current_mind->preferences.push_back(std::move(p));
    }
};

TEST_F(ColonyPricesUpdate, StockOfAvailableGoodsAndDemandOfCitizensSetEveryFactor) {
    for (int i = 0; i < 3; ++i) {
        auto *ring = item_alloc<item_ringst>();
        ring->mat_type = 0;
        ring->mat_index = 0;
        ring->stack_size = 2;
    }
    auto *thrown_out = item_alloc<item_ringst>();
    thrown_out->flags |= item_flag_garbage; // adds nothing
    auto *meat = item_alloc<item_meatst>();
    meat->mat_type = 19;
    meat->mat_index = 0;
    meat->stack_size = 40;

    unitst *setter = citizen();
    unitst *fan = citizen();
    like(*fan, 4, item_type_ring);
    like(*fan, 4, item_type_ring);
    like(*fan, 4, item_type_amulet);
    like(*fan, 1, 0); // cows
    unitst *outsider = citizen();
    outsider->civ_id = 6;
    like(*outsider, 4, item_type_amulet);

    setter->update_colony_prices();
    const auto &t = colony_state.price_tables;
    EXPECT_EQ(t.factor(0, item_type_ring), colony_price_from_stock(6, 2)); // h = 1, c = 6
    EXPECT_EQ(t.factor(0, item_type_ring), 155);
    EXPECT_EQ(t.factor(0, item_type_amulet), 512); // wanted, none held
    EXPECT_EQ(t.factor(21, 0), 512);               // meat is never available stock
    EXPECT_EQ(t.factor(31, 0), 512);               // liked, no pets
    EXPECT_EQ(t.setters[0][item_type_ring], setter);
    EXPECT_EQ(t.setters[21][0], setter);
}
